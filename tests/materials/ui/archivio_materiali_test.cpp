// The material archive in the archive browser, opened from the materials dialog.
#include "materials/proprietario_materiali.h"
#include "foundation/testi.h"
#include "foundation/ui/dlg_archivi_new.h"
#include "foundation/ui/dlg_input_nome.h"
#include "foundation/ui/griglia_archivio_qt.h"
#include "materials/dialoghi_materiale.h"
#include "materials/ui/dialoghi_materiali_qt.h"
#include "materials/ui/dlg_dati_materiali.h"
#include "platform/interfaccia_utente.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
struct Browser {
    Browser()
    {
        // The hook state is global to the test program, so it is cleared on the way in as well as
        // out, and the first form opened here meets a pilot of this test.
        gancioTest::azzera();
        installaDialoghiMateriali();
        GestElemArcBaseNew::impostaApriDialogo(TDlgArchiviNew::apri);
    }
    ~Browser()
    {
        // Declared first in each test, this object is destroyed last, so the dialogs stay
        // installed while the job and the recorder are still alive.
        gancioTest::azzera();
        dialoghiMateriale() = {};
        GestElemArcBaseNew::impostaApriDialogo(nullptr);
    }
};

// Gives the grid row that shows the name in column 0. The search starts at 1 because row 0 holds
// the headings, which leaves 0 free to mean "not found". Note that cella takes the column first,
// while cellWidget takes the row first.
int riga(const TDlgArchiviNew& d, const std::string& nome)
{
    for (int r = 1; r < d.AdvStringGrid1->rowCount(); ++r)
        if (d.AdvStringGrid1->cella(0, r) == nome)
            return r;
    return 0;
}

// Opens the materials dialog, presses its archive button and runs the pilot in the browser.
void nelBrowser(ProprietarioMateriali& p, const std::function<void(TDlgArchiviNew&)>& pilota)
{
    bool aperto = false;
    // The pilots are nested in the order the forms open: the outer one works in the materials
    // dialog and queues the inner one before the click that brings up the browser. Queued after
    // the click, the inner pilot would come too late.
    gancioTest::pilotaProssima([&](FormModale& f) {
        gancioTest::pilotaProssima([&](FormModale& b) {
            aperto = true;
            // A cast to a reference throws if another form came up, so the pilot never works on
            // the wrong dialog.
            pilota(dynamic_cast<TDlgArchiviNew&>(b));
            b.chiudiCon(mrOk);
        });
        dynamic_cast<TDlgDatiMateriali&>(f).ButtonArcMat->click();
        // OK, not Cancel, so the names shown in the materials dialog are also written back to the
        // job, and what the tests check afterwards has been through that step too.
        f.chiudiCon(mrOk);
    });
    p.mate.inputDati();
    // The expectations of a test live inside its pilot. Without this flag a browser that never
    // opened would skip them all and the test would pass.
    EXPECT_TRUE(aperto) << "the archive browser never opened";
}
}  // namespace

// Every column is as wide as its heading shows, "Descrizione" over empty descriptions and
// "Rck (N/mm²)" over short numbers alike; the description column was 11 pixels wide.
TEST(ArchivioMateriali, EveryHeadingShowsWhole)
{
    Browser b;
    RegistratoreUtente ui;
    ProprietarioMateriali p;
    p.aggiungi("C25/30_B450C");
    nelBrowser(p, [](TDlgArchiviNew& d) {
        GrigliaArchivioQt& g = *d.AdvStringGrid1;
        // A failed ASSERT leaves only this lambda, so nelBrowser still closes both forms and the
        // test ends normally.
        ASSERT_GE(g.columnCount(), 12);
        EXPECT_EQ(g.cella(1, 1), "");   // no description
        for (int c = 0; c < g.columnCount(); ++c) {
            const QWidget* intestazione = g.cellWidget(0, c);
            ASSERT_NE(intestazione, nullptr) << c;
            EXPECT_GE(g.columnWidth(c), intestazione->sizeHint().width()) << g.cella(c, 0);
        }
    });
}

TEST(ArchivioMateriali, TheJobsMaterialAndTheBuiltInOneAreNotDeleted)
{
    Browser b;
    RegistratoreUtente ui;
    ProprietarioMateriali p;
    // One material of each kind: the built-in one, the one the job uses for its foundation, and
    // "Cls 35/45", which nothing holds and which alone may go.
    for (const char* n : {"C25/30_B450C", "Cls 30/37", "Cls 35/45"})
        p.aggiungi(n);
    p.mate.nomeMaterialeFondazione = "Cls 30/37";
    // A single answer serves the whole run: the first box asks, while the two refusals that follow
    // only inform.
    ui.risposte = {IDYES};
    nelBrowser(p, [](TDlgArchiviNew& d) {
        EXPECT_EQ(d.windowTitle(), "Archivio Materiali");
        EXPECT_EQ(d.ButtonNew->text(), "&Nuovo");
        d.AdvStringGrid1->selectAll();
        d.ButtonElim->click();
    });
    EXPECT_EQ(p.archivio.nomi(), (std::vector<std::string>{"C25/30_B450C", "Cls 30/37"}));
    // Three boxes are one question plus one refusal for each material kept. The count is asserted
    // because the next lines index eventi[1] and eventi[2].
    ASSERT_EQ(ui.contaBox(), 3);
    EXPECT_EQ(ui.eventi[1].testo, caricaTesto(10420, "C25/30_B450C"));
    EXPECT_EQ(ui.eventi[2].testo, caricaTesto(10420, "Cls 30/37"));
}

TEST(ArchivioMateriali, RenameCarriesIntoTheJobAndUndoTakesItBack)
{
    Browser b;
    RegistratoreUtente ui;
    ProprietarioMateriali p;
    // The 370 marks this record, so that finding it under the new name proves the same data was
    // renamed and not a fresh material created.
    p.aggiungi("Cls 30/37")->rck = 370;
    p.mate.nomeMaterialeFondazione = "Cls 30/37";
    ui.risposte = {IDYES};
    nelBrowser(p, [&](TDlgArchiviNew& d) {
        d.AdvStringGrid1->selezionaRiga(riga(d, "Cls 30/37"));
        gancioTest::pilotaProssima([](FormModale& f) {
            auto& n = dynamic_cast<TDlgInputNome&>(f);
            EXPECT_EQ(n.Edit1->text(), "Cls 30/37");
            n.Edit1->setText("C30 37");
            n.ButtonOk->click();
        });
        d.ButtonModNome->click();
        // Checked with the browser still open: the job follows the new name at once, without
        // waiting for OK.
        EXPECT_EQ(p.mate.nomeMaterialeFondazione, "C30 37");
        auto* m = static_cast<Materiale*>(p.archivio.cercaNome("C30 37"));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->rck, 370);
        d.ButtonAnnullaModifiche->click();
    });
    // Both forms were closed with OK, so the old name is back because of the undo button and not
    // because a Cancel dropped the changes.
    EXPECT_EQ(p.mate.nomeMaterialeFondazione, "Cls 30/37");
    EXPECT_EQ(p.archivio.nomi(), std::vector<std::string>{"Cls 30/37"});
}
