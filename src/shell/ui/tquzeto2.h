#pragma once
// The main window: menu bar, the four tool bars, the side panel, the status bar and the
// footing sketch, over the job logic of the frame. Every action carries its command
// number and runs it through the command state, which also decides what is enabled.
#include "shell/prog_quzeto.h"

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>
#include <string>
#include <vector>

class DatiCad;
class EsecutivoPrincipale;
class FDC;
class PaintBoxFDC;
class QAction;
class QActionGroup;
class QDockWidget;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class TDlgQuadro;

class TQuzeto2 : public QMainWindow, public ProgQuzeto {
    Q_OBJECT
public:
    // The install folder, with its trailing '/'.
    explicit TQuzeto2(const std::string& cartellaInstallazione, QWidget* genitore = nullptr);
    ~TQuzeto2() override;

    void impostaComandi();
    void abilitaComandiMetodo() { commonSez.abilitaComandiMetodo(); mostraComandi(); }
    void nascondiPannelloLato();

    // The widgets, by their names.
    PaintBoxFDC* PaintBox1 = nullptr;
    QDockWidget* PanelLato = nullptr;
    QTimer* TimerBackup = nullptr;
    std::vector<QToolBar*> barre;
    std::map<std::string, QMenu*> menu;
    std::vector<QAction*> azioni;  // one per row of the command table
    std::vector<QAction*> vociRiapri;
    QLabel* pannelloStato[2] = {};
    QLabel* pannelloMetodo = nullptr;   // the method of calculation and the design code
    // The action of an item or tool button by its name; nullptr when none.
    QAction* azione(const std::string& nome) const;

    // Frame steps on screen.
    void aggiornaMenuRecenti() override;
    void mostraTitolo(const std::string& titolo) override;
    void ridisegna() override;
    std::string scegliFile(const DialogoFile& d) override;
    void mostraMessaggio(int testo, int millisecondi) override;
    void esci() override;
    void mostraComandi() override;
    void testoStato(const std::string& testo) override;
    void nascondiTestoStatoDopo(int millisecondi) override;
    void temaApplicato(int tema) override;
    // Restarts the autosave timer with the configured minutes (0 stops it).
    void impostaTimer() override;
    // Window placement and the settings dialogs (tquzeto2_impostazioni.cpp).
    int statoFinestra() const override;
    void impostaStatoFinestra(int stato) override;
    void posizioneFinestra(int& top, int& left, int& altezza, int& larghezza) const override;
    void impostaPosizioneFinestra(int top, int left, int altezza, int larghezza) override;
    int dialogoConfigurazione() override;
    int dialogoColori() override;
    int dialogoOpzioniRelazione() override;
    // The data dialogs and the calculation dialog (tquzeto2_calcoli.cpp).
    int apriDialogoDati(DialogoDati dialogo) override;
    bool chiediDimensioniFisse(DomandaDimensioniFisse& domanda) override;
    void mostraMenuCalcoli() override;
    // The folder chooser and the name input of the zip import (tquzeto2_utilita.cpp).
    std::string scegliCartella(int didascalia, const std::string& inizio) override;
    bool chiediNome(std::string& nome) override;
    void cursoreAttesa(bool attesa) override;
    OutQuzetRtf* relazione() override;
    EsecBase* esecutivo() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* e) override;

private:
    // The folder a file or folder dialog starts in, and the one the user chose last.
    std::string cartellaIniziale(const std::string& richiesta);
    void ricordaCartella(const std::string& cartella);
    std::string ultimaCartella_;

    void FormShow();
    void FormResize();
    void PaintBox1Paint();
    void TimerBackupTimer();
    void creaBarre();
    void creaMenu();
    void creaAzioni();
    void creaRiapri();
    void eseguiComando(size_t riga);
    void registraComandiFinestra();
    void registraComandiDati();
    void registraComandiImpostazioni();
    void registraComandiEsecutivo();
    void registraComandiUtilita();
    // The bars' layout in "quzeto14" of the install folder, read at the first show and
    // written when the window closes.
    void leggiLayoutBarre();
    void scriviLayoutBarre() const;
    // The update check, once, when it was asked for.
    void richiestaAggiornamentiEvasa();
    // The pointer's world position in the second status panel (tquzeto2_puntatore.cpp).
    void seguiPuntatore();
    std::string testoPosizione(int px, int py) const;

    std::unique_ptr<FDC> fdc_;
    std::unique_ptr<DatiCad> datiCad_;
    std::unique_ptr<EsecutivoPrincipale> esecutivo_;
    QPointer<TDlgQuadro> quadro_;
    std::unique_ptr<class RelazioneFinestra> relazione_;
    QActionGroup* gruppoTemi_ = nullptr;
    std::vector<class QStyle*> stiliTemi_;
    bool mostrata_ = false;
};
