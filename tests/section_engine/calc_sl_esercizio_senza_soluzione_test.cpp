// Service checks whose elastic section has no solution: a plain concrete section under a
// moment that cracks it leaves no compressed concrete and no bars to hold the moment.
#include "section_engine/calc_sl.h"
#include "section_engine/verifica_sezione.h"
#include "sezione_prova.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// 30 x 50 without bars, one combination of 10 t m in each service table, worked on the
// cracked section as the material asks: no bars and no compressed concrete that could hold
// the moment alone, so the cracked analysis has nothing to solve for. (Uncracked, sigma =
// M / W = 1000000 / (30 x 50² / 6) = 80 kg/cm², beyond fcfm = 31.3 kg/cm²: it cracks.)
struct SezioneSenzaFerri : SezioneProva {
    DatiSoll rare{nullptr, 0, 0, 10}, frequenti{nullptr, 0, 0, 10}, quasiPerm{nullptr, 0, 0, 10};

    SezioneSenzaFerri()
    {
        rettangolo(30, 50);
        materialeNtc2008();
        mat.fcfm = 1.2 * mat.fctm;
        for (DatiSoll* t : {&rare, &frequenti, &quasiPerm}) {
            t->numComb = 1;
            t->N[0] = 0;
            t->Mx[0] = -1000000;
            t->My[0] = 0;
        }
    }
};

// The number of times text 20069 names combination 1 for the check given.
int nonFatte(const Diagnostiche& d, const std::string& verifica)
{
    int n = 0;
    for (const Diagnostica& m : d)
        if (m.testo == 20069 && m.verifica == verifica && m.argomenti.size() == 1 &&
            m.argomenti[0] == ArgomentoTesto{1})
            ++n;
    return n;
}

TEST(CalcSlEsercizioSenzaSoluzione, LAnalisiFessurataNonDaTensioni)
{
    SezioneSenzaFerri s;
    CalcSl c(&s.risul, &s.nFerri, s.aree.data(), s.pFerri.data(), &s.mat, &s.forma, &s.soll,
             &s.rare, &s.frequenti, &s.quasiPerm, OpzioniCalcSl{}, s.opz);
    const CalcSl::TensioniElastiche t = c.tensioniElastiche(2, 0, -1000000, 0);
    EXPECT_EQ(t.esito, -1);
    EXPECT_TRUE(t.vertici.empty());
    // A new engine's work stresses are 0, which the checks once read as stresses within
    // 0.6 fck and 0.45 fck: the stress checks passed. The combination cracks a section with
    // no bar to stretch: its stress checks are not made (-1), neither passed nor failed.
    c.verifCombSLETens(0);
    EXPECT_EQ(s.risul.esitoSleTensioniRara, -1);
    EXPECT_EQ(s.risul.esitoSleTensioniQp, -1);
    EXPECT_EQ(s.risul.esitoSleTensioniAcciaio, -1);
    EXPECT_EQ(s.risul.combSleTensioniRara, 1);
    EXPECT_EQ(s.risul.maxTensioneClsRara, 0);
    EXPECT_EQ(s.risul.maxTensioneClsQp, 0);
}

// Through the whole verification, which left the strains of its last ultimate plane (about
// 0.002, read as kg/cm²) where the stresses were missing: the stress checks are not made,
// and the crack checks, not made either, say so.
TEST(CalcSlEsercizioSenzaSoluzione, LaVerificaDiceCheNonSonoFatte)
{
    SezioneSenzaFerri s;
    s.combinazione(-50000, 0, 0);
    const EsitoSezione v = verificaSezione(s.forma, Barre{}, s.mat,
                                           {s.soll, s.rare, s.frequenti, s.quasiPerm},
                                           OpzioniCalcSl{}, s.opz);
    ASSERT_EQ(v.esito, 1);
    const RisulSez2& r = v.risultati;
    EXPECT_EQ(r.esitoSleTensioniRara, -1);
    EXPECT_EQ(r.esitoSleTensioniQp, -1);
    EXPECT_EQ(r.maxTensioneClsRara, 0);
    EXPECT_EQ(r.fessure[sleFrequente].esito, 0);
    EXPECT_EQ(r.fessure[sleQuasiPermanente].esito, 0);
    EXPECT_EQ(r.fessure[sleFrequente].apertura, 0);
    EXPECT_EQ(nonFatte(v.messaggi, "fessure"), 2);   // the frequent and quasi-permanent sets
}

}
