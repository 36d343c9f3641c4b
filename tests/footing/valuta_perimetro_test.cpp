#include "footing/valuta_perimetro.h"
#include "sections/forma_sez.h"

#include "punti_prova.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;
}

TEST(ValutaPerimetro, InnerSquareColumnAtTwiceD)
{
    // 400 x 400, d = 400, a = 2d = 800, base 4 x 4 m (p = 0.0625 MPa), M with its
    // eccentricity along y 100 kNm.
    DatiPerimPunz b = blocco(400, 4000);
    b.mEdY = 1e8;
    ASSERT_EQ(valutaPerimetro(800, b), 1);
    const RisulPunz& r = b.perimetro;
    // u = 2 (c1 + c2) + 2 pi a = 1600 + 1600 pi.
    EXPECT_NEAR(r.u, 1600 + 1600 * pi, 1e-9);
    // A = c1 c2 + 2 (c1 + c2) a + pi a² = 3,450,619 mm²; VEd,red = VEd - A p.
    EXPECT_NEAR(r.area, 3450619.30, 0.01);
    EXPECT_NEAR(r.vEdRid, 784336.29, 0.01);
    // k = 1 + sqrt(200/d) = 1.7071 (EN 1992-1-1 6.4.4(1)).
    EXPECT_NEAR(r.kEcc, 1.70711, 1e-5);
    // W1 by eq. 6.41 = 4,445,310 mm²; k1 = 0.6 for c1/c2 = 1 (Table 6.1);
    // beta = 1 + k1 M u / (VEd,red W1) = 1 + 0.6 x 1e8 x 6626.55 / (784336 x 4445310)
    // = 1.11403.
    EXPECT_NEAR(r.w12[0], 4445309.6, 0.1);
    EXPECT_NEAR(r.k12[0], 0.6, 1e-12);
    EXPECT_EQ(r.k12[1], -1);   // no moment along x: not computed
    EXPECT_NEAR(r.beta, 1.114034, 1e-6);
    // vEd = beta VEd,red / (u d) = 0.32965 MPa.
    EXPECT_NEAR(r.vEdTens, 0.329650, 1e-6);
    // vRd,c = 0.18/1.5 x 1.7071 x (100 x 0.005 x 25)^(1/3) x 2d/a = 0.47542 (eq. 6.50)
    // above vmin = 0.035 k^1.5 sqrt(fck) = 0.39033.
    EXPECT_NEAR(r.cRdc, 0.12, 1e-12);
    EXPECT_NEAR(r.vMin, 0.390327, 1e-6);
    EXPECT_NEAR(r.resistenza, 0.475421, 1e-6);
    EXPECT_NEAR(r.rapporto, 0.693386, 1e-6);
}

TEST(ValutaPerimetro, SizeFactorIsCappedAtTwo)
{
    for (double d : {200.0, 40.0}) {
        DatiPerimPunz b = blocco(400, 4000);
        b.d = d;
        ASSERT_EQ(valutaPerimetro(2 * d, b), 1);
        EXPECT_EQ(b.perimetro.kEcc, 2.0) << d;
    }
}

TEST(ValutaPerimetro, NoMomentsGiveUOverUStarAtAnEdgeOrCorner)
{
    // Without moments an inner column keeps beta = 1, but an edge or corner column stands
    // off its perimeter's centroid: beta is the limit of the inward case, u/u*
    // (EN 1992-1-1 6.4.3(4)), not 1. Column 400 x 400, d = 400, a = d = 400:
    //   edge:   u = pi a + 2 cy + cx = 400 pi + 1200, u* = 400 pi + 2 min(1.5 d, cy/2) + cx
    //           = 400 pi + 800: beta = 2456.637 / 2056.637 = 1.194492;
    //   corner: u = pi/2 a + cx + cy = 200 pi + 800, u* = 200 pi + 200 + 200:
    //           beta = 1428.319 / 1028.319 = 1.388985.
    // Across the base or at three edges the perimeter is the column's own width: 1.
    struct Caso {
        const char* nome;
        Punti pilastro;
        int codice;
        double beta;
    };
    const Caso casi[] = {
        {"inner", rettangolo(400, 400), pilastroInterno, 1.0},
        {"edge", rettangolo(400, 400, 0, -1300), pilastroBordo, 1.194492},
        {"corner", rettangolo(400, 400, -1300, -1300), pilastroAngolo, 1.388985},
        {"across the base", rettangolo(3000, 400), pilastroDueBordiOpposti, 1.0},
        {"three edges", rettangolo(3000, 400, 0, 1300), pilastroTreBordi, 1.0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        DatiPerimPunz b = blocco(400, 3000);
        b.pilastro = c.pilastro;
        dimensioniContorno(b.pilastro, b.cx, b.cy);
        b.posizione = posizionePilastro(b.pilastro, b.base, b.bordiToccati, b.indiceBordo);
        ASSERT_EQ(b.posizione, c.codice);
        b.pressioneMedia = 0.01;
        ASSERT_EQ(valutaPerimetro(400, b), 1);
        EXPECT_NEAR(b.perimetro.beta, c.beta, 1e-6);
        // A vanishing inward moment gives the same beta: no jump at zero.
        DatiPerimPunz m = b;
        m.mEdY = c.codice == pilastroAngolo || c.codice == pilastroBordo ? -1 : 0;
        m.mEdX = c.codice == pilastroAngolo ? 1 : 0;
        m.perimetro.azzera();
        ASSERT_EQ(valutaPerimetro(400, m), 1);
        EXPECT_NEAR(m.perimetro.beta, b.perimetro.beta, 1e-9);
    }
    // Edge column with only a moment along the edge: u/u* plus its own term, never 1 + term.
    DatiPerimPunz b = blocco(400, 3000, 0, -1300);
    b.mEdX = 1e7;
    ASSERT_EQ(valutaPerimetro(400, b), 1);
    double termine = b.perimetro.k12[1] * 1e7 * b.perimetro.u / (b.perimetro.vEdRid * b.perimetro.w12[1]);
    EXPECT_NEAR(b.perimetro.beta, 1.194492 + termine, 1e-6);
}

TEST(ValutaPerimetro, EdgeColumnWithInwardMomentTakesUOverUStar)
{
    // Column 400 x 400 on the bottom edge (x along it, the base towards +y), a = 2d = 800:
    // u = pi a + 2 cy + cx = 800 pi + 1200; u* keeps min(1.5 d, cy/2) = 200 of each leg:
    // 800 pi + 800; beta = u/u* = 1.12073 (EN 1992-1-1 6.4.3(4)).
    DatiPerimPunz b = blocco(400, 3000, 0, -1300);
    ASSERT_EQ(b.posizione, pilastroBordo);
    b.mEdY = -1e7;
    ASSERT_EQ(valutaPerimetro(800, b), 1);
    EXPECT_NEAR(b.perimetro.u, 800 * pi + 1200, 1e-9);
    EXPECT_NEAR(b.perimetro.uRidotto, 800 * pi + 800, 1e-9);
    EXPECT_NEAR(b.perimetro.beta, 1.120727, 1e-6);
}

TEST(ValutaPerimetro, CutPerimeterMeasuredAgreesWithTheFormulas)
{
    // The same edge and corner columns taken as shapes without formulas: u and u* are
    // measured on the perimeter cut by the base and by the base cut short; each end of a
    // cut part loses less than one 5 mm step.
    struct Caso {
        const char* nome;
        double xc, yc;
    };
    for (const Caso& c : {Caso{"edge", 0, -1300}, Caso{"corner", -1300, -1300}}) {
        SCOPED_TRACE(c.nome);
        DatiPerimPunz r = blocco(400, 3000, c.xc, c.yc);
        DatiPerimPunz g = r;
        g.tipoPilastro = sezGenerica;
        ASSERT_EQ(valutaPerimetro(500, r), 1);
        ASSERT_EQ(valutaPerimetro(500, g), 1);
        EXPECT_NEAR(g.perimetro.u, r.perimetro.u, 10.5);
        EXPECT_LE(g.perimetro.u, r.perimetro.u);
        EXPECT_NEAR(g.perimetro.uRidotto, r.perimetro.uRidotto, 10.5);
        EXPECT_NEAR(g.perimetro.area, r.perimetro.area, 1);
    }
}

TEST(ValutaPerimetro, GivenBetaBelowOneIsOne)
{
    DatiPerimPunz b = blocco(400, 4000);
    b.calcolaBeta = 0;
    b.betaDato = 0.8;
    b.mEdY = 1e8;
    ASSERT_EQ(valutaPerimetro(800, b), 1);
    EXPECT_EQ(b.perimetro.beta, 1.0);
    b.betaDato = 1.15;
    valutaPerimetro(800, b);
    EXPECT_EQ(b.perimetro.beta, 1.15);
}

TEST(ValutaPerimetro, MoreSoilReactionThanActionIsAFailedPoint)
{
    DatiPerimPunz b = blocco(400, 4000);
    b.pressioneMedia = 1.0;   // 3.45 MN under the perimeter against VEd 1 MN
    EXPECT_EQ(valutaPerimetro(800, b), 0);
    EXPECT_EQ(b.perimetro.vEdTens, 0);
    EXPECT_LT(b.perimetro.vEdRid, 0);
    EXPECT_EQ(rapportoPerimetro(2, b), sentinellaPerimetro);
}

TEST(ValutaPerimetro, PerimeterLeavingTheBaseCountsItsInsidePart)
{
    // Inner column on a 2 m base, a = 800 reaches 200 beyond every side: only the four
    // arcs' inner parts and nothing of the straight sides lie inside; the length, the
    // stress and the ratio stay positive and finite.
    DatiPerimPunz b = blocco(400, 2000);
    b.mEdY = 5e7;
    b.mEdX = -3e7;
    ASSERT_EQ(valutaPerimetro(800, b), 1);
    const RisulPunz& r = b.perimetro;
    EXPECT_GT(r.u, 0);
    EXPECT_LT(r.u, 1600 * pi);
    EXPECT_GE(r.beta, 1);
    EXPECT_GT(r.vEdTens, 0);
    EXPECT_TRUE(std::isfinite(r.rapporto));
    EXPECT_GT(r.rapporto, 0);
}

TEST(ValutaPerimetro, DegenerateBetaIsAFailureNotAFreePass)
{
    // An edge perimeter with u* = 0 under an inward moment (u/u* has no value), and one
    // with no part inside the base under an outward moment (W = 0, which would leave
    // beta at 0 and vEd at 0).
    DatiPerimPunz b = blocco(400, 3000, 0, -1300);
    b.perimetro.u = 1000;
    b.perimetro.uRidotto = 0;
    b.perimetro.vEdRid = 5e5;
    ContornoRaccordato c;
    Punti vuoto;
    std::vector<uint8_t> flag;
    PerimetroW w{&c, &vuoto, &flag, sezRettangolare, 0, 800, pilastroBordo, false};
    b.mEdY = -1e7;
    EXPECT_EQ(calcBetaPunz(b, w), 0);
    b.mEdY = 1e7;
    EXPECT_EQ(calcBetaPunz(b, w), 0);
    b.mEdY = 0;
    b.mEdX = 1e7;
    EXPECT_EQ(calcBetaPunz(b, w), 0);
    // No moments at an edge: beta is u/u*, which has no value either.
    b.mEdX = 0;
    EXPECT_EQ(calcBetaPunz(b, w), 0);
    // A measured u* gives it: 1000 / 800.
    b.perimetro.uRidotto = 800;
    ASSERT_EQ(calcBetaPunz(b, w), 1);
    EXPECT_EQ(b.perimetro.beta, 1.25);
}

TEST(ValutaPerimetro, AlongTheColumnNoResistanceIsComputed)
{
    // u0 of an inner 400 x 400 column: u = 1600, A = 160,000; vRd,c is left to the caller.
    DatiPerimPunz b = blocco(400, 4000);
    b.modoU0 = 1;
    b.calcolaBeta = 0;
    b.perimetro.resistenza = -7;
    ASSERT_EQ(valutaPerimetro(800, b), 1);
    EXPECT_NEAR(b.perimetro.u, 1600, 1e-9);
    EXPECT_NEAR(b.perimetro.vEdTens, (1e6 - 160000 * 0.0625) / (1600 * 400), 1e-9);
    EXPECT_EQ(b.perimetro.resistenza, -7);
}

TEST(ValutaPerimetro, FactorK)
{
    EXPECT_EQ(fattoreKPunz(400, 400, 0), 0.6);
    EXPECT_NEAR(fattoreKPunz(400, 400, 1), 0.6, 1e-12);    // c1/c2 = 1
    EXPECT_NEAR(fattoreKPunz(200, 400, 1), 0.45, 1e-12);   // 0.5
    EXPECT_NEAR(fattoreKPunz(800, 400, 1), 0.7, 1e-12);    // 2
    EXPECT_NEAR(fattoreKPunz(1200, 400, 1), 0.8, 1e-12);   // 3
    EXPECT_NEAR(fattoreKPunz(4000, 400, 1), 0.8, 1e-12);   // capped
}

namespace {
double parabola(double x, DatiPerimPunz&) { return (x - 0.7) * (x - 0.7) + 3; }
double nonNumero(double, DatiPerimPunz&) { return std::numeric_limits<double>::quiet_NaN(); }
double fallita(double, DatiPerimPunz&) { return sentinellaPerimetro; }
int chiamate = 0;
double contata(double x, DatiPerimPunz& b)
{
    ++chiamate;
    return parabola(x, b);
}
} // namespace

TEST(RicercaPerimetro, BrentFindsTheMinimumAndStopsOnFailures)
{
    DatiPerimPunz b;
    double x = 0, m = 0;
    ASSERT_EQ(minimoBrent(0, 2, 1e-8, parabola, b, x, m), 1);
    EXPECT_NEAR(x, 0.7, 1e-6);
    EXPECT_NEAR(m, 3, 1e-10);
    EXPECT_EQ(minimoBrent(0, 2, 1e-8, fallita, b, x, m), 0);
    EXPECT_EQ(minimoBrent(0, 2, 1e-8, nonNumero, b, x, m), 0);
    // A tolerance that can never be met would step for ever: the steps run out instead.
    chiamate = 0;
    EXPECT_EQ(minimoBrent(0, 2, -1, contata, b, x, m), 0);
    EXPECT_EQ(chiamate, 501);
}

TEST(RicercaPerimetro, GridFailsWhenNothingCanBeEvaluated)
{
    DatiPerimPunz b;
    double x, v;
    EXPECT_EQ(massimoGriglia(true, 0.1, 2, 1e-4, fallita, b, x, v), 0);
    auto zero = [](double, DatiPerimPunz&) { return 0.0; };
    EXPECT_EQ(massimoGriglia(true, 0.1, 2, 1e-4, zero, b, x, v), 0);
    auto cima = [](double t, DatiPerimPunz&) { return 5 - (t - 1.3) * (t - 1.3); };
    ASSERT_EQ(massimoGriglia(true, 0.1, 2, 1e-6, cima, b, x, v), 1);
    EXPECT_NEAR(x, 1.3, 1e-3);
}

TEST(RicercaPerimetro, CriticalPerimeterAndTheStartOfReinforcement)
{
    // A light load: the ratio stays below 1 everywhere, so no perimeter where it rises
    // through 1 exists; the block is left on the critical perimeter.
    DatiPerimPunz b = blocco(400, 4000);
    ASSERT_EQ(cercaPerimetroCritico(b, 1800), 1);
    double critico = b.perimetro.aSuD, rapporto = b.perimetro.rapporto;
    EXPECT_GT(critico, 0.1);
    EXPECT_LE(critico, 2.0);
    EXPECT_LT(rapporto, 1);
    // Its ratio is the largest of a scan, within the search's tolerance 1e-4.
    for (double t = 0.1; t <= 2.0; t += 0.05)
        EXPECT_LE(rapportoPerimetro(t, b), rapporto * (1 + 1e-4)) << t;
    EXPECT_EQ(cercaInizioArmatura(b, critico), 0);
    EXPECT_EQ(b.perimetro.aSuD, critico);
    EXPECT_NEAR(b.perimetro.rapporto, rapporto, 1e-12);
}

TEST(RicercaPerimetro, UoutIsFoundWheneverTheRatioCrossesOne)
{
    // An edge column measured on its cut perimeter (a shape without formulas), loads for
    // which vEd/vRd,c falls through 1 between a/d 0.5 and 5: the scan must end just past
    // the crossing wherever it lies, also in the last tenth of an interval.
    int cercati = 0;
    for (double vEd = 1.1e6; vEd <= 1.55e6; vEd += 5e4) {
        SCOPED_TRACE(vEd);
        DatiPerimPunz b = blocco(400, 2000, 0, -800);
        b.tipoPilastro = sezGenerica;
        b.d = 300;
        b.vEd = vEd;
        b.pressioneMedia = vEd / (2000.0 * 2000);
        b.calcolaBeta = 0;
        double lo = rapportoPerimetro(0.5, b), hi = rapportoPerimetro(5, b);
        if (!(lo > 1 && hi < 1))
            continue;
        ++cercati;
        ASSERT_EQ(cercaPerimetroUout(b, 0.5, 2000), 1);
        EXPECT_LT(b.perimetro.rapporto, 1);
        EXPECT_GT(b.perimetro.rapporto, 0.99);
    }
    EXPECT_GT(cercati, 5);
}
