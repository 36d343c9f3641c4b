/*
 * Gives the editor's tests a configuration folder of their own and the helpers to open a window,
 * write files and look into the results. SetUp keeps the old XDG_CONFIG_HOME and TearDown puts it
 * back, so a fixture that overrides them must call both. A document can be checked as Qt holds it,
 * as read again from the saved RTF, or as LibreOffice converts it.
 */
#include "pelmarex_prova.h"

#include "editor/lettore_rtf.h"
#include "editor/ui/file_documento.h"
#include "foundation/testi.h"
#include "platform/profilo.h"

#include <QApplication>
#include <QPrinter>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QProcess>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

// Gives null when the window does not become active within qWaitFor's default time, so callers
// must check the result.
std::unique_ptr<PelmarexProva> finestraAttiva()
{
    auto f = std::make_unique<PelmarexProva>();
    f->show();
    f->activateWindow();
    if (!QTest::qWaitFor([&f] { return QApplication::activeWindow() == f.get(); }))
        return nullptr;
    f->rve->setFocus();
    return f;
}

// Answers in place of a dialog: an empty pdf acts as a refusal, otherwise the print goes to that
// path.
bool PelmarexProva::chiediStampante(QPrinter& stampante)
{
    if (pdf.empty())
        return false;
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(QString::fromStdString(pdf));
    return true;
}

void ProvaEditor::SetUpTestSuite()
{
    caricaTabellaTesti(QUZ_SOURCE_DATA_DIR "/strings/pelmarex.tsv");
}

void ProvaEditor::SetUp()
{
    const char* x = std::getenv("XDG_CONFIG_HOME");
    // Copied before setenv, which may invalidate the pointer. Unset and empty both become "", and
    // TearDown unsets the variable for either.
    xdgPrecedente = x ? x : "";
    setenv("XDG_CONFIG_HOME", (cartella / "config").c_str(), 1);
}

void ProvaEditor::TearDown()
{
    if (xdgPrecedente.empty())
        unsetenv("XDG_CONFIG_HOME");
    else
        setenv("XDG_CONFIG_HOME", xdgPrecedente.c_str(), 1);
}

void ProvaEditor::impostaArgomento(const std::string& argomento)
{
    ASSERT_TRUE(scriviProfiloTesto("PARAMWINMAIN", "par", argomento, "Pelmarex2.ini"));
}

std::string ProvaEditor::scriviFile(const std::string& nome, const std::string& contenuto)
{
    // The temporary stream closes at the end of the statement, so the file is complete when its
    // path is returned. A subfolder in nome must already exist.
    std::ofstream(cartella / nome, std::ios::binary) << contenuto;
    return cartella / nome;
}

// Runs verifica twice, on the document as loaded and as read back from its save, so it must hold
// for both. The file names are fixed: a second call in the same test overwrites the first one's
// files.
std::string ProvaEditor::caricaSalvaRicarica(const std::string& rtf,
                                             const std::function<void(QTextDocument&)>& verifica)
{
    QTextDocument doc;
    EXPECT_TRUE(caricaRtf(doc, scriviFile("caricato.rtf", rtf)));
    verifica(doc);
    const std::string salvato = cartella / "salvato.rtf";
    EXPECT_TRUE(salvaRtf(doc, salvato));
    QTextDocument riletto;
    EXPECT_TRUE(caricaRtf(riletto, salvato));
    verifica(riletto);
    return salvato;
}

std::string htmlLibreOffice(const std::string& file, const std::string& cartellaUscita)
{
    if (!std::filesystem::exists("/usr/bin/soffice"))
        return {};
    QProcess lo;
    // A profile inside the output folder keeps the run apart from the user's own LibreOffice.
    lo.start("/usr/bin/soffice", {QString::fromStdString("-env:UserInstallation=file://" + cartellaUscita + "/profilo_lo"),
                                  "--headless", "--convert-to", "html", "--outdir", QString::fromStdString(cartellaUscita),
                                  QString::fromStdString(file)});
    lo.waitForFinished(180000);
    std::filesystem::path html = std::filesystem::path(cartellaUscita) / std::filesystem::path(file).filename();
    std::vector<uint8_t> byte = leggiByteFile(html.replace_extension(".html").string());
    return {byte.begin(), byte.end()};
}

// Looks only at the direct children of the root frame, so a nested table is not found; the
// document owns the result.
QTextTable* primaTabella(QTextDocument& doc)
{
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f))
            return t;
    return nullptr;
}

QString testoCella(const QTextTableCell& cella)
{
    QTextCursor c = cella.firstCursorPosition();
    c.setPosition(cella.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return c.selectedText();
}

Tabella primaTabellaRtf(const std::string& percorso)
{
    std::vector<uint8_t> byte = leggiByteFile(percorso);
    DocumentoRtf letto = leggiRtf(std::string(byte.begin(), byte.end()));
    auto b = std::find_if(letto.blocchi.begin(), letto.blocchi.end(),
                          [](const Blocco& x) { return std::holds_alternative<Tabella>(x); });
    return b == letto.blocchi.end() ? Tabella{} : std::get<Tabella>(*b);
}
