// Formatting from the tool bar: style buttons, font size, alignment, the controls that
// follow the caret, and pictures.
#include "pelmarex_prova.h"

#include "editor/scrittore_rtf.h"
#include "editor/ui/documento_qt.h"
#include "platform/interfaccia_utente.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
using ProvaFormato = ProvaEditor;

// Equal positions leave a bare caret, which the tests use to see what the controls show there.
// textCursor() returns a copy, so nothing moves until setTextCursor.
void seleziona(QTextEdit* rve, int da, int a)
{
    QTextCursor c = rve->textCursor();
    c.setPosition(da);
    c.setPosition(a, QTextCursor::KeepAnchor);
    rve->setTextCursor(c);
}

// A cursor without a selection gives the format of the character before it: position 5 in "uno due
// tre" reads the "d" at index 4.
FormatoCarattere formatoIn(PelmarexProva& f, int posizione)
{
    QTextCursor c(f.rve->document());
    c.setPosition(posizione);
    return formatoDaQt(c.charFormat(), f.rve->document()->defaultFont());
}
}

TEST_F(ProvaFormato, BoldTwiceReusesTheStyleItMade)
{
    PelmarexProva f;
    f.rve->setPlainText("uno due tre");
    seleziona(f.rve, 4, 7);
    // setChecked emits no clicked signal, so the handler is called by hand after it.
    f.btnBold->setChecked(true);
    f.FontStyleButtonClick(f.btnBold);
    EXPECT_EQ(f.rvs.numeroStili(), 2);
    // The button is still down, so the same bold is asked for again: the count must stay at 2, the
    // starting style and its bold form.
    f.FontStyleButtonClick(f.btnBold);
    EXPECT_EQ(f.rvs.numeroStili(), 2);
    EXPECT_TRUE(formatoIn(f, 5).grassetto);
    EXPECT_FALSE(formatoIn(f, 2).grassetto);
    EXPECT_FALSE(formatoIn(f, 9).grassetto);

    // The caret inside the bold word presses "G"; the font box and the status bar say the
    // style in words, whether or not the desktop lists Times New Roman under that name.
    seleziona(f.rve, 2, 2);
    EXPECT_FALSE(f.btnBold->isChecked());
    EXPECT_EQ(f.cmbFont->currentText(), "Times New Roman");
    EXPECT_EQ(f.pannello1->text(), "Stile: Times New Roman 12");
    seleziona(f.rve, 6, 6);
    EXPECT_TRUE(f.btnBold->isChecked());
    EXPECT_EQ(f.pannello1->text(), "Stile: Times New Roman 12, grassetto");
    EXPECT_EQ(f.rvs.numeroStili(), 2);
    // findText returns the first entry of that name, or -1 when the list lacks it; the box must
    // stand on that same index, not on a second entry of equal name.
    EXPECT_EQ(f.cmbFont->findText("Times New Roman"), f.cmbFont->currentIndex());
    EXPECT_EQ(f.cmbFont->findText("Times New Roman", Qt::MatchExactly), f.cmbFont->currentIndex());
}

TEST_F(ProvaFormato, TheStatusBarNamesSizeAndEveryAttribute)
{
    PelmarexProva f;
    f.rve->setPlainText("x");
    seleziona(f.rve, 0, 1);
    f.cmbFontSize->setEditText("11");
    f.cmbFontSizeClick();
    // Each attribute goes on the same selection over the ones before, so the size and the italic
    // must outlast the underline.
    for (QToolButton* b : {f.btnItalic, f.btnUnderline}) {
        b->setChecked(true);
        f.FontStyleButtonClick(b);
    }
    seleziona(f.rve, 1, 1);
    EXPECT_EQ(f.pannello1->text(), "Stile: Times New Roman 11, corsivo, sottolineato");
}

TEST_F(ProvaFormato, ATypedSizeAppliesOnEnterAndANonNumberIsTen)
{
    PelmarexProva f;
    f.rve->setPlainText("uno due");
    seleziona(f.rve, 0, 3);
    f.cmbFontSize->setEditText("15");
    // sendEvent delivers at once and takes no ownership, so the event can live on the stack.
    QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(f.cmbFontSize->lineEdit(), &invio);
    // Sizes are kept in half points: 15 gives 30 in the selected "uno", while "due" stays at 12
    // points, 24.
    EXPECT_EQ(formatoIn(f, 2).mezziPunti, 30);
    EXPECT_EQ(formatoIn(f, 6).mezziPunti, 24);
    // The selection still covers "uno", which goes from 30 half points to 20, the fallback of 10
    // points.
    f.cmbFontSize->setEditText("grande");
    f.cmbFontSizeClick();
    EXPECT_EQ(formatoIn(f, 2).mezziPunti, 20);
}

TEST_F(ProvaFormato, AlignmentButtonsSetAndFollowTheParagraph)
{
    PelmarexProva f;
    f.rve->setPlainText("uno\ndue");
    // "uno" and its paragraph end take positions 0 to 3, so "due" starts at 4: carets 5 and 6 lie
    // in the second paragraph, caret 1 in the first.
    seleziona(f.rve, 5, 5);
    f.btnRight->setChecked(true);
    f.btnApplyPara();
    EXPECT_EQ(f.allineamentoScelto(), allDestra);
    seleziona(f.rve, 1, 1);
    EXPECT_TRUE(f.btnLeft->isChecked());
    seleziona(f.rve, 6, 6);
    EXPECT_TRUE(f.btnRight->isChecked());
    DocumentoRtf d = documentoDaQt(*f.rve->document());
    EXPECT_EQ(std::get<Paragrafo>(d.blocchi.at(1)).allineamento, allDestra);
}

TEST_F(ProvaFormato, PicturesGoInByTheirExtension)
{
    RegistratoreUtente ui;
    PelmarexProva f;
    f.immagine = scriviFile("foto.gif", "GIF89a");
    f.mitInsDisegnoClick();
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, "Il formato .GIF non è supportato");
    EXPECT_TRUE(f.rve->document()->isEmpty());

    QImage foto(8, 4, QImage::Format_RGB32);
    foto.fill(Qt::red);
    f.immagine = cartella / "foto.jpeg";
    ASSERT_TRUE(foto.save(QString::fromStdString(f.immagine), "JPEG"));
    f.mitInsDisegnoClick();
    // The count still holds the GIF's refusal, so 1 means that the JPEG raised no message.
    EXPECT_EQ(ui.contaBox(), 1);
    DocumentoRtf d = documentoDaQt(*f.rve->document());
    const Segmento& s = std::get<Paragrafo>(d.blocchi.at(0)).segmenti.at(0);
    ASSERT_TRUE(s.immagine);
    EXPECT_EQ(s.immagine->formato, "jpeg");
    // The document must carry the file's own bytes, not the picture encoded anew.
    EXPECT_EQ(s.immagine->dati, leggiByteFile(f.immagine));
    // A pixel counts 15 twips, so 8 pixels give a width of 120.
    EXPECT_EQ(s.immagine->larghezzaTwip, 8 * 15);
    EXPECT_NE(scriviRtf(d).find("\\jpegblip"), std::string::npos);
}

TEST_F(ProvaFormato, APngGoesInAndAMetafileIsRefusedByName)
{
    RegistratoreUtente ui;
    PelmarexProva f;
    f.immagine = scriviFile("schema.wmf", std::string("\xD7\xCD\xC6\x9A", 4));
    f.mitInsDisegnoClick();
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, "Il formato .WMF non è supportato");

    QImage schema(6, 3, QImage::Format_RGB32);
    schema.fill(Qt::blue);
    f.immagine = cartella / "schema.png";
    ASSERT_TRUE(schema.save(QString::fromStdString(f.immagine), "PNG"));
    f.mitInsDisegnoClick();
    EXPECT_EQ(ui.contaBox(), 1);
    DocumentoRtf d = documentoDaQt(*f.rve->document());
    const Segmento& s = std::get<Paragrafo>(d.blocchi.at(0)).segmenti.at(0);
    ASSERT_TRUE(s.immagine);
    EXPECT_EQ(s.immagine->larghezzaTwip, 6 * 15);
}

namespace {

// Dark pixels of one character drawn in a format.
int pixelScuri(const QTextCharFormat& formato, const QString& testo)
{
    QTextDocument d;
    QTextCursor c(&d);
    c.insertText(testo, formato);
    QImage im(120, 60, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the white fill must come before the drawing.
    im.fill(Qt::white);
    QPainter p(&im);
    d.drawContents(&p);
    // The painter must finish with the image before its pixels are read.
    p.end();
    int scuri = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            scuri += qGray(im.pixel(x, y)) < 128;
    return scuri;
}

TEST(FontSimbolo, GreekLettersOfTheSymbolFontShowAndTheFamilyIsKept)
{
    FormatoCarattere f;
    f.font = "SYMBOL";
    f.mezziPunti = 40;
    const QTextCharFormat q = formatoQt(f);
    EXPECT_GT(pixelScuri(q, QString::fromUtf8("σαβ")), 20);
    // Whatever draws the letters, converting back must give the family name as it was, capitals
    // included.
    EXPECT_EQ(formatoDaQt(q, QFont()).font, "SYMBOL");
}

}  // namespace
