/*
 * Checks the chain from site hazard to design coefficients: soil factors Ss and Cc, topographic
 * factor St, the spectrum's corner periods, then beta, amax, kh, kv and the bearing capacity
 * factors zc, zq and zg. The four limit states share one index order, and index 2, the SLV, drives
 * the three z factors. ag is in tenths of g, and most expected values can be worked by hand from
 * the inputs beside them.
 */
#include "common/fixtures.h"
#include "seismic/coefficienti_sismici.h"
#include "seismic/dati_sismici2.h"
#include "seismic/spettro_risposta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Spettro, SsECcPerCategoriaDiSottosuolo)
{
    // ag 2.5 (0.25 g), F0 2.4, TC* 0.3: F0 ag/g = 0.6.
    struct Caso { int categoria; double ag, f0, tc, ss, cc; };
    // Categories 0 to 4 are soils A to E. For C, Ss = 1.70 - 0.60 × 0.6 = 1.34. For D the bounds
    // show at the extremes: ag 0 stops at 1.8 and ag 10 at 0.9. An index outside the range gives
    // zero for both factors.
    const Caso casi[] = {
        {0, 2.5, 2.4, 0.3, 1.0, 1.0},
        {1, 2.5, 2.4, 0.3, 1.16, 1.10 * std::pow(0.3, -0.20)},
        {1, 10.0, 2.4, 0.3, 1.0, 1.10 * std::pow(0.3, -0.20)}, // 1.40 - 0.96: lower bound
        {1, 0.0, 2.4, 0.3, 1.2, 1.10 * std::pow(0.3, -0.20)},  // upper bound
        {2, 2.5, 2.4, 0.3, 1.34, 1.562210},
        {3, 2.5, 2.4, 0.3, 1.5, 1.25 / std::sqrt(0.3)},
        {3, 0.0, 2.4, 0.3, 1.8, 2.282177},
        {3, 10.0, 2.4, 0.3, 0.9, 2.282177},
        {4, 2.5, 2.4, 0.3, 1.34, 1.15 * std::pow(0.3, -0.40)},
        {2, 2.5, 2.4, 0.0, 1.34, 0.0}, // no hazard yet: no finite Cc
        {5, 2.5, 2.4, 0.3, 0.0, 0.0},  {-1, 2.5, 2.4, 0.3, 0.0, 0.0},
    };
    for (const Caso& c : casi) {
        CcSs v = calcolaCcSs(c.categoria, c.ag, c.f0, c.tc);
        EXPECT_NEAR(v.Ss, c.ss, 1e-12) << c.categoria << " " << c.ag;
        EXPECT_NEAR(v.Cc, c.cc, 1e-6) << c.categoria << " " << c.ag;
    }
}

TEST(Spettro, ParametriCategoriaCT1)
{
    CcSs v = calcolaCcSs(2, 2.5, 2.4, 0.3);
    // The spectrum is worked from the values as displayed, rounded to three decimals. TC is
    // therefore 0.3 × 1.562 = 0.4686; the unrounded Cc 1.562210 would give 0.468663 and fail the
    // tolerance below. The initialisers follow the member order, Cc before Ss.
    CcSs mostrati{valoreMostrato3(v.Cc), valoreMostrato3(v.Ss)};
    EXPECT_EQ(mostrati.Cc, 1.562);
    ParametriSpettro p = calcolaParametriSpettro(mostrati, calcolaSt(0, 0.7), 2.5, 2.4, 0.3);
    EXPECT_NEAR(p.S, 1.340, 1e-12);
    EXPECT_NEAR(p.TC, 0.4686, 1e-12);
    // TB is a third of TC. TD = 4 × 0.25 + 1.6 = 2.6 and Fv = 1.35 × 2.4 × √0.25 = 1.62.
    EXPECT_NEAR(p.TB, 0.1562, 1e-12);
    EXPECT_NEAR(p.TD, 2.6, 1e-12);
    EXPECT_NEAR(p.Fv, 1.62, 1e-12);
    EXPECT_EQ(valoreMostrato3(p.TB), 0.156);
    EXPECT_EQ(valoreMostrato3(p.TC), 0.469);
}

TEST(Spettro, AmplificazioneTopograficaESmorzamento)
{
    struct Caso { int cat; double hH, st; };
    // St grows linearly with the height ratio from 1 at the foot to the category's full value at
    // the top: category 3 at half height gives 1 + 0.4 × 0.5 = 1.2.
    const Caso casi[] = {{0, 0.3, 1.0}, {0, 1.0, 1.0}, {1, 1.0, 1.2}, {2, 0.5, 1.1},
                         {3, 0.5, 1.2}, {3, 1.0, 1.4}, {3, 0.0, 1.0}};
    for (const Caso& c : casi)
        EXPECT_NEAR(calcolaSt(c.cat, c.hH), c.st, 1e-12) << c.cat << " " << c.hH;
    EXPECT_EQ(baseSt(3), 1.4);
    EXPECT_EQ(baseSt(4), 0.0);
    EXPECT_EQ(baseSt(-1), 0.0);
    EXPECT_DOUBLE_EQ(fattoreSmorzamento(5), 1.0);
    EXPECT_NEAR(fattoreSmorzamento(10), std::sqrt(10.0 / 15.0), 1e-12);
    // √(10/35) is 0.535, so the lower limit 0.55 applies.
    EXPECT_EQ(fattoreSmorzamento(30), 0.55);
}

TEST(Coefficienti, BetaDallaTabella)
{
    // NTC 2008 Table 7.11.I, ag in g: 0.2 < ag <= 0.4: A 0.30, B-E 0.28;
    // 0.1 < ag <= 0.2: A 0.27, B-E 0.24; ag <= 0.1: 0.20 for all. ag is kept in tenths
    // of g, so each band edge is checked on both sides for every soil class (A = 0 .. E = 4).
    // 1.98 (0.198 g) is in the middle band: 0.24, not 0.28 (1.98 / 9.81 would be 0.2019).
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso { double ag, betaA, betaBE; };
    // 1.0 and 2.0 still belong to the lower band. Read as m/s², 1.0 would be 0.102 g and wrongly
    // give 0.27. Above 0.4 g the last band goes on, and NaN must end in the lowest one.
    const Caso casi[] = {
        {0.0, 0.20, 0.20}, {0.98, 0.20, 0.20}, {0.981, 0.20, 0.20}, {1.0, 0.20, 0.20},
        {1.0001, 0.27, 0.24}, {1.5, 0.27, 0.24}, {1.98, 0.27, 0.24}, {2.0, 0.27, 0.24},
        {2.0001, 0.30, 0.28}, {2.5, 0.30, 0.28}, {4.0, 0.30, 0.28}, {5.0, 0.30, 0.28},
        {nan, 0.20, 0.20},
    };
    for (const Caso& k : casi)
        for (int cat = 0; cat <= 4; ++cat)
            EXPECT_EQ(calcolaBeta(cat, k.ag), cat == 0 ? k.betaA : k.betaBE) << cat << " " << k.ag;
}

TEST(Coefficienti, RecordPredefinitoENullo)
{
    ProprietarioProva p;
    DatiSismici2 d(&p);
    d.impostaDefault();
    calcolaCoefficienti(d, 30.0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d.amax[i], 0.0);
        // Beta is 0.20 even without hazard, so the zero kh comes from amax alone.
        EXPECT_EQ(d.betaS[i], 0.20);
        EXPECT_EQ(d.kh[i], 0.0);
        EXPECT_EQ(d.kv[i], 0.0);
    }
    EXPECT_EQ(d.zc, 1.0);
    EXPECT_EQ(d.zq, 1.0);
    EXPECT_EQ(d.zg, 1.0);
}

TEST(Coefficienti, SitoInCategoriaC)
{
    ProprietarioProva p;
    DatiSismici2 d(&p);
    d.impostaDefault();
    d.catSottosuolo = 2;
    d.ag = {0.5, 0.7, 2.5, 3.2};
    d.S = {1.5, 1.5, 1.34, 1.3};
    calcolaCoefficienti(d, 30.0);
    // The float literal has to stay: 980.665f is about 2.2e-5 below 980.665, which would move amax
    // by some 7e-8, far over the 1e-12 tolerance.
    const double c = 0.01 * 980.665f;
    // SLV: amax = 2.5 × 1.34 × g / 10 = 3.2852 m/s², beta 0.28, kh = 0.28 × 0.335.
    EXPECT_NEAR(d.amax[2], 0.335 * c, 1e-12);
    EXPECT_NEAR(d.amax[2], 3.2852, 1e-4);
    EXPECT_EQ(d.betaS[2], 0.28);
    EXPECT_NEAR(d.kh[2], 0.0938, 1e-12);
    // kv is half of kh.
    EXPECT_NEAR(d.kv[2], 0.0469, 1e-12);
    EXPECT_EQ(d.betaS[0], 0.20); // ag 0.05 g
    EXPECT_NEAR(d.kh[0], 0.20 * 0.075, 1e-12);
    // zc = 1 - 0.32 kh, zq = zg = (1 - kh / tan 30°)^0.35.
    EXPECT_NEAR(d.zc, 1 - 0.32 * 0.0938, 1e-12);
    EXPECT_NEAR(d.zq, 0.939833, 1e-6);
    EXPECT_EQ(d.zg, d.zq);

    // With no friction angle tan φ is 0 and the ratio kh / tan φ has no value; the factors return
    // to 1, replacing the reduced ones of the previous call.
    calcolaCoefficienti(d, 0.0);
    EXPECT_EQ(d.zc, 1.0);
    EXPECT_EQ(d.zq, 1.0);
}

TEST(Coefficienti, FattoreZq)
{
    EXPECT_NEAR(fattoreCorrezioneZq(0.1, 30), 0.935598, 1e-6);
    EXPECT_EQ(fattoreCorrezioneZq(0.0, 30), 1.0);
    // kh above tan phi: the thrust exceeds the friction, no bearing capacity is left.
    EXPECT_EQ(fattoreCorrezioneZq(0.1, 5), 0.0);
    // At kh equal to tan φ the base of the power is already 0; beyond it the base is negative, and
    // a power of 0.35 would give NaN.
    EXPECT_EQ(fattoreCorrezioneZq(std::tan(20 * M_PI / 180), 20), 0.0);
}
