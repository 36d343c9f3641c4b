// A foreign footing's two-way shear at d/2 from the column, worked by hand from the clauses
// (mm, N, N·mm, MPa).
#include "footing/taglio_bidirezionale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

Punti rettangolo(double x0, double y0, double x1, double y1)
{
    Punti p;   // clockwise from the top-left corner
    p.aggiungi(x0, y1);
    p.aggiungi(x1, y1);
    p.aggiungi(x1, y0);
    p.aggiungi(x0, y0);
    p.chiudi();
    return p;
}

Punti cerchio(double r, int n)
{
    Punti p;
    for (int i = 0; i < n; ++i)
        p.aggiungi(r * std::cos(-2 * pi * i / n), r * std::sin(-2 * pi * i / n));
    p.chiudi();
    return p;
}

DatiTaglioBidirezionale dati(Normativa codice, Punti pilastro, Punti base, double d, double vu)
{
    DatiTaglioBidirezionale t;
    t.codice = codice;
    t.pilastro = std::move(pilastro);
    t.base = std::move(base);
    t.d = d;
    t.radiceFc = std::sqrt(35.0);
    t.vu = vu;
    const double a = std::fabs((t.base.x[1] - t.base.x[0]) * (t.base.y[1] - t.base.y[2]));
    t.reazione.media = vu / a;
    return t;
}

}  // namespace

// A 2600 x 2600 base on a 400 x 400 column, d = 536 mm, f'c = 35 MPa, Vu = 350 t = 3,433,500
// N. ACI 318M-08 11.11.1.2: b0 = 4 (400 + 536) = 3744 mm, square corners; 11.11.2.1 with
// beta_c = 1, alpha_s = 40: (a) 0.17 x 3 x 5.916080 = 3.017201, (b) 0.083 (40 x 536 / 3744 +
// 2) 5.916080 = 3.793977, (c) 0.33 x 5.916080 = 1.952306 MPa, the least. The soil inside b0
// comes off: Vu,rid = 3,433,500 (1 - 936² / 2600²) = 2,988,518.4 N, vu = Vu,rid / (b0 d) =
// 1.489208 MPa > phi vc = 0.75 x 1.952306 = 1.464230: ratio 1.017059. ACI 318M-05 11.12.2.1
// (CIRSOC 201-05, NCh 430): (1/3) sqrt(f'c) = 1.972027, ratio 1.006888.
TEST(TaglioBidirezionale, PilastroInternoLaMinoreDelleTreEspressioni)
{
    const double vu = 350000 * 9.81, b0 = 4 * 936.0, vuRid = vu * (1 - 936.0 * 936 / (2600.0 * 2600));
    struct Caso {
        Normativa codice;
        double a, b, c;
    };
    const double r = std::sqrt(35.0);
    for (const Caso& k : {Caso{normativa::aci318_08, 0.17 * 3 * r, 0.083 * (40 * 536 / b0 + 2) * r, 0.33 * r},
                          Caso{normativa::aci318_05, 3 * r / 6, (40 * 536 / b0 + 2) * r / 12, r / 3},
                          Caso{normativa::cirsoc201, 3 * r / 6, (40 * 536 / b0 + 2) * r / 12, r / 3},
                          Caso{normativa::nch430, 3 * r / 6, (40 * 536 / b0 + 2) * r / 12, r / 3}}) {
        SCOPED_TRACE(k.codice.numero());
        const TaglioBidirezionale t =
            taglioBidirezionale(dati(k.codice, rettangolo(-200, -200, 200, 200), rettangolo(-1300, -1300, 1300, 1300), 536, vu));
        ASSERT_TRUE(t.eseguita);
        EXPECT_NEAR(t.b0, b0, 1e-9);
        EXPECT_NEAR(t.area, 936.0 * 936, 1e-6);
        EXPECT_EQ(t.lati, 4);
        EXPECT_EQ(t.alfaS, 40);
        EXPECT_NEAR(t.betaC, 1, 1e-12);
        EXPECT_NEAR(t.limiti[0], k.a, 1e-9);
        EXPECT_NEAR(t.limiti[1], k.b, 1e-9);
        EXPECT_NEAR(t.limiti[2], k.c, 1e-9);
        EXPECT_EQ(t.governa, 2);
        EXPECT_NEAR(t.vuRid, vuRid, 1e-6);
        EXPECT_NEAR(t.tensione, vuRid / (b0 * 536), 1e-12);
        EXPECT_NEAR(t.rapporto, vuRid / (b0 * 536) / (0.75 * k.c), 1e-12);
        EXPECT_FALSE(t.ok());
    }
}

// A column 200 x 1000: beta_c = 5, (a) 0.17 (1 + 2/5) = 0.238 governs over 0.33 (318M-08
// 11.11.2.1(a)); an edge column, the base's edge 100 mm from its face at +x: the section's
// side there (at d/2 = 200 mm) leaves the base and the section keeps three sides, alpha_s =
// 30, b0 = 2 (200 + 200 + 100) + (1000 + 400) = 2400 mm (the piece along the base's edge is
// not part of it). (b) 0.083 (30 x 400 / 2400 + 2) = 0.581 x sqrt(f'c).
TEST(TaglioBidirezionale, PilastroDiBordoAlfaTrentaEBetaC)
{
    const TaglioBidirezionale t = taglioBidirezionale(
        dati(normativa::aci318_08, rettangolo(-100, -500, 100, 500), rettangolo(-1500, -1500, 200, 1500), 400, 1e6));
    ASSERT_TRUE(t.eseguita);
    EXPECT_EQ(t.lati, 3);
    EXPECT_EQ(t.alfaS, 30);
    EXPECT_NEAR(t.betaC, 5, 1e-12);
    EXPECT_NEAR(t.b0, 2 * 500 + 1400, 1e-9);
    EXPECT_NEAR(t.area, 500.0 * 1400, 1e-6);
    const double r = std::sqrt(35.0);
    EXPECT_NEAR(t.limiti[0], 0.17 * 1.4 * r, 1e-9);
    EXPECT_NEAR(t.limiti[1], 0.083 * (30 * 400 / 2400.0 + 2) * r, 1e-9);
    EXPECT_EQ(t.governa, 0);
    // A corner: the base cut at +x and at +y, 100 mm off the column's faces: two sides, 20,
    // b0 = 500 + 1300 mm.
    const TaglioBidirezionale a = taglioBidirezionale(
        dati(normativa::aci318_08, rettangolo(-100, -500, 100, 500), rettangolo(-1500, -1500, 200, 600), 400, 1e6));
    EXPECT_EQ(a.lati, 2);
    EXPECT_EQ(a.alfaS, 20);
    EXPECT_NEAR(a.b0, 500 + 1300, 1e-9);
}

// A round column of 400 mm: the section at d/2 is the circle of 400 + d; taken in chords
// inside it, a hair shorter (the safe side): pi (400 + 500) = 2827.43 mm.
TEST(TaglioBidirezionale, PilastroCircolareSezioneRotonda)
{
    const TaglioBidirezionale t =
        taglioBidirezionale(dati(normativa::aci318_08, cerchio(200, 72), rettangolo(-1500, -1500, 1500, 1500), 500, 1e6));
    ASSERT_TRUE(t.eseguita);
    EXPECT_LE(t.b0, pi * 900);
    EXPECT_NEAR(t.b0, pi * 900, 0.002 * pi * 900);
    EXPECT_LE(t.area, pi * 450 * 450);
    EXPECT_NEAR(t.betaC, 1, 1e-9);
}

// ACI 318M-08 11.11.7.2 with 13.5.3.2: a 400 x 400 interior column, d = 500, b1 = b2 = 900 mm,
// gamma_v = 1 - 1 / (1 + 2/3) = 0.4; Jc = d b1³/6 + b1 d³/6 + d b2 b1²/2 = 500 x 900³ / 6 +
// 900 x 500³ / 6 + 500 x 900 x 900² / 2 = 2.4975e11 mm⁴, c = 450 mm: My = 200 kN·m adds
// 0.4 x 2e8 x 450 / 2.4975e11 = 0.144144 MPa.
TEST(TaglioBidirezionale, MomentoTrasferitoPerTaglioEccentrico)
{
    DatiTaglioBidirezionale d =
        dati(normativa::aci318_08, rettangolo(-200, -200, 200, 200), rettangolo(-1500, -1500, 1500, 1500), 500, 1e6);
    const TaglioBidirezionale senza = taglioBidirezionale(d);
    d.my = 2e8;
    const TaglioBidirezionale con = taglioBidirezionale(d);
    const MomentoTrasferito& m = con.momenti[1];
    EXPECT_NEAR(m.gammaV, 0.4, 1e-12);
    EXPECT_NEAR(m.jc, 500 * std::pow(900.0, 3) / 6 + 900 * std::pow(500.0, 3) / 6 + 500 * 900 * 900.0 * 900 / 2, 1);
    EXPECT_NEAR(m.c, 450, 1e-9);
    EXPECT_NEAR(con.tensione - senza.tensione, 0.4 * 2e8 * 450 / m.jc, 1e-12);
    EXPECT_EQ(con.momenti[0].m, 0);
}

// A load the soil inside the section carries whole (a base no larger than the section): no
// shear, the check made and passed.
TEST(TaglioBidirezionale, BaseDentroLaSezioneNienteDaPortare)
{
    const TaglioBidirezionale t =
        taglioBidirezionale(dati(normativa::aci318_08, rettangolo(-200, -200, 200, 200), rettangolo(-300, -300, 300, 300), 500, 1e6));
    EXPECT_TRUE(t.eseguita);
    EXPECT_EQ(t.b0, 0);
    EXPECT_TRUE(t.ok());
}

// The t500 footing (ACI 318M-08 15.9.1 with 11.11.1.2): a 500 x 500 column on a 2600 x 2600
// base, the top face 800 x 800 (150 mm beyond the column's faces) 350 mm over the edges, d =
// 634 mm at the column, Vu = 410 t = 4,022,100 N, f'c = 28 MPa. On the slope the top falls
// 350/900 mm a mm, so d(s) = 634 - 350 (s - 150) / 900 and s = d(s)/2 gives
// s = (634 + 350 x 150 / 900) / (2 + 350 / 900) = 289.814 mm, d = 579.628 mm; b0 = 4 (500 +
// 2 s) = 4318.51 mm, A = (500 + 2 s)² = 1,165,597 mm²; Vu,rid = Vu (1 - A / Ab) = 3,328,589 N,
// vu = Vu,rid / (b0 d) = 1.32977 MPa > phi vc = 0.75 x 0.33 x sqrt(28) = 1.30965: ratio
// 1.015365. At the column's depth it would read vu 1.1325, ratio 0.865.
TEST(TaglioBidirezionale, TroncoSezioneAllAltezzaCheHaLi)
{
    const double vu = 410000 * 9.81;
    DatiTaglioBidirezionale d =
        dati(normativa::aci318_08, rettangolo(-250, -250, 250, 250), rettangolo(-1300, -1300, 1300, 1300), 634, vu);
    d.radiceFc = std::sqrt(28.0);
    const TaglioBidirezionale piano = taglioBidirezionale(d);
    d.tronco = {true, 0, 1300, 1300, 1300, 1300, 400, 400, 400, 400, 350};
    const TaglioBidirezionale t = taglioBidirezionale(d);
    const double k = 350.0 / 900, s = (634 + k * 150) / (2 + k), ds = 634 - k * (s - 150);
    const double b0 = 4 * (500 + 2 * s), A = (500 + 2 * s) * (500 + 2 * s);
    const double tensione = vu * (1 - A / (2600.0 * 2600)) / (b0 * ds), phiVc = 0.75 * 0.33 * std::sqrt(28.0);
    ASSERT_TRUE(t.eseguita);
    EXPECT_TRUE(t.tronco);
    EXPECT_FALSE(t.oltre);
    EXPECT_NEAR(t.s, s, 1e-6);
    EXPECT_NEAR(t.d, ds, 1e-6);
    EXPECT_NEAR(t.b0, b0, 1e-5);
    EXPECT_NEAR(t.area, A, 1e-2);
    EXPECT_NEAR(t.tensione, tensione, 1e-9);
    EXPECT_NEAR(t.rapporto, tensione / phiVc, 1e-9);
    EXPECT_NEAR(t.rapporto, 1.015365, 1e-6);
    EXPECT_FALSE(t.ok());
    EXPECT_NEAR(piano.rapporto, 0.8647, 1e-4);
}

// The bordo_s05 footing (ACI 318M-05 11.12.6.2): a 400 x 400 column 30 mm off the -x edge of a
// 2000 x 2000 base, d = 534, Vu = 100 t = 981,000 N, no moment of its own. The section at d/2
// keeps three sides: at y = +-467 from x = -230 to 467 and at x = 467, b0 = 2328 mm, their
// centroid at x_G = (2 x 697 x 118.5 + 934 x 467) / 2328 = 258.3193 mm; the soil's reaction
// inside, at the mean pressure, R = 981,000 x 697 x 934 / 4e6 = 159,656.3 N at the area's
// centroid x = 118.5. By statics about the section's centroid: Mu,y = -Vu x_G - R (118.5 -
// x_G) = -231.089e6 N·mm. About x nothing: no moment.
TEST(TaglioBidirezionale, MomentoPerStaticaConLaReazioneNelSuoBaricentro)
{
    const TaglioBidirezionale t = taglioBidirezionale(
        dati(normativa::aci318_05, rettangolo(-200, -200, 200, 200), rettangolo(-230, -1000, 1770, 1000), 534, 981000));
    ASSERT_TRUE(t.eseguita);
    EXPECT_EQ(t.lati, 3);
    EXPECT_NEAR(t.b0, 2328, 1e-9);
    const double xG = (2 * 697 * 118.5 + 934 * 467.0) / 2328, R = 981000 * 697 * 934.0 / 4e6;
    EXPECT_NEAR(t.reazione, R, 1e-6);
    EXPECT_NEAR(t.momenti[1].m, 981000 * xG + R * (118.5 - xG), 1);
    EXPECT_NEAR(t.momenti[1].m / 1e6, 231.09, 0.005);
    EXPECT_EQ(t.momenti[0].m, 0);
    EXPECT_EQ(t.momenti[0].jc, 0);
    EXPECT_EQ(t.momenti[0].gammaV, 0);
}

// The eccentrico_118t footing (EN 1992-1-1 6.4.4(2), ACI 318M-08 11.11): a 400 x 400 column
// 600 mm off the -x edge of a 3000 x 3000 base, d = 544, Vu = 118 t = 1,157,580 N; the plane
// 0.0709 MPa along the -x edge, 0.2253 along the +x one, the weights 0.0195 MPa. Under the
// 944 x 944 section, centred on the column, the plane gives 0.0709 + 0.1544 x 600 / 3000 =
// 0.10178, less the weights 0.08228 MPa: 73,322 N, where the mean pressure (Vu / 9e6 =
// 0.128620) would take off 114,618 N. A column on the heavy side keeps the mean.
TEST(TaglioBidirezionale, ReazioneDelPianoDentroLaSezione)
{
    const double vu = 118000 * 9.81;
    DatiTaglioBidirezionale d =
        dati(normativa::aci318_08, rettangolo(-200, -200, 200, 200), rettangolo(-600, -1500, 2400, 1500), 544, vu);
    d.radiceFc = std::sqrt(28.0);
    d.reazione = {true, 0, 600, 1500, 3000, 3000, 0.0709, 0.0709, 0.2253, 0.0195, vu / 9e6};
    const TaglioBidirezionale t = taglioBidirezionale(d);
    const double A = 944.0 * 944, netta = 0.0709 + 0.1544 * 600 / 3000 - 0.0195;
    ASSERT_TRUE(t.eseguita);
    EXPECT_FALSE(t.media);
    EXPECT_NEAR(t.reazione, netta * A, 1e-6);
    EXPECT_NEAR(t.reazione, 73322, 1);
    EXPECT_NEAR(t.vuRid, vu - netta * A, 1e-6);
    // The plane falling the other way: the mean, the less of the two.
    d.reazione = {true, 0, 600, 1500, 3000, 3000, 0.2253, 0.2253, 0.0709, 0.0195, vu / 9e6};
    const TaglioBidirezionale m = taglioBidirezionale(d);
    EXPECT_TRUE(m.media);
    EXPECT_NEAR(m.reazione, vu / 9e6 * A, 1e-6);
}

// ACI 318M-08 11.11 where the base lifts in part: the soil inside the section is the
// integral of the pressure of its part in contact. A 400 x 400 column 600 mm off the -x edge
// of a 3000 x 3000 base, d = 544, Vu = 118 t = 1,157,580 N, its pressure a triangle from the
// +x edge to x = -200 (2600 mm), q = 2 Vu / (2600 x 3000) = 0.296815 MPa there; the plane at
// the -x corners -400 q / 2600 = -0.045664. The 944 x 944 section about the column keeps in
// contact x from -200 to 472: Ac = 672 x 944 = 634,368 mm², centroid x = 136, where the plane is
// q x 336 / 2600 = 0.038358 MPa: 24,332.9 N; the weights' 0.0195 MPa over the whole 891,136
// mm² take 17,377.2 N off: 6,955.7 N, where the mean would take 114,617.9 N. The moment takes
// the reaction at the section area's centroid, as with the whole base in contact: with the
// column's axis there and no moment of the column's own, none.
TEST(TaglioBidirezionale, ReazioneDellaParteInContattoDentroLaSezione)
{
    const double vu = 118000 * 9.81, q = 2 * vu / (2600.0 * 3000);
    DatiTaglioBidirezionale d =
        dati(normativa::aci318_08, rettangolo(-200, -200, 200, 200), rettangolo(-600, -1500, 2400, 1500), 544, vu);
    d.radiceFc = std::sqrt(28.0);
    d.reazione = {true, 0, 600, 1500, 3000, 3000, -400 * q / 2600, -400 * q / 2600, q, 0.0195, vu / 9e6, true, 0};
    const TaglioBidirezionale t = taglioBidirezionale(d);
    ASSERT_TRUE(t.eseguita);
    EXPECT_TRUE(t.parziale);
    EXPECT_FALSE(t.media);
    EXPECT_NEAR(t.areaContatto, 634368, 1e-6);
    EXPECT_NEAR(t.pressioneContatto, q * 336 / 2600, 1e-12);
    EXPECT_NEAR(t.reazione, 6955.7, 0.05);
    EXPECT_NEAR(t.vuRid, vu - 6955.7, 0.05);
    EXPECT_EQ(t.momenti[1].m, 0);
    EXPECT_EQ(t.momenti[0].m, 0);
}
