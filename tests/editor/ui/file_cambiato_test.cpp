// The window's file changed on disk by another program, as the main program does to a report
// the editor shows: written anew in its place (a temporary file renamed over it), removed
// before a calculation and written again, set aside under another name. The window names the
// file whose text it shows, shows the new text when it holds no edit, asks otherwise, and
// never saves its text over a file it did not load.
#include "pelmarex_prova.h"

#include "platform/canale_documento.h"
#include "platform/interfaccia_utente.h"

#include <QCoreApplication>
#include <QTextEdit>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

namespace {

namespace fs = std::filesystem;

struct FileCambiato : ProvaEditor {
    RegistratoreUtente ui;
    std::unique_ptr<PelmarexProva> finestra;
    std::string relazione, superata;
    void SetUp() override
    {
        ProvaEditor::SetUp();
        // The editor's channel in the test's folder.
        setenv("XDG_RUNTIME_DIR", cartella.percorso().c_str(), 1);
        relazione = scriviFile("Relaz.rtf", "{\\rtf1 prima relazione\\par}");
        superata = cartella / "Relaz - non aggiornato.rtf";
    }
    void TearDown() override
    {
        unsetenv("XDG_RUNTIME_DIR");
        ProvaEditor::TearDown();
    }
    // The main program's write: a temporary file renamed over the document.
    void scriviComeIlProgramma(const std::string& testo)
    {
        const std::string provvisorio = scriviFile("Relaz.rtf.tmp", "{\\rtf1 " + testo + "\\par}");
        fs::rename(provvisorio, relazione);
    }
    static bool attendi(const std::function<bool()>& fatto, int volte = 300)
    {
        for (int i = 0; i < volte && !fatto(); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(10);
        }
        return fatto();
    }
    // A window on the report, in front; with the user's note typed in it, unsaved.
    PelmarexProva& apri(bool conNota = false)
    {
        finestra = std::make_unique<PelmarexProva>(nullptr, relazione);
        PelmarexProva& f = *finestra;
        f.show();
        f.activateWindow();
        EXPECT_TRUE(attendi([&f] { return f.isActiveWindow(); }));
        EXPECT_EQ(f.rve->toPlainText(), "prima relazione");
        if (conNota)
            f.rve->insertPlainText("mia nota ");
        return f;
    }
    static std::string leggi(const std::string& p)
    {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

}  // namespace

// No edit in the window: the new report is shown as it comes, asked nothing, whether written
// over the old one or after the old one was removed (the title says so meanwhile).
TEST_F(FileCambiato, SenzaModificheLaFinestraMostraIlFileNuovo)
{
    PelmarexProva& f = apri();
    // Our own save asks nothing.
    ASSERT_TRUE(f.salvaDocumento());

    scriviComeIlProgramma("seconda relazione");
    EXPECT_TRUE(attendi([&f] { return f.rve->toPlainText() == "seconda relazione"; })) << f.rve->toPlainText().toStdString();
    EXPECT_FALSE(f.modificato());

    fs::remove(relazione);
    EXPECT_TRUE(attendi([&f] { return f.windowTitle() == "Relaz.rtf (file eliminato)"; })) << f.windowTitle().toStdString();
    scriviComeIlProgramma("terza relazione");
    EXPECT_TRUE(attendi([&f] { return f.rve->toPlainText() == "terza relazione"; })) << f.rve->toPlainText().toStdString();
    EXPECT_EQ(f.windowTitle(), "Relaz.rtf");
    EXPECT_EQ(f.documento(), relazione);
    EXPECT_TRUE(mostraDocumentoAperto(relazione));
    EXPECT_EQ(ui.contaBox(), 0);
}

// With the user's edits: asked, the loss said. Sì shows the new file; No keeps the text with
// no name, so that Save asks where to write it and the new file stays as written.
TEST_F(FileCambiato, ConModificheSiChiedeENoLasciaIlTestoSenzaNome)
{
    PelmarexProva& f = apri(true);
    ui.risposte = {IDYES};
    scriviComeIlProgramma("seconda relazione");
    ASSERT_TRUE(attendi([this] { return ui.contaBox() > 0; }));
    EXPECT_EQ(ui.ultimo()->testo, "Il file " + relazione +
                                      " è stato cambiato da un altro programma. Vuoi ricaricarlo?\n"
                                      "Le modifiche non salvate andranno perse.\n"
                                      "No: il testo resta in questa finestra, senza nome; con Salva con nome lo si "
                                      "conserva in un altro file.");
    EXPECT_EQ(ui.ultimo()->tipoBox, TipoBox::DomandaNo);  // Return keeps the edits
    EXPECT_EQ(f.rve->toPlainText(), "seconda relazione");
    EXPECT_FALSE(f.modificato());

    f.rve->insertPlainText("mia nota ");
    ui.risposte = {IDNO};
    scriviComeIlProgramma("terza relazione");
    ASSERT_TRUE(attendi([this] { return ui.contaBox() > 1; }));
    EXPECT_EQ(ui.contaBox(), 2);
    EXPECT_EQ(f.rve->toPlainText(), "mia nota seconda relazione");
    EXPECT_TRUE(f.modificato());
    EXPECT_EQ(f.windowTitle(), "Senzanome");
    EXPECT_FALSE(mostraDocumentoAperto(relazione));
    const std::string scritto = leggi(relazione);
    EXPECT_FALSE(f.salvaDocumento());  // the save dialog, cancelled
    EXPECT_EQ(f.dialoghiSalvataggio, 1);
    EXPECT_EQ(leggi(relazione), scritto);
}

// Removed and written again while the window holds an edit: the title says the file is gone,
// then names it again; the question waits until the window comes forward.
TEST_F(FileCambiato, RimossoERiscrittoConModificheLaDomandaAspettaLaFinestra)
{
    PelmarexProva& f = apri(true);
    QWidget davanti;
    davanti.show();
    davanti.activateWindow();
    ASSERT_TRUE(attendi([&] { return davanti.isActiveWindow(); }));
    fs::remove(relazione);
    EXPECT_TRUE(attendi([&f] { return f.windowTitle() == "Relaz.rtf (file eliminato)"; })) << f.windowTitle().toStdString();
    scriviComeIlProgramma("seconda relazione");
    EXPECT_TRUE(attendi([&f] { return f.windowTitle() == "Relaz.rtf"; })) << f.windowTitle().toStdString();
    EXPECT_EQ(ui.contaBox(), 0);
    ui.risposte = {IDYES};
    f.activateWindow();
    ASSERT_TRUE(attendi([this] { return ui.contaBox() > 0; }));
    EXPECT_EQ(f.rve->toPlainText(), "seconda relazione");
}

// Save never writes over a file the window did not load, also when the question had no
// chance to come before it (the window was not in front).
TEST_F(FileCambiato, SalvaNonScriveSulFileDiUnAltroProgramma)
{
    PelmarexProva& f = apri(true);
    ui.risposte = {IDNO};
    // No events in between: the watch has not told the window yet.
    scriviComeIlProgramma("seconda relazione");
    EXPECT_FALSE(f.salvaDocumento());
    EXPECT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(f.dialoghiSalvataggio, 1);
    EXPECT_EQ(leggi(relazione), "{\\rtf1 seconda relazione\\par}");
}

// The report set aside under another name, a new one written under its own: the window goes
// with its text, edits included, to the name that holds it; it answers for that name, Save
// writes there, and the new report is left to an editor of its own.
TEST_F(FileCambiato, LaFinestraSegueIlSuoFileRinominato)
{
    PelmarexProva& f = apri(true);
    fs::rename(relazione, superata);
    scriviComeIlProgramma("nuova relazione");
    EXPECT_TRUE(attendi([&f] { return f.windowTitle() == "Relaz - non aggiornato.rtf"; })) << f.windowTitle().toStdString();
    EXPECT_EQ(f.documento(), superata);
    EXPECT_EQ(f.rve->toPlainText(), "mia nota prima relazione");
    EXPECT_TRUE(f.modificato());
    EXPECT_FALSE(mostraDocumentoAperto(relazione));
    EXPECT_TRUE(mostraDocumentoAperto(superata));
    ASSERT_TRUE(f.salvaDocumento());
    EXPECT_NE(leggi(superata).find("mia nota prima relazione"), std::string::npos);
    EXPECT_EQ(leggi(relazione), "{\\rtf1 nuova relazione\\par}");
    EXPECT_EQ(ui.contaBox(), 0);
}

// The main program asks for the report the moment after it renamed the old one and wrote the
// new one, before the window has heard of either: the window follows its text, and the
// report asked for is opened in an editor of its own, never left unshown.
TEST_F(FileCambiato, LaRichiestaArrivataPrimaDelCambioApreLaNuovaRelazione)
{
    PelmarexProva& f = apri();
    fs::rename(relazione, superata);
    scriviComeIlProgramma("nuova relazione");
    ASSERT_TRUE(mostraDocumentoAperto(relazione));
    auto avviati = [this] {
        int n = 0;
        for (const EventoUtente& e : ui.eventi)
            n += e.genere == EventoUtente::Programma && e.argomenti == std::vector<std::string>{relazione};
        return n;
    };
    EXPECT_TRUE(attendi([&] { return avviati() > 0; }));
    attendi([] { return false; }, 50);
    EXPECT_EQ(avviati(), 1);
    EXPECT_EQ(f.documento(), superata);
    EXPECT_EQ(f.rve->toPlainText(), "prima relazione");
}
