#pragma once
// The main form without its widgets: the frame's steps as this program fills them, its
// command object, the look-and-feel theme and the autosave. The window adds the screen.
#include "shell/calcoli_lavoro.h"
#include "shell/common_sez_quz.h"
#include "shell/copie_archivio.h"
#include "shell/oggetti_lavoro.h"
#include "shell/prog_gen.h"
#include "shell/stato_lavoro.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class EsecBase;
class OutQuzetRtf;

// The data dialogs the main form opens for the guided input and the calculations: the
// ten of the guided input in its order, then the dimensions in their mode for calculated
// dimensions.
enum class DialogoDati {
    Norma, Sismici, Vari, Materiali, Forma, Dimensioni, Bicchiere, Armature, Sollecitazioni,
    Prezzi, DimensioniCalcolate
};

class ProgQuzeto : public ProgGen {
public:
    ProgQuzeto();

    // The install folder from the start-up parameter: with a parameter, "INSTDIR" of the
    // profile with its separator added; without one (or with an empty "INSTDIR") the
    // per-user data folder.
    static std::string cartellaInstallazione(const std::string& parametro, const std::string& instdir,
                                             const std::string& cartellaUtente);
    // The same from the profile files: "par" of "quzetis3.ini" is copied into the program's
    // profile first.
    static std::string cartellaInstallazioneDaProfilo();

    // Themes 0-3; any other value changes nothing and returns false.
    bool applicaTema(int tema);
    void cliccaTema(int tema);
    // Autosave interval in ms; 0 means the timer is stopped.
    int intervalloSalvataggio() const { return minutiSalvataggio > 0 ? minutiSalvataggio * 60000 : 0; }
    // One autosave tick: saves a modified job and backs it up; nothing otherwise. It never
    // opens a dialog: the unnamed job is kept in its own work folder.
    void salvataggioAutomatico();

    // What the archives and the calculation ask of the job's records.
    Normativa getNormativa() const override;
    // Marks the job modified when the code changes. A code this system does not know
    // changes nothing, and so does a call before the job objects exist.
    void setNormativa(Normativa codice) override;
    std::string nomeSezionePilastro() const override;
    void impostaNomeSezionePilastro(const std::string& nome) override;
    bool bicchierePresente() const override;
    // A socket set to follow the column takes the column of the shape record again.
    void adattaBicchiere() override;

    // The job objects; fdc is set before, as the records take it at construction.
    void creaOggettiLavoro();
    void distruggiOggettiLavoro();

    // The guard of the results commands: true when the job's results were worked out from
    // its data as they are now (or there are none, which each command tells itself); false
    // after the message that the results are out of date.
    bool risultatiAggiornati();

    // Command 321: each data dialog once, in order, whatever each returns.
    void datiInSuccessione();
    // Command 211: the data in sequence, then the calculation dialog.
    void sequenzaDatiCalcoli();
    // A data dialog, modally; mrCancel (2) when this build has no such dialog. The window
    // supplies them.
    virtual int apriDialogoDati(DialogoDati dialogo);
    // The pre-dimensioning's fixed-dimensions dialog, modally; true on OK with the values
    // edited. The window supplies it.
    virtual bool chiediDimensioniFisse(DomandaDimensioniFisse& domanda);
    // The calculation dialog of the guided sequence, modally.
    virtual void mostraMenuCalcoli() {}
    // The report writer, with the current report settings, and the construction drawing;
    // the window supplies them (none without one).
    virtual OutQuzetRtf* relazione() { return nullptr; }
    virtual EsecBase* esecutivo() { return nullptr; }

    CommonSezQuz commonSez{*this};
    CalcoliLavoro calcoli{*this};
    // What the job's data let the calculation commands do.
    StatoLavoro statoLavoro{*this};
    std::unique_ptr<OggettiLavoro> oggetti;
    int temaGrafico = 3;
    int temaPremuto = -1;        // the theme item shown pressed, -1 none
    int minutiSalvataggio = 10;
    int larghezzaPannello = 160;
    int visibilitaPannello = 1;
    int posizionePannello = 1;
    std::array<std::string, 4> righeIntestazione;  // heading lines of the report, 79 bytes each
    std::array<uint8_t, 5> partiRelazione{1, 1, 1, 1, 1};

    // Configuration file "Dati_cfg" (configurazione*.cpp).
    void configurazioneDefault() override;
    int leggiConfigurazione() override;
    bool scriviConfigurazione() override;
    void applicaConfigurazione() override;
    void primaConfigurazione() override;
    void coloriDefault();
    static void stiliRelazioneDefault();
    // The settings dialogs; each returns its modal result and, on OK, stores and writes
    // the configuration. The window supplies them.
    virtual int dialogoConfigurazione() { return 2; }
    virtual int dialogoColori() { return 2; }
    virtual int dialogoOpzioniRelazione() { return 2; }

    void aggiornaComandi() override;
    // The data changed: the job is marked modified, and the documents of results the data
    // have left behind are moved aside.
    void segnaModificato() override;
    bool salvaDatiLavoro() override;
    void scriviDatiLavoro(FileBin& f) override;
    int leggiDatiLavoro(FileBin& f) override;
    // Loads the job, then takes from its own copy the archive elements it names and the
    // user's archives lack.
    int caricaLavoro() override;
    void modificheScartate() override;
    int provaLavoro(const std::string& cartella, const std::string& nome) override
    {
        return commonSez.provaFileDati(cartella, nome);
    }
    int provaDatiLavoro(FileBin& f) override;
    // The job's folder in place under its name: its data file is the one this window knows.
    void dopoApertura() override { commonSez.ricordaFileDati(); }
    void caricaLibreria() override;
    // The method of calculation and the job's design code, as the main window shows them
    // ("Stati Limite · Norme tecniche 2018").
    std::string metodoENormativa() const;
    void avvisiApertura() override;
    // The elements of the open job whose own copy could not be read: the archive's element
    // of their name computes the job only once the user has chosen it.
    ElementiDaScegliere daScegliere;
    // The window mirrors the commands' state and shows status texts.
    virtual void mostraComandi() {}
    virtual void testoStato(const std::string&) {}
    // The status text goes after that time, while the window goes on answering.
    virtual void nascondiTestoStatoDopo(int /*millisecondi*/) { testoStato({}); }
    virtual void temaApplicato(int /*tema*/) {}
    // Restarts the autosave timer with intervalloSalvataggio (0 stops it).
    virtual void impostaTimer() {}

private:
    void registraComandi();
    int leggiOProva(FileBin& f, bool prova);
    bool salvataggioInCorso_ = false;
    EsitoCopie copieAperte_;   // what the last opening found of the elements the job names
};
