/*
 * Prepares a fuzz process once and hands the targets their input files and property check. The
 * first preparaFuzz loads the strings, installs the mute interface and makes the folder; later
 * calls return at once. The files of fileFuzz live in that folder until the exit handler deletes
 * it.
 */
#include "fuzz/comune_fuzz.h"

#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {
class InterfacciaMuta : public InterfacciaUtente {
public:
    int mostraBox(TipoBox tipo, const std::string&, const std::string&) override
    {
        // Questions get No and everything else OK, so no box waits for a person.
        return tipo == TipoBox::Domanda || tipo == TipoBox::DomandaErrore || tipo == TipoBox::DomandaAnnulla
                   ? IDNO
                   : IDOK;
    }
    void mostraSegnalazione(int, const std::string&) override {}
    bool apriIndirizzo(const std::string&) override { return false; }
    bool avviaProgramma(const std::string&, const std::vector<std::string>&) override { return false; }
};

std::string creaCartella()
{
    std::string modello = (std::filesystem::temp_directory_path() / "quzeto-fuzz-XXXXXX").string();
    char* p = ::mkdtemp(modello.data());
    return std::string(p ? p : modello.c_str()) + "/";
}
}  // namespace

void preparaFuzz()
{
    static bool fatto = false;
    if (fatto)
        return;
    fatto = true;
    std::setlocale(LC_NUMERIC, "C");
    caricaTabellaTesti(QUZ_SOURCE_DATA_DIR "/strings/quzeto.tsv");
    // Static because the interface is installed by address and has to outlive this call.
    static InterfacciaMuta muta;
    impostaInterfacciaUtente(&muta);
    // Made before the exit handler is registered, so that it is still there when it runs.
    cartellaFuzz();
    std::atexit([] {
        // With an error code a failed removal does not throw, which would terminate the process
        // inside an exit handler.
        std::error_code ec;
        std::filesystem::remove_all(cartellaFuzz(), ec);
    });
}

const std::string& cartellaFuzz()
{
    static const std::string cartella = creaCartella();
    return cartella;
}

std::string fileFuzz(const uint8_t* dati, size_t n, const std::string& nome)
{
    std::string percorso = cartellaFuzz() + nome;
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a reader opens the path. A longer earlier input of the same name is truncated.
    std::ofstream(percorso, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(dati),
                                                                       static_cast<std::streamsize>(n));
    return percorso;
}

void verificaFuzz(bool condizione, const char* che)
{
    if (condizione)
        return;
    std::fprintf(stderr, "property broken: %s\n", che);
    // Aborting makes the fuzzer count the input as a crash.
    std::abort();
}
