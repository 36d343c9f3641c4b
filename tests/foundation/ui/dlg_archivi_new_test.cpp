/*
 * Tests of the archive browser, driven through its real buttons and grid with no user present.
 * Each test fills an archive, registers a pilot for the next modal form and opens the browser; the
 * pilot then selects rows and clicks, registering further pilots just before the click that opens
 * a name dialog or the import's browser. Question boxes take their answers from ui.risposte in
 * order, the file dialog is replaced by a function returning fileScelto, and element edits run the
 * static ElemEditabile::editor. The outcome is read from the archive's contents, the recorded
 * boxes and the bytes of the files.
 */
#include "common/fixtures.h"
#include "foundation/archivio_prova.h"
#include "foundation/griglia_archivio.h"
#include "foundation/testi.h"
#include "foundation/ui/dlg_archivi_new.h"
#include "foundation/ui/dlg_input_nome.h"
#include "foundation/ui/griglia_archivio_qt.h"
#include "foundation/ui/interfaccia_programma.h"
#include "platform/interfaccia_utente.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {
// An element whose edit the test scripts: it gets the name to give, or cancels.
class ElemEditabile : public ElemProva {
public:
    using ElemProva::ElemProva;
    int impostaDefault() override { valore = 0; return 1; }
    // A result of 0 means the edit was cancelled, which is also what happens when a test sets no
    // editor. The name is passed by reference, so the editor gives the new one by writing to it.
    int modificaProprieta(int esistente, std::string& nome, int) override
    {
        return editor ? editor(*this, esistente, nome) : 0;
    }
    // Static because the elements are created by the archive through getNewPoint, where a test
    // cannot reach them one by one. It outlives a test, so the fixture clears it before and after.
    static std::function<int(ElemEditabile&, int, std::string&)> editor;
};
std::function<int(ElemEditabile&, int, std::string&)> ElemEditabile::editor;

// An archive with a grid of names and numbers, elements the job uses, and files.
class Archivio : public GestProva {
public:
    explicit Archivio(Proprietario* p) : GestProva(p, "mtr") { nomeSingolare = "materiale"; }
    std::unique_ptr<ElemBase2> getNewPoint() override { return std::make_unique<ElemEditabile>(this); }
    // The new archive shares the owner only: its elements, usati and nomeDelLavoro start empty.
    std::unique_ptr<GestElemArcBaseNew> nuovoGestore() const override
    {
        return std::make_unique<Archivio>(proprietario());
    }
    void riempiGriglia(GrigliaArchivio& g) override
    {
        g.pulisci();
        // Row 0 is the heading. At least two rows are kept, so an empty archive still shows one
        // blank row: 0 elements give 2 rows, 3 give 4.
        g.impostaDimensioni(2, std::max(conta() + 1, 2), 1, 1);
        g.impostaCella(0, 0, "<P align=\"center\"><FONT color=\"clred\">Nome</FONT></P>");
        int r = 1;
        for (ElemBase2* e = primo(); e; e = e->successivo(), ++r) {
            g.impostaCella(0, r, e->nome);
            // The cast holds because getNewPoint creates only ElemEditabile, which derives from
            // ElemProva.
            g.impostaCella(1, r, std::to_string(static_cast<ElemProva*>(e)->valore));
        }
    }
    // A rename is always allowed and carries the job's name along when it is the one renamed; any
    // other change is refused while the name is in usati. With usati = {"Beta"}, deleting "Beta"
    // gives false, renaming it gives true.
    bool controllaModifica(const std::string& nome, bool rinomina, const std::string& nuovo) override
    {
        if (rinomina && nome == nomeDelLavoro)
            nomeDelLavoro = nuovo;
        return rinomina || !usati.count(nome);
    }
    std::set<std::string> usati;
    std::string nomeDelLavoro;   // the name the job's data use, which follows renames
};

struct Browser : ::testing::Test {
    void SetUp() override
    {
        gancioTest::azzera();
        ElemEditabile::editor = nullptr;
        GestElemArcBaseNew::impostaApriDialogo(TDlgArchiviNew::apri);
        // Takes the place of the file dialog: each request is recorded, so a test can tell that
        // none was made, and the answer is whatever fileScelto holds at that moment.
        TDlgArchiviNew::scegliFile = [this](QWidget*, const TDlgArchiviNew::SceltaFile& s) {
            scelte.push_back(s);
            return fileScelto;
        };
    }
    void TearDown() override
    {
        gancioTest::azzera();
        ElemEditabile::editor = nullptr;
    }
    // Opens the browser on the archive and runs the pilot in it; fails when it never opened.
    int apri(const std::function<void(TDlgArchiviNew&)>& pilota, int selezione = 0)
    {
        bool aperto = false;
        // The pilot must be registered before the opening call, which returns only when the
        // browser has closed. The flag shows whether the pilot ran: without it, a browser that
        // never opened would skip every check inside the pilot unnoticed.
        gancioTest::pilotaProssima([&](FormModale& f) {
            aperto = true;
            // A cast to a reference throws when the form is of another type, so a pilot cannot go
            // on with the wrong dialog.
            pilota(dynamic_cast<TDlgArchiviNew&>(f));
        });
        int esito = archivio.apriDialogoArchivio(0, 0, selezione);
        EXPECT_TRUE(aperto) << "the archive browser never opened";
        return esito;
    }
    // Answers the next name dialog with a text, or cancels it.
    void nome(const char* testo)
    {
        gancioTest::pilotaProssima([testo](FormModale& f) {
            auto& d = dynamic_cast<TDlgInputNome&>(f);
            // Leaving without pressing a button counts as cancelling the dialog.
            if (!testo)
                return;
            d.Edit1->setText(testo);
            d.ButtonOk->click();
        });
    }
    static void selezionaNomi(TDlgArchiviNew& d, std::set<std::string> nomi)
    {
        // Starts after the heading row. Select adds to the rows already selected, so several names
        // can be chosen, and names not in the grid are passed over.
        for (int r = 1; r < d.AdvStringGrid1->rowCount(); ++r)
            if (nomi.count(d.AdvStringGrid1->cella(0, r))) {
                QItemSelection s(d.AdvStringGrid1->model()->index(r, 1), d.AdvStringGrid1->model()->index(r, 1));
                d.AdvStringGrid1->selectionModel()->select(s, QItemSelectionModel::Select);
            }
    }
    // The archive file the file dialog gives: Delta 4, Epsilon 5.
    void scriviFileDaImportare()
    {
        Archivio file(&p);
        file.aggiungi("Delta", 4);
        file.aggiungi("Epsilon", 5);
        fileScelto = p.dirLibreria + "altro.mtr";
        ASSERT_EQ(file.scriviArchivio(fileScelto), 1);
    }
    std::vector<std::string> boxes() const
    {
        std::vector<std::string> t;
        for (const auto& e : ui.eventi)
            t.push_back(e.testo);
        return t;
    }

    // p comes before archivio, which is built on its address and must be destroyed before it.
    ProprietarioProva p;
    RegistratoreUtente ui;
    Archivio archivio{&p};
    std::vector<TDlgArchiviNew::SceltaFile> scelte;
    std::string fileScelto;
    using Contenuto = std::vector<std::pair<std::string, int>>;
};
}  // namespace

TEST_F(Browser, EmptyArchiveDeleteExportAndSaveAsDoNothingNewWorks)
{
    std::vector<std::string> nomi = {"Primo", "Secondo"};
    ElemEditabile::editor = [&](ElemEditabile& e, int esistente, std::string& nome) {
        EXPECT_EQ(esistente, 0);
        nome = nomi.at(0);
        nomi.erase(nomi.begin());
        e.valore = 7;
        return 1;
    };
    // A file name is ready, so if nothing is written it is because the browser never asked for
    // one.
    fileScelto = p.dirLibreria + "x.mtr";
    apri([&](TDlgArchiviNew& d) {
        // Row 1 is the blank row of an empty grid: selecting it must not count as choosing an
        // element.
        d.AdvStringGrid1->selezionaRiga(1);
        d.ButtonElim->click();
        d.ButtonEsp->click();
        d.ButtonSalvaArch->click();
        d.ButtonSalvaPredef->click();
        EXPECT_TRUE(scelte.empty());
        EXPECT_TRUE(ui.eventi.empty());
        EXPECT_EQ(p.modifiche, 0);
        d.ButtonNew->click();
        EXPECT_EQ(d.AdvStringGrid1->cella(0, 1), "Primo");
        d.ButtonMod->click();   // no row selected: a new element
    });
    EXPECT_EQ(archivio.contenuto(), (Contenuto{{"Primo", 7}, {"Secondo", 7}}));
    // One change for each element added; the four buttons pressed before added none.
    EXPECT_EQ(p.modifiche, 2);
    EXPECT_FALSE(esisteFile(fileScelto));
    EXPECT_FALSE(esisteFile(p.dirLibreria + "LibDefault.mtr"));
}

// Names the browser refuses: characters outside letters, digits, '_', blank and '/'
// (text 10340, the dialog gives up), and a name that differs from another element's only
// in case (text 10417, the dialog asks again).
TEST_F(Browser, DuplicateRefusesInvalidNamesAndNamesDifferingOnlyInCase)
{
    // The last column is how many times the name dialog opens: once when the browser gives up,
    // twice when it asks again.
    struct { const char* nome; int testo; int nomiChiesti; } casi[] = {
        {"a-b", 10340, 1}, {"a.b", 10340, 1}, {"", 10340, 1}, {"BETA", 10417, 2}, {"beta", 10417, 2},
    };
    for (auto c : casi) {
        SCOPED_TRACE(c.nome);
        archivio.svuota();
        archivio.aggiungi("Alfa", 1);
        archivio.aggiungi("Beta", 2);
        ui.pulisci();
        apri([&](TDlgArchiviNew& d) {
            d.AdvStringGrid1->selezionaRiga(1);
            nome(c.nome);
            nome(nullptr);   // the second asking, when there is one, is cancelled
            d.ButtonDuplica->click();
            // Two pilots were registered. When the name is asked once the second is still waiting,
            // and it must be dropped or it would answer a later dialog.
            EXPECT_EQ(gancioTest::attivo(), c.nomiChiesti == 1);
            gancioTest::azzera();
        });
        ASSERT_EQ(ui.contaBox(), 1);
        // Text 10417 names the element already in the archive, "Beta", and not the spelling typed.
        std::string atteso = c.testo == 10417 ? caricaTesto(10417, "Beta") : caricaTesto(c.testo);
        EXPECT_EQ(ui.eventi[0].testo, atteso);
        EXPECT_EQ(archivio.contenuto(), (Contenuto{{"Alfa", 1}, {"Beta", 2}}));
    }
}

TEST_F(Browser, NewElementNamedLikeAnotherInOtherCaseIsEditedAgain)
{
    archivio.aggiungi("Beta", 2);
    // "BETA" differs from "Beta" only in case and brings the warning; "Beta" is the same name and
    // brings the overwrite question, answered no; "Gamma" is free. Hence three edits and two
    // boxes.
    std::vector<std::string> nomi = {"BETA", "Beta", "Gamma"};
    size_t volta = 0;
    ElemEditabile::editor = [&](ElemEditabile& e, int, std::string& nome) {
        nome = nomi[volta++];
        e.valore = 9;
        return 1;
    };
    ui.risposte = {IDOK, IDNO};   // the warning, then no to overwriting "Beta"
    apri([&](TDlgArchiviNew& d) { d.ButtonNew->click(); });
    EXPECT_EQ(volta, 3u);
    EXPECT_EQ(boxes(), (std::vector<std::string>{caricaTesto(10417, "Beta"), caricaTesto(10376)}));
    EXPECT_EQ(archivio.contenuto(), (Contenuto{{"Beta", 2}, {"Gamma", 9}}));
}

// The copy enters the archive only when its edit is confirmed; an element it would
// overwrite stays as it was when the edit is cancelled.
TEST_F(Browser, DuplicateCopiesTheDataAndAddsTheCopyOnlyWhenConfirmed)
{
    // A copy with a new name goes right after its source, so "Gamma" lands between "Alfa" and
    // "Beta"; an overwritten element keeps its place and takes the value 1 of "Alfa".
    struct { const char* nome; int conferma; Contenuto atteso; } casi[] = {
        {"Gamma", 1, {{"Alfa", 1}, {"Gamma", 1}, {"Beta", 2}}},
        {"Gamma", 0, {{"Alfa", 1}, {"Beta", 2}}},
        {"Beta", 1, {{"Alfa", 1}, {"Beta", 1}}},
        {"Beta", 0, {{"Alfa", 1}, {"Beta", 2}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + (c.conferma ? " confirmed" : " cancelled"));
        archivio.svuota();
        archivio.aggiungi("Alfa", 1);
        archivio.aggiungi("Beta", 2);
        ui.pulisci();
        ui.risposte = {IDYES};   // overwrite "Beta"
        // The edit starts with the copy already made: it has the new name and the value of "Alfa",
        // and is treated as an existing element.
        ElemEditabile::editor = [&](ElemEditabile& e, int esistente, std::string& nome) {
            EXPECT_EQ(esistente, 1);
            EXPECT_EQ(nome, c.nome);
            EXPECT_EQ(e.valore, 1);
            return c.conferma;
        };
        apri([&](TDlgArchiviNew& d) {
            d.AdvStringGrid1->selezionaRiga(1);
            nome(c.nome);
            d.ButtonDuplica->click();
        });
        EXPECT_EQ(archivio.contenuto(), c.atteso);
    }
}

TEST_F(Browser, DeleteKeepsElementsInUseAndRemovesTheOtherSelectedRows)
{
    for (const char* n : {"Alfa", "Beta", "Gamma", "Delta"})
        archivio.aggiungi(n, 1);
    archivio.usati = {"Beta"};
    ui.risposte = {IDYES};
    apri([&](TDlgArchiviNew& d) {
        selezionaNomi(d, {"Alfa", "Beta", "Gamma"});
        d.ButtonElim->click();
        // The heading, "Beta", which is in use, and "Delta", which was not selected. One answer is
        // enough, as the confirmation is asked once for all the rows.
        EXPECT_EQ(d.AdvStringGrid1->rowCount(), 3);
    });
    EXPECT_EQ(boxes(), (std::vector<std::string>{caricaTesto(10419), caricaTesto(10420, "Beta")}));
    EXPECT_EQ(archivio.nomi(), (std::vector<std::string>{"Beta", "Delta"}));
}

TEST_F(Browser, RenameCarriesTheDataAndMoveKeepsTheEnds)
{
    archivio.aggiungi("Alfa", 1);
    archivio.aggiungi("Beta", 2);
    ui.risposte = {IDYES};   // rename the element that may be assigned
    apri([&](TDlgArchiviNew& d) {
        d.AdvStringGrid1->selezionaRiga(1);
        // "Alfa" is already first, so this does nothing, as does moving the last row down below.
        // Only the rename and the final move up count, which makes the two changes expected.
        d.SpeedButtonUp->click();
        nome("Zeta");
        d.ButtonModNome->click();
        EXPECT_EQ(d.AdvStringGrid1->cella(0, 1), "Zeta");
        d.AdvStringGrid1->selezionaRiga(2);
        d.SpeedButtonDown->click();
        d.SpeedButtonUp->click();
        // The selection follows the moved element from row 2 to row 1, so repeated clicks keep
        // moving the same one.
        EXPECT_EQ(d.AdvStringGrid1->righeSelezionate(), std::vector<int>{1});
    });
    EXPECT_EQ(archivio.contenuto(), (Contenuto{{"Beta", 2}, {"Zeta", 1}}));
    EXPECT_EQ(p.modifiche, 2);
}

TEST_F(Browser, UndoGivesTheJobBackTheNamesItsRenamesChanged)
{
    archivio.aggiungi("Alfa", 1);
    archivio.nomeDelLavoro = "Alfa";
    ui.risposte = {IDYES, IDYES};
    apri([&](TDlgArchiviNew& d) {
        // The job's name goes from "Alfa" to "Beta" to "Gamma". Undo must bring it back through
        // both steps: restoring the elements alone would leave the job pointing to a name no
        // longer in the archive.
        for (const char* nuovo : {"Beta", "Gamma"}) {
            d.AdvStringGrid1->selezionaRiga(1);
            nome(nuovo);
            d.ButtonModNome->click();
        }
        EXPECT_EQ(archivio.nomeDelLavoro, "Gamma");
        d.ButtonAnnullaModifiche->click();
    });
    EXPECT_EQ(archivio.nomeDelLavoro, "Alfa");
    EXPECT_EQ(archivio.nomi(), std::vector<std::string>{"Alfa"});
}

// The import's browser keeps a backup of its own: Undo after an import brings back the
// archive as the outer browser opened it. The imported file is written back only when the
// import's browser changed it.
TEST_F(Browser, UndoRestoresTheArchiveAsOpenedAlsoAfterAnImport)
{
    scriviFileDaImportare();
    // Kept to show at the end that taking an element from the file did not rewrite it.
    std::vector<uint8_t> byteFile = leggiByteFile(fileScelto);
    archivio.aggiungi("Alfa", 1);
    archivio.aggiungi("Beta", 2);
    Contenuto iniziale = archivio.contenuto();
    ui.risposte = {IDYES};
    bool importazioneAperta = false;
    apri([&](TDlgArchiviNew& d) {
        selezionaNomi(d, {"Beta"});
        d.ButtonElim->click();
        // Registered only now, with the outer browser already open, so that it goes to the browser
        // the import opens.
        gancioTest::pilotaProssima([&](FormModale& f) {
            importazioneAperta = true;
            auto& s = dynamic_cast<TDlgArchiviNew&>(f);
            // With a shared backup file, the inner browser would overwrite or remove the one the
            // outer Undo needs.
            EXPECT_NE(s.fileBackup(), d.fileBackup());
            EXPECT_TRUE(esisteFile(d.fileBackup()));
            EXPECT_TRUE(s.ButtonImp->isHidden());
            EXPECT_TRUE(s.ButtonChiudi->isHidden());
            selezionaNomi(s, {"Delta"});
            s.ButtonSelez->click();
        });
        d.ButtonImp->click();
        EXPECT_EQ(archivio.contenuto(), (Contenuto{{"Alfa", 1}, {"Delta", 4}}));
        EXPECT_TRUE(esisteFile(d.fileBackup()));
        d.ButtonAnnullaModifiche->click();
        EXPECT_EQ(d.AdvStringGrid1->cella(0, 2), "Beta");
    });
    EXPECT_TRUE(importazioneAperta);
    EXPECT_EQ(archivio.contenuto(), iniziale);
    EXPECT_EQ(leggiByteFile(fileScelto), byteFile);
    // Both backups, the outer and the import's, must be gone once the browsers have closed.
    EXPECT_FALSE(esisteFile(p.dirDatiLavoro + "ArchivioPrec.mtr"));
    EXPECT_FALSE(esisteFile(p.dirDatiLavoro + "ArchivioPrec1.mtr"));
}

// A file read whole is written back with the import browser's change; a damaged one is
// left as it is.
TEST_F(Browser, ImportWritesTheFileBackOnlyWhenChangedAndReadWhole)
{
    for (bool danneggiato : {false, true}) {
        SCOPED_TRACE(danneggiato);
        // The file is made anew in each turn, since the first turn changes it.
        scriviFileDaImportare();
        std::vector<uint8_t> byte = leggiByteFile(fileScelto);
        if (danneggiato)
            byte.insert(byte.end(), {0x00, 0x20, 0xF1, 0x47, 'x'});
        scriviByteFile(fileScelto, byte);
        ui.risposte = {IDYES};
        apri([&](TDlgArchiviNew& d) {
            gancioTest::pilotaProssima([&](FormModale& f) {
                auto& s = dynamic_cast<TDlgArchiviNew&>(f);
                selezionaNomi(s, {"Delta"});
                s.ButtonElim->click();
                // Cancel imports nothing, and the archive stays empty, but the deletion made in
                // the import's browser is still written to an undamaged file.
                s.ButtonCancel->click();
            });
            d.ButtonImp->click();
        });
        Archivio riletto(&p);
        riletto.leggiArchivio(fileScelto);
        EXPECT_EQ(riletto.nomi(), danneggiato ? (std::vector<std::string>{"Delta", "Epsilon"})
                                             : (std::vector<std::string>{"Epsilon"}));
        EXPECT_EQ(leggiByteFile(fileScelto) == byte, danneggiato);
        EXPECT_TRUE(archivio.vuoto());
    }
}

TEST_F(Browser, ExportAsksANewNameForOneTheFileHoldsAndSkippingLeavesIt)
{
    Archivio file(&p);
    file.aggiungi("Alfa", 10);
    fileScelto = p.dirLibreria + "altro.mtr";
    ASSERT_EQ(file.scriviArchivio(fileScelto), 1);
    archivio.aggiungi("Alfa", 1);
    archivio.aggiungi("Beta", 2);
    apri([&](TDlgArchiviNew& d) {
        selezionaNomi(d, {"Alfa", "Beta"});
        // Cancels the new name asked for "Alfa": that element is skipped, the file keeps its own
        // value 10, and the export goes on with "Beta".
        nome(nullptr);
        d.ButtonEsp->click();
    });
    ASSERT_EQ(scelte.size(), 1u);
    EXPECT_EQ(scelte[0].filtro, "File materiale (*.mtr)|*.mtr");
    EXPECT_EQ(boxes(), (std::vector<std::string>{caricaTesto(10417, "Alfa")}));
    file.leggiArchivio(fileScelto);
    EXPECT_EQ(file.contenuto(), (Contenuto{{"Alfa", 10}, {"Beta", 2}}));
}

// Writing back a file read only in part would drop the entries after the damaged one.
TEST_F(Browser, ExportLeavesAFileThatCouldNotBeReadWhole)
{
    scriviFileDaImportare();
    std::vector<uint8_t> byte = leggiByteFile(fileScelto);
    byte.insert(byte.end(), {0x00, 0x20, 0xF1, 0x47, 'x'});
    scriviByteFile(fileScelto, byte);
    archivio.aggiungi("Alfa", 1);
    apri([&](TDlgArchiviNew& d) {
        d.AdvStringGrid1->selezionaRiga(1);
        d.ButtonEsp->click();
    });
    // The reader tells where it stopped, then the export is refused.
    EXPECT_EQ(boxes(), (std::vector<std::string>{caricaTesto(20794, fileScelto), caricaTesto(10317, fileScelto)}));
    EXPECT_EQ(leggiByteFile(fileScelto), byte);
}

TEST_F(Browser, EscapeClosesKeepingChangesReturnPressesTheDefaultButton)
{
    archivio.aggiungi("Alfa", 1);
    // The key is sent straight to the dialog and handled before the call returns, so the event can
    // live on the stack.
    auto tasto = [](QWidget& w, int k) {
        QKeyEvent premuto(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&w, &premuto);
    };
    EXPECT_EQ(apri([&](TDlgArchiviNew& d) { d.show(); tasto(d, Qt::Key_Escape); }), mrOk);
    EXPECT_EQ(apri([&](TDlgArchiviNew& d) { d.show(); tasto(d, Qt::Key_Return); }), mrOk);
    // In selection mode Return selects the chosen row and Escape cancels.
    archivio.impostaNomeScelto("alfa");
    EXPECT_EQ(apri([&](TDlgArchiviNew& d) { d.show(); tasto(d, Qt::Key_Escape); }, 1), mrCancel);
    // Set again so that this run does not depend on what the cancelled one left. The name is found
    // whatever its case, and the archive's own spelling, "Alfa", comes back.
    archivio.impostaNomeScelto("alfa");
    EXPECT_EQ(apri([&](TDlgArchiviNew& d) { d.show(); tasto(d, Qt::Key_Return); }, 1), mrOk);
    EXPECT_EQ(archivio.nomeScelto(), "Alfa");
}

TEST(BrowserProgramma, TheProgramsSetUpOpensTheBrowserForEveryArchive)
{
    InterfacciaUtente* prima = &interfacciaUtente();
    // Clears the opener the fixture's tests may have left, so the browser can open only if the
    // installation sets it.
    GestElemArcBaseNew::impostaApriDialogo(nullptr);
    installaInterfacciaQt();
    // The earlier interface goes back at once; the opener just installed stays, and it is what
    // this test needs.
    impostaInterfacciaUtente(prima);
    ProprietarioProva p;
    Archivio archivio(&p);
    gancioTest::azzera();
    gancioTest::pilotaProssima([](FormModale& f) { f.chiudiCon(mrOk); });
    EXPECT_EQ(archivio.apriDialogoArchivio(0, 0), mrOk);
    EXPECT_EQ(gancioTest::mostrate("TDlgArchiviNew"), 1);
}
