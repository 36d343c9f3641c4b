// The main window's documents: start-up from the profile, open, save and save as in every
// format, the question before changes are lost.
#include "pelmarex_prova.h"

#include "common/ucciso.h"

#include "editor/lettore_rtf.h"
#include "editor/ui/documento_qt.h"
#include "platform/canale_documento.h"
#include "platform/interfaccia_utente.h"
#include "platform/scrittura_sicura.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTextCursor>
#include <QTextDocument>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <QTextEdit>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <gtest/gtest.h>

namespace {
// The colour table opens with an empty entry 0, so \cf2 is the red 0xFF0000 and \clcbpat3 the grey
// 0xC0C0C0 (192 is 0xC0). \'e8 is "è" in code page 1252. The tests below rely on this text's
// order: heading, sentence in two formats, table of two rows, last paragraph.
const char* rtfReport =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Times New Roman;}{\\f1\\fnil Arial;}}\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red192\\green192\\blue192;}\n"
    "\\sectd\\pgnrestart\\pgnstarts3{\\footer\\pard\\ql\\plain\\f0\\fs20      - \\chpgn  -\\par}\n"
    "\\pard\\qc\\plain\\f1\\fs28\\b RELAZIONE\\par\n"
    "\\pard\\plain\\f0\\fs24 Tensione \\plain\\f0\\fs24\\cf2\\i verifica negativa\\par\n"
    "\\trowd\\clcbpat3\\cellx1500\\clcbpat3\\cellx3000\\pard\\intbl\\qc Comb.\\cell\\pard\\intbl\\qc N\\cell\\row\n"
    "\\trowd\\cellx1500\\cellx3000\\pard\\intbl 1\\cell\\pard\\intbl\\qr -12.5\\cell\\row\n"
    "\\pard Fine caff\\'e8\\par}";

using ProvaDocumento = ProvaEditor;
}

TEST_F(ProvaDocumento, StartsWithTheFileNamedInTheProfile)
{
    // The profile has to name the file before the window is built. The path is written between
    // quotes there, and documento() gives it back without them.
    std::string percorso = scriviFile("Relaz.rtf", rtfReport);
    impostaArgomento("\"" + percorso + "\"");
    PelmarexProva f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "Relaz.rtf");
    EXPECT_EQ(f.documento(), percorso);
    EXPECT_FALSE(f.modificato());
    // The document is read back out of the editor, so the checks cover what the window really
    // holds and not just what the RTF reader understood.
    DocumentoRtf d = documentoDaQt(*f.rve->document());
    // A whole table counts as one block: heading 0, sentence 1, table 2, closing paragraph 3.
    ASSERT_GE(d.blocchi.size(), 4u);
    const Paragrafo& titolo = std::get<Paragrafo>(d.blocchi[0]);
    EXPECT_EQ(titolo.allineamento, allCentro);
    EXPECT_EQ(titolo.segmenti.at(0).formato.font, "Arial");
    EXPECT_TRUE(titolo.segmenti.at(0).formato.grassetto);
    EXPECT_EQ(std::get<Paragrafo>(d.blocchi[1]).segmenti.at(1).formato.colore, 0xFF0000u);
    const Tabella& t = std::get<Tabella>(d.blocchi[2]);
    EXPECT_EQ(t.righe.at(1).at(1).paragrafi.at(0).segmenti.at(0).testo, "-12.5");
    EXPECT_EQ(t.righe.at(0).at(0).sfondo, std::optional<uint32_t>(0xC0C0C0));
    EXPECT_EQ(std::get<Paragrafo>(d.blocchi[3]).segmenti.at(0).testo, "Fine caffè");
}

TEST_F(ProvaDocumento, TheProgramsArgumentWinsOverTheSharedProfile)
{
    const std::string mio = scriviFile("Relaz.rtf", rtfReport);
    const std::string altro = scriviFile("Ris.rtf", rtfReport);
    impostaArgomento(altro);  // another start wrote the shared profile meanwhile
    // The path passed to the window is used even though the profile names Ris.rtf by the time the
    // window is built.
    PelmarexProva f(nullptr, mio);
    f.show();
    EXPECT_EQ(f.documento(), mio);
    EXPECT_EQ(f.windowTitle(), "Relaz.rtf");
}

TEST_F(ProvaDocumento, AnEmptyOrMissingStartFileGivesAnUnnamedDocument)
{
    // Quoted nothing, plain nothing and a file that does not exist all end in the same silent
    // start. A missing file picked through the open dialog is reported with a box instead, as a
    // later test checks.
    for (const std::string& argomento : std::vector<std::string>{"\"\"", "", "\"" + (cartella / "manca.rtf") + "\""}) {
        // Made anew for each argument, so that the count of boxes covers this start alone.
        RegistratoreUtente ui;
        impostaArgomento(argomento);
        PelmarexProva f;
        f.show();
        EXPECT_EQ(f.windowTitle(), "Senzanome") << argomento;
        EXPECT_TRUE(f.rve->document()->isEmpty());
        EXPECT_EQ(ui.contaBox(), 0);
    }
}

TEST_F(ProvaDocumento, SavedAndReloadedTheDocumentIsEqual)
{
    std::string percorso = scriviFile("Relaz.rtf", rtfReport);
    PelmarexProva f;
    // Each entry of scelte answers one file dialog, in order, with a path and the number of the
    // chosen format.
    f.scelte.push_back({percorso, 1});
    f.apriDocumento();
    ASSERT_EQ(f.documento(), percorso);
    DocumentoRtf aperto = documentoDaQt(*f.rve->document());
    // The page number of every page's footer, from 3 on, stays with the document.
    ASSERT_TRUE(aperto.piePagina);
    EXPECT_EQ(aperto.piePagina->primoNumero, 3);
    ASSERT_EQ(aperto.piePagina->paragrafi.size(), 1u);
    // Segment 0 is the text in front of the number, "      - ", so the page number field is
    // segment 1.
    EXPECT_TRUE(aperto.piePagina->paragrafi[0].segmenti.at(1).numeroPagina);
    ASSERT_TRUE(f.salvaDocumento());
    EXPECT_FALSE(f.modificato());
    // The bytes differ from the original, which shows that the save really rewrote the file.
    // Without this, the comparison below could pass on an untouched one.
    EXPECT_NE(leggiByteFile(percorso), std::vector<uint8_t>(rtfReport, rtfReport + strlen(rtfReport)));

    // A second window starts with no state of the first, so what it holds can come only from the
    // saved file. The comparison takes in the whole document, footer included.
    PelmarexProva g;
    g.scelte.push_back({percorso, 1});
    g.apriDocumento();
    EXPECT_EQ(documentoDaQt(*g.rve->document()), aperto);
    // A new document has no footer of the one before.
    g.nuovoDocumento();
    EXPECT_FALSE(documentoDaQt(*g.rve->document()).piePagina);
}

TEST_F(ProvaDocumento, ADamagedFileLoadsWhatItHolds)
{
    std::string rtf = rtfReport;
    // The text is cut inside the second cell of the last row, then gets surplus closing braces and
    // a \' escape without its two digits. The unfinished row still has to count, hence two rows
    // below, and no box may appear.
    std::string percorso = scriviFile("rotto.rtf", rtf.substr(0, rtf.find("-12")) + "}}}\\'");
    RegistratoreUtente ui;
    impostaArgomento(percorso);
    PelmarexProva f;
    f.show();
    EXPECT_EQ(ui.contaBox(), 0);
    DocumentoRtf d = documentoDaQt(*f.rve->document());
    ASSERT_GE(d.blocchi.size(), 3u);
    EXPECT_EQ(std::get<Tabella>(d.blocchi[2]).righe.size(), 2u);
}

TEST_F(ProvaDocumento, SaveAsWritesTextAndHtml)
{
    std::string percorso = scriviFile("Relaz.rtf", rtfReport);
    PelmarexProva f;
    // The first entry answers the open dialog, the other four the save dialogs in turn. When
    // saving, 2 is UTF-8 text, 3 UTF-16 text, 4 HTML with a style sheet and 5 HTML with formatting
    // tags.
    f.scelte = {{percorso, 1}, {cartella / "r.txt", 2}, {cartella / "u.txt", 3}, {cartella / "r.htm", 4},
                {cartella / "s.htm", 5}};
    f.apriDocumento();
    // After loading, the cursor is at the start, so the words go in front of the heading and take
    // its format. They also mark the document as changed, which gives the check of modificato()
    // after the saves its meaning.
    f.rve->insertPlainText("ok ");
    ASSERT_TRUE(f.salvaDocumentoCome());
    ASSERT_TRUE(f.salvaDocumentoCome());
    ASSERT_TRUE(f.salvaDocumentoCome());
    ASSERT_TRUE(f.salvaDocumentoCome());
    // The last file saved is the document now, in its format: its name in the title, nothing
    // left to save.
    EXPECT_FALSE(f.modificato());
    EXPECT_EQ(f.documento(), cartella / "s.htm");
    EXPECT_EQ(f.windowTitle(), "s.htm");

    // Plain text is UTF-8, as the accented letters show.
    std::vector<uint8_t> utf8 = leggiByteFile(cartella / "r.txt");
    // In plain text the cells of a row are joined by tabs, each row takes a line, and no line
    // break follows the last paragraph.
    EXPECT_EQ(std::string(utf8.begin(), utf8.end()),
              "ok RELAZIONE\nTensione verifica negativa\nComb.\tN\n1\t-12.5\nFine caffè");
    // The report's Greek letters, which Windows-1252 lacks, come through, not as '?'.
    PelmarexProva greco;
    greco.rve->setPlainText("γ = 18; σ < τ");
    greco.scelte = {{cartella / "g.txt", 2}};
    ASSERT_TRUE(greco.salvaDocumentoCome());
    std::vector<uint8_t> g = leggiByteFile(cartella / "g.txt");
    EXPECT_EQ(std::string(g.begin(), g.end()), "γ = 18; σ < τ");
    // A paragraph longer than 80 characters is broken at its last space within them.
    PelmarexProva lunga;
    // 75 letters, a space and "bbbb" make exactly 80 characters, so they stay on one line; the
    // space before "cc" turns into the break.
    lunga.rve->setPlainText(QString(75, 'a') + " bbbb cc");
    lunga.scelte = {{cartella / "l.txt", 2}};
    ASSERT_TRUE(lunga.salvaDocumentoCome());
    std::vector<uint8_t> righe = leggiByteFile(cartella / "l.txt");
    EXPECT_EQ(std::string(righe.begin(), righe.end()), std::string(75, 'a') + " bbbb\ncc");
    std::vector<uint8_t> unicode = leggiByteFile(cartella / "u.txt");
    ASSERT_GE(unicode.size(), 4u);
    // The file starts with the byte order mark FF FE, and each character follows with its low byte
    // first: "o" is 'o', 0.
    EXPECT_EQ(unicode[0], 0xFF);
    EXPECT_EQ(unicode[1], 0xFE);
    EXPECT_EQ(unicode[2], 'o');
    EXPECT_EQ(unicode[3], 0);
    std::vector<uint8_t> html = leggiByteFile(cartella / "r.htm");
    std::string h(html.begin(), html.end());
    EXPECT_NE(h.find("<title>File</title>"), std::string::npos);
    EXPECT_NE(h.find("RELAZIONE"), std::string::npos);
    EXPECT_NE(h.find("<table"), std::string::npos);
    EXPECT_NE(h.find("<style"), std::string::npos);
    // The page without a style sheet gives the title's Arial bold by tags.
    std::vector<uint8_t> semplice = leggiByteFile(cartella / "s.htm");
    std::string s(semplice.begin(), semplice.end());
    EXPECT_EQ(s.find("<style"), std::string::npos);
    // \fs28 is in half points, so 14 points, written here as size 4. One pair of tags encloses
    // both the inserted "ok " and the heading, since they share one format.
    EXPECT_NE(s.find("<font face=\"Arial\" size=\"4\" color=\"#000000\"><b>ok RELAZIONE</b></font>"), std::string::npos);
}

TEST_F(ProvaDocumento, LibreOfficeReadsBothHtmlPagesWithTheirFormats)
{
    PelmarexProva f;
    // One open and two saves, both from the same loaded report: the first page carries its formats
    // in a style sheet, the second in tags.
    f.scelte = {{scriviFile("Relaz.rtf", rtfReport), 1}, {cartella / "css.htm", 4}, {cartella / "tag.htm", 5}};
    f.apriDocumento();
    ASSERT_TRUE(f.salvaDocumentoCome());
    ASSERT_TRUE(f.salvaDocumentoCome());
    for (const char* pagina : {"css.htm", "tag.htm"}) {
        // An empty result is taken to mean that LibreOffice is absent, and the test is skipped
        // rather than failed.
        std::string html = htmlLibreOffice(cartella / pagina, cartella / "lo");
        if (html.empty())
            GTEST_SKIP() << "LibreOffice is not installed";
        // The title's Arial bold, by the style sheet or by the tags.
        EXPECT_NE(html.find("face=\"Arial\""), std::string::npos) << pagina;
        EXPECT_NE(html.find("<b>RELAZIONE"), std::string::npos) << pagina;
        EXPECT_NE(html.find("-12.5"), std::string::npos) << pagina;
    }
}

TEST_F(ProvaDocumento, PicturesOfAnHtmlPageGoBesideIt)
{
    // The picture is a PNG written as hex digits inside the RTF, so the test needs no image file
    // of its own.
    const char* rtf = "{\\rtf1 Figura {\\pict\\pngblip\\picwgoal300\\pichgoal300 "
                      "89504e470d0a1a0a0000000d49484452000000010000000108020000009077"
                      "53de0000000c4944415408d763f8cfc0000003010100c9fe92ef0000000049454e44ae426082}\\par}";
    PelmarexProva f;
    f.scelte = {{scriviFile("f.rtf", rtf), 1}, {cartella / "f.html", 5}};
    f.apriDocumento();
    ASSERT_TRUE(f.salvaDocumentoCome());
    std::vector<uint8_t> html = leggiByteFile(cartella / "f.html");
    // The picture is named after the page without its extension, then _img and a number, and the
    // page refers to it by a relative name. The two files therefore have to stay in one folder.
    EXPECT_NE(std::string(html.begin(), html.end()).find("src=\"f_img1.png\""), std::string::npos);
    std::vector<uint8_t> png = leggiByteFile(cartella / "f_img1.png");
    ASSERT_GE(png.size(), 8u);
    // A PNG file starts with the byte 0x89 followed by "PNG", so index 1 is the 'P'.
    EXPECT_EQ(png[1], 'P');

    // A second page into the folder names its own pictures and leaves the first one's; a
    // name with spaces gives a picture name an address reads whole.
    scriviByteFile(cartella / "f_img1.png", {'1'});
    // The first page's picture has just been replaced by the single byte '1'. If the second save
    // wrote to that name again, the comparison below would find a whole PNG there.
    f.scelte = {{cartella / "seconda pagina.htm", 4}};
    ASSERT_TRUE(f.salvaDocumentoCome());
    std::vector<uint8_t> seconda = leggiByteFile(cartella / "seconda pagina.htm");
    EXPECT_NE(std::string(seconda.begin(), seconda.end()).find("src=\"seconda_pagina_img1.png\""), std::string::npos);
    EXPECT_EQ(leggiByteFile(cartella / "f_img1.png"), std::vector<uint8_t>{'1'});
    EXPECT_GE(leggiByteFile(cartella / "seconda_pagina_img1.png").size(), 8u);
    // Save writes the page again, in its format.
    f.rve->moveCursor(QTextCursor::End);
    f.rve->insertPlainText(" fine");
    // No entry is left in scelte: Save goes back to the path and the HTML format of the last save
    // as, without needing a dialog.
    ASSERT_TRUE(f.salvaDocumento());
    seconda = leggiByteFile(cartella / "seconda pagina.htm");
    std::string pagina(seconda.begin(), seconda.end());
    EXPECT_NE(pagina.find("fine"), std::string::npos);
    EXPECT_NE(pagina.find("<html"), std::string::npos);
}

TEST_F(ProvaDocumento, SavedAsTextTheTitleNamesTheTextAndSaveWritesText)
{
    PelmarexProva f;
    f.scelte = {{scriviFile("Relaz.rtf", rtfReport), 1}, {cartella / "copia.txt", 2}};
    f.apriDocumento();
    ASSERT_TRUE(f.salvaDocumentoCome());
    EXPECT_EQ(f.windowTitle(), "copia.txt");
    // Typing at the start makes the change show up in the first bytes compared below.
    f.rve->moveCursor(QTextCursor::Start);
    f.rve->insertPlainText("X");
    ASSERT_TRUE(f.salvaDocumento());
    // Only the save as opened a dialog; the Save after it wrote to copia.txt without asking.
    EXPECT_EQ(f.dialoghiSalvataggio, 1);
    std::vector<uint8_t> testo = leggiByteFile(cartella / "copia.txt");
    // "X" and the nine letters of RELAZIONE are the first ten bytes.
    EXPECT_EQ(std::string(testo.begin(), testo.begin() + 10), "XRELAZIONE");
    // The rich text is left as it was.
    std::vector<uint8_t> rtf = leggiByteFile(cartella / "Relaz.rtf");
    EXPECT_EQ(std::string(rtf.begin(), rtf.end()), rtfReport);
}

TEST_F(ProvaDocumento, UnsavedChangesAreAskedAbout)
{
    RegistratoreUtente ui;
    PelmarexProva f;
    f.show();
    f.rve->insertPlainText("testo");
    EXPECT_EQ(f.pannello0->text(), "Modifica");   // a status text shows no mnemonic
    // risposte holds the answers given to the message boxes. Cancel makes close() return false,
    // and the window and its text stay.
    ui.risposte = {IDCANCEL};
    EXPECT_FALSE(f.close());
    EXPECT_EQ(ui.ultimo()->testo, "Vuoi salvare le modifiche?");
    EXPECT_EQ(ui.ultimo()->titolo, "Conferma");
    EXPECT_EQ(ui.ultimo()->tipoBox, TipoBox::DomandaAnnulla);

    // Yes on an unnamed document asks for a name; cancelling that keeps the window.
    ui.risposte = {IDYES};
    // scelte is empty, which counts as cancelling the save dialog. The dialog is still counted,
    // and closing is given up because nothing was saved.
    EXPECT_FALSE(f.close());
    EXPECT_EQ(f.dialoghiSalvataggio, 1);

    ui.risposte = {IDYES};
    // With a name ready for the dialog, the same Yes saves the document and lets the window close.
    f.scelte.push_back({cartella / "nuovo.rtf", 1});
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(esisteFile(cartella / "nuovo.rtf"));

    PelmarexProva g;
    g.show();
    g.rve->insertPlainText("testo");
    ui.risposte = {IDNO};
    EXPECT_TRUE(g.close());
    // The recorder serves both windows: Cancel, Yes, Yes and No make four questions.
    EXPECT_EQ(ui.contaBox(), 4);
}

TEST_F(ProvaDocumento, ClearAndNewAskOnlyWhenTheyShould)
{
    RegistratoreUtente ui;
    PelmarexProva f;
    f.rve->insertPlainText("testo");
    // Clear empties the text without a question, unlike a new document, which asks when there are
    // changes.
    f.mitClearClick();
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_TRUE(f.rve->document()->isEmpty());

    f.rve->insertPlainText("testo");
    ui.risposte = {IDCANCEL};
    f.nuovoDocumento();
    EXPECT_FALSE(f.rve->document()->isEmpty());
    // No discards the changes and goes on; the result is an unnamed, unchanged document, as at a
    // start without a file.
    ui.risposte = {IDNO};
    f.nuovoDocumento();
    EXPECT_TRUE(f.rve->document()->isEmpty());
    EXPECT_FALSE(f.modificato());
    EXPECT_EQ(f.windowTitle(), "Senzanome");
}

TEST_F(ProvaDocumento, FailuresToOpenAndToSaveAreReported)
{
    RegistratoreUtente ui;
    PelmarexProva f;
    f.scelte.push_back({cartella / "manca.rtf", 1});
    f.apriDocumento();
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, "Errore durante il caricamento");
    EXPECT_EQ(ui.ultimo()->titolo, "Errore");
    // A failed open leaves the window without a document name, so the Save below has to ask for
    // one.
    EXPECT_EQ(f.documento(), "");

    f.rve->insertPlainText("testo");
    // The folder "manca" does not exist. The box names the full path and the cause, and the text
    // still counts as changed afterwards, so closing would ask about it.
    f.scelte.push_back({cartella / "manca/x.rtf", 1});
    EXPECT_FALSE(f.salvaDocumento());
    EXPECT_EQ(ui.ultimo()->testo,
              "Errore durante il salvataggio del file " + std::string(cartella / "manca/x.rtf") + ": la cartella non esiste.");
    EXPECT_TRUE(f.modificato());
}

// Save of a loaded report on a full disk, or in a folder marked read-only: the box names the
// file and the cause; the file and the document's changes stay as they were.
TEST_F(ProvaDocumento, ASaveThatFailsNamesTheFileAndTheCause)
{
    RegistratoreUtente ui;
    const std::string percorso = scriviFile("Relaz.rtf", rtfReport);
    PelmarexProva f;
    f.scelte.push_back({percorso, 1});
    f.apriDocumento();
    ASSERT_EQ(f.documento(), percorso);
    f.rve->insertPlainText("nota");
    const std::string disco = "Errore durante il salvataggio del file " + percorso + ": il disco è pieno.";
    const std::string cartellaChiusa = "Errore durante il salvataggio del file " + percorso +
                                       ": la cartella non è scrivibile (di sola lettura o senza permesso di scrittura).";

    // guastoScrittura supplies the error code a write is to fail with; ENOSPC stands for a full
    // disk without filling one. It is shared state, so it is cleared straight after the save, or
    // the next one would fail for this cause and not for the folder's permissions.
    guastoScrittura() = [](const std::string&) { return ENOSPC; };
    EXPECT_FALSE(f.salvaDocumento());
    guastoScrittura() = nullptr;
    ASSERT_NE(ui.ultimo(), nullptr);
    EXPECT_EQ(ui.ultimo()->testo, disco);

    // The folder keeps read and search permission but loses write, so no file can be created in
    // it. The permissions are put back before the checks, because the temporary folder must be
    // writable again to be emptied.
    std::filesystem::permissions(cartella.percorso(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(f.salvaDocumento());
    std::filesystem::permissions(cartella.percorso(), std::filesystem::perms::owner_all);
    EXPECT_EQ(ui.ultimo()->testo, cartellaChiusa);
    EXPECT_EQ(ui.contaBox(), 2);
    EXPECT_TRUE(f.modificato());
    // Neither failed attempt may have touched the file: its bytes are still those of the original
    // text.
    std::ifstream in(percorso, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), rtfReport);
}

TEST_F(ProvaDocumento, TextFilesOpenInTheirEncoding)
{
    struct Caso { const char* nome; std::string byte; int formato; const char* testo; };
    // When opening, 2 detects the encoding, 3 is ANSI and 4 Unicode, a different numbering from
    // the save formats. The strings holding zero bytes need an explicit length, or they would end
    // at the first zero. "\xFF\xFE" is a literal of its own because the "a" after it would be read
    // as one more hex digit.
    const Caso casi[] = {
        {"unicode by the text format", std::string("\xFF\xFE" "a\0\xE8\0", 6), 2, "aè"},
        {"utf-8 by the text format", "a\xC3\xA8\r\nb", 2, "aè\nb"},
        {"ansi", "a\xE8", 3, "aè"},
        {"unicode format", std::string("a\0\xE8\0", 4), 4, "aè"},
    };
    for (const Caso& c : casi) {
        PelmarexProva f;
        f.scelte.push_back({scriviFile("t.txt", c.byte), c.formato});
        f.apriDocumento();
        EXPECT_EQ(f.rve->toPlainText().toStdString(), c.testo) << c.nome;
        EXPECT_EQ(f.windowTitle(), "t.txt");
        EXPECT_FALSE(f.modificato());
    }
}

TEST_F(ProvaDocumento, AFileOpenedAsUnicodeThatIsNotIsLoadedAfterAWarning)
{
    // box is the number of warnings expected. The two bytes "ab" could form one UTF-16 unit, but
    // asked for as Unicode they give the warning; with zero high bytes, or with the mark, the text
    // passes without one.
    struct Caso { std::string byte; int formato; int box; };
    const Caso casi[] = {
        {"ab", 4, 1},                                // ANSI asked for as Unicode
        {std::string("a\0b\0", 4), 4, 0},           // UTF-16 without its mark
        {std::string("\xFF\xFE" "a\0", 4), 2, 0},   // Unicode found through "Text"
        {"ab", 3, 0},
    };
    for (const Caso& c : casi) {
        RegistratoreUtente ui;
        PelmarexProva f;
        f.scelte.push_back({scriviFile("t.txt", c.byte), c.formato});
        f.apriDocumento();
        ASSERT_EQ(ui.contaBox(), c.box) << c.formato;
        EXPECT_EQ(f.windowTitle(), "t.txt");
        if (c.box > 0) {
            EXPECT_EQ(ui.ultimo()->testo, "Non è un testo Unicode");
            // The warning does not stop the loading: the text is there and the title names the
            // file.
            EXPECT_FALSE(f.rve->document()->isEmpty());
        }
    }
}

TEST_F(ProvaDocumento, ATextFileIsSavedBackAsTextInItsEncoding)
{
    // The ANSI text ends with a line break and uses bare line feeds; the UTF-16 one starts with
    // its mark. Both details must survive a load and a save.
    const std::vector<std::pair<std::string, int>> casi = {{"caff\xE8\nx\n", 3}, {std::string("\xFF\xFE" "a\0", 4), 4}};
    for (const auto& [byte, formato] : casi) {
        std::string percorso = scriviFile("t.txt", byte);
        PelmarexProva f;
        f.scelte.push_back({percorso, formato});
        f.apriDocumento();
        f.rve->moveCursor(QTextCursor::Start);
        f.rve->insertPlainText("!");
        // Save and not save as: the encoding has to come from how the file was opened.
        ASSERT_TRUE(f.salvaDocumento());
        std::vector<uint8_t> salvato = leggiByteFile(percorso);
        // The first character changed, the rest as it was, final line break included.
        std::vector<uint8_t> atteso(byte.begin(), byte.end());
        // The "!" typed at the start is one byte in ANSI. In UTF-16 it is two, '!' and 0, and goes
        // after the two bytes of the mark, hence the offset of 2.
        if (formato == 3)
            atteso.insert(atteso.begin(), '!');
        else
            atteso.insert(atteso.begin() + 2, {'!', 0});
        EXPECT_EQ(salvato, atteso) << formato;
    }
}

TEST_F(ProvaDocumento, OpenIsControlOAndControlASelectsAll)
{
    PelmarexProva f;
    EXPECT_EQ(f.mitOpen->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(f.mitSelAll->shortcut(), QKeySequence("Ctrl+A"));
    f.rve->setPlainText("uno due");
    // Qt sends ShortcutOverride to the focused widget before it looks for a matching shortcut; a
    // widget that accepts it receives the key itself. The event is ignored first, so an accepted
    // state can only come from the editor.
    QKeyEvent ctrlA(QEvent::ShortcutOverride, Qt::Key_A, Qt::ControlModifier, "a");
    ctrlA.ignore();
    QCoreApplication::sendEvent(f.rve, &ctrlA);
    EXPECT_TRUE(ctrlA.isAccepted());  // the text takes it, not the Open command
    f.mitSelAll->trigger();
    EXPECT_EQ(f.rve->textCursor().selectedText(), "uno due");
}

// The window answers for the document it shows: a program about to open that file again
// brings the window forward (from behind another, or minimised) instead of a second editor.
// Another document, or this one once the window shows another, is not its.
TEST_F(ProvaDocumento, ChiApreDiNuovoIlDocumentoNePortaAvantiLaFinestra)
{
    RegistratoreUtente ui;
    const std::string percorso = scriviFile("Ris.rtf", rtfReport);
    PelmarexProva f(nullptr, percorso);
    f.show();
    // Activating and minimising take effect through later events, so the state is polled: up to
    // 300 rounds, each handling events and then sleeping 10 ms, at least three seconds before
    // giving up. The condition is evaluated once more at the end and decides the result.
    auto attendi = [](const std::function<bool()>& fatto) {
        for (int i = 0; i < 300 && !fatto(); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(10);
        }
        return fatto();
    };
    // A second window takes the focus first. Were the editor already active, the check that it
    // comes forward would pass without anything having happened.
    QWidget davanti;
    davanti.show();
    davanti.activateWindow();
    ASSERT_TRUE(attendi([&] { return davanti.isActiveWindow(); }));
    EXPECT_TRUE(mostraDocumentoAperto(percorso));
    EXPECT_TRUE(attendi([&] { return f.isActiveWindow(); }));

    // From the minimised state the window has to be both restored and activated, so the two are
    // awaited together.
    f.showMinimized();
    ASSERT_TRUE(attendi([&] { return f.isMinimized(); }));
    EXPECT_TRUE(mostraDocumentoAperto(percorso));
    EXPECT_TRUE(attendi([&] { return !f.isMinimized() && f.isActiveWindow(); }));

    // This file exists but no window shows it, so nobody answers and the caller learns that it has
    // to open an editor.
    EXPECT_FALSE(mostraDocumentoAperto(scriviFile("Relaz.rtf", rtfReport)));
    // The document has no changes, so no question comes up. From here on the window shows an
    // unnamed document and no longer answers for the old path.
    f.nuovoDocumento();
    EXPECT_FALSE(mostraDocumentoAperto(percorso));
    EXPECT_EQ(ui.contaBox(), 0);
}

// The editor killed at each step of a Save: at the next opening of the document nothing of that
// save is left beside it. A temporary younger than a few seconds stays: it may be the main
// program's write of the report under way, which puts it in place at once.
TEST_F(ProvaDocumento, UnSalvataggioInterrottoNonLasciaIlTemporaneoAllaProssimaApertura)
{
    namespace fs = std::filesystem;
    RegistratoreUtente ui;
    const std::string rtf = "{\\rtf1 Relazione\\par}";
    const std::string percorso = scriviFile("Relaz.rtf", rtf), temporaneo = percorsoTemporaneo(percorso);
    impostaArgomento(percorso);
    auto salvaConNote = [](PelmarexProva& f) {
        f.rve->insertPlainText("note ");
        f.salvaDocumento();
    };
    // A first, undisturbed save counts its steps through the passoScrittura hook; the loop below
    // then repeats the save once for each step, interrupting it there. New steps in the save are
    // thus covered without changing the test.
    int passi = 0;
    {
        PelmarexProva f;
        f.show();
        passoScrittura() = [&passi] { ++passi; };
        salvaConNote(f);
        // The hook is shared and refers to a local counter, so it is cleared before the other
        // saves.
        passoScrittura() = nullptr;
    }
    ASSERT_GE(passi, 2);
    bool lasciato = false;
    for (int k = 0; k < passi; ++k) {
        SCOPED_TRACE(k);
        // An interruption at a late step may come after the new text is in place, so each round
        // starts again from the original file.
        scriviFile("Relaz.rtf", rtf);
        {
            PelmarexProva f;
            f.show();
            ASSERT_TRUE(uccisoAlPasso(passoScrittura(), k, [&] { salvaConNote(f); }));
        }
        if (fs::exists(temporaneo)) {
            lasciato = true;
            // The leftover is made a minute old, because one only a few seconds old is kept on
            // purpose. This spares the test a real wait.
            fs::last_write_time(temporaneo, fs::last_write_time(temporaneo) - std::chrono::minutes(1));
        }
        // The opening alone, through the path still in the profile, has to remove the leftover and
        // load the document.
        PelmarexProva f;
        f.show();
        EXPECT_FALSE(fs::exists(temporaneo));
        EXPECT_EQ(f.documento(), percorso);
    }
    // At least one interruption must have left a temporary behind; otherwise the checks that it is
    // gone would prove nothing.
    EXPECT_TRUE(lasciato);

    // Written just now, this temporary looks like another program's save under way, so opening the
    // document has to leave it in place.
    std::ofstream(temporaneo) << "{\\rtf1 in scrittura";
    PelmarexProva f;
    f.show();
    EXPECT_TRUE(fs::exists(temporaneo));
}
