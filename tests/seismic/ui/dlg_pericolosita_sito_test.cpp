/*
 * Checks the site hazard dialog, which finds ag, F0 and TC* from coordinates, a municipality or an
 * island, and derives the return periods from nominal life, class and probabilities. The tests
 * enter a site through the helpers, let the dialog calculate and read its grids, then close it and
 * look at the record and its count of changes. The dialog works on a copy, so the record moves
 * only when a closing is accepted. SLV is row 2 in the Pvr and Tr grids, which start at row 0, but
 * row 3 in the ag and safety level grids, whose limit states start at row 1.
 */
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"
#include "seismic/ui/dlg_pericolosita_sito.h"
#include "seismic/ui/griglia_testi.h"
#include "seismic/ui/lavoro_sismico.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {
using Dlg = TDlgTipoDatiSismici_NTC08;

// The click is what starts the calculation; setting the two coordinates alone leaves the old
// results in place.
void sito(Dlg& d, const char* lon, const char* lat)
{
    d.EditLong->setText(lon);
    d.EditLat->setText(lat);
    d.ButtonCalcola->click();
}

// Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is sent by
// hand. The index is set first, so that a slot reading the current index finds the new one.
void scegli(QComboBox* c, int indice)
{
    c->setCurrentIndex(indice);
    emit c->activated(indice);
}

// Gives the record a hazard that differs at each limit state (ag 1, 2, 3, 4), so that OK can be
// accepted without a calculation. With vrMin already at its computed value, an untouched dialog
// closes without counting a change.
void conPericolosita(DatiSismici2& d)
{
    for (int i = 0; i < 4; ++i) {
        d.ag[i] = 1.0 + i;
        d.F0[i] = 2.4;
        d.TCstar[i] = 0.3;
    }
    d.vrMin = 50; // as the dialog computes it for VN 50, class II
}
}

TEST(DlgPericolositaSito, SiApreConIValoriMemorizzati)
{
    LavoroSismico lavoro;
    RegistratoreUtente ui;
    Dlg d(nullptr, lavoro.sismici);
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_EQ(d.AdvStringGridPvr->testo(1, 2), "10.00");
    EXPECT_EQ(d.AdvStringGridTr->testo(1, 3), "975.00");
    EXPECT_EQ(d.EditperiodoDiRiferimento->text(), "50.00");
    EXPECT_EQ(d.LabelVr->text().toStdString(), caricaTesto(11608, 50.0, 50.0, 50.0));
    EXPECT_EQ(d.AdvStringGridAgFOTC->testo(1, 1), "0.00000000");
    EXPECT_EQ(d.AdvStringGridLivSicurezza->testo(0, 4), "100");
    EXPECT_EQ(d.ComboBoxComuni->count(), 7900);
    EXPECT_EQ(d.ComboBoxComuni->currentIndex(), 1);
    EXPECT_EQ(d.ComboBoxIsola->count(), 20);
    EXPECT_TRUE(d.RadioButtonCoord->isChecked());
    EXPECT_EQ(d.AdvStringGridNodiIntorno->testo(0, 1), ""); // no calculation yet
    EXPECT_EQ(d.EditLong->text(), "11.7910");
    // Opening only shows stored values: the request to recompute the spectra is raised by a
    // calculation, as the next test finds after OK.
    EXPECT_EQ(d.copia().ricalcolaSpettri, 0);
}

TEST(DlgPericolositaSito, LAquilaDaiQuattroNodi)
{
    LavoroSismico lavoro;
    RegistratoreUtente ui;
    // The hook has to be in place before ShowModal, which does not return until the form is
    // closed. The steps inside run on the open form, and their chiudiCon(mrOk) supplies the result
    // checked below.
    gancioTest::pilotaProssima([](FormModale& f) {
        auto& d = dynamic_cast<Dlg&>(f);
        sito(d, "13.3995", "42.3498");
        EXPECT_EQ(d.AdvStringGridNodiIntorno->testo(0, 1), "26306");
        EXPECT_EQ(d.AdvStringGridNodiIntorno->testo(3, 4), "2.5044");
        EXPECT_EQ(d.AdvStringGridTr->testo(1, 0), "30");
        // TR = -VR / ln(1 - Pvr): with VR 50 and 10 % it is 50 / 0.10536 = 474.6, shown and stored
        // as 475.
        EXPECT_EQ(d.AdvStringGridTr->testo(1, 2), "475");
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(d.AdvStringGridAgFOTC->numero(1, i + 1), agLAquila[i], 1e-6);
        EXPECT_EQ(d.AdvStringGridAgFOTC->testo(2, 3).size(), std::string("2.36355150").size());
        // A safety level of 50 % halves ag at the next run.
        d.AdvStringGridLivSicurezza->imposta(0, 3, "50");
        d.ButtonCalcola->click();
        EXPECT_NEAR(d.AdvStringGridAgFOTC->numero(1, 3), agLAquila[2] / 2, 1e-6);
        // The level goes back to 100 % before OK, so the ag stored equals the grid value in
        // agReticolo.
        d.AdvStringGridLivSicurezza->imposta(0, 3, "100");
        d.ButtonCalcola->click();
        EXPECT_TRUE(f.chiudiCon(mrOk));
    });
    Dlg d(nullptr, lavoro.sismici);
    EXPECT_EQ(d.ShowModal(), mrOk);
    EXPECT_EQ(ui.contaBox(), 0);
    const DatiSismici2& s = lavoro.sismici;
    EXPECT_NEAR(s.ag[2], 2.607429, 1e-6);
    EXPECT_NEAR(s.agReticolo[2], 2.607429, 1e-6);
    EXPECT_NEAR(s.F0[2], 2.363552, 1e-6);
    EXPECT_NEAR(s.TCstar[2], 0.346525, 1e-6);
    EXPECT_EQ(s.TR[2], 475.0);
    EXPECT_EQ(s.longitudine, 13.3995);
    EXPECT_EQ(s.ricalcolaSpettri, 1);
    EXPECT_EQ(lavoro.modifiche, 1);
}

TEST(DlgPericolositaSito, SitoFuoriDalReticolo)
{
    LavoroSismico lavoro;
    RegistratoreUtente ui;
    conPericolosita(lavoro.sismici);
    Dlg d(nullptr, lavoro.sismici);
    sito(d, "18.9", "46.5");
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(20079));
    // A failed run empties the results, even those the record brought in. OK then finds no hazard
    // and is refused with a message of its own, leaving the record as it was.
    EXPECT_EQ(d.AdvStringGridAgFOTC->testo(1, 1), "");
    EXPECT_EQ(d.AdvStringGridNodiIntorno->testo(0, 1), "");
    EXPECT_FALSE(d.chiudiCon(mrOk));
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(20084));
    EXPECT_EQ(lavoro.modifiche, 0);
}

TEST(DlgPericolositaSito, IsolaELaSuaLista)
{
    LavoroSismico lavoro;
    RegistratoreUtente ui;
    Dlg d(nullptr, lavoro.sismici);
    sito(d, "13.3995", "42.3498");
    d.RadioButtonIsola->click(); // runs at once for "Sardegna", the stored island
    EXPECT_FALSE(d.ComboBoxComuni->isEnabled());
    EXPECT_FALSE(d.EditLat->isEnabled());
    EXPECT_FALSE(d.ButtonCercaConGoogle->isEnabled());
    EXPECT_TRUE(d.ComboBoxIsola->isEnabled());
    EXPECT_EQ(d.AdvStringGridAgFOTC->testo(1, 3), "0.50000000");
    EXPECT_EQ(d.AdvStringGridAgFOTC->testo(2, 3), "2.88000000");
    // An island takes its values from its own list, so the nodes left by the coordinate run are
    // cleared.
    EXPECT_EQ(d.AdvStringGridNodiIntorno->testo(0, 1), "");
    scegli(d.ComboBoxIsola, 12); // Tremiti: group 3
    EXPECT_NE(d.AdvStringGridAgFOTC->testo(1, 3), "0.50000000");
    // Set directly and not through scegli, so no calculation starts here; the button then meets
    // the missing choice and reports it. That message does not block OK, which stores the index
    // -1.
    d.ComboBoxIsola->setCurrentIndex(-1);
    d.ButtonCalcola->click();
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(20077));
    EXPECT_TRUE(d.chiudiCon(mrOk));
    EXPECT_EQ(lavoro.sismici.sitoDaCoordinate, 0);
    EXPECT_EQ(lavoro.sismici.indiceIsola, -1);
}

TEST(DlgPericolositaSito, ComuneClasseEProbabilita)
{
    LavoroSismico lavoro;
    RegistratoreUtente ui;
    Dlg d(nullptr, lavoro.sismici);
    int aquila = d.ComboBoxComuni->findText("L'Aquila (AQ)");
    // findText gives -1 when the name is absent, so this stops the test before a wrong entry is
    // chosen.
    ASSERT_GT(aquila, 0);
    scegli(d.ComboBoxComuni, aquila);
    EXPECT_EQ(d.EditLong->text(), "13.3995");
    EXPECT_EQ(d.AdvStringGridNodiIntorno->testo(0, 1), "26306");

    // Emptied on purpose: finding 26306 here again proves that the change of class ran the
    // calculation.
    d.AdvStringGridNodiIntorno->svuota(0, 3, 1, 4);
    scegli(d.ComboBoxClasse, 2); // class III: CU 1.5, VR 75, a new run
    EXPECT_EQ(d.EditCoeffCU->text(), "1.5");
    EXPECT_EQ(d.EditperiodoDiRiferimento->text(), "75.00");
    // 75 / 0.10536 = 711.8, shown as 712; with the 5 % typed below, 75 / 0.05129 = 1462.
    EXPECT_EQ(d.AdvStringGridTr->testo(1, 2), "712");
    EXPECT_EQ(d.AdvStringGridNodiIntorno->testo(0, 1), "26306");

    d.AdvStringGridPvr->imposta(1, 2, "5"); // the TR cell follows at once
    EXPECT_EQ(d.AdvStringGridTr->testo(1, 2), "1462");

    // Type 1 resets VN to 10: VR is held at its minimum 35.
    scegli(d.ComboBoxTipoCostruz, 0);
    // VN 10 × CU 1.5 would give only 15.
    EXPECT_EQ(d.EditperiodoDiRiferimento->text(), "35.00");
    d.EditLong->setText("12"); // typing a coordinate runs nothing
    EXPECT_EQ(d.AdvStringGridNodiIntorno->testo(0, 1), "26306");
    EXPECT_EQ(ui.contaBox(), 0);
}

TEST(DlgPericolositaSito, TipoEVitaNominaleInDisaccordo)
{
    LavoroSismico lavoro;
    RegistratoreUtente ui;
    conPericolosita(lavoro.sismici);
    lavoro.sismici.tipoCostruzione = 0; // type 1 with VN 50
    Dlg d(nullptr, lavoro.sismici);
    // Yes goes back to the dialog to correct the data, No accepts the disagreement and closes. The
    // message counts types from 1, so index 0 appears as type 1.
    ui.risposte = {IDYES};
    EXPECT_FALSE(d.chiudiCon(mrOk));
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(20080, 1, std::string(">10 anni")));
    ui.risposte = {IDNO};
    EXPECT_TRUE(d.chiudiCon(mrOk));
    EXPECT_EQ(ui.contaBox(), 2);
    EXPECT_EQ(lavoro.modifiche, 0); // nothing else changed

    Dlg senzaLimiti(nullptr, lavoro.sismici);
    senzaLimiti.CheckBoxRimuoviLimiti->setChecked(true);
    EXPECT_TRUE(senzaLimiti.chiudiCon(mrOk));
    // The count is still 2: with the limits removed the question is not asked.
    EXPECT_EQ(ui.contaBox(), 2);
    EXPECT_EQ(lavoro.sismici.rimuoviLimiti, 1);
}

// A probability typed with a comma is a number; one that is none keeps the dialog open on
// its cell with the field's message.
TEST(DlgPericolositaSito, UnaProbabilitaCheNonENumeroERifiutata)
{
    LavoroSismico lavoro;
    RegistratoreUtente ui;
    conPericolosita(lavoro.sismici);
    Dlg d(nullptr, lavoro.sismici);
    // Qt's item takes (row, column), so this is the SLV probability, the same cell that testo(1,
    // 2) reads.
    d.AdvStringGridPvr->item(2, 1)->setText("dieci");
    EXPECT_FALSE(d.chiudiCon(mrOk));
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, "Nella casella \"Pvr % (Art. 3.2.1), SLV\",\n" + caricaTesto(10338));
    EXPECT_EQ(d.AdvStringGridPvr->currentRow(), 2);
    d.AdvStringGridPvr->item(2, 1)->setText("10,5");
    EXPECT_TRUE(d.chiudiCon(mrOk));
    // Probabilities are kept in percent, 10.5 and not 0.105.
    EXPECT_EQ(lavoro.sismici.PVR[2], 10.5);
}

// A new job has no hazard yet: Cancel must still let the user out, and copies nothing.
TEST(DlgPericolositaSito, AnnullaChiudeAncheSenzaPericolosita)
{
    LavoroSismico lavoro;
    RegistratoreUtente ui;
    DatiSismici2 prima = lavoro.sismici;
    Dlg d(nullptr, lavoro.sismici);
    d.EditVitaNominale->setText("100");
    EXPECT_TRUE(d.chiudiCon(mrCancel));
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_TRUE(lavoro.sismici == prima);
    EXPECT_EQ(lavoro.modifiche, 0);
}

TEST(DlgPericolositaSito, TabelleMancantiEMappa)
{
    // With false the site tables are not copied into the install folder. The dialog reports it
    // while it is being built, so the first message is there before any click.
    LavoroSismico lavoro(false);
    RegistratoreUtente ui;
    Dlg d(nullptr, lavoro.sismici);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(20076));
    EXPECT_EQ(d.ComboBoxComuni->count(), 0);
    d.ButtonCalcola->click();
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(10388, std::string("TabCoordGeo.dat")));
    d.RadioButtonIsola->click();
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(20078));
    // Island mode disables this button, and click() does nothing on a disabled button.
    d.ButtonCercaConGoogle->setEnabled(true);
    d.ButtonCercaConGoogle->click();
    // Opening the map is recorded as an address event, not as a message box.
    ASSERT_EQ(ui.ultimo()->genere, EventoUtente::Indirizzo);
    EXPECT_NE(ui.ultimo()->testo.find("/mappa.htm"), std::string::npos);
}
