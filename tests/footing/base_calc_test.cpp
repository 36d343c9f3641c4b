#include "calc_prova.h"
#include "footing/contatto_base.h"
#include "foundation/globali.h"
#include "foundation/vettori.h"
#include "platform/interfaccia_utente.h"

#include "common/diagnostiche_prova.h"
#include "common/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {


// A 200 x 200 cm base centred on the column, 60 cm high, weights already known.
DatiCalcolo datiBase()
{
    DatiCalcolo d;
    d.dimensioni = {100, 100, 100, 100, 0, 0, 0, 0, 60, 30};
    d.tensAmmTerr = 2.0;
    return d;
}

// The calculator of the fixture, with the weights and the axial-load limit a pass would have
// worked out.
// With the weights its checks take (pesi): 6,000 kg of concrete, no soil.
struct CalcBase : CalcProva {
    PesiPropri pesi;
    explicit CalcBase(const DatiCalcolo& d) : CalcProva(d)
    {
        pesi.pesoQuzetoSfav = pesi.pesoQuzetoFav = pesi.pesoQuzetoCar = 6000;
        pesi.pesoTerraSfav = pesi.pesoTerraFav = 0;
        nLimite = 1e9;
        const bool ta = d.metodo == MetodoCalcolo::tensioniAmmissibili;
        pesi.fattoriSoll = fattoriSollevamento(d.metodo, d.normativa, ta ? FamigliaCarichi::ta : FamigliaCarichi::slu);
    }
};

using Tensioni = TensioniTerreno;

Tensioni tensioni(CalcProva& c, double Mx, double My, double N)
{
    return c.calcTensioniTerreno(Mx, My, N);
}

}  // namespace

TEST(ContattoBase, CentredLoadGivesUniformStress)
{
    ContattoBase c = risolviContattoBase(100, 75, 60000, 0, 0);
    ASSERT_TRUE(c.equilibrio);
    for (double s : c.vertici)
        EXPECT_NEAR(s, 60000.0 / (200 * 150), 1e-9);
    EXPECT_EQ(c.nPunti, 0);
}

TEST(ContattoBase, EccentricityInsideTheCoreKeepsTheWholeBase)
{
    // B = 200 along x, e = 20 < B/6: sigma = N/A (1 +- 6e/B) = 1 x (1 +- 0.6).
    ContattoBase c = risolviContattoBase(100, 100, 40000, 0, 40000 * 20);
    ASSERT_TRUE(c.equilibrio);
    EXPECT_NEAR(c.vertici[0], 0.4, 1e-9);   // x = -a
    EXPECT_NEAR(c.vertici[2], 1.6, 1e-9);   // x = +a
    EXPECT_EQ(c.nPunti, 0);
}

TEST(ContattoBase, EccentricityBeyondTheCoreGivesTheTriangularBlock)
{
    // e = 50 > B/6 along x: contact length 3 (B/2 - e) = 150, sigma max = 2N / (3 (B/2 - e) L)
    // = 2 x 40000 / (150 x 200) = 2.6667; along y the same with Mx.
    for (bool lungoX : {true, false}) {
        double M = 40000 * 50;
        ContattoBase c = lungoX ? risolviContattoBase(100, 100, 40000, 0, M)
                                : risolviContattoBase(100, 100, 40000, M, 0);
        ASSERT_TRUE(c.equilibrio);
        double massimo = lungoX ? c.vertici[2] : c.vertici[1];   // (a, b) / (-a, b)
        EXPECT_NEAR(massimo, 80000.0 / 30000, 1e-7);
        EXPECT_NEAR(c.vertici[0], -80000.0 / 30000 * 50 / 150, 1e-7);   // lifted corner
        ASSERT_EQ(c.nPunti, 2);
        for (int i = 0; i < 2; ++i)
            EXPECT_NEAR(lungoX ? c.xPunti[i] : c.yPunti[i], -50, 1e-6);
    }
}

TEST(ContattoBase, CornerLoadReactsOnATriangle)
{
    // A triangle with legs p = q = 120 at the corner (a, b) carries its load at (a - p/4,
    // b - q/4) = (70, 70) with sigma max = 6N / (p q).
    ContattoBase c = risolviContattoBase(100, 100, 36000, 36000 * 70, 36000 * 70);
    ASSERT_TRUE(c.equilibrio);
    EXPECT_NEAR(c.vertici[2], 6 * 36000.0 / (120 * 120), 1e-7);
    EXPECT_NEAR(c.s0 + c.sx * -20 + c.sy * 100, 0, 1e-7);   // neutral axis on the top edge
    EXPECT_NEAR(c.s0 + c.sx * 100 + c.sy * -20, 0, 1e-7);
}

TEST(ContattoBase, NoEquilibriumForPullOrResultantOffTheBase)
{
    EXPECT_FALSE(risolviContattoBase(100, 100, -1000, 0, 0).equilibrio);
    EXPECT_FALSE(risolviContattoBase(100, 100, 0, 0, 5000).equilibrio);
    EXPECT_TRUE(risolviContattoBase(100, 100, 0.5, 0, 0).equilibrio);   // no load at all
    EXPECT_FALSE(risolviContattoBase(100, 100, 1000, 0, 1000 * 100).equilibrio);
    EXPECT_FALSE(risolviContattoBase(100, 100, 1000, 1000 * 120, 0).equilibrio);
}

TEST(BaseCalc, WorksOnItsOwnCopyOfTheInput)
{
    DatiCalcolo d;
    d.dimensioni = {70, 70, 70, 70, 20, 20, 20, 20, 40, 20};
    d.tabSlu.numComb = 1;
    d.tabSlu.N = {5000};
    CalcProva c(d);
    EXPECT_EQ(c.dati.conPesoProprio, 1);
    EXPECT_EQ(c.dati.hBicchiere, 0);

    d.dimensioni.As = 99;
    d.tabSlu.N[0] = 1;
    EXPECT_EQ(c.dimensioni.As, 70);
    EXPECT_EQ(c.dati.tabSlu.N[0], 5000);
}

TEST(BaseCalc, LoadsMovedToTheBaseCentre)
{
    DatiCalcolo d = datiBase();
    d.dimensioni.As = 60;    // centre at l = (100 - 60)/2 = 20 along x
    d.dimensioni.Bg = 140;   // centre at o = (100 - 140)/2 = -20 along y
    d.hBicchiere = 40;       // lever h = 100
    CalcBase c(d);
    c.pesi.eccPesoX = 5;
    c.pesi.pesoTerraSfav = 1000;
    AzioniBase a = c.riduciAlCentro(50000, 10, 20, 300, 400, c.pesi);
    EXPECT_DOUBLE_EQ(a.Mx, 100 * 400 - 1000 - 50000 * -20 - (-20 - 0) * 6000);
    EXPECT_DOUBLE_EQ(a.My, 100 * 300 + 2000 - 50000 * 20 - (20 - 5) * 6000);
    EXPECT_DOUBLE_EQ(a.N, 57000);
}

TEST(BaseCalc, SoilStressCodes)
{
    RegistratoreUtente ui;
    DatiCalcolo d = datiBase();
    {
        d.metodo = MetodoCalcolo::tensioniAmmissibili;
        CalcBase c(d);
        Tensioni t = tensioni(c, 0, 0, 60000);   // 1.5 kg/cm² everywhere
        EXPECT_EQ(t.codice, 0);
        EXPECT_NEAR(t.tensMax, 1.5, 1e-12);
        EXPECT_EQ(t.area, 40000);
        EXPECT_EQ(t.nPunti, 0);

        t = tensioni(c, 0, 60000 * 50, 60000);   // 4 kg/cm² at x = +a: over the allowable
        EXPECT_NEAR(t.tensMax, 4.0, 1e-7);
        EXPECT_LE(t.vertici[0], 0);
        EXPECT_EQ(t.nPunti, 2);
        EXPECT_EQ(t.codice, 1);                  // the +x corners govern together
        EXPECT_EQ(t.lati, 3);
        t = tensioni(c, 0, 0, -100);             // a pull lifts the base
        EXPECT_EQ(t.codice, 3);
        EXPECT_EQ(t.area, -1.0);
    }
    {
        d.metodo = MetodoCalcolo::statiLimite;   // allowable soil stress not checked
        CalcBase c(d);
        Tensioni t = tensioni(c, 0, 0, 200000);
        EXPECT_EQ(t.codice, 0);
        t = tensioni(c, 0, 0, -100);
        EXPECT_EQ(t.codice, 0);
        EXPECT_EQ(t.area, 0);                    // no equilibrium, no area
        EXPECT_EQ(t.vertici[2], 0);
        c.nLimite = 150000;
        EXPECT_EQ(tensioni(c, 0, 0, 200000).codice, 3);
        d.verifTensTerrSL = 1;
        CalcBase controllato(d);
        EXPECT_EQ(tensioni(controllato, 0, 0, -100).codice, 3);
    }
    {
        // A limit that is not a number is no limit the load keeps within.
        d.metodo = MetodoCalcolo::tensioniAmmissibili;
        CalcBase c(d);
        c.tensAmmTerr = std::nan("");
        EXPECT_NE(tensioni(c, 0, 0, 60000).codice, 0);
        c.tensAmmTerr = 2.0;
        c.nLimite = std::nan("");
        EXPECT_NE(tensioni(c, 0, 0, 60000).codice, 0);
    }
    EXPECT_EQ(ui.contaBox(), 0);
}

TEST(BaseCalc, Tipomodifica)
{
    RegistratoreUtente ui;
    struct { double s[4]; double Ma, Mb; int codice, tipo; } casi[] = {
        {{1, 1, 1, 1.05}, 0, 1000, 3, 0},        // stresses within 0.1
        {{1, 2, 3, 4}, 100, 95, 3, 0},           // moments within 10 %
        {{4, 3, 1, 2}, 0, 1000, 1, 1},           // max at 0, neighbour 1 next largest
        {{4, 1, 2, 3}, 0, 1000, 2, 4},
        {{3, 4, 2, 1}, 0, 1000, 1, 1},
        {{2, 4, 3, 1}, 0, 1000, 2, 2},
        {{1, 2, 4, 3}, 0, 1000, 1, 3},
        {{1, 3, 4, 2}, 0, 1000, 2, 2},
        {{1, 2, 3, 4}, 0, 1000, 1, 3},
        {{3, 1, 2, 4}, 0, 1000, 2, 4},
    };
    for (auto& k : casi) {
        const LatiDaAllargare m = BaseCalc::tipomodifica(k.s, massimoVettore(k.s, 4), k.Ma, k.Mb);
        EXPECT_EQ(m.codice, k.codice) << k.s[0];
        EXPECT_EQ(m.lati, k.tipo) << k.s[0];
        EXPECT_TRUE(m.messaggi.vuota());
    }
    double s[4] = {1, 2, 3, 4};
    const LatiDaAllargare m = BaseCalc::tipomodifica(s, 5, 0, 1000);
    EXPECT_EQ(m.codice, 0);
    EXPECT_EQ(m.lati, 0);
    EXPECT_EQ(ui.contaBox(), 0);
    ASSERT_EQ(m.messaggi.size(), 1u);
    EXPECT_EQ(m.messaggi[0].gravita, Gravita::avvisoErrore);
    EXPECT_EQ(m.messaggi[0].testoMostrato(), "BaseCalc::tipomodifica");
}

TEST(BaseCalc, Overturning)
{
    // Column load 30000 kg, weight 6000 kg, soil 2000 kg; base 200 wide; h = 60.
    // About the +x edge: R2 = 100 x 6000 + 30000 x 100 + 200 x 2000 / 2 = 3,800,000;
    // My,rib = 60 x 1000 + 100 x 5000 = 560,000: FSx = 6.7857.
    // The weights unfactored (the factors of the allowable stresses).
    CalcBase c(datiBase());
    c.pesi.fattoriSoll = {1, 1};
    c.pesi.pesoTerraFav = c.pesi.equilibrio.terraBase = 2000;
    EsitoRibaltamento e = c.calcRibaltamento(30000, 0, 5000, 1000, 0, c.pesi);
    EXPECT_DOUBLE_EQ(e.MyRib, 560000);
    EXPECT_NEAR(e.fsX, 3800000.0 / 560000, 1e-12);
    EXPECT_EQ(e.fsY, 1000);
    // Negative moment: the -x edge governs, with the weight offset.
    c.pesi.eccPesoX = 10;
    e = c.calcRibaltamento(30000, 0, -5000, 0, 0, c.pesi);
    EXPECT_NEAR(e.fsX, (110 * 6000 + 3000000 + 200000) / 500000.0, 1e-12);
    EXPECT_DOUBLE_EQ(e.MyRib, -500000);
    // The y direction ignores moments up to 1 kg·cm, the x direction only up to 0.1.
    e = c.calcRibaltamento(30000, 0.005, 0.005, 0, 0, c.pesi);
    EXPECT_EQ(e.fsY, 1000);
    EXPECT_NE(e.fsX, 1000);
    e = c.calcRibaltamento(30000, -3000, 0, 0, 0, c.pesi);
    EXPECT_NEAR(e.fsY, (100 * 6000 + 3000000 + 200000) / 300000.0, 1e-12);
    // A pull of 9,000 kg against 6,000 + 2,000 kg of weights: the footing rests on no
    // edge and nothing stabilises it, Kr = 0, whether a moment turns it or the pull alone
    // does. About either edge R = 100 x 6,000 - 9,000 x 100 + 200 x 2,000 / 2 = -100,000
    // kg·cm: the larger of R/M and -R/M read the upward force as stabilising, 100,000 /
    // 5,000 = 20 under My = 50 kg·m.
    c.pesi.eccPesoX = 0;
    e = c.calcRibaltamento(-9000, -50, 50, 0, 0, c.pesi);
    EXPECT_EQ(e.fsX, 0);
    EXPECT_EQ(e.fsY, 0);
    e = c.calcRibaltamento(-9000, 0, 0, 0, 0, c.pesi);
    EXPECT_EQ(e.fsX, 0);
    EXPECT_EQ(e.fsY, 0);
}

TEST(BaseCalc, APullingColumnLeavesTheWeightsFavourable)
{
    // The soil pressure takes the weights as the overturning does where the column pulls
    // (N < 0): favourable, 6,000 + 1,000 kg, where it pressed the soil with the unfavourable
    // 7,800 + 1,300 and found contact under a footing that lifts (-8,000 + 7,000 < 0). A
    // column that presses keeps the unfavourable ones.
    DatiCalcolo d = datiBase();
    CalcBase c(d);
    c.pesi.pesoQuzetoSfav = 7800;
    c.pesi.pesoTerraSfav = 1300;
    c.pesi.pesoTerraFav = 1000;
    c.pesi.gammaPesiSfav = 1.3;
    AzioniBase a = c.riduciAlCentro(-8000, 0, 0, 0, 0, c.pesi);
    EXPECT_DOUBLE_EQ(a.N, -1000);
    EXPECT_EQ(a.gammaPesi, 1);
    a = c.riduciAlCentro(8000, 0, 0, 0, 0, c.pesi);
    EXPECT_DOUBLE_EQ(a.N, 17100);
    EXPECT_EQ(a.gammaPesi, 1.3);

    // Of the 1,000 kg of soil over the base 300 kg stand where the column does: the soil that
    // holds the footing down is the 700 kg left, the 1,000 at the base centre less the 300 at
    // the column axis, 20 cm from it when the base reaches 60 cm to -x and 100 to +x:
    // N = -8,300 + 6,000 + 1,000 = -1,300 kg; My = 8,300 x 20 = 166,000 kg·cm, the concrete's
    // weight at the base centre adding none (eccPesoX = 20); 160,000 with the soil's 700 kg
    // all at the base centre.
    d.dimensioni.As = 60;
    CalcBase f(d);
    f.pesi.pesoTerraFav = 700;
    f.pesi.equilibrio.terraImpronta = 300;
    f.pesi.eccPesoX = 20;
    a = f.riduciAlCentro(-8000, 0, 0, 0, 0, f.pesi);
    EXPECT_DOUBLE_EQ(a.N, -1300);
    EXPECT_DOUBLE_EQ(a.My, 166000);
    EXPECT_DOUBLE_EQ(a.Mx, 0);
}

// A column that pulls turns the footing over every edge, its pull as far from each as the
// column stands; the weights stabilise about each with their own arms.
TEST(BaseCalc, APullTurnsTheFootingAboutEveryEdge)
{
    // The column 25 cm from the -x edge and 125 from the +x one of a 150 x 150 base, 2,800 kg of
    // concrete at its centre (eccPesoX 50), a pull of 0.63 x 2,800 = 1,764 kg and no moment:
    // about x = +125, Kr = 2,800 x 75 / (1,764 x 125) = 210,000 / 220,500 = 0.9524; about
    // x = -25, 210,000 / 44,100 = 4.76. Across y, 75 cm each way: 210,000 / 132,300 = 1.5873.
    // The pull taken off the stabilising moment of the edge a moment turned it on read
    // nothing here: no moment, "Momento ribaltante nullo" (1000).
    DatiCalcolo d = datiBase();
    d.dimensioni = {25, 125, 75, 75, 0, 0, 0, 0, 50, 50};
    CalcBase c(d);
    c.pesi.fattoriSoll = {1, 1};
    c.pesi.pesoQuzetoSfav = c.pesi.pesoQuzetoFav = c.pesi.pesoQuzetoCar = 2800;
    c.pesi.eccPesoX = 50;
    EsitoRibaltamento e = c.calcRibaltamento(-1764, 0, 0, 0, 0, c.pesi);
    EXPECT_NEAR(e.fsX, 210000.0 / 220500, 1e-12);
    EXPECT_DOUBLE_EQ(e.MyRib, 220500);
    EXPECT_NEAR(e.fsY, 210000.0 / 132300, 1e-12);
    EXPECT_DOUBLE_EQ(std::fabs(e.MxRib), 132300);

    // A 200 x 200 base centred on the column, 6,000 kg of concrete and 2,000 of soil, a pull of
    // 3,000 kg with My = 50 kg·m: about x = +100, the moment and the pull, Kr = (6,000 + 2,000)
    // x 100 / (5,000 + 300,000) = 2.6230; about x = -100, the pull alone, 800,000 / 300,000 =
    // 2.6667. The pull taken off the stabilising moment read (600,000 - 300,000 + 200,000) /
    // 5,000 = 100 about +x, and across y, where no moment turns it, nothing (1000).
    CalcBase m(datiBase());
    m.pesi.fattoriSoll = {1, 1};
    m.pesi.pesoTerraFav = m.pesi.equilibrio.terraBase = 2000;
    e = m.calcRibaltamento(-3000, 0, 50, 0, 0, m.pesi);
    EXPECT_NEAR(e.fsX, 800000.0 / 305000, 1e-12);
    EXPECT_DOUBLE_EQ(e.MyRib, 305000);
    EXPECT_NEAR(e.fsY, 800000.0 / 300000, 1e-12);
}

// Under a water table its pressure on the base takes its part off the weights: U = 3,000 kg at
// the base centre of a 200 x 200 base with 6,000 kg of concrete and 4,000 of soil. Overturning
// (a rigid body's equilibrium, NTC 2018 Tab. 2.6.I EQU, the uplift's factors) under N = 10,000
// kg and My = 2,000 kg·m: Kr = (0.9 x (6,000 + 4,000) - 1.1 x 3,000 + 10,000) x 100 / 200,000 =
// 7.85 (8.5 with every factor 1, 10 dry). Sliding (GEO, NTC 2018 6.4.2.1) under H = 5,000 kg,
// tan δ = tan 30°: the water's pressure with the unfavourable 1.3 of A1 (Tab. 6.2.I), V =
// 10,000 + 6,000 + 4,000 - 1.3 x 3,000 = 16,100 kg, Ks = 16,100 x 0.57735 / 5,000 = 1.8591.
TEST(BaseCalc, TheWatersPressureOnTheBaseTakesItsFactor)
{
    DatiCalcolo d = datiBase();
    d.delta = 30;
    d.normativa = normativa::ntc2018;
    CalcBase c(d);
    c.pesi.pesoTerraFav = c.pesi.equilibrio.terraBase = 4000;
    c.pesi.equilibrio.acqua = 3000;
    c.pesi.fattoreAcquaScorr = 1.3;
    EsitoRibaltamento e = c.calcRibaltamento(10000, 0, 2000, 0, 0, c.pesi);
    EXPECT_NEAR(e.fsX, 15700.0 * 100 / 200000, 1e-12);
    const EsitoScorrimento s = c.calcScorrimento(10000, 3000, 4000, 0, 0, 200, 200, c.pesi);
    EXPECT_DOUBLE_EQ(s.nTot, 16100);
    EXPECT_NEAR(s.fs, 16100 * std::tan(M_PI / 6) / 5000, 1e-12);
    // Lifted by its water and a pull of 5,700 kg: 0.9 x 10,000 - 1.1 x 3,000 - 5,700 = 0
    // presses nothing down; no edge holds it (with the water × 1 it rested on 300 kg).
    e = c.calcRibaltamento(-5700, 0, 2000, 0, 0, c.pesi);
    EXPECT_EQ(e.fsX, 0);
    EXPECT_GT(c.calcRibaltamento(-5699, 0, 2000, 0, 0, c.pesi).fsX, 0);
}

// NTC 2018 6.2.4.2 (UPL, Tab. 6.2.III): the weights with γG1,fav = 0.9 against the pull and
// the water's pressure with γG1,dst = 1.1. 6,000 kg of concrete and 2,000 of soil, U = 3,000
// kg: 0.9 x 8,000 = 7,200 kg hold the footing down against -N + 1.1 x 3,000 = -N + 3,300: a
// pull of 3,900 kg lifts it, 3,899 does not; a column that presses 3,301 kg leaves
// nothing to lift it, 3,299 leaves the water 1 kg.
TEST(BaseCalc, TheWaterLiftsTheFootingWithItsFactor)
{
    DatiCalcolo d = datiBase();
    d.normativa = normativa::ntc2018;
    CalcBase c(d);
    c.pesi.pesoTerraCar = 2000;
    c.pesi.equilibrio.acqua = 3000;
    EsitoSollevamento s = c.calcSollevamento(-3900, c.pesi);
    EXPECT_DOUBLE_EQ(s.spinta(), 7200);
    EXPECT_TRUE(s.solleva());
    EXPECT_FALSE(c.calcSollevamento(-3899, c.pesi).solleva());
    EXPECT_FALSE(c.calcSollevamento(3301, c.pesi).tira);
    s = c.calcSollevamento(3299, c.pesi);
    EXPECT_TRUE(s.tira);
    EXPECT_FALSE(s.solleva());
    EXPECT_NEAR(s.rapporto(), 1.0 / 7200, 1e-12);
}

TEST(BaseCalc, UpliftTakesTheFavourableFactorOfTheMethod)
{
    // The unfactored weights against the pull: 0.9 by limit states (NTC 2018 Tab. 6.2.III,
    // ACI 318-08 9.2.1 0.9 D), 1 by allowable stresses. 0.9 x (6,000 + 2,000) = 7,200 kg.
    DatiCalcolo d = datiBase();
    CalcBase c(d);
    c.pesi.pesoTerraCar = 2000;
    EsitoSollevamento s = c.calcSollevamento(-7200, c.pesi);
    EXPECT_TRUE(s.tira);
    EXPECT_DOUBLE_EQ(s.trattenuta(), 7200);
    EXPECT_TRUE(s.solleva());
    EXPECT_FALSE(c.calcSollevamento(-7199, c.pesi).solleva());
    EXPECT_FALSE(c.calcSollevamento(5000, c.pesi).tira);
    d.metodo = MetodoCalcolo::tensioniAmmissibili;
    CalcBase ta(d);
    ta.pesi.pesoTerraCar = 2000;
    EXPECT_FALSE(ta.calcSollevamento(-7999, ta.pesi).solleva());
    EXPECT_TRUE(ta.calcSollevamento(-8000, ta.pesi).solleva());
}

TEST(BaseCalc, Sliding)
{
    DatiCalcolo d = datiBase();
    d.delta = 30;
    d.aderenza = 0.1;
    CalcBase c(d);
    c.pesi.pesoTerraFav = 2000;
    // V = 30000 + 6000 + 2000 = 38000; H = 5000 (3000, 4000);
    // FS = (38000 tan 30° + 40000 x 0.1) / 5000.
    EsitoScorrimento e = c.calcScorrimento(30000, 3000, 4000, 0, 0, 200, 200, c.pesi);
    EXPECT_NEAR(e.fs, (38000 * std::tan(M_PI / 6) + 4000) / 5000, 1e-12);
    EXPECT_EQ(e.areaEfficace, 40000);
    EXPECT_EQ(c.calcScorrimento(30000, 0, 0, 0, 0, 200, 200, c.pesi).fs, 1000);

    d.riduciEcc = 1;
    CalcBase ridotto(d);
    ridotto.pesi.pesoTerraFav = 2000;
    // e = 38000 x 30 / 38000 = 30: B' = 140.
    e = ridotto.calcScorrimento(30000, 3000, 4000, 0, 38000 * 30, 200, 200, ridotto.pesi);
    EXPECT_DOUBLE_EQ(e.areaEfficace, 140 * 200);
    // An eccentricity beyond half the side leaves no effective area: friction alone.
    e = ridotto.calcScorrimento(30000, 3000, 4000, 38000 * 120, 0, 200, 200, ridotto.pesi);
    EXPECT_EQ(e.areaEfficace, 0);
    EXPECT_NEAR(e.fs, 38000 * std::tan(M_PI / 6) / 5000, 1e-12);
}

TEST(BaseCalc, SlidingInGroupTwoTakesTheSoilFactors)
{
    // NTC 2008 Approach 1, combination 2 (A2+M2+R2): M2 divides tan φ' by γφ' = 1.25 and c'
    // by γc' = 1.25 (NTC 2008 Tab. 6.2.II, EN 1997-1 A.4); the interface friction tan δ
    // derived from φ' and the adhesion with them. V = 38000, H = 5000:
    // FS = (38000 tan 30° / 1.25 + 40000 x 0.1 / 1.25) / 5000 = 4.1503.
    DatiCalcolo d = datiBase();
    d.normativa = normativa::ntc2008;
    d.delta = 30;
    d.aderenza = 0.1;
    d.gPhiM2 = d.gCoesM2 = 1.25;
    CalcBase c(d);
    c.pesi = c.usaPesi(FamigliaCarichi::slu, ApproccioGeotecnico::approccio1, 2);   // 200 x 200 x 60 x 0.0025 = 6000 kg of concrete, as the fixture's
    c.pesi.pesoTerraFav = 2000;
    EsitoScorrimento e = c.calcScorrimento(30000, 3000, 4000, 0, 0, 200, 200, c.pesi);
    EXPECT_NEAR(e.fs, (38000 * std::tan(M_PI / 6) / 1.25 + 4000 / 1.25) / 5000, 1e-12);
    EXPECT_NEAR(std::tan(c.deltaProgetto(c.pesi) * M_PI / 180), std::tan(M_PI / 6) / 1.25, 1e-12);
    EXPECT_NEAR(c.aderenzaProgetto(c.pesi), 0.08, 1e-12);
    // Group 1 and Approach 2 take M1 (1.0), allowable stresses no factor.
    for (auto [approccio, gruppo] : {std::pair{0, 1}, std::pair{1, 1}}) {
        c.pesi = c.usaPesi(FamigliaCarichi::slu, approccioDaNumero(approccio), gruppo);
        EXPECT_EQ(c.pesi.gPhiScorr, 1);
        EXPECT_EQ(c.pesi.gCoesScorr, 1);
    }
    d.metodo = MetodoCalcolo::tensioniAmmissibili;
    CalcBase ta(d);
    ta.pesi = ta.usaPesi(FamigliaCarichi::ta, ApproccioGeotecnico::approccio1, 2);
    EXPECT_EQ(ta.pesi.gPhiScorr, 1);
}

namespace {

// The fixture's 200 x 200 x 60 cm base, its top 100 cm below the ground, soil 1800 kg/m³,
// saturated 2000 kg/m³, with the weights a pass works out (usaPesi), no column section, by
// allowable stresses (every weight and the water unfactored).
DatiCalcolo datiSottoFalda(double profFalda)
{
    DatiCalcolo d = datiBase();
    d.metodo = MetodoCalcolo::tensioniAmmissibili;
    d.profBaseSup = 100;
    d.gammaTerr = 1800;
    d.gammaTerrSat = 2000;
    d.presFalda = 1;
    d.profFalda = profFalda;
    d.tensAmmTerr = 10;
    return d;
}

}  // namespace

// The water 100 cm above the ground. Concrete 40,000 cm² x 60 x 0.0025 = 6,000 kg; the soil
// on the base all under the water, 40,000 x 100 x 0.002 = 8,000 kg, and the water over the
// ground 40,000 x 100 x 0.001 = 4,000 kg; the water's pressure on the base, 160 cm down,
// U = 0.001 x 260 x 40,000 = 10,400 kg, u = 0.26 kg/cm². The grains carry N' = N + 6,000 +
// 12,000 - 10,400 (EN 1997-1 6.5.2.1: the water's pressure an action), the base the whole
// pressure σ' + u: centred, N = 30,000 kg gives 37,600 / 40,000 + 0.26 = 1.20 kg/cm², all
// that stands on the soil (48,000 kg) over the base, where the soil at its natural weight
// and no water gave 43,200 / 40,000 = 1.08. A moment of 18,800 kg·m sets N' 50 cm off the
// centre, beyond the core: the grains react over 3 x (100 - 50) = 150 cm with σ'max = 2 x
// 37,600 / (3 x 50 x 200) = 2.5067 kg/cm², σmax = 2.7667 (2.630 taking the whole load
// without U, 2.5495 dry).
TEST(BaseCalc, SoilPressuresUnderWaterAboveTheGround)
{
    CalcProva c(datiSottoFalda(-100));
    c.nLimite = 1e9;
    const PesiPropri pesi = c.usaPesi(FamigliaCarichi::ta, ApproccioGeotecnico::approccio1, 1);
    AzioniBase a = c.riduciAlCentro(30000, 0, 0, 0, 0, pesi);
    EXPECT_NEAR(a.N, 37600, 1e-6);
    EXPECT_NEAR(a.pressioneAcqua, 0.26, 1e-12);
    Tensioni t = c.calcTensioniTerreno(a.Mx, a.My, a.N, a.pressioneAcqua);
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(t.vertici[k], 1.2, 1e-9) << k;

    a = c.riduciAlCentro(30000, 0, 18800, 0, 0, pesi);
    t = c.calcTensioniTerreno(a.Mx, a.My, a.N, a.pressioneAcqua);
    EXPECT_EQ(t.nPunti, 2);
    EXPECT_NEAR(t.tensMax, 2 * 37600.0 / (3 * 50 * 200) + 0.26, 1e-6);
    EXPECT_NEAR(t.vertici[2], t.tensMax, 1e-12);
    EXPECT_NEAR(t.vertici[3], t.tensMax, 1e-12);
}

// The water below the base leaves the soil at its natural weight and nothing to add:
// 30,000 + 6,000 + 40,000 x 100 x 0.0018 = 43,200 kg over 40,000 cm².
TEST(BaseCalc, SoilPressuresWithTheWaterBelowTheBase)
{
    CalcProva c(datiSottoFalda(160));
    c.nLimite = 1e9;
    const PesiPropri pesi = c.usaPesi(FamigliaCarichi::ta, ApproccioGeotecnico::approccio1, 1);
    const AzioniBase a = c.riduciAlCentro(30000, 0, 0, 0, 0, pesi);
    EXPECT_NEAR(a.N, 43200, 1e-6);
    EXPECT_EQ(a.pressioneAcqua, 0);
    EXPECT_NEAR(c.calcTensioniTerreno(a.Mx, a.My, a.N, a.pressioneAcqua).tensMax, 1.08, 1e-12);
}

// The surcharge on the footing, 500 kg/m² over 4 m² = 2,000 kg, holds nothing down in any
// equilibrium check (NTC 2018 Tab. 2.6.I and 6.2.III, γG2 = 0 where favourable). NTC 2018
// A1, 6,000 kg of concrete, no soil on the footing: uplift 0.9 x 6,000 = 5,400 kg against a
// pull of 5,400, which lifts the footing; then it rests on no edge either (Kr 0; with the
// surcharge at 0.9 it rested on 1,800 kg). N = 10,000 kg, My = 5,000 kg·m: about the +x edge
// Kr = (0.9 x 6,000 x 100 + 10,000 x 100) / 500,000 = 3.08 (3.44 with the surcharge). Sliding:
// V = 10,000 + 1.0 x 6,000 = 16,000 kg (18,000 with it), H 5,000, tan 30°.
TEST(BaseCalc, TheSurchargeHoldsNothingDownInEveryEquilibriumCheck)
{
    DatiCalcolo d = datiBase();
    d.normativa = normativa::ntc2018;
    d.delta = 30;
    d.sovrQuzeto = 500;
    CalcProva c(d);
    const PesiPropri pesi = c.usaPesi(FamigliaCarichi::slu, ApproccioGeotecnico::approccio2, 1);
    ASSERT_NEAR(pesi.pesoQuzetoCar, 6000, 1e-9);
    ASSERT_NEAR(pesi.equilibrio.sovraccarico, 2000, 1e-9);

    EXPECT_TRUE(c.calcSollevamento(-5400, pesi).solleva());
    EsitoRibaltamento e = c.calcRibaltamento(-5400, 0, 0, 0, 0, pesi);
    EXPECT_EQ(e.fsX, 0);
    EXPECT_EQ(e.fsY, 0);

    e = c.calcRibaltamento(10000, 0, 5000, 0, 0, pesi);
    EXPECT_NEAR(e.fsX, 3.08, 1e-12);
    const EsitoScorrimento s = c.calcScorrimento(10000, 3000, 4000, 0, 0, 200, 200, pesi);
    EXPECT_NEAR(s.nTot, 16000, 1e-9);
    EXPECT_NEAR(s.fs, 16000 * std::tan(M_PI / 6) / 5000, 1e-12);
}
