#include "calc_prova.h"
#include "data/dati_arma_quz.h"
#include "footing/armatura_punzonamento.h"
#include "footing/inviluppo_punzonamento.h"
#include "footing/risul_quz.h"
#include "footing/ruota_punti.h"
#include "footing/valuta_perimetro.h"
#include "foundation/globali.h"
#include "foundation/normativa.h"
#include "materials/materiale.h"
#include "sections/forma_sez.h"

#include "common/fixtures.h"
#include "punti_prova.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {
const double sin45 = std::sin(std::numbers::pi / 4);

// MPa as the material record holds it (kg/cm²).
double kgcm2(double mpa) { return mpa / 0.0981; }

// A square footing of side 2 x meta (cm) under a square column c x c centred on it.
// C25/30 (fcd 14.17), B450C (fyd 391.3, fyk 450), cover 4 cm, main bars 16 mm.
struct Plinto {
    ProprietarioProva proprietario;
    Materiale mat;
    FormaSez pilastro;
    // The results the last detailed check left, carried on to the next calculator as one
    // calculation's record carries on from check to check.
    RisulQuz risul, comb;
    DatiCalcolo dati;

    Plinto(double meta, double Htot, double c, Normativa norma = normativa::ntc2018)
    {
        mat.fck = kgcm2(25);
        mat.fcd = kgcm2(0.85 * 25 / 1.5);
        mat.gammaC = 1.5;
        mat.fyk = mat.fyks = kgcm2(450);
        mat.fyd = mat.fyds = kgcm2(450 / 1.15);
        dati.barre.copriferro = 4;
        dati.barre.diamBarre[0] = 16;
        pilastro.tipoSezione = sezRettangolare;
        pilastro.base = pilastro.altezza = c;
        pilastro.costruisciRettangolo();
        dati.materiale = &mat;
        dati.normativa = norma;
        dati.dimensioni = {meta, meta, meta, meta, 0, 0, 0, 0, Htot, Htot};
        dati.ingPilX = dati.ingPilY = c;
        dati.sezPilastro = &pilastro;
    }
    std::unique_ptr<CalcProva> calcolatore()
    {
        dati.cartellaLavoro = proprietario.dirDatiLavoro;
        auto c = std::make_unique<CalcProva>(dati);
        c->risul = risul;
        return c;
    }
    int dettagliata(double N, double Mx = 0, double My = 0, double areaX = 20,
                    double areaY = 20)
    {
        EsitoPunzonamentoTA ta;
        std::unique_ptr<CalcProva> c = calcolatore();
        const int esito = c->punzonamento(areaX, areaY, N, Mx, My, ta, comb);
        risul = c->risul;
        return esito;
    }
};
} // namespace

TEST(Punzonamento, WorkedFootingByControlPerimeters)
{
    // Footing 2.60 x 2.60 m, 50 cm high, column 40 x 40 cm, N = 80 t, bottom bars 20 cm²
    // each way, NTC 2018 (EN 1992-1-1 6.4 with 6.4.4(2) for footings):
    //   VEd = 80,000 x 9.81 = 784,800 N; p = VEd / 2600² = 0.116095 MPa
    //   dx = 500 - (40 + 8) = 452, dy = 500 - (40 + 24) = 436, d = 444 mm
    //   rho = 2000 / (2600 x 444) = 0.0017325 each way
    //   k = 1 + sqrt(200/444) = 1.67116; CRd,c k (100 rho fck)^(1/3) = 0.12 x 1.67116 x
    //   4.33125^(1/3) = 0.32683 < vmin = 0.035 k^1.5 sqrt 25 = 0.37806, so
    //   vRd,c(a) = 0.37806 x 2d/a
    //   u(a) = 1600 + 2 pi a; A(a) = 160,000 + 1600 a + pi a²; vEd = (VEd - A p)/(u d)
    // vEd/vRd,c is largest near a = d: at a = 444, u = 4389.7, A = 1,489,721,
    // vEd = (784,800 - 172,948)/(4389.7 x 444) = 0.31393, vRd,c = 0.75612: 0.41518.
    Plinto p(130, 50, 40);
    EXPECT_EQ(p.dettagliata(80000), 0);   // below 1: no punching bars
    EXPECT_NEAR(p.risul.dPunz, 444, 1e-9);
    EXPECT_NEAR(p.risul.areaBasePunz, 2600.0 * 2600, 1e-6);
    EXPECT_NEAR(p.risul.rhoLPunz, 0.0017325, 1e-7);
    EXPECT_NEAR(p.comb.vEdPunz, 784800, 1e-6);
    const RisulPunz& u = p.comb.punzU;
    EXPECT_NEAR(u.rapporto, 0.41518, 0.41518 * 0.01);
    EXPECT_NEAR(u.aSuD, 1.0, 0.05);   // the maximum is flat round a = d
    // At the distance found, the same formulas by hand.
    double a = u.aSuD * 444, pr = 784800 / (2600.0 * 2600);
    double uu = 1600 + 2 * std::numbers::pi * a;
    double A = 160000 + 1600 * a + std::numbers::pi * a * a;
    EXPECT_NEAR(u.u, uu, 1e-6);
    EXPECT_NEAR(u.vEdTens, (784800 - A * pr) / (uu * 444), 1e-9);
    EXPECT_NEAR(u.resistenza, 0.378062 * 2 * 444 / a, 1e-5);
    EXPECT_EQ(u.beta, 1.0);
    // Along the column: u0 = 1600, vEd = (784,800 - 160,000 p)/(1600 x 444) = 1.07858
    // against vRd,max = 0.5 x 0.4 fcd = 2.8333.
    EXPECT_NEAR(p.comb.punzU0.u, 1600, 1e-9);
    EXPECT_NEAR(p.comb.punzU0.vEdTens, 1.07858, 1e-5);
    EXPECT_NEAR(p.risul.vRdMaxPunz, 2.83333, 1e-5);
    EXPECT_EQ(p.risul.spessoreInsuffPunz, 0);
}

TEST(Punzonamento, WorkedFootingAtTheBasicControlPerimeter)
{
    // The footing above at a = 2d = 888 (EN 1992-1-1 6.4.2(1)):
    //   u1 = 1600 + 4 pi d = 7179.47 mm; A = 160,000 + 1600 x 888 + pi 888² = 4,058,085 mm²
    //   VEd,red = 784,800 - 4,058,085 x 0.116095 = 313,678 N
    //   vEd = 313,678 / (7179.47 x 444) = 0.098403 MPa
    //   vRd,c = max(0.32683, vmin 0.37806) x 2d/a = 0.37806 MPa: ratio 0.26028.
    DatiPerimPunz b = blocco(400, 2600);
    b.d = 444;
    b.vEd = 784800;
    b.reazione.media = 784800 / (2600.0 * 2600);
    b.rhoL = 2000 / (2600.0 * 444);
    ASSERT_EQ(valutaPerimetro(888, b), 1);
    const RisulPunz& r = b.perimetro;
    EXPECT_NEAR(r.u, 7179.47, 0.01);
    EXPECT_NEAR(r.vEdRid, 313678, 1);
    EXPECT_NEAR(r.vEdTens, 0.098403, 0.098403 * 0.01);
    EXPECT_NEAR(r.vMin, 0.37806, 0.37806 * 0.01);
    EXPECT_NEAR(r.resistenza, 0.37806, 0.37806 * 0.01);
    EXPECT_NEAR(r.rapporto, 0.26028, 0.26028 * 0.01);
}

TEST(Punzonamento, ThinSlabAlongTheColumnFails)
{
    // 30 cm with 400 t: vEd at u0 = 3.9 MN / (1600 x 244) far above 2.83 MPa.
    Plinto p(130, 30, 40);
    EXPECT_EQ(p.dettagliata(400000), 2);
    EXPECT_EQ(p.risul.spessoreInsuffPunz, 1);
    EXPECT_GT(p.comb.punzU0.vEdTens, p.risul.vRdMaxPunz);
}

TEST(Punzonamento, PunchingBarsOfAThinFooting)
{
    // 35 cm, d = 294 mm, N = 120 t: the critical perimeter needs bars.
    Plinto p(130, 35, 40);
    ASSERT_EQ(p.dettagliata(120000), 1);
    const RisulQuz& c = p.comb;
    double d = p.risul.dPunz;
    EXPECT_NEAR(d, 294, 1e-9);
    EXPECT_GT(c.punzU.rapporto, 1);
    EXPECT_LT(c.punzUout.rapporto, 1);
    EXPECT_GT(c.punzUout.aSuD, c.punzU.aSuD);
    // EN 1992-1-1 6.4.5(1): fywd,ef = 250 + 0.25 d = 323.5 < fywd = 391.3.
    EXPECT_NEAR(c.fywdEff, 323.5, 1e-9);
    EXPECT_EQ(c.angoloPunz, 45);
    // The area of one row from eq. 6.52 at the perimeter found:
    // Asw = (vEd - 0.75 vRd,c) u d / (1.5 (d/sr) fywd,ef sin 45).
    const RisulPunz& a = c.punzUAsw;
    FilePunz f = filePunzonamento(d, 40, c.punzUout.aSuD * d);
    double asw = (a.vEdTens - 0.75 * a.resistenza) * a.u * d /
                 (1.5 * f.rappDSr * c.fywdEff * sin45);
    EXPECT_NEAR(c.aswFila, asw, asw * 1e-9);
    EXPECT_GT(c.aswFila, 0);
    EXPECT_EQ(c.nFilePunz, f.nFile);
    EXPECT_NEAR(c.aswTotale, f.nFile * c.aswFila, 1e-9);
    EXPECT_NEAR(c.srPunz, d / f.rappDSr, 1e-9);
    // Bars: at least two per direction, the rows' totals, the offered diameter.
    for (const RisulDir* r : {&c.risulDirX, &c.risulDirY}) {
        EXPECT_GE(r->numPunzonamento, 2);
        EXPECT_EQ(r->totPunzonamento, c.nFilePunz * r->numPunzonamento);
        EXPECT_EQ(r->latiPunz, 2);
        EXPECT_GT(r->diamPunzonamento, 0);
    }
    // The area per row is covered by the bars of x (rounded up to an even count).
    double fi = c.risulDirX.diamPunzonamento;
    EXPECT_GE(c.risulDirX.numPunzonamento + c.risulDirY.numPunzonamento,
              c.aswFila / (std::numbers::pi * fi * fi / 4) / 2);
}

TEST(Punzonamento, BarsOfANarrowFootingFollowItsFreeSides)
{
    // 2.60 m one way, narrow the other, 35 cm (d = 294), N = 120 t. A side is free when the
    // base reaches more than 100 mm beyond the column face: the long way always (1100 mm);
    // the narrow way with 150 mm (half-width 35 cm), not with 80 mm (28 cm).
    // Rows: L = a_out - 1.5 d, first row at 0.5 d = 147, a 45-degree bar reaching
    // d - cover = 254 beyond its row: sr = (L - 401)/(rows - 1).
    // Spread per direction: up to 3 bars over the column less two covers, 400 - 80 = 320,
    // more over 0.4 d + 400 = 517.6.
    //   y free: 2 + 2 bars, st = 320 / 1 = 320.
    //   y not free: half of the bars odd (5), x (the larger side, equal here) 3, y 2
    //   doubled to 4; st = max(320 / 2, 517.6 / 3) = 172.533.
    //   x not free: x 3 doubled to 6, y 2; st = max(517.6 / 5, 320 / 1) = 320.
    struct Caso { double metaX, metaY; int latiX, latiY, barreX, barreY; double st; };
    const Caso casi[] = {{130, 35, 2, 2, 2, 2, 320}, {130, 28, 2, 0, 3, 4, 517.6 / 3},
                         {35, 130, 2, 2, 2, 2, 320}, {28, 130, 0, 2, 6, 2, 320}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.metaX << " x " << c.metaY);
        Plinto p(130, 35, 40);
        p.dati.dimensioni.As = p.dati.dimensioni.Ad = c.metaX;
        p.dati.dimensioni.Bs = p.dati.dimensioni.Bg = c.metaY;
        ASSERT_EQ(p.dettagliata(120000), 1);
        const RisulQuz& r = p.comb;
        EXPECT_EQ(r.risulDirX.latiPunz, c.latiX);
        EXPECT_EQ(r.risulDirY.latiPunz, c.latiY);
        EXPECT_EQ(r.risulDirX.numPunzonamento, c.barreX);
        EXPECT_EQ(r.risulDirY.numPunzonamento, c.barreY);
        EXPECT_NEAR(r.stPunz, c.st, 1e-9);
        ASSERT_EQ(r.nFilePunz, 2);
        double L = r.punzUout.aSuD * 294 - 1.5 * 294;
        EXPECT_NEAR(r.srPunz, L - 401, 1e-9);
    }
}

TEST(Punzonamento, BarsSizedWithTheBetaOfThePerimeterThatAsksForThem)
{
    // An 80 x 80 column at the centre of a 600 x 600 x 50 base (d = 500 - 40 - 16 = 444),
    // N = 350 t, My = 70 t·m, rho_l capped at 0.02. The ratio grows with a up to 2d, where
    // the critical perimeter lies whole inside the base (EN 1992-1-1 6.4.2, 6.4.4(2)):
    //   u = 4 x 800 + 2 pi 888 = 8779.469 mm, A = pi 888² + 800² + 4 x 800 x 888 =
    //   5,958,884.0 mm², W = c1²/2 + c1 c2 + 2 c2 a + 4 a² + pi a c1 = 7,766,763.4 mm² (eq.
    //   6.41 at a); VEd = 3,433,500 N, VEd,red = VEd (1 - A / 6000²) = 2,865,171.4 N
    //   (6.4.4(2)); beta = 1 + k M u / (VEd,red W) = 1.162553 (eq. 6.39, k = 0.6, M =
    //   686,700,000 N·mm); vEd = beta VEd,red / (u d) = 0.854500 MPa (eq. 6.38); vRd,c =
    //   0.18/1.5 k (100 x 0.02 x 25)^(1/3) = 0.738791 MPa, k = 1 + sqrt(200/444) (eq.
    //   6.47, 2d/a = 1): bars needed. A row carries at least Asw = (vEd - 0.75 vRd,c) u d /
    //   (1.5 (d/sr) fywd,ef sin 45) at that perimeter (eq. 6.52), fywd,ef = 250 + 0.25 d =
    //   361 MPa. The basic perimeter's beta, which u0 takes with VEd unreduced (6.4.5(3)),
    //   is 1.135647: u0 carries 2.6956 < 2.8333 MPa; the bars were sized with it, vEd 0.834724
    //   at u, 2.3 % short of the stress the check of u found.
    Plinto p(300, 50, 80);
    ASSERT_EQ(p.dettagliata(350000, 0, 70000, 2000, 2000), 1);
    const RisulQuz& c = p.comb;
    const double d = 444, u = 8779.468552775474;
    EXPECT_NEAR(c.punzU.aSuD, 2, 1e-6);
    EXPECT_NEAR(c.punzU.u, u, 1e-6);
    EXPECT_NEAR(c.punzU.beta, 1.162553, 1e-6);
    EXPECT_NEAR(c.punzU.vEdTens, 0.854500, 1e-6);
    EXPECT_NEAR(c.punzU.resistenza, 0.738791, 1e-6);
    EXPECT_NEAR(c.punzU0.beta, 1.135647, 1e-6);
    EXPECT_NEAR(c.fywdEff, 361, 1e-9);
    const FilePunz f = filePunzonamento(d, 40, c.punzUout.aSuD * d);
    const double aswU = (0.854500 - 0.75 * 0.738791) * u * d / (1.5 * f.rappDSr * 361 * sin45);
    EXPECT_GE(c.aswFila, aswU * (1 - 1e-6));
    // u_out lies beyond u, where vEd with its own beta falls to vRd,c.
    EXPECT_GT(c.punzUout.aSuD, c.punzU.aSuD);
    EXPECT_NEAR(c.punzUout.rapporto, 1, 1e-4);
}

TEST(Punzonamento, BarsOfNtc2008CarryTheWholeStress)
{
    // NTC 2008 leaves the concrete's share out of the bars: Asw = vEd u d /
    // (1.5 (d/sr) fywd,ef sin a); NTC 2018 and EN 1992-1-1 eq. 6.52 take 0.75 vRd,c off
    // vEd. The thin footing above, one row (d/sr = 0.6667), at the perimeter found.
    for (Normativa norma : {normativa::ntc2008, normativa::ntc2018}) {
        SCOPED_TRACE(norma.numero());
        Plinto p(130, 35, 40, norma);
        ASSERT_EQ(p.dettagliata(120000), 1);
        const RisulQuz& c = p.comb;
        const RisulPunz& a = c.punzUAsw;
        double v = norma == normativa::ntc2008 ? a.vEdTens : a.vEdTens - 0.75 * a.resistenza;
        ASSERT_EQ(c.nFilePunz, 1);
        EXPECT_NEAR(c.aswFila, v * a.u * 294 / (1.5 * 0.6667 * c.fywdEff * sin45), 1e-6);
    }
}

TEST(Punzonamento, ReinforcementRatioIsCappedAndBarsAreNeeded)
{
    Plinto p(130, 50, 40);
    p.dettagliata(80000, 0, 0, 2000, 2000);
    EXPECT_EQ(p.risul.rhoLPunz, 0.02);
    EXPECT_EQ(p.dettagliata(80000, 0, 0, 0, 20), 0);
}

TEST(Punzonamento, ReinforcementRatiosOverTheColumnPlusThreeDOnEachSide)
{
    // EN 1992-1-1 6.4.4(1): rho_ly, rho_lz over the column width plus 3d each side, within
    // the base: b = min(E, 6d + c). The bars of one direction are spread evenly over the
    // base; the share b/E of them is taken over the whole width E d:
    // rho = A (b/E) / (E d), rho_l = min(sqrt(rho_x rho_y), 0.02). d = 444, c = 400,
    // 6d + c = 3064 mm.
    //   4000 x 4000, Ax 100, Ay 60 cm2: rho_x = 10,000 x 0.766 / (4000 x 444) = 0.0043131,
    //     rho_y = 6000 x 0.766 / 1,776,000 = 0.0025878, rho_l = 0.0033409.
    //   4000 (x) x 2600 (y), 30 cm2 each: bars along x over b = min(2600, 3064) = 2600:
    //     3000 / (2600 x 444) = 0.0025988; along y over 3064 of 4000: 3000 x 0.766 /
    //     1,776,000 = 0.0012939; rho_l = 0.0018337.
    struct Caso { double metaX, metaY, Ax, Ay, rhoX, rhoY, rhoL; };
    const Caso casi[] = {{200, 200, 100, 60, 0.0043131, 0.0025878, 0.0033409},
                         {200, 130, 30, 30, 0.0025988, 0.0012939, 0.0018337}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.metaY);
        Plinto p(130, 50, 40);
        p.dati.dimensioni = {c.metaX, c.metaX, c.metaY, c.metaY, 0, 0, 0, 0, 50, 50};
        p.dettagliata(80000, 0, 0, c.Ax, c.Ay);
        EXPECT_NEAR(p.risul.rhoPunz[0], c.rhoX, 1e-7);
        EXPECT_NEAR(p.risul.rhoPunz[1], c.rhoY, 1e-7);
        EXPECT_NEAR(p.risul.rhoLPunz, c.rhoL, 1e-7);
    }
}

TEST(Punzonamento, ActionsAndDepthOfTheSlabAsChecked)
{
    // Moments in kg·m into N·mm (x 9.81 x 1000), turned into the frame of a column rotated
    // by 30 degrees: Mx = 10,000, My = 4,000 give (98.1e6, 39.24e6) and
    // (98.1e6 cos 30 + 39.24e6 sin 30, -98.1e6 sin 30 + 39.24e6 cos 30)
    // = (104.577e6, -15.0672e6).
    Plinto ruotato(130, 50, 40);
    ruotato.dati.rotPilastro = 30;
    ruotato.dettagliata(80000, 10000, 4000);
    EXPECT_NEAR(ruotato.comb.mEdPunz[0], 104.577092e6, 1);
    EXPECT_NEAR(ruotato.comb.mEdPunz[1], -15.067163e6, 1);
    // The slab under the socket's pocket: t = hi - he when positive. 60 cm with a pocket
    // 30 deep inside, 20 outside: d = 600 - 100 - (40 + 8 + 40 + 24)/2 = 444; the other way
    // round t = 0 and d = 544.
    struct Caso { double hi, he, d; };
    for (const Caso& c : {Caso{30, 20, 444}, Caso{10, 20, 544}}) {
        SCOPED_TRACE(c.hi);
        Plinto p(130, 60, 40);
        p.dati.hiBicchiere = c.hi;
        p.dati.heBicchiere = c.he;
        p.dettagliata(80000);
        EXPECT_NEAR(p.risul.dPunz, c.d, 1e-9);
    }
}

TEST(Punzonamento, CircularColumnOfGivenRadius)
{
    // Radius 20 cm: u0 = 2 pi 200 = 1256.64 mm (EN 1992-1-1 6.4.5(3), the column
    // perimeter), the reaction deducted over pi 200^2: VEd,red = 784,800 - 125,664 x 0.116095
    // = 770,211 N, vEd = 770,211 / (1256.64 x 444) = 1.38044 MPa. A perimeter at a keeps
    // u = 2 pi (200 + a) (6.4.2(1), Figure 6.13).
    Plinto p(130, 50, 40);
    p.pilastro.tipoSezione = sezCircolare;
    p.pilastro.base = 20;
    p.pilastro.costruisciCerchio();
    p.dettagliata(80000);
    EXPECT_NEAR(p.comb.punzU0.u, 1256.637, 1e-3);
    EXPECT_NEAR(p.comb.punzU0.vEdTens, 1.38044, 1e-5);
    const RisulPunz& u = p.comb.punzU;
    EXPECT_NEAR(u.u, 2 * std::numbers::pi * (200 + u.aSuD * 444), 1e-6);
}

TEST(Punzonamento, EdgeColumnIsCheckedAlongItsEdge)
{
    // The column's left face on the left edge of the base: the check turns into the edge's
    // frame, u and u* follow 6.4.2 for an edge column and beta stays at least 1.
    Plinto p(130, 50, 40);
    p.dati.dimensioni.As = 20;
    EXPECT_GE(p.dettagliata(60000, 5, -8), 0);
    const RisulPunz& u = p.comb.punzU;
    double a = u.aSuD * p.risul.dPunz;
    EXPECT_NEAR(u.u, std::numbers::pi * a + 2 * 400 + 400, 1e-6);
    EXPECT_GT(u.uRidotto, 0);
    EXPECT_GE(u.beta, 1);
    EXPECT_GT(u.rapporto, 0);
}

TEST(Punzonamento, OneCalculatorFollowsTheFootingItIsGiven)
{
    // The calculator keeps the control perimeters it has built; a base, height or column
    // position changed between checks must get perimeters of its own. Each check equals
    // the one of a calculator new to that footing, field by field.
    struct Caso { double As, Ad, B, Htot; };
    const Caso casi[] = {{130, 130, 130, 35}, {60, 60, 60, 35}, {130, 130, 130, 45},
                         {20, 240, 130, 35}, {130, 130, 130, 35}};
    Plinto p(130, 35, 40);
    std::unique_ptr<CalcProva> stesso = p.calcolatore();
    auto immagine = [](const RisulQuz& r) {
        std::vector<uint8_t> byte(RisulQuz::dimensione);
        r.scriviIn(byte.data());
        return byte;
    };
    std::vector<double> u;
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.As << " " << c.B << " " << c.Htot);
        p.dati.dimensioni = {c.As, c.Ad, c.B, c.B, 0, 0, 0, 0, c.Htot, c.Htot};
        stesso->dimensioni = p.dati.dimensioni;
        RisulQuz comb;
        EsitoPunzonamentoTA ta;
        int esito = stesso->punzonamento(20, 20, 90000, 300, -400, ta, comb);
        std::vector<uint8_t> risul = immagine(stesso->risul);
        EXPECT_EQ(p.dettagliata(90000, 300, -400), esito);
        EXPECT_EQ(immagine(p.comb), immagine(comb));
        EXPECT_EQ(immagine(p.risul), risul);
        u.push_back(comb.punzU.u);
    }
    // The footings differ where it shows: the perimeter found is another one.
    EXPECT_NE(u[0], u[1]);
    EXPECT_NE(u[0], u[2]);
    EXPECT_NE(u[0], u[3]);
    EXPECT_EQ(u[0], u[4]);
}

TEST(Punzonamento, RowsAndEffectiveStrength)
{
    // d = 400: fywd,ef = min(250 + 100, fywd).
    EXPECT_EQ(fywdEfficace(400, 391.3), 350);
    EXPECT_EQ(fywdEfficace(400, 300), 300);
    // One row when 0.5 d + (d - cover) reaches a_out - 1.5 d: d/sr = 0.6667 (sr = 1.5 d).
    FilePunz una = filePunzonamento(400, 40, 1100);
    EXPECT_EQ(una.nFile, 1);
    EXPECT_EQ(una.rappDSr, 0.6667);
    // L = 1700 - 600 = 1100; rows grow while (n - 1) 300 + 560 <= 1100: 2 passes (860),
    // 3 stops (1160); sr = (1100 - 560)/2 = 270, within 0.75 d; d/sr = 1.4815.
    FilePunz piu = filePunzonamento(400, 40, 1700);
    EXPECT_EQ(piu.nFile, 3);
    EXPECT_NEAR(piu.rappDSr, 400.0 / 270, 1e-12);
    // The radial step of 0.75 d (EN 1992-1-1 9.4.3(1)) landing exactly on L = 1760 - 600
    // = 1160: 2 x 300 + 560 = 1160 still takes a row, 3 x 300 + 560 stops: four rows,
    // sr = 600 / 3 = 200.
    FilePunz esatte = filePunzonamento(400, 40, 1760);
    EXPECT_EQ(esatte.nFile, 4);
    EXPECT_NEAR(esatte.rappDSr, 2, 1e-12);
}

TEST(Punzonamento, BarsOfARowWorkedByHand)
{
    // C25/30, B450C, cover 40 mm, offered diameters 8..20. EN 1992-1-1 eq. 9.11 for one
    // bent bar (alpha = 45 degrees):
    //   Asw1,min = 0.08 sqrt(fck) sr st / ((cos a + 1.5 sin a) fyk) = 5.02831e-4 sr st mm2,
    // the smallest offered diameter above sqrt(4 Asw1,min / pi), n = Asw / (pi phi^2/4)
    // raised to an even count, half of it per direction (when half is odd the larger
    // column side takes half/2 + 1, a direction with one free side doubles its count, never
    // fewer than 2); st = spread / (bars - 1), the spread being the column side less two
    // covers for up to 3 bars, else 0.4 d + the side; a direction whose bars would stand
    // farther apart than 1.5 d takes more (EN 1992-1-1 9.4.3(2): st <= 1.5 d within the
    // basic control perimeter, where the first row lies). From st = 1.5 d while st shrinks.
    //  a) d 400, sr 300, column 400 x 400, Asw 1000:
    //     st 600: Asw1,min 90.51, phi > 10.74 -> 12, n 8.84 -> 10, half 5: 3 + 2 bars,
    //       st = max(320/2, 320/1) = 320;
    //     st 320: 48.27, phi > 7.84 -> 8, n 19.89 -> 20, half 10: 5 + 5, st = 560/4 = 140;
    //     st 140: 21.119, phi 8, 5 + 5, st 140: stop.
    //  b) d 300, sr 200, column 800 x 800, Asw 100: st 450: Asw1,min 45.255, phi 8,
    //     n 1.99 -> 2, half 1: 1 + 0 bars, raised to 2 + 2; (800 - 80)/1 = 720 > 450, so
    //     3 + 3 bars, st = 720/2 = 360; st 360: Asw1,min 36.204, phi > 6.79 -> 8, the same
    //     bars: stop. (Two bars 720 apart passed before.)
    //  c) verification with 12 mm entered both ways, d 400, sr 300, column 500 x 400, x with
    //     two free sides, y with one, Asw 1500: n 13.26 -> 14, half 7: x 4, y 3 doubled to
    //     6; st = max((0.4 x 400 + 500)/3, (160 + 400)/5) = 220; st 220: Asw1,min 33.187,
    //     the same bars: stop.
    //  d) d 1000, sr 750, column 2000 x 2000, Asw 100: Asw1,min = 565.69 asks phi > 26.8:
    //     none of the six offered is larger, the largest of them (20) is taken. A design
    //     then lays its bars so close that 20 mm is eq. 9.11's minimum: st <= pi 20²/4 /
    //     (5.02831e-4 x 750) = 833.0 mm. 2 + 2 bars 1920 apart, 3 + 3 960 apart are too
    //     far; 4 + 4 spread over 0.4 d + 2000 = 2400: st = 800; st 800: Asw1,min 301.699
    //     asks phi > 19.6: 20, the same bars: stop. (Before, 3 + 3 bars 960 apart stood,
    //     whose Asw1,min 362.04 no offered bar gives.)
    //  e) the same verified with 20 mm entered both ways: the entered bars are judged, not
    //     laid closer: 3 + 3 bars 960 apart, Asw1,min 362.04.
    const double diametri[7] = {8, 10, 12, 14, 16, 20, 25};   // the seventh is not offered
    struct Caso {
        char nome;
        bool progetto;
        double entrato;
        int latiY;
        double d, asw, sr, cx, cy;
        double aswMin, diam;
        int barreX, barreY;
        double st;
    };
    const Caso casi[] = {
        {'a', true, 0, 2, 400, 1000, 300, 400, 400, 21.11892, 8, 5, 5, 140},
        {'b', true, 0, 2, 300, 100, 200, 800, 800, 36.20387, 8, 3, 3, 360},
        {'c', false, 12, 1, 400, 1500, 300, 500, 400, 33.18688, 12, 4, 6, 220},
        {'d', true, 0, 2, 1000, 100, 750, 2000, 2000, 301.6989, 20, 4, 4, 800},
        {'e', false, 20, 2, 1000, 100, 750, 2000, 2000, 362.0387, 20, 3, 3, 960},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        DatiArmaturaPunz a;
        a.progetto = c.progetto;
        a.copriferro = 40;
        a.fck = 25;
        a.fyk = 450;
        a.diametri = diametri;
        a.diamEntrati[0] = a.diamEntrati[1] = c.entrato;
        a.latiX = 2;
        a.latiY = c.latiY;
        RisulQuz comb;
        ASSERT_EQ(disponiBarrePunz(a, c.d, c.asw, c.sr, 3, c.cx, c.cy, comb), 1);
        EXPECT_NEAR(comb.aswMin, c.aswMin, 1e-4);
        EXPECT_EQ(comb.srPunz, c.sr);
        EXPECT_NEAR(comb.stPunz, c.st, 1e-9);
        EXPECT_EQ(comb.risulDirX.diamPunzonamento, c.diam);
        EXPECT_EQ(comb.risulDirY.diamPunzonamento, c.diam);
        EXPECT_EQ(comb.risulDirX.numPunzonamento, c.barreX);
        EXPECT_EQ(comb.risulDirY.numPunzonamento, c.barreY);
        EXPECT_EQ(comb.risulDirY.latiPunz, c.latiY);
        EXPECT_EQ(comb.risulDirX.totPunzonamento, 3 * c.barreX);
        EXPECT_EQ(comb.risulDirY.totPunzonamento, 3 * c.barreY);
    }
}

TEST(Punzonamento, MaximumStressAlongTheColumnFollowsTheConcreteClass)
{
    // EN 1992-1-1 6.4.5(3): vRd,max = 0.4 nu fcd, nu = 0.6 (1 - fck/250) (eq. 6.6N), never
    // above 0.5. C25: 0.6 x 0.9 = 0.54 -> 0.5; C40: 0.504 -> 0.5; C45: 0.492;
    // C90: 0.384. fcd = 0.85 fck / 1.5.
    struct Caso { double fck, nu; };
    const Caso casi[] = {{25, 0.5}, {40, 0.5}, {45, 0.492}, {90, 0.384}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.fck);
        double fcd = 0.85 * c.fck / 1.5;
        EXPECT_NEAR(vRdMaxPunzonamento(c.fck, fcd), 0.4 * c.nu * fcd, 1e-12);
    }
    // Through the check of a C45/55 footing: fcd = 25.5, vRd,max = 0.4 x 0.492 x 25.5
    // = 5.0184 MPa (0.2 fcd would give 5.1).
    Plinto p(130, 50, 40);
    p.mat.fck = kgcm2(45);
    p.mat.fcd = kgcm2(25.5);
    p.dettagliata(80000);
    EXPECT_NEAR(p.risul.vRdMaxPunz, 5.0184, 1e-9);
}

TEST(Punzonamento, PerimeterAlongTheColumnTakesTheBetaOfTheBasicPerimeter)
{
    // A large moment on a small action. EN 1992-1-1 6.4.5(3) checks vEd = beta VEd /
    // (u0 d) with the beta of 6.4.3: eq. 6.39 on the basic perimeter u1 at 2d with the
    // column's MEd / VEd; neither the critical perimeter's (2.947 here; under partial
    // contact, where it keeps little of VEd, many times more) nor one worked on u0's own
    // outline (5.09698 with W0 = c1²/2 + c1 c2). Inner 400 x 400 column, d = 444, base
    // 2600 x 2600: the perimeter at 2d = 888 lies inside it (200 + 888 < 1300).
    //   VEd = 20,000 x 9.81 = 196,200 N, M = 20,000 kg·m = 1.962e8 N·mm, M / VEd = 1000 mm;
    //   u1 = 4 x 400 + 2 pi 888 = 7179.469 mm, W1 = c1²/2 + c1 c2 + 4 c2 d + 16 d² +
    //   2 pi d c1 = 5,220,469.7 mm² (eq. 6.41), k = 0.6 (Table 6.1):
    //   beta = 1 + 0.6 x 1000 x 7179.469 / 5,220,469.7 = 1.825152;
    //   p = 196,200 / 2600² = 0.0290237 MPa, VEd,red = 196,200 - 160,000 p = 191,556.2 N;
    //   vEd = 1.825152 x 191,556.2 / (1600 x 444) = 0.492144 MPa.
    Plinto p(130, 50, 40);
    p.dettagliata(20000, 0, 20000);
    const RisulPunz& u0 = p.comb.punzU0;
    EXPECT_NEAR(u0.u, 1600, 1e-9);
    EXPECT_NEAR(u0.vEdRid, 191556.2, 0.1);
    EXPECT_NEAR(u0.uBeta, 7179.469, 1e-3);
    EXPECT_NEAR(u0.w12[1], 5220469.7, 0.1);
    EXPECT_NEAR(u0.beta, 1.825152, 1e-6);
    EXPECT_NEAR(u0.vEdTens, 0.492144, 1e-6);
    EXPECT_GT(p.comb.punzU.beta, 2.9);   // the critical perimeter's own
    EXPECT_EQ(p.risul.spessoreInsuffPunz, 0);
}

TEST(Punzonamento, CornerColumnOnOrNearTheEdgesIsTheSameCornerColumn)
{
    // A 300 x 300 column in a 1500 x 1500 x 500 base, N = 50 t, no moment: d = 500 - 40 -
    // 16 = 444 mm, VEd = 490,500 N, p = VEd / 1500² = 0.218 MPa. On both edges of a corner,
    // or nearer to them than 2d (where they cut the basic perimeter, EN 1992-1-1 6.4.2(4))
    // and than half the clear gap to the opposite edges, it is a corner column:
    //   u0 = min(c1 + c2, 3d) = 600 mm (6.4.5(3)), VEd,red = VEd - 300² p = 470,880 N;
    //   beta on the basic perimeter at a = 2d = 888 mm: u1 = pi/2 a + c1 + c2 = 1994.867,
    //   u1* = pi/2 a + 2 min(1.5 d, c/2) = 1694.867, u1/u1* = 1.177005 (6.4.3(5)); the
    //   region inside u1 (the column, two 300 x 888 strips and a quarter circle of radius
    //   888, 1,242,121 mm²) has its centroid 240.098 mm beyond the column's inner faces,
    //   so the load stands s = 390.098 mm off it each way; about that centroid W1 = 300 x
    //   (888 - 240.098) + 511,645.5 (arc) + 300 x 240.098 + 300²/2 (leg) = 823,045.5 mm²;
    //   eq. 6.39 with k = 0.6: beta = 1 + 2 x 0.6 x 390.098 x 1994.867 / 823,045.5 =
    //   2.134606 > u1/u1*; vEd = 2.134606 x 470,880 / (600 x 444) = 3.77308 MPa > 2.822:
    //   too thin. The measured W leaves out the last 5 mm piece at each end of the cut
    //   perimeter: beta within 1 %.
    // Off the edges by a gap g, each edge weighs by w = g / limit (0 on it, 1 at the limit
    // of the near edges: 2d = 888 mm while the opposite edge lies beyond 2d, else twice the
    // clear gap to it less 2d, no less than 0.1d): u0 takes (1 - w)
    // of the length with the strip to that edge left out and w of the one with it, edge by
    // edge; with both weights w, (1 - w)² 600 + 2 w (1 - w) (300 + min(2 x 300, 3d)) + w²
    // 1200 = 600 + 600 w mm, from the corner column's to the whole outline. Off by 0.5 mm,
    // within the 1 mm at which a column touches an edge (posizionePilastro), the column
    // stands on both edges either way: u0 600; 2 mm off (the opposite edges 1198 mm off,
    // beyond 2d: limit 888): 601.35; beta the same to 1 %.
    // 5 cm off (limit 888, w = 0.056306): u0 633.78; 1000 mm off (200 mm from the two
    // opposite edges, limit 888, w = 0.225225: the corner column of the opposite corner): u0
    // 735.14, while u1 runs on across the strips to the edges and beta goes by w from the
    // corner column's reading towards the inner column's eq. 6.39, which it reaches at the
    // limit: it falls as the column moves in. In the middle (600 mm from every edge, more
    // than the limit 2 x 600 - 888 = 312) an inner column: u0 = 2 (c1 + c2) = 1200 mm, beta = 1 (no moment),
    // vEd = 470,880 / (1200 x 444) = 0.88378 MPa.
    struct Caso {
        double scostamento;   // cm off both edges of the first corner
        double u0, beta, vEd;
    };
    const Caso casi[] = {{0, 600, 2.134606, 3.77308},
                         {0.05, 600, 2.134606, 3.77308},
                         {0.2, 600 + 600 * 2 / 888.0, 2.134606, 3.77308 * 600 / (600 + 600 * 2 / 888.0)},
                         {5, 600 + 600 * 50 / 888.0, 0, 0},
                         {100, 600 + 600 * 200 / 888.0, 0, 0},
                         {60, 1200, 1, 0.88378}};
    double betaPrima = 1e9;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.scostamento);
        Plinto p(75, 50, 30);
        const double vicino = 15 + k.scostamento, lontano = 135 - k.scostamento;
        p.dati.dimensioni.As = p.dati.dimensioni.Bs = vicino;
        p.dati.dimensioni.Ad = p.dati.dimensioni.Bg = lontano;
        p.dettagliata(50000);
        const RisulPunz& u0 = p.comb.punzU0;
        const bool angolo = k.u0 < 610;
        EXPECT_NEAR(p.risul.dPunz, 444, 1e-9);
        EXPECT_NEAR(u0.u, k.u0, 1e-6);
        EXPECT_NEAR(u0.vEdRid, 470880, 0.5);
        if (k.beta == 0) {
            // Off the edges: below the beta of the column nearer to them, above 1.
            EXPECT_LT(u0.beta, betaPrima);
            EXPECT_GT(u0.beta, 1.1);
            betaPrima = u0.beta;
            continue;
        }
        betaPrima = u0.beta;
        EXPECT_NEAR(u0.beta, k.beta, angolo ? 0.01 * k.beta : 1e-6);
        EXPECT_NEAR(u0.vEdTens, k.vEd, angolo ? 0.01 * k.vEd : 1e-5);
        EXPECT_EQ(p.risul.spessoreInsuffPunz, angolo ? 1 : 0);
    }
}

// The check records each reading of beta it weighs, and the report prints them as they
// stand. The corner column 300 x 300 of the case above 5 cm off both edges of its corner (N
// = 50 t, no moment): each edge weighs by w = 50 / 888 = 0.0563063 (the limit of the near
// edges 2d = 888 mm, the opposite edges 1150 mm off, beyond 2d), the gaps left,
// right, top, bottom 50, 1150, 50, 1150 mm. Beta weighs the corner reading by (1 - w)², each
// edge reading by w (1 - w), the inner one by w², and is the larger of their sum and u/u*.
// The load stands off the centroid of a perimeter cut by the edges: each reading takes
// eq. 6.39's terms k M u / (VEd,red W), k of Table 6.1 for the column's sides (c1/c2 = 1:
// 0.6 for the inner reading and, in an edge reading, towards its edge; c1/(2c2) = 0.5: 0.45
// along the edge it keeps, eq. 6.44). u0 keeps the readings of the basic perimeter u1 its
// beta comes from, worked with the column's VEd.
TEST(Punzonamento, TheCheckRecordsEachReadingItWeighs)
{
    Plinto p(75, 50, 30);
    p.dati.dimensioni.As = p.dati.dimensioni.Bs = 20;
    p.dati.dimensioni.Ad = p.dati.dimensioni.Bg = 130;
    p.dettagliata(50000);
    const double w = 50 / 888.0;
    for (const RisulPunz* r : {&p.comb.punzU, &p.comb.punzU0}) {
        const LettureBeta& l = r->letture;
        ASSERT_TRUE(l.registrate);
        EXPECT_EQ(r->posizione, pilastroAngolo);
        EXPECT_EQ(l.forma, FormaBeta::angoloStaccato);
        const ClasseLetta& c = l.classe;
        ASSERT_TRUE(c.registrata);
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(c.luci[j], j % 2 == 0 ? 50 : 1150, 1e-9) << j;
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(c.pesi[i], w, 1e-12);
            EXPECT_NEAR(c.luce[i], 50, 1e-9);
            EXPECT_NEAR(c.limite[i], 888, 1e-9);
        }
        const double pesi[4] = {(1 - w) * (1 - w), (1 - w) * w, w * (1 - w), w * w};
        double somma = 0;
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE(x);
            const LetturaBeta& y = l.letture[x];
            EXPECT_NEAR(y.peso, pesi[x], 1e-12);
            somma += y.peso * y.valore;
            if (x == 0) {
                EXPECT_EQ(y.valore, l.betaA);
                continue;
            }
            // Each term of the reading as eq. 6.39 gives it from the values it records.
            double termini = 0;
            for (int i = 0; i < 2; ++i) {
                ASSERT_TRUE(y.termini.presi[i]) << i;
                EXPECT_NEAR(y.termini.k[i], 0.6, 1e-12);
                EXPECT_EQ(y.termini.t[i], std::fabs(y.termini.k[i] * y.termini.M[i] * l.lunghezza /
                                                    (l.azione * r->w12[i])));
                termini += y.termini.t[i];
            }
            // The inner reading takes both terms; an edge reading u/u* or eq. 6.39 across the
            // edge it keeps, whichever is larger, and the term along it.
            const int j = x - 1;
            const double atteso = x == 3 ? 1 + termini
                                         : std::max(l.rapporto, 1 + y.termini.t[j]) + y.termini.t[1 - j];
            EXPECT_NEAR(y.valore, atteso, 1e-12);
        }
        EXPECT_NEAR(r->beta, std::max(somma, l.rapporto), 1e-12);
        EXPECT_EQ(l.rapporto, l.lunghezza / l.ridotto);
        // Not below eq. 6.39 towards both edges with k = 0.6, nor below the corner and the
        // inner reading it runs between.
        double eq639 = 1;
        for (int i = 0; i < 2; ++i) {
            ASSERT_GT(l.M[i], 0) << i;
            eq639 += 0.6 * l.M[i] * l.lunghezza / (l.azione * r->w12[i]);
        }
        EXPECT_GE(r->beta, eq639 * (1 - 1e-12));
        EXPECT_GE(r->beta, std::min(l.letture[0].valore, l.letture[3].valore) * (1 - 1e-12));
    }
    const RisulPunz& u0 = p.comb.punzU0;
    EXPECT_EQ(u0.letture.lunghezza, u0.uBeta);
    EXPECT_EQ(u0.letture.ridotto, u0.uRidotto);
    EXPECT_EQ(u0.letture.azione, u0.vEd);
    EXPECT_EQ(p.comb.punzU.letture.azione, p.comb.punzU.vEdRid);
}

// A 300 x 300 column on the top edge of a 315 x 315 x 50 base (d = 444 mm), g off its left
// edge, the right one 2850 mm off: the limit of the near edges on the left is L = min(2d,
// max(0.1d, 2 x 2850 - 2d)) = 888 mm. Up to L a corner column: its load along the edge
// turned towards the left edge takes eq. 6.39 as it stands for an eccentricity towards a
// free edge (EN 1992-1-1 6.4.3(5)), k of Table 6.1 for c1/c2 = 1, 0.6, and beta is not
// below eq. 6.39 towards both edges. Past L an edge column, whose load along its edge
// takes eq. 6.44 (6.4.3(4)): k of c1/2c2 = 0.5, 0.45, towards the left edge or away from
// it, just past L as far out: a left edge past L, which no perimeter at 2d reaches, moves
// no beta (u1 is the outline at 2d cut by the base, the same at 888.5, 1332 and 1776 mm).
TEST(Punzonamento, BetaAlongAnEdgeTakesEq644PastTheNearEdgesLimit)
{
    auto u1 = [](double gMm, double My) {
        Plinto p(300, 50, 30);
        p.dati.dimensioni.Bs = 15;
        p.dati.dimensioni.As = 15 + gMm / 10;
        p.dettagliata(50000, 0, My);
        EXPECT_NEAR(p.risul.dPunz, 444, 1e-9);
        return p.comb.punzU0;
    };
    for (double m : {5000.0, -5000.0}) {
        SCOPED_TRACE(m);
        const RisulPunz vicino = u1(888.5, m);
        EXPECT_EQ(vicino.posizione, pilastroBordo);
        EXPECT_EQ(vicino.k12[1], 0.45);
        for (double g : {1332.0, 1776.0}) {
            const RisulPunz lontano = u1(g, m);
            EXPECT_EQ(lontano.k12[1], 0.45) << g;
            EXPECT_EQ(lontano.uBeta, vicino.uBeta) << g;
            EXPECT_EQ(lontano.beta, vicino.beta) << g;
        }
        EXPECT_EQ(u1(887.5, m).posizione, pilastroAngolo);
    }
    // The moment that turns the load towards the left edge: within L, k = 0.6 along the edge.
    const double My = u1(887.5, 5000).k12[1] > u1(887.5, -5000).k12[1] ? 5000 : -5000;
    EXPECT_EQ(u1(887.5, My).k12[1], 0.6);
    for (double g : {0.0, 222.0, 444.0, 666.0, 887.5}) {
        SCOPED_TRACE(g);
        const RisulPunz r = u1(g, My);
        const LettureBeta& l = r.letture;
        ASSERT_TRUE(l.registrate);
        ASSERT_EQ(r.posizione, pilastroAngolo);
        double eq639 = 1;
        for (int i = 0; i < 2; ++i)
            if (l.M[i] > 0)
                eq639 += 0.6 * l.M[i] * l.lunghezza / (l.azione * r.w12[i]);
        EXPECT_GT(eq639, 1.1);
        EXPECT_GE(r.beta, eq639 * (1 - 1e-12));
    }
}

TEST(PunzonamentoSemplificato, AllowableStresses)
{
    // Base 2 x 2 m, h = 50, column 40: the perimeter lies 45 cm from the axis on every
    // side; u = 4 x 90 = 360 cm, S = u h = 18,000 cm²; the reaction inside is
    // 90 x 90 / 200² of N. N = 40 t: tau = 1.5 (40,000 - 8,100) / 18,000 = 2.6583.
    Plinto p(100, 50, 40);
    p.dati.metodo = MetodoCalcolo::tensioniAmmissibili;
    p.mat.tauC0 = 1.0;
    p.mat.tauC1 = 1.5 * (40000.0 - 8100.0) / 18000.0;
    p.dati.tensAmmStaffe = 2200;
    EsitoPunzonamentoTA ta;
    // Exactly tau_c1 (D.M. 1996: tau_c0 < tau <= tau_c1 takes bars): 45-degree bars
    // carrying h (yu + yd) tau vertically at 0.8 sigma_a sin 45:
    // 50 x 90 x 2.6583 / (0.8 x 2200 x 0.70711) = 9.6122 cm² each way, the same as just
    // below tau_c1.
    ASSERT_EQ(p.calcolatore()->punzonamento(1, 1, 40000, 0, 0, ta, p.comb), 1);
    EXPECT_NEAR(ta.tau, 2.658333, 1e-6);
    EXPECT_EQ(ta.superficie, 18000);
    EXPECT_NEAR(ta.areaX, 9.6122, 1e-4);
    EXPECT_EQ(ta.areaY, ta.areaX);
    // Above tau_c1: inadequate.
    EXPECT_EQ(p.calcolatore()->verificaPunzonamentoTA(40001, ta), 2);
    // Below tau_c1 the same formula.
    p.mat.tauC1 = 3;
    ASSERT_EQ(p.calcolatore()->verificaPunzonamentoTA(40000, ta), 1);
    EXPECT_NEAR(ta.areaX, 50 * 90 * ta.tau / (0.8 * 2200 * sin45), 1e-9);
    EXPECT_NEAR(ta.areaX, 9.6122, 1e-4);
    // At tau_c0 exactly no bars.
    p.mat.tauC0 = ta.tau;
    EXPECT_EQ(p.calcolatore()->verificaPunzonamentoTA(40000, ta), 0);
    EXPECT_EQ(ta.areaX, 0);
}

TEST(PunzonamentoSemplificato, LimitStatesOfDM1996SizeTheBarsWithSinAlpha)
{
    // N = 100 t: FSu = 100,000 - 20,250 = 79,750 kg above FRes = 0.5 x 18,000 x 8 = 72,000;
    // tau' = FSu / S = 4.43056; the x sides carry h (yu + yd) tau' = 19,937.5 kg, which a
    // bar at 45 degrees takes with fyd sin 45: 19,937.5 / (3988.8 x 0.70711) = 7.0688 cm².
    Plinto p(100, 50, 40, normativa::dm1996);
    p.mat.fctd = 8;
    p.mat.fyd = 3988.8;
    EsitoPunzonamentoTA ta;
    ASSERT_EQ(p.calcolatore()->punzonamento(1, 1, 100000, 0, 0, ta, p.comb), 1);
    EXPECT_NEAR(ta.forzaPunz, 79750, 1e-9);
    EXPECT_NEAR(ta.forzaRes, 72000, 1e-9);
    EXPECT_NEAR(ta.areaX, 7.0688, 1e-4);
    EXPECT_EQ(ta.tau, 0);
    p.mat.fctd = 9;   // FRes = 81,000: no bars
    EXPECT_EQ(p.calcolatore()->verificaPunzonamentoTA(100000, ta), 0);
    EXPECT_EQ(ta.areaX, 0);
}

TEST(PunzonamentoSemplificato, ConeLeavingTheBaseAndSlabUnderTheSocket)
{
    // Base 1 x 1 m, h = 50: h/2 + 45 = 70 > 50 on every side; u = 0, nothing to check.
    Plinto piccolo(50, 50, 40);
    piccolo.dati.metodo = MetodoCalcolo::tensioniAmmissibili;
    EsitoPunzonamentoTA ta;
    ta.superficie = ta.forzaPunz = 9;
    EXPECT_EQ(piccolo.calcolatore()->verificaPunzonamentoTA(40000, ta), 0);
    EXPECT_EQ(ta.superficie, 0);
    EXPECT_EQ(ta.forzaPunz, 0);
    EXPECT_FALSE(ta.verificata);
    // A socket 30 deep inside and 20 outside takes 10 off the 60 cm slab: as 50 cm.
    Plinto bicchiere(100, 60, 40);
    bicchiere.dati.metodo = MetodoCalcolo::tensioniAmmissibili;
    bicchiere.dati.hiBicchiere = 30;
    bicchiere.dati.heBicchiere = 20;
    bicchiere.calcolatore()->verificaPunzonamentoTA(40000, ta);
    EXPECT_EQ(ta.superficie, 18000);
    // The other way round nothing is taken off: h = 60, perimeter at 50, S = 400 x 60.
    bicchiere.dati.hiBicchiere = 10;
    bicchiere.calcolatore()->verificaPunzonamentoTA(40000, ta);
    EXPECT_EQ(ta.superficie, 24000);
    EXPECT_TRUE(ta.verificata);
    // A column that pulls (or presses nothing) pushes no cone: no check, no force, whatever
    // the cone's surface (before: FSu = N, a negative force folded in as a check).
    for (double N : {-5000.0, 0.0}) {
        EXPECT_EQ(bicchiere.calcolatore()->verificaPunzonamentoTA(N, ta), 0);
        EXPECT_FALSE(ta.verificata);
        EXPECT_EQ(ta.forzaPunz, 0);
        EXPECT_EQ(ta.tau, 0);
        EXPECT_EQ(ta.superficie, 24000);
    }
}

TEST(PunzonamentoSemplificato, PyramidSlabIsNeverThickerThanTheFooting)
{
    // Truncated pyramid, h = 50, edge 20, top face 60 from the axis: the perimeter at 45
    // lies under the top face, where the slab is 50 thick (the sloping line would give
    // 20 + 55 x 30/40 = 61.25).
    Plinto p(100, 50, 40);
    p.dati.metodo = MetodoCalcolo::tensioniAmmissibili;
    p.dati.formaQuzeto = FormaPlinto::troncoPiramide;
    p.dati.dimensioni.Hmin = 20;
    p.dati.dimensioni.as = p.dati.dimensioni.ad = p.dati.dimensioni.bs = p.dati.dimensioni.bg = 60;
    EsitoPunzonamentoTA ta;
    p.calcolatore()->verificaPunzonamentoTA(40000, ta);
    EXPECT_EQ(ta.superficie, 18000);
    // Top face 30 from the axis: 20 + 55 x 30/70 = 43.571 on each side.
    p.dati.dimensioni.as = p.dati.dimensioni.ad = p.dati.dimensioni.bs = p.dati.dimensioni.bg = 30;
    p.calcolatore()->verificaPunzonamentoTA(40000, ta);
    EXPECT_NEAR(ta.superficie, 360 * (20 + 55 * 30.0 / 70), 1e-9);
}

TEST(RuotaPunti, DirectAndInverseUndoEachOther)
{
    double x[2] = {1, 0}, y[2] = {0, 2};
    double xr[2], yr[2];
    ruotaPuntiDiretta(2, x, y, 10, 20, std::numbers::pi / 2, xr, yr);
    EXPECT_NEAR(xr[0], 10, 1e-12);
    EXPECT_NEAR(yr[0], 21, 1e-12);
    EXPECT_NEAR(xr[1], 8, 1e-12);
    EXPECT_NEAR(yr[1], 20, 1e-12);
    ruotaPuntiInversa(2, xr, yr, 10, 20, std::numbers::pi / 2, xr, yr);   // in place
    EXPECT_NEAR(xr[1], 0, 1e-12);
    EXPECT_NEAR(yr[1], 2, 1e-12);
    EXPECT_EQ(ruotaPuntiDiretta(2, x, y, 0, 0, 0, xr, yr), 2);
    EXPECT_EQ(xr[0], 1);
}

TEST(Punzonamento, EachFootingItsOwnGeometryWhenCheckedInTurn)
{
    // One calculation's memory asked, in turns, for footings that differ in one input of
    // the geometry each: the depth, the base, the column's rotation, a column near an edge
    // (turned onto it) at two depths, the column, a column near a corner, off both its
    // edges, at two depths (beta weighs its readings by how far it stands off each). Each
    // record is the one worked with nothing kept.
    Plinto p(130, 35, 40);
    std::unique_ptr<CalcProva> c = p.calcolatore();
    const DatiPunzonamento dati = c->datiPunzonamento();
    std::vector<DatiPunzonamento> piedi(9, dati);
    FormaSez pilastro;
    pilastro.tipoSezione = sezRettangolare;
    pilastro.base = 40;
    pilastro.altezza = 55;
    pilastro.costruisciRettangolo();
    piedi[6].sezPilastro = &pilastro;
    piedi[1].dimensioni.Htot = 45;
    piedi[2].dimensioni.Ad = 110;
    piedi[3].rotPilastro = 30;
    piedi[4].dimensioni.As = 28;
    piedi[5].dimensioni = piedi[4].dimensioni;
    piedi[5].dimensioni.Htot = 60;
    piedi[7].dimensioni = piedi[4].dimensioni;
    piedi[7].dimensioni.Bg = 28;
    piedi[8].dimensioni = piedi[7].dimensioni;
    piedi[8].dimensioni.Htot = 60;
    auto immagine = [](const RisulQuz& r) {
        std::vector<uint8_t> byte(RisulQuz::dimensione);
        r.scriviIn(byte.data());
        return byte;
    };
    for (int i : {0, 1, 0, 2, 3, 2, 4, 5, 4, 7, 8, 7, 6, 0}) {
        SCOPED_TRACE(i);
        for (double N : {120000.0, 60000.0}) {
            DatiPunzonamento nulla = piedi[i];
            nulla.memoria = nullptr;
            const RisulQuz a = verificaPunzonamento(piedi[i], 20, 20, N, 8000, -3000).record;
            const RisulQuz b = verificaPunzonamento(nulla, 20, 20, N, 8000, -3000).record;
            if (i >= 7) {
                EXPECT_EQ(a.punzU0.posizione, pilastroAngolo);
            }
            EXPECT_EQ(a.punzU.u, b.punzU.u);
            EXPECT_EQ(a.punzU0.u, b.punzU0.u);
            EXPECT_EQ(a.punzU0.uRidotto, b.punzU0.uRidotto);
            EXPECT_EQ(a.punzU0.beta, b.punzU0.beta);
            EXPECT_EQ(immagine(a), immagine(b));
        }
    }
}

TEST(Punzonamento, CheckAndEnvelopeAreValuesOfTheirInputs)
{
    // Two combinations of the thin footing that both need punching bars: a heavy centred one,
    // which governs along the column, and a lighter one whose moment (beta) governs at the
    // critical perimeter.
    Plinto p(130, 35, 40);
    std::unique_ptr<CalcProva> c = p.calcolatore();
    DatiPunzonamento dati = c->datiPunzonamento();
    auto verifica = [&dati](double N, double Mx, double My) {
        return verificaPunzonamento(dati, 20, 20, N, Mx, My);
    };
    auto immagine = [](const RisulQuz& r) {
        std::vector<uint8_t> byte(RisulQuz::dimensione);
        r.scriviIn(byte.data());
        return byte;
    };
    const PunzonamentoCombinazione a = verifica(120000, 0, 0);
    const PunzonamentoCombinazione b = verifica(80000, 20000, -10000);
    ASSERT_EQ(a.esito, 1);
    ASSERT_EQ(b.esito, 1);
    // The same record after the other combination, on the perimeters the first two built
    // and on none kept.
    EXPECT_EQ(immagine(verifica(120000, 0, 0).record), immagine(a.record));
    dati.memoria = nullptr;
    EXPECT_EQ(immagine(verifica(80000, 20000, -10000).record), immagine(b.record));

    // The envelope of the two in either order; each perimeter is the one of the combination
    // whose value governs it.
    const IdCombinazione id{ApproccioGeotecnico::approccio1, 1, FamigliaCarichi::slu};
    const InviluppoPunzonamento inizio = InviluppoPunzonamento::inizio();
    RisulQuz ab, ba;
    piegaPunzonamento(piegaPunzonamento(inizio, a, 1, id), b, 2, id).scriviIn(ab);
    piegaPunzonamento(piegaPunzonamento(inizio, b, 2, id), a, 1, id).scriviIn(ba);
    EXPECT_EQ(immagine(ab), immagine(ba));
    const RisulQuz &ra = a.record, &rb = b.record;
    EXPECT_EQ(ab.punzU.comb, ra.punzU.rapporto > rb.punzU.rapporto ? 1 : 2);
    EXPECT_EQ(ab.punzU0.comb, ra.punzU0.vEdTens > rb.punzU0.vEdTens ? 1 : 2);
    EXPECT_EQ(ab.punzUout.comb, ra.punzUout.aSuD > rb.punzUout.aSuD ? 1 : 2);
    EXPECT_EQ(ab.punzUAsw.comb, ra.aswFila / ra.srPunz > rb.aswFila / rb.srPunz ? 1 : 2);
    EXPECT_NE(ab.punzU.comb, ab.punzU0.comb);
}

