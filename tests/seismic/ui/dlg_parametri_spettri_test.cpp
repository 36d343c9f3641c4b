/*
 * Checks how the spectrum parameter dialog turns site data into S, TB, TC, TD and Fv, and what it
 * writes back when it closes. The tests fill the seismic record of a LavoroSismico, open the
 * dialog on it, drive its controls and compare the grid text with values that can be worked out by
 * hand. RegistratoreUtente is created before the dialog and collects the message boxes. Grid cells
 * are addressed as (column, row) through testo and imposta, but as (row, column) through Qt's
 * item.
 */
#include "foundation/testi.h"
#include "foundation/ui/gruppo_radio.h"
#include "platform/interfaccia_utente.h"
#include "seismic/ui/dlg_parametri_spettri.h"
#include "seismic/ui/griglia_testi.h"
#include "seismic/ui/lavoro_sismico.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {
using Dlg = TDlgTipoDatiSismici_NTC08_Quz;

// ag 0.25 g, F0 2.4, TC* 0.3 at every limit state, soil C, T1, never computed.
void sitoC(DatiSismici2& d)
{
    for (int i = 0; i < 4; ++i) {
        d.ag[i] = 2.5;
        d.F0[i] = 2.4;
        d.TCstar[i] = 0.3;
    }
    d.catSottosuolo = 2;
    d.catTopogr = 0;
}

// Leaves out column 0, so a whole limit state compares in one expectation. In
// AdvStringGridParSpettri the order is S, TB, TC, TD, Fv, and row 3 is array index 2.
std::vector<std::string> riga(const GrigliaTesti* g, int r)
{
    std::vector<std::string> v;
    for (int c = 1; c < g->columnCount(); ++c)
        v.push_back(g->testo(c, r));
    return v;
}
}

TEST(DlgParametriSpettri, RecordNuovoCalcolatoAllApertura)
{
    LavoroSismico lavoro;
    RegistratoreUtente ui;
    sitoC(lavoro.sismici);
    lavoro.sismici.classDutt = 0;
    lavoro.sismici.nonUsareGR = 1;
    Dlg d(nullptr, lavoro.sismici);
    using V = std::vector<std::string>;
    // Ss = 1.70 - 0.60 × 2.4 × 0.25 = 1.34, which is also S because St is 1. TC = 1.562 × 0.3 =
    // 0.469, TB = TC / 3 = 0.156, TD = 4 × 0.25 + 1.6 = 2.6, Fv = 1.35 × 2.4 × √0.25 = 1.62.
    EXPECT_EQ(riga(d.AdvStringGridParSpettri, 3), (V{"1.340", "0.156", "0.469", "2.600", "1.620"}));
    EXPECT_EQ(d.AdvStringGridParCcSs->testo(0, 3), "1.562");
    EXPECT_EQ(d.AdvStringGridParCcSs->testo(1, 3), "1.340");
    EXPECT_EQ(d.EditCoefAmplTopogSt->text(), "1.00");
    EXPECT_EQ(d.AdvStringGridSpettriVert->testo(1, 1), "0.050");
    EXPECT_EQ(d.LabelEta082->text(), "1.000");
    EXPECT_FALSE(d.AdvStringGridParCcSs->item(1, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(d.AdvStringGridParSpettri->item(1, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(d.chiudiCon(mrOk));
    EXPECT_EQ(ui.contaBox(), 0);
    const DatiSismici2& s = lavoro.sismici;
    EXPECT_EQ(s.S[2], 1.34);
    EXPECT_EQ(s.TB[2], 0.156); // stored as shown
    EXPECT_EQ(s.TC[2], 0.469);
    EXPECT_EQ(s.Fv[0], 1.62);
    EXPECT_EQ(s.TDVert, 1.0);
    EXPECT_EQ(s.classDutt, 0);   // the hidden ductility controls keep the record's values
    EXPECT_EQ(s.nonUsareGR, 1);
    EXPECT_EQ(lavoro.modifiche, 1);

    // Opened again and accepted at once: every value already has its shown decimals.
    Dlg ancora(nullptr, lavoro.sismici);
    EXPECT_TRUE(ancora.chiudiCon(mrOk));
    EXPECT_EQ(lavoro.modifiche, 1);
}

TEST(DlgParametriSpettri, CategorieTopograficheEDiSottosuolo)
{
    LavoroSismico lavoro;
    RegistratoreUtente ui;
    sitoC(lavoro.sismici);
    lavoro.sismici.hHPendio = 0.5;
    Dlg d(nullptr, lavoro.sismici);
    d.RadioGroupCatTopogr->voce(3)->click(); // T4 at half height: St 1.2
    EXPECT_EQ(d.EditCoefAmplTopogSt->text(), "1.20");
    EXPECT_EQ(d.AdvStringGridParSpettri->testo(1, 1), "1.608");
    // The typed TC is a probe: it survives a change of St, which touches S alone (1.34 × 1.1 =
    // 1.474), and is lost when the soil category changes.
    d.AdvStringGridParSpettri->imposta(3, 2, "0.9");
    d.EditCoefAmplTopogSt->setText("1.1"); // only column S is rewritten
    EXPECT_EQ(d.AdvStringGridParSpettri->testo(1, 2), "1.474");
    EXPECT_EQ(d.AdvStringGridParSpettri->testo(3, 2), "0.9");
    d.EdithHPendio->setText("1.5"); // out of range: message, St the base value
    EXPECT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(d.EditCoefAmplTopogSt->text(), "1.40");
    d.EdithHPendio->setText("1");
    d.RadioGroupCatSottosuolo->voce(1)->click(); // B: every column is computed again
    EXPECT_EQ(d.AdvStringGridParCcSs->testo(1, 1), "1.160");
    EXPECT_EQ(d.AdvStringGridParSpettri->testo(3, 2), "0.420"); // Cc 1.10 × 0.3^-0.2 shown 1.399
    d.RadioGroupCatSottosuolo->voce(0)->click();
    EXPECT_EQ(d.AdvStringGridParCcSs->testo(0, 1), "1.000");
    // Soil A has Ss 1, so S equals St, which is 1.40 at full slope height.
    EXPECT_EQ(d.AdvStringGridParSpettri->testo(1, 1), "1.400");
}

TEST(DlgParametriSpettri, PeriodiFuoriOrdine)
{
    LavoroSismico lavoro;
    RegistratoreUtente ui;
    sitoC(lavoro.sismici);
    Dlg d(nullptr, lavoro.sismici);
    d.AdvStringGridParSpettri->imposta(3, 3, "0.1"); // TC below TB for SLV
    // Result 4 passes through the same check of the periods as mrOk, and further down it stores
    // the record too.
    EXPECT_FALSE(d.chiudiCon(4));
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(20083));
    EXPECT_FALSE(d.chiudiCon(mrOk));
    // The horizontal TC is put right on the next line, so the refusal that follows comes from the
    // vertical spectrum alone.
    d.AdvStringGridSpettriVert->imposta(3, 1, "0.1"); // vertical TD below TC
    d.AdvStringGridParSpettri->imposta(3, 3, "0.23456");
    EXPECT_FALSE(d.chiudiCon(mrOk));
    d.AdvStringGridSpettriVert->imposta(3, 1, "1");
    EXPECT_TRUE(d.chiudiCon(4));
    EXPECT_EQ(lavoro.sismici.TC[2], 0.23456); // typed values are stored as typed
    // The three refused closings counted no change; only the accepted one did.
    EXPECT_EQ(lavoro.modifiche, 1);
}

TEST(DlgParametriSpettri, RicalcoloChiestoEAnnulla)
{
    LavoroSismico lavoro;
    RegistratoreUtente ui;
    sitoC(lavoro.sismici);
    {
        Dlg d(nullptr, lavoro.sismici);
        ASSERT_TRUE(d.chiudiCon(mrOk));
    }
    DatiSismici2 prima = lavoro.sismici;
    lavoro.sismici.ag = {5, 5, 5, 5};
    // The record already holds spectra computed for ag 2.5, with TD 2.6. This flag makes the
    // opening compute them again from the new ag.
    lavoro.sismici.ricalcolaSpettri = 1;
    Dlg d(nullptr, lavoro.sismici);
    EXPECT_EQ(d.AdvStringGridParSpettri->testo(4, 1), "3.600"); // TD = 4 × 0.5 + 1.6
    d.ButtonRicalcola->click();
    EXPECT_TRUE(d.chiudiCon(mrCancel));
    EXPECT_EQ(lavoro.sismici.TD, prima.TD);
    // Cancel keeps the request pending as well as the old spectra, so the flag is not used up by a
    // calculation the user dropped.
    EXPECT_EQ(lavoro.sismici.ricalcolaSpettri, 1);
}
