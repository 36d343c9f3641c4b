// The tie of a tall footing on its lever arm, its node and its cracks, worked by hand.
// Lengths cm, forces kg, stresses kg/cm².
#include "data/dati_arma_quz.h"
#include "footing/fessure_tirante.h"
#include "footing/tirante_alto.h"
#include "materials/materiale.h"
#include "sections/forma_sez.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

DatiTirante modello()
{
    DatiTirante d;
    d.luce = 160;
    d.d = 80;
    d.b = 40;
    d.sigma = 100;
    return d;
}

}  // namespace

// T z = A, z = d - a/2, a = T / (b sigma): a (2 d - a) = 2 A / (b sigma) = q. With d = 80,
// b = 40, sigma = 100 (b sigma = 4000):
//   A = 6.4e6: q = 3200, a = 80 - (6400 - 3200)^0.5 = 23.431458, z = 68.284271, T = A / z =
//     93,725.83;
//   A = 3e6: q = 1500, a = 80 - 70 = 10, z = 75, T = 40,000;
//   A = 14e6 > b sigma d² / 2 = 12.8e6, no root: the node cannot balance the tie, taken on
//     z = d/2 = 40: T = 350,000;
//   A = 0: no tie, z = d.
TEST(TiranteAlto, BraccioDaiFerriAlNodo)
{
    struct Caso {
        double A;
        double a, z, T;
        bool nodoOk;
    };
    const Caso casi[] = {
        {6.4e6, 23.431458, 68.284271, 93725.83, true},
        {3e6, 10, 75, 40000, true},
        {14e6, 80, 40, 350000, false},
        {0, 0, 80, 0, true},
    };
    for (const Caso& c : casi) {
        const Tirante t = tiranteSulMomento(c.A, false, modello());
        EXPECT_NEAR(t.a, c.a, 1e-5) << c.A;
        EXPECT_NEAR(t.z, c.z, 1e-5) << c.A;
        EXPECT_NEAR(t.T, c.T, 0.01) << c.A;
        EXPECT_EQ(t.nodoOk, c.nodoOk) << c.A;
        EXPECT_LE(t.z, 80);   // never above d
    }
}

// The node's stress by the code. C25/30 as the program's material holds it (1 kg/cm² =
// 0.0981 MPa): fck = 0.83 x 30 / 0.0981 = 253.82263 kg/cm² (24.9 MPa), fcd = 0.85 fck / 1.5
// = 143.83282:
//   EN 1992-1-1 6.5.4(4)a: (1 - 24.9/250) fcd = 0.9004 x 143.83282 = 129.50707;
//   ACI 318M-08 A.5.2 with beta_n = 1.0 and phi = 0.75 (9.3.2.6), f'c taken as fck:
//     0.75 x 0.85 x 253.82263 = 161.81193;
//   allowable stresses: the allowable concrete stress.
TEST(TiranteAlto, TensioneDelNodoPerNormativa)
{
    Materiale m;
    m.fck = 253.82263;
    m.fcd = 143.8328236;
    m.tensAmmCls = 95.56574924;
    EXPECT_NEAR(tensioneNodo(m, normativa::ntc2018, MetodoCalcolo::statiLimite), 129.50707, 1e-4);
    EXPECT_NEAR(tensioneNodo(m, normativa::dm1996, MetodoCalcolo::statiLimite), 129.50707, 1e-4);
    EXPECT_NEAR(tensioneNodo(m, normativa::aci318_08, MetodoCalcolo::statiLimite), 161.81193, 1e-4);
    EXPECT_NEAR(tensioneNodo(m, normativa::nch430, MetodoCalcolo::statiLimite), 161.81193, 1e-4);
    EXPECT_NEAR(tensioneNodo(m, normativa::dm1996, MetodoCalcolo::tensioniAmmissibili), 95.56574924, 1e-9);
}

// The node's width is the column's mean width across the tie: a 40 x 60 rectangle's
// sides; a round column of radius 20, pi 20² / 40 = 31.415927; a 40 x 40 square turned by
// 45°, whose box is 56.568542 wide, 1600 / 56.568542 = 28.284271; no section, the box.
TEST(TiranteAlto, LarghezzaMediaDelPilastro)
{
    FormaSez rettangolo;
    rettangolo.nVertici = 0;
    for (auto [x, y] : {std::pair{-20.0, -30.0}, {20.0, -30.0}, {20.0, 30.0}, {-20.0, 30.0}, {-20.0, -30.0}})
        rettangolo.aggiungiVertice(x, y);
    EXPECT_NEAR(larghezzaNodo(&rettangolo, 40, 60, 1), 60, 1e-12);
    EXPECT_NEAR(larghezzaNodo(&rettangolo, 40, 60, 2), 40, 1e-12);
    FormaSez cerchio;
    cerchio.tipoSezione = sezCircolare;
    cerchio.base = 20;
    EXPECT_NEAR(larghezzaNodo(&cerchio, 40, 40, 1), 31.415927, 1e-6);
    FormaSez ruotato;
    ruotato.nVertici = 0;
    const double r = 20 * std::numbers::sqrt2;
    for (auto [x, y] : {std::pair{r, 0.0}, {0.0, r}, {-r, 0.0}, {0.0, -r}, {r, 0.0}})
        ruotato.aggiungiVertice(x, y);
    EXPECT_NEAR(larghezzaNodo(&ruotato, 2 * r, 2 * r, 1), 28.284271, 1e-6);
    EXPECT_NEAR(larghezzaNodo(nullptr, 40, 60, 1), 60, 1e-12);
}

// The height of the tie's bars: the area-weighted centroid of the straight bars and the
// bottom legs of closed stirrup-bars, each at the cover and half its diameter, the y ones
// on the straight x bars (one x diameter higher). Cover 4:
//   x: 10 Ø16 (20.106193 cm²) at 4.8, 2 Ø12 (2.261947) at 4.6: 106.914691 / 22.368140 = 4.779775;
//   y: 8 Ø20 (25.132741) at 5.6 + 1.0, 2 Ø12 at 5.6 + 0.6: 179.900224 / 27.394688 = 6.566972.
TEST(TiranteAlto, AltezzaDeiFerriDelTirante)
{
    DatiArmaQuz arma(nullptr);
    arma.copriferro = 4;
    arma.staffoniChiusi = 1;
    arma.armaturaX.numDritti = 10;
    arma.armaturaX.diamDritti = 16;
    arma.armaturaY.numDritti = 8;
    arma.armaturaY.diamDritti = 20;
    for (ArmaturaDirezione* a : {&arma.armaturaX, &arma.armaturaY}) {
        a->numStaffoni = 2;
        a->diamStaffoni = 12;
    }
    EXPECT_NEAR(altezzaBarreTirante(arma, 1), 4.779775, 1e-6);
    EXPECT_NEAR(altezzaBarreTirante(arma, 2), 6.566972, 1e-6);
    arma.staffoniChiusi = 0;   // top bars: the straight ones alone
    EXPECT_NEAR(altezzaBarreTirante(arma, 1), 4.8, 1e-12);
}

namespace {

// A 100 wide, 80 high face section, ten Ø20 bars 10 apart at 5 from the bottom (cover 4);
// fctm 26, Es 2.1e6, Ec 3e5 (alpha_e = 7).
SezioneTirante sezione(bool ntc)
{
    SezioneTirante s;
    s.xCls = {-50, -50, 50, 50, -50};
    s.yCls = {0, 80, 80, 0, 0};
    for (int i = 0; i < 10; ++i) {
        s.xFerri.push_back(-45 + 10 * i);
        s.yFerri.push_back(5);
        s.aree.push_back(std::numbers::pi);
    }
    s.areaTirante = 10 * std::numbers::pi;
    s.copriferro = 4;
    s.fctm = 26;
    s.es = 2.1e6;
    s.ec = 3e5;
    s.ntc = ntc;
    return s;
}

}  // namespace

// T = 60,000 on As = 10 pi = 31.415927: sigma_s = 1909.8593, the same over the tie's depth: a
// member in tension.
// EN 1992-1-1 7.3.4: hc,ef = min(2.5 x 5, 80/2) = 12.5 (7.3.2(3) Fig. 7.1 c, no (h - x)/3),
//   Ac,eff = 1250, rho = 0.025132741 (eq. 7.10); s = 10 within 5 (c + phi/2) = 25: k2 = 1.0
//   (7.3.4(3), pure tension), sr,max = 3.4 x 4 + 0.8 x 1.0 x 0.425 x 2 / rho = 40.656340
//   (eq. 7.11; 27.128170 with the bending k2 = 0.5); eps_sm - eps_cm = (1909.8593 - 0.4 x 26
//   / rho (1 + 7 rho)) / 2.1e6 = 6.777412e-4, above 0.6 sigma_s / Es (eq. 7.9); wk = 0.275545
//   mm (eq. 7.8). The effective area uncracked: -60,000 / (1250 + 7 As) = -40.818784.
// D.M. 1996 4.3.1.7.1.4: Ac,eff up to min(5 + 7 x 2, 80/2) = 19: 1900, rho_r = 0.016534698;
//   srm = 2 (4 + 10/10) + k2 k3 phi / rho_r, k2 = 0.4, k3 = 0.25 (pure tension): 22.095776
//   (16.047888 with the bending k3 = 0.125); sigma_t = -60,000 / (1900 + 7 As) = -28.303069;
//   zeta = 1 - 0.5 (26 / 28.303069)² = 0.578061; eps_sm = 1909.8593 x zeta / 2.1e6 =
//   5.257215e-4; wk = 1.7 srm eps_sm = 0.197476 mm.
TEST(FessureTirante, AmpiezzaDallaTensioneDelTirante)
{
    const FessuraTirante e = fessuraTirante(sezione(true), 60000);
    EXPECT_NEAR(e.sigmaS, -1909.8593, 1e-4);
    EXPECT_NEAR(e.sigmaT, -40.818784, 1e-6);
    EXPECT_NEAR(e.valori[7], 12.5, 1e-9);          // hc,ef
    EXPECT_NEAR(e.valori[0], 1250, 1e-9);          // Ac,eff
    EXPECT_NEAR(e.valori[4], 1.0, 1e-12);          // k2
    EXPECT_NEAR(e.valori[6], 40.656340, 1e-6);     // sr,max
    EXPECT_NEAR(e.valori[12], 6.777412e-4, 1e-10);
    EXPECT_NEAR(e.wk, 0.275545, 1e-6);

    const FessuraTirante d = fessuraTirante(sezione(false), 60000);
    EXPECT_NEAR(d.valori[0], 1900, 1e-9);
    EXPECT_NEAR(d.valori[2], 10, 1e-9);            // s
    EXPECT_NEAR(d.valori[5], 0.25, 1e-12);         // k3
    EXPECT_NEAR(d.valori[6], 22.095776, 1e-6);     // srm
    EXPECT_NEAR(d.sigmaT, -28.303069, 1e-6);
    EXPECT_NEAR(d.valori[7], 0.578061, 1e-6);      // zeta
    EXPECT_NEAR(d.wk, 0.197476, 1e-6);

    // No force, no crack.
    EXPECT_EQ(fessuraTirante(sezione(true), 0).wk, 0);
}
