/*
 * Drives the dialog that assigns archive materials to the foundation and the socket of a job. Each
 * test queues a pilot and then calls inputDati, which shows the form, lets the pilot act on it and
 * returns the closing code. OK carries the two texts into the job's record, Cancel leaves the
 * record alone, and p.modifiche tells whether the job was marked as changed. The dialogs are
 * installed globally, so a guard object removes them after each test.
 */
#include "materials/proprietario_materiali.h"
#include "materials/dialoghi_materiale.h"
#include "materials/ui/dialoghi_materiali_qt.h"
#include "materials/ui/dlg_dati_materiali.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
struct Dialoghi {
    Dialoghi() { installaDialoghiMateriali(); }
    ~Dialoghi()
    {
        dialoghiMateriale() = {};
        // One test installs an opener that captures its own local variables by reference, so it
        // must not stay behind once they are gone.
        GestElemArcBaseNew::impostaApriDialogo(nullptr);
    }
};

struct Lavoro : ProprietarioMateriali {
    Lavoro()
    {
        aggiungi("C25/30_B450C");
        aggiungi("Cls 30/37");
        mate.nomeMaterialeFondazione = "Cls 30/37";
        mate.nomeMaterialeBicchiere = "C25/30_B450C";
    }
};

QStringList voci(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}
}

TEST(TDlgDatiMateriali, OkMarksTheJobOnlyWhenANameChanged)
{
    Dialoghi d;
    Lavoro p;
    gancioTest::pilotaProssima([](FormModale& f) {
        auto& dlg = dynamic_cast<TDlgDatiMateriali&>(f);
        EXPECT_EQ(voci(dlg.ComboBoxMatQuz), (QStringList{"C25/30_B450C", "Cls 30/37"}));
        EXPECT_EQ(dlg.ComboBoxMatQuz->currentText(), "Cls 30/37");
        EXPECT_EQ(dlg.ComboBoxMatBicc->currentText(), "C25/30_B450C");
        f.chiudiCon(mrOk);
    });
    EXPECT_EQ(p.mate.inputDati(), mrOk);
    // OK alone does not count as a change: both texts equal the stored names, so the counter stays
    // at 0. The second run alters one name and brings it to 1.
    EXPECT_EQ(p.modifiche, 0);

    gancioTest::pilotaProssima([](FormModale& f) {
        auto& dlg = dynamic_cast<TDlgDatiMateriali&>(f);
        dlg.ComboBoxMatBicc->setCurrentText("Cls 30/37");
        f.chiudiCon(mrOk);
    });
    p.mate.inputDati();
    EXPECT_EQ(p.mate.nomeMaterialeBicchiere, "Cls 30/37");
    EXPECT_EQ(p.modifiche, 1);
}

TEST(TDlgDatiMateriali, CancelAfterSaveAsDefaultKeepsTheRecordButNotTheFile)
{
    Dialoghi d;
    Lavoro p;
    gancioTest::pilotaProssima([](FormModale& f) {
        auto& dlg = dynamic_cast<TDlgDatiMateriali&>(f);
        dlg.ComboBoxMatQuz->setCurrentText("C25/30_B450C");
        dlg.ButtonSalvaDef->click();
        f.chiudiCon(mrCancel);
    });
    EXPECT_EQ(p.mate.inputDati(), mrCancel);
    EXPECT_EQ(p.mate.nomeMaterialeFondazione, "Cls 30/37");
    EXPECT_EQ(p.modifiche, 0);
    // Reading the defaults back shows that the button stored the text on the form at that moment,
    // "C25/30_B450C", although Cancel kept it out of the job.
    p.mate.leggiDefault();
    EXPECT_EQ(p.mate.nomeMaterialeFondazione, "C25/30_B450C");
}

TEST(TDlgDatiMateriali, ArchiveButtonRefillsTheListsKeepingTheTexts)
{
    Dialoghi d;
    Lavoro p;
    QPoint durante;
    FormModale* dialogo = nullptr;
    // Stands in for the archive browser: it notes where the dialog is while the archive is open
    // and adds a material, as a user might.
    GestElemArcBaseNew::impostaApriDialogo([&](GestElemArcBaseNew& g, int, int, int) {
        EXPECT_EQ(&g, &p.archivio);
        durante = dialogo->pos();
        p.aggiungi("Aggiunto");
        return 1;
    });
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& dlg = dynamic_cast<TDlgDatiMateriali&>(f);
        dialogo = &f;
        const QPoint prima = f.pos();
        // No material has this name, so it survives the refill only if the text itself is kept,
        // not a position in the list.
        dlg.ComboBoxMatQuz->setCurrentText("Scritto");
        dlg.ButtonArcMat->click();
        // The archive opens over the dialog, which stays where it is meanwhile.
        EXPECT_EQ(durante, prima);
        EXPECT_EQ(f.pos(), prima);
        // "Aggiunto" was added last but is listed first: the lists follow the names, not the order
        // of insertion.
        EXPECT_EQ(voci(dlg.ComboBoxMatBicc), (QStringList{"Aggiunto", "C25/30_B450C", "Cls 30/37"}));
        EXPECT_EQ(dlg.ComboBoxMatQuz->currentText(), "Scritto");
        f.chiudiCon(mrOk);
    });
    p.mate.inputDati();
    EXPECT_EQ(p.mate.nomeMaterialeFondazione, "Scritto");
}
