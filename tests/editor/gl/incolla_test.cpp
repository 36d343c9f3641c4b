// Paste in the report editor, on the X server's clipboard as the user has it: Incolla and
// Ctrl+V with nothing copied do nothing (Qt's own paste read the first format of an empty
// clipboard and the editor ended, taking the unsaved notes with it); a clipboard of formats
// the document cannot hold is refused with a message; text, rich text and a picture go in.
#include "editor/ui/pelmarex_prova.h"

#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class Incolla : public ProvaEditor {
protected:
    void SetUp() override
    {
        ProvaEditor::SetUp();
        f = finestraAttiva();
        ASSERT_TRUE(f);
        QTest::keyClicks(f->rve, "Note");
    }
    void TearDown() override
    {
        f->rve->document()->setModified(false);
        f.reset();
        ProvaEditor::TearDown();
    }
    // The clipboard holding the data, as another program would leave it (none: empty).
    static void appunti(QMimeData* dati)
    {
        QClipboard* c = QApplication::clipboard();
        if (dati)
            c->setMimeData(dati);
        else
            c->clear();
        QTest::qWait(50);
    }
    // Both ways the user pastes: the Edit menu's item, then Ctrl+V in the text.
    void incollaDueVolte()
    {
        f->mitPaste->trigger();
        QTest::keyClick(f->rve, Qt::Key_V, Qt::ControlModifier);
    }
    std::unique_ptr<PelmarexProva> f;
    RegistratoreUtente ui;
};

}  // namespace

TEST_F(Incolla, SenzaNullaDaIncollareNonSuccedeNulla)
{
    appunti(nullptr);
    incollaDueVolte();
    EXPECT_EQ(f->rve->toPlainText(), "Note");
    EXPECT_TRUE(f->modificato());
    EXPECT_EQ(ui.contaBox(), 0);
}

TEST_F(Incolla, UnFormatoCheIlDocumentoNonTieneERifiutatoConUnMessaggio)
{
    auto* dati = new QMimeData;
    dati->setData("application/x-foglio-di-calcolo", "1;2;3");
    appunti(dati);
    incollaDueVolte();
    EXPECT_EQ(f->rve->toPlainText(), "Note");
    ASSERT_EQ(ui.contaBox(), 2);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(10126, std::string("dati di un altro programma")));
}

// What a spreadsheet, a PDF viewer and a sound editor put on the clipboard, with the X11
// selection's own bookkeeping targets beside them: the refusal names the data in words a user
// knows, each once, and no bookkeeping target. (Before: "TARGETS, MULTIPLE, TIMESTAMP,
// SAVE_TARGETS, application/vnd.oasis.opendocument.spreadsheet, ...".)
TEST_F(Incolla, IlRifiutoNominaCiòCheGliAppuntiOffronoInParoleDellUtente)
{
    auto* dati = new QMimeData;
    for (const char* f : {"TARGETS", "MULTIPLE", "TIMESTAMP", "SAVE_TARGETS", "application/vnd.oasis.opendocument.spreadsheet",
                          "application/vnd.ms-excel", "application/pdf", "audio/ogg"})
        dati->setData(f, "x");
    appunti(dati);
    f->mitPaste->trigger();
    EXPECT_EQ(f->rve->toPlainText(), "Note");
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo,
              caricaTesto(10126, std::string("celle di un foglio di calcolo, un documento PDF e un suono")));
}

TEST_F(Incolla, TestoTestoFormattatoEImmagineEntrano)
{
    auto* testo = new QMimeData;
    testo->setText(" piane");
    appunti(testo);
    f->mitPaste->trigger();
    EXPECT_EQ(f->rve->toPlainText(), "Note piane");

    auto* formattato = new QMimeData;
    formattato->setHtml("<b>forti</b>");
    formattato->setText("forti");
    appunti(formattato);
    QTest::keyClick(f->rve, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f->rve->toPlainText(), "Note pianeforti");
    QTextCursor c(f->rve->document());
    c.movePosition(QTextCursor::End);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);

    QImage immagine(12, 7, QImage::Format_RGB32);
    immagine.fill(Qt::red);
    auto* figura = new QMimeData;
    figura->setImageData(immagine);
    appunti(figura);
    f->mitPaste->trigger();
    // The picture is the document's own, as one inserted from a file: its bytes in the
    // document, its size the picture's.
    QTextBlock blocco = f->rve->document()->lastBlock();
    QTextImageFormat formato;
    for (auto it = blocco.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            formato = it.fragment().charFormat().toImageFormat();
    ASSERT_TRUE(formato.isValid());
    EXPECT_EQ(formato.width(), 12);
    EXPECT_EQ(formato.height(), 7);
    const QVariant risorsa = f->rve->document()->resource(QTextDocument::ImageResource, QUrl(formato.name()));
    EXPECT_FALSE(QImage::fromData(risorsa.toByteArray()).isNull());
    EXPECT_EQ(ui.contaBox(), 0);
}
