// Print preview and printing: pages, navigation, the zoom box; printing into a PDF file.
#include "pelmarex_prova.h"

#include "editor/ui/file_documento.h"
#include "editor/ui/frm_preview.h"
#include "platform/interfaccia_utente.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {
using ProvaStampa = ProvaEditor;

QString righe(int n)
{
    QStringList r;
    for (int i = 1; i <= n; ++i)
        r << QString("Riga %1 della relazione di calcolo del plinto").arg(i);
    return r.join('\n');
}

int pagineDelPdf(const std::string& percorso)
{
    std::vector<uint8_t> b = leggiByteFile(percorso);
    std::string s(b.begin(), b.end());
    int pagine = 0;
    for (size_t p = s.find("/Type /Page"); p != std::string::npos; p = s.find("/Type /Page", p + 1))
        if (s.compare(p, 12, "/Type /Pages") != 0)
            ++pagine;
    return pagine;
}

// The longest run of inked pixels (the table's grey borders among them) down one column.
int corsaScura(const QImage& pagina, int x)
{
    int migliore = 0, corsa = 0;
    for (int y = 0; y < pagina.height(); ++y) {
        corsa = pagina.pixelColor(x, y).lightness() < 200 ? corsa + 1 : 0;
        migliore = std::max(migliore, corsa);
    }
    return migliore;
}

void invio(QWidget* w)
{
    QKeyEvent premuto(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &premuto);
}
}

TEST_F(ProvaStampa, PreviewShowsEveryPageOfALongDocument)
{
    PelmarexProva f;
    f.rve->setPlainText(righe(200));
    int pagine = 0;
    std::vector<QString> etichette;
    gancioTest::pilotaProssima([&](FormModale& m) {
        auto& p = static_cast<TfrmPreview&>(m);
        EXPECT_EQ(p.windowTitle(), "Anteprima di Stampa");
        pagine = p.rvpp->pageCount();
        etichette.push_back(p.Label1->text());
        p.Button4Click();
        etichette.push_back(p.Label1->text());
        p.Button3Click();
        etichette.push_back(p.Label1->text());
        p.Button2Click();
        etichette.push_back(p.Label1->text());
        p.SpeedButton1Click();
        etichette.push_back(p.Label1->text());
        p.SpeedButton5Click();
    });
    f.mitPrintPreviewClick();
    // 200 lines of 12-point type fill four A4 pages inside 20 mm margins.
    EXPECT_GE(pagine, 4);
    EXPECT_LE(pagine, 5);
    QString n = QString::number(pagine);
    EXPECT_EQ(etichette, (std::vector<QString>{"pag. 1 di " + n, "pag. " + n + " di " + n, "pag. " + n + " di " + n,
                                               "pag. " + QString::number(pagine - 1) + " di " + n, "pag. 1 di " + n}));

    f.pdf = cartella / "stampa.pdf";
    f.mitPrintClick();
    EXPECT_EQ(pagineDelPdf(f.pdf), pagine);
}

TEST_F(ProvaStampa, AnEmptyDocumentHasNoPreviewAndNoPrint)
{
    PelmarexProva f;
    gancioTest::azzera();
    f.mitPrintPreviewClick();
    EXPECT_EQ(gancioTest::mostrate("TfrmPreview"), 0);
    f.pdf = cartella / "vuoto.pdf";
    f.mitPrintClick();
    EXPECT_FALSE(esisteFile(f.pdf));
}

TEST_F(ProvaStampa, OnePageStaysOnPageOneWhateverTheButton)
{
    PelmarexProva f;
    f.rve->setPlainText("Una riga");
    gancioTest::pilotaProssima([&](FormModale& m) {
        auto& p = static_cast<TfrmPreview&>(m);
        for (auto clic : {&TfrmPreview::Button2Click, &TfrmPreview::Button3Click, &TfrmPreview::Button4Click,
                          &TfrmPreview::SpeedButton1Click}) {
            (p.*clic)();
            EXPECT_EQ(p.Label1->text(), "pag. 1 di 1");
        }
    });
    f.mitPrintPreviewClick();
}

TEST_F(ProvaStampa, TheZoomBoxTakesTenToFiveHundredPercent)
{
    RegistratoreUtente ui;
    PelmarexProva f;
    f.rve->setPlainText(righe(10));
    gancioTest::pilotaProssima([&](FormModale& m) {
        auto& p = static_cast<TfrmPreview&>(m);
        p.cmb->setEditText("250");
        invio(p.cmb->lineEdit());
        EXPECT_DOUBLE_EQ(p.rvpp->zoomFactor(), 2.5);
        EXPECT_EQ(p.cmb->currentText(), "250%");
        EXPECT_EQ(ui.contaBox(), 0);

        for (const char* fuori : {"5", "600", "600%", "cento"}) {
            p.cmb->setEditText(fuori);
            invio(p.cmb->lineEdit());
            EXPECT_EQ(ui.ultimo() ? ui.ultimo()->testo : "", "Inserire un numero da 10 a 500") << fuori;
            EXPECT_DOUBLE_EQ(p.rvpp->zoomFactor(), 2.5) << fuori;
        }
        EXPECT_EQ(ui.contaBox(), 4);

        p.cmb->setEditText("75%");
        p.applicaZoom();
        EXPECT_DOUBLE_EQ(p.rvpp->zoomFactor(), 0.75);
        p.cmb->setEditText("Larghezza pagina");
        p.applicaZoom();
        EXPECT_EQ(p.rvpp->zoomMode(), QPrintPreviewWidget::FitToWidth);
        p.cmb->setEditText("Pagina intera");
        p.applicaZoom();
        EXPECT_EQ(p.rvpp->zoomMode(), QPrintPreviewWidget::FitInView);
    });
    f.mitPrintPreviewClick();
}

// The report's title box is a table as wide as the text of the page: on paper its right
// border stands as its left one does (the page cut it off at the edge of the text).
TEST_F(ProvaStampa, ATableAsWideAsThePageKeepsItsRightBorderOnPaper)
{
    PelmarexProva f;
    const std::string bordo = "\\brdrs\\brdrw10";
    const std::string riquadro = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}\\trowd\\trqc\\clbrdrt" + bordo +
                                 "\\clbrdrl" + bordo + "\\clbrdrb" + bordo + "\\clbrdrr" + bordo +
                                 "\\cellx9638\\pard\\intbl\\qc\\f0\\fs28 RELAZIONE DI CALCOLO\\cell\\row}";
    ASSERT_TRUE(caricaRtf(*f.rve->document(), scriviFile("titolo.rtf", riquadro)));
    f.pdf = cartella / "titolo.pdf";
    f.mitPrintClick();
    ASSERT_TRUE(esisteFile(f.pdf));
    const std::string png = cartella / "titolo";
    esegui({"/usr/bin/pdftoppm", "-r", "150", "-png", "-singlefile", f.pdf, png});
    QImage pagina(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(pagina.isNull());
    // The borders are the columns with the longest dark runs in each half of the page.
    int sinistra = 0, destra = 0, xDestra = 0;
    for (int x = 0; x < pagina.width(); ++x) {
        int c = corsaScura(pagina, x);
        if (x < pagina.width() / 2) {
            sinistra = std::max(sinistra, c);
        } else if (c > destra) {
            destra = c;
            xDestra = x;
        }
    }
    // A row of 14-point text is some 7 mm high: 40 pixels at 150 dpi; its letters are lower.
    EXPECT_GT(sinistra, 35);
    EXPECT_GE(destra, sinistra - 2);
    // Where the text of an A4 page ends, 20 mm from its right edge, and the border's width.
    EXPECT_NEAR(xDestra, (210 - 20) / 25.4 * 150, 8);
}
