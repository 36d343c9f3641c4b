#include "footing/valuta_perimetro.h"
#include "footing/geometria_perimetro.h"
#include "footing/memoria_perimetri.h"
#include "footing/tratti_perimetro.h"
#include "sections/forma_sez.h"

#include "punti_prova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {
constexpr double pi = std::numbers::pi;

// The same block with no kept set to read from: every perimeter worked afresh.
DatiPerimPunz senzaMemoria(DatiPerimPunz b)
{
    b.forma = nullptr;
    b.perimetri = nullptr;
    return b;
}
}

TEST(ValutaPerimetro, ResistanceFollowsEachChangeOfItsTerms)
{
    // One block evaluated at a = 800 as its ratio, concrete, depth and gammaC change in turn,
    // then back: vRd,c = 0.18/gammaC k (100 rhoL fck)^(1/3) 2d/a (eq. 6.50), k = 1 +
    // sqrt(200/d) (6.4.4(1)), above vmin 2d/a with vmin = 0.035 k^1.5 sqrt(fck) (eq. 6.3N).
    struct Caso {
        double rhoL, fck, d, gammaC, k, vRdc;
    };
    const Caso casi[] = {
        {0.005, 25, 400, 1.5, 1.707107, 0.475421},  // 0.12 x 1.70711 x 12.5^(1/3)
        {0.012, 25, 400, 1.5, 1.707107, 0.636525},  // 0.12 x 1.70711 x 30^(1/3)
        {0.012, 40, 400, 1.5, 1.707107, 0.744485},  // 0.12 x 1.70711 x 48^(1/3)
        {0.012, 40, 300, 1.5, 1.816497, 0.594143},  // 0.12 x 1.81650 x 48^(1/3) x 600/800
        {0.012, 40, 300, 1.0, 1.816497, 0.891214},  // 0.18 x 1.81650 x 48^(1/3) x 600/800
        {0.005, 25, 400, 1.5, 1.707107, 0.475421},
    };
    DatiPerimPunz b = blocco(400, 4000);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.vRdc);
        b.rhoL = c.rhoL;
        b.fck = c.fck;
        b.d = c.d;
        b.gammaC = c.gammaC;
        ASSERT_EQ(valutaPerimetro(800, b), 1);
        EXPECT_NEAR(b.perimetro.kEcc, c.k, 1e-6);
        EXPECT_NEAR(b.perimetro.cRdc, 0.18 / c.gammaC, 1e-15);
        EXPECT_NEAR(b.perimetro.resistenza, c.vRdc, 1e-6);
    }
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

TEST(ValutaPerimetro, BetaAtAnEdgeOrCornerIsContinuousInTheMoment)
{
    // Column 400 x 400, d = 400, a = d = 400, VEd,red = VEd - A p with p = 0.01. The part of
    // the perimeter inside the base encloses an area whose centroid G lies inwards of the
    // column's: the load stands off G towards the free edges, a moment s VEd,red about G
    // that no moment of the column's own is needed for. Eq. 6.39 takes it with W about G;
    // an inward eccentricity gives u/u* (EN 1992-1-1 6.4.3(4), (5)); beta is the larger, so
    // that no moment, a vanishing one of either sign and an inward one that just cancels
    // the offset move it continuously.
    //   edge (x along it): the region inside is 1200 x 400 below the column's inner face,
    //     400 x 400 above it and two quarter circles of radius 400: area 891,327.4 mm²,
    //     G 23.934 mm below the inner face, s = 200 - 23.934 = 176.066 mm; W1 about G =
    //     400 x 423.934 (straight part) + 2 (400² + 23.934 x 200 pi) (arcs) + 2 (376.066² +
    //     23.934²)/2 (legs) = 661,648.9 mm²; k1 = 0.6 (Table 6.1 with c1/c2 = 1: eq.
    //     6.39 as it stands towards the edge; c1/2c2, 0.45, is for the eccentricity along
    //     it, eq. 6.44); u = 400 pi + 1200 = 2456.637 mm: t1 = 0.6 s u / W1 = 0.392236;
    //     u/u* = 1.194492; beta = 1.392236 (1.294177 with k1 = 0.45).
    //   corner: 3 squares of 400² and a quarter circle: area 605,663.7 mm², G 17.612 mm
    //     inside the column's inner faces, s = 182.388 mm each way; W about G = 400 x
    //     417.612 + (400² + 17.612 x 200 pi) + (382.388² + 17.612²)/2 = 411,376.1 mm²; k = 0.6;
    //     u = 200 pi + 800 = 1428.319 mm: t1 = t2 = 0.6 s u / W = 0.379961; u/u* = 1.388985;
    //     beta = 1 + t1 + t2 = 1.759922.
    // The measured W leaves out the piece (up to 5 mm) next to the base edge at each end of
    // the cut perimeter: about 0.6 % of W at the edge, 1 % at the corner, which beta
    // shows in its third decimal.
    struct Caso {
        const char* nome;
        double xc, yc;
        int codice;
        double beta, scarto, uSuUr, tolleranza;
    };
    const Caso casi[] = {
        {"inner", 0, 0, pilastroInterno, 1.0, 0, 1, 1e-12},
        {"edge", 0, -1300, pilastroBordo, 1.392236, 176.066, 1.194492, 0.0033},
        {"corner", -1300, -1300, pilastroAngolo, 1.759922, 182.388, 1.388985, 0.008},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        DatiPerimPunz b = blocco(400, 3000, c.xc, c.yc);
        ASSERT_EQ(b.posizione, c.codice);
        b.reazione.media = 0.01;
        ASSERT_EQ(valutaPerimetro(400, b), 1);
        const double beta = b.perimetro.beta, vEdRid = b.perimetro.vEdRid;
        EXPECT_NEAR(beta, c.beta, c.tolleranza);
        if (c.codice != pilastroInterno) {
            EXPECT_NEAR(b.perimetro.u / b.perimetro.uRidotto, c.uSuUr, 1e-6);
        }
        // A moment of 0.001 kg·m (9.81 N·mm) either way along each axis moves beta by less
        // than 1e-7; an inward one as large as the offset's brings it down to u/u*.
        for (double m : {-9.81, 9.81}) {
            for (int asse = 0; asse < 2; ++asse) {
                DatiPerimPunz v = b;
                (asse == 0 ? v.mEdY : v.mEdX) = m;
                v.perimetro.azzera();
                ASSERT_EQ(valutaPerimetro(400, v), 1);
                EXPECT_NEAR(v.perimetro.beta, beta, 1e-7) << m << " " << asse;
            }
        }
        if (c.codice == pilastroInterno)
            continue;
        DatiPerimPunz v = b;
        v.mEdY = -c.scarto * vEdRid;
        v.mEdX = c.codice == pilastroAngolo ? c.scarto * vEdRid : 0;
        v.perimetro.azzera();
        ASSERT_EQ(valutaPerimetro(400, v), 1);
        EXPECT_NEAR(v.perimetro.beta, c.uSuUr, 2e-3);
        v.mEdY *= 2;
        v.mEdX *= 2;
        v.perimetro.azzera();
        ASSERT_EQ(valutaPerimetro(400, v), 1);
        EXPECT_NEAR(v.perimetro.beta, c.uSuUr, 1e-6);
    }
    // Across the base or at three edges the perimeter is the column's own width: 1.
    for (Punti p : {rettangolo(3000, 400), rettangolo(3000, 400, 0, 1300)}) {
        DatiPerimPunz b = blocco(400, 3000);
        b.pilastro = p;
        dimensioniContorno(b.pilastro, b.cx, b.cy);
        b.posizione = posizionePilastro(b.pilastro, b.base, b.bordiToccati, b.indiceBordo);
        ASSERT_EQ(valutaPerimetro(400, b), 1);
        EXPECT_EQ(b.perimetro.beta, 1.0);
    }
    // Edge column with only a moment along the edge: its own term on top.
    DatiPerimPunz b = blocco(400, 3000, 0, -1300);
    b.mEdX = 1e7;
    ASSERT_EQ(valutaPerimetro(400, b), 1);
    double termine = b.perimetro.k12[1] * 1e7 * b.perimetro.u / (b.perimetro.vEdRid * b.perimetro.w12[1]);
    double zero = b.perimetro.beta - termine;
    b.mEdX = 0;
    b.perimetro.azzera();
    ASSERT_EQ(valutaPerimetro(400, b), 1);
    EXPECT_NEAR(zero, b.perimetro.beta, 1e-9);
}

TEST(ValutaPerimetro, EdgeColumnWithInwardMomentTakesUOverUStar)
{
    // Column 400 x 400 on the bottom edge (x along it, the base towards +y), a = 2d = 800:
    // u = pi a + 2 cy + cx = 800 pi + 1200; u* keeps min(1.5 d, cy/2) = 200 of each leg:
    // 800 pi + 800; beta = u/u* = 1.12073 (EN 1992-1-1 6.4.3(4)) once the inward moment
    // outweighs the column's offset from the perimeter's centroid (below 600 mm) times
    // VEd,red (below 1e6 N).
    DatiPerimPunz b = blocco(400, 3000, 0, -1300);
    ASSERT_EQ(b.posizione, pilastroBordo);
    b.mEdY = -1e9;
    ASSERT_EQ(valutaPerimetro(800, b), 1);
    EXPECT_NEAR(b.perimetro.u, 800 * pi + 1200, 1e-9);
    EXPECT_NEAR(b.perimetro.uRidotto, 800 * pi + 800, 1e-9);
    EXPECT_NEAR(b.perimetro.beta, 1.120727, 1e-6);
}

TEST(ValutaPerimetro, CutPerimeterMeasuredAgreesWithTheFormulas)
{
    // The same edge and corner columns taken as shapes without formulas: u and u* are
    // measured on the perimeter cut by the base and by the base cut short, the area
    // enclosed on the region inside both: the formulas' figures.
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
        EXPECT_NEAR(g.perimetro.u, r.perimetro.u, 1e-9);
        EXPECT_NEAR(g.perimetro.uRidotto, r.perimetro.uRidotto, 1e-9);
        EXPECT_NEAR(g.perimetro.area, r.perimetro.area, 1e-6);
    }
}

TEST(ValutaPerimetro, CornerPerimeterReachingAThirdEdgeIsWhatTheBaseLeaves)
{
    // A 400 x 400 column in the corner of a 1400 x 3000 base (x from -1500 to -100), d =
    // 400: the right edge stands 1000 mm off the column. At a = 800 the perimeter keeps
    // clear of it: u = pi/2 a + cx + cy = 400 pi + 800 (EN 1992-1-1 Fig. 6.20). At a = 1200
    // the perimeter's own outline crosses the right edge, which is then near (EN 1992-1-1
    // 6.4.2(4), Fig. 6.15): of the candidates, the corner's outline cut by that edge, cx +
    // a (pi/2 - acos(1000/1200)) = 400 + 1200 x 0.985111 = 1582.13 mm, and Fig. 6.15's
    // towards the right edge (and towards its corner with the bottom edge the column stands
    // on, the same line), the straight run across the base 1200 above the column, 1400 mm,
    // the latter is the shorter; u* keeps its part beyond min(c/2, 1.5d) = 200 from the
    // column's inner face: 1200 mm. The closed form 600 pi + 800 = 2684.96 took the part
    // beyond the edge as well.
    DatiPerimPunz b = blocco(400, 3000, -1300, -1300);
    b.base = rettangolo(1400, 3000, -800, 0);
    std::rotate(b.base.x.begin(), b.base.x.begin() + 1, b.base.x.end() - 1);
    std::rotate(b.base.y.begin(), b.base.y.begin() + 1, b.base.y.end() - 1);
    b.base.x.back() = b.base.x.front();
    b.base.y.back() = b.base.y.front();
    b.posizione = posizionePilastro(b.pilastro, b.base, b.bordiToccati, b.indiceBordo);
    ASSERT_EQ(b.posizione, pilastroAngolo);
    b.reazione.media = 0.01;
    ASSERT_EQ(valutaPerimetro(800, b), 1);
    EXPECT_NEAR(b.perimetro.u, 400 * pi + 800, 1e-9);
    b.perimetro.azzera();
    ASSERT_EQ(valutaPerimetro(1200, b), 1);
    const double arco = 1200 * (pi / 2 - std::acos(1000.0 / 1200));
    EXPECT_LT(1400, 400 + arco);
    EXPECT_NEAR(b.perimetro.u, 1400, 1e-6);
    EXPECT_NEAR(b.perimetro.uRidotto, 1200, 1e-6);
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
    b.reazione.media = 1.0;   // 3.45 MN under the perimeter against VEd 1 MN
    EXPECT_EQ(valutaPerimetro(800, b), 0);
    EXPECT_EQ(b.perimetro.vEdTens, 0);
    EXPECT_LT(b.perimetro.vEdRid, 0);
    EXPECT_EQ(rapportoPerimetro(2, b), sentinellaPerimetro);
}

TEST(ValutaPerimetro, PerimeterLeavingTheBaseCountsItsInsidePart)
{
    // Inner column on a 2 m base, a = 799: the whole outline lies 1 mm inside the base, u
    // = 2 (c1 + c2) + 2 pi a. At a = 800 the straight parts lie along the base's sides and
    // do not count; what is left are the four quarter arcs, each from one side to the next
    // round a base corner with the column on its other side: pieces of the outline the base
    // cuts off, no control perimeter (EN 1992-1-1 6.4.2): no length, no stress. So at a =
    // 1000, where each arc keeps 2 x 1000 x (atan(4/3) - pi/4) = 283.8 mm near its corner.
    DatiPerimPunz b = blocco(400, 2000);
    b.mEdY = 5e7;
    b.mEdX = -3e7;
    ASSERT_EQ(valutaPerimetro(799, b), 1);
    const RisulPunz& r = b.perimetro;
    EXPECT_NEAR(r.u, 1600 + 1598 * pi, 1e-9);
    EXPECT_GE(r.beta, 1);
    EXPECT_GT(r.vEdTens, 0);
    EXPECT_TRUE(std::isfinite(r.rapporto));
    for (double a : {800.0, 1000.0}) {
        SCOPED_TRACE(a);
        b.perimetro.azzera();
        EXPECT_EQ(valutaPerimetro(a, b), 0);
        EXPECT_EQ(r.u, 0);
        EXPECT_EQ(rapportoPerimetro(a / b.d, b), sentinellaPerimetro);
    }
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
    Tratti vuoto;
    PerimetroW w{&vuoto, sezRettangolare, 0, 800, pilastroBordo, false};
    b.mEdY = -1e7;
    EXPECT_EQ(calcBetaPunz(b, w), 0);
    b.mEdY = 1e7;
    EXPECT_EQ(calcBetaPunz(b, w), 0);
    b.mEdY = 0;
    b.mEdX = 1e7;
    EXPECT_EQ(calcBetaPunz(b, w), 0);
    // No moments at an edge: beta is at least u/u*, which has no value either, and the
    // column's offset from the centroid takes W as well.
    b.mEdX = 0;
    EXPECT_EQ(calcBetaPunz(b, w), 0);
    b.perimetro.uRidotto = 800;
    EXPECT_EQ(calcBetaPunz(b, w), 0);
    // A measured u* with the centroid on the column's axis gives it: 1000 / 800.
    b.perimetro.baricentro = {0, -1300};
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
        b.reazione.media = vEd / (2000.0 * 2000);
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

TEST(RicercaPerimetro, UoutIsTheFarthestCrossingWhereTheRatioDipsAndRisesAgain)
{
    // Column 800 (x) x 400 (y) on a base 3000 x 1400, its faces 200 mm from the upper edge
    // and 800 from the lower one, 1100 from the ends: amax 1100, d 400, beta 1. Where an
    // edge cuts a side of the perimeter the side's straight part leaves it and u drops:
    // vEd/vRd,c falls through 1 before the lower edge and rises above it again past it.
    // By side, with m = min(a, e) and the edge distance e: u = 2 cy + [a < e] cx + 2 a
    // theta, theta = pi/2 (a <= e) or asin(e/a); A = cy (cx + 2a) + sum 2 (cx m/2 +
    // m/2 sqrt(a² - m²) + a²/2 asin(m/a)). VEd,red = VEd (1 - A / 4.2e6); EN 1992-1-1
    // 6.4.4(2): vRd,c = 0.12 x 1.70711 x 12.5^(1/3) x 2d/a = 380.337/a MPa (a in mm).
    // VEd 2.9 MN: the ratio is 1 at a = 766.28 (u 4412.8) and 0.9020 at a = 798.9 (u
    // 4514.1), the lower side's run 1.1 mm inside the edge. Within a millimetre of it the run
    // is the edge and is left out (EN 1992-1-1 6.4.2(4)); past a = 800 the outline crosses
    // the lower edge, and Fig. 6.15's perimeter towards it is the shortest candidate: the
    // sides x = ±(400 + a) from the lower edge up to the column's top, 2 x 1200, and the
    // arcs up to the upper edge, 2 a asin(200/a): 1.0326 at 825 (u 2803.9); its area is
    // (800 + 2a) 1200 + 800 x 200 + 2 (200 t0 + pi a²/4 - (200 t0 + a² asin(t0/a))/2), t0 =
    // sqrt(a² - 200²). The ratio is 1 again at a = 837.79 (u 2803.90, A 3,462,589 mm²,
    // VEd,red 509,165 N): u_out lies there, past the dip. The ratio is proportional to VEd,
    // so at 1.15 VEd the dip stays above 1 and u_out moves out to a = 884.11 (u 2803.49).
    // The cut perimeter is measured on its points, up to 0.5 % short of the exact one.
    auto bloccoStriscia = [](double vEd) {
        DatiPerimPunz b;
        b.tipoPilastro = sezRettangolare;
        b.pilastro = rettangolo(800, 400);
        dimensioniContorno(b.pilastro, b.cx, b.cy);
        b.base = rettangolo(3000, 1400, 0, -300);
        b.posizione = posizionePilastro(b.pilastro, b.base, b.bordiToccati, b.indiceBordo);
        b.d = 400;
        b.fck = 25;
        b.gammaC = 1.5;
        b.rhoL = 0.005;
        b.vEd = vEd;
        b.reazione.media = vEd / (3000.0 * 1400);
        b.calcolaBeta = 0;
        b.perimetro.azzera();
        return b;
    };
    DatiPerimPunz b = bloccoStriscia(2.9e6);
    ASSERT_EQ(b.posizione, pilastroInterno);
    EXPECT_NEAR(rapportoPerimetro(766.28 / 400, b), 1, 5e-3);
    EXPECT_NEAR(rapportoPerimetro(798.9 / 400, b), 0.9020, 5e-3);
    EXPECT_NEAR(rapportoPerimetro(825.0 / 400, b), 1.0326, 5e-3);
    ASSERT_EQ(cercaPerimetroUout(b, 0.7, 1100), 1);
    EXPECT_NEAR(b.perimetro.aSuD * 400, 837.79, 3.0);
    EXPECT_NEAR(b.perimetro.u, 2803.90, 16.0);
    EXPECT_LT(b.perimetro.rapporto, 1);
    EXPECT_GT(b.perimetro.rapporto, 0.999);
    const double aOut = b.perimetro.aSuD;

    // Larger actions only move u_out outwards.
    DatiPerimPunz c = bloccoStriscia(1.15 * 2.9e6);
    ASSERT_EQ(cercaPerimetroUout(c, 0.7, 1100), 1);
    EXPECT_NEAR(c.perimetro.aSuD * 400, 884.11, 3.0);
    EXPECT_GT(c.perimetro.aSuD, aOut);
}

TEST(ValutaPerimetro, CircularInnerColumnBetaOfEq642)
{
    // EN 1992-1-1 eq. 6.42: beta = 1 + 0.6 pi e/(D + 4d). D = 400 (radius 200), the
    // perimeter at a = 2d = 400: D + 2a = 1200; M = (3e7, 4e7) N mm on VEd,red = 5e5 N:
    // e = 5e7/5e5 = 100 mm; beta = 1 + 0.6 pi 100/1200 = 1.157080.
    DatiPerimPunz b = blocco(400, 3000);
    b.tipoPilastro = sezCircolare;
    b.raggioPilastro = 200;
    b.perimetro.vEdRid = 5e5;
    b.mEdY = 3e7;
    b.mEdX = 4e7;
    Tratti vuoto;
    PerimetroW w{&vuoto, sezCircolare, 200, 400, pilastroInterno, true};
    ASSERT_EQ(calcBetaPunz(b, w), 1);
    EXPECT_NEAR(b.perimetro.beta, 1 + 0.6 * M_PI * 100 / 1200, 1e-12);
}

namespace {
// A footing's plane looked at another way: as it stands, mirrored in x or in y, or with x
// and y exchanged.
enum class Vista { diritta, specchioX, specchioY, scambio };

void vedi(Vista v, double& x, double& y)
{
    if (v == Vista::specchioX)
        x = -x;
    else if (v == Vista::specchioY)
        y = -y;
    else if (v == Vista::scambio)
        std::swap(x, y);
}

// Rectangle bx x by centred at (xc, yc) as the view shows it.
Punti rettangoloVisto(Vista v, double bx, double by, double xc, double yc)
{
    if (v == Vista::scambio)
        std::swap(bx, by);
    vedi(v, xc, yc);
    return rettangolo(bx, by, xc, yc);
}
} // namespace

TEST(ValutaPerimetro, CutPerimeterLengthAreaCentroidAndWByHand)
{
    // A column without formulas (its measured perimeter) 400 x 400, d = 400, a = 800 in a
    // 3000 x 3000 base (edges at ±1500), each stretch inside the base added by hand; W =
    // integral of |e| dl about the axis given (EN 1992-1-1 6.4.3(3), eq. 6.40): a straight
    // part at a constant distance e adds e l, one leaving the axis adds l²/2; a quarter arc of
    // radius r centred on the axis adds r², one centred e0 off an axis along its chord's
    // direction r (e0 phi + r sin phi) over the angle phi it sweeps from the axis's normal.
    const double th = std::acos(600.0 / 650);
    struct Caso {
        const char* nome;
        double c1, c2, xc, yc, lato1, lato2, a;
        double u, area, xG, yG;
        double ax1, ay1, ax2, ay2, W;   // the axis and W about it
        size_t gemelli = 0;             // other candidates as short
    };
    const double yEdge = (480000 * -900.0 + 640000 * -1300.0 +
                          320000 * pi * (-1100 + 3200 / (3 * pi))) / (1120000 + 320000 * pi);
    const double xyAngolo = (160000 * -1300.0 + 320000 * -1300.0 + 320000 * -700.0 +
                             160000 * pi * (-1100 + 3200 / (3 * pi))) / (800000 + 160000 * pi);
    const Caso casi[] = {
        // On the bottom edge, column y from -1500 to -1100: the legs x = ±1000 of 400 up to
        // the edge, two quarter arcs and the top side of 400 at y = -300: u = 1200 + 800 pi.
        // Area: 400 x 1200 + 2 (800 x 400) + two quarter discs 320,000 pi. W about y = -1100:
        // two legs 400²/2, two arcs 800², the side 800 x 400 = 1,760,000.
        {"edge", 400, 400, 0, -1300, 3000, 3000, 800, 1200 + 800 * pi, 1120000 + 320000 * pi, 0,
         yEdge, -100, -1100, 100, -1100, 1760000},
        // The same about x = 0: legs 2 x 1000 x 400, arcs 2 x 800 (200 pi/2 + 800), the top
        // side 2 x 200²/2: 2,120,000 + 160,000 pi.
        {"edge, W across", 400, 400, 0, -1300, 3000, 3000, 800, 1200 + 800 * pi,
         1120000 + 320000 * pi, 0, yEdge, 0, -100, 0, 100, 2120000 + 160000 * pi},
        // In the bottom-left corner: the side y = -300 and the side x = -300, 400 each, and
        // one quarter arc: u = 800 + 400 pi (EN 1992-1-1 Fig. 6.20); area 400² + 2 (400 x
        // 800) + 160,000 pi. W about y = -1100: 800 x 400 + 800² + 400²/2 = 1,040,000.
        {"corner", 400, 400, -1300, -1300, 3000, 3000, 800, 800 + 400 * pi, 800000 + 160000 * pi,
         xyAngolo, xyAngolo, -100, -1100, 100, -1100, 1040000},
        // 300 mm off the bottom edge (column y from -1200 to -800), within 2d = 800 of it
        // and the top edge beyond: Fig. 6.15's perimeter towards it, the top side of 400,
        // two quarter arcs and the legs x = ±1000 of 700 down to the edge (EN 1992-1-1
        // 6.4.2(4)): u = 1800 + 800 pi, shorter than the outline the edge cuts, 1200 + 800 pi
        // + 1600 asin(3/8) (each lower arc kept where 800 sin(phi) = 300), by 15.0 mm. W
        // about x = 0: legs 2 x 1000 x 700, the arcs 2 x 800 (200 pi/2 + 800), the top side
        // 40,000.
        {"near an edge", 400, 400, 0, -1000, 3000, 3000, 800, 1800 + 800 * pi, -1,
         0, 0, 0, -100, 0, 100, 2720000 + 160000 * pi},
        // 300 x 400 amid a 1500 x 1800 base, a = 650: every edge lies within 2d = 800 (gaps
        // 600 in x, 700 in y), and the shortest of the clause's candidates is Fig. 6.15's
        // towards a corner, one of four alike: towards the top right one the run y = -850
        // from the column's left side to the right edge, 900, and the arc round the column's
        // bottom left corner up to the left edge, where 650 cos(theta) = 600: 650 (pi/2 -
        // theta); the outline cut by the base, 600 + 2600 (pi/2 - theta) = 3,657.6, is longer.
        // Area: the base above y = -850, 1500 x 1750, less the corner outside the arc within
        // the base, 600 x 650 - (600 x 250 + 650² (pi/2 - theta)) / 2. The centroid is the
        // chosen corner's: not checked.
        {"amid two edges", 300, 400, 0, 0, 1500, 1800, 650, 900 + 650 * (pi / 2 - th),
         1500 * 1750 - (600 * 650 - (600 * 250 + 650 * 650 * (pi / 2 - th)) / 2),
         std::nan(""), 0, -100, 0, 100, 0, -1, 3},
        // 400 x 400, its right face 800.5 mm off the right edge (column x from 299.5 to 699.5),
        // a = 2d = 800: no edge within 2d, the basic outline, whose right run lies 0.5 mm
        // inside the edge. The run is the edge (EN 1992-1-1 6.4.2(4)): u = 3 x 400 + 2 pi
        // 800, and the region runs to the edge along it, the strip 0.5 x 400 counting inside
        // (6.4.4(2)): the rounded square 400² + 4 x 400 x 800 + 640,000 pi, centred on the
        // column, and the strip centred at x = 1499.75.
        {"a run within the millimetre of an edge", 400, 400, 499.5, 0, 3000, 3000, 800, 1200 + 1600 * pi,
         1440000 + 640000 * pi + 200, ((1440000 + 640000 * pi) * 499.5 + 200 * 1499.75) / (1440000 + 640000 * pi + 200),
         0, 0, 0, 0, 0, 0},
    };
    for (const Caso& c : casi) {
        double areaDiritta = -1;
        for (Vista v : {Vista::diritta, Vista::specchioX, Vista::specchioY, Vista::scambio}) {
            SCOPED_TRACE(std::string(c.nome) + ", view " + std::to_string(static_cast<int>(v)));
            DatiPerimPunz b;
            b.tipoPilastro = sezGenerica;
            b.pilastro = rettangoloVisto(v, c.c1, c.c2, c.xc, c.yc);
            dimensioniContorno(b.pilastro, b.cx, b.cy);
            b.base = rettangoloVisto(v, c.lato1, c.lato2, 0, 0);
            b.posizione = posizionePilastro(b.pilastro, b.base, b.bordiToccati, b.indiceBordo);
            b.d = 400;
            GeometriaPerimetro g;
            costruisciGeometria(c.a, b, g);
            EXPECT_NEAR(g.u, c.u, 1e-8);
            if (c.area > 0) {
                // The centroid to the nanometre it is rounded to.
                double xG = c.xG, yG = c.yG;
                vedi(v, xG, yG);
                EXPECT_NEAR(g.area, c.area, 1e-9 * c.area);
                if (!std::isnan(c.xG)) {
                    EXPECT_NEAR(g.baricentro[0], xG, 1e-6);
                    EXPECT_NEAR(g.baricentro[1], yG, 1e-6);
                }
            }
            EXPECT_EQ(g.gemelli.size(), c.gemelli);
            // Its mirror images and its axes swapped give the same area to the square
            // micrometre it is rounded to.
            if (areaDiritta < 0)
                areaDiritta = g.area;
            EXPECT_EQ(g.area, areaDiritta);
            if (c.W > 0) {
                double x1 = c.ax1, y1 = c.ay1, x2 = c.ax2, y2 = c.ay2;
                vedi(v, x1, y1);
                vedi(v, x2, y2);
                PerimetroW w{&g.tratti, b.tipoPilastro, 0, c.a, b.posizione, g.tuttiInterni};
                EXPECT_NEAR(moduloW1(x1, y1, x2, y2, w, c.c1, c.c2), c.W, 1e-6);
            }
        }
    }
}

TEST(MemoriaPerimetri, KeepsTwoBasesAndNeverHandsOneTheOthersPerimeter)
{
    // The same column at the bottom edge of three bases, visited in turns: each perimeter
    // the memory hands over is the one built afresh for that base.
    DatiPerimPunz basi[3] = {blocco(400, 3000, 0, -1300), blocco(400, 3000, 0, -1300),
                             blocco(400, 3000, 0, -1300)};
    basi[1].base = rettangolo(2600, 3000, 0, 0);
    basi[2].base = rettangolo(2200, 3000, 0, 0);
    MemoriaPerimetri m;
    for (int i : {0, 1, 0, 2, 1, 0, 0}) {
        SCOPED_TRACE(i);
        DatiPerimPunz b = basi[i];
        m.forma(b).applicaA(b);
        GeometriaPerimetro atteso;
        costruisciGeometria(1200, b, atteso);
        const GeometriaPerimetro& g = b.perimetri->perimetro(1200, b);
        EXPECT_EQ(g.u, atteso.u);
        EXPECT_EQ(g.area, atteso.area);
        EXPECT_LE(m.nPerimetri(), 2);
    }
}

// The searches of one combination after another ask for the same grid of distances among
// many of their own: the memory stays bounded past tens of thousands of distances, and a perimeter it
// hands over, kept or built again after the room was made, is the one built afresh, bit for bit.
TEST(MemoriaPerimetri, StaysBoundedAndHandsOverThePerimeterBuiltAfresh)
{
    DatiPerimPunz b = blocco(400, 3000, 0, -1300);
    MemoriaPerimetri m;
    m.forma(b).applicaA(b);
    for (int i = 0; i < 20000; ++i) {
        const double griglia = 100.0 * (1 + i % 20), propria = 50 + 0.037 * i;
        for (double a : {griglia, propria}) {
            const GeometriaPerimetro& g = b.perimetri->perimetro(a, b);
            if (i % 499 != 0)
                continue;
            GeometriaPerimetro atteso;
            costruisciGeometria(a, b, atteso);
            EXPECT_EQ(g.u, atteso.u) << a;
            EXPECT_EQ(g.area, atteso.area) << a;
            EXPECT_EQ(g.baricentro, atteso.baricentro) << a;
        }
    }
    for (double a : {50.0, 50.037, 100.0})
        EXPECT_EQ(b.perimetri->perimetro(a, b).u, [&] {
            GeometriaPerimetro atteso;
            costruisciGeometria(a, b, atteso);
            return atteso.u;
        }()) << a;
    EXPECT_LT(m.nPerimetri(), 20000);
}

TEST(ValutaPerimetro, CornerColumnOffItsEdgesWeighsEachEdgeWithItsOwnReading)
{
    // A 400 x 400 column 600 mm off the bottom edge and 400 mm off the left one of a 3000 x
    // 3000 base, d = 400: both within the limit of the near edges, 2d = 800 (half the clear
    // gap to the opposite edges is more), a corner column off its edges with w1 = 600/800 =
    // 0.75 off the bottom edge (x of its frame runs along it: across c1) and w2 = 400/800 =
    // 0.5 off the left one. At a = 40 the perimeter is whole, clear of the cuts of u*
    // (Fig. 6.20's moved towards each edge by w: 450 x 0.25 and 400 x 0.5 from the edges),
    // and shorter than Fig. 6.15's, straight from the column's sides to the edges, (600 +
    // 400) + (400 + 400) + pi a / 2 = 1862.83 mm (6.4.2(4)): u = u* = 4 x 400 + 2 pi 40 =
    // 1851.327 mm, centroid on the column's, A = pi 40² + 400² + 4 x 400 x 40 = 229,026.5
    // mm², VEd,red = 10^6 (1 - A / 3000²) = 974,552.6 N, W = c1²/2 + c1 c2 + 2 c2 a + 4 a² +
    // pi a c1 = 328,665.5 mm² (eq. 6.41 at a). A moment of 10^8 N·mm across the bottom edge
    // pointing inwards (MEd,y = -10^8), none across the left one; X = 10^8 u / (VEd,red W)
    // = 0.577995. The readings (EN 1992-1-1 6.4.3(3)-(5)):
    //   corner, inwards: u/u* = 1;
    //   edge column on the bottom edge alone (the left one left), inwards: u/u* = 1;
    //   edge column on the left edge alone: the moment runs along that edge, its term
    //   either way with k of c1/2c2 = 0.5 (Table 6.1): 1 + 0.45 X;
    //   inner: 1 + 0.6 X.
    // beta = (1 - w1)(1 - w2) 1 + (1 - w1) w2 1 + w1 (1 - w2) (1 + 0.45 X) + w1 w2 (1 + 0.6 X)
    //   = 1 + (0.375 x 0.45 + 0.375 x 0.6) X = 1.227585: each edge's weight takes the reading
    //   without that edge. Paired the other way round, 1 + (0.125 x 0.45 + 0.375 x 0.6) X =
    //   1.162561.
    DatiPerimPunz b = blocco(400, 3000, -1500 + 400 + 200, -1500 + 600 + 200);
    FormaPunzonamento f = FormaPunzonamento::di(b);
    f.applicaA(b);
    ASSERT_EQ(b.posizione, pilastroAngolo);
    const std::array<double, 2> w = pesiStaccatoPilastro(b);
    EXPECT_NEAR(w[0], 0.75, 1e-12);
    EXPECT_NEAR(w[1], 0.5, 1e-12);
    b.mEdY = -1e8;
    ASSERT_EQ(valutaPerimetro(40, b), 1);
    EXPECT_NEAR(b.perimetro.u, 1600 + 80 * pi, 1e-9);
    EXPECT_NEAR(b.perimetro.uRidotto, b.perimetro.u, 1e-6);
    EXPECT_NEAR(b.perimetro.vEdRid, 974552.6, 0.1);
    EXPECT_NEAR(b.perimetro.beta, 1.227585, 1e-6);
}

TEST(ValutaPerimetro, NearAnEdgeThePerimeterOfFig615WhereShorter)
{
    // EN 1992-1-1 6.4.2(4) takes the perimeter of Fig. 6.15 where it is the shorter, with the
    // soil inside it. Fig. 6.15(b): a 300 x 300 column 600 mm off the bottom edge of a 6 x 6
    // m base (from y = 600 to 900 above it), a = 666.24:
    //   the offset outline the edge cuts, 2 (300 + 300) + 2 pi a less what lies beyond the
    //   edge, 300 + 2 a acos(600/a): 4486.89 mm;
    //   Fig. 6.15, straight from the column's sides to the edge, 2 (600 + 300), the face 300
    //   and the two quarter arcs pi a: 4193.05 mm, the one taken; the soil inside it (300 +
    //   2a) 900 + 300 a + pi a²/2 = 2,366,342.4 mm².
    // Fig. 6.15(c): a 400 x 400 column 500 mm off the left and bottom edges, a = 600 (the
    // offset outline's run round it 2924.61 mm): 2 (500 + 400) + pi/2 600 = 2742.48 mm, the
    // soil 1500 x 900 + 900 x 600 + pi 600²/4 = 2,172,743.3 mm². The mirror images alike.
    struct Caso {
        double c, xc, yc, a;
        int posizione;
        std::vector<uint8_t> bordi;
        double u, area;
    };
    const Caso casi[] = {
        {300, 0, -2250, 666.24, pilastroBordo, {0, 0, 1, 0}, 4193.054690, 2366342.378},
        {300, 0, 2250, 666.24, pilastroBordo, {1, 0, 0, 0}, 4193.054690, 2366342.378},
        {400, -2300, -2300, 600, pilastroAngolo, {0, 0, 1, 1}, 2742.477796, 2172743.339},
        {400, 2300, -2300, 600, pilastroAngolo, {0, 1, 1, 0}, 2742.477796, 2172743.339},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.xc + c.yc);
        DatiPerimPunz b = blocco(c.c, 6000, c.xc, c.yc);
        b.reazione.media = 0.01;
        b.posizione = c.posizione;
        b.bordiToccati = c.bordi;
        ASSERT_EQ(valutaPerimetro(c.a, b), 1);
        EXPECT_NEAR(b.perimetro.u, c.u, 1e-5);
        EXPECT_NEAR(b.perimetro.area, c.area, 0.01);
    }
}

// EN 1992-1-1 6.4.4(2): the soil inside a perimeter is the soil under it. A 400 x 400 column
// in the middle of a 3000 x 3000 base, VEd 1 MN (mean 0.111111 MPa); the perimeter at 2d =
// 800 mm encloses 400² + 4 x 400 x 800 + pi 800² = 3,450,619 mm² about the column's axis. The
// pressure plane 0.05 MPa along x = -1500, 0.25 along x = +1500 gives 0.15 at the axis, less
// the weights' 0.06: 0.09 MPa, 310,556 N off VEd. The
// plane sloping along y instead, 0.30 at y = -1500 and 0.10 at +1500 with weights
// 0.02, gives 0.18, more than the mean, which is kept: 383,402 N.
TEST(ValutaPerimetro, ReazioneDelPianoDentroIlPerimetro)
{
    const double area = 400.0 * 400 + 4 * 400.0 * 800 + pi * 800 * 800;
    DatiPerimPunz b = blocco(400, 3000);
    b.reazione = {true, 0, 1500, 1500, 3000, 3000, 0.05, 0.05, 0.25, 0.06, 1e6 / 9e6};
    ASSERT_EQ(valutaPerimetro(800, b), 1);
    EXPECT_NEAR(b.perimetro.area, area, 1);
    EXPECT_NEAR(b.perimetro.vEdRid, 1e6 - 0.09 * area, 0.5);
    DatiPerimPunz c = blocco(400, 3000);
    c.reazione = {true, 0, 1500, 1500, 3000, 3000, 0.30, 0.10, 0.30, 0.02, 1e6 / 9e6};
    ASSERT_EQ(valutaPerimetro(800, c), 1);
    EXPECT_NEAR(c.perimetro.vEdRid, 1e6 - area / 9, 0.5);
}

// EN 1992-1-1 6.4.4(2) where the base lifts in part: the soil inside the perimeter is the
// integral of the pressure of the part in contact. A 400 x 400 column in the middle of a
// 3000 x 3000 base, d = 400, VEd = 1 MN at an eccentricity of 750 mm along x, more than L/6 =
// 500: the pressure is a triangle over 3 (1500 - 750) = 2250 mm from the +x edge, q = 2 VEd /
// (2250 x 3000) = 0.296296 MPa there, nought on the line x = -750 (its integral q/2 x 2250 x
// 3000 = 1 MN = VEd). The plane at the corners: -q/3 = -0.098765 along x = -1500, q along
// x = +1500. The perimeter at 2d = 800 encloses A = 400² + 4 x 400 x 800 + pi 800² =
// 3,450,619.3 mm² centred on the column; the contact line cuts off its part x < -750: the
// strip 250 x 400 of the straight side (centroid x = -875) and, of the two quarter circles of
// radius 800 round (-200, +-200), the circular segment beyond a chord 550 from the centre:
// theta = acos(550/800) = 0.812756, area 800² theta - 550 sqrt(800² - 550²) = 200,642.4 mm²,
// centroid 2 (800² - 550²)^1.5 / (3 x 200,642.4) = 651.473 beyond the centre, x = -851.473.
// In contact: Ac = 3,149,976.9 mm², first moment 258,341,674.6 mm³, centroid x = 82.0138; the
// plane there q (82.0138 + 750) / 2250 = 0.109566 MPa: 345,129.1 N. Less the weights' 0.02 MPa
// over A (69,012.4 N): 276,116.7 N, under the mean's 1e6 x A / 9e6 = 383,402.1. (The plane's
// value at the column, 0.098765, would take off 271,789.5 N; the mean 383,402.1.) The plane
// falling the other way is the same figure mirrored.
TEST(ValutaPerimetro, ReazioneDellaParteInContattoDentroIlPerimetro)
{
    const double q = 2e6 / (2250.0 * 3000), area = 400.0 * 400 + 4 * 400.0 * 800 + pi * 800 * 800;
    struct Caso {
        double s00, s01, s10;
    };
    for (const Caso& c : {Caso{-q / 3, -q / 3, q}, Caso{q, q, -q / 3}}) {
        SCOPED_TRACE(c.s00);
        DatiPerimPunz b = blocco(400, 3000);
        b.reazione = {true, 0, 1500, 1500, 3000, 3000, c.s00, c.s01, c.s10, 0.02, 1e6 / 9e6, true, 0};
        ASSERT_EQ(valutaPerimetro(800, b), 1);
        EXPECT_NEAR(b.perimetro.area, area, 1);
        EXPECT_NEAR(b.perimetro.vEdRid, 1e6 - 276116.7, 0.5);
    }
    // The mean caps it: 276,116.7 N over A is 0.080020 MPa. The plane over the whole region,
    // where it pulls too, gives 0.098765 - 0.02 = 0.078765, less than the part in contact's:
    // a mean of 0.05 is under both, one of 0.0795 between them, one of 0.0805 over both.
    for (double media : {0.05, 0.0795, 0.0805}) {
        SCOPED_TRACE(media);
        DatiPerimPunz b = blocco(400, 3000);
        b.reazione = {true, 0, 1500, 1500, 3000, 3000, -q / 3, -q / 3, q, 0.02, media, true, 0};
        ASSERT_EQ(valutaPerimetro(800, b), 1);
        EXPECT_NEAR(b.perimetro.vEdRid, 1e6 - std::min(media * area, 276116.7), 0.5);
    }
}

// A kept perimeter keeps the last line the grains lift along and the part it left in contact:
// plane after plane, one coming back after others, its soil reaction is the one of the
// perimeter built afresh, bit for bit. The planes lift the base along x at two eccentricities
// and along y; each cuts the perimeter at 2d (none caps it at the mean).
TEST(ValutaPerimetro, KeptPerimeterCutsEachPlaneAsOneBuiltAfresh)
{
    const double q = 2e6 / (2250.0 * 3000);
    struct Piano {
        double s00, s01, s10;
    };
    const Piano lungoX{-q / 3, -q / 3, q}, piuLontano{-q / 2, -q / 2, q}, lungoY{-q / 3, q, -q / 3};
    DatiPerimPunz b = blocco(400, 3000);
    MemoriaPerimetri m;
    m.forma(b).applicaA(b);
    for (const Piano& p : {lungoX, piuLontano, lungoX, lungoY, lungoY, piuLontano}) {
        SCOPED_TRACE(p.s00 / q);
        b.reazione = {true, 0, 1500, 1500, 3000, 3000, p.s00, p.s01, p.s10, 0.02, 1e6 / 9e6, true, 0};
        DatiPerimPunz fresco = senzaMemoria(b);
        ASSERT_EQ(valutaPerimetro(800, b), 1);
        ASSERT_EQ(valutaPerimetro(800, fresco), 1);
        EXPECT_EQ(b.perimetro.vEdRid, fresco.perimetro.vEdRid);
        EXPECT_LT(b.perimetro.vEdRid, 1e6 - 0.02 * b.perimetro.area);
        EXPECT_GT(b.perimetro.vEdRid, 1e6 - 1e6 / 9e6 * b.perimetro.area);
    }
}

// u* (EN 1992-1-1 Fig. 6.20) is cut from a base kept from the last perimeter built; u0 is
// built on the base taken back to the column: after it, a perimeter's u* is still the one
// of the footing's own base, bit for bit, on an edge and off it.
TEST(MemoriaPerimetri, ReducedPerimeterIsCutFromItsOwnBaseAfterU0)
{
    for (double gap : {0.0, 150.0}) {
        SCOPED_TRACE(gap);
        DatiPerimPunz b = blocco(400, 3000, 0, -1300 + gap);
        MemoriaPerimetri m;
        m.forma(b).applicaA(b);
        // Each perimeter first on its own, no u0 between them.
        DatiPerimPunz solo = senzaMemoria(b);
        std::map<double, double> atteso;
        for (double a : {800.0, 600.0}) {
            GeometriaPerimetro g;
            costruisciGeometria(a, solo, g);
            atteso[a] = g.uRidotto;
            EXPECT_GT(g.uRidotto, 0) << a;
            EXPECT_LT(g.uRidotto, g.u) << a;
        }
        for (double a : {0.0, 800.0, 0.0, 600.0, 0.0, 800.0}) {
            SCOPED_TRACE(a);
            b.modoU0 = a == 0;
            const GeometriaPerimetro& g = b.perimetri->perimetro(a, b);
            if (a > 0) {
                EXPECT_EQ(g.uRidotto, atteso[a]);
            }
        }
    }
}

// A kept set keeps, for each way the load turns along an edge, whether k is eq. 6.44's
// there (the side edge it turns towards against the limit of the near edges): beta of a
// column off two edges, 150 mm and 300 mm, is the one worked afresh, bit for bit, whichever
// way the moments turn and in whatever order they come.
TEST(ValutaPerimetro, KeptSetReadsEachTurnOfTheLoadAsOneWorkedAfresh)
{
    DatiPerimPunz b = blocco(400, 3000, -1000, -1150);
    MemoriaPerimetri m;
    m.forma(b).applicaA(b);
    std::vector<double> beta;
    for (auto [mx, my] : {std::pair{2e8, 1e8}, {-2e8, 1e8}, {2e8, -1e8}, {-2e8, -1e8}, {2e8, 1e8}}) {
        SCOPED_TRACE(mx);
        SCOPED_TRACE(my);
        b.mEdX = mx;
        b.mEdY = my;
        DatiPerimPunz fresco = senzaMemoria(b);
        ASSERT_EQ(valutaPerimetro(800, b), 1);
        ASSERT_EQ(valutaPerimetro(800, fresco), 1);
        EXPECT_EQ(b.perimetro.beta, fresco.perimetro.beta);
        beta.push_back(b.perimetro.beta);
    }
    // The turns read differently: the check looks at more than one reading.
    EXPECT_GT(*std::max_element(beta.begin(), beta.end()), *std::min_element(beta.begin(), beta.end()));
}
