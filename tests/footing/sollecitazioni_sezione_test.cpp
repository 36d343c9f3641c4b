#include "calc_prova.h"
#include "data/dati_arma_quz.h"
#include "footing/calc_arma_quzeto.h"
#include "footing/utilita_calcolo.h"
#include "materials/materiale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A 200 x 200 base on a 40 x 40 column, 60 cm high, 100 cm under a soil of 1800 kg/m³,
// concrete 2500 kg/m³.
DatiCalcolo datiSbalzo()
{
    DatiCalcolo d;
    d.dimensioni = {100, 100, 100, 100, 40, 40, 40, 40, 60, 60};
    d.ingPilX = d.ingPilY = 40;
    d.profBaseSup = 100;
    d.gammaTerr = 1800;
    d.gammaCls = 2500e-6;
    return d;
}

struct Azioni {
    double M = 0, V = 0, tab[50] = {};
};

Azioni comeAzioni(const AzioniSbalzo& s)
{
    Azioni a;
    a.M = s.M;
    a.V = s.V;
    EXPECT_EQ(s.strisce, 50);
    std::copy_n(s.taglio.begin(), 50, a.tab);
    return a;
}

Azioni azioni(const DatiCalcolo& d, int lato, double s0, double s1, double s2, double s3)
{
    CalcProva c(d);
    const double sig[5] = {s0, s1, s2, s3, s0};
    return comeAzioni(c.sollecitazioniSezione(lato, sig, 50, 0, 1));
}

}  // namespace

TEST(InterpolaBilineare, CornersAndCentre)
{
    EXPECT_DOUBLE_EQ(interpolaBilineare(0, 0, 4, 2, 1, 2, 3, 4), 1);
    EXPECT_DOUBLE_EQ(interpolaBilineare(0, 2, 4, 2, 1, 2, 3, 4), 2);
    EXPECT_DOUBLE_EQ(interpolaBilineare(4, 2, 4, 2, 1, 2, 3, 4), 3);
    EXPECT_DOUBLE_EQ(interpolaBilineare(4, 0, 4, 2, 1, 2, 3, 4), 4);
    EXPECT_DOUBLE_EQ(interpolaBilineare(2, 1, 4, 2, 1, 2, 3, 4), 2.5);
}

TEST(SollecitazioniSezione, UniformSoilStressOnEverySide)
{
    // Overhang g = 100 - 20 = 80 over the full width 200. Downwards per cm²: soil above
    // (100 + 60) x 0.0018 = 0.288 and concrete net of the displaced soil 60 x 0.0007 =
    // 0.042; net q = 1.5 - 0.33 = 1.17. V = q g W = 18,720 kg; M = q W g²/2 = 748,800 kg·cm.
    DatiCalcolo d = datiSbalzo();
    for (int lato = 1; lato <= 4; ++lato) {
        Azioni a = azioni(d, lato, 1.5, 1.5, 1.5, 1.5);
        EXPECT_NEAR(a.V, 18720, 1e-6) << lato;
        EXPECT_NEAR(a.M, 748800, 1e-5) << lato;
        // The table holds soil less soil above, strip by strip from the edge: the face
        // entry is 1.212 x 16000, the edge strip one fiftieth of it.
        EXPECT_NEAR(a.tab[0], 1.212 * 16000, 1e-6);
        EXPECT_NEAR(a.tab[49], 1.212 * 16000 / 50, 1e-6);
    }
}

TEST(SollecitazioniSezione, TrapezoidalRegion)
{
    // The region widens from 40 at the face to 200 at the edge: u(o) = 40 + 2 o, area
    // 80 x 240 / 2 = 9600; V = 1.17 x 9600 = 11,232; M = 1.17 x integral (40 + 2o) o do
    // over 0..80 = 1.17 x (128,000 + 341,333.3) = 549,120.
    DatiCalcolo d = datiSbalzo();
    d.formaArea = 1;
    Azioni a = azioni(d, 3, 1.5, 1.5, 1.5, 1.5);
    EXPECT_NEAR(a.V, 11232, 1e-6);
    EXPECT_NEAR(a.M, 549120, 549120 * 1e-4);   // strip midpoints on a quadratic
}

TEST(SollecitazioniSezione, TrapezoidalRegionOfAnOffCentreColumnRunsToTheBasesCorners)
{
    // The column 50 cm off the base's centre across: the base runs from y = -50 to +150 (Bg
    // 50, Bs 150). Overhang 3 (g = 80): the trapezoid runs from the face's ends, y = -20 and
    // +20, to the base's corners, -50 and +150: at o from the face it spans -20 - 30 o/80 to
    // 20 + 130 o/80, u = 40 + 2 o wide about y = 0.625 o. The soil stress rises across, 0.5 at
    // y = -50 to 2.5 at +150: sigma = 0.5 + (y + 50)/100, over the strip 1 + 0.00625 o.
    //   Soil force: integral (40 + 2.25 o + 0.0125 o²) do over 0..80 = 12,533.33; the strip
    //   midpoints of 1.6 cm take h²/24 (f'(80) - f'(0)) = 2.56/24 x 2 = 0.2133 less:
    //   12,533.12; less 0.33 x 9,600 = 3,168 (linear in o: the midpoints exact): V = 9,365.12.
    //   Soil moment: integral o (40 + 2.25 o + 0.0125 o²) do = 640,000, less 2.56/24 x 600 =
    //   64 by the midpoints; less the soil above, 0.288 x (469,333.33 - 2.56/24 x 320) =
    //   0.288 x 469,299.2 = 135,158.17 by the same strips, and the concrete, integrated whole,
    //   0.042 x 469,333.33 = 19,712: M = 639,936 - 154,870.17 = 485,065.83.
    // Centred on the column's axis, the trapezoid would spill 50 cm past the base at the edge
    // and take sigma = 1 all along: V = 9,600 - 3,168 = 6,432.
    DatiCalcolo d = datiSbalzo();
    d.formaArea = 1;
    d.dimensioni.Bg = 50;
    d.dimensioni.Bs = 150;
    Azioni a = azioni(d, 3, 0.5, 2.5, 2.5, 0.5);
    EXPECT_NEAR(a.V, 9365.12, 0.005);
    EXPECT_NEAR(a.M, 485065.83, 0.01);
}

TEST(SollecitazioniSezione, UnderAForeignCodeTheFaceTakesTheWholeAreaWhateverTheFootprint)
{
    // ACI 318M-08 15.4.1, 15.4.2, 15.5.2: the entire area on one side of the section, the
    // full width of UniformSoilStressOnEverySide whatever the footprint the job asks.
    DatiCalcolo d = datiSbalzo();
    d.formaArea = 1;
    for (const Normativa codice : {normativa::aci318_05, normativa::aci318_08, normativa::cirsoc201, normativa::nch430}) {
        d.normativa = codice;
        Azioni a = azioni(d, 3, 1.5, 1.5, 1.5, 1.5);
        EXPECT_NEAR(a.V, 18720, 1e-6) << codice.numero();
        EXPECT_NEAR(a.M, 748800, 1e-5) << codice.numero();
    }
}

TEST(SollecitazioniSezione, TaperedFootingAgainstIntegratedConcrete)
{
    // Truncated pyramid: Hmin 30, Htot 60, top face 80 x 80. The concrete of overhang 1 is
    // integrated here on a fine grid of its thickness Hmin + C min(1, fx, fy), the roof of
    // sloped faces that the volume of the footing assumes.
    DatiCalcolo d = datiSbalzo();
    d.formaQuzeto = FormaPlinto::troncoPiramide;
    d.dimensioni.Hmin = 30;
    d.nonConsTerraSopra = 1;   // no soil above: the concrete weighs 0.0025
    CalcProva c(d);
    const PesoSbalzo peso = c.sollecitazioniSezioneRastremata(1);
    const double Mc = peso.M, Vc = peso.V;

    const int nx = 800, ny = 2000;
    const double hx = 80.0 / nx, hy = 200.0 / ny;
    double vol = 0, mom = 0;
    for (int i = 0; i < nx; ++i) {
        double o = (i + 0.5) * hx, x = 20 + o;   // |x| from the axis
        double fx = std::min(1.0, (100 - x) / 60);
        for (int j = 0; j < ny; ++j) {
            double y = -100 + (j + 0.5) * hy;
            double fy = std::min(1.0, (100 - std::fabs(y)) / 60);
            double t = 30 + 30 * std::min(fx, fy);
            vol += t * hx * hy;
            mom += t * hx * hy * o;
        }
    }
    EXPECT_NEAR(Vc, vol * 2500e-6, vol * 2500e-6 * 1e-4);
    EXPECT_NEAR(Mc, mom * 2500e-6, mom * 2500e-6 * 1e-4);

    // The face actions are the soil less that concrete.
    const double sig[5] = {1, 1, 1, 1, 1};
    const AzioniSbalzo f = c.sollecitazioniSezione(1, sig, 50, 0, 1);
    const double M = f.M, V = f.V;
    EXPECT_NEAR(V, 16000 - Vc, 1e-6);
    EXPECT_NEAR(M, 1.0 * 200 * 3200 - Mc, 1e-5);
}

TEST(SollecitazioniSezione, LinearStressAndLiftedCorner)
{
    // Stress rising along x from 0 at x = -100 to 2 at x = +100: sigma = 1 + x/100. On
    // overhang 3 (x from 20 to 100) the soil force is 200 x integral (1 + x/100) dx =
    // 200 x (80 + 48) = 25,600, less 0.33 x 16,000 = 5,280 (soil above and concrete).
    DatiCalcolo d = datiSbalzo();
    Azioni a = azioni(d, 3, 0, 0, 2, 2);
    EXPECT_NEAR(a.V, 25600 - 5280, 1e-6);
    // On overhang 1 the tension side only counts where sigma > 0.
    Azioni b = azioni(d, 1, -1, -1, 1, 1);   // sigma = x/100: no compression left of the axis
    EXPECT_NEAR(b.V, -5280, 1e-6);
    // An odd number of strips and cells (7) takes every cell alike: the midpoints integrate a
    // linear stress exactly, along the overhang (3) and across it (2, where the stress has
    // a mean of 1 over the 200 cm: 16,000 - 5,280).
    const CalcProva c(d);
    const double lineare[5] = {0, 0, 2, 2, 0};
    EXPECT_NEAR(c.sollecitazioniSezione(3, lineare, 7, 0, 1).V, 25600 - 5280, 1e-6);
    EXPECT_NEAR(c.sollecitazioniSezione(2, lineare, 7, 0, 1).V, 16000 - 5280, 1e-6);
}

TEST(SollecitazioniSezione, HoggingOverhangKeepsItsSign)
{
    // Soil stress 0.1 below the 0.33 of soil and concrete: the overhang hangs from the
    // column, M = (0.1 - 0.33) x 200 x 80²/2 = -147,200 kg·cm.
    DatiCalcolo d = datiSbalzo();
    Azioni a = azioni(d, 2, 0.1, 0.1, 0.1, 0.1);
    EXPECT_NEAR(a.M, -147200, 1e-5);
    EXPECT_NEAR(a.V, -0.23 * 16000, 1e-6);
}

TEST(SollecitazioniSezione, HoggingTakesTheWeightsWithTheirFactor)
{
    // D.M. 1996 limit states, weights x 1.5 (the soil pressure carries them so): soil and
    // concrete weigh 0.33 kg/cm² on the overhang, 0.495 factored (EN 1990 A1.3.1(4): one
    // source, one factor). Over 200 x 80²/2 = 640,000 cm³:
    //   sigma 0.4: unfactored 0.4 - 0.33 would sag (44,800); factored it hogs,
    //              M = (0.4 - 0.495) x 640,000 = -60,800 kg·cm;
    //   sigma 0.6: it sags either way, and the sagging moment keeps the unfactored
    //              weights (the larger, safe side): (0.6 - 0.33) x 640,000 = 172,800.
    // A surcharge of 500 kg/m² on the footing weighs on the hogging overhang too: at 0.55,
    // 0.55 - 0.495 - 1.5 x 0.05 = -0.02, M = -12,800 kg·cm.
    DatiCalcolo d = datiSbalzo();
    d.gGSfavDM96 = 1.5;
    struct Caso { double sigma, sovr, M; };
    for (const Caso& k : {Caso{0.4, 0, -60800}, Caso{0.6, 0, 172800}, Caso{0.55, 500, -12800}}) {
        d.sovrQuzeto = k.sovr;
        CalcProva c(d);
        const PesiPropri pesi = c.usaPesi(FamigliaCarichi::slu, ApproccioGeotecnico::approccio1, 1);
        EXPECT_EQ(pesi.gammaPesiSfav, 1.5);
        const double sig[5] = {k.sigma, k.sigma, k.sigma, k.sigma, k.sigma};
        const double M = c.sollecitazioniSezione(3, sig, 50, 0, pesi.gammaPesiSfav).M;
        EXPECT_NEAR(M, k.M, 1e-6 * 640000) << k.sigma;
    }
    // The seismic family and allowable stresses keep the weights unfactored.
    CalcProva c(d);
    EXPECT_EQ(c.usaPesi(FamigliaCarichi::slv, ApproccioGeotecnico::approccio1, 1).gammaPesiSfav, 1);
}

// Right at the soil pressure that the factored weights balance (0.495 kg/cm², as above) an
// overhang hogs below it and sags above it, however close: the factored sums are made
// wherever the overhang may hog, and left out only where it surely does not.
TEST(SollecitazioniSezione, HoggingDecidedRightAtTheFactoredWeights)
{
    DatiCalcolo d = datiSbalzo();
    d.gGSfavDM96 = 1.5;
    CalcProva c(d);
    const PesiPropri pesi = c.usaPesi(FamigliaCarichi::slu, ApproccioGeotecnico::approccio1, 1);
    for (double scarto : {-1e-6, -1e-10, -1e-13, 1e-13, 1e-10, 1e-6}) {
        const double sigma = 0.495 * (1 + scarto);
        const double sig[5] = {sigma, sigma, sigma, sigma, sigma};
        const double M = c.sollecitazioniSezione(3, sig, 50, 0, pesi.gammaPesiSfav).M;
        if (scarto < 0)   // M = (sigma - 0.495) x 640,000
            EXPECT_NEAR(M, 0.495 * scarto * 640000, 1e-7) << scarto;
        else              // M = (sigma - 0.33) x 640,000
            EXPECT_NEAR(M, (sigma - 0.33) * 640000, 1e-6) << scarto;
    }
}

TEST(SollecitazioniSezione, SoilLeftOutWeighsNothing)
{
    // With the soil above left out of the job, only the concrete (60 x 0.0025 = 0.15)
    // loads the overhang: V = (1.5 - 0.15) x 16,000.
    DatiCalcolo d = datiSbalzo();
    d.nonConsTerraSopra = 1;
    Azioni a = azioni(d, 4, 1.5, 1.5, 1.5, 1.5);
    EXPECT_NEAR(a.V, 1.35 * 16000, 1e-6);
    EXPECT_NEAR(a.M, 1.35 * 200 * 3200, 1e-5);
}

TEST(SollecitazioniSezione, OverhangsBelowTenCentimetresCarryNothing)
{
    DatiCalcolo d = datiSbalzo();
    d.ingPilX = 180.2;   // g = 9.9
    Azioni a = azioni(d, 1, 1.5, 1.5, 1.5, 1.5);
    EXPECT_EQ(a.M, 0);
    EXPECT_EQ(a.V, 0);
    d.ingPilX = 180;     // g = 10: V = 1.17 x 10 x 200
    Azioni b = azioni(d, 1, 1.5, 1.5, 1.5, 1.5);
    EXPECT_NEAR(b.V, 2340, 1e-6);
}

TEST(VerificaTaglioTA, Thresholds)
{
    // d = 60 - (4 + 1) = 55, b = 200: tau = V / (0.9 x 200 x 55) = V / 9900.
    DatiCalcolo d = datiSbalzo();
    Materiale m;
    m.tauC0 = 6;
    m.tauC1 = 18;
    d.materiale = &m;
    CalcProva c(d);
    struct Caso { double tau; int esito; };
    const Caso casi[] = {{5, 0}, {6, 0}, {7.7, 1}, {7.9, 2}, {18, 2}, {18.5, 2}};
    for (const Caso& k : casi) {
        const TaglioTA t = c.verificaTaglioTA(-k.tau * 9900, 200, 80, 5);
        EXPECT_EQ(t.esito, k.esito) << k.tau;
        EXPECT_NEAR(t.tau, k.tau, 1e-12);
        EXPECT_EQ(t.d, 55);
        EXPECT_EQ(t.b, 200);
    }
    // Tapered: Hmin 30, he = 50, d = 45; be = 100 + 280/4 = 170.
    d.formaQuzeto = FormaPlinto::troncoPiramide;
    d.dimensioni.Hmin = 30;
    const CalcProva tronco(d);
    const TaglioTA t = tronco.verificaTaglioTA(0.9 * 170 * 45, 200, 80, 5);
    EXPECT_NEAR(t.tau, 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(t.d, 45);
    EXPECT_EQ(t.b, 170);
    // The y bars on Ø16 x bars: d = 45 - 1.6 = 43.4.
    EXPECT_NEAR(tronco.verificaTaglioTA(0.9 * 170 * 43.4, 200, 80, 5 + 1.6).tau, 1.0, 1e-12);
}

TEST(AzioniFaccia, ReadBackWhereverAskedAndExactlyAsWorkedOut)
{
    // A first pass asks for overhang 2 under the pressures A, then B, then C (which hogs); the
    // next asks for B first, then C under factored weights, then A. Each answer is the
    // integral itself, bit for bit: a stored one read back only for the same overhang,
    // pressures and factor.
    const DatiCalcolo d = datiSbalzo();
    CalcArmaQuzeto c(d);
    const double A[5] = {1.5, 1.2, 0.9, 1.1, 1.5}, B[5] = {0.8, 1.4, 1.0, 0.6, 0.8}, C[5] = {0.1, 0.1, 0.1, 0.1, 0.1};
    auto chiedi = [&c](const double* sig, double gamma = 1) {
        const CalcArmaQuzeto::AzioniFacciaSbalzo f = c.azioniFaccia(2, sig, gamma, 0);
        Azioni a;
        a.M = f.M;
        a.V = f.V;
        std::copy(f.taglio.begin(), f.taglio.end(), a.tab);
        return a;
    };
    auto attese = [&d](const double* sig, double gamma) {
        CalcProva p(d);
        return comeAzioni(p.sollecitazioniSezione(2, sig, 50, 0, gamma));
    };
    auto uguali = [](const Azioni& x, const Azioni& y) {
        return x.M == y.M && x.V == y.V && std::equal(x.tab, x.tab + 50, y.tab);
    };
    c.iniziaAzioniFacce();
    ASSERT_TRUE(uguali(chiedi(A), attese(A, 1)));
    ASSERT_TRUE(uguali(chiedi(B), attese(B, 1)));
    ASSERT_TRUE(uguali(chiedi(C), attese(C, 1)));
    c.iniziaAzioniFacce();
    EXPECT_TRUE(uguali(chiedi(B), attese(B, 1)));
    const Azioni fattorizzate = chiedi(C, 1.3);
    EXPECT_TRUE(uguali(fattorizzate, attese(C, 1.3)));
    EXPECT_LT(fattorizzate.M, attese(C, 1).M);
    EXPECT_TRUE(uguali(chiedi(A), attese(A, 1)));
}

// The section cut da cm out from the face (the foreign codes' one-way shear at d): the
// soil and the concrete beyond the cut, the moment about it.
TEST(SollecitazioniSezione, SectionCutBeyondTheFace)
{
    DatiCalcolo d = datiSbalzo();
    auto oltre = [](const DatiCalcolo& dati, int lato, double s0, double s1, double s2, double s3, double da) {
        CalcProva c(dati);
        const double sig[5] = {s0, s1, s2, s3, s0};
        return comeAzioni(c.sollecitazioniSezione(lato, sig, 50, da, 1));
    };
    // Uniform net 1.17 over 50 of the 80 cm and the full width: V = 1.17 x 50 x 200, M =
    // 1.17 x 200 x 50² / 2.
    Azioni a = oltre(d, 1, 1.5, 1.5, 1.5, 1.5, 30);
    EXPECT_NEAR(a.V, 11700, 1e-6);
    EXPECT_NEAR(a.M, 292500, 1e-5);
    // Linear stress sigma = 1 + x/100 on overhang 3, cut at x = 50: soil 200 x (50 +
    // (100² - 50²) / 200) = 17,500 less 0.33 x 50 x 200 = 3,300.
    EXPECT_NEAR(oltre(d, 3, 0, 0, 2, 2, 30).V, 17500 - 3300, 1e-6);
    // The trapezoidal region beyond 30: integral of (40 + 2o) over 30..80 = 7,500; its
    // moment about the cut, integral of (100 + 2t) t over 0..50 = 208,333.3.
    DatiCalcolo t = d;
    t.formaArea = 1;
    a = oltre(t, 3, 1.5, 1.5, 1.5, 1.5, 30);
    EXPECT_NEAR(a.V, 1.17 * 7500, 1e-6);
    EXPECT_NEAR(a.M, 1.17 * 208333.333, 1.17 * 208333.333 * 1e-4);
    // Beyond the edge nothing is left.
    a = oltre(d, 1, 1.5, 1.5, 1.5, 1.5, 80);
    EXPECT_EQ(a.V, 0);
    EXPECT_EQ(a.M, 0);
}

// A truncated pyramid cut under its top face (80 x 80: 20 cm of each overhang): the
// concrete beyond the cut at 15 is the whole overhang's less the slab, the prism under the
// top face and the wedges under the side faces over 15 cm, 15 x (30 x 200 + 30 x 80 + 30 x
// 120 / 2) = 153,000 cm³ (integrated on a fine grid, 30 + 30 min(1, fy) over the width).
TEST(SollecitazioniSezione, TaperedFootingCutUnderItsTopFace)
{
    DatiCalcolo d = datiSbalzo();
    d.formaQuzeto = FormaPlinto::troncoPiramide;
    d.dimensioni.Hmin = 30;
    d.nonConsTerraSopra = 1;
    CalcProva c(d);
    EXPECT_DOUBLE_EQ(c.lunghezzaPiana(1), 20);
    const double sig[5] = {1, 1, 1, 1, 1};
    const AzioniSbalzo faccia = c.sollecitazioniSezione(1, sig, 50, 0, 1), taglio = c.sollecitazioniSezione(1, sig, 50, 15, 1);
    const double M0 = faccia.M, V0 = faccia.V, M = taglio.M, V = taglio.V;
    const int ny = 2000;
    double tolto = 0;
    for (int j = 0; j < ny; ++j) {
        const double y = -100 + (j + 0.5) * 200.0 / ny;
        tolto += (30 + 30 * std::min(1.0, (100 - std::fabs(y)) / 60)) * 200.0 / ny * 15;
    }
    EXPECT_NEAR(tolto, 153000, 1e-6 * 153000);
    EXPECT_NEAR(V0 - V, 200 * 15 - 153000 * 2500e-6, 1e-6);
    // The moment about the cut: the face's less the part cut off, less V times the cut.
    EXPECT_NEAR(M, M0 - (200 * 15 * 7.5 - 153000 * 2500e-6 * 7.5) - 15 * V, 1e-5);
    // A parallelepiped keeps its height to the edge.
    EXPECT_DOUBLE_EQ(CalcProva(datiSbalzo()).lunghezzaPiana(1), 80);
}

namespace {

// datiSbalzo under a water table profFalda cm below the ground (negative above it), the
// soil saturated at 2000 kg/m³.
DatiCalcolo sottoFalda(double profFalda)
{
    DatiCalcolo d = datiSbalzo();
    d.presFalda = 1;
    d.profFalda = profFalda;
    d.gammaTerrSat = 2000;
    return d;
}

}  // namespace

// Under a water table the soil pressures at the corners hold the water's pressure on the base,
// u = γw hw (hw the water's height over the base, 160 cm deep): the overhang's load from above
// is as whole, the soil under the water saturated, the water over the ground, so that the
// moment is the one of the grains' pressure σ' = 1.0 kg/cm² less the buoyant weights (total
// less total). Water at the ground: σ' - γ' (160 - 60) - (γc - γw) 60 = 1.0 - 0.001 x 100 -
// 0.0015 x 60 = 0.81 kg/cm²; 100 cm above the ground the same; across the concrete, 30 cm over
// the base, 1.0 - 0.0018 x 100 - 0.0025 x 30 - 0.0015 x 30 = 0.70. At the base or under it
// nothing changes: 1.0 - 0.33 = 0.67. M = q x 200 x 80²/2, V = q x 200 x 80.
TEST(SollecitazioniSezione, UnderWaterTheOverhangTakesTheEffectiveLoad)
{
    struct Caso {
        double profFalda, hw, q;
    };
    for (const Caso& k : {Caso{0, 160, 0.81}, Caso{-100, 260, 0.81}, Caso{130, 30, 0.70}, Caso{160, 0, 0.67},
                          Caso{200, 0, 0.67}}) {
        const double sigma = 1.0 + 0.001 * k.hw;
        for (int lato : {1, 4}) {
            const Azioni a = azioni(sottoFalda(k.profFalda), lato, sigma, sigma, sigma, sigma);
            EXPECT_NEAR(a.M, k.q * 640000, 1e-6) << k.profFalda << " " << lato;
            EXPECT_NEAR(a.V, k.q * 16000, 1e-7) << k.profFalda << " " << lato;
        }
    }
}

namespace {

// The shear and the moment about a section da out from the face of overhang 1 of the
// truncated pyramid of these tests (Hmin 30, Htot 60, top face 80 x 80 on a 200 x 200 base),
// the net load on a cell netto(h) of its concrete's thickness h = 30 + 30 min(1, fx, fy),
// integrated on a fine grid.
template <class Netto>
std::pair<double, double> integraSbalzoTronco(double da, Netto netto)
{
    const int nx = 800, ny = 2000;
    const double hx = (80.0 - da) / nx, hy = 200.0 / ny;
    double V = 0, M = 0;
    for (int i = 0; i < nx; ++i) {
        const double o = da + (i + 0.5) * hx;
        const double fx = std::min(1.0, (100 - (20 + o)) / 60);
        for (int j = 0; j < ny; ++j) {
            const double y = -100 + (j + 0.5) * hy;
            const double q = netto(30 + 30 * std::min(fx, std::min(1.0, (100 - std::fabs(y)) / 60)));
            V += q * hx * hy;
            M += q * hx * hy * (o - da);
        }
    }
    return {V, M};
}

// The overhang's actions about that section under an even soil pressure sigma against the
// grid's figures.
template <class Netto>
void confrontaSbalzoTronco(const DatiCalcolo& d, double sigma, double da, Netto netto)
{
    const auto [V, M] = integraSbalzoTronco(da, netto);
    const CalcProva c(d);
    const double sig[5] = {sigma, sigma, sigma, sigma, sigma};
    const AzioniSbalzo a = c.sollecitazioniSezione(1, sig, 50, da, 1);
    EXPECT_NEAR(a.V, V, 1e-4 * V) << da;
    EXPECT_NEAR(a.M, M, 1e-4 * M) << da;
}

}  // namespace

// A truncated pyramid (Hmin 30, Htot 60, top face 80 x 80) with the water across its concrete,
// in the slab (20 cm over the base) and in the sloped part (45): the concrete under the water
// takes the place of saturated soil, the rest of dry soil. The concrete of overhang 1 is
// integrated on a fine grid of its thickness h = 30 + 30 min(1, fx, fy), its part under the
// water min(h, hw): q = σ - γ (160 - hw) - γsat hw over the plan, less (γc - γ)(h - min(h, hw))
// + (γc - γsat) min(h, hw) under each cell, about the face and about a section 15 cm out.
TEST(SollecitazioniSezione, UnderWaterATaperedFootingSplitsItsConcreteAtTheWater)
{
    const double g = 0.0018, gSat = 0.002, gc = 0.0025;
    for (double hw : {20.0, 45.0}) {
        DatiCalcolo d = sottoFalda(160 - hw);
        d.formaQuzeto = FormaPlinto::troncoPiramide;
        d.dimensioni.Hmin = 30;
        const double sigma = 1.0 + 0.001 * hw;
        const double q = sigma - g * (160 - hw) - gSat * hw;
        for (double da : {0.0, 15.0}) {
            SCOPED_TRACE(hw);
            confrontaSbalzoTronco(d, sigma, da, [&](double h) {
                const double bagnato = std::min(h, hw);
                return q - (gc - g) * (h - bagnato) - (gc - gSat) * bagnato;
            });
        }
    }
}

// Soil the job leaves out weighs nothing and the soil pressures hold neither it nor the water
// in it: a sagging overhang keeps its concrete alone (0.0025 x 60 = 0.15 kg/cm²), water or
// none. Its pressure is at every corner all the same: an overhang that hogs takes the water
// over it, γw x 100 + 0.0025 x 60 = 0.25 with the water at the ground, or the water's pressure
// would hold it up. σ 0.5 (u 0.16 in it): M = 0.35 x 640,000; σ 0.2: M = -0.05 x 640,000.
TEST(SollecitazioniSezione, SoilLeftOutUnderWaterHangsWithTheWatersWeight)
{
    DatiCalcolo d = sottoFalda(0);
    d.nonConsTerraSopra = 1;
    EXPECT_NEAR(azioni(d, 2, 0.5, 0.5, 0.5, 0.5).M, 0.35 * 640000, 1e-6);
    const Azioni a = azioni(d, 2, 0.2, 0.2, 0.2, 0.2);
    EXPECT_NEAR(a.M, -0.05 * 640000, 1e-6);
    EXPECT_NEAR(a.V, -0.05 * 16000, 1e-7);
}

// A footing whose top stands above the ground has soil over an overhang only round its buried
// concrete, and the concrete above the ground takes the place of nothing. The 60 cm
// parallelepiped fills its plan: with its top 20 cm above the ground, or its base 20 cm above
// it, or its top at the ground, only its concrete, 0.0025 x 60 = 0.15 kg/cm², stands on the
// overhang, q = 1.5 - 0.15 = 1.35 (the fill 40 x 0.0018 less the 40 buried cm of concrete's
// place had it 1.386, and 1.494 with the base above the ground). Under a water table 100 cm
// above the ground, its top 20 cm above it: u = 1e-3 x (40 + 100) = 0.14 at every corner, the
// water over the top 1e-3 x 80 = 0.08, q = 1.64 - 0.08 - 0.15 = 1.41. M = q x 200 x 80²/2,
// V = q x 200 x 80.
TEST(SollecitazioniSezione, AFootingAboveTheGroundCarriesNoSoilOverItsConcrete)
{
    struct Caso {
        double quota, profFalda, sigma, q;
    };
    const double nessuna = 1e9;
    for (const Caso& k : {Caso{-20, nessuna, 1.5, 1.35}, Caso{-80, nessuna, 1.5, 1.35}, Caso{0, nessuna, 1.5, 1.35},
                          Caso{-20, -100, 1.64, 1.41}}) {
        DatiCalcolo d = k.profFalda == nessuna ? datiSbalzo() : sottoFalda(k.profFalda);
        d.profBaseSup = k.quota;
        for (int lato : {1, 3}) {
            const Azioni a = azioni(d, lato, k.sigma, k.sigma, k.sigma, k.sigma);
            EXPECT_NEAR(a.M, k.q * 640000, 1e-6) << k.quota << " " << k.profFalda << " " << lato;
            EXPECT_NEAR(a.V, k.q * 16000, 1e-7) << k.quota << " " << k.profFalda << " " << lato;
        }
    }
}

// A truncated pyramid (Hmin 30, Htot 60, top face 80 x 80) with its top 20 cm above the ground,
// the ground across its sloped part, and 40 cm above it, the ground across its slab: on a
// fine grid of its thickness h = 30 + 30 min(1, fx, fy), the soil over a cell is the fill from
// the ground down to the concrete, γ max(0, zBase - h), and the concrete γc h; q = σ - γ
// max(0, zBase - h) - γc h, about the face and about a section 15 cm out.
TEST(SollecitazioniSezione, ATaperedFootingAboveTheGroundCarriesSoilOnlyOverItsBuriedSlopes)
{
    const double g = 0.0018, gc = 0.0025, sigma = 1.5;
    for (double quota : {-20.0, -40.0}) {
        DatiCalcolo d = datiSbalzo();
        d.formaQuzeto = FormaPlinto::troncoPiramide;
        d.dimensioni.Hmin = 30;
        d.profBaseSup = quota;
        const double zBase = quota + 60;
        for (double da : {0.0, 15.0}) {
            SCOPED_TRACE(quota);
            confrontaSbalzoTronco(d, sigma, da, [&](double h) {
                return sigma - g * std::max(0.0, zBase - h) - gc * h;
            });
        }
    }
}

// What stands on an overhang is what the soil pressures under the base hold: the weights of
// the family (allowable stresses, unfactored), the soil pressures of a centred column (the
// water's pressure back at the corners) and the overhang's moment, one after the other. The
// 60 cm parallelepiped's weights are even over its plan, so the overhang takes the column's
// N / A = 40,000 / 40,000 = 1.0 kg/cm² alone: M = 1.0 x 200 x 80²/2 = 640,000 kg·cm, V =
// 16,000 kg, its top 20 cm above the ground, dry or under a water table 100 cm above the
// ground, as buried 20 cm under a water table at the ground.
TEST(SollecitazioniSezione, WhatStandsOnTheOverhangIsWhatTheSoilPressuresHold)
{
    struct Caso {
        double quota, profFalda;
    };
    const double nessuna = 1e9;
    for (const Caso& k : {Caso{-20, nessuna}, Caso{-20, -100}, Caso{20, 0}}) {
        DatiCalcolo d = k.profFalda == nessuna ? datiSbalzo() : sottoFalda(k.profFalda);
        d.metodo = MetodoCalcolo::tensioniAmmissibili;
        d.profBaseSup = k.quota;
        const CalcProva c(d);
        const PesiPropri pesi = c.pesiPropri(FamigliaCarichi::ta, ApproccioGeotecnico::approccio2, 1);
        const AzioniBase b = c.riduciAlCentro(40000, 0, 0, 0, 0, pesi);
        const TensioniTerreno t = c.calcTensioniTerreno(b.Mx, b.My, b.N, b.pressioneAcqua);
        for (int lato = 1; lato <= 4; ++lato) {
            const AzioniSbalzo a = c.sollecitazioniSezione(lato, t.vertici, 50, 0, b.gammaPesi);
            EXPECT_NEAR(a.M, 640000, 1e-6) << k.quota << " " << k.profFalda << " " << lato;
            EXPECT_NEAR(a.V, 16000, 1e-7) << k.quota << " " << k.profFalda << " " << lato;
        }
    }
}

// A base partly lifted under a water table at the ground (EN 1997-1 6.5.2.1: the water's
// pressure an action on the whole base, the grains' pressure where they touch). The 200 x
// 200 base of datiSbalzo, 160 cm below the ground, the water at the ground: pw = 0.001 x 160
// = 0.16 kg/cm² on the base. On the overhangs saturated soil, 160 x 0.002 = 0.32, and the
// concrete in its place, 60 x (0.0025 - 0.002) = 0.03: q = 0.35 kg/cm².
// The grains press sigma_g = (x - 60)/40 (0 at x = 60, 1 at the edge x = 100, lifted at
// x < 60); the corners' values hold pw: -4 + 0.16 at x = -100, 1 + 0.16 at x = +100.
// Overhang 3 (x from the face at 20 to 100, o = x - 20, 50 strips of 1.6 cm, the kink at
// o = 40 on a strip's edge), W = 200:
// - grains: 200 ∫ (u/40)(u + 40) du over u = x - 60 from 0 to 40 = 200 x 1,333.333; the
//   strips' midpoints take off 40 x 1.6² / 24 x (2/40) = 0.21333: 200 x 1,333.12 = 266,624
//   kg·cm, force 200 x 20 = 4,000 kg;
// - water: 0.16 x 200 x 80²/2 = 102,400 kg·cm, force 0.16 x 16,000 = 2,560 kg;
// - weights: 0.35 x 200 x 80²/2 = 224,000 kg·cm, 0.35 x 16,000 = 5,600 kg.
// M = 266,624 + 102,400 - 224,000 = 145,024 kg·cm, V = 960 kg. Clipping the corners' values at
// 0 drops the water where the grains lift: 123,340 kg·cm, 15 % low.
// Overhang 1 (x from -100 to -20) is lifted whole: the water's pressure alone holds it up,
// 102,400 - 224,000 = -121,600 kg·cm (hogging), not -224,000; V = 2,560 - 5,600 = -3,040 kg.
TEST(SollecitazioniSezione, ALiftedPartUnderWaterCarriesTheWatersPressure)
{
    DatiCalcolo d = datiSbalzo();
    d.presFalda = 1;
    d.profFalda = 0;
    d.gammaTerrSat = 2000;
    CalcProva c(d);
    const double pw = 0.16;
    const double sig[5] = {-4 + pw, -4 + pw, 1 + pw, 1 + pw, -4 + pw};
    const AzioniSbalzo premuto = c.sollecitazioniSezione(3, sig, 50, 0, 1, pw);
    EXPECT_NEAR(premuto.M, 145024, 1e-6);
    EXPECT_NEAR(premuto.V, 960, 1e-8);
    const AzioniSbalzo sollevato = c.sollecitazioniSezione(1, sig, 50, 0, 1, pw);
    EXPECT_NEAR(sollevato.M, -121600, 1e-6);
    EXPECT_NEAR(sollevato.V, -3040, 1e-8);
}
