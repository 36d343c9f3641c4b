#include "common/diagnostiche_prova.h"
#include "data/dati_arma_quz.h"
#include "footing/calc_arma_quzeto.h"
#include "footing/risul_quz.h"
#include "footing/tiranti_registrati.h"
#include "materials/materiale.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

namespace {

// A 200 x 200 parallelepiped on a 40 x 40 column, with the default bar data (cover 4,
// diameters 10, 12, 16, clear distance 2, mean distance 40, closed stirrup-bars, at least 2,
// L-shaped bars).
struct Plinto {
    std::unique_ptr<CalcArmaQuzeto> calc;
    // The calculator's own records.
    DatiArmaQuz& arma;
    RisulQuz& risul;

    explicit Plinto(double Htot = 60)
        : calc(std::make_unique<CalcArmaQuzeto>(dati(Htot))), arma(calc->datiArma), risul(calc->risul)
    {
    }
    static DatiCalcolo dati(double Htot)
    {
        DatiCalcolo d;
        d.dimensioni = {100, 100, 100, 100, 0, 0, 0, 0, Htot, 0};
        d.ingPilX = d.ingPilY = 40;
        return d;
    }
};

double area(double d) { return M_PI * d * d / 400; }

}  // namespace

TEST(CalcArmaQuzeto, TallWhenAsHighAsTheLongestOverhang)
{
    // Overhangs 100 - 20 = 80: Htot/80 >= 1 is tall.
    EXPECT_EQ(Plinto(80).risul.quzetoAlto, 1);
    EXPECT_EQ(Plinto(79).risul.quzetoAlto, 0);
    EXPECT_EQ(Plinto(60).calc->dimensioni.Hmin, 60);   // a parallelepiped has Hmin = Htot

    RegistratoreUtente ui;
    DatiCalcolo d;
    d.dimensioni = {10, 10, 10, 10, 0, 0, 0, 0, 60, 60};
    d.ingPilX = d.ingPilY = 40;
    CalcArmaQuzeto c(d);
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_EQ(testiMostrati(c.diagnostiche), std::vector<std::string>{"Dimensioni del quzeto non valide"});
    EXPECT_EQ(c.risul.quzetoAlto, 0);
}

TEST(ScegliFerri, SmallestExcessAndSmallestCount)
{
    Plinto p;
    double d = 0;
    int n = 0;
    // 13 phi10 (excess 0.21), 9 phi12 (0.18), 5 phi16 (0.05): phi16.
    EXPECT_EQ(p.calc->scegliFerri(200, 10, 2, false, 2, 200, 0, 0, d, n), 2);
    EXPECT_EQ(d, 16);
    EXPECT_EQ(n, 5);
    // S = 44: ceil(200/44) = 5, so at least 6 bars.
    EXPECT_EQ(p.calc->scegliFerri(200, 1, 2, false, 2, 44, 0, 0, d, n), 6);
    EXPECT_EQ(n, 6);
    // With L-shaped bars beside 2 stirrup-bars the spacing asks one bar less: 5 - 1 = 4.
    EXPECT_EQ(p.calc->scegliFerri(200, 1, 2, true, 2, 44, 0, 2, d, n), 4);
    // A smallest diameter above the choice replaces it: 10 cm² of phi20 = 4 bars.
    p.calc->scegliFerri(200, 10, 2, false, 2, 200, 20, 0, d, n);
    EXPECT_EQ(d, 20);
    EXPECT_EQ(n, 4);
    // An area that is an exact multiple of a bar needs no extra bar.
    p.calc->scegliFerri(200, 5 * area(16), 2, false, 2, 200, 0, 0, d, n);
    EXPECT_EQ(n, 5);
    // An empty list leaves nothing.
    p.arma.numDiamBarre = 0;
    p.calc->scegliFerri(200, 10, 2, false, 2, 200, 0, 0, d, n);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(n, 0);
}

TEST(ScegliFerri, ALayoutThatFitsBeatsAnOverfullOne)
{
    // W = 30, s = 2, 16 cm²: 21 phi10 (9 fit), 15 phi12 (8 fit) and 8 phi16 (7 fit) are
    // all overfull; 4 phi25 fit (floor(27/4.5) = 6) and win despite their larger excess.
    Plinto p;
    p.arma.numDiamBarre = 4;
    p.arma.diamBarre[3] = 25;
    double d = 0;
    int n = 0;
    p.calc->scegliFerri(30, 16, 2, false, 2, 200, 0, 0, d, n);
    EXPECT_EQ(d, 25);
    EXPECT_EQ(n, 4);
}

TEST(ProgettaArmatura, ClosedStirrupBarsTakeTwoBottomBars)
{
    // No top area: one choice for 10 cm² over 200 - 8 = 192 cm with S = 44 (at least 6):
    // 9 phi12 (excess 0.18), 6 phi16 (excess 2.06), 13 phi10 (0.21): 9 phi12; two of them
    // are the closed stirrup-bars, 7 straight: bottom 9 x 1.131, top 2 x 1.131.
    Plinto p;
    double inf = 10, sup = 0, dSt = 0, dDr = 0;
    int nSt = 0, nDr = 0;
    p.calc->progettaArmaturaDirezione(1, inf, sup, dSt, dDr, nSt, nDr);
    EXPECT_EQ(dDr, 12);
    EXPECT_EQ(dSt, 12);
    EXPECT_EQ(nSt, 2);
    EXPECT_EQ(nDr, 7);
    EXPECT_NEAR(inf, 9 * area(12), 1e-12);
    EXPECT_NEAR(sup, 2 * area(12), 1e-12);

    // A small area: 6 bars by spacing, of which 2 stirrup-bars; never below 1 straight.
    p.arma.numMinStaffoni = 6;
    inf = 1;
    sup = 0;
    p.calc->progettaArmaturaDirezione(2, inf, sup, dSt, dDr, nSt, nDr);
    EXPECT_EQ(nSt, 6);
    EXPECT_EQ(nDr, 1);
}

TEST(ProgettaArmatura, SmallestBottomCountGoesIntoTheBarRecord)
{
    // Width 200 - 2·4 = 192 cm, mean distance S = max(1.1·40, 10) = 44: ceil(192/44) = 5
    // spaces, 6 bars; the closed stirrup-bars ask at least numMinStaffoni = 2. A smallest
    // number of 8 stirrup-bars raises it to 8.
    Plinto p;
    p.calc->progettaArmature(10, 0, 10, 0).scriviIn(p.risul, p.arma);
    EXPECT_EQ(p.arma.armaturaX.extraFine, 6);
    EXPECT_EQ(p.arma.armaturaY.extraFine, 6);
    p.arma.numMinStaffoni = 8;
    p.calc->progettaArmature(10, 0, 10, 0).scriviIn(p.risul, p.arma);
    EXPECT_EQ(p.arma.armaturaX.extraFine, 8);
    EXPECT_EQ(p.arma.armaturaY.extraFine, 8);
}

TEST(Tirante, TallFootingTie)
{
    // The tie on the lever arm from its bars to the node (EN 1992-1-1 6.5.4(4)a): T z =
    // max(R x, M) = max(l N / 8, M) for a centred load, z = d - a/2, a = T / (b sigma), b = 40 the column, sigma = (1 -
    // fck/250) fcd = 0.9004 x 143.8328236 = 129.507074 kg/cm² (C25/30: fck 253.82263 kg/cm²,
    // 24.9 MPa), N =
    // 100,000. A design lays its bars with the first diameter, 10 mm, at cover 4: the x bars
    // at d = 80 - 4.5 = 75.5, the y bars on them at 74.5.
    //   x: A = 160 x 100,000 / 8 = 2e6 (above M = 1.5e6): a (2 d - a) = 2 A / (b sigma) =
    //      772.158590, a = 5.299634, z = 72.850183, T = 27,453.603;
    //   y: M = 3e6 governs: a (2 d - a) = 1158.237886, a = 8.227742, z = 70.386129,
    //      T = 42,622.034.
    Materiale m;
    m.fck = 253.82263;
    m.fcd = 143.8328236;
    DatiCalcolo d = Plinto::dati(80);
    d.materiale = &m;
    CalcArmaQuzeto calc(d);
    calc.risul.metodo = 1;
    CaricoTirante c;
    c.N = 100000;
    c.Mfaccia = {1500000, 3000000};
    calc.carichiTirante = {c};
    for (int dir = 1; dir <= 2; ++dir)
        dimensionaTirante(calc.verificaTiranteDir(dir, 0, nullptr).tirante, 3910, calc.risulDir(dir));
    EXPECT_NEAR(calc.risul.risulDirX.tiro, 27453.603, 1e-3);
    EXPECT_NEAR(calc.risul.risulDirY.tiro, 42622.034, 1e-3);
    EXPECT_NEAR(calc.risul.risulDirX.areaInf, 27453.603 / 3910, 1e-6);
    EXPECT_EQ(calc.risul.risulDirX.areaSup, 0);
}

// The end of a tall footing's limit-state pass stresses the ties it is handed, not what the
// results hold, and writes nothing until it is written once: then the results lose the
// bent, simplified punching and shear bars a tie takes the place of.
TEST(Tirante, ChiusuraSulTiranteConsegnato)
{
    // sigma = T / A: 30,000 kg on 10 cm² is 3,000 kg/cm²; a direction with no area has no
    // stress. The tie of the previous test (N 100,000) stands for the struts and nodes.
    Materiale m;
    m.fck = 253.82263;
    m.fcd = 143.8328236;
    DatiCalcolo d = Plinto::dati(80);
    d.materiale = &m;
    CalcArmaQuzeto calc(d);
    calc.risul.metodo = 1;
    CaricoTirante c;
    c.N = 100000;
    c.Mfaccia = {1500000, 3000000};
    calc.carichiTirante = {c};
    RisulQuz& r = calc.risul;
    r.risulDirX.tiro = 99999;
    r.risulDirX.armTaglioRich = 5;
    r.risulDirY.areaPunzSempl = 3;
    r.risulDirY.tensAcciaio = 17;
    r.forzaPunz = 7;
    const TirantiSL tiranti{{30000, 20000}, {10, 0}};
    const CalcArmaQuzeto::ChiusuraSL fine = calc.chiudiSLAlto(false, false, tiranti, r, calc.datiArma);
    ASSERT_TRUE(fine.tensAcciaio[0]);
    EXPECT_DOUBLE_EQ(*fine.tensAcciaio[0], 3000);
    EXPECT_FALSE(fine.tensAcciaio[1]);
    EXPECT_EQ(r.risulDirX.armTaglioRich, 5);
    EXPECT_FALSE(tirantiDi(r));
    fine.scriviIn(r, calc.datiArma);
    EXPECT_DOUBLE_EQ(r.risulDirX.tensAcciaio, 3000);
    EXPECT_EQ(r.risulDirY.tensAcciaio, 17);
    EXPECT_EQ(r.risulDirX.armTaglioRich, 0);
    EXPECT_EQ(r.risulDirY.areaPunzSempl, 0);
    EXPECT_EQ(r.forzaPunz, 0);
    const auto t = tirantiDi(r);
    ASSERT_TRUE(t);
    EXPECT_NEAR((*t)[0].modello.tirante.T, 27453.603, 1e-3);
}

TEST(Piegati, FiveBarsOnAHundredCentimetreOverhang)
{
    // Groups 2, 2, 1: q = 100 sqrt(2/5), 100 sqrt(4/5), 100 = 63.2, 89.4, 100; positions
    // 100 - (100 + 89.4)/2 = 5.3, 100 - (89.4 + 63.2)/2 = 23.7, 100 - 2/3 63.2 = 57.8.
    Plinto p;
    double P[50];
    EXPECT_TRUE(posizioniPiegati(100, 5, P, true));
    EXPECT_EQ(P[0], 0);
    EXPECT_NEAR(P[1], 100 - (100 + 100 * std::sqrt(0.8)) / 2, 1e-9);
    EXPECT_NEAR(P[1], 5.3, 0.05);
    EXPECT_NEAR(P[2], 23.7, 0.05);
    EXPECT_NEAR(P[3], 57.8, 0.05);
    EXPECT_EQ(P[4], 0);
}

TEST(Piegati, TooManyGroupsAreRefusedOnce)
{
    // Overhangs of 80: positions for 98 bars (49 groups) fit, 101 (51) do not, and none
    // are kept.
    double P[50];
    EXPECT_TRUE(posizioniPiegati(100, 98, P, false));
    EXPECT_FALSE(posizioniPiegati(100, 101, P, true));
    EXPECT_FALSE(posizioniPiegati(80, 101, P, true));
    for (double x : P)
        EXPECT_EQ(x, 0);
    // A limit-state design asking for 200 cm² of phi16 bars over 200 cm: 100 bars, 50
    // groups in both directions, told once; the results take the flag, and a pass that
    // starts from them tells it no more.
    RegistratoreUtente ui;
    Plinto p;
    p.risul.risulDirX.diamDritti = p.risul.risulDirY.diamDritti = 16;
    p.arma.diamBarre[0] = 16;
    p.arma.numDiamBarre = 1;
    const PiegatiSL troppi = progettaPiegatiSL(*p.calc, 200, 200, p.risul);
    EXPECT_TRUE(troppi.troppi);
    EXPECT_EQ(troppi.piegati.direzioni[0].num, 100);
    EXPECT_FALSE(troppi.piegati.direzioni[0].secondoSbalzo);
    EXPECT_EQ(p.risul.troppiPiegatiTaglio, 0);
    troppi.scriviIn(p.risul);
    EXPECT_EQ(p.risul.troppiPiegatiTaglio, 1);
    EXPECT_TRUE(progettaPiegatiSL(*p.calc, 200, 0, p.risul).troppi);
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_EQ(testiMostrati(p.calc->diagnostiche),
              std::vector<std::string>{"Troppi ferri piegati: aumentare l'altezza totale del quzeto"});
}

TEST(Piegati, LimitStateDesignOfBothDirections)
{
    // 10 cm² of bent bars over 200 cm with s = 15 and at least phi16 (the straight bars):
    // 5 phi16 = 10.05 cm²; overhangs 80 on both sides. The results hold them once written.
    // A direction asking for no area lays none; one asking for 0.05 cm² lays the least group,
    // two bars: however small, the area the shear asks goes to steel.
    Plinto p;
    p.risul.risulDirX.diamDritti = 16;
    p.risul.risulDirY.numTaglio = 3;
    const PiegatiSL piegati = progettaPiegatiSL(*p.calc, 10, 0, p.risul);
    EXPECT_EQ(p.risul.risulDirX.numTaglio, 0);
    piegati.scriviIn(p.risul);
    const RisulDir& r = p.risul.risulDirX;
    EXPECT_EQ(r.numTaglio, 5);
    EXPECT_EQ(r.diamTaglio, 16);
    EXPECT_NEAR(r.tabTaglio1[1], 0.8 * 5.279, 0.01);   // scaled from the 100 cm case
    EXPECT_EQ(r.tabTaglio1, r.tabTaglio2);
    EXPECT_EQ(p.risul.risulDirY.numTaglio, 0);
    EXPECT_EQ(p.risul.troppiPiegatiTaglio, 0);
    progettaPiegatiSL(*p.calc, 10, 0.05, p.risul).scriviIn(p.risul);
    const RisulDir& y = p.risul.risulDirY;
    EXPECT_EQ(y.numTaglio, 2);
    EXPECT_GE(y.numTaglio * std::numbers::pi * y.diamTaglio * y.diamTaglio / 400, 0.05);
}

TEST(Piegati, AllowableStressGroupsFollowTheShearDemand)
{
    // Uniform strip shear V over L = 80 in 50 strips (a = 1.6), parallelepiped 60 high, a
    // design's bars of 10 mm: d = 60 - (4 + 0.5) = 55.5 to the x bars; V = 49.95 / 1.6 x 10
    // adds a V / (0.9 d) = 10 to the demand per strip, 500 in all, which is the force F.
    // Four bars: f = 125, groups of 250; a group starts when the demand less the capacity
    // placed reaches 125: strip 12 (130), strip 37 (380 - 250).
    Plinto p;
    double V[50];
    std::fill(V, V + 50, 49.95 / 1.6 * 10);
    double P[50];
    EXPECT_TRUE(posizioniPiegatiTA(*p.calc, 1, 500, V, 80, 4, P, false, 50));
    EXPECT_NEAR(P[1], 12 * 1.6, 1e-9);
    EXPECT_NEAR(P[2], 37 * 1.6, 1e-9);
    EXPECT_EQ(P[3], 0);
    // Three bars: f = 166.7; the first group is one bar, started at 83.3 (strip 8); the
    // second at 166.7 + 166.7 (strip 33).
    EXPECT_TRUE(posizioniPiegatiTA(*p.calc, 1, 500, V, 80, 3, P, true, 50));
    EXPECT_NEAR(P[1], 8 * 1.6, 1e-9);
    EXPECT_NEAR(P[2], 33 * 1.6, 1e-9);
    EXPECT_EQ(P[3], 0);
    // The y bars lie on the x bars: d = 55.5 - 1.0 = 54.5, the demand 10 x 55.5 / 54.5 a
    // strip; the first group of four bars starts at strip 12 still, the second where
    // 10.183 (i + 1) - 250 reaches 125: strip 36.
    EXPECT_TRUE(posizioniPiegatiTA(*p.calc, 2, 500, V, 80, 4, P, false, 50));
    EXPECT_NEAR(P[1], 12 * 1.6, 1e-9);
    EXPECT_NEAR(P[2], 36 * 1.6, 1e-9);
}

TEST(Piegati, AllowableStressBarsAllPlacedOnTheLongerOverhangAreNotTooManyGroups)
{
    // The other overhang, 25 times as long (L = 2000, a = 40), takes the governing one's
    // strip shears above: 10 x 40 / 1.6 = 250 of demand a strip, 12,500 in all against the
    // F = 500 the four bars were counted for (f = 125, groups of 250). A group starts at
    // strip 0 (250 >= 125) and strip 1 (500 - 250 >= 125), and the four bars are placed;
    // the demand beyond them would start a group at every strip to the 50th, which no bar
    // is left for: not too many groups.
    RegistratoreUtente ui;
    Plinto p;
    double V[50];
    std::fill(V, V + 50, 49.95 / 1.6 * 10);
    double P[50];
    EXPECT_TRUE(posizioniPiegatiTA(*p.calc, 1, 500, V, 2000, 4, P, false, 50));
    EXPECT_EQ(p.risul.troppiPiegatiTaglio, 0);
    EXPECT_EQ(P[1], 0);
    EXPECT_NEAR(P[2], 40, 1e-9);
    for (int j = 3; j < 50; ++j)
        EXPECT_EQ(P[j], 0) << j;
    EXPECT_TRUE(testiMostrati(p.calc->diagnostiche).empty());
    // 100 bars are 50 groups: too many, as on any overhang. The positions leave the results
    // as they are: the pass's bent bars take the flag in (PiegatiSL::scriviIn).
    EXPECT_FALSE(posizioniPiegatiTA(*p.calc, 1, 500, V, 2000, 100, P, false, 50));
    EXPECT_EQ(p.risul.troppiPiegatiTaglio, 0);
}

TEST(Piegati, AllowableStressDesignTellsTooManyGroupsOnce)
{
    // 200 cm² of phi16 bars over 200 cm: 100 bars, 50 groups. The strip shears of the test
    // above give 10 of demand a strip over the 80 cm overhang against groups of
    // 2 x 500 / 100 = 10: every strip starts a group, and the 50th is one too many. Told once,
    // and the results take the flag as the pass writes its bent bars; a pass that starts
    // from them tells it no more.
    RegistratoreUtente ui;
    Plinto p;
    p.arma.diamBarre[0] = 16;
    p.arma.numDiamBarre = 1;
    double V[50];
    std::fill(V, V + 50, 49.95 / 1.6 * 10);
    const std::array<DomandaPiegatiTA, 2> domanda = {DomandaPiegatiTA{200, 500, 16, V}, DomandaPiegatiTA{}};
    const PiegatiSL troppi = progettaPiegatiTA(*p.calc, domanda, 50);
    EXPECT_TRUE(troppi.troppi);
    EXPECT_EQ(troppi.piegati.direzioni[0].num, 100);
    EXPECT_FALSE(troppi.piegati.direzioni[0].secondoSbalzo);
    EXPECT_FALSE(troppi.piegati.direzioni[1].posati);
    EXPECT_EQ(p.risul.troppiPiegatiTaglio, 0);
    troppi.scriviIn(p.risul);
    EXPECT_EQ(p.risul.troppiPiegatiTaglio, 1);
    EXPECT_EQ(p.risul.risulDirX.numTaglio, 100);
    EXPECT_TRUE(progettaPiegatiTA(*p.calc, domanda, 50).troppi);
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_EQ(testiMostrati(p.calc->diagnostiche),
              std::vector<std::string>{"Troppi ferri piegati: aumentare l'altezza totale del quzeto"});
}

TEST(Piegati, ForceOfTheBentBarsFromTheStripShears)
{
    // F = sum a/n V / (0.9 d) = 50 x 1.6 V / (0.9 d) (allowable-stress shear of bent bars,
    // lever arm 0.9 d), d to the bottom bars the overhang loads, a design's 10 mm bars
    // under a cover of 4: overhangs 1 and 3 the x bars, d = 60 - 4.5 = 55.5; 2 and 4 the
    // y bars on them, d = 60 - 4.5 - 1.0 = 54.5. An overhang of 9.9 has none.
    Plinto p;
    double V[50];
    for (auto [lato, d] : {std::pair{1, 55.5}, {3, 55.5}, {2, 54.5}, {4, 54.5}}) {
        std::fill(V, V + 50, 0.9 * d);
        EXPECT_NEAR(taglioPiegati(*p.calc, lato, V, 50), 80, 1e-9) << lato;
    }
    DatiCalcolo d = Plinto::dati(60);
    d.ingPilX = 180.2;
    EXPECT_EQ(taglioPiegati(CalcArmaQuzeto(d), 3, V, 50), 0);
}

TEST(Punzonamento, RowsAtHalfAndThreeQuartersOfTheDepth)
{
    // dP = 500 mm: rows at 20 + 25 + i 37.5 cm.
    Plinto p;
    p.risul.dPunz = 500;
    p.risul.nFilePunz = 3;
    p.risul.risulDirY.numPunzonamento = 4;
    p.risul.risulDirX.tabPunz1[0] = 7;
    posizioniPunzonamento(p.risul, p.calc->dati.ingPilX, p.calc->dati.ingPilY).scriviIn(p.risul);
    // A direction without bars in a row keeps its positions.
    EXPECT_EQ(p.risul.risulDirX.tabPunz1[0], 7);
    p.risul.risulDirX.tabPunz1[0] = 0;
    EXPECT_EQ(p.risul.risulDirX.tabPunz1[0], 0);
    EXPECT_DOUBLE_EQ(p.risul.risulDirY.tabPunz1[0], 45);
    EXPECT_DOUBLE_EQ(p.risul.risulDirY.tabPunz2[2], 120);
    EXPECT_EQ(p.risul.risulDirY.tabPunz1[3], 0);
}
