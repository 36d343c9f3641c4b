/*
 * Builds the main window around the job logic and carries events between the two. The constructor
 * makes the canvas and its FDC first, then starts the job side, adds the panels and the timer, and
 * registers the commands. Drawing stays disabled until the first show, when FormShow enables it
 * and starts the job logic. Paint and resize requests come back through the paint box's callbacks,
 * and the paint routine picks the sketch by modoDisegno. Closing asks the job first, and the
 * destructor releases the objects that use the job's records before the records.
 */
#include "shell/ui/tquzeto2.h"

#include "data/schizzo_plinto.h"
#include "shell/ui/relazione_finestra.h"

#include "drawing/colori_grafici.h"
#include "drawing/dati_cad.h"
#include "drawing/fdc.h"
#include "data/dati_dime.h"
#include "drawing/ui/cursori_schermo.h"
#include "drawing/ui/paint_box_fdc.h"
#include "data/bicchiere_elem_quze.h"
#include "foundation/globali.h"
#include "foundation/testi.h"
#include "shell/cartelle_lavoro.h"
#include "shell/lista_recenti.h"
#include "shell/ui/about_box2.h"
#include "shell/ui/dlg_quadro.h"
#include "shell/ui/esecutivo_principale.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>

TQuzeto2::TQuzeto2(const std::string& cartellaInstallazione, QWidget* genitore) : QMainWindow(genitore)
{
    versioneDati = 5.0f;
    estLavoro = ".quz";
    estDati = ".qz2";
    edizione = 0;
    nomeProgramma = "Quzeto";
    dirProgramma = cartellaInstallazione;

    PaintBox1 = new PaintBoxFDC(this);
    setCentralWidget(PaintBox1);
    // Draws on the paint box's canvas, so PaintBox1 has to exist. fdc_ owns the object; fdc is the
    // plain pointer that the job code reads.
    fdc_ = std::make_unique<FDC>(static_cast<ProgGen*>(this), &PaintBox1->tela(), -20, 20, 20, -20);
    fdc = fdc_.get();
    // The callbacks are set once fdc_ exists, because the paint routine dereferences it without a
    // null test.
    PaintBox1->suDisegno = [this] { PaintBox1Paint(); };
    PaintBox1->suRidimensiona = [this] { FormResize(); };
    datiCad_ = std::make_unique<DatiCad>(this, 0);
    datiCad = datiCad_.get();

    inizializza();
    caricaCursoriDisegno();
    PaintBox1->tela().cursore(cursoreNormale);
    creaOggettiLavoro();

    PanelLato = new QDockWidget(this);
    PanelLato->setObjectName("PanelLato");
    addDockWidget(Qt::RightDockWidgetArea, PanelLato);
    // The side panel has no title and no toggle of its own: the bars' menu lists the bars.
    PanelLato->toggleViewAction()->setVisible(false);
    for (int i = 0; i < 2; ++i) {
        pannelloStato[i] = new QLabel(this);
        // The first panel has stretch 1 and takes the free width; the second keeps its own.
        statusBar()->addPermanentWidget(pannelloStato[i], i == 0 ? 1 : 0);
    }
    pannelloStato[0]->setMinimumWidth(400);
    pannelloStato[1]->setFixedWidth(200);
    pannelloStato[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pannelloMetodo = new QLabel(this);
    pannelloMetodo->setObjectName("pannelloMetodo");
    statusBar()->addPermanentWidget(pannelloMetodo);

    TimerBackup = new QTimer(this);
    connect(TimerBackup, &QTimer::timeout, this, [this] { TimerBackupTimer(); });

    registraComandiFinestra();
    registraComandiDati();
    registraComandiImpostazioni();
    registraComandiEsecutivo();
    registraComandiUtilita();
    impostaComandi();
    seguiPuntatore();
    resize(1024, 720);  // the size it comes back to from maximised
    setWindowState(Qt::WindowMaximized);
}

TQuzeto2::~TQuzeto2()
{
    // Goes first: it was built over the job's records, and its destructor still writes to the job.
    esecutivo_.reset();
    distruggiOggettiLavoro();
    // The plain pointer is cleared before its object is released, so it never points to freed
    // memory. The canvas belongs to a child widget, which goes later with the window.
    fdc = nullptr;
    fdc_.reset();
    datiCad = nullptr;
    datiCad_.reset();
    chiusuraProgramma();
}

void TQuzeto2::registraComandiFinestra()
{
    comandi.registra(Menu::Guida, 4, [this] {
        TAboutBox2 about(this);
        about.ShowModal();
    });
    relazione_ = std::make_unique<RelazioneFinestra>(*this, this, PaintBox1);
    // Pairs each command number with the method that opens its document, so 504 runs
    // apriRelazione; the loop below wraps them all in the same steps.
    const std::pair<int, void (OutQuzetRtf::*)()> risultati[] = {{503, &OutQuzetRtf::apriRisultati},
                                                                 {504, &OutQuzetRtf::apriRelazione},
                                                                 {505, &OutQuzetRtf::apriValidazione},
                                                                 {506, &OutQuzetRtf::apriDistinta}};
    comandi.registra(Menu::Risultati, 502, [this] { relazione_->mostraTensioniTerreno(); });
    for (auto [numero, comando] : risultati)
        comandi.registra(Menu::Risultati, numero, [this, comando] {
            relazione_->aggiornaImpostazioni();
            // Cleared before the command, so that the warning after it names files of this run and
            // none left from an earlier one.
            relazione_->fileMancanti.clear();
            (relazione_.get()->*comando)();
            // A document written without some combinations, whose files are missing or cut,
            // says so in its text; the box names the files.
            if (const std::string avviso = relazione_->avvisoFileMancanti(); !avviso.empty())
                avvisoTesto(avviso);
        });
}

void TQuzeto2::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Qt sends a show event each time the window reappears, but the start-up must run once. The
    // flag is set before FormShow, so a show event raised inside it does not start it again.
    if (!mostrata_) {
        mostrata_ = true;
        FormShow();
    }
}

void TQuzeto2::FormShow()
{
    // Has to come before FormResize below, which does nothing while drawing is disabled.
    fdc_->abilitato = 1;
    avvio();
    nascondiPannelloLato();
    FormResize();
    abilitaComandiMetodo();
    applicaTema(temaGrafico);
    impostaTimer();
    leggiLayoutBarre();
    richiestaAggiornamentiEvasa();
    // Asked over the window, once it is on the screen.
    QTimer::singleShot(0, this, [this] { offriLavoroNonRiaperto(); });
}

void TQuzeto2::nascondiPannelloLato()
{
    PanelLato->hide();
}

void TQuzeto2::closeEvent(QCloseEvent* e)
{
    CambioLavoro cambio(*this);
    // The layout is written only when the closing is confirmed. Disabling the drawing makes later
    // paint and resize calls return early; a refusal leaves everything as it was and the window
    // open.
    if (confermaChiusuraLavoro()) {
        scriviLayoutBarre();
        fdc_->abilitato = 0;
        e->accept();
    } else {
        e->ignore();
    }
}

// The long part of a hint goes to the first status panel.
bool TQuzeto2::event(QEvent* e)
{
    if (e->type() == QEvent::StatusTip) {
        QString suggerimento = static_cast<QStatusTipEvent*>(e)->tip();
        // Takes the text after the last '|': "Save|Saves the job" shows "Saves the job", and a
        // hint without '|' is shown whole. Returning true keeps QMainWindow from showing the same
        // hint as a temporary message.
        pannelloStato[0]->setText(suggerimento.section('|', -1));
        return true;
    }
    return QMainWindow::event(e);
}

void TQuzeto2::FormResize()
{
    // Resizes can arrive before the first show or after a confirmed close; both are skipped.
    if (fdc_ && fdc_->abilitato) {
        fdc_->aggiornaDimensioni();
        PaintBox1->update();
    }
}

void TQuzeto2::PaintBox1Paint()
{
    if (!fdc_->abilitato || !lavoroAperto)
        return;
    // Mode 1 draws the footing with its socket, mode 3 the report's sketch; with another mode the
    // canvas is not touched.
    if (modoDisegno == 1) {
        PaintBox1->tela().pulisci(coloreSfondoGrafico);
        // These stay 0 when there is no socket and are passed to the footing's scheme as they are.
        double He = 0, Hi = 0, latoBase = 0, spazioSotto = 0;
        if (bicchiere && bicchiere->presente) {
            He = bicchiere->He;
            Hi = bicchiere->Hi;
            latoBase = bicchiere->Aei;
            spazioSotto = bicchiere->SpazioSotto;
        }
        const bool conBicchiere = bicchiere && bicchiere->presente;
        IngombroPianta pianta;
        if (datiDime) {
            // The order matters: the window is fitted to the footing, the socket's dimensions are
            // measured, and only then is the window widened by what they need.
            datiDime->adattaFinestra(He);
            // The socket's plan dimensions that go outside the footing's stay in the window
            // (and in the report's picture of it).
            if (conBicchiere) {
                pianta = datiDime->ingombroPianta();
                const BicchiereElemQuze::EstensioneQuote e = bicchiere->estensioneQuote(*fdc_, &pianta);
                datiDime->allargaFinestra(He, e.sotto, e.sinistra, e.destra);
            }
        }
        fdc_->disegnaAssi("X", "Y", 3);
        // Passed to the footing's scheme first and then to the socket's sketch. Without datiDime
        // it stays 0 and the socket gets no plan extents.
        double yTesta = 0;
        // The footing's and the socket's labels placed together, none over another.
        fdc_->iniziaEtichette();
        if (datiDime)
            datiDime->disegnaSchema(yTesta, He, Hi, spazioSotto, latoBase);
        if (conBicchiere)
            bicchiere->disegnaSchizzo(*fdc_, yTesta, datiDime ? &pianta : nullptr);
        fdc_->posaEtichette();
    } else if (modoDisegno == 3 && relazione_ && datiDime) {
        PaintBox1->tela().pulisci(coloreSfondoGrafico);
        relazione_->disegnaSchizzo();
    }
}

void TQuzeto2::impostaTimer()
{
    int intervallo = intervalloSalvataggio();
    // An interval of 0 would make a QTimer fire without pause, so it stops the timer instead.
    // start() on a running timer begins the new interval from now.
    if (intervallo > 0)
        TimerBackup->start(intervallo);
    else
        TimerBackup->stop();
}

void TQuzeto2::TimerBackupTimer()
{
    salvataggioAutomatico();
}

void TQuzeto2::mostraTitolo(const std::string& titolo)
{
    setWindowTitle(QString::fromStdString(titolo));
    // Another job may have another code.
    if (pannelloMetodo)
        pannelloMetodo->setText(QString::fromStdString(metodoENormativa()));
}

void TQuzeto2::ridisegna()
{
    PaintBox1->update();
}

namespace {

// "description|pattern" in the form the Qt dialogs take.
QString filtroQt(const std::string& filtro)
{
    QString f = QString::fromStdString(filtro);
    QString descrizione = f.section('|', 0, 0);
    QString modello = f.section('|', 1, 1);
    // "Jobs|*.quz" becomes "Jobs (*.quz)", since Qt reads the patterns from the parentheses. A
    // description that already has some is returned unchanged and its second part is not used.
    if (!descrizione.contains('('))
        descrizione += " (" + modello + ")";
    return descrizione;
}

}  // namespace

std::string TQuzeto2::cartellaIniziale(const std::string& richiesta)
{
    // The stored folder is read only while none is known, so one chosen in this run takes its
    // place.
    if (ultimaCartella_.empty())
        ultimaCartella_ = leggiCartellaApertura(fileInstallazione("nome_dir_open"), std::string());
    return cartellaInizialeDialogo(richiesta, dirProgramma, ultimaCartella_, QDir::homePath().toStdString());
}

void TQuzeto2::ricordaCartella(const std::string& cartella)
{
    // A folder that fails the test leaves the last good one in place.
    if (cartellaDellUtente(cartella, dirProgramma))
        ultimaCartella_ = cartella;
}

std::string TQuzeto2::scegliFile(const DialogoFile& d)
{
    // Never the install folder nor a job's work folder, whose files are the program's own.
    QFileDialog dialogo(this, QString::fromStdString(d.titolo), QString::fromStdString(cartellaIniziale(d.cartella)),
                        filtroQt(d.filtro));
    dialogo.setDefaultSuffix(QString::fromStdString(d.estensione));
    dialogo.setAcceptMode(d.salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A file to save need not exist yet, while one to open must.
    dialogo.setFileMode(d.salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!d.nomeFile.empty())
        dialogo.selectFile(QString::fromStdString(d.nomeFile));
    // A cancelled dialog gives an empty string and leaves the remembered folder unchanged.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    const std::string scelto = dialogo.selectedFiles().first().toStdString();
    // path() returns the folder without a final '/', so one is added: "/home/u/a.quz" gives
    // "/home/u/".
    ricordaCartella(QFileInfo(dialogo.selectedFiles().first()).path().toStdString() + "/");
    return scelto;
}

void TQuzeto2::mostraMessaggio(int testo, int millisecondi)
{
    // Made at the first message and used again; the QPointer turns null if the dialog is deleted,
    // and the next call then makes another.
    if (!quadro_)
        quadro_ = new TDlgQuadro(this);
    quadro_->mostraMessaggio(testo, millisecondi);
    quadro_->hide();
}

void TQuzeto2::esci()
{
    // Passes through closeEvent, so the user can still refuse to leave.
    close();
}

void TQuzeto2::testoStato(const std::string& testo)
{
    pannelloStato[0]->setText(QString::fromStdString(testo));
    // Paints at once, so the text is seen even if long work follows before the event loop runs
    // again.
    pannelloStato[0]->repaint();
}

void TQuzeto2::nascondiTestoStatoDopo(int millisecondi)
{
    // Only the text shown now: a later one stays.
    QTimer::singleShot(millisecondi, pannelloStato[0], [etichetta = pannelloStato[0], testo = pannelloStato[0]->text()] {
        // If "Saved" is due to go after 3000 ms and another text replaces it at 1000, the
        // comparison fails and the new text stays. The same text set again is cleared at the first
        // deadline. The label is the timer's context, so nothing runs once it is destroyed.
        if (etichetta->text() == testo)
            etichetta->clear();
    });
}
