#pragma once
// Reading load combinations from files: a text file (one combination a line, any
// spreadsheet export) and the ".csp" files of the load-combination program Trevalin. The
// settings say where each action stands on a line and in which units the file is written;
// they persist in "importSoll2.dat" in the install folder.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// N, Mx, My, Tx, Ty, Mt of one combination.
using CombinazioneImport = std::array<double, 6>;

struct OpzioniImportSoll {
    // Positions (0-based) on a line, in the order N, Mx, My, Tx, Ty, Mt.
    int32_t colonna[6] = {0, 1, 2, 3, 4, 5};
    int32_t unitaForze = 3;      // 0 N, 1 daN, 2 KN, 3 Kg, 4 Ton
    int32_t unitaLunghezze = 0;  // 0 m, 1 cm

    static constexpr const char* nomeFile = "importSoll2.dat";
    static constexpr int dimensioneFile = 32;

    // Positions and units the settings dialog can show.
    bool valide() const;
    // The defaults for the unit system in use.
    static OpzioniImportSoll predefinite();
    // The settings file of the install folder; the defaults when it is missing, short or
    // holds values the settings dialog cannot show.
    static OpzioniImportSoll leggi(const std::string& dirProgramma);
    bool scrivi(const std::string& dirProgramma) const;

    // The quantity (0 N ... 5 Mt) whose position is k, -1 when none.
    int quantitaInPosizione(int k) const;
};

// The values of one combination as read to the small force unit of the unit system in
// use (kg or N), moments in metres.
void convertiUnita(const OpzioniImportSoll& o, CombinazioneImport& v);

// The most combinations a table holds, and so the most an import keeps.
constexpr int maxCombImport = 5000;
// A field of a text line holds at most this many characters.
constexpr size_t lunghezzaCampoImport = 19;

// Reads a text file. 1 with the combinations, converted; 0 when the file cannot be read
// or holds a value that is not a number (error 10387 names it): then nothing is taken.
// Only the first maxCombImport combinations are kept.
int leggiFileTesto(const std::string& percorso, const OpzioniImportSoll& o,
                   std::vector<CombinazioneImport>& combinazioni);

// One line of a text file cut into its six fields; false when it is too short to be a
// combination.
bool campiRigaTesto(const std::string& riga, std::array<std::string, 6>& campi);

struct LetturaCsp {
    bool valida = false;   // line 1 and line 2 held their numbers
    int annunciate = 0;    // combinations line 2 announces
    int lette = 0;         // combination lines the file held, up to those announced
    std::vector<CombinazioneImport> combinazioni;   // the first maxCombImport, converted
};

// Reads a Trevalin file.
LetturaCsp leggiFileCsp(const std::string& percorso, const OpzioniImportSoll& o);

// Lines of at most 255 characters each, as the files are read: a longer line is taken
// as several; every line keeps its line break.
std::vector<std::string> righeFile(const std::string& percorso, bool& aperto);
