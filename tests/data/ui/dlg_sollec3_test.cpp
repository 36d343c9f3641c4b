/*
 * Drives the load-entry dialog through inputSollecitazioni and then checks the load tables behind
 * it. A test sets the global unit system and calculation method with guards that put them back,
 * builds a job, and arms a step with gancioTest::pilotaProssima before the call that opens the
 * dialog. The step types into the grids and closes the form with OK or Cancel; the assertions
 * after the call look at what reached the tables and at the owner's counters. Tables hold kg and
 * kg*m with Mx of opposite sign to the grid, so expected values are converted by 9.81 and by 1000.
 */
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "data/ui/dlg_selez_elimina_tut.h"
#include "data/ui/dlg_sollec3.h"
#include "data/ui/proprietario_dialoghi.h"
#include "foundation/globali.h"
#include "foundation/ui/gruppo_radio.h"
#include "materials/unita.h"
#include "platform/interfaccia_utente.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {
// Sets the two unit globals for one scope. The member initializers save the old values before the
// constructor body overwrites them, and the labels are rebuilt after both changes, on entry and on
// exit, since they depend on the globals.
struct Unita {
    SistemaUnita sistema = sistemaUnita;
    int k = sollecitazioniK;
    Unita(int s, int kappa)
    {
        sistemaUnita = sistemaUnitaDaNumero(s);
        sollecitazioniK = kappa;
        impostaEtichetteUnita();
    }
    ~Unita()
    {
        sistemaUnita = sistema;
        sollecitazioniK = k;
        impostaEtichetteUnita();
    }
};

// A job with the main form's eight tables.
struct Lavoro {
    // The owner comes first because the other members are built with its address; destruction runs
    // backwards, so the tables go before the owner they point to. The owner receives plain
    // pointers, while tabelle keeps ownership.
    ProprietarioDialoghi p;
    DatiVari vari{&p};
    std::unique_ptr<DatiSoll> tabelle[8];
    Lavoro()
    {
        p.datiVari = &vari;
        for (int i = 0; i < 8; ++i) {
            tabelle[i] = std::make_unique<DatiSoll>(&p, 1, 0, 5000);
            p.datiSoll[i] = tabelle[i].get();
        }
    }
    DatiSoll& t(int i) { return *tabelle[i]; }
    // Appends straight to table i, bypassing the dialog: the values are in stored units and carry
    // the stored sign of Mx. The slot at numComb is filled first and the count raised last.
    void aggiungi(int i, double n, double mx, double my, double tx = 0, double ty = 0)
    {
        DatiSoll& s = t(i);
        s.N[s.numComb] = n;
        s.Mx[s.numComb] = mx;
        s.My[s.numComb] = my;
        s.Tx[s.numComb] = tx;
        s.Ty[s.numComb] = ty;
        ++s.numComb;
    }
};

// Holds the calculation method for one scope; the method decides which pages the dialog shows and
// which tables they feed.
struct MetodoImpostato {
    MetodoCalcolo prima = metodoCalcolo;
    explicit MetodoImpostato(MetodoCalcolo m) { metodoCalcolo = m; }
    ~MetodoImpostato() { metodoCalcolo = prima; }
};

// The cast is to a reference, so a different form opening in place of the load dialog throws
// std::bad_cast instead of being driven by mistake.
TDlgSollec3& dialogo(FormModale& f) { return dynamic_cast<TDlgSollec3&>(f); }
// A cell never filled has no item, which reads here as an empty string.
std::string cella(QTableWidget* g, int r, int c)
{
    return g->item(r, c) ? g->item(r, c)->text().toStdString() : std::string();
}
// The grid takes ownership of the new item and deletes the one it replaces.
void scrivi(QTableWidget* g, int r, int c, const char* testo)
{
    g->setItem(r, c, new QTableWidgetItem(testo));
}

}

TEST(TDlgSollec3, ShowsAndReadsLoadsInEveryUnitSystem)
{
    MetodoImpostato m(MetodoCalcolo::statiLimite);
    struct Caso {
        int sistema, k;
        const char *intestazioneN, *intestazioneMx, *n, *mx;
        const char* digitato;   // typed into N of a new row
        double atteso;          // stored kg
    } casi[] = {
        {1, 0, "N (Kg)", "Mx (Kg*m)", "10000", "-300", "12500", 12500},
        {1, 1, "N (Ton)", "Mx (Ton*m)", "10.00", "-0.30", "12.5", 12500},
        {0, 0, "N (N)", "Mx (N*m)", "98100", "-2943", "9810", 1000},
        {0, 1, "N (KN)", "Mx (KN*m)", "98.10", "-2.943", "9.81", 1000},
    };
    // The first load, 10000 kg, shows as 10000 * 9.81 = 98100 N or 98.10 KN; its stored Mx of 300
    // shows as -300 * 9.81 = -2943 N*m.
    for (const Caso& c : casi) {
        Unita u(c.sistema, c.k);
        Lavoro l;
        l.aggiungi(2, 10000, 300, -40, 5, 0);
        l.aggiungi(2, 12345, 0, 7);
        // Must be armed before inputSollecitazioni, which does not return until the form is
        // closed.
        gancioTest::pilotaProssima([&](FormModale& f) {
            QTableWidget* g = dialogo(f).AdvStringGrid[0];
            // Two loads give 20 + 2 = 22 rows with the header in row 0, so the last row is number
            // 21.
            EXPECT_EQ(g->rowCount(), 22);
            EXPECT_EQ(cella(g, 0, 1), c.intestazioneN);
            EXPECT_EQ(cella(g, 0, 2), c.intestazioneMx);
            EXPECT_EQ(cella(g, 1, 1), c.n);
            EXPECT_EQ(cella(g, 1, 2), c.mx);
            EXPECT_EQ(cella(g, 21, 0), "        21");
            scrivi(g, 4, 1, c.digitato);   // row 3 stays empty: no gap in the table
            scrivi(g, 4, 2, "-0");
            f.chiudiCon(mrOk);
        });
        inputSollecitazioni(l.p, false);
        DatiSoll& t = l.t(2);
        // Grid row 4 becomes the third load, at index 2, because the empty row 3 is skipped. Typed
        // 9.81 KN is 9810 N, or 1000 kg.
        ASSERT_EQ(t.numComb, 3) << c.sistema << c.k;
        // What was shown and left alone keeps its exact value, rounding or not.
        EXPECT_EQ(t.N[0], 10000);
        EXPECT_EQ(t.Mx[0], 300);
        EXPECT_EQ(t.Tx[0], 5);
        EXPECT_EQ(t.N[1], 12345);
        EXPECT_NEAR(t.N[2], c.atteso, 1e-9);
        EXPECT_EQ(t.Mx[2], 0);
        // The owner is told of one modification for the whole dialog, not one per changed cell.
        EXPECT_EQ(l.p.modifiche, 1);
    }
}

// A load typed with decimals in a unit shown without them shows again as typed, and the
// dialog closed untouched keeps it; "1.000,5" is refused for its thousands separator.
TEST(TDlgSollec3, ICarichiSiRivedonoComeScrittiEIlSeparatoreDelleMigliaiaSiDice)
{
    MetodoImpostato m(MetodoCalcolo::statiLimite);
    Unita u(1, 0);
    Lavoro l;
    l.aggiungi(2, 71355.76, -9174.31, 4077.47);
    RegistratoreUtente ui;
    gancioTest::pilotaProssima([&](FormModale& f) {
        QTableWidget* g = dialogo(f).AdvStringGrid[0];
        EXPECT_EQ(cella(g, 1, 1), "71355.76");
        EXPECT_EQ(cella(g, 1, 2), "9174.31");
        EXPECT_EQ(cella(g, 1, 3), "4077.47");
        scrivi(g, 2, 1, "1.000,5");
        // A refused OK returns false and leaves the form open, so the same step can correct the
        // cell and close again.
        EXPECT_FALSE(f.chiudiCon(mrOk));
        ASSERT_TRUE(ui.ultimo());
        EXPECT_NE(ui.ultimo()->testo.find("il separatore delle migliaia non è ammesso"), std::string::npos)
            << ui.ultimo()->testo;
        scrivi(g, 2, 1, "1000,5");
        EXPECT_TRUE(f.chiudiCon(mrOk));
    });
    inputSollecitazioni(l.p, false);
    EXPECT_EQ(l.t(2).N[0], 71355.76);
    // Exact equality is fair here: in kg no conversion factor applies, and 1000.5 has an exact
    // binary form.
    EXPECT_EQ(l.t(2).N[1], 1000.5);
}

TEST(TDlgSollec3, TypedMxIsStoredWithTheOppositeSign)
{
    Unita u(1, 0);
    Lavoro l;
    gancioTest::pilotaProssima([](FormModale& f) {
        QTableWidget* g = dialogo(f).AdvStringGrid[0];
        scrivi(g, 1, 2, "300");
        // A row holding nothing but a zero does not count as a load, hence numComb is 1 below.
        scrivi(g, 2, 1, "0");
        f.chiudiCon(mrOk);
    });
    inputSollecitazioni(l.p, false);
    ASSERT_EQ(l.t(2).numComb, 1);
    EXPECT_EQ(l.t(2).Mx[0], -300);
}

// An Italian engineer types a comma: it is the decimal point. A cell that is no number, or
// a value beyond what a load table holds, keeps the dialog open on that cell and page with
// the field's message, and nothing is stored until it is mended.
TEST(TDlgSollec3, CommaIsTheDecimalPointAndWrongCellsAreRefused)
{
    MetodoImpostato m(MetodoCalcolo::tensioniAmmissibili);   // two pages: T.A. statiche and sismiche
    Unita u(0, 1);        // KN, KN*m
    Lavoro l;
    const std::string caratteri =
        "possono essere inseriti solo i seguenti caratteri:  1234567890.,Ee-+ (la virgola vale come punto decimale)";
    // 1e9 kg (the table's bound) is 9.81e9 N, shown as 9810000.00 KN.
    const std::string fuori = "il valore deve essere compreso nell'intervallo (-9810000.00 ÷ 9810000.00).";
    RegistratoreUtente ui;
    gancioTest::pilotaProssima([&](FormModale& f) {
        TDlgSollec3& d = dialogo(f);
        QTableWidget* g = d.AdvStringGrid[0];
        // These valid entries on the first page must survive the refusals on the second one, and
        // the leading blank in the next cell must be tolerated.
        scrivi(g, 1, 1, "600,5");
        scrivi(g, 1, 2, " 150,75");
        QTableWidget* sismica = d.AdvStringGrid[1];
        struct { const char* testo; std::string seconda; } rifiutati[] = {
            {"abc", caratteri}, {"12;5", caratteri}, {"1e9", fuori}, {"-9810000.01", fuori},
            {"1.000,5", "il separatore delle migliaia non è ammesso: scrivere il numero senza punti né virgole "
                        "tra le migliaia (per esempio 1000,5)."},
        };
        for (const auto& r : rifiutati) {
            // Emptied before each attempt, so that the count of one box below belongs to this
            // attempt alone.
            ui.pulisci();
            scrivi(sismica, 3, 3, r.testo);
            EXPECT_FALSE(f.chiudiCon(mrOk)) << r.testo;
            ASSERT_EQ(ui.contaBox(), 1) << r.testo;
            EXPECT_EQ(ui.ultimo()->testo, "Nella casella \"My (KN*m), Comb. N.ro 3\",\n" + r.seconda);
            EXPECT_EQ(d.PageControl1->currentIndex(), 1);
            EXPECT_EQ(sismica->currentRow(), 3);
            EXPECT_EQ(sismica->currentColumn(), 3);
        }
        // The bound itself is accepted: -9810000 KN is -9.81e9 N, which divided by 9.81 gives -1e9
        // kg. My keeps its typed sign, unlike Mx.
        scrivi(sismica, 3, 3, "-9810000");
        EXPECT_TRUE(f.chiudiCon(mrOk));
    });
    inputSollecitazioni(l.p, false);
    ASSERT_EQ(l.t(2).numComb, 1);
    // 600.5 KN is 600500 N, about 61213.05 kg.
    EXPECT_NEAR(l.t(2).N[0], 600.5 * 1000 / 9.81, 1e-6);
    EXPECT_NEAR(l.t(2).Mx[0], -150.75 * 1000 / 9.81, 1e-6);
    // With allowable stresses the second page writes table 4; table 3 is not involved.
    ASSERT_EQ(l.t(4).numComb, 1);
    EXPECT_NEAR(l.t(4).My[0], -1e9, 1e-3);
}

// The unit of the loads is offered where they are typed: switching it shows every grid in
// the new unit at once, what was typed included, and keeps it as the general option.
TEST(TDlgSollec3, TheLoadUnitIsSwitchedInTheDialog)
{
    MetodoImpostato m(MetodoCalcolo::statiLimite);
    Unita u(0, 0);   // N, N*m
    Lavoro l;
    l.aggiungi(2, 1000, 0, 0);
    gancioTest::pilotaProssima([&](FormModale& f) {
        TDlgSollec3& d = dialogo(f);
        QTableWidget* g = d.AdvStringGrid[0];
        EXPECT_EQ(d.CheckBoxSollK->text(), "Sollecitazioni in KN, KNm");
        // Asks whether the box would show along with the dialog, which does not depend on the
        // dialog being on the screen already.
        EXPECT_TRUE(d.CheckBoxSollK->isVisibleTo(&d));
        EXPECT_FALSE(d.CheckBoxSollK->isChecked());
        EXPECT_EQ(cella(g, 1, 1), "9810");
        scrivi(g, 2, 1, "1200000");   // 1200 kN typed in N
        // The switch has to take in the typed 1200000 N before redrawing the grids, or the entry
        // would be lost or read as KN. It changes the global at once, without waiting for OK.
        d.CheckBoxSollK->setChecked(true);
        EXPECT_EQ(sollecitazioniK, 1);
        EXPECT_EQ(cella(g, 0, 1), "N (KN)");
        EXPECT_EQ(cella(g, 1, 1), "9.81");
        EXPECT_EQ(cella(g, 2, 1), "1200.00");
        scrivi(g, 3, 1, "600,5");
        f.chiudiCon(mrOk);
    });
    inputSollecitazioni(l.p, false);
    EXPECT_EQ(l.p.configurazioni, 1);
    ASSERT_EQ(l.t(2).numComb, 3);
    // The untouched load stays exactly 1000 although it was shown first as 9810 and then as 9.81.
    EXPECT_EQ(l.t(2).N[0], 1000);
    EXPECT_NEAR(l.t(2).N[1], 1200000 / 9.81, 1e-6);
    EXPECT_NEAR(l.t(2).N[2], 600500 / 9.81, 1e-6);
}

TEST(TDlgSollec3, OnlyChangedPagesAreWrittenAndCancelKeepsAll)
{
    Unita u(1, 0);
    MetodoImpostato m(MetodoCalcolo::statiLimite);
    Lavoro l;
    l.p.normativa = normativa::ntc2018;
    l.vari.approccioGeotecnico = ApproccioGeotecnico::approccio1;
    // Under this standard and approach table 3 is the second page, SLU A2, and table 2 the first.
    l.aggiungi(3, 500, 0, 0);
    gancioTest::pilotaProssima([](FormModale& f) {
        auto& d = dialogo(f);
        EXPECT_EQ(d.PageControl1->tabText(0).toStdString(), "SLU A1");
        EXPECT_EQ(d.LabelTitolo[1]->text().toStdString(), "SLU A2");
        EXPECT_EQ(d.PageControl1->tabText(2).toStdString(), "SLV");
        EXPECT_FALSE(d.PageControl1->isTabVisible(3));
        f.chiudiCon(mrOk);
    });
    inputSollecitazioni(l.p, true);
    // The counter adds up over the three openings of this test: 0 after an untouched OK, 1 after
    // the edit, still 1 after Cancel.
    EXPECT_EQ(l.p.modifiche, 0);

    gancioTest::pilotaProssima([](FormModale& f) {
        auto& d = dialogo(f);
        scrivi(d.AdvStringGrid[1], 1, 1, "600");
        f.chiudiCon(mrOk);
    });
    inputSollecitazioni(l.p, true);
    EXPECT_EQ(l.p.modifiche, 1);
    EXPECT_EQ(l.t(3).N[0], 600);

    gancioTest::pilotaProssima([](FormModale& f) {
        auto& d = dialogo(f);
        // Emptying acts on the dialog's working copy. The copy drops to zero loads while table 3
        // keeps its one load, because Cancel discards the copy.
        d.svuotaPagina(d.AdvStringGrid[1], d.copia(1));
        EXPECT_EQ(d.AdvStringGrid[1]->rowCount(), 21);
        EXPECT_EQ(d.copia(1)->numComb, 0);
        scrivi(d.AdvStringGrid[0], 1, 1, "1");
        f.chiudiCon(mrCancel);
    });
    inputSollecitazioni(l.p, true);
    EXPECT_EQ(l.t(3).numComb, 1);
    EXPECT_EQ(l.t(2).numComb, 0);
    EXPECT_EQ(l.p.modifiche, 1);
}

// Allowable stresses use two pages, static and seismic; the remaining tabs are hidden, and so is
// the import button.
TEST(TDlgSollec3, AllowableStressesPagesWithoutTrevalin)
{
    Unita u(1, 0);
    MetodoImpostato m(MetodoCalcolo::tensioniAmmissibili);
    Lavoro l;
    gancioTest::pilotaProssima([](FormModale& f) {
        auto& d = dialogo(f);
        EXPECT_EQ(d.windowTitle().toStdString(), "Sollecitazioni - Combinazioni");
        EXPECT_EQ(d.PageControl1->tabText(0).toStdString(), "Combinazioni T.A. statiche");
        EXPECT_EQ(d.PageControl1->tabText(1).toStdString(), "Combinazioni T.A. sismiche");
        EXPECT_FALSE(d.PageControl1->isTabVisible(2));
        EXPECT_TRUE(d.ButtonImportDaCombi->isHidden());
        EXPECT_EQ(d.ButtonElTut->text().toStdString(), "Elimina &Tutte");
        f.chiudiCon(mrCancel);
    });
    inputSollecitazioni(l.p, true);
}

TEST(TDlgSollec3, ClickKeepsTwentyEmptyRowsBelow)
{
    Unita u(1, 0);
    MetodoImpostato m(MetodoCalcolo::tensioniAmmissibili);
    Lavoro l;
    l.aggiungi(2, 1, 0, 0);
    l.aggiungi(2, 2, 0, 0);
    l.aggiungi(2, 3, 0, 0);
    gancioTest::pilotaProssima([](FormModale& f) {
        auto& d = dialogo(f);
        QTableWidget* g = d.AdvStringGrid[0];
        EXPECT_EQ(g->rowCount(), 23);
        // A click grows the grid to the clicked row plus 20 and never shrinks it here: row 2 would
        // need 22 rows and 23 exist, while row 40 needs 60.
        d.AdvStringClickCell(g, 2);
        EXPECT_EQ(g->rowCount(), 23);
        d.AdvStringClickCell(g, 40);
        EXPECT_EQ(g->rowCount(), 60);
        EXPECT_EQ(cella(g, 59, 0), "        59");
        // Growth is per grid: the other page stays at its initial 20 rows.
        EXPECT_EQ(d.AdvStringGrid[1]->rowCount(), 20);
        f.chiudiCon(mrCancel);
    });
    inputSollecitazioni(l.p, false);
}

TEST(TDlgSollec3, DeleteSelectedAndDeleteAll)
{
    Unita u(1, 0);
    MetodoImpostato m(MetodoCalcolo::statiLimite);
    Lavoro l;
    l.p.normativa = normativa::ntc2018;
    l.vari.approccioGeotecnico = ApproccioGeotecnico::approccio2;
    for (double n : {1, 2, 3})
        l.aggiungi(2, n, 0, 0);
    RegistratoreUtente ui;
    ui.rispostaDomanda = IDYES;
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = dialogo(f);
        QTableWidget* g = d.AdvStringGrid[0];
        ASSERT_FALSE(d.PageControl1->isTabVisible(1));   // a single page
        // The range covers row 2, columns 1 to 2. A partly selected row is enough to delete its
        // whole combination; load 3 then moves up and the row numbers stay consecutive.
        g->setRangeSelected(QTableWidgetSelectionRange(2, 1, 2, 2), true);
        d.ButtonElSingClick();
        EXPECT_EQ(ui.ultimo()->testo, "Vuoi eliminare le combinazioni selezionate?");
        EXPECT_EQ(cella(g, 2, 1), "3");
        EXPECT_EQ(cella(g, 2, 0), "         2");
        // With a single visible page a plain confirmation is asked, not the choice between this
        // page and all pages.
        d.ButtonElTutClick();
        EXPECT_EQ(ui.ultimo()->titolo, "Conferma");
        EXPECT_EQ(ui.ultimo()->testo, "Vuoi eliminare tutte le combinazioni?");
        EXPECT_EQ(g->rowCount(), 21);
        f.chiudiCon(mrCancel);
    });
    inputSollecitazioni(l.p, false);
    EXPECT_EQ(l.t(2).numComb, 3);
}

TEST(TDlgSollec3, DeleteAllOffersTheChoiceOnSeveralPages)
{
    Unita u(1, 0);
    MetodoImpostato m(MetodoCalcolo::tensioniAmmissibili);
    Lavoro l;
    l.aggiungi(2, 1, 0, 0);
    l.aggiungi(4, 2, 0, 0);
    // Both passes work on the same job, so the order matters: the first empties table 4 and leaves
    // table 2 with its load, which the second then removes.
    for (bool tutte : {false, true}) {
        gancioTest::pilotaProssima([&](FormModale& f) {
            auto& d = dialogo(f);
            d.PageControl1->setCurrentIndex(1);
            // Armed from inside the running step, for the choice form that ButtonElTutClick opens
            // on top of the load dialog. The current page is set beforehand because the first
            // choice names it.
            gancioTest::pilotaProssima([&](FormModale& s) {
                auto& scelta = dynamic_cast<TDlgSelezEliminaTut&>(s);
                EXPECT_EQ(scelta.RadioGroup1->itemIndex(), 0);
                EXPECT_EQ(scelta.RadioGroup1->voce(0)->text().toStdString(),
                          "Elimina tutte le combinazioni Combinazioni T.A. sismiche");
                scelta.RadioGroup1->setItemIndex(tutte ? 1 : 0);
                s.chiudiCon(mrOk);
            });
            d.ButtonElTutClick();
            f.chiudiCon(mrOk);
        });
        inputSollecitazioni(l.p, false);
        EXPECT_EQ(l.t(4).numComb, 0);
        EXPECT_EQ(l.t(2).numComb, tutte ? 0 : 1);
    }
}
