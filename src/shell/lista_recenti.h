#pragma once
// The eleven most recently used jobs, most recent first, as the File menu offers them
// for reopening, and the small files beside them in the install folder: the last job
// opened or saved under a name, and the folder where the open dialog last chose a job.
#include <array>
#include <string>
#include <vector>

class ListaRecenti {
public:
    static constexpr int massimo = 11;
    static constexpr int lunghezzaPercorso = 256;  // every stored path is a 256-byte field

    // Reads "List_Prec": a count outside 1-11 or a missing file gives an empty list, and
    // paths that no longer exist are dropped.
    void leggi(const std::string& percorsoFile);
    // false when the file could not be written.
    bool scrivi(const std::string& percorsoFile) const;
    // add 1 puts the path at the head, 0 removes it. 0 when the list was not touched
    // (the unnamed job is never listed), else 1.
    int aggiorna(const std::string& percorso, int aggiungi);

    // One reopen item of the File menu.
    struct Voce {
        bool visibile = false;
        std::string didascalia;
    };
    // The eleven items: the open job's entry stays hidden and the numbering skips it;
    // at most ten are shown.
    std::array<Voce, massimo> voci(const std::string& fileLavoro) const;

    int numeroRecenti = 0;
    std::array<std::string, massimo> lavoriRecenti;
};

// "Prec_nom": the last job; false (and the bare unnamed name) when the file is missing.
bool leggiUltimoLavoro(const std::string& percorsoFile, std::string& percorso);
bool scriviUltimoLavoro(const std::string& percorsoFile, const std::string& percorso);
// "nome_dir_open": the folder of the last job chosen in the open dialog, or the given
// fallback when the file is missing or its folder no longer exists.
std::string leggiCartellaApertura(const std::string& percorsoFile, const std::string& predefinita);
bool scriviCartellaApertura(const std::string& percorsoFile, const std::string& cartella);
