#pragma once
// Small fixtures shared by the tests: a temporary folder, an owner with its folders in
// it, and whole files as bytes.
#include "foundation/proprietario.h"

#include <cstdint>
#include <string>
#include <vector>

class CartellaTemporanea {
public:
    CartellaTemporanea();
    ~CartellaTemporanea();
    CartellaTemporanea(const CartellaTemporanea&) = delete;
    CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;
    // The folder, ending with '/'.
    const std::string& percorso() const { return percorso_; }
    std::string operator/(const std::string& nome) const { return percorso_ + nome; }
private:
    std::string percorso_;
};

// An owner whose install, work and library folders lie in a temporary folder.
class ProprietarioProva : public Proprietario {
public:
    ProprietarioProva();
    void segnaModificato() override { ++modifiche; }
    int modifiche = 0;
    CartellaTemporanea radice;
};

// A fresh temporary folder made the current one for the life of the object: the test
// programs run inside it, so that a file a test names without a folder lands there and
// never in the source or build tree.
class CartellaCorrenteTemporanea {
public:
    CartellaCorrenteTemporanea();
    ~CartellaCorrenteTemporanea();
private:
    std::string precedente_;
    CartellaTemporanea cartella_;
};

std::vector<uint8_t> leggiByteFile(const std::string& percorso);
void scriviByteFile(const std::string& percorso, const std::vector<uint8_t>& byte);
bool esisteFile(const std::string& percorso);

// Runs the program (a full path) with its arguments, without a shell, and gives back
// what it printed on both outputs.
std::string esegui(const std::vector<std::string>& argomenti);

// Every text of a DXF file as ezdxf reads it, "LAYER|text", the diameter sign back to
// '@', measured dimensions as their value; the audit's error count first, the layers next.
std::vector<std::string> testiDxf(const std::string& percorso);
