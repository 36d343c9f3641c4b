// The editor's keys as a user presses them in its window: Find (Ctrl+F, Enter, F3,
// Escape), bold, italic and underline of the selection (Ctrl+B, Ctrl+I, Ctrl+U) and
// printing (Ctrl+P); one access key an item in each menu.
#include "pelmarex_prova.h"

#include "common/tasti_accesso.h"
#include "editor/ui/barra_trova.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
class ProvaTasti : public ProvaEditor {
protected:
    void SetUp() override
    {
        ProvaEditor::SetUp();
        f = finestraAttiva();
        ASSERT_TRUE(f);
    }
    void TearDown() override
    {
        f.reset();
        ProvaEditor::TearDown();
    }
    // Keys go to the widget that has the focus, as the user's do.
    void tasto(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, k, m);
    }
    void scrivi(const QString& testo)
    {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClicks(w, testo);
    }
    // Where the selection starts, and what it holds.
    std::pair<int, QString> selezione() const
    {
        QTextCursor c = f->rve->textCursor();
        return {c.selectionStart(), c.selectedText()};
    }
    void seleziona(int da, int a)
    {
        QTextCursor c = f->rve->textCursor();
        c.setPosition(da);
        c.setPosition(a, QTextCursor::KeepAnchor);
        f->rve->setTextCursor(c);
    }

    std::unique_ptr<PelmarexProva> f;
};

//                          0         1         2         3         4
//                          0123456789012345678901234567890123456789012345
const QString documento = "Plinto A: verifica. Plinto B: verifica. Fine.";
}

TEST_F(ProvaTasti, CtrlFOpensTheBarAndEnterWalksThePlacesOfTheText)
{
    f->rve->setPlainText(documento);
    ASSERT_FALSE(f->barraTrova->isVisible());
    tasto(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(f->barraTrova->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f->barraTrova->campo);

    // From the caret at the start: the first place, the second, then round the end.
    scrivi("verifica");
    tasto(Qt::Key_Return);
    EXPECT_EQ(selezione(), std::make_pair(10, QString("verifica")));
    tasto(Qt::Key_Return);
    EXPECT_EQ(selezione().first, 30);
    tasto(Qt::Key_Return);
    EXPECT_EQ(selezione().first, 10);
    // Shift+Enter goes back, round the start too.
    tasto(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(selezione().first, 30);
    // The search is not case-sensitive: "plinto" finds "Plinto".
    f->barraTrova->campo->clear();
    scrivi("plinto");
    tasto(Qt::Key_Return);
    EXPECT_EQ(selezione(), std::make_pair(0, QString("Plinto")));
    EXPECT_TRUE(f->barraTrova->esito->text().isEmpty());

    // A text that stands nowhere is said, and the selection stays.
    f->barraTrova->campo->clear();
    scrivi("bicchiere");
    tasto(Qt::Key_Return);
    EXPECT_EQ(f->barraTrova->esito->text(), "Testo non trovato");
    EXPECT_EQ(selezione(), std::make_pair(0, QString("Plinto")));

    // Escape closes the bar; the text has the caret again.
    tasto(Qt::Key_Escape);
    EXPECT_FALSE(f->barraTrova->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f->rve);
    EXPECT_FALSE(f->modificato());
}

TEST_F(ProvaTasti, F3FindsTheNextPlaceFromTheTextAndCtrlFProposesTheSelection)
{
    f->rve->setPlainText(documento);
    seleziona(20, 26);  // "Plinto" of B
    tasto(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(f->barraTrova->campo->text(), "Plinto");
    EXPECT_EQ(f->barraTrova->campo->selectedText(), "Plinto");  // typing replaces it
    tasto(Qt::Key_Escape);
    // F3 and Shift+F3 in the text, with the bar closed.
    tasto(Qt::Key_F3);
    EXPECT_EQ(selezione().first, 0);
    tasto(Qt::Key_F3);
    EXPECT_EQ(selezione().first, 20);
    tasto(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(selezione().first, 0);
    // A selection over two paragraphs is no text to look for: the field keeps its own.
    f->rve->setPlainText("riga uno\nriga due");
    seleziona(0, 12);
    tasto(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(f->barraTrova->campo->text(), "Plinto");
}

TEST_F(ProvaTasti, CtrlBIAndUToggleTheStyleOfTheSelection)
{
    f->rve->setPlainText(documento);
    struct Caso {
        Qt::Key tasto;
        QToolButton* pulsante;
        bool (QTextCharFormat::*attivo)() const;
    };
    const Caso casi[] = {
        {Qt::Key_B, f->btnBold, nullptr},
        {Qt::Key_I, f->btnItalic, &QTextCharFormat::fontItalic},
        {Qt::Key_U, f->btnUnderline, &QTextCharFormat::fontUnderline},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.pulsante->text().toStdString());
        auto attivo = [&c](const QTextCharFormat& fc) {
            return c.attivo ? (fc.*c.attivo)() : fc.fontWeight() >= QFont::Bold;
        };
        seleziona(0, 6);
        tasto(c.tasto, Qt::ControlModifier);
        EXPECT_TRUE(c.pulsante->isChecked());
        // The selected word only: the letter after it is as it was.
        QTextCursor dentro(f->rve->document());
        dentro.setPosition(3);
        EXPECT_TRUE(attivo(dentro.charFormat()));
        dentro.setPosition(8);
        EXPECT_FALSE(attivo(dentro.charFormat()));
        // Again: off.
        seleziona(0, 6);
        tasto(c.tasto, Qt::ControlModifier);
        EXPECT_FALSE(c.pulsante->isChecked());
        dentro.setPosition(3);
        EXPECT_FALSE(attivo(dentro.charFormat()));
    }
    EXPECT_TRUE(f->modificato());
}

TEST_F(ProvaTasti, CtrlPPrints)
{
    f->rve->setPlainText(documento);
    f->pdf = cartella / "stampa.pdf";
    tasto(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(esisteFile(f->pdf));
}

// Alt and a letter reach one item of each menu: before, "&Apri" and "&Anteprima di Stampa"
// in File, and four pairs in Modifica, shared their letter.
TEST_F(ProvaTasti, EachMenuGivesEachItemItsOwnAccessKey)
{
    EXPECT_EQ(tastiAccesso::collisioni(f->menuBar()), std::vector<std::string>{});
}
