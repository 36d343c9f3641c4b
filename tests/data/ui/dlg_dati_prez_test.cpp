/*
 * Checks the unit price dialog: how prices are shown and limited, saving them as defaults, and
 * changing the currency symbol. Prices follow the usual path, edited in the fields and written to
 * the record by OK. The currency symbol is a program-wide setting, so it is changed at once and
 * outlives Cancel.
 */
#include "data/dati_prez.h"
#include "data/ui/dlg_dati_prez.h"
#include "data/ui/proprietario_dialoghi.h"
#include "foundation/globali.h"
#include "platform/interfaccia_utente.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
TDlgDatiPrez& dialogo(FormModale& f) { return dynamic_cast<TDlgDatiPrez&>(f); }

// Saves the global symbol and the static prompt when constructed and puts both back when
// destroyed, even if a test returns early. It has to be declared before the test changes either of
// them.
struct SimboloMoneta {
    std::string prima = unitaMonetaria;
    std::function<bool(QWidget*, std::string&)> chiedi = TDlgDatiPrez::chiediUnitaMonetaria;
    ~SimboloMoneta()
    {
        unitaMonetaria = prima;
        TDlgDatiPrez::chiediUnitaMonetaria = chiedi;
    }
};
}

TEST(TDlgDatiPrez, EditsShowPricesInLabelOrderAndOkWritesChanges)
{
    ProprietarioDialoghi p;
    DatiPrez prezzi(&p);
    prezzi.prezzoCasseratura = 25;
    prezzi.prezzoAcciaioBicchiere = 1.5;
    gancioTest::pilotaProssima([](FormModale& f) {
        auto& d = dialogo(f);
        // The fields follow the numbering of the labels, which starts at 1: Edit[1] goes with the
        // label "2)" and holds the formwork price.
        EXPECT_EQ(d.Edit[1]->text().toStdString(), "25.000");
        EXPECT_EQ(d.Edit[6]->text().toStdString(), "1.500");
        EXPECT_EQ(d.Label[1]->text().toStdString().substr(0, 10), "&2) Prezzo");
        f.chiudiCon(mrOk);
    });
    inputDatiPrez(prezzi);
    EXPECT_EQ(p.modifiche, 0);

    RegistratoreUtente ui;
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = dialogo(f);
        // One above the limit is refused; the limit itself, 9000000, is accepted and stored.
        d.Edit[2]->setText("9000001");
        EXPECT_FALSE(f.chiudiCon(mrOk));
        EXPECT_NE(ui.ultimo()->testo.find("(0.000 ÷ 9000000.000)"), std::string::npos);
        d.Edit[2]->setText("9000000");
        EXPECT_TRUE(f.chiudiCon(mrOk));
    });
    inputDatiPrez(prezzi);
    EXPECT_EQ(prezzi.prezzoMagrone, 9000000);
    EXPECT_EQ(p.modifiche, 1);
}

TEST(TDlgDatiPrez, SaveAsDefaultThenCancelLeavesTheRecord)
{
    ProprietarioDialoghi p;
    DatiPrez prezzi(&p);
    gancioTest::pilotaProssima([](FormModale& f) {
        auto& d = dialogo(f);
        d.Edit[0]->setText("120");
        d.ButtonSalvaDef->click();
        f.chiudiCon(mrCancel);
    });
    inputDatiPrez(prezzi);
    EXPECT_EQ(prezzi.prezzoCls, 0);
    EXPECT_EQ(p.modifiche, 0);
    // A new record reads the saved defaults when it is constructed, so it shows 120 although the
    // record under edit stayed at 0.
    EXPECT_EQ(DatiPrez(&p).prezzoCls, 120);
}

TEST(TDlgDatiPrez, CurrencyRelabelsAndIsSavedEvenOnCancel)
{
    SimboloMoneta ripristino;
    ProprietarioDialoghi p;
    DatiPrez prezzi(&p);
    std::string offerto;
    // Replaces the prompt for the symbol: it notes the text offered and answers CHF as if
    // confirmed.
    TDlgDatiPrez::chiediUnitaMonetaria = [&](QWidget*, std::string& s) {
        offerto = s;
        s = "CHF";
        return true;
    };
    unitaMonetaria = "€";
    gancioTest::pilotaProssima([](FormModale& f) {
        auto& d = dialogo(f);
        d.Button1->click();
        // The new symbol has to reach each label while the dialog is still open.
        for (QLabel* l : d.Label)
            EXPECT_NE(l->text().toStdString().find("(CHF/"), std::string::npos);
        f.chiudiCon(mrCancel);
    });
    inputDatiPrez(prezzi);
    EXPECT_EQ(offerto, "€");
    EXPECT_EQ(unitaMonetaria, "CHF");
    // The configuration is saved once, although the dialog was cancelled and the job is not
    // marked.
    EXPECT_EQ(p.configurazioni, 1);
    EXPECT_EQ(p.modifiche, 0);

    // Changes the string but reports a cancelled prompt. The dialog must go by the result and drop
    // the text, so the symbol stays CHF and nothing more is saved.
    TDlgDatiPrez::chiediUnitaMonetaria = [](QWidget*, std::string& s) {
        s = "USD";
        return false;
    };
    gancioTest::pilotaProssima([](FormModale& f) {
        dialogo(f).Button1->click();
        f.chiudiCon(mrCancel);
    });
    inputDatiPrez(prezzi);
    EXPECT_EQ(unitaMonetaria, "CHF");
    EXPECT_EQ(p.configurazioni, 1);
}
