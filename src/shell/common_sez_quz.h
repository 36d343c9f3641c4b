#pragma once
// The command object of the main window: the File and Utilities dispatch, the enabling of
// the save items and of the calculation items by method, the change of method, the job
// deletion, and the main form's steps around the job's files.
#include "footing/verifica_dati.h"
#include "platform/scrittura_sicura.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class FileBin;
class ProgGen;
struct DialogoFile;

class CommonSezQuz {
public:
    explicit CommonSezQuz(ProgGen& form) : form_(form) {}

    // Save, save-as and exit enabled; save-as not for the unnamed job.
    void aggiornaComandi();
    // The design and verification items of the configured method.
    void abilitaComandiMetodo();
    // After the method is set: its commands, and the documents named for what they are.
    void metodoImpostato();
    // The items the foreign editions do without: the allowable-stress design, the change
    // of method, the import of DOS jobs and the results viewer; in edition 1 also three of
    // the web pages.
    void impostaComandiEdizione();
    // Switches the method and shows the calculation items of the new one at once.
    void cambiaMetodo();
    // Whether a design or verification command (432, 433, 437, 438) belongs to the
    // configured method; when it does not, the message says which method is set, the items
    // are shown again by the method, and the result is false.
    bool metodoDelComando(int numero);
    // File commands by number (1-11 reopen a recent job).
    void comandoFile(int numero);
    // Command 555: deletes a chosen job other than the open one.
    void eliminaLavoro();
    // Command 550: a job of the DOS version into a new unnamed job, marked modified.
    void importaLavoroDos();
    // The open dialog of job files with its title and first folder.
    DialogoFile dialogoLavoro(int titolo, const std::string& cartella) const;

    // The job's files: the job file is re-created, the data file written with the job
    // header and, only when it was, the modified marker removed. true when the data file
    // was written.
    bool salvaDatiLavoro();
    // "dati.dau" as the save writes it; none when the file on disk stays.
    std::optional<FileDaScrivere> intestazioneDaSalvare();
    int caricaLavoro();
    // Writes the data file. When any file of the job a save writes (fileDelSalvataggio) has
    // bytes another program put there since this window last read or wrote it (the same job
    // saved from another window, another profile on a shared folder), the user is asked first,
    // No the default: false, and nothing written, unless the user chooses to write over them.
    bool scriviFileDati();
    // The files of the work folder a save writes: the data file, the job header, the copy of
    // the archive elements, the typed seismic factors and the drawing's view.
    std::vector<std::string> fileDelSalvataggio() const;
    // Those files as they are now on disk, the ones this window knows: after a load, a save,
    // and a save-as that put the job's folder in place under its name; ricordaFile after this
    // window wrote one of them on its own.
    void ricordaFileDati();
    void ricordaFile(const std::string& percorso);
    // Those another program changed since: their paths.
    std::vector<std::string> cambiatiDaAltri() const;
    // 1 read, 0 newer than this program, -1 not openable.
    int leggiFileDati();
    // leggiFileDati of the job "nome" unpacked into another folder, leaving the open job as it was.
    int provaFileDati(const std::string& cartella, const std::string& nome);
    // Opens a data file past its version: -1 unreadable, 0 of a later version, 1 ready.
    int apriFileDati(FileBin& f, const std::string& file);
    // The old documents and the record of the data of the results; the results file and the
    // lists beside it too unless they are the new ones already (risultatiNuovi).
    void cancellaRisultati(bool risultatiNuovi = false);
    // The data check of the open job for a calculation by metodo.
    EsitoVerificaDati verificaDatiPerCalcolo(MetodoCalcolo metodo, BarreDelCalcolo barre) const;
    std::string fileDati() const;

private:
    ProgGen& form_;
    // The work folder whose files this window last read or wrote, and the fingerprint of each
    // file's bytes (empty for one not there).
    std::string cartellaNota_;
    std::map<std::string, std::string> improntaNote_;
};
