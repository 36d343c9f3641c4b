#pragma once
// A job packed into one zip and unpacked from one: the job file and every regular file
// directly inside the work folder, named relative to the folder that holds both ("Plinto.quz",
// "Plinto.lav/dati.qz2"). Unpacking lands every entry directly in one folder, by the last
// part of its name, so a zip from elsewhere can write nothing outside that folder.
#include <cstdint>
#include <string>

// Writes the zip; false when it could not be written whole (the target is then left as it was).
bool impacchettaLavoro(const std::string& zip, const std::string& fileLavoro,
                       const std::string& dirDatiLavoro);

// What a job's work folder holds: a data file of tens of kB, results and reports of a few MB.
// A zip that unpacks to more is no job, and could fill the disk (a few MB can unpack to GBs).
struct LimitiEstrazione {
    uint64_t voce = uint64_t{32} << 20;    // bytes of one entry
    uint64_t totale = uint64_t{64} << 20;  // bytes of all entries together
    int64_t voci = 1000;                   // entries
};

struct EsitoEstrazione {
    bool letto = false;  // the zip could be opened and read to its end
    int estratti = 0;
    int rifiutati = 0;   // entries with no usable name, links, devices, unreadable or damaged data
    bool oltreLimite = false;  // the zip holds more than the limits: unpacking stopped there
    int erroreScrittura = 0;   // an entry could not be written: the system's error number
    bool intero() const { return letto && rifiutati == 0 && !oltreLimite; }
};
// Unpacks every regular entry into the folder (which must exist and be no link), but the
// program's own temporaries and lists (nomeProvvisorio, cartelle_lavoro.h). A file already there
// is replaced, never written through: a symbolic link in its place is replaced by the file. The sizes
// the zip declares are checked before anything is written, and the bytes really unpacked as they come.
EsitoEstrazione estraiLavoro(const std::string& zip, const std::string& cartella,
                             const LimitiEstrazione& limiti = {});

// The file name an entry lands under: the last part after '/' or '\'; empty when that part
// is empty, "." or "..".
std::string nomeVoceSicuro(const std::string& nomeVoce);

// A job name the user typed: not empty, no '/', '\' or NUL, no leading '.'.
bool nomeLavoroAccettabile(const std::string& nome);
