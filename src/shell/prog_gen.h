#pragma once
// The frame of the main window, free of any widget: the job's folders and names, the
// unnamed job, new, open, save, save-as and close with the question before a job is left,
// the caption, the recent jobs and the data-changed protocol every dialog calls. What only
// the program or the screen can do is a virtual operation the main form supplies.
#include "foundation/fuori_intervallo.h"
#include "foundation/proprietario.h"
#include "output/documenti_scritti.h"
#include "platform/blocco_file.h"
#include "shell/intestazione_lavoro.h"
#include "shell/lista_recenti.h"
#include "shell/stato_comandi.h"

#include <string>
#include <vector>

class FileBin;

// What a file dialog is asked to show; the filter is "description|pattern".
struct DialogoFile {
    bool salva = false;
    std::string titolo;
    std::string nomeFile;
    std::string estensione;  // default extension, without the dot
    std::string filtro;
    std::string cartella;    // initial folder
};

class ProgGen : public Proprietario {
public:
    ProgGen();
    ~ProgGen() override = default;

    // Second construction step, once the folders and extensions are set.
    void inizializza();
    // The first show: the configuration (read, or set up with the user), the start-up
    // job, the marker "chiusura.ok" of a running program, the window's placement.
    void avvio();
    // Once the window is on the screen after a start that did not reopen the last job
    // because the run before did not end (the job may be what ended it): says so and offers
    // it, and opens it when the user agrees.
    void offriLavoroNonRiaperto();
    // The clean end of a run: the placement is stored and the marker goes, when this run
    // made it.
    void chiusuraProgramma();
    // The run's lock on its install folder (prendiInstallazione), taken before the window is
    // made: the job open is written into it, for a second start to name.
    BloccoFile bloccoInstallazione;

    // Configuration. The frame's defaults are its own values; the program adds the rest.
    virtual void configurazioneDefault();
    // 1 when the whole configuration file was read.
    virtual int leggiConfigurazione() { return 0; }
    virtual void applicaConfigurazione() {}
    // No readable configuration: the settings dialogs, then the file.
    virtual void primaConfigurazione() {}
    virtual void dopoConfigurazione() {}

    // Data-changed protocol: the marker "isdirty" in the work folder, and an in-memory
    // flag so that a marker that cannot be created never makes a change look saved.
    void segnaModificato() override;
    int primoModificato() const override { return modificato; }
    void impostaPrimoModificato(int valore) override { modificato = valore; }
    bool leggiModificato();
    void cancellaSegnaleModifica();
    std::string fileSegnaleModifica() const;
    // Sets the job's design code, the one getNormativa reads.
    virtual void setNormativa(Normativa /*codice*/) {}

    int cancellaFileSegnale(const std::string& nome) const;
    // An install-folder file with the data extension ("List_Prec", "Prec_nom", ...).
    std::string fileInstallazione(const std::string& nome) const;

    // Jobs.
    // A job switch under way (open, new, close, save as, the imports, the close query):
    // the autosave leaves its tick meanwhile, so that it never writes one job's data
    // under another's names nor saves what the user is being asked about.
    struct CambioLavoro {
        explicit CambioLavoro(ProgGen& f) : form(f) { ++form.cambiLavoroInCorso; }
        ~CambioLavoro() { --form.cambiLavoroInCorso; }
        CambioLavoro(const CambioLavoro&) = delete;
        CambioLavoro& operator=(const CambioLavoro&) = delete;
        ProgGen& form;
    };
    int cambiLavoroInCorso = 0;
    bool confermaChiusuraLavoro();
    // The two steps of confermaChiusuraLavoro: the question about unsaved changes (false when
    // cancelled or the save failed), and the job really left: the unnamed one deleted, a named
    // one whose changes were not saved taken back to its data on disk (modificheScartate). A
    // command that still shows a dialog leaves nothing before that dialog's OK.
    bool chiediSalvataggio();
    void lasciaLavoro();
    void nuovoLavoro();
    // A new unnamed job in the install folder, without asking about the open one.
    void avviaSenzanome();
    // An empty path asks with the open dialog.
    int apriLavoro(const std::string& percorso = {});
    // 1 when the job's data file was written.
    int salvaLavoro();
    int salvaLavoroConNome(bool daSalva);
    // salvaLavoro that never opens a dialog: the unnamed job is written into its own work
    // folder and stays modified.
    int salvaLavoroSenzaDialoghi();
    void chiudiLavoro();
    void aggiornaTitolo();

    // Recent jobs.
    void leggiListaRecenti();
    void scriviListaRecenti();
    int aggiornaListaRecenti(const std::string& percorso, int aggiungi);
    void apriRecente(int n);
    std::array<ListaRecenti::Voce, ListaRecenti::massimo> vociRecenti() const;

    std::string titolo() const { return titolo_; }

    std::string estLavoro = ".quz";
    std::string estDati = ".qz2";
    std::string fileLavoro;
    std::string dirLavoro;
    std::string fileConfig;
    std::string pathElaboratoreTesti;
    int editorRelazione = 3;
    int numeroBackup = 10;
    int lavoroAperto = 0;
    int modificato = 0;
    int avvioCompletato = 0;
    bool fileDatiScritto = false;  // the last write of the job's data file succeeded
    // The last save was refused by the user (files another program changed): it wrote
    // nothing, the modified marker included, and the job stays to save.
    bool salvataggioRifiutato = false;
    float versioneDatiLetta = 0;
    // What the last data file refused held that no record can hold, with dialog and field
    // (leggiDatiLavoro and provaDatiLavoro set it); the refusal names them.
    ElencoFuoriIntervallo valoriRifiutati;
    IntestazioneLavoro intestazione;  // the job header, saved and loaded with the job
    std::vector<std::string> nomiLayer;
    ListaRecenti recenti;
    StatoComandi comandi;

    // Steps of the program; the bodies here are the frame's own.
    virtual void aggiornaComandi() {}
    virtual void aggiornaMenuRecenti() {}
    virtual void mostraTitolo(const std::string&) {}
    virtual void ridisegna() {}
    // The chosen path, or empty when the dialog was cancelled.
    virtual std::string scegliFile(const DialogoFile&) { return {}; }
    virtual void versioneProgramma(int& maggiore, int& minore) const;
    // Writes the job's files; true when its data file was written.
    virtual bool salvaDatiLavoro() { return false; }
    // Loads the job of fileLavoro: > 0 loaded, 0 refused version, -1 unreadable.
    virtual int caricaLavoro() { return -1; }
    // caricaLavoro of the job "nome" unpacked into another folder, leaving the open job as it
    // was: > 0 it would load, 0 refused version, -1 unreadable.
    virtual int provaLavoro(const std::string& /*cartella*/, const std::string& /*nome*/) { return -1; }
    virtual void caricaLibreria() {}
    // Deletes a job's work folder and job file.
    virtual void cancellaLavoro(const std::string& fileDelLavoro);
    // Copies the old work folder's files into the new one and saves the job there.
    virtual bool copiaFileLavoro(const std::string& vecchiaCartella, const std::string& vecchioNome);
    // "Salva con nome" over the work folder of another job: whether the folder is one
    // (there, and not the job's own), and, before the job's files go in, its documents set
    // aside and its results removed; gives its record, which the saved job's then takes in
    // (daCopiare: the folder whose files the save copies in, empty when none).
    static bool cartellaDiAltroLavoro(const std::string& cartella, const std::string& vecchiaCartella);
    documenti_scritti::Registro lasciaCartellaDiAltroLavoro(const std::string& cartella, const std::string& daCopiare,
                                                            const std::string& vecchioNome);
    // Once saved under the new name: the documents of the folder written named for the data
    // saved there, and those of the folder left behind, when the job held data it never saved
    // there, set aside until that job is opened again.
    void documentiDopoSalvataggio(const std::string& vecchiaCartella, const std::string& vecchioNome, bool eraSenzanome,
                                  bool nonSalvati, const documenti_scritti::Registro& rimasti);
    virtual int copiaFileAggiuntivi(const std::string&) { return 1; }
    virtual void impostaCartellaLavoro(const std::string&) {}
    virtual void dopoApertura() {}
    // Once a job has been opened (from a dialog, a recent item, at start-up, by an import):
    // what the user must know of its data before working on it.
    virtual void avvisiApertura() {}
    // A named job is left with changes that were not saved: what depends on its data on disk
    // is set after them.
    virtual void modificheScartate() {}
    virtual int accettaNomeLavoro(const std::string&, const std::string&) { return 1; }
    // Zips the job into the next numbered backup, keeping the newest numeroBackup; 1 when
    // written, 0 (told to the user) when not.
    virtual int backupLavoro();
    std::string fileBackup(int numero) const;
    // Of the job's backup zips numbered up to ultimo, deletes all but the newest numeroBackup,
    // and the partial zips of backups that never ended.
    void eliminaBackupVecchi(long ultimo) const;
    // Utilities 551 and 552: the job into a zip the user names; a zip into a new job.
    // 1 done, 0 cancelled or failed (a failure is told).
    virtual int esportaLavoroZip();
    virtual int importaLavoroZip();
    // Outside programs, started without waiting. 1 when started, 0 when not (a missing
    // word processor or file is told).
    int apriConElaboratoreTesti(const std::string& file);
    int apriEditorRelazione();
    int esploraCartellaProgramma();
    int esploraCartellaLavoro();
    // Every 30 days offers the maker's page of changes; the date in "Prec_agg". Always 1.
    int controllaAggiornamenti(int oggi);
    std::string paginaModifiche() const;
    // Set to ask for one update check at the next show; nothing in the program sets it.
    unsigned char richiestaAggiornamenti = 0;
    // The folder chooser and the name input of the import; empty when cancelled.
    virtual std::string scegliCartella(int /*didascalia*/, const std::string& /*inizio*/) { return {}; }
    virtual bool chiediNome(std::string& /*nome*/) { return false; }
    // The hourglass while a zip is written or read; false puts the pointer back.
    virtual void cursoreAttesa(bool /*attesa*/) {}
    // The records of the job's data file, after its header.
    virtual void scriviDatiLavoro(FileBin&) {}
    virtual int leggiDatiLavoro(FileBin&) { return 1; }
    // leggiDatiLavoro that leaves every record as it was: 1 when the records would be read.
    virtual int provaDatiLavoro(FileBin&) { return 1; }
    // The info panel: a text shown for a moment, then hidden.
    virtual void mostraMessaggio(int /*testo*/, int /*millisecondi*/) {}
    // Closes the main window; its close query asks before the job is left.
    virtual void esci() {}
    // The window's state (0 normal, 1 minimised, 2 maximised) and its normal place.
    virtual int statoFinestra() const { return 0; }
    virtual void impostaStatoFinestra(int) {}
    virtual void posizioneFinestra(int& /*top*/, int& /*left*/, int& /*altezza*/, int& /*larghezza*/) const {}
    virtual void impostaPosizioneFinestra(int /*top*/, int /*left*/, int /*altezza*/, int /*larghezza*/) {}

private:
    void ripristinaFinestra();
    void impostaNomi(const std::string& percorsoFile);
    bool ricaricaPrecedente(const std::string& file, const std::string& dir, const std::string& nome);
    void avvisaCaricamento(int esito);
    // apriLavoro once the question about unsaved changes has been answered.
    int apriLavoroConfermato(const std::string& percorso);
    // The import's zip into the job "nome" of the destination folder, once both are chosen.
    int importaInCartella(const std::string& zip, const std::string& destinazione, const std::string& nome);
    void segnaModificatoInSilenzio();
    // A save that did not write: the job stays modified, its marker written again unless
    // the user refused the save, which writes nothing.
    void restaDaSalvare();
    bool modificatoInMemoria_ = false;
    std::string lavoroNonRiaperto_;  // the last job, left closed at the start; empty: none
    bool segnaleCreato_ = false;     // this run made the marker "chiusura.ok"
    std::string titolo_;
};

// The install folder taken for this run: the lock of its file "programma_aperto.lock",
// which the run holds until it ends (the kernel lets it go with the process, a crash
// included). Another program running on that folder holds it: then false, and the user
// is told which job it has open; a second window would hold the same jobs, archives and
// unnamed job, and the saves of one would silently overwrite the other's. Where no lock
// can be taken (a folder that cannot be written) the run goes on as the only one.
bool prendiInstallazione(const std::string& dirProgramma, BloccoFile& blocco);
