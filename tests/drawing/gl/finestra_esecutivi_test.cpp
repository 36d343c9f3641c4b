// The construction-drawing window on a real X server: the drawing is shown whole, the
// wheel zooms about the mouse, views come back, and the print reaches a PDF page.
#include "../esecutivo_prova.h"

#include "common/attesa.h"
#include "common/fixtures.h"
#include "drawing/stampa_pdf_prova.h"
#include "drawing/ui/pannello_ogl.h"
#include "drawing/ui/stampante_qt.h"
#include "drawing/ui/tdlg_cad_esec_ogl.h"
#include "drawing/ui/tdlg_rot_orig.h"
#include "foundation/ui/gruppo_radio.h"
#include "foundation/globali.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"

#include <QDir>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

namespace {
struct FinestraEsecutivi : ::testing::Test {
    CartellaTemporanea cartella;
    PrincipaleProva principale;
    DatiCad dati{nullptr, 0};
    StampanteQt stampante;
    Disegno disegno{nullptr, nullptr, nullptr, nullptr};
    EsecProva esec{&principale, &dati, &disegno, &stampante};
    std::unique_ptr<TDlgCadEsecOGL> finestra;
    PannelloOGL* pannello = nullptr;
    RegistratoreUtente ui;

    void SetUp() override
    {
        if (QGuiApplication::platformName() == "offscreen" || QGuiApplication::platformName() == "minimal")
            GTEST_SKIP() << "no display";
        ::setenv("XDG_CONFIG_HOME", cartella.percorso().c_str(), 1);
        dati.valoriDefault();
        principale.cartella = cartella.percorso();
        finestra = std::make_unique<TDlgCadEsecOGL>(esec, 0);
        pannello = finestra->OpenGLAPPanelEsec;
        esec.finestra = finestra.get();
        disegno.collegaDispositivo(pannello);
        esec.costruisciDisegno(0);
        finestra->resize(1000, 700);
        finestra->show();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000 && !(finestra->windowHandle() && finestra->windowHandle()->isExposed()))
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        attendi(200);
        finestra->vistaDallAlto();
        attendi(100);
    }
    void TearDown() override
    {
        disegno.collegaDispositivo(nullptr);
        esec.finestra = nullptr;
    }

    // The outline (200 x 100 units from the origin) projects inside the panel, fills at
    // least half of it one way (the fit zoomed in, not merely contained) and its bottom side
    // is painted in the outline's colour.
    void disegnoTuttoNelPannello();
};

// The colour of the outline's layer (0x00FFFF as 0x00BBGGRR: yellow).
bool giallo(QColor c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() < 60;
}

void FinestraEsecutivi::disegnoTuttoNelPannello()
{
    QImage pannelloImg = pannello->grabFramebuffer();
    int w = pannelloImg.width(), h = pannelloImg.height();
    int ax, ay, bx, by;
    pannello->mondoSchermo(0, 0, 0, ax, ay);
    pannello->mondoSchermo(200, 100, 0, bx, by);
    EXPECT_GT(ax, 0);
    EXPECT_GT(ay, 0);
    EXPECT_LT(bx, w);
    EXPECT_LT(by, h);
    EXPECT_GT(std::max(double(bx - ax) / w, double(by - ay) / h), 0.5);
    int gialli = 0;
    for (int x = ax + 5; x < bx - 5; ++x)
        for (int dy = -1; dy <= 1; ++dy)
            gialli += giallo(pannelloImg.pixelColor(x, h - 1 - by + dy)) ? 1 : 0;
    EXPECT_GT(gialli, (bx - ax) / 2);
}
}  // namespace

TEST_F(FinestraEsecutivi, SiApreSulDisegnoCheEntraTuttoNelPannello)
{
    ASSERT_TRUE(finestra->isVisible());
    QImage schermo = finestra->grab().toImage();
    schermo.save(QDir::temp().filePath("finestra_esecutivi.png"));
    disegnoTuttoNelPannello();
}

// The "?" menu holds the window's own help page, then the program's contents of the help
// and its printable manual, which the program opens.
TEST_F(FinestraEsecutivi, IlMenuPuntoInterrogativoHaLeVociDellaGuida)
{
    QMenu* aiuto = finestra->findChild<QMenu*>("menuGuida");
    ASSERT_NE(aiuto, nullptr);
    QStringList voci;
    for (QAction* a : aiuto->actions())
        voci << a->text();
    const auto testo = [](int n) { return QString::fromStdString(caricaTesto(n)); };
    EXPECT_EQ(voci, (QStringList{testo(10674), testo(10629), testo(10633)}));
    const std::string pagina = cartellaGuida + "113.html";
    aiuto->actions()[0]->trigger();
    ASSERT_NE(ui.ultimo(), nullptr);
    EXPECT_EQ(ui.ultimo()->testo, std::filesystem::exists(pagina) ? pagina : caricaTesto(11900, pagina));
    aiuto->actions()[1]->trigger();
    aiuto->actions()[2]->trigger();
    EXPECT_EQ(principale.guide, (std::vector<int>{1, 3}));
}

// Shown maximised, the window may ask for its fit before the layout gave the panel a
// height: the fit waits for the panel's size instead of zooming out to a dot, which the
// resize would then keep.
TEST_F(FinestraEsecutivi, LAdattamentoSuUnPannelloSenzaAltezzaAttendeLaSuaMisura)
{
    const int altezza = pannello->height();
    ASSERT_GT(altezza, 100);
    pannello->resize(pannello->width(), 0);
    finestra->vistaDallAlto();
    pannello->resize(pannello->width(), altezza);
    attendi(100);
    disegnoTuttoNelPannello();
}

TEST_F(FinestraEsecutivi, RotellaTieneFermoIlPuntoSottoIlMouse)
{
    QPointF mouse(300, 200);
    int altezza = pannello->height();
    double x0, y0, z0;
    ASSERT_TRUE(pannello->schermoPiano(mouse.x(), altezza - mouse.y(), x0, y0, z0));
    float larghezzaPrima = pannello->destra - pannello->sinistra;
    QWheelEvent rotella(mouse, pannello->mapToGlobal(mouse), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pannello, &rotella);
    double x1, y1, z1;
    ASSERT_TRUE(pannello->schermoPiano(mouse.x(), altezza - mouse.y(), x1, y1, z1));
    EXPECT_LT(pannello->destra - pannello->sinistra, larghezzaPrima);
    double tolleranza = (pannello->destra - pannello->sinistra) / pannello->width();  // one pixel
    EXPECT_NEAR(x1, x0, tolleranza);
    EXPECT_NEAR(y1, y0, tolleranza);
    EXPECT_TRUE(esisteFile(cartella / "vistaEsecutiviQuzetoOGL.vst"));
}

TEST_F(FinestraEsecutivi, VistaPrecedenteRipristinaQuellaSalvataEFileVista)
{
    PVistaOGL prima = pannello->vistaCorrente();
    finestra->comando(1781);  // zoom in
    finestra->comando(1774);  // pan
    EXPECT_NE(pannello->vistaCorrente().sinistra, prima.sinistra);
    finestra->comando(1784);
    finestra->comando(1784);
    PVistaOGL dopo = pannello->vistaCorrente();
    EXPECT_EQ(dopo.sinistra, prima.sinistra);
    EXPECT_EQ(dopo.alto, prima.alto);
    EXPECT_EQ(dopo.traslX, prima.traslX);
    auto byte = leggiByteFile(cartella / "vistaEsecutiviQuzetoOGL.vst");
    ASSERT_EQ(byte.size(), 53u);
    EXPECT_EQ(byte[49], 12);
    float sinistra;
    std::memcpy(&sinistra, byte.data(), 4);
    EXPECT_EQ(sinistra, dopo.sinistra);
}

TEST_F(FinestraEsecutivi, StampaSuPdfUnaPaginaInScalaConLeLineeAlloroPosto)
{
    std::string pdf = cartella / "esecutivo.pdf";
    stampaInPdf(pdf, QPageSize::A4, QPageLayout::Portrait);
    finestra->comando(855);
    StampanteQt::gancioDialogo() = nullptr;
    EXPECT_EQ(ui.contaBox(), 0);
    ASSERT_TRUE(esisteFile(pdf));
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(pdf)});
    ASSERT_TRUE(info.waitForFinished(10000));
    EXPECT_TRUE(QString(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));

    // At 1:50 a drawing unit is 0.2 mm. The drawing stays where the print placed it: its
    // extents (the dimension's text and lines included) centred on the printable area, to
    // whole units, and the outline's first line starting at its lower-left corner.
    QRectF area = stampante.stampante.pageLayout().paintRect(QPageLayout::Millimeter);
    int W = unitaFoglio(int(area.width()), 50), H = unitaFoglio(int(area.height()), 50);
    double xMin, yMin, xMax, yMax;
    disegno.calcEstensione(xMin, yMin, xMax, yMax);
    EXPECT_NEAR(xMin, int((W - (xMax - xMin)) * 0.5), 1e-3);
    EXPECT_NEAR(yMin, int((H - (yMax - yMin)) * 0.5), 1e-3);
    const auto* angolo = static_cast<const LineaOGL*>(disegno.linee->primo());
    ASSERT_NE(angolo, nullptr);
    ASSERT_NEAR(angolo->x2 - angolo->x1, 200, 1e-3);  // the bottom side
    double xMm = area.left() + angolo->x1 * 0.2;
    double yMm = area.top() + area.height() - angolo->y1 * 0.2;  // from the top
    QProcess rendi;
    std::string png = cartella / "pagina";
    rendi.start("pdftoppm", {"-r", "72", "-png", "-singlefile", QString::fromStdString(pdf),
                             QString::fromStdString(png)});
    ASSERT_TRUE(rendi.waitForFinished(20000));
    QImage pagina(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(pagina.isNull());
    pagina.save(QDir::temp().filePath("stampa_esecutivi.png"));
    // The outline's left side: a vertical run of 100 units = 20 mm = 56.7 points.
    int colonna = int(std::lround(xMm / 25.4 * 72)), riga = int(std::lround(yMm / 25.4 * 72));
    int scuri = 0;
    for (int y = riga - 56; y <= riga; ++y)
        for (int dx = -1; dx <= 1; ++dx)
            scuri += pagina.pixelColor(colonna + dx, y).lightness() < 200 ? 1 : 0;
    EXPECT_GE(scuri, 50) << colonna << "," << riga;
    // The bottom side runs 200 units = 40 mm to the right of it.
    int sotto = 0;
    for (int x = colonna; x <= colonna + 113; ++x)
        for (int dy = -1; dy <= 1; ++dy)
            sotto += pagina.pixelColor(x, riga + dy).lightness() < 200 ? 1 : 0;
    EXPECT_GE(sotto, 100);
}

// The stop dialog runs over the pages; its Annulla stops the print after the page in hand,
// and the failure is said.
TEST_F(FinestraEsecutivi, AnnullaDelDialogoDiStampaFermaLaStampa)
{
    StampanteQt::gancioDialogo() = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(cartella / "fermata.pdf"));
        p.setCopyCount(3);
        return true;
    };
    QString titolo, testo, pulsante;
    bool bloccaLaFinestra = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!d || d->objectName() != "PrintDlgBox")
            return;
        titolo = d->windowTitle();
        testo = d->labelText();
        auto* annulla = d->findChild<QPushButton*>();
        pulsante = annulla ? annulla->text() : QString();
        bloccaLaFinestra = d->isModal() && d->isVisible();
        d->grab().save(QDir::temp().filePath("dialogo_stampa.png"));
        if (annulla)
            annulla->click();
    });
    finestra->comando(855);
    StampanteQt::gancioDialogo() = nullptr;
    EXPECT_EQ(titolo.toStdString(), "Stampa");
    EXPECT_EQ(testo.toStdString(), "Pagina 1 di 3\nPer fermare la stampa premere Annulla.");
    EXPECT_EQ(pulsante.toStdString(), "Annulla");
    EXPECT_TRUE(bloccaLaFinestra);
    EXPECT_EQ(stampaInterrotta, 1);
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, "Impossibile stampare");
    // The page written before the stop is not left as if it were the drawing.
    EXPECT_FALSE(esisteFile(cartella / "fermata.pdf"));
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), "PrintDlgBox");
    EXPECT_TRUE(finestra->isEnabled());
}

TEST_F(FinestraEsecutivi, AnteprimaMostraIlFoglioBiancoSulGrigioETornaIndietro)
{
    finestra->comando(853);
    attendi(200);
    ASSERT_TRUE(esec.inAnteprima);
    EXPECT_FALSE(finestra->voci.at(853)->isEnabled());
    EXPECT_TRUE(finestra->voci.at(854)->isEnabled());
    QImage img = pannello->grabFramebuffer();
    int h = img.height();
    // The sheet's centre is white, the corner of the panel outside it is grey.
    int cx, cy;
    pannello->mondoSchermo(esec.larghezzaDisegno() / 2.0, esec.altezzaDisegno() / 3.0, 0, cx, cy);
    EXPECT_EQ(img.pixelColor(cx, h - 1 - cy), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(2, 2), QColor(0xAB, 0xAB, 0xAB));
    // The whole sheet is in the panel.
    int ax, ay, bx, by;
    pannello->mondoSchermo(0, 0, 0, ax, ay);
    pannello->mondoSchermo(esec.larghezzaDisegno(), esec.altezzaDisegno(), 0, bx, by);
    EXPECT_GE(ax, 0);
    EXPECT_GE(ay, 0);
    EXPECT_LE(bx, img.width());
    EXPECT_LE(by, h);
    finestra->grab().toImage().save(QDir::temp().filePath("anteprima_esecutivi.png"));
    finestra->comando(854);
    EXPECT_FALSE(esec.inAnteprima);
    EXPECT_EQ(disegno.linee2->conta(), 0);
}

TEST_F(FinestraEsecutivi, PosizioneNormaleRitrovataAllaRiapertura)
{
    finestra->setWindowState(Qt::WindowNoState);
    finestra->setGeometry(120, 140, 700, 500);
    attendi(100);
    QRect attesa = finestra->geometry();
    finestra->salvaPosizione();
    TDlgCadEsecOGL seconda(esec, 0);
    seconda.leggiPosizione();
    EXPECT_FALSE(seconda.isMaximized());
    EXPECT_EQ(seconda.geometry(), attesa);
}

TEST_F(FinestraEsecutivi, ZoomFinestraConIlMouseCentraEIngrandisceIlRettangolo)
{
    PVistaOGL prima = pannello->vistaCorrente();
    // The rectangle from (200, 150) to (400, 300) panel pixels, y downward.
    int altezza = pannello->height();
    double cx, cy, cz;
    ASSERT_TRUE(pannello->schermoPiano(300, altezza - 225, cx, cy, cz));
    bool formVisto = false;
    auto mouse = [this](QEvent::Type tipo, QPoint p, Qt::MouseButton b, Qt::MouseButtons tenuti) {
        QMouseEvent e(tipo, QPointF(p), pannello->mapToGlobal(QPointF(p)), b, tenuti, Qt::NoModifier);
        QApplication::sendEvent(pannello, &e);
    };
    QTimer::singleShot(100, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            formVisto |= w->inherits("TDlgZoomW_OGL") && w->isVisible();
        mouse(QEvent::MouseButtonPress, {200, 150}, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, {300, 220}, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, {400, 300}, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, {400, 300}, Qt::LeftButton, Qt::NoButton);
    });
    finestra->comando(1782);
    EXPECT_TRUE(formVisto);
    EXPECT_EQ(pannello->inputAttivo, 0);
    PVistaOGL dopo = pannello->vistaCorrente();
    EXPECT_LT(dopo.destra - dopo.sinistra, (prima.destra - prima.sinistra) / 2);
    // The rectangle's centre is brought within 10 pixels of the panel's centre, and the
    // zoom that follows, about that centre, enlarges what is left.
    double ingrandimento = (prima.destra - prima.sinistra) / (dopo.destra - dopo.sinistra);
    int sx, sy;
    pannello->mondoSchermo(cx, cy, 0, sx, sy);
    EXPECT_NEAR(sx, pannello->width() / 2, 10 * ingrandimento + 1);
    EXPECT_NEAR(sy, altezza / 2, 10 * ingrandimento + 1);
}

// A second after the first opening of an install, and never again, a box tells how the
// mouse moves the view.
TEST_F(FinestraEsecutivi, IlSuggerimentoSulMouseSoloAllaPrimaApertura)
{
    principale.conMarcatori = true;
    auto suggerimenti = [this] {
        int n = 0;
        for (const auto& e : ui.eventi)
            n += e.testo == caricaTesto(10439) && e.titolo == "Info";
        return n;
    };
    for (int volta = 0; volta < 2; ++volta) {
        TDlgCadEsecOGL altra(esec, 0);
        gancioTest::pilotaProssima([](FormModale& f) {
            attendi(1300);
            f.chiudiCon(mrOk);
        });
        altra.ShowModal();
        EXPECT_EQ(suggerimenti(), 1) << "opening " << volta + 1;
    }
    EXPECT_EQ(principale.marcatori.count("vistoWarnMouseCadEsecOGL.txt"), 1u);
}

TEST_F(FinestraEsecutivi, OpzioniStampaDirettaDalMenuMemorizzateERicostruito)
{
    QAction* voce = finestra->voci.at(991);
    EXPECT_EQ(voce->text().toStdString(), "Opzioni &stampa diretta...");
    bool aperto = false;
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = dynamic_cast<TDlgRotOrig&>(f);
        aperto = true;
        d.RadioGroupRot->setItemIndex(1);
        d.ButtonOk->click();
    });
    int prima = esec.costruzioni;
    voce->trigger();
    ASSERT_TRUE(aperto);
    EXPECT_EQ(dati.rotazione, 1);
    EXPECT_EQ(esec.costruzioni, prima + 1);
}
