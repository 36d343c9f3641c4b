#pragma once
// The main form without its widgets: the frame's steps as this program fills them, its
// command object, the look-and-feel theme and the autosave. The window adds the screen.
#include "shell/common_sez_quz.h"
#include "shell/prog_gen.h"

#include <string>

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
    // One autosave tick: saves a modified job and backs it up; nothing otherwise.
    void salvataggioAutomatico();

    int getNormativa() const override { return codiceNormativa; }
    void setNormativa(int codice) { codiceNormativa = codice; }

    CommonSezQuz commonSez{*this};
    int temaGrafico = 3;
    int temaPremuto = -1;        // the theme item shown pressed, -1 none
    int minutiSalvataggio = 10;
    int codiceNormativa = 2;     // until the soil-and-options record holds it

    void aggiornaComandi() override;
    bool salvaDatiLavoro() override { return commonSez.salvaDatiLavoro(); }
    int caricaLavoro() override { return commonSez.caricaLavoro(); }
    void caricaLibreria() override;
    // The window mirrors the commands' state and shows status texts.
    virtual void mostraComandi() {}
    virtual void testoStato(const std::string&) {}
    virtual void attendi(int /*millisecondi*/) {}
    virtual void temaApplicato(int /*tema*/) {}

private:
    void registraComandi();
};
