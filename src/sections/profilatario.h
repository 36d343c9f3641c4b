#pragma once
// The steel-profile library "profilib.csv" of the install folder: one profile a line,
// with its family keyword, its name, its buckling class and up to fifteen dimensions in
// millimetres. The section editor reads it whole when it opens and writes it back after
// every change.
#include "sections/forma_sez.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct DatiProfilato {
    std::string nome;                   // at most 51 characters
    TipoSezione famiglia = sezNessuna;  // none for an unknown keyword
    int32_t classe = 0;                 // buckling class 0..3 for "a".."d"
    std::array<double, 15> dimensioni{};  // mm, in the family's column order
    std::string parolaChiave;           // the keyword as read, kept for an unknown family
};

class Profilatario {
public:
    static constexpr const char* nomeFile = "profilib.csv";
    static constexpr size_t lunghezzaNome = 51;

    // Reads the library of the install folder. 1 when read to its end; 0 for a missing
    // file (text 11074) or a field that is not a number (text 10371), with an empty table.
    int leggiProfilatario(const std::string& dirProgramma);
    // Writes the whole table; 1, or 0 after text 11074 when the file cannot be written
    // (the old file is then kept).
    int scriviProfilatario(const std::string& dirProgramma) const;

    int32_t numProfilati() const { return static_cast<int32_t>(profilati.size()); }

    std::vector<DatiProfilato> profilati;
};

// The keyword of a family ("H", "TUBO" ...), empty for none; the family of a keyword, none.
std::string parolaChiaveFamiglia(TipoSezione famiglia);
TipoSezione famigliaDaParolaChiave(const std::string& parola);

// Whether a profile of the given family can be the profile of a section: the paired
// channels take "C" profiles, the paired and grouped angles "L" profiles.
bool profiloPerSezione(TipoSezione famigliaProfilo, TipoSezione tipoSezione);
// The library family of a section's profile: paired channels "C", paired and grouped
// angles "L", any other family its own.
TipoSezione famigliaInLibreria(TipoSezione tipoSezione);
// Puts a profile's dimensions (mm) into the section's fields (cm) by its family.
void applicaProfilato(FormaSez& sezione, const std::array<double, 15>& dimensioni);
// The inverse: the section's fields (cm) into the columns of its family (mm); the other
// columns keep their values.
void sezioneInProfilato(const FormaSez& sezione, std::array<double, 15>& dimensioni);
// Builds the outline of a steel section; false for a family that is not steel.
bool costruisciProfilo(FormaSez& sezione);
