/*
 * Checks importing load combinations from text and Trevalin files into the loads grid. Each test
 * writes a small file, lets a stub for the file chooser return its path, and clicks import from
 * inside the callback that drives the grid dialog. The import opens its own settings dialog, so a
 * second callback is queued within the first. Imported rows land in the grid, and the table
 * receives them when the grid dialog closes with OK.
 */
#include "data/dati_soll.h"
#include "data/ui/dlg_import_soll.h"
#include "data/ui/dlg_sollec3.h"
#include "data/ui/proprietario_dialoghi.h"
#include "foundation/globali.h"
#include "materials/unita.h"
#include "platform/interfaccia_utente.h"
#include "platform/file_bin.h"

#include <QComboBox>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>
#include <fstream>

namespace {
// Setup shared by the tests: one load table with room for 5000 combinations, plus the globals and
// the static file chooser, saved here and restored by the destructor. Only the first of the six
// table slots is filled; the rest are null.
struct Pagina {
    ProprietarioDialoghi p;
    DatiSoll tabella{&p, 1, 0, 5000};
    DatiSoll* tabelle[6] = {&tabella};
    int titoli[6] = {20336};
    // Path the stubbed chooser returns. The stub reads it at each call, so a test can change it
    // between imports.
    std::string scelto;
    SistemaUnita sistema = sistemaUnita;
    int k = sollecitazioniK;
    std::function<std::string(const std::string&, const std::string&, const std::string&,
                              const std::string&)>
        sceltaPrima = TDlgSollec3::scegliFile;
    Pagina()
    {
        sistemaUnita = SistemaUnita::tecnico;
        sollecitazioniK = 0;
        // The stub captures this object, so the destructor has to put the former chooser back
        // before the object is gone.
        TDlgSollec3::scegliFile = [this](const std::string&, const std::string&,
                                         const std::string&, const std::string& cartella) {
            cartellaOfferta = cartella;
            return scelto;
        };
    }
    ~Pagina()
    {
        sistemaUnita = sistema;
        sollecitazioniK = k;
        TDlgSollec3::scegliFile = sceltaPrima;
    }
    std::string file(const std::string& nome, const std::string& testo)
    {
        std::string percorso = p.dirDatiLavoro + nome;
        // Binary mode keeps the line ends as given. The stream is a temporary, closed at the end
        // of the statement, so the file is complete before the import reads it.
        std::ofstream(percorso, std::ios::binary) << testo;
        return percorso;
    }
    std::string cartellaOfferta;
};

std::string cella(QTableWidget* g, int r, int c)
{
    // A cell that was not written has no item at all; it counts as empty text here.
    return g->item(r, c) ? g->item(r, c)->text().toStdString() : std::string();
}

// Confirms the next settings dialog as it stands.
void confermaOpzioni()
{
    // Has to be called just before the import, since the callback goes to the next modal dialog
    // opened.
    gancioTest::pilotaProssima([](FormModale& f) { EXPECT_TRUE(f.chiudiCon(mrOk)); });
}
}

TEST(ImportaSollecitazioni, TextFileGoesBelowTheFilledRows)
{
    Pagina t;
    t.tabella.N[0] = 7;
    t.tabella.N[1] = 8;
    t.tabella.numComb = 2;
    std::filesystem::create_directories(t.p.radice / "carichi");
    t.p.dirImportSoll = t.p.radice / "carichi/";
    // Covers a heading, both semicolon and space as separators, and the comma as decimal sign; the
    // second row leaves My out.
    t.scelto = t.file("carichi.txt", "N Mx My\n10000;500;-200\n1,5 2,5\n");
    TDlgSollec3 d(&t.p, t.tabelle, t.titoli, false);
    gancioTest::pilotaProssima([&](FormModale& f) {
        QTableWidget* g = d.AdvStringGrid[0];
        confermaOpzioni();
        d.ButtonImpDaFileClick();
        EXPECT_EQ(t.cartellaOfferta, t.p.radice / "carichi/");
        // The heading is skipped: the combinations follow the filled rows at once.
        EXPECT_EQ(cella(g, 3, 1), "10000");
        // Grid row 0 is the heading, so row 3 is combination index 2, the first one after the two
        // already filled.
        EXPECT_EQ(cella(g, 3, 2), "500");
        EXPECT_EQ(cella(g, 3, 3), "-200");
        EXPECT_EQ(cella(g, 3, 4), "0");
        EXPECT_EQ(cella(g, 4, 1), "2");   // 1.5 shown without decimals
        EXPECT_EQ(cella(g, 5, 1), "");
        EXPECT_EQ(g->rowCount(), 24);
        f.chiudiCon(mrOk);
    });
    d.ShowModal();
    ASSERT_EQ(t.tabella.numComb, 4);
    EXPECT_EQ(t.tabella.N[2], 10000);
    // Mx changes sign between grid and table: 500 on screen is stored as -500.
    EXPECT_EQ(t.tabella.Mx[2], -500);
    EXPECT_EQ(t.tabella.N[3], 1.5);    // the exact value behind the rounded text
    EXPECT_EQ(t.tabella.Mx[3], -2.5);
    // The folder of the chosen file becomes the one offered by the next import.
    EXPECT_EQ(t.p.dirImportSoll, t.p.dirDatiLavoro);
    // A job's work folder holds the program's own files: an import starts in the home
    // folder instead.
    std::filesystem::create_directories(t.p.radice / "Plinto.lav");
    t.p.dirImportSoll = t.p.radice / "Plinto.lav/";
    t.scelto.clear();
    // This dialog is not shown: its import handler is called directly, which is enough to see
    // which folder is offered.
    TDlgSollec3 seconda(&t.p, t.tabelle, t.titoli, false);
    confermaOpzioni();
    seconda.ButtonImpDaFileClick();
    EXPECT_EQ(t.cartellaOfferta, QDir::homePath().toStdString() + "/");
    // The count stays at 1 after the second import, where no file was chosen.
    EXPECT_EQ(t.p.configurazioni, 1);
    std::vector<uint8_t> b = leggiByteFile(t.p.dirProgramma + "importSoll2.dat");
    // Stops the test on a wrong size, because the next line reads four bytes at offset 20.
    ASSERT_EQ(b.size(), 32u);
    EXPECT_EQ(le::i32(b.data() + 20), 5);
}

TEST(ImportaSollecitazioni, BadTextFileLeavesTheGrid)
{
    Pagina t;
    RegistratoreUtente ui;
    // The first row is valid and the second is not. Text is skipped as a heading at the top of a
    // file, but after a row of numbers it is an error.
    t.scelto = t.file("carichi.txt", "1 2 3\nMomento 5\n");
    TDlgSollec3 d(&t.p, t.tabelle, t.titoli, false);
    gancioTest::pilotaProssima([&](FormModale& f) {
        confermaOpzioni();
        d.ButtonImpDaFileClick();
        EXPECT_EQ(ui.ultimo()->testo, "Il valore 'e' da importare non è valido.");
        // The import is all or nothing: the valid first row must not reach the grid either.
        EXPECT_EQ(cella(d.AdvStringGrid[0], 1, 1), "");
        f.chiudiCon(mrOk);
    });
    d.ShowModal();
    EXPECT_EQ(t.tabella.numComb, 0);
    EXPECT_EQ(t.p.modifiche, 0);
}

TEST(ImportaSollecitazioni, TrevalinFileFillsUpToTheCapacityAndWarns)
{
    Pagina t;
    // Leaves room for ten of the twenty rows in the file, so file row 1 lands on grid row 4991 and
    // file row 10 on row 5000.
    for (int i = 0; i < 4990; ++i)
        t.tabella.N[i] = i + 1;
    t.tabella.numComb = 4990;
    std::string csp = "3\n20\n";
    for (int j = 1; j <= 20; ++j)
        csp += std::to_string(j) + ".25;2;3\n";
    t.scelto = t.file("c.csp", csp);
    RegistratoreUtente ui;
    TDlgSollec3 d(&t.p, t.tabelle, t.titoli, false);
    gancioTest::pilotaProssima([&](FormModale& f) {
        QTableWidget* g = d.AdvStringGrid[0];
        confermaOpzioni();
        d.ButtonImportDaCombiClick();
        EXPECT_EQ(cella(g, 4991, 1), "1.2");   // a Trevalin import shows one decimal
        EXPECT_EQ(cella(g, 5000, 1), "10.2");
        EXPECT_EQ(cella(g, 5001, 1), "");
        EXPECT_EQ(ui.ultimo()->testo,
                  "E' stato superato il numero di combinazioni consentite, le eccedenti sono "
                  "state eliminate.");
        f.chiudiCon(mrOk);
    });
    d.ShowModal();
    ASSERT_EQ(t.tabella.numComb, 5000);
    // The last row that fits keeps its exact 10.25 although the grid shows 10.2.
    EXPECT_EQ(t.tabella.N[4999], 10.25);
}

TEST(ImportaSollecitazioni, SettingsRefuseARepeatedPositionAndCancelStops)
{
    Pagina t;
    RegistratoreUtente ui;
    t.scelto = t.file("carichi.txt", "100 200\n");
    TDlgSollec3 d(&t.p, t.tabelle, t.titoli, false);
    gancioTest::pilotaProssima([&](FormModale& f) {
        // Queued from inside the outer callback, before the click, so that it drives the settings
        // dialog the import opens.
        gancioTest::pilotaProssima([&](FormModale& o) {
            auto& opzioni = dynamic_cast<TDlgImportSoll&>(o);
            opzioni.ComboBox[3]->setCurrentIndex(0);   // Tx where N is
            EXPECT_FALSE(o.chiudiCon(mrOk));
            EXPECT_EQ(ui.ultimo()->testo, "Posizione ripetuta.");
            // Cancelling the settings stops the import, although a file with valid numbers is
            // ready.
            o.chiudiCon(mrCancel);
        });
        d.ButtonImpDaFileClick();
        EXPECT_EQ(cella(d.AdvStringGrid[0], 1, 1), "");
        f.chiudiCon(mrCancel);
    });
    d.ShowModal();
    // The settings file is written only for confirmed settings; the refused OK and the Cancel
    // leave none.
    EXPECT_FALSE(esisteFile(t.p.dirProgramma + "importSoll2.dat"));
}
