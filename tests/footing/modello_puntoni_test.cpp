// How a tall footing's two struts share a combination's N and M, worked by hand (the
// integrals of the linear laws over each stretch). Lengths cm, forces kg, moments kg·cm,
// stresses kg/cm² (1 kg/cm² = 0.0981 MPa).
#include "footing/modello_puntoni.h"
#include "footing/puntoni_nodi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// A 220 x 220 x 90 base, the column 50 x 50 at its middle (or offset: 80 and 140 to its
// edges along the tie), the tie's bars 84.2 below the top; the node by EN 1992-1-1 eq. 6.60
// on C25/30 (fck 24.9 MPa): nu' fcd = 0.9004 x 143.832824 = 129.507074.
DatiTirante dati(double meno = 110, double piu = 110)
{
    DatiTirante d;
    d.latoMeno = meno;
    d.latoPiu = piu;
    d.larghezzaBase = 220;
    d.pilastro = pilastroRettangolare(50, 50);
    d.luce = meno + piu - 50;
    d.b = 50;
    d.d = 84.2;
    d.altezza = 90;
    d.sigma = 0.9004 * 0.85 * 24.9 / 0.0981 / 1.5;
    return d;
}

CaricoTirante carico(double N, double M, double Mfaccia = 0)
{
    CaricoTirante c;
    c.N = N;
    c.M = {M, 0};
    c.Mfaccia = {Mfaccia, 0};
    return c;
}

LimitiPuntoni limitiEn()
{
    LimitiPuntoni l;
    l.nodoPuntoni = 129.507074;
    l.puntone = 0.6 * l.nodoPuntoni;
    l.nodoTirante = 0.85 * l.nodoPuntoni;
    return l;
}

}  // namespace

// N 150,000 with M 1,200,000 (e = 8 <= c/6 = 8.33), the base 220 long:
//   soil: N/L (1 -+ 6 e/L) = 533.057851 and 830.578512 kg/cm at the edges; the half towards +
//     R+ = N/2 (1 + 3 e/L) = 83,181.818 at s+ = (N L/8 + M/2) / R+ = 56.803279; R- =
//     66,818.182 at s- = (N L/8 - M/2) / R- = 52.755102;
//   column: N/c (1 -+ 6 e/c) = 120 and 5880 kg/cm; the part from the + edge that carries R+
//     reaches back to u = 8.033588 (c+ = 16.966412), its resultant at p+ = 17.080448; the rest
//     at p- = 3.304231;
//   x+ = s+ - p+ = 39.722831, x- = s- - p- = 49.450871: R+ x+ = R- x- = 3,304,217.27;
//   the tie: a (2 d - a) = 2 A / (b sigma), a = 6.295648, z = 81.052176, T = 40,766.55.
// With no moment: R = 75,000 at 55 and 12.5, x = 42.5 = 2 l / 8, A = N l / 8 = 3,187,500.
// e = 12 > c/6: the column bears over 3 (25 - 12) = 39 cm, from -14, up to 2 N / 39 =
// 7692.31; R+ = 87,272.727 at 57.578125 from a part of 13.779878 at 18.602858; the rest's
// resultant past the axis, p- = -2.813415: x- = 51.413043 + 2.813415 = 54.226458.
// The column offset (80 and 140 to the edges): the soil's law leans to the short side:
// 1239.669421 at -80, 123.966942 at 140; R- = 82,945.154 the heavier at 42.608696, R+ =
// 67,054.846 at 52.705882; the column uniform, cut at 2.648385: x+ = 38.881690, x- =
// 31.432888.
TEST(ModelloPuntoni, RipartizioneInEquilibrioConNEM)
{
    struct Caso {
        double M, meno, piu;
        double Rpiu, Rmeno, spiu, smeno, cpiu, ppiu, pmeno, xpiu, xmeno, A;
        int pesante;
    };
    const Caso casi[] = {
        {1.2e6, 110, 110, 83181.818182, 66818.181818, 56.803279, 52.755102, 16.966412, 17.080448, 3.304231, 39.722831,
         49.450871, 3304217.268, 1},
        {0, 110, 110, 75000, 75000, 55, 55, 25, 12.5, 12.5, 42.5, 42.5, 3187500, 1},
        {1.8e6, 110, 110, 87272.727273, 62727.272727, 57.578125, 51.413043, 13.779878, 18.602858, -2.813415, 38.975267,
         54.226458, 3401477.822, 1},
        {0, 80, 140, 67054.845980, 82945.154020, 52.705882, 42.608696, 22.351615, 13.824192, 11.175808, 38.881690,
         31.432888, 2607205.735, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "M " << c.M << ", lati " << c.meno << " " << c.piu);
        const ModelloPuntoni m = modelloPuntoni(carico(150000, c.M), 1, dati(c.meno, c.piu));
        ASSERT_TRUE(m.fatto());
        const LatoPuntone& piu = m.lati[1];
        const LatoPuntone& meno = m.lati[0];
        EXPECT_NEAR(piu.R, c.Rpiu, 1e-5);
        EXPECT_NEAR(meno.R, c.Rmeno, 1e-5);
        EXPECT_NEAR(piu.R + meno.R, 150000, 1e-6);
        EXPECT_NEAR(piu.s, c.spiu, 1e-6);
        EXPECT_NEAR(meno.s, c.smeno, 1e-6);
        EXPECT_NEAR(piu.c, c.cpiu, 1e-6);
        EXPECT_NEAR(piu.c + meno.c, m.pilastro.x1 - m.pilastro.x0, 1e-9);
        EXPECT_NEAR(piu.b, 50, 1e-9);
        EXPECT_NEAR(meno.b, 50, 1e-9);
        EXPECT_NEAR(piu.p, c.ppiu, 1e-6);
        EXPECT_NEAR(meno.p, c.pmeno, 1e-6);
        EXPECT_NEAR(piu.x, c.xpiu, 1e-6);
        EXPECT_NEAR(meno.x, c.xmeno, 1e-6);
        // The column's moment about its axis is M on both the soil's halves and its own parts.
        EXPECT_NEAR(piu.R * piu.s - meno.R * meno.s, c.M, 1e-3);
        EXPECT_NEAR(piu.R * piu.p - meno.R * meno.p, c.M, 1e-3);
        EXPECT_NEAR(piu.R * piu.x, meno.R * meno.x, 1e-3);
        EXPECT_NEAR(m.tirante.A, c.A, 1e-3);
        EXPECT_EQ(m.pesante(), c.pesante);
        EXPECT_FALSE(m.tirante.daMomento);
    }
    const ModelloPuntoni m = modelloPuntoni(carico(150000, 1.2e6), 1, dati());
    EXPECT_NEAR(m.tirante.a, 6.295648, 1e-6);
    EXPECT_NEAR(m.tirante.z, 81.052176, 1e-6);
    EXPECT_NEAR(m.tirante.T, 40766.55, 0.01);
    // The moment's sign chooses the side: the same loads towards -x load the side towards -.
    const ModelloPuntoni specchio = modelloPuntoni(carico(150000, -1.2e6), 1, dati());
    EXPECT_EQ(specchio.pesante(), 0);
    EXPECT_NEAR(specchio.lati[0].R, 83181.818182, 1e-5);
    EXPECT_NEAR(specchio.tirante.T, 40766.55, 0.01);
}

// The face moment 5e6 above R x = 3,304,217: T z = 5e6 (a = 9.733076, z = 79.333462, T =
// 63,025.11) and each strut keeps its load, leaning out to x = T z / R: 60.109290 and
// 74.829932. The column pulling: no struts, the tie on its sagging face moment alone. The
// column's section open past c/2 (e = 26 > 25), or the resultant out of the base: the model
// is not made, and the tie is sized on the centric max(N l / 8, M') = 150,000 x 170 / 8 =
// 3,187,500; so where the soil presses under one half of the base alone.
TEST(ModelloPuntoni, MomentoAlFiloETrazioneEModelliNonCostruiti)
{
    const ModelloPuntoni f = modelloPuntoni(carico(150000, 1.2e6, 5e6), 1, dati());
    ASSERT_TRUE(f.fatto());
    EXPECT_TRUE(f.tirante.daMomento);
    EXPECT_NEAR(f.tirante.T, 63025.11, 0.01);
    EXPECT_NEAR(f.lati[1].x, 60.109290, 1e-6);
    EXPECT_NEAR(f.lati[0].x, 74.829932, 1e-6);

    const ModelloPuntoni tira = modelloPuntoni(carico(-20000, 0, 1e6), 1, dati());
    EXPECT_FALSE(tira.compresso);
    EXPECT_NEAR(tira.tirante.A, 1e6, 1e-9);
    EXPECT_EQ(modelloPuntoni(carico(-20000, 0, -1e6), 1, dati()).tirante.T, 0);

    struct Caso {
        double M;
        ModelloMancante perche;
    };
    for (const Caso& c : {Caso{150000 * 26.0, ModelloMancante::pilastroAperto}, Caso{150000 * 25.0, ModelloMancante::pilastroAperto},
                          Caso{-150000 * 26.0, ModelloMancante::pilastroAperto}}) {
        const ModelloPuntoni m = modelloPuntoni(carico(150000, c.M), 1, dati());
        EXPECT_TRUE(m.compresso);
        EXPECT_FALSE(m.fatto());
        EXPECT_EQ(m.mancante, c.perche);
        EXPECT_NEAR(m.tirante.A, 3187500, 1e-6);
    }
    // A column 170 long: e = -82 is within its section but beyond the base's edge at -80;
    // e = 80 on the middle base leaves the soil's triangle, 3 (110 - 80) = 90 long from 20,
    // under the half towards + alone.
    DatiTirante largo = dati(80, 140);
    largo.pilastro = pilastroRettangolare(170, 50);
    largo.luce = 50;
    EXPECT_EQ(modelloPuntoni(carico(150000, -150000 * 82.0), 1, largo).mancante, ModelloMancante::fuoriBase);
    largo = dati();
    largo.pilastro = pilastroRettangolare(170, 50);
    largo.luce = 50;
    EXPECT_EQ(modelloPuntoni(carico(150000, 150000 * 80.0), 1, largo).mancante, ModelloMancante::unSoloLato);
    // A face moment that leans a strut past its half of the base: the base from -140 to
    // 30.05 (the column's edge 0.05 from it), N 15,000 at e = -18, M' 2.7e6: x+ = T z / R+
    // puts the foot beyond 30.05.
    DatiTirante bordo = dati(140, 30.05);
    bordo.pilastro = pilastroRettangolare(60, 50);
    bordo.luce = 110.05;
    bordo.d = 138.5;
    bordo.altezza = 145;
    const ModelloPuntoni fuori = modelloPuntoni(carico(15000, -15000 * 18.0, 2.7e6), 1, bordo);
    EXPECT_TRUE(fuori.compresso);
    EXPECT_EQ(fuori.mancante, ModelloMancante::piedeFuori);
    // M' above both R x and N l / 8 = 15,000 x 110.05 / 8 = 206,343.75: T z = M'.
    EXPECT_NEAR(fuori.tirante.A, 2.7e6, 1e-6);
    EXPECT_TRUE(fuori.tirante.daMomento);
    // The direction of the y bars takes the second moment.
    CaricoTirante y = carico(150000, 0);
    y.M = {0, 1.2e6};
    EXPECT_NEAR(modelloPuntoni(y, 2, dati()).lati[1].R, 83181.818182, 1e-5);
    EXPECT_NEAR(modelloPuntoni(y, 1, dati()).lati[1].R, 75000, 1e-6);
    // A column whose outline the calculation could not read has no model: it says so.
    DatiTirante senza = dati();
    senza.pilastro = {};
    const ModelloPuntoni s = modelloPuntoni(carico(150000, 0), 1, senza);
    EXPECT_EQ(s.mancante, ModelloMancante::sezioneIgnota);
    EXPECT_NEAR(s.tirante.A, 3187500, 1e-6);
}

// A face moment that leans a strut out of its half, but smaller than the centric tie: the
// base from -110 to 35, the column 50 long at the axis, N 150,000 at e = 20 (M 3e6):
//   soil past L/6 from the middle at -37.5 (f = 57.5): a triangle 3 (72.5 - 57.5) = 45 long
//     from 35, up to 2 N / 45 = 6666.666667 at 35; R- = 7407.407407 (from -10 to 0) at s- =
//     10/3, R+ = 142,592.592593;
//   column open past c/6: a triangle 3 (25 - 20) = 15 long from 25 (400 kg/cm² there);
//   R+ x+ = 115,226.34 (x = s - p, the foot under the soil's resultant);
//   M' = 1e6 above it leans x- = M' / R- = 135: the foot at p- + x- = -12.222222 + 135 =
//     122.777778, beyond its half's 110. The tie on the safe side: max(R x, N l / 8, M') =
//     the centric 150,000 x 95 / 8 = 1,781,250 (a = 3.332967, z = 82.533516, T = 21,582.14).
TEST(ModelloPuntoni, PiedeFuoriDellaSuaMetaTieneIlTiranteMaggiore)
{
    DatiTirante d = dati(110, 35);
    d.luce = 95;
    const ModelloPuntoni diritto = modelloPuntoni(carico(150000, 3e6), 1, d);
    ASSERT_TRUE(diritto.fatto());
    EXPECT_NEAR(diritto.lati[0].R, 7407.407407, 1e-6);
    EXPECT_NEAR(diritto.lati[0].s, 10.0 / 3, 1e-9);
    EXPECT_NEAR(diritto.lati[0].p + diritto.lati[0].x, diritto.lati[0].s, 1e-9);
    EXPECT_NEAR(diritto.tirante.A, 115226.337449, 1e-5);
    const ModelloPuntoni m = modelloPuntoni(carico(150000, 3e6, 1e6), 1, d);
    EXPECT_EQ(m.mancante, ModelloMancante::piedeFuori);
    EXPECT_FALSE(m.fatto());
    EXPECT_NEAR(m.lati[0].p + m.lati[0].x, 122.777778, 1e-6);
    EXPECT_NEAR(m.tirante.A, 1781250, 1e-6);
    EXPECT_NEAR(m.tirante.T, 21582.14, 0.01);
    EXPECT_FALSE(m.tirante.daMomento);
    // A face moment above both: the face moment's.
    const ModelloPuntoni f = modelloPuntoni(carico(150000, 3e6, 2e6), 1, d);
    EXPECT_NEAR(f.tirante.A, 2e6, 1e-6);
    EXPECT_TRUE(f.tirante.daMomento);
}

// The column 50 long on the base's edge (the base 170 long, 25 to that edge), N 32,565 at
// e = 362,180 / 32,565 = 11.12 towards it: the soil's law and the column's are the same
// triangle, 3 (25 - e) = 41.63 long from that edge, so each side's strut starts right
// above its soil's resultant (s = p, x = 0) and does not lean out. Both the footing and its
// mirror image say so, and size the tie on N l / 8 = 32,565 x 120 / 8 = 488,475 (the
// rounding used to leave one of them a model with a tie of 1e-10).
TEST(ModelloPuntoni, PilastroSulBordoConITriangoliUgualiNonApreIPuntoni)
{
    for (double verso : {1.0, -1.0}) {
        SCOPED_TRACE(verso);
        DatiTirante d = dati(verso > 0 ? 145 : 25, verso > 0 ? 25 : 145);
        d.luce = 120;
        d.d = 132.27;
        d.altezza = 140;
        const ModelloPuntoni m = modelloPuntoni(carico(32565, verso * 362180), 1, d);
        EXPECT_EQ(m.mancante, ModelloMancante::piedeInterno);
        EXPECT_NEAR(m.tirante.A, 488475, 1e-6);
    }
}

// The heavier strut of N 150,000 with M 1,200,000 (above): theta = atan(81.052176 /
// 39.722831) = 63.891005°, C = T / cos = 92,634.37; under the column w = c+ sin + a cos =
// 18.005724: C / (w b) = 102.894356 (10.09 N/mm²) > 0.6 nu' fcd = 77.704245 (7.62 N/mm²,
// EN 1992-1-1 6.5.2(2) eq. 6.56): 1.32; the column's face R+ / (c+ b) = 98.054693; over the
// tie the foot at p+ + x+ = 56.803279, lb = 2 min(56.803279, 110 - 56.803279) = 106.393443,
// w' = lb sin + u cos = 100.641826 (u = 2 (90 - 84.2)): 4.183800, the soil's face R+ / (lb
// B) = 3.553783. The lighter strut (theta 58.612150°, w = 31.478448): 49.730837. The two
// equal struts that carried N alone: 6.65 N/mm², within the limit.
// The offset column: the lighter side's strut, which leans farther, comes nearer to failing
// (66.595409 against the heavier's 64.456943): it is the one kept.
TEST(ModelloPuntoni, IlPuntonePiuCaricatoNonPassa)
{
    const DatiTirante d = dati();
    const ModelloPuntoni m = modelloPuntoni(carico(150000, 1.2e6), 1, d);
    const PuntoniNodi p = puntoniNodi(m, 1, d, limitiEn());
    ASSERT_TRUE(p.fatto);
    EXPECT_NEAR(p.theta * 180 / std::numbers::pi, 63.891005, 1e-6);
    EXPECT_NEAR(p.C, 92634.37, 0.01);
    EXPECT_NEAR(p.w, 18.005724, 1e-6);
    EXPECT_NEAR(p.sPuntone, 102.894356, 1e-5);
    EXPECT_NEAR(p.sNodo, 98.054693, 1e-5);
    EXPECT_NEAR(p.lb, 106.393443, 1e-6);
    EXPECT_NEAR(p.sPuntone2, 4.183800, 1e-6);
    EXPECT_NEAR(p.sNodo2, 3.553783, 1e-6);
    EXPECT_FALSE(p.puntoneOk());
    EXPECT_NEAR(puntoniNodi(m, 0, d, limitiEn()).sPuntone, 49.730837, 1e-5);
    const PuntoniDirezione r = puntoniDirezione({m, modelloPuntoni(carico(150000, 0), 1, d)}, d, limitiEn());
    ASSERT_EQ(r.combinazioni.size(), 2u);
    EXPECT_EQ(r.combinazioni[0].puntoni.lato, 1);
    EXPECT_TRUE(r.combinazioni[0].falliti());
    EXPECT_TRUE(r.combinazioni[1].ok());   // N alone: 6.65 N/mm²
    ASSERT_TRUE(r.governante());
    EXPECT_NEAR(r.governante()->modello.M, 1.2e6, 1e-9);
    EXPECT_FALSE(r.ok());

    const DatiTirante o = dati(80, 140);
    const PuntoniDirezione s = puntoniDirezione({modelloPuntoni(carico(150000, 0), 1, o)}, o, limitiEn());
    ASSERT_TRUE(s.governante());
    EXPECT_EQ(s.governante()->modello.pesante(), 0);
    EXPECT_EQ(s.governante()->puntoni.lato, 1);
    EXPECT_NEAR(s.governante()->puntoni.sPuntone, 66.595409, 1e-5);
    EXPECT_TRUE(s.ok());
}

// Each combination's struts on their own model: one whose model is not made (e = 30 past the
// column's half length, 25) says so and hides nothing of the others, before or after it: the
// failing strut of M 1.2e6 (102.894356 > 77.704245) stays checked and failing, the passing
// one of N alone stays passing, and the direction both fails and has a check not made.
TEST(ModelloPuntoni, OgniCombinazioneSulSuoModello)
{
    const DatiTirante d = dati();
    const ModelloPuntoni aperto = modelloPuntoni(carico(150000, 150000 * 30.0), 1, d);
    const ModelloPuntoni fallisce = modelloPuntoni(carico(150000, 1.2e6), 1, d);
    const ModelloPuntoni passa = modelloPuntoni(carico(100000, 0), 1, d);
    ASSERT_EQ(aperto.mancante, ModelloMancante::pilastroAperto);
    for (const auto& modelli : {std::vector{aperto, fallisce, passa}, std::vector{fallisce, passa, aperto}}) {
        const PuntoniDirezione r = puntoniDirezione(modelli, d, limitiEn());
        ASSERT_EQ(r.combinazioni.size(), 3u);
        int falliti = 0, passati = 0, senza = 0;
        for (const PuntoniCombinazione& c : r.combinazioni) {
            falliti += c.falliti();
            passati += c.ok();
            senza += !c.verificati();
            if (c.modello.M == 1.2e6) {
                EXPECT_NEAR(c.puntoni.sPuntone, 102.894356, 1e-5);
            }
        }
        EXPECT_EQ(falliti, 1);
        EXPECT_EQ(passati, 1);
        EXPECT_EQ(senza, 1);
        EXPECT_TRUE(r.falliti());
        EXPECT_TRUE(r.nonVerificati());
        ASSERT_TRUE(r.governante());
        EXPECT_NEAR(r.governante()->puntoni.sPuntone, 102.894356, 1e-5);
    }
    // Alone, the model not made is a check not made, not a failed one; a column that pulls
    // has no struts at all.
    const ModelloPuntoni tira = modelloPuntoni(carico(-20000, 0), 1, d);
    const PuntoniDirezione solo = puntoniDirezione({aperto, passa, tira}, d, limitiEn());
    EXPECT_EQ(solo.combinazioni.size(), 2u);
    EXPECT_FALSE(solo.falliti());
    EXPECT_TRUE(solo.nonVerificati());
    EXPECT_FALSE(solo.ok());
}
