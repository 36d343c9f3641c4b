// The struts and the nodes of a tall footing's strut-and-tie model, worked by hand.
// Lengths cm, forces kg, stresses kg/cm² (1 kg/cm² = 0.0981 MPa).
#include "footing/puntoni_nodi.h"
#include "footing/risul_quz.h"
#include "materials/materiale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// A 200 x 200 x 85 base on a 40 x 40 column, the tie's bars 80 below the top (u = 2 (85 -
// 80) = 10), the node's stress sigma.
DatiTirante modello(double sigma)
{
    DatiTirante d;
    d.luce = 160;
    d.latoMeno = d.latoPiu = 100;
    d.d = 80;
    d.b = 40;
    d.sigma = sigma;
    d.pilastro = pilastroRettangolare(40, 40);
    d.larghezzaBase = 200;
    d.altezza = 85;
    return d;
}

// The model of a centred load N under the face moment M'.
ModelloPuntoni centrato(double N, double Mfaccia, const DatiTirante& d)
{
    CaricoTirante c;
    c.N = N;
    c.Mfaccia = {Mfaccia, 0};
    return modelloPuntoni(c, 1, d);
}

LimitiPuntoni limiti(double nodo, double puntone, double nodoTirante)
{
    LimitiPuntoni l;
    l.nodoPuntoni = nodo;
    l.puntone = puntone;
    l.nodoTirante = nodoTirante;
    return l;
}

// C25/30 as the program holds it: fck = 253.82263 (24.9 MPa), fcd = 143.83282.
void c25(Materiale& m)
{
    m.fck = 253.82263;
    m.fcd = 143.8328236;
    m.tensAmmCls = 95.56574924;
}

}  // namespace

// The stresses by the code:
//   EN 1992-1-1, nu' = 1 - 24.9/250 = 0.9004 (eq. 6.57N): the strut with transverse tension
//     0.6 nu' fcd = 77.704245 (6.5.2(2), eq. 6.56), the node of struts alone nu' fcd =
//     129.507074 (eq. 6.60, k1 = 1), the node of the tie 0.85 nu' fcd = 110.081013 (eq. 6.61);
//   ACI 318M-08 Appendix A, f'c 28 MPa = 285.423038, phi 0.75 (9.3.2.6): the bottle-shaped
//     strut without A.3.3's bars 0.75 x 0.85 x 0.60 f'c = 109.174312 (A.3.2.2(b)), 0.85 x
//     that with lambda 0.85; the nodes 0.75 x 0.85 x 1.0 f'c = 181.957187 (A.5.2.1) and 0.80
//     = 145.565749 (A.5.2.2);
//   allowable stresses: the allowable concrete stress 95.565749 for the node of struts alone,
//     0.6 of it (57.339450) for the strut, 0.85 (81.230887) for the node of the tie.
TEST(PuntoniNodi, TensioniPerNormativa)
{
    Materiale m;
    c25(m);
    for (Normativa c : {normativa::ntc2018, normativa::dm1996, normativa::nt2005}) {
        const LimitiPuntoni l = limitiPuntoni(m, c, MetodoCalcolo::statiLimite);
        EXPECT_EQ(l.regola, RegolaPuntoni::eurocodice);
        EXPECT_NEAR(l.nu, 0.9004, 1e-9);
        EXPECT_NEAR(l.puntone, 77.704245, 1e-6);
        EXPECT_NEAR(l.nodoPuntoni, 129.507074, 1e-6);
        EXPECT_NEAR(l.nodoTirante, 110.081013, 1e-6);
    }
    Materiale aci;
    c25(aci);
    aci.fck = 28 / 0.0981;
    for (Normativa c : {normativa::aci318_08, normativa::aci318_05, normativa::cirsoc201, normativa::nch430}) {
        const LimitiPuntoni l = limitiPuntoni(aci, c, MetodoCalcolo::statiLimite);
        EXPECT_EQ(l.regola, RegolaPuntoni::aci);
        EXPECT_NEAR(l.puntone, 109.174312, 1e-6);
        EXPECT_NEAR(l.nodoPuntoni, 181.957187, 1e-6);
        EXPECT_NEAR(l.nodoTirante, 145.565749, 1e-6);
    }
    aci.lambdaCls = 0.85;
    EXPECT_NEAR(limitiPuntoni(aci, normativa::aci318_08, MetodoCalcolo::statiLimite).puntone, 0.85 * 109.174312, 1e-6);
    const LimitiPuntoni ta = limitiPuntoni(m, normativa::dm1996, MetodoCalcolo::tensioniAmmissibili);
    EXPECT_EQ(ta.regola, RegolaPuntoni::ammissibili);
    EXPECT_NEAR(ta.nodoPuntoni, 95.565749, 1e-6);
    EXPECT_NEAR(ta.puntone, 57.339450, 1e-6);
    EXPECT_NEAR(ta.nodoTirante, 81.230887, 1e-6);
}

// The struts of a centred load, from the node under each half of the column (c/4 from the
// axis) to the soil under each half base, x = 2 l / 8 out along the tie and z down: theta =
// atan(z / x), C = T / cos(theta); the strut's end under the column w = (c/2) sin + a cos,
// over the tie w' = lb sin + u cos (lb the base centred on the strut's foot c/4 + x from the
// axis, within the half base); the faces that bear R = N/2 under the half column and on the
// soil.
//   EN, N 330,000 (a = 17.936511, z = 71.031744, T = 92,916.20): x = 40, theta =
//     60.614899°, C = 189,363.20, w = 26.227866: 180.498102 > 77.704245 (the strut fails by
//     2.32); the column's face 165,000 / 800 = 206.25 > 129.507074; over the tie lb = 100
//     (the foot at 50, the half base's middle), w' = 92.040915: 10.286903, and the soil's
//     face 8.25;
//   the same at N 100,000 (a = 4.981060, z = 77.509470, T = 25,803.30): theta =
//     62.703281°, C = 56,265.53, w = 20.057177: 70.131420 <= 77.704245, the column's face
//     62.5: it passes;
//   the face moment 3e6 governing (sigma 100: a = 10, z = 75, T = 40,000): each strut keeps
//     its R = 50,000 and leans out to x = T z / R = 60: theta = 51.340192°, C = 64,031.24, w =
//     20 sin + 10 cos = 21.864327: 73.214286; the column's face 62.5; the foot at 70, lb =
//     2 x 30 = 60, w' = 53.099079: 6.029412, the soil's face 4.166667;
//   N 480,000 on a node of sigma 100, which it fills to the middle of the depth (a (2 d - a) =
//     2 x 9.6e6 / 4000 = 4800: a = 40, z = 60, T = 160,000): theta = 56.309932°, C =
//     288,444.10, w = 20 sin + 40 cos = 38.829014: 185.714286; the column's face 300; over the
//     tie lb = 100, w' = 88.752031: 16.25, the soil's face 12.
TEST(PuntoniNodi, PuntoniENodiDelModello)
{
    struct Caso {
        double N, M, sigma;
        double theta, C, w, sPuntone, sNodo, lb, w2, sPuntone2, sNodo2;
        bool ok;
    };
    const double en = 129.507074367714;
    const Caso casi[] = {
        {330000, 0, en, 60.614899, 189363.20, 26.227866, 180.498102, 206.25, 100, 92.040915, 10.286903, 8.25, false},
        {100000, 0, en, 62.703281, 56265.53, 20.057177, 70.131420, 62.5, 100, 93.450336, 3.010451, 2.5, true},
        {100000, 3e6, 100, 51.340192, 64031.24, 21.864327, 73.214286, 62.5, 60, 53.099079, 6.029412, 4.166667, true},
        {480000, 0, 100, 56.309932, 288444.10, 38.829014, 185.714286, 300, 100, 88.752031, 16.25, 12, false},
    };
    for (const Caso& c : casi) {
        const DatiTirante d = modello(c.sigma);
        const PuntoniNodi p = puntoniNodi(centrato(c.N, c.M, d), 1, d, limiti(en, 77.704245, 110.081013));
        ASSERT_TRUE(p.fatto) << c.N;
        EXPECT_NEAR(p.theta * 180 / std::numbers::pi, c.theta, 1e-6) << c.N;
        EXPECT_NEAR(p.C, c.C, 0.01) << c.N;
        EXPECT_NEAR(p.w, c.w, 1e-6) << c.N;
        EXPECT_NEAR(p.sPuntone, c.sPuntone, 1e-6) << c.N;
        EXPECT_NEAR(p.sNodo, c.sNodo, 1e-6) << c.N;
        EXPECT_NEAR(p.u, 10, 1e-12) << c.N;
        EXPECT_NEAR(p.lb, c.lb, 1e-6) << c.N;
        EXPECT_NEAR(p.w2, c.w2, 1e-6) << c.N;
        EXPECT_NEAR(p.sPuntone2, c.sPuntone2, 1e-6) << c.N;
        EXPECT_NEAR(p.sNodo2, c.sNodo2, 1e-6) << c.N;
        EXPECT_EQ(p.ok(), c.ok) << c.N;
    }
    // The first fails its strut under the column and the column's face, nothing over the tie.
    const DatiTirante d = modello(en);
    const PuntoniNodi p = puntoniNodi(centrato(330000, 0, d), 1, d, limiti(en, 77.704245, 110.081013));
    EXPECT_FALSE(p.puntoneOk());
    EXPECT_FALSE(p.nodiOk());
    EXPECT_LE(p.sPuntone2, p.limiti.puntone);
    EXPECT_LE(p.sNodo2, p.limiti.nodoTirante);
    // A base no longer than the column has no tie, no strut and nothing to check.
    DatiTirante corto = modello(en);
    corto.luce = 0.05;
    const PuntoniNodi nessuno = puntoniNodi(centrato(330000, 0, corto), 1, corto, limiti(en, 77.704245, 110.081013));
    EXPECT_FALSE(nessuno.fatto);
    EXPECT_TRUE(nessuno.ok());
}

// The checks travel beside the results image and come back as recorded; results without
// them, or with a damaged list, have none. Under ACI 318M-08 with f'c 253.82263 the strut
// takes 0.75 x 0.85 x 0.60 x 253.82263 = 97.082 and the column's face 161.812: the face
// moment's model above passes (73.214286, 62.5), the centred 330,000 fails (180.498102)
// beside the centred 100,000 that passes (70.131420), each recorded on its own.
TEST(PuntoniNodi, RegistratiConIRisultati)
{
    const DatiTirante d = modello(100), dEn = modello(129.507074367714);
    Materiale m;
    c25(m);
    RisulQuz r;
    const std::vector<ModelloPuntoni> x = {centrato(100000, 3e6, d)};
    const std::vector<ModelloPuntoni> y = {centrato(330000, 0, dEn), centrato(100000, 0, dEn)};
    const std::array<PuntoniDirezione, 2> p =
        registraPuntoniNodi(r, {x, y}, {d, dEn}, limitiPuntoni(m, normativa::aci318_08, MetodoCalcolo::statiLimite));
    EXPECT_FALSE(p[0].falliti());
    EXPECT_TRUE(p[1].falliti());
    const auto letti = puntoniNodiDi(r);
    ASSERT_TRUE(letti);
    ASSERT_EQ((*letti)[0].combinazioni.size(), 1u);
    ASSERT_EQ((*letti)[1].combinazioni.size(), 2u);
    const PuntoniCombinazione& px = (*letti)[0].combinazioni[0];
    EXPECT_TRUE(px.modello.tirante.daMomento);
    EXPECT_FALSE((*letti)[1].combinazioni[0].modello.tirante.daMomento);
    EXPECT_EQ(px.puntoni.limiti.regola, RegolaPuntoni::aci);
    EXPECT_NEAR(px.puntoni.C, 64031.242374, 1e-5);
    EXPECT_NEAR(px.puntoni.sPuntone, 73.214286, 1e-6);
    EXPECT_NEAR(px.puntoni.limiti.nodoTirante, 0.75 * 0.85 * 0.8 * 253.82263, 1e-6);
    EXPECT_NEAR(px.modello.lati[1].R, 50000, 1e-9);
    EXPECT_NEAR(px.modello.lati[1].b, 40, 1e-12);
    EXPECT_EQ((*letti)[1].combinazioni[0].modello.pilastro.x1, 20);
    EXPECT_TRUE((*letti)[1].combinazioni[0].falliti());
    EXPECT_TRUE((*letti)[1].combinazioni[1].ok());
    // No struts at all: an empty list, which is not an earlier version's.
    RisulQuz vuoto;
    registraPuntoniNodi(vuoto, {}, {d, d}, limitiPuntoni(m, normativa::aci318_08, MetodoCalcolo::statiLimite));
    ASSERT_TRUE(puntoniNodiDi(vuoto));
    EXPECT_FALSE((*puntoniNodiDi(vuoto))[0].fatto());

    RisulQuz senza;
    EXPECT_FALSE(puntoniNodiDi(senza));
    RisulQuz guasto = r;
    guasto.aggiunti["PUNTONI_NODI"][1] = 3;   // a direction neither 1 nor 2
    EXPECT_FALSE(puntoniNodiDi(guasto));
    guasto = r;
    guasto.aggiunti["PUNTONI_NODI"].pop_back();
    EXPECT_FALSE(puntoniNodiDi(guasto));
    guasto = r;
    guasto.aggiunti["PUNTONI_NODI"][0] = 2;   // an earlier version's list
    EXPECT_FALSE(puntoniNodiDi(guasto));
}
