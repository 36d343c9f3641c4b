// The construction drawing from the main window's Results menu, on a real X server; the
// window's picture is left beside the test for a look.
#include "utente_nuovo.h"
#include "common/fixtures.h"
#include "data/dati_arma_quz.h"
#include "data/ui/dlg_dati_arma_ver.h"
#include "data/ui/dlg_dati_dime.h"
#include "drawing/stampa_pdf_prova.h"
#include "shell/tabella_comandi.h"
#include "drawing/dati_cad.h"
#include "drawing/disegno.h"
#include "platform/interfaccia_utente.h"
#include "drawing/ui/stampante_qt.h"
#include "drawing/ui/tdlg_cad_esec_ogl.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/bicchiere_elem_quze.h"
#include "footing/risul_quz.h"
#include "foundation/testi.h"
#include "shell/impronta_risultati.h"
#include "platform/ui/form_modale.h"
#include "shell/ui/lavoro_finestra.h"
#include "shell/ui/tquzeto2.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QTimer>
#include <QApplication>
#include <QPageSize>
#include <QPrinter>
#include <QElapsedTimer>
#include <QImage>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QThread>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <gtest/gtest.h>

namespace {

// The texts of the boxes shown, one a line: what a failed count was made of.
std::string testiBox(const InterfacciaRegistrata& ui)
{
    std::string t;
    for (const EventoUtente& e : ui.eventi)
        if (e.genere == EventoUtente::Box)
            t += e.testo + "\n";
    return t;
}

void attendiEsposta(QWidget& w)
{
    QElapsedTimer attesa;
    attesa.start();
    while (attesa.elapsed() < 5000 && !(w.windowHandle() && w.windowHandle()->isExposed()))
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 30);
        QThread::msleep(30);
    }
}

// The main window as a new user first sees it, the first start's settings all cancelled.
std::unique_ptr<TQuzeto2> finestraNuovoUtente()
{
    const std::string installazione = ProgQuzeto::cartellaInstallazioneDaProfilo();
    std::filesystem::create_directories(installazione);
    for (int i = 0; i < 3; ++i)
        gancioTest::pilotaProssima([](FormModale&) {});
    auto f = std::make_unique<TQuzeto2>(installazione);
    f->show();
    attendiEsposta(*f);
    return f;
}

// Results of the data as they are now, as a calculation leaves them: what the drawing's print
// and export ask for.
void risultatiDeiDati(TQuzeto2& f)
{
    RisulQuz r;
    r.tensVertici = {1.0, 1.5, 2.0, 1.2};
    ASSERT_TRUE(r.scriviFile(RisulQuz::nomeFile(f.dirDatiLavoro)));
    ASSERT_TRUE(impronta_risultati::registra(f));
}
}

TEST(EsecutivoDallaFinestra, Comando507MostraIlDisegnoDelPlintoNellaSuaFinestra)
{
    UtenteNuovo utente;
    const std::unique_ptr<TQuzeto2> finestra = finestraNuovoUtente();
    TQuzeto2& f = *finestra;
    f.datiArma->armaturaX.numDritti = 8;
    f.datiArma->armaturaY.numDritti = 8;

    // The second job: a truncated pyramid with bent bars and a socket.
    for (int lavoro = 0; lavoro < 2; ++lavoro) {
        SCOPED_TRACE(lavoro);
        if (lavoro == 1) {
            f.datiForm->tipoForma = FormaPlinto::troncoPiramide;
            f.datiDime->Htot = 70, f.datiDime->Hmin = 35;
            f.bicchiere->presente = 1;
            // Socket bars of a design: a socket without them is drawn as its outline.
            f.datiArma->datiBicc.diamVertPilastrini = 8;
            f.datiArma->barreBicc1.nVertPilastrini = f.datiArma->barreBicc2.nVertPilastrini = 1;
            f.datiArma->armaturaX.numTaglio = 3, f.datiArma->armaturaX.diamTaglio = 14;
            f.datiArma->armaturaX.tabTaglio1[1] = f.datiArma->armaturaX.tabTaglio2[1] = 20;
            f.datiArma->armaturaX.tabTaglio1[2] = f.datiArma->armaturaX.tabTaglio2[2] = 40;
        }
        risultatiDeiDati(f);
        const std::string nome = QDir::temp().filePath("esecutivo_quzeto_").toStdString() + std::to_string(lavoro);
        gancioTest::azzera();
        int linee = 0;
        bool pilotata = false;
        gancioTest::pilotaProssima([&](FormModale& m) {
            pilotata = true;
            linee = f.disegno->linee->conta();
            m.show();
            attendiEsposta(m);
            m.grab().save(QString::fromStdString(nome + ".png"));
            // One printed page, as PDF, for a look.
            stampaInPdf(nome + ".pdf", QPageSize::A3, QPageLayout::Landscape);
            static_cast<TDlgCadEsecOGL&>(m).comando(855);
            StampanteQt::gancioDialogo() = nullptr;
            m.chiudiCon(1);
        });
        ASSERT_TRUE(f.comandi.esegui(Menu::Risultati, 507));
        EXPECT_TRUE(pilotata);
        EXPECT_EQ(gancioTest::mostrate("TDlgCadEsecOGL"), 1);
        EXPECT_GT(linee, 50);
        EXPECT_TRUE(esisteFile(nome + ".pdf"));
        // The footing's marks were left in the record for the bill of bars.
        EXPECT_EQ(f.datiArma->armaturaX.posDritti, 3);
        EXPECT_EQ(f.datiArma->armaturaY.posDritti, 4);
    }
    // The shear bars of x take a mark for each of their shapes; the socket follows them.
    const auto& sagome = f.datiArma->sagomeTaglio[0];
    ASSERT_FALSE(sagome.empty());
    EXPECT_EQ(f.datiArma->armaturaX.posPiegTaglio, 6);
    EXPECT_EQ(f.datiArma->barreBicc1.posVertPilastrini, sagome.back().posizione + 1);
    EXPECT_GT(f.datiArma->barreBicc1.posVertPilastrini, 7);
}

// "Dati armatura da verificare" opens the construction drawing in its modify-reinforcement
// mode: the bars' editor opens by itself over the drawing, its bent-bar columns headed.
TEST(EsecutivoDallaFinestra, Comando329ApreIlDisegnoCheApreDaSoloLArmatura)
{
    UtenteNuovo utente;
    const std::unique_ptr<TQuzeto2> finestra = finestraNuovoUtente();
    TQuzeto2& f = *finestra;
    gancioTest::azzera();
    RegistratoreUtente ui;  // answers the first opening's hint

    bool armatura = false;
    gancioTest::pilotaProssima([&](FormModale& m) {
        m.show();
        attendiEsposta(m);
        QElapsedTimer attesa;
        attesa.start();
        while (attesa.elapsed() < 5000 && !armatura)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        m.chiudiCon(1);
    });
    gancioTest::pilotaProssima([&](FormModale& d) {
        armatura = true;
        auto& a = dynamic_cast<TDlgDatiArmaVer&>(d);
        d.show();
        attendiEsposta(d);
        d.grab().save(QDir::temp().filePath("armatura_da_verificare.png"));
        // Over each field column of the bent shear bars stands its heading.
        auto* g = static_cast<QGridLayout*>(a.GroupBoxTaglio->layout());
        const char* intestazioni[] = {"N", "\xc3\xb8", "NF"};
        QLineEdit* campi[] = {a.EditNumTaglioX, a.EditDiamTaglioX, a.EditNumTaglioCollAFlexA};
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(c);
            auto* etichetta = qobject_cast<QLabel*>(g->itemAtPosition(0, c + 1)->widget());
            ASSERT_NE(etichetta, nullptr);
            EXPECT_EQ(etichetta->text().toStdString(), intestazioni[c]);
            EXPECT_TRUE(etichetta->isVisible());
            int centro = etichetta->geometry().center().x();
            EXPECT_GE(centro, campi[c]->geometry().left());
            EXPECT_LE(centro, campi[c]->geometry().right());
            EXPECT_LT(etichetta->geometry().bottom(), campi[c]->geometry().top());
        }
        d.chiudiCon(mrCancel);
    });
    ASSERT_TRUE(f.comandi.esegui(Menu::Dati, 329));
    EXPECT_TRUE(armatura);
    EXPECT_EQ(gancioTest::mostrate("TDlgCadEsecOGL"), 1);
    EXPECT_EQ(gancioTest::mostrate("TDlgDatiArmaVer"), 1);
    EXPECT_EQ(gancioTest::inattesi(), 0);
}

// A footing's drawing printed at the defaults (A4 portrait, 1:50) does not fit the sheet: the user is told before anything is printed and offered the scale that holds it;
// taken, the printed page holds the whole drawing inside its printable area and says the
// scale it is drawn at, while the settings keep 1:50. The page is left as a picture for a look.
TEST(EsecutivoDallaFinestra, UnDisegnoCheNonEntraInA4SiStampaInteroAllaScalaProposta)
{
    UtenteNuovo utente;
    const std::unique_ptr<TQuzeto2> finestra = finestraNuovoUtente();
    TQuzeto2& f = *finestra;
    gancioTest::azzera();
    // A designed footing of 300 x 300 cm with its bars.
    f.datiDime->As = f.datiDime->Ad = f.datiDime->Bs = f.datiDime->Bg = 150;
    f.datiArma->armaturaX.numDritti = f.datiArma->armaturaY.numDritti = 12;
    risultatiDeiDati(f);
    RegistratoreUtente ui;
    const std::string pdf = utente.t / "esecutivo_a4.pdf";
    QRectF area;
    gancioTest::pilotaProssima([&](FormModale& m) {
        m.show();
        attendiEsposta(m);
        stampaInPdf(pdf, QPageSize::A4, QPageLayout::Portrait, &area);
        ui.pulisci();
        ui.risposte = {IDYES};
        static_cast<TDlgCadEsecOGL&>(m).comando(855);
        StampanteQt::gancioDialogo() = nullptr;
        m.chiudiCon(1);
    });
    ASSERT_TRUE(f.comandi.esegui(Menu::Risultati, 507));
    ASSERT_TRUE(esisteFile(pdf));

    // The inked part of the page at 72 dpi (one pixel a point) lies inside the printable area.
    const std::string png = utente.t / "esecutivo_a4";
    esegui({"/usr/bin/pdftoppm", "-r", "72", "-png", "-singlefile", pdf, png});
    QImage pagina(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(pagina.isNull());
    pagina.save(QDir::temp().filePath("esecutivo_a4.png"));
    QRect inchiostro;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x)
            if (pagina.pixelColor(x, y).lightness() < 200)
                inchiostro |= QRect(x, y, 1, 1);
    ASSERT_FALSE(inchiostro.isEmpty());
    EXPECT_GE(inchiostro.left(), int(area.left()) - 1);
    EXPECT_GE(inchiostro.top(), int(area.top()) - 1);
    EXPECT_LE(inchiostro.right(), int(area.right()) + 1);
    EXPECT_LE(inchiostro.bottom(), int(area.bottom()) + 1);
    // And the drawing fills the sheet one way at least: the scale taken is the one that fits.
    EXPECT_GT(std::max(inchiostro.width() / area.width(), inchiostro.height() / area.height()), 0.5);
    ASSERT_GE(ui.contaBox(), 1);
    EXPECT_EQ(ui.eventi[0].testo.rfind("Il disegno non entra nel foglio alla scala 1:50", 0), 0u) << ui.eventi[0].testo;
    EXPECT_EQ(ui.contaBox(), 1) << ui.ultimo()->testo;  // no "Impossibile stampare"
    // The scale offered, printed beside the graphic scale and in the title block; none of 1:50.
    const std::string sì = "Sì: stampa questa volta alla scala 1:";
    const std::size_t dove = ui.eventi[0].testo.find(sì);
    ASSERT_NE(dove, std::string::npos);
    const int proposta = std::stoi(ui.eventi[0].testo.substr(dove + sì.size()));
    EXPECT_GT(proposta, 50);
    const std::string testo = esegui({"/usr/bin/pdftotext", "-layout", pdf, "-"});
    int scritte = 0;
    const std::string scala = "Scala 1:" + std::to_string(proposta);
    for (std::size_t p = testo.find(scala); p != std::string::npos; p = testo.find(scala, p + 1))
        ++scritte;
    EXPECT_EQ(scritte, 2) << testo;
    EXPECT_EQ(testo.find("Scala 1:50"), std::string::npos);
    // The PDF is titled with the job's name and what it holds.
    const std::string info = esegui({"/usr/bin/pdfinfo", pdf});
    const std::size_t titolo = info.find("Title:");
    ASSERT_NE(titolo, std::string::npos) << info;
    const std::string riga = info.substr(titolo, info.find('\n', titolo) - titolo);
    EXPECT_EQ(riga.substr(riga.find_first_not_of(' ', 6)), f.nomeLavoro + " - Disegni esecutivi") << info;
    // The settings, and the configuration file they are kept in, are the user's.
    EXPECT_EQ(f.datiCad->scala[0], 50);
    f.leggiConfigurazione();
    EXPECT_EQ(f.datiCad->scala[0], 50);
}

// Whatever door opens it, a drawing of bars that no calculation of the data as they are now
// has checked says so over the drawing, and is neither printed nor exported, with the
// Results menu's own words: a job never calculated, and a job whose data changed after its
// calculation. The Results door does not open it at all. Current results let both through.
TEST(EsecutivoDallaFinestra, IlDisegnoDiDatiNonVerificatiLoDiceENonSiStampaNeSiEsporta)
{
    UtenteNuovo utente;
    const std::unique_ptr<TQuzeto2> finestra = finestraNuovoUtente();
    TQuzeto2& f = *finestra;
    f.datiArma->armaturaX.numDritti = f.datiArma->armaturaY.numDritti = 8;
    RegistratoreUtente ui;
    struct Caso {
        const char* nome;
        bool risultati, datiCambiati;
        int avviso, rifiuto;  // 0: none
    };
    const Caso casi[] = {
        {"mai calcolato", false, false, 21420, 10343},
        {"dati cambiati dopo il calcolo", true, true, 21421, 21400},
        {"risultati dei dati", true, false, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::filesystem::remove(RisulQuz::nomeFile(f.dirDatiLavoro));
        if (c.risultati)
            risultatiDeiDati(f);
        if (c.datiCambiati)
            f.datiDime->As += 20;  // the footing 20 cm wider, not recalculated

        if (c.rifiuto) {
            ui.pulisci();
            gancioTest::azzera();
            gancioTest::pilotaProssima([](FormModale& m) { m.chiudiCon(1); });  // were it opened
            f.comandi.esegui(Menu::Risultati, 507);
            ASSERT_EQ(ui.contaBox(), 1);
            EXPECT_EQ(ui.ultimo()->testo, caricaTesto(c.rifiuto));
            EXPECT_EQ(gancioTest::mostrate("TDlgCadEsecOGL"), 0);
        }

        // The Data door: "Dati armatura da verificare", its editor cancelled over the drawing.
        gancioTest::azzera();
        bool editore = false, avvisoVisto = false, stampaChiesta = false, dxfChiesto = false;
        std::string avviso, pdfProposto, dxfProposto;
        std::vector<std::string> rifiuti;
        gancioTest::pilotaProssima([&](FormModale& m) {
            m.show();
            attendiEsposta(m);
            QElapsedTimer attesa;
            attesa.start();
            while (attesa.elapsed() < 5000 && !editore)
                QApplication::processEvents(QEventLoop::AllEvents, 50);
            auto* etichetta = m.findChild<QLabel*>("avvisoDati");
            avvisoVisto = etichetta && etichetta->isVisible();
            avviso = etichetta ? etichetta->text().toStdString() : std::string();
            if (c.avviso)
                m.grab().save(QDir::temp().filePath("esecutivo_non_verificato.png"));
            auto& finestra = static_cast<TDlgCadEsecOGL&>(m);
            ui.pulisci();
            // The print and export dialogs, when they open, are read and cancelled.
            QTimer chiudi;
            QObject::connect(&chiudi, &QTimer::timeout, [&] {
                QWidget* w = QApplication::activeModalWidget();
                if (auto* d = qobject_cast<QPrintDialog*>(w)) {
                    stampaChiesta = true;
                    if (auto* nome = d->findChild<QLineEdit*>("filename"))
                        pdfProposto = nome->text().toStdString();
                    d->reject();
                } else if (auto* d = qobject_cast<QFileDialog*>(w)) {
                    dxfChiesto = true;
                    if (!d->selectedFiles().isEmpty())
                        dxfProposto = d->selectedFiles().first().toStdString();
                    d->reject();
                }
            });
            chiudi.start(100);
            finestra.comando(855);
            finestra.comando(851);
            chiudi.stop();
            for (const EventoUtente& e : ui.eventi)
                if (e.genere == EventoUtente::Box)
                    rifiuti.push_back(e.testo);
            m.chiudiCon(1);
        });
        gancioTest::pilotaProssima([&](FormModale& d) {
            editore = true;
            d.chiudiCon(mrCancel);
        });
        ASSERT_TRUE(f.comandi.esegui(Menu::Dati, 329));
        EXPECT_EQ(gancioTest::mostrate("TDlgCadEsecOGL"), 1);
        EXPECT_TRUE(editore);
        EXPECT_EQ(avvisoVisto, c.avviso != 0);
        if (c.avviso) {
            EXPECT_EQ(avviso, caricaTesto(c.avviso));
        }
        EXPECT_EQ(stampaChiesta, c.rifiuto == 0);
        EXPECT_EQ(dxfChiesto, c.rifiuto == 0);
        if (c.rifiuto) {
            EXPECT_EQ(rifiuti, std::vector<std::string>(2, caricaTesto(c.rifiuto)));
        } else {
            EXPECT_TRUE(rifiuti.empty()) << rifiuti.front();
            // Printed to a file or exported, the drawing is proposed under the job's name in
            // the job's folder, beside the DXF written after every calculation.
            EXPECT_EQ(pdfProposto, f.dirDatiLavoro + f.nomeLavoro + ".pdf");
            EXPECT_EQ(dxfProposto, f.dirDatiLavoro + f.nomeLavoro + ".dxf");
        }
        if (c.datiCambiati)
            f.datiDime->As -= 20;
    }
}

// The drawing of a calculated job, printed to a PDF in the job's folder and exported as
// DXF there: both are documents of the job's results. The export of the DXF the calculation
// has just written replaces it with no question; a file that is not the program's own is
// replaced only when the user agrees (No, the default, goes back to the choice). A data
// change sets the PDF aside with the report and the DXF; the change undone brings both
// back under their names.
TEST(EsecutivoDallaFinestra, PdfEDxfNellaCartellaDelLavoroSonoDocumentiDeiSuoiRisultati)
{
    namespace fs = std::filesystem;
    UtenteNuovo utente;
    const std::unique_ptr<TQuzeto2> finestra = finestraNuovoUtente();
    TQuzeto2& f = *finestra;
    gancioTest::azzera();
    const std::string cartella = utente.t / "lavori/";
    fs::create_directories(cartella + "Stampa.lav");
    f.fileLavoro = cartella + "Stampa.quz";
    f.dirLavoro = cartella;
    f.nomeLavoro = "Stampa";
    f.dirDatiLavoro = cartella + "Stampa.lav/";
    lavoroCalcolabile(f);
    ASSERT_EQ(f.salvaLavoro(), 1);
    // The user has seen how the mouse moves the view: the note comes a second after the
    // window's first opening, in whichever of the steps below is still running then.
    f.creaFileSegnale("vistoWarnMouseCadEsecOGL.txt");
    RegistratoreUtente ui;
    ASSERT_TRUE(f.comandi.esegui(Menu::Calcoli, 433));  // "vedere i risultati?" no
    const std::string dxf = f.dirDatiLavoro + "Stampa.dxf", pdf = f.dirDatiLavoro + "Stampa.pdf";
    ASSERT_TRUE(esisteFile(dxf));

    // In the drawing window: printed to the PDF the print proposes, then exported; the
    // export's dialogs are answered by what they show.
    std::vector<std::string> proposti, domandeQt;
    int sceltaDxf = 0, scelteDaAccettare = 0;
    auto disegno = [&](bool stampa) {
        gancioTest::azzera();
        gancioTest::pilotaProssima([&, stampa](FormModale& m) {
            m.show();
            attendiEsposta(m);
            auto& finestra = static_cast<TDlgCadEsecOGL&>(m);
            if (stampa) {
                StampanteQt::gancioDialogo() = [&](QPrinter& p) {
                    p.setOutputFormat(QPrinter::PdfFormat);
                    p.setOutputFileName(QString::fromStdString(pdf));
                    p.setPageSize(QPageSize(QPageSize::A0));
                    return true;
                };
                finestra.comando(855);
                StampanteQt::gancioDialogo() = nullptr;
            }
            QTimer rispondi;
            QObject::connect(&rispondi, &QTimer::timeout, [&] {
                QWidget* w = QApplication::activeModalWidget();
                if (auto* d = qobject_cast<QFileDialog*>(w)) {
                    proposti.push_back(d->selectedFiles().value(0).toStdString());
                    if (++sceltaDxf <= scelteDaAccettare)
                        static_cast<QDialog*>(d)->accept();  // QFileDialog's own is protected
                    else
                        d->reject();
                } else if (auto* b = qobject_cast<QMessageBox*>(w)) {
                    domandeQt.push_back(b->text().toStdString());
                    b->reject();
                }
            });
            rispondi.start(100);
            finestra.comando(851);
            rispondi.stop();
            m.chiudiCon(1);
        });
        ASSERT_TRUE(f.comandi.esegui(Menu::Risultati, 507));
        EXPECT_EQ(gancioTest::mostrate("TDlgCadEsecOGL"), 1);
    };
    ui.pulisci();
    scelteDaAccettare = 1;
    disegno(true);
    ASSERT_TRUE(esisteFile(pdf));
    EXPECT_EQ(proposti, std::vector<std::string>{dxf});
    EXPECT_TRUE(domandeQt.empty()) << domandeQt.front();
    ASSERT_TRUE(ui.ultimo());
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21404, dxf));

    // Another program's file under that name: asked, No, the dialog again, cancelled there.
    scriviByteFile(dxf, {'0', '\n', 'E', 'O', 'F', '\n'});
    ui.pulisci();
    proposti.clear();
    sceltaDxf = 0;
    disegno(false);
    EXPECT_EQ(proposti, std::vector<std::string>(2, dxf));
    EXPECT_TRUE(domandeQt.empty()) << domandeQt.front();
    ASSERT_EQ(ui.contaBox(), 1) << testiBox(ui);
    EXPECT_EQ(ui.eventi[0].testo, caricaTesto(21443, dxf));
    EXPECT_EQ(ui.eventi[0].tipoBox, TipoBox::DomandaNo);
    EXPECT_EQ(leggiByteFile(dxf).size(), 6u);
    fs::remove(dxf);
    f.esecutivo()->creaDxfAutomatico();  // the calculation's DXF again

    // The data changed in their dialog, and back.
    auto larghezza = [&](const char* as) {
        gancioTest::azzera();
        gancioTest::pilotaProssima([as](FormModale& d) {
            static_cast<TDlgDatiDime&>(d).Edit[0]->setText(as);
            d.chiudiCon(mrOk);
        });
        ASSERT_TRUE(f.comandi.esegui(Menu::Dati, 326));
        EXPECT_EQ(gancioTest::mostrate("TDlgDatiDime"), 1);
    };
    larghezza("120");
    for (const std::string nome : {"Stampa.pdf", "Stampa.dxf", "Relaz.rtf"}) {
        const fs::path p(nome);
        EXPECT_FALSE(esisteFile(f.dirDatiLavoro + nome)) << nome;
        EXPECT_TRUE(esisteFile(f.dirDatiLavoro + p.stem().string() + " - non aggiornato" + p.extension().string()))
            << nome;
    }
    larghezza("100");
    for (const std::string nome : {"Stampa.pdf", "Stampa.dxf", "Relaz.rtf"})
        EXPECT_TRUE(esisteFile(f.dirDatiLavoro + nome)) << nome;
}
