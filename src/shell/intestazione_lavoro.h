#pragma once
// The job header "dati.dau" of the work folder: who wrote the job, free notes, and which
// program version saved it when. 1,152 bytes of little-endian fields.
#include "platform/scrittura_sicura.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class FileBin;

class IntestazioneLavoro {
public:
    static constexpr size_t dimensione = 1152;
    static constexpr size_t lunghezzaAutore = 100;
    static constexpr size_t lunghezzaNote = 1000;
    static constexpr int layoutCorrente = 131;

    static std::string nomeFile(const std::string& dirLavoro) { return dirLavoro + "dati.dau"; }

    // Writes the header with today's date and time. While the switch is off nothing is
    // written, and a header already on disk is kept (an empty file is created when there
    // is none). 0 when the file cannot be written.
    int salva(const std::string& dirLavoro, const std::array<int32_t, 4>& versione,
              const std::array<int32_t, 3>& dataDelProgramma);
    // The same as a file for scriviFileSicuri, to be written with the job's data; none when
    // the file on disk is to be kept.
    std::optional<FileDaScrivere> daSalvare(const std::string& dirLavoro, const std::array<int32_t, 4>& versione,
                                            const std::array<int32_t, 3>& dataDelProgramma);
    // Reads the header when the file exists; a short file leaves what it lacks unchanged.
    void leggi(const std::string& dirLavoro);
    void scriviIn(FileBin& f) const;
    void leggiDa(FileBin& f, int layout);

    // A new job starts without the previous job's author and notes.
    void nuovoLavoro();
    // Takes the texts of the information dialog when they differ, letter case aside;
    // true when they were taken (the job is then modified).
    bool aggiornaTesti(const std::string& nuovoAutore, const std::string& nuoveNote);

    // The two information lines of the dialog.
    std::string rigaModifica() const;
    std::string rigaVersione() const;

    // Day, month, year of the last write of a file; false (and the values unchanged,
    // with text 10318 shown) when the file cannot be reached.
    static bool dataFile(const std::string& percorso, std::array<int32_t, 3>& data);

    uint8_t abilitata = 0;                      // the main form sets it once started
    std::array<int32_t, 3> dataProgramma = {};  // day, month, year of the program file
    std::array<int32_t, 4> versioneSalvataggio = {}; // major, minor, release, build
    std::array<int32_t, 3> dataSalvataggio = {};     // year, month, day
    std::array<int32_t, 3> oraSalvataggio = {};      // hour, minute, second
    std::string autore;
    std::string note;
};
