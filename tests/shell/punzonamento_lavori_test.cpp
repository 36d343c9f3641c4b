// Punching through the whole run: footings typed as an engineer types them, run by the
// design driver, judged from the results file and the results summary. NTC 2018,
// Approach 2, the built-in C25/30 (fck = 0.83 x 30 = 24.9 MPa, fcd = 0.85 fck / 1.5 =
// 14.11 MPa), cover 4 cm, the 30 x 30 column unless another is given; vRd,max = 0.4 nu
// fcd with nu = min(0.5, 0.6 (1 - 24.9/250)) = 0.5 gives 2.822 MPa (EN 1992-1-1 6.4.5(3)).
//
// Units of the descriptions: kg, cm, kg·m.
#include "footing/confronti_punzonamento.h"
#include "footing/perimetro_punzonamento.h"
#include "footing/risul_quz.h"
#include "foundation/testi.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>

namespace {

constexpr double pi = std::numbers::pi;
const std::string positive = "VERIFICHE TUTTE POSITIVE";

struct Punzonamento : ::testing::Test {
    CartellaTemporanea t;
    int lavori = 0;
    EsitoLavoro esegui(const std::string& descrizione)
    {
        return eseguiLavoro(descrizione, t / ("lavori" + std::to_string(++lavori) + "/"));
    }
};

// Sized by the text itself: a longer line must be looked for whole, not cut at a buffer.
std::string formatta2(const char* f, double a, double b)
{
    std::string s(static_cast<size_t>(std::snprintf(nullptr, 0, f, a, b)), '\0');
    std::snprintf(s.data(), s.size() + 1, f, a, b);
    return s;
}

const std::string sottile = "Lo spessore della base è insufficiente";


// EN 1992-1-1 eq. 6.52 solved for the area of one row, Asw = (vEd - 0.75 vRd,c) u d /
// (1.5 (d/sr) fywd,ef sin 45), at perimeter p with the rows the record lays (NTC 2018 takes
// 0.75 vRd,c off).
double aswDelPerimetro(const RisulQuz& r, const RisulPunz& p)
{
    return (p.vEdTens - 0.75 * p.resistenza) * p.u * r.dPunz /
           (1.5 * (r.dPunz / r.srPunz) * r.fywdEff * std::sin(pi / 4));
}

// A job of the fault reports, as it came (tests/shell/punzonamento/).
std::string riproduzione(const std::string& nome)
{
    const std::filesystem::path f =
        std::filesystem::path(QUZ_SOURCE_DATA_DIR).parent_path() / "tests/shell/punzonamento" / (nome + ".job");
    std::ifstream in(f);
    std::ostringstream s;
    s << in.rdbuf();
    EXPECT_FALSE(s.str().empty()) << f;
    return s.str();
}

}  // namespace

// EN 1992-1-1 6.4.5(3): along the column vEd = beta VEd / (u0 d) <= vRd,max with the beta
// of 6.4.3, eq. 6.39 on the basic control perimeter u1 at 2d with the column's MEd / VEd.
// A 400 x 400 x 65 base on a 40 x 40 column, 12 Ø16 each way: d = (dx + dy)/2 = 650 - 40
// - 16 = 594 mm; the perimeter at 2d = 1188 mm lies inside the base (200 + 1188 < 2000), so
//   u1 = 4 x 400 + 2 pi 2d = 9064.424 mm,
//   W1 = c1²/2 + c1 c2 + 4 c2 d + 16 d² + 2 pi d c1 = 8,328,660.8 mm² (eq. 6.41),
//   beta = 1 + k (MEd / VEd) u1 / W1 with k = 0.6 (Table 6.1, c1/c2 = 1),
//   u0 = 1600 mm, VEd,red = VEd (1 - 400² / 4000²) (the soil under the column, 6.4.4(2)).
// N = 156 t (VEd = 1,530,360 N, VEd,red = 1,515,056.4 N) with My = 10, 30, 60 t·m: beta =
//   1.041859, 1.125578, 1.251156 and vEd = beta VEd,red / (1600 x 594) = 1.66085, 1.79431,
//   1.99450 MPa < 2.822. u0's own outline (W0 = c1²/2 + c1 c2 = 240,000 mm²) gave 1.259,
//   1.777, 2.554 and at 60 t·m 3.83 MPa: "too thin".
// N = 40 t, My = 60 t·m: with the weights the resultant leaves the kern (e = 60 / 66 m >
//   B/6), partial contact; beta still takes VEd whole: MEd / VEd = 1500 mm, beta =
//   1.979507; the column lies wholly in contact: with N + weights = 728,351 N (the weights
//   those the bearing check takes, 335,951 N, 0.020997 MPa) at e = 808.13 mm the pressure is
//   a triangle over 3 (2000 - 808.13) = 3575.62 mm, q = 0.101850 MPa, 0.044881 under the
//   column: VEd,red = 392,400 - 160,000 x (0.044881 - 0.020997) = 388,578.6 N (the mean:
//   388,476), vEd = 1.979507 x 388,578.6 / 950,400 = 0.809337 MPa (u0's own gave 7.06).
// The same on a 200 x 200 base, whose edges (800 mm off the column) cut the perimeter at
// 2d: beta is still that of the whole u1 and its W1, one line (the base's far edges are
// no edges the column stands on); before, u1 and W1 were the pieces left inside the base
// (a few hundred mm), beta 0.5-3.5 % low. N = 156 t, My = 30 t·m: beta = 1.125578;
// p = 1,530,360 / 2000² = 0.38259 MPa, VEd,red = 1,530,360 - 160,000 p = 1,469,145.6 N,
// vEd = 1.125578 x 1,469,145.6 / 950,400 = 1.73994 MPa.
// (They need punching bars at the critical perimeter, which this verification has not:
// that check fails; the one along the column passes.)
TEST_F(Punzonamento, LungoIlPilastroIlBetaDelPerimetroDiBase)
{
    struct Caso {
        double n, my, beta, vEd;
        int lato = 200;
    };
    for (Caso k : {Caso{156000, 10000, 1.041859, 1.66085}, Caso{156000, 30000, 1.125578, 1.79431},
                   Caso{156000, 60000, 1.251156, 1.99450}, Caso{40000, 60000, 1.979507, 0.809337},
                   Caso{156000, 30000, 1.125578, 1.73994, 100}}) {
        SCOPED_TRACE(testing::Message() << k.n << " " << k.my << " " << k.lato);
        const std::string l = std::to_string(k.lato);
        const EsitoLavoro e = esegui("metodo 1\nnormativa 3\napproccio 1\npilastro 40 40\n"
                                     "dimensioni " + l + " " + l + " " + l + " " + l + " 65\nterreno 30 20 1800 2.5\n"
                                     "comb 2 " + std::to_string(k.n) + " 0 " + std::to_string(k.my) + " 0 0\n"
                                     "progetto 0\nbarre x 12 16\nbarre y 12 16\n");
        ASSERT_TRUE(e.risultati);
        const RisulQuz& r = e.risul;
        EXPECT_NEAR(r.dPunz, 594, 1e-9);
        const RisulPunz& u0 = r.punzU0;
        // The column the shape form makes is 40 cm to 1e-7.
        EXPECT_NEAR(u0.u, 1600, 1e-3);
        EXPECT_NEAR(u0.uBeta, 1600 + 4 * pi * 594, 1e-3);
        EXPECT_NEAR(u0.w12[1], 8328660.8, 1.0);
        EXPECT_NEAR(u0.k12[1], 0.6, 1e-7);
        EXPECT_NEAR(u0.beta, k.beta, 1e-6);
        EXPECT_NEAR(u0.vEdTens, k.vEd, 1e-5);
        EXPECT_EQ(r.spessoreInsuffPunz, 0);
        EXPECT_TRUE(e.nelRiepilogo(formatta2("vEd=β*VEd rid/(u0*d)=%.4f N/mm² < vRd max (β=%.4f in u0)  => VERIFICA "
                                             "POSITIVA", u0.vEdTens, u0.beta)))
            << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo(formatta2("β=%.4f: quello del perimetro di base u1=%.0f mm", u0.beta, u0.uBeta)))
            << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo(formatta2("β=1+k2*M2*u1/(VEd*W2)=%.4f: coefficiente di amplificazione per eccentricità "
                                             "di carico nel perimetro u1;\n     e2=0.0 mm scostamento del pilastro dal "
                                             "baricentro dell'area racchiusa da u1 nella base lungo c2; My=%.1f Nmm",
                                             u0.beta, k.my * 9810)))
            << e.riepilogo;
        // My in N·mm: kg·m x 9.81 N/kg x 1000 mm/m.
        EXPECT_TRUE(e.nelRiepilogo(formatta2("My=%.1f Nmm; M2=|VEd*e2+My|=%.1f Nmm", k.my * 9810, k.my * 9810)))
            << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo(formatta2("W2=%.0f, k2=%.4f: distribuzione del taglio e coefficiente k lungo la direzione c2",
                                             u0.w12[1], u0.k12[1])))
            << e.riepilogo;
    }
}

// A corner column on the edges and a few millimetres off them is the same corner column
// (nearer than 2d to an edge, where the edge cuts the basic perimeter, EN 1992-1-1 6.4.2(4),
// a column is near it; the strip between is taken as no slab by the weight of the gap). 150 x 150 x 50 base, column 30 x 30, N = 50 t, NTC 2018
// A2, 12 Ø16 each way: d = 500 - 40 - 16 = 444 mm, VEd = 490,500 N, mean soil pressure p
// = VEd / 1500² = 0.218 MPa.
//   u0 = min(c1 + c2, 3d) = 600 mm (6.4.5(3)), VEd,red = VEd - 300² p = 470,880 N;
//   beta on the basic perimeter at a = 2d = 888 mm, the larger of u1 / u1* = 1994.867 /
//   1694.867 = 1.177005 (6.4.3(5), Fig. 6.20) and eq. 6.39 with the load's offset from
//   the centroid of the region inside u1, s = 390.098 mm each way, W1 = 823,045.5 mm²,
//   k = 0.6: 1 + 2 x 0.6 x 390.098 x 1994.867 / 823,045.5 = 2.134606 (no moment is the
//   limit of a vanishing one of either sign);
//   vEd = 2.134606 x 470,880 / (600 x 444) = 3.77308 MPa > 2.822: too thin. The measured
//   W leaves out the last 5 mm piece at each end of the cut perimeter: beta within 1 %.
// Off the edges by a gap g the column weighs each edge by w = g / limit (the limit of the
// near edges: 2d = 888 mm while the opposite edge lies beyond 2d): u0 takes (1 - w)
// of the length with the strip to the edge left out and w of the one with it, 600 + 600 w
// mm with both edges alike. 0.5 mm off it still touches them (a column within 1 mm of an
// edge touches it): u0 600; 2 mm off 601.35 (w = 2/888), the rest to 1 % (beta moves by w
// of the way to the inner column's reading), too thin; 5 cm off, 633.78 (w = 50/888) and
// still too thin; 100 cm off (20 cm from the opposite two edges, the first two 100 cm off,
// beyond 2d: the corner column of the opposite corner, w = 200/888), u0 = 735.14 mm and
// beta less than on the edges, falling as the column moves in: it passes along the
// column. In the middle of the base (60 cm from every edge, beyond the limit 2 x 600 - 888
// = 312 mm that the opposite edge within 2d leaves) it is
// an inner column: u0 = 2 (c1 + c2) = 1200 mm, beta = 1 (no moment), vEd = 470,880 / (1200
// x 444) = 0.88378 MPa. Before, the corner column failed along the column on the edges
// (u0's own u0/u0* = 2 gave 3.535 MPa) and passed both checks as an inner column 0.5 mm
// off them; and later kept u0 = 600 mm at every gap up to d, and stepped to 1200 beyond.
TEST_F(Punzonamento, PilastroDAngoloSulBordoOVicinoStessoEsito)
{
    struct Caso {
        double scostamento;   // cm off both edges of the first corner
        double u0, beta, vEd;
        bool sottile;         // too thin along the column
    };
    // beta 0: off the edges, below the beta of the column nearer to them.
    const Caso casi[] = {{0, 600, 2.134606, 3.77308, true},
                         {0.05, 600, 2.134606, 3.77308, true},
                         {0.2, 600 + 600 * 2 / 888.0, 2.134606, 3.77308 * 600 / (600 + 600 * 2 / 888.0), true},
                         {5, 600 + 600 * 50 / 888.0, 0, 0, true},
                         {100, 600 + 600 * 200 / 888.0, 0, 0, false},
                         {60, 1200, 1, 0.88378, false}};
    double rapportoCritico = 0, betaPrima = 1e9;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.scostamento);
        const double a = 15 + k.scostamento, b = 135 - k.scostamento;
        const EsitoLavoro e = esegui(
            "metodo 1\nnormativa 3\napproccio 1\ndimensioni " + std::to_string(a) + " " +
                std::to_string(b) + " " + std::to_string(a) + " " + std::to_string(b) +
                " 50\nterreno 35 25 1900 20\ntensamm 1 0\nridecc 0\ncomb 2 50000 0 0 0 0\n"
                "progetto 0\nbarre x 12 16\nbarre y 12 16\n");
        ASSERT_TRUE(e.risultati);
        const RisulQuz& r = e.risul;
        const bool angolo = k.u0 < 610;
        EXPECT_NEAR(r.dPunz, 444, 1e-9);
        EXPECT_NEAR(r.punzU0.u, k.u0, 1e-6);
        EXPECT_EQ(r.spessoreInsuffPunz, k.sottile ? 1 : 0);
        EXPECT_EQ(e.nelRiepilogo(positive), !k.sottile) << e.riepilogo;
        if (k.beta == 0) {
            EXPECT_LT(r.punzU0.beta, betaPrima);
            EXPECT_GT(r.punzU0.beta, 1.5);
            betaPrima = r.punzU0.beta;
            continue;
        }
        betaPrima = r.punzU0.beta;
        EXPECT_NEAR(r.punzU0.beta, k.beta, angolo ? 0.01 * k.beta : 1e-6);
        EXPECT_NEAR(r.punzU0.vEdTens, k.vEd, angolo ? 0.01 * k.vEd : 1e-5);
        // The critical perimeter alike: its ratio (on a flat maximum, whose distance the
        // search finds within a few millimetres, and its W measured) neither.
        if (angolo) {
            if (rapportoCritico == 0)
                rapportoCritico = r.punzU.rapporto;
            EXPECT_NEAR(r.punzU.rapporto, rapportoCritico, 1e-2 * rapportoCritico);
            EXPECT_GT(r.punzU.rapporto, 1);
        }
    }
}

// A moment with no direction moves nothing: a corner column 30 x 30 on a 150 x 260 x 60
// base and an edge column on a 150 x 260 one, N = 60 t, NTC 2018 A2, 12 Ø16 each way, with
// no moment and with 0.001 kg·m either way about either axis: the same beta at the
// critical perimeter and along the column, the check along the column made every time,
// the same verdict. Before, 0.001 kg·m outwards took beta from 1.2547 to 1.7498 at the
// corner (u0 from 0.717 to 1.092 of vRd,max) and from 1.1536 to 1.3821 at the edge.
TEST_F(Punzonamento, MomentoEvanescenteNonSpostaIlBeta)
{
    int stampati = 0;   // footings whose critical perimeter the summary prints
    for (const char* dimensioni : {"15 135 15 245 60", "15 135 130 130 60"}) {
        SCOPED_TRACE(dimensioni);
        auto lavoro = [&](const char* mx, const char* my) {
            return esegui(std::string("metodo 1\nnormativa 3\napproccio 1\ndimensioni ") + dimensioni +
                          "\nterreno 30 20 1800 2.5\ncomb 2 60000 " + mx + " " + my +
                          " 0 0\nprogetto 0\nbarre x 12 16\nbarre y 12 16\n");
        };
        const EsitoLavoro zero = lavoro("0", "0");
        ASSERT_TRUE(zero.risultati);
        ASSERT_NE(zero.risul.punzU0.comb, 0);
        // The stress printed at the critical perimeter is the one computed, on u; u* works
        // through beta.
        const RisulPunz& u = zero.risul.punzU;
        if (zero.risul.spessoreInsuffPunz == 0) {
            char riga[200];
            std::snprintf(riga, sizeof riga, "vEd=β*VEd rid/(d*u)=%.4f N/mm²", u.vEdTens);
            EXPECT_TRUE(zero.nelRiepilogo(riga)) << zero.riepilogo;
            std::snprintf(riga, sizeof riga, "u*=%.0f mm (u/u*=%.4f)", u.uRidotto, u.u / u.uRidotto);
            EXPECT_TRUE(zero.nelRiepilogo(riga)) << zero.riepilogo;
            EXPECT_FALSE(zero.nelRiepilogo("(d* u*)"));
            ++stampati;
        }
        for (auto [mx, my] : {std::pair{"0", "-0.001"}, std::pair{"0", "0.001"}, std::pair{"-0.001", "0"},
                              std::pair{"0.001", "0"}}) {
            SCOPED_TRACE(std::string(mx) + " " + my);
            const EsitoLavoro e = lavoro(mx, my);
            ASSERT_TRUE(e.risultati);
            EXPECT_NE(e.risul.punzU0.comb, 0);
            EXPECT_NEAR(e.risul.punzU0.beta, zero.risul.punzU0.beta, 1e-6);
            EXPECT_NEAR(e.risul.punzU.beta, zero.risul.punzU.beta, 1e-6);
            EXPECT_EQ(e.risul.spessoreInsuffPunz, zero.risul.spessoreInsuffPunz);
            EXPECT_EQ(e.nelRiepilogo(positive), zero.nelRiepilogo(positive));
        }
    }
    EXPECT_GT(stampati, 0);
}

// The u_out kept is the farthest of all combinations, whatever their order, and the rows
// reach it. An edge column 50 x 30 on a 370 x 234 x 40 base, C45/55, NTC 2018 A2, cover 3
// cm, two ultimate and two seismic combinations, given in one order and in the reverse:
// d = 400 - 30 - Ø10 = 360 mm (the mean depth of the two layers of the first diameter a
// design offers, EN 1992-1-1 eq. 6.32);
// the heavy combination (N = 166.5 t) is too thin along the column but still finds its
// u_out. Rows (EN 1992-1-1 9.4.3(1), 6.4.5(4)): the outer
// row within 1.5 d of u_out, L = a_out - 1.5 d; the first at s0 = 0.5 d = 180 mm, a 45°
// bar reaching x = d - c = 330 mm beyond its row; rows 0.75 d = 270 mm apart at most:
// n grows from 2 while (n - 1) 270 + 510 <= L, sr = (L - 510) / (n - 1). Before, the order
// in which the combinations came decided whether a u_out was kept at all, and which. The
// column stands 290 mm off the near edge (w = 290/360 of the way from the edge column's
// beta to the inner column's) and its perimeters run over that strip to the edge.
TEST_F(Punzonamento, UoutPiuLontanoQualunqueLOrdine)
{
    const std::string dati = "metodo 1\nnormativa 3\napproccio 1\npilastro 50 30\n"
                             "dimensioni 170 200 44 190 40\nterreno 36.6 31.0 2000 2.04\nquota 30\n"
                             "cls 55\ncopriferro 3\nsismico 1\nkh 0.055 0.9\n";
    const std::string c1 = "comb 2 166461.1 -68765.6 -117858.8 8775.9 0.0\n",
                      c2 = "comb 2 83325.7 -4321.2 38061.2 0.0 0.0\n",
                      s1 = "comb 4 129454.1 0.0 0.0 0.0 -12485.7\n",
                      s2 = "comb 4 124260.0 0.0 -44139.3 0.0 -9447.7\n";
    const EsitoLavoro avanti = esegui(dati + c1 + c2 + s1 + s2);
    const EsitoLavoro indietro = esegui(dati + c2 + c1 + s2 + s1);
    const EsitoLavoro leggera = esegui(dati + c2);
    for (const EsitoLavoro* e : {&avanti, &indietro, &leggera})
        ASSERT_TRUE(e->risultati);
    const RisulQuz &a = avanti.risul, &b = indietro.risul;
    const double d = a.dPunz;
    EXPECT_NEAR(d, 360, 1e-9);
    ASSERT_NE(a.punzUout.comb, 0);
    ASSERT_NE(b.punzUout.comb, 0);
    ASSERT_NE(leggera.risul.punzUout.comb, 0);
    EXPECT_EQ(a.punzUout.aSuD, b.punzUout.aSuD);
    EXPECT_EQ(a.punzUout.u, b.punzUout.u);
    // None lies beyond it: not the light combination's.
    EXPECT_GE(a.punzUout.aSuD, leggera.risul.punzUout.aSuD);
    const double L = a.punzUout.aSuD * d - 1.5 * d;
    int n = 2;
    while ((n - 1) * 0.75 * d + 0.5 * d + (d - 30) <= L)
        ++n;
    EXPECT_EQ(a.nFilePunz, n);
    // a_out = 4.7397 d = 1706.3 mm (each perimeter with its own beta): L = 1166.3, 540 + 510
    // <= L < 810 + 510: four rows.
    EXPECT_EQ(a.nFilePunz, 4);
    EXPECT_NEAR(a.srPunz, (L - 0.5 * d - (d - 30)) / (n - 1), 1e-9);
    EXPECT_LE(a.srPunz, 0.75 * d);
    EXPECT_EQ(b.nFilePunz, a.nFilePunz);
    EXPECT_EQ(b.srPunz, a.srPunz);
    EXPECT_EQ(b.aswFila, a.aswFila);
    EXPECT_NEAR(a.aswTotale, a.nFilePunz * a.aswFila, 1e-9);
    // One row's area grows with the spacing (eq. 6.52): the light combination's own rows,
    // taken to the farther u_out, need no more than the envelope gives.
    const RisulQuz& l = leggera.risul;
    EXPECT_LE(l.aswFila / l.srPunz, a.aswFila / a.srPunz * (1 + 1e-12));
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ((k ? a.risulDirY : a.risulDirX).totPunzonamento,
                  a.nFilePunz * (k ? a.risulDirY : a.risulDirX).numPunzonamento);

    // On the 330 x 210 base the light combination's ratio falls through 1 at a/d 2.70 and
    // stays below it: its u_out lies within the base and the check passes.
    std::string corta = dati + c2;
    corta.replace(corta.find("170 200 44 190"), 14, "148 182 44 166");
    const EsitoLavoro e = esegui(corta);
    ASSERT_TRUE(e.risultati);
    EXPECT_GT(e.risul.punzU.rapporto, 1);
    EXPECT_EQ(e.risul.punzUout.comb, 1);
    EXPECT_LT(e.risul.punzUout.aSuD, 1570.0 / 360);
    EXPECT_NEAR(e.risul.punzUout.rapporto, 1, 1e-4);
    EXPECT_LT(e.risul.punzUout.rapporto, 1);
    EXPECT_FALSE(e.nelRiepilogo("nel perimetro più esterno) *** VERIFICA NEGATIVA ***")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(formatta2("u_out=%.0f mm. Perimetro di verifica lungo il quale l'armatura per punzonamento "
                                         "non è più richiesta;", e.risul.punzUout.u, 0.0)))
        << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("Nessun perimetro entro la base")) << e.riepilogo;
}

// A combination that needs punching bars beyond the base fails the check whatever u_out
// another one finds. A 425 x 405 x 35 base with the 50 x 30 column on its corner (its faces
// on both near edges: no strip between), the materials and ground of the job above: d = 350
// - 30 - 10 = 310 mm, vRd,c = vmin 2d/a (EN 1992-1-1 6.4.4(2), eq. 6.3N: vmin = 0.035 k^1.5
// fck^0.5 = 0.572613 MPa with k = 1 + (200/310)^0.5 and fck = 45.65 MPa, above the CRd,c
// term), VEd = 83,325.7 kg x 9.81 = 817,425 N, p = VEd / (4250 x 4050) = 0.047490 MPa.
// The action's combination, A, needs bars up to the far edges, both 3750 mm off the
// column's faces (a/d = 3750 / 310 = 12.097). At the edges themselves the perimeter's
// straight sides lie on them and all that is left is the quarter circle round the column's
// far corner, from one far edge to the other with the column on its other side: a piece of
// the outline the base cuts off, no control perimeter (EN 1992-1-1 6.4.2; before, it was
// checked as one, u = pi/2 x 3750 = 5890.5 mm, ratio 1.42176). The farthest perimeter is
// just inside, the straight sides still in the base: its ratio is above 1 (1.218). Along the column u0 = c1 + c2 = 800 mm (6.4.5(3), less than 3d) keeps A
// within vRd,max (0.948). A lighter one, B = 0.75 A (N, Mx and My alike), has at every
// perimeter three quarters of A's ratio: beta is that of MEd / VEd, the same; VEd,red = VEd
// (1 - A_in / A_base) (the soil pressure under the column's action); vRd,c does not depend
// on the action. At the critical perimeter, a = 2d (u = c1 + c2 + pi d = 1773.9 mm, VEd,red
// = 772,409 N, beta 1.476578: A's ratio 3.622038), B needs bars too (0.75 x 3.622038 =
// 2.7165 > 1), and its ratio falls through 1 before the edges: it finds a u_out within the
// base (measured a/d 11.947 < 12.097) and alone passes. Before, the two together kept B's
// u_out, the only one found, and passed; A's rows would have had to run past the base.
TEST_F(Punzonamento, UoutOltreLaBaseNonLoNascondeQuelloDiUnAltraCombinazione)
{
    const std::string dati = "metodo 1\nnormativa 3\napproccio 1\npilastro 50 30\n"
                             "dimensioni 25 400 15 390 35\nterreno 36.6 31.0 2000 2.04\nquota 30\n"
                             "cls 55\ncopriferro 3\nsismico 1\nkh 0.055 0.9\n";
    const std::string a = "comb 2 83325.7 -4321.2 38061.2 0.0 0.0\n", b = "comb 2 62494.275 -3240.9 28545.9 0.0 0.0\n";
    const std::string negativa = "nel perimetro più esterno) *** VERIFICA NEGATIVA ***";
    const double rapportoCriticoA = 3.622038;
    const EsitoLavoro sola = esegui(dati + b);
    ASSERT_TRUE(sola.risultati);
    EXPECT_NEAR(sola.risul.dPunz, 310, 1e-9);
    EXPECT_NEAR(sola.risul.punzU.rapporto, 0.75 * rapportoCriticoA, 1e-6);
    EXPECT_EQ(sola.risul.punzUout.comb, 1);
    EXPECT_LT(sola.risul.punzUout.aSuD, 3750.0 / 310);
    EXPECT_LT(sola.risul.punzUout.rapporto, 1);
    EXPECT_FALSE(sola.nelRiepilogo(negativa)) << sola.riepilogo;
    for (const std::string& combinazioni : {a + b, b + a}) {
        const EsitoLavoro e = esegui(dati + combinazioni);
        ASSERT_TRUE(e.risultati);
        EXPECT_EQ(e.risul.spessoreInsuffPunz, 0);
        EXPECT_NEAR(e.risul.punzU.rapporto, rapportoCriticoA, 1e-6);
        const RisulPunz& uo = e.risul.punzUout;
        EXPECT_EQ(uo.comb, combinazioni == a + b ? 1 : 2);
        // The farthest perimeter within the base, just short of the far edges: the quarter
        // circle and the straight parts along those edges, u = pi/2 a + 500 + 300; a
        // millimetre short at least, where the straight parts are not yet the edges.
        EXPECT_LT(uo.aSuD, 3749.0 / 310);
        EXPECT_GT(uo.aSuD, 3748.0 / 310);
        EXPECT_NEAR(uo.u, pi / 2 * uo.aSuD * 310 + 800, 0.01);
        EXPECT_GT(uo.rapporto, 1);
        EXPECT_TRUE(e.nelRiepilogo(negativa)) << e.riepilogo;
        EXPECT_FALSE(e.nelRiepilogo(positive));
    }
}

// Perimeters at the base's far edge lie at one distance, whichever path found them: the one
// kept there is the one that still needs bars, in the footing as in its mirror image. A 190
// x 280 x 105 base on a 60 x 50 column 1700 mm from its far edge (Bs 195 - 25 cm), C28/35,
// NTC 2018 A1, cover 3.5 cm, the stored bars Ø16 along x and Ø20 along y: d = 1050 - 35 -
// 20 = 995 mm (EN 1992-1-1 eq. 6.32 on the two layers of Ø20), a/d at the edge = 1700 / 995
// = 1.708543. Three combinations need bars: the second of the first group still at the
// edge, where vEd/vRd,c is 1.19; the third of that group stops there (0.96), and the first
// of the second group has its critical perimeter there. Before, the last bit of the
// distances chose: the mirror image kept the second's and failed, the footing itself the
// first one's of the second group (0.89) and passed.
TEST_F(Punzonamento, AlBordoLontanoSiTieneIlPerimetroCheChiedeAncoraBarre)
{
    // The case needs a combination whose ratio on u1's beta is still 1 or more at a far edge
    // within 2d of the column (so that another's critical perimeter can lie there) while u0
    // stays within vRd,max. Now that the perimeters run over the strips to the near edges,
    // only the base's far corner beyond the perimeter is left outside it, and the ratio at
    // the far edge is (VEd,red / VEd,red0)(u0 / u)(vRd,max / vRd,c) of u0's, beta being the
    // same (EN 1992-1-1 6.4.5(3), 6.4.4(2)). With the column on both edges of this base (30
    // 158 195 25): at a/d = 1.708 the perimeter keeps 83,828 of u0's 1,408,432 N on 1449 mm
    // against u0's 1100 mm, vRd,c = 0.3849 against vRd,max = 3.2923 MPa: 0.0595 x 0.759 x
    // 8.553 = 0.386 of u0's ratio, 0.375 with u0 at 0.97 of vRd,max (measured). With both far
    // edges at 2d (30 229 224 25) the ratio falls through 1 at a/d 1.54; with a 150 x 150
    // column, C50/60 and gamma_c 1.0 at a/d 1.93 (measured, u0 at 0.97).
    GTEST_SKIP() << "no footing found: near the edges the perimeters now cover all but the base's far corner, "
                    "whose soil reaction is too small within 2d to need bars at the far edge while u0 holds";
    const std::string dati = "metodo 1\nprogetto 0\nnormativa 3\napproccio 0\npilastro 60 50\ncls 35\n"
                             "terreno 30 20 2000 3.5\ntensamm 1 0\nquota 80\ncopriferro 3.5\n"
                             "gammac 1.5\nridecc 1\nsismico 0\nbicchiere 0\nbarre x 28 16\nbarre y 11 20\n"
                             "staffoni x 0 16\nstaffoni y 0 16\nchiusi 0\nsle 0\n";
    const std::string footing = "dimensioni 32 158 195 85 105\n"
                                "comb 2 68801 3770 0 0 0\ncomb 2 102516 37499 -13129 0 0\n"
                                "comb 2 103881 -34479 -4371 -8967 606\ncomb 3 69400 43978 -15633 0 0\n"
                                "comb 3 66708 -32771 27404 0 0\n";
    // Mirrored in x: As and Ad exchanged, My and Tx of opposite sign.
    const std::string specchio = "dimensioni 158 32 195 85 105\n"
                                 "comb 2 68801 3770 0 0 0\ncomb 2 102516 37499 13129 0 0\n"
                                 "comb 2 103881 -34479 4371 8967 606\ncomb 3 69400 43978 15633 0 0\n"
                                 "comb 3 66708 -32771 -27404 0 0\n";
    for (const std::string& p : {footing, specchio}) {
        const EsitoLavoro e = esegui(dati + p);
        ASSERT_TRUE(e.risultati);
        EXPECT_NEAR(e.risul.dPunz, 995, 1e-9);
        const RisulPunz& uo = e.risul.punzUout;
        EXPECT_EQ(uo.comb, 2);
        EXPECT_EQ(uo.gruppo, 1);
        EXPECT_NEAR(uo.aSuD, 1700.0 / 995, 1e-9);
        EXPECT_NEAR(uo.rapporto, 1.1939, 1e-4);
        EXPECT_TRUE(e.nelRiepilogo("nel perimetro più esterno) *** VERIFICA NEGATIVA ***")) << e.riepilogo;
    }
}

// A footing and its copy turned over (Bs and Bg exchanged) are one footing: a 320 x 120 x
// 65 base with an 80 x 80 socket (CNR 10025/84) on a 30 x 30 column, N = 70 t, NTC 2018
// A1, d = 590 mm. The column stands 530 mm from the left edge and 300 and 600 mm from the
// two long ones: the 300 mm gap is exactly a third of the clear width between them, which
// counts as near (the safe side). Before, the last digits of the turn into each edge's
// frame decided it: a corner column one way (u0 600 mm, ratio 1.030, NEGATIVA), an edge
// column the other (u0 900 mm, ratio 0.477, TUTTE POSITIVE), and the corner column's
// perimeters went on past the third edge.
TEST_F(Punzonamento, PlintoEIlSuoRibaltatoStessaClasse)
{
    auto lavoro = [&](const char* bsBg) {
        return esegui(std::string("metodo 1\nnormativa 3\napproccio 0\ndimensioni 68 252 ") + bsBg +
                      " 65\nterreno 29.6 20.0 1900 2.41\ncls 25\ncopriferro 4\ncomb 2 70000 0 0 0 0\n"
                      "progetto 0\nbarre x 10 20\nbarre y 28 16\nstaffoni y 3 10\nchiusi 1\n"
                      "piegati x 12 16 0\npiegati y 12 16 0\nbicchiere 1\ncnr 0\n"
                      "bicch 50 50 80 50 80 50 80 50 80 50\n");
    };
    const EsitoLavoro a = lavoro("45 75"), b = lavoro("75 45");
    ASSERT_TRUE(a.risultati);
    ASSERT_TRUE(b.risultati);
    EXPECT_NEAR(a.risul.dPunz, 590, 1e-9);
    // The corner column's u0 weighs its readings (EN 1992-1-1 6.4.5(3) on the edges) by the
    // weight of each gap: 530 mm off the left edge, whose limit is 2d = 1180 (w1 = 0.449153),
    // and 300 mm off the near long edge, at its limit (w2 = 1, half the 600 mm to the other):
    // (1 - w1) (c2 + min(2 c1; 3d)) + w1 2 (c1 + c2) = 0.550847 x 900 + 0.449153 x 1200 =
    // 1034.746 mm.
    EXPECT_NEAR(a.risul.punzU0.u, 1034.746, 1e-3);
    EXPECT_NEAR(b.risul.punzU0.u, 1034.746, 1e-3);
    for (auto p : {&RisulQuz::punzU, &RisulQuz::punzU0}) {
        const RisulPunz &pa = a.risul.*p, &pb = b.risul.*p;
        // Within what measuring a cut perimeter in 5 mm steps allows, in a frame turned the
        // other way.
        EXPECT_NEAR(pa.u, pb.u, 0.5);
        EXPECT_NEAR(pa.uRidotto, pb.uRidotto, 0.5);
        EXPECT_NEAR(pa.beta, pb.beta, 1e-4 * pa.beta);
        EXPECT_NEAR(pa.vEdTens, pb.vEdTens, 2e-4 * pa.vEdTens);
    }
    // The critical perimeter reaches the 600 mm edge as well: what the three edges leave of
    // it is shorter than the corner's pi/2 a + c1 + c2.
    const RisulPunz& u = a.risul.punzU;
    EXPECT_LT(u.u, std::numbers::pi / 2 * u.aSuD * 590 + 600 - 100);
    EXPECT_EQ(a.risul.spessoreInsuffPunz, b.risul.spessoreInsuffPunz);
    EXPECT_EQ(a.nelRiepilogo(positive), b.nelRiepilogo(positive));
}

// A design whose critical perimeter u asks for punching bars lays rows sized with u's own
// beta: one row's area at least what eq. 6.52 asks at u with the vEd its check found, the
// rows out to u_out, where vEd with that perimeter's own beta falls to vRd,c. Before, the
// bars were sized with the basic perimeter's smaller beta: p_asw_a (a 30 x 30 column 50 cm
// off two edges) laid 6.28 cm² where its own check of u needed 8.91; e_circ_10 and NCh 430
// laid no bar at all ("AswIns=0.00 cm² >= Asw=0.00 cm² ... VERIFICA POSITIVA", or "alcune non
// si sono potute eseguire"). Where no bar can do, the report says the slab is too thin: with
// each perimeter's own beta e_edge_50 needs bars up to the base's far edge (no u_out lies
// within the base); the NCh 430 job, a corner column 400 and 950 mm off its edges (d = 840,
// the limits of the near edges 2 x 1200 - 1680 = 720 and 2d = 1680 mm), weighs u0 by w =
// 400/720 and 950/1680: u0 = 1248 mm, and fails along the column, vEd = beta VEd,red /
// (u0 d) = 1.8882 x 1,430,833.8 / (1248 x 840) = 2.577 MPa above vRd,max = 2.38 MPa
// (before, the limit half the 1200 mm gap opposite, 600, gave it a longer u0 and bars);
// with every action x 1.15 it fails along the column too, vEd =
// beta VEd,red / (u0 d) = 1.8058 x 1,645,458.9 / (1404 x 840) = 2.52 MPa above vRd,max =
// 0.4 nu 0.85 f'c / gammaC = 0.4 x 0.5 x 0.85 x 21 / 1.5 = 2.38 MPa, which no bar raises.
TEST_F(Punzonamento, BarreDelPerimetroCheLeChiede)
{
    enum Esito { barre, senzaUout, sottileAlPilastro };
    struct Caso {
        const char* nome;
        Esito esito;
    };
    const Caso casi[] = {{"p_asw_a", barre},
                         {"e_circ_10", barre},
                         {"nch430_design", sottileAlPilastro},
                         {"nch430_design_x1.15", sottileAlPilastro},
                         {"e_edge_50", senzaUout}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const EsitoLavoro e = esegui(riproduzione(c.nome));
        ASSERT_TRUE(e.risultati);
        const RisulQuz& r = e.risul;
        ASSERT_NE(r.punzU.comb, 0);
        EXPECT_GT(r.punzU.vEdTens, r.punzU.resistenza);
        EXPECT_FALSE(e.nelRiepilogo("AswIns=0.00 cm²")) << e.riepilogo;
        if (c.esito != barre) {
            if (c.esito == senzaUout) {
                // No u_out within the base: the perimeter at the far edge still needs bars.
                EXPECT_GT(r.punzUout.rapporto, 1);
            } else {
                EXPECT_GT(r.punzU0.vEdTens, r.vRdMaxPunz);
                EXPECT_NEAR(r.vRdMaxPunz, 2.38, 1e-9);
            }
            EXPECT_TRUE(e.nelRiepilogo(sottile)) << e.riepilogo;
            EXPECT_FALSE(e.nelRiepilogo(positive));
            continue;
        }
        ASSERT_GT(r.nFilePunz, 0) << e.riepilogo;
        // A row carries the most any rule asks: each perimeter with its own vEd, every one with
        // the critical perimeter's beta, eq. 6.52 at u1 with u1's (EN 1992-1-1 6.4.5(1)). The
        // perimeter the rows are sized for is printed with the beta it was taken with.
        // NCh 430 sizes the bars on the whole stress (no 0.75 vRd,c off it).
        const RisulPunz& ua = r.punzUAsw;
        const double asw = c.nome == std::string("nch430_design")
                               ? ua.vEdTens * ua.u * r.dPunz / (1.5 * (r.dPunz / r.srPunz) * r.fywdEff * std::sin(pi / 4))
                               : aswDelPerimetro(r, ua);
        EXPECT_NEAR(r.aswFila, asw, 1e-9 * r.aswFila);
        EXPECT_TRUE(e.nelRiepilogo(formatta2("perimetro che massimizza Asw, distante a=%.0f mm dal pilastro (a/d=%.4f); vEd=",
                                             r.punzUAsw.aSuD * r.dPunz, r.punzUAsw.aSuD)))
            << e.riepilogo;
        if (c.nome == std::string("nch430_design")) {
            // The perimeters between the start of the bars and the critical one (a/d 1.8219,
            // beta 2.6319) ask most with the critical perimeter's beta: 6354.7 mm² a row at a/d
            // 1.1464. Each with its own beta asked 3983.3 mm² (at a/d 1.4462, beta 2.3287),
            // 37 % less.
            EXPECT_NEAR(r.punzUAsw.beta, r.punzU.beta, 1e-9);
            EXPECT_GT(r.aswFila, 6354.0);
        }
        EXPECT_GE(r.aswFila, aswDelPerimetro(r, r.punzU) * (1 - 1e-9));
        EXPECT_LT(r.punzUout.rapporto, 1);
        EXPECT_GT(r.punzUout.aSuD, r.punzU.aSuD);
        for (int k = 0; k < 2; ++k)
            EXPECT_GT(e.armatura[k].numPunzonamento, 0);
        // The check compared the bars it laid with the rows, and the report prints that.
        const auto confronti = confrontiPunzDi(r);
        ASSERT_TRUE(confronti);
        EXPECT_TRUE(confronti->tutteOk());
        EXPECT_EQ(confronti->file.valore, r.nFilePunz);
        EXPECT_TRUE(e.nelRiepilogo(formatta2("AswIns=%.2f cm²  >=  Asw=%.2f cm²", confronti->area.valore, 0.01 * r.aswFila)))
            << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo(positive)) << e.riepilogo;
    }
}

// A corner column 500 mm off both edges of a 220 x 220 x 50 base (40 x 40, d = 450 mm): the
// edges cut the basic perimeter at 2d = 900, and the opposite edges, 1300 mm off, lie
// beyond it: near both (EN 1992-1-1 6.4.2(4)) within the limit 2d, a corner column off
// them by w = 500/900 = 0.555556 each. Before, nearer than d only: an inner
// column, eq. 6.39 with the offset, which a moment towards the inside cancels.
//   u0 (6.4.5(3) on the edges, the whole outline at the limit, each edge by its weight):
//   (1 - w)² min(3d; c1 + c2) + 2 w (1 - w) (c2 + min(2 c1; 3d)) + w² 2 (c1 + c2) =
//   0.197531 x 800 + 0.493827 x 1200 + 0.308642 x 1600 = 1244.444 mm.
//   beta never below u/u* (6.4.3(4), (5), the eccentricity towards the inside), u* the
//   program's reading: Fig. 6.20's cut moved towards each edge by w, named so in the report.
TEST_F(Punzonamento, AngoloOltreDIlPilastroEDAngolo)
{
    const EsitoLavoro e = esegui(riproduzione("angolo_500mm"));
    ASSERT_TRUE(e.risultati);
    const RisulQuz& r = e.risul;
    EXPECT_NEAR(r.dPunz, 450, 1e-9);
    EXPECT_EQ(r.punzU.posizione, pilastroAngolo);
    EXPECT_NEAR(r.punzU0.u, 1244.444, 1e-3);
    ASSERT_GT(r.punzU.uRidotto, 0);
    EXPECT_GE(r.punzU.beta, r.punzU.u / r.punzU.uRidotto - 1e-12);
    EXPECT_TRUE(e.nelRiepilogo("Pilastro d'angolo: i due bordi più vicini distano 500.0 e 500.0 mm <= 900.0 e 900.0 mm"))
        << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("u*: lettura del programma per il pilastro staccato dai bordi")) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("Pilastro interno")) << e.riepilogo;
}

// A turned column is measured by its own outline. A 30 x 30 column 200 mm off the left edge
// of a 235 x 200 x 45 base (d = 400), N = 105 t, turned by 0, 10, 30 and 45 degrees. Its
// nearest vertex stands g = 350 - 150 (cos t + sin t) off the edge, weight w = g / 800 (the
// limit of the near edges, 2d). Along the column (EN 1992-1-1 6.4.5(3)) a face that looks
// towards the edge counts by 1 - cos of the angle between its outward normal and the edge's:
// with the strip to the edge left out the faces at t and 90 - t to it count 300 (1 - cos t)
// and 300 (1 - sin t), the other two whole, 300 (4 - cos t - sin t); with it, the whole
// outline 1200:
//   0 degrees: g = 200, w = 0.25: 0.75 x 900 + 0.25 x 1200 = 975 mm (the edge column's
//   min(c2 + 3d, c2 + 2 c1) on the edge);
//   0.1 degrees: g = 199.738, w = 0.249672: 0.750328 x 899.476 + 0.249672 x 1200 = 974.51;
//   10 degrees: g = 176.228, w = 0.220285: 0.779715 x 852.46 + 0.220285 x 1200 = 929.02 mm;
//   45 degrees: g = 137.868, w = 0.172335: 0.827665 x 300 (4 - 2 cos 45) + 0.172335 x 1200
//   = 848.87 mm;
// never above the outline, and a tenth of a degree moves it by half a millimetre.
// Before, the box round the turned outline stood for c1 and c2: 900, 1043, 1229 and 1273
// mm. The same column at the centre of a 270 x 270 x 45 base turned 45 degrees is checked as
// the one not turned, the same perimeters and figures; before it got no punching check.
TEST_F(Punzonamento, PilastroRuotatoColSuoContorno)
{
    auto alBordo = [](double gradi) {
        return "metodo 1\nnormativa 3\ndimensioni 35 200 100 100 45\nterreno 30 20 1800 4\nrotazione " +
               std::to_string(gradi) + "\ncomb 2 105000 0 0 0 0\n";
    };
    for (double gradi : {0.0, 0.1, 10.0, 45.0}) {
        SCOPED_TRACE(gradi);
        const double c = std::cos(gradi * pi / 180), s = std::sin(gradi * pi / 180);
        const double w = (350 - 150 * (c + s)) / 800;
        const EsitoLavoro e = esegui(alBordo(gradi));
        ASSERT_TRUE(e.risultati);
        EXPECT_EQ(e.risul.punzU0.posizione, pilastroBordo);
        EXPECT_NEAR(e.risul.punzU0.u, (1 - w) * 300 * (4 - c - s) + w * 1200, 1e-3);
        EXPECT_LE(e.risul.punzU0.u, 1200);
    }
    auto centro = [](double gradi) {
        return "metodo 1\nnormativa 3\ndimensioni 135 135 135 135 45\nterreno 30 20 1800 4\nrotazione " +
               std::to_string(gradi) + "\ncomb 2 80000 0 0 0 0\n";
    };
    const EsitoLavoro dritto = esegui(centro(0)), ruotato = esegui(centro(45));
    ASSERT_TRUE(dritto.risultati);
    ASSERT_TRUE(ruotato.risultati);
    const RisulQuz &a = dritto.risul, &b = ruotato.risul;
    ASSERT_NE(b.punzU.comb, 0);
    ASSERT_NE(b.punzU0.comb, 0);
    EXPECT_EQ(b.punzU.posizione, pilastroInterno);
    EXPECT_NEAR(b.punzU0.u, 1200, 1e-6);
    EXPECT_NEAR(b.punzU.u, a.punzU.u, 1e-6 * a.punzU.u);
    EXPECT_NEAR(b.punzU.rapporto, a.punzU.rapporto, 1e-6);
    EXPECT_NEAR(b.punzU0.vEdTens, a.punzU0.vEdTens, 1e-9);
    EXPECT_EQ(ruotato.nelRiepilogo(positive), dritto.nelRiepilogo(positive));
}

// A check that is not made prints its reason and no figure, and counts neither as passed
// nor as failed. A column that only pulls presses no cone: its report says no punching
// check is needed (before: "u=0 mm", "vRd max=0.4*ν*fcd=0.0000" over "non eseguita", and
// "VERIFICHE NON TUTTE POSITIVE"); its sections, which no combination bends downwards, print
// no safety factor (before: "Coeff. sicurezza: 60.0000 > 1 => VERIFICA POSITIVA" and strains
// of 0). A 40 x 40 column on a 50 x 50 base, 5 cm from every edge with d = 594 mm: every
// gap within 0.1 d = 59.4 mm, no control perimeter stays in the base; the check is said not
// made, with its reason, and the verdict says the checks made all pass. A random footing
// whose quasi-permanent combination bends the top of sections without top bars: no
// concrete stress or bar stress and no crack width of a cracked section with no bar in
// tension (before: "Tens. cls= 60.89", "σs=-837.84 N/mm²"), its reason, and the check fails.
TEST_F(Punzonamento, VerificheNonEseguiteSenzaNumeri)
{
    const EsitoLavoro tira = esegui(riproduzione("u_pull_only"));
    ASSERT_TRUE(tira.risultati);
    EXPECT_TRUE(tira.nelRiepilogo("Il pilastro non comprime la base in alcuna combinazione")) << tira.riepilogo;
    EXPECT_TRUE(tira.nelRiepilogo("Nessun momento positivo al filo del pilastro")) << tira.riepilogo;
    for (const char* nessuno : {"u=0 mm", "a=0.0000 mm", "fcd=0.0000", "Coeff. sicurezza: 60.0000", "non eseguita"})
        EXPECT_FALSE(tira.nelRiepilogo(nessuno)) << nessuno << "\n" << tira.riepilogo;
    EXPECT_TRUE(tira.nelRiepilogo(positive)) << tira.riepilogo;

    const EsitoLavoro coperta = esegui(riproduzione("V4c_sq25"));
    ASSERT_TRUE(coperta.risultati);
    EXPECT_NEAR(coperta.risul.dPunz, 594, 1e-9);
    EXPECT_TRUE(coperta.nelRiepilogo("Verifica non eseguita: il pilastro dista da ogni bordo della base non più di "
                                     "0.1d=59.4 mm (50.0, 50.0, 50.0, 50.0 mm)"))
        << coperta.riepilogo;
    for (const char* nessuno : {"u=0 mm", "a=0.0000 mm", "fcd=0.0000"})
        EXPECT_FALSE(coperta.nelRiepilogo(nessuno)) << nessuno << "\n" << coperta.riepilogo;
    // The punching check not made fails nothing; the base, 5 cm wider than the column each
    // side, fails the struts of its strut-and-tie model alone: nearly vertical (x = 2 x 10 /
    // 8 = 2.5 cm), they carry the column's own stress, 9.57 N/mm² > 0.6 nu' fcd = 7.62.
    std::istringstream righe(coperta.riepilogo);
    int negative = 0;
    for (std::string riga; std::getline(righe, riga);)
        if (riga.find("VERIFICA NEGATIVA") != std::string::npos) {
            ++negative;
            EXPECT_NE(riga.find("Puntone al nodo sotto il pilastro"), std::string::npos) << riga;
        }
    EXPECT_EQ(negative, 2) << coperta.riepilogo;

    const EsitoLavoro servizio = esegui(
        "metodo 1\nprogetto 0\nnormativa 2\napproccio 0\npilastro 50 40\ndimensioni 190 190 225 225 100\n"
        "tronco 35 40 25 30 55\ncls 25\ngammac 1.5\nterreno 37 37 1850 3.75\ntensamm 0 1\nridecc 1\nquota 40\n"
        "comb 2 156028 -0 -2603 17861 3105\ncomb 3 147771 118195 26565 -5845 -7054\ncomb 3 159319 120160 -0 0 0\n"
        "comb 5 116617 80329 -96811 0 0\ncomb 5 100495 -29529 -0 2874 -1266\ncomb 6 -44035 434 74 0 0\n"
        "comb 6 114579 -105798 -40535 -99 2252\ncomb 7 -35704 118 -104 0 0\nsismico 0\nbicchiere 1\ncnr 1\n"
        "pareti 6 6 26 21\naltezze 120 120\ncopriferro 3\nbarre x 27 20\nbarre y 43 12\nstaffoni x 0 12\n"
        "staffoni y 0 12\nchiusi 0\nsle 1\nambiente 2\nsensibile 1\n");
    ASSERT_TRUE(servizio.risultati);
    // Its quasi-permanent combination does not crack the hogged faces: their stress is the
    // uncracked section's.
    EXPECT_TRUE(servizio.nelRiepilogo("Comb. q. per. n.ro 1: M=-153183 Nm;   Tens. cls= 0.30 < 0.45•fck = 9.34 N/mm²"))
        << servizio.riepilogo;
    EXPECT_TRUE(servizio.nelRiepilogo("σs e l'ampiezza delle fessure non si possono calcolare")) << servizio.riepilogo;
    for (const char* nessuno : {"σs=-8", "Tens. cls= 60.89", "Tens. cls= 55.51"})
        EXPECT_FALSE(servizio.nelRiepilogo(nessuno)) << nessuno << "\n" << servizio.riepilogo;
    EXPECT_FALSE(servizio.nelRiepilogo(positive));
}

// A moment that turns the load towards a free edge takes eq. 6.39 with Table 6.1's k of
// c1/c2 (EN 1992-1-1 6.4.3(3)); 6.4.3(4) replaces c1/c2 by c1/2c2 for the eccentricity
// parallel to the edge only (eq. 6.44). A 40 x 40 column (k = 0.60 for c1/c2 = 1, 0.45 for
// c1/2c2 = 0.5) on the left edge of a 400 x 400 x 50 base, N = 50.3 t, My = -5.03 t·m
// towards the edge, 20 Ø16 each way: at the critical perimeter beta = 1 + k M u / (VEd,red
// W1), its u, W1 and M (the column's offset from the centroid times VEd,red less My) as the
// record keeps them. With k = 0.45 beta was 1.5222 and vEd = 0.3587 < vRd,c = 0.3773
// (TUTTE POSITIVE); with k = 0.60 the term grows by 0.60/0.45: beta = 1.6963, vEd =
// 0.3997 > 0.3773, ratio 1.059, and no bars are given: NEGATIVA.
// The same column 222 mm off the edge (N 64 t, My -6.4 t·m), within the near edges' limit:
// beta blends the edge column's reading and the inner one, eq. 6.39 with the signed
// eccentricity about the centroid. With k = 0.45 the blend, 1.3868, lay under its own
// inner reading 1.4760; with k = 0.60 the edge reading on the same perimeter and moment is
// eq. 6.39 as the inner one is, and so is the blend: 1.4760, ratio 1.017, NEGATIVA (1.4748
// on Fig. 6.15's perimeter, straight from the column's sides to the edge, the shorter).
TEST_F(Punzonamento, MomentoVersoIlBordoLiberoEq639)
{
    const EsitoLavoro e = esegui(riproduzione("bordo_0_momento_fuori"));
    ASSERT_TRUE(e.risultati);
    const RisulPunz& u = e.risul.punzU;
    EXPECT_EQ(u.posizione, pilastroBordo);
    ASSERT_TRUE(u.letture.registrate);
    ASSERT_GT(u.letture.M[0], 0);
    // The column the shape form makes is 40 cm to 1e-7.
    EXPECT_NEAR(u.k12[0], 0.60, 1e-7);
    EXPECT_NEAR(u.beta, 1 + u.k12[0] * u.letture.M[0] * u.u / (u.vEdRid * u.w12[0]), 1e-9);
    EXPECT_NEAR(u.beta, 1.6963, 1e-3);
    EXPECT_NEAR(u.rapporto, 1.059, 2e-3);
    EXPECT_FALSE(e.nelRiepilogo(positive)) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("W1=" + std::to_string(static_cast<long>(std::lround(u.w12[0]))) + ", k1=0.6000"))
        << e.riepilogo;

    const EsitoLavoro m = esegui(riproduzione("bordo_mezzo_d_momento_fuori"));
    ASSERT_TRUE(m.risultati);
    const RisulPunz& v = m.risul.punzU;
    EXPECT_EQ(v.posizione, pilastroBordo);
    ASSERT_TRUE(v.letture.registrate);
    ASSERT_GT(v.letture.M[0], 0);
    EXPECT_NEAR(v.k12[0], 0.60, 1e-7);
    const double eq639 = 1 + v.k12[0] * v.letture.M[0] * v.u / (v.vEdRid * v.w12[0]);
    // On the same perimeter with the same outward moment the edge reading now takes eq. 6.39
    // as the inner one does: the blend is that value, no longer below its inner end.
    EXPECT_NEAR(v.beta, eq639, 1e-9);
    EXPECT_GE(v.beta, v.letture.letture[3].valore - 1e-12);
    EXPECT_NEAR(v.beta, 1.4748, 1e-4);
    EXPECT_GT(v.rapporto, 1);
    EXPECT_FALSE(m.nelRiepilogo(positive)) << m.riepilogo;
    char riga[160];
    std::snprintf(riga, sizeof riga, "β=max[(1-w)*β_b+w*β_i; u/u*]=%.4f", v.beta);
    EXPECT_TRUE(m.nelRiepilogo(riga)) << m.riepilogo;
}

// Where the bars are still needed at the outermost perimeter within the base, no perimeter
// ends the rows: the report says so with that perimeter's figures, and never labels it
// u_out, "along which the bars are no longer needed". A 30 x 30 column 81 cm off the left
// edge of a 296 x 200 x 45 base, My = 40 t·m: at 56 t the critical perimeter needs no bars
// (at 60 t it did under the soil's mean pressure, vEd 1.1730 < vRd,c 1.1762 N/mm², but the
// pressure plane puts less soil under the perimeter on this side of the base); at 66 t it does, and up to the base's far edge: no
// perimeter within the base ends the rows, the slab is too thin. (A u_out that passes keeps
// its label: UoutPiuLontanoQualunqueLOrdine.)
TEST_F(Punzonamento, NessunPerimetroEntroLaBaseChiudeLeFile)
{
    const std::string etichetta = "Perimetro di verifica lungo il quale l'armatura per punzonamento non è più richiesta";
    const EsitoLavoro senza = esegui(riproduzione("bordo_81_56t"));
    ASSERT_TRUE(senza.risultati);
    EXPECT_EQ(senza.risul.punzUout.comb, 0);
    EXPECT_TRUE(senza.nelRiepilogo("Non è necessaria armatura a punzonamento")) << senza.riepilogo;
    EXPECT_FALSE(senza.nelRiepilogo("Nessun perimetro entro la base")) << senza.riepilogo;

    const EsitoLavoro aperte = esegui(riproduzione("bordo_81_66t"));
    ASSERT_TRUE(aperte.risultati);
    const RisulPunz& b = aperte.risul.punzUout;
    ASSERT_NE(b.comb, 0);
    EXPECT_GT(b.rapporto, 1);
    EXPECT_FALSE(aperte.nelRiepilogo(etichetta)) << aperte.riepilogo;
    EXPECT_FALSE(aperte.nelRiepilogo("u_out=")) << aperte.riepilogo;
    EXPECT_TRUE(aperte.nelRiepilogo("Armatura a punzonamento. Nessun perimetro entro la base chiude le file di armatura"))
        << aperte.riepilogo;
    char riga[200];
    std::snprintf(riga, sizeof riga, "    u=%.0f mm. Perimetro di verifica più esterno entro la base", b.u);
    EXPECT_TRUE(aperte.nelRiepilogo(riga)) << aperte.riepilogo;
    std::snprintf(riga, sizeof riga, "vEd=β*VEd rid/(u*d)=%.6f N/mm² > vRd,c (β=%.4f nel perimetro più esterno) *** VERIFICA NEGATIVA ***",
                  b.vEdTens, b.beta);
    EXPECT_TRUE(aperte.nelRiepilogo(riga)) << aperte.riepilogo;
    EXPECT_TRUE(aperte.nelRiepilogo(sottile)) << aperte.riepilogo;
    EXPECT_FALSE(aperte.nelRiepilogo(positive));
}
// A 40 x 60 column at the centre of a 180 x 120 x 100 base (NTC 2008), not turned and turned
// by 30 degrees. Turned, its outline at a near the largest gap leaves inside the base only
// a sliver at a far corner, round a column corner with the column on its other side: a
// piece the base cuts off, no control perimeter (EN 1992-1-1 6.4.2, Fig. 6.13). Before, it
// was the critical perimeter: u = 1 mm, beta = 65,118,833.7, vEd = 1,086.7 N/mm² and "Lo
// spessore della base è insufficiente", where the column not turned passes at 0.127.
// (A tall footing: its heavier strut under the column's moment may fail, no punching check.)
TEST_F(Punzonamento, RuotatoSenzaScheggia)
{
    const EsitoLavoro dritto = esegui(riproduzione("ruotato_0"));
    const EsitoLavoro ruotato = esegui(riproduzione("ruotato_30"));
    ASSERT_TRUE(dritto.risultati);
    ASSERT_TRUE(ruotato.risultati);
    for (const EsitoLavoro* e : {&dritto, &ruotato}) {
        const RisulPunz& u = e->risul.punzU;
        ASSERT_NE(u.comb, 0);
        // Any line round the column from edge to edge is no shorter than its outline less
        // its widths along two edges: 2 (400 + 600) - 400 cos 30 - 600 sin 30 - 400 sin 30
        // - 600 cos 30 = 634 mm turned, 1000 not.
        EXPECT_GT(u.u, 634);
        // A beta of eq. 6.39 an engineer can follow, not one of millions: every edge lies
        // within 2d (d = 940 mm) and the critical perimeter is Fig. 6.15's towards a corner,
        // the column some hundreds of millimetres off its centroid: about 6 not turned, 4
        // turned.
        EXPECT_LT(u.beta, 10);
        EXPECT_LT(u.rapporto, 1);
        EXPECT_FALSE(e->nelRiepilogo(sottile)) << e->riepilogo;
        // The only checks that fail are a tall footing's struts, whose heavier one under the
        // column's moment no bar cures: nothing of the punching.
        auto conta = [&](const std::string& t) {
            size_t n = 0;
            for (size_t i = e->riepilogo.find(t); i != std::string::npos; i = e->riepilogo.find(t, i + 1))
                ++n;
            return n;
        };
        EXPECT_EQ(conta("*** VERIFICA NEGATIVA ***"),
                  conta("occorre un pilastro più grande o una base più alta *** VERIFICA NEGATIVA ***"))
            << e->riepilogo;
    }
}

// EN 1992-1-1 6.4.2(4): near an edge the control perimeter is Fig. 6.15's where it is the
// shorter, with the soil inside it.
//   angolo_500 (a 40 x 40 corner column 500 mm off both edges, d = 450, designed): Fig.
//   6.15(c), straight from the column's sides to the edges and a quarter arc, u = 2 (400 +
//   500) + pi/2 a: at a = 707 mm 2,910 mm where the offset outline cut by the base gave
//   3,021 (ratio 0.9994 and no bars); now over 1, and the design lays rows;
//   bordo_60 (a 30 x 30 column 600 mm off one edge, d = 400): Fig. 6.15(b), u = 300 + pi a
//   + 2 (600 + 300): at a = 666.24 mm 4,193 mm where the cut outline gave 4,487 (ratio
//   0.988, TUTTE POSITIVE); now over 1.
TEST_F(Punzonamento, PerimetroFig615VicinoAlBordo)
{
    struct Caso {
        const char* nome;
        double lati;   // the straight parts, mm
        double archi;  // the arcs over a
    };
    const Caso casi[] = {{"angolo_500", 2 * (400 + 500), pi / 2}, {"bordo_60", 300 + 2 * (600 + 300), pi}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const EsitoLavoro e = esegui(riproduzione(c.nome));
        ASSERT_TRUE(e.risultati);
        const RisulQuz& r = e.risul;
        // The critical perimeter, clear of the base's other edges (the hull's corners to a
        // nanometre).
        EXPECT_NEAR(r.punzU.u, c.lati + c.archi * r.punzU.aSuD * r.dPunz, 1e-4) << r.punzU.aSuD;
        EXPECT_GT(r.punzU.rapporto, 1);
    }
}

// EN 1992-1-1 6.4.2(4) takes Fig. 6.15's perimeter towards every edge the basic control
// perimeter at 2d crosses, whatever the gap to the edge opposite. gT170: a 400 x 296.6 x 50
// base (NTC 2018, d = 500 - 40 - 16 = 444 mm) on a 40 x 40 column on its left edge, 866 mm
// (1.95 d) off the bottom edge and 1,700 mm off the top one, N 49.8 t. The bottom edge lies
// within 2d = 888 mm and the top one beyond: the column is a corner column off the bottom
// edge by w = 866/888 = 0.9752 (before, the band of half the gap opposite made it an edge
// column). The critical perimeter is Fig. 6.15's towards
// the corner of the left and bottom edges, at a = 2d: the column's top side, a quarter arc
// and the straight run down to the bottom edge,
//   u = 400 + pi/2 888 + (400 + 866) = 3,060.9 mm,
// with the soil inside it, (400 + 888)(866 + 400 + 888) - (1 - pi/4) 888² = 2,605,125 mm² at
// p = 488,538 N / (4000 x 2966) mm²: VEd,red = 488,538 - 107,273 = 381,265 N; beta weighs
// the corner column's reading by 1 - w and the edge column's (the column's offset from the
// centroid taken as an eccentricity, eq. 6.39: 1.5205, the whole of beta before) by w,
// 1.5198: vEd = beta VEd,red / (u d) = 0.4264 N/mm² over vRd,c = 0.3898, ratio 1.094:
// NEGATIVA (the report reckoned 1.4908 and 0.4182). Before,
// the bottom edge counted only within the band: the cut outline, 3,391.7 mm, gave 0.3884 <
// 0.3898 and TUTTE POSITIVE, where gT175 (the top edge 1,750 mm off, the bottom one near)
// was a corner column and NEGATIVA: an edge no perimeter reaches moved the verdict.
TEST_F(Punzonamento, Fig615VersoOgniBordoCheIlPerimetroDiBaseAttraversa)
{
    const double d = 444, a = 2 * d, V = 49800 * 9.81;
    const double u = 400 + pi / 2 * a + (400 + 866);
    const double A = (400 + a) * (866 + 400 + a) - (1 - pi / 4) * a * a;
    for (auto [nome, lato] : {std::pair{"gT170", 2966.0}, std::pair{"gT175", 3016.0}}) {
        SCOPED_TRACE(nome);
        const double p = V / (4000 * lato);
        const EsitoLavoro e = esegui(riproduzione(nome));
        ASSERT_TRUE(e.risultati);
        const RisulPunz& c = e.risul.punzU;
        ASSERT_NEAR(e.risul.dPunz, d, 1e-9);
        EXPECT_NEAR(c.aSuD, 2, 1e-4);
        EXPECT_NEAR(c.u, u, 0.5);
        EXPECT_NEAR(c.vEdRid, V - A * p, 0.5);
        EXPECT_NEAR(c.vEdTens, c.beta * c.vEdRid / (c.u * d), 1e-9);
        EXPECT_GT(c.rapporto, 1);
        EXPECT_FALSE(e.nelRiepilogo(positive)) << e.riepilogo;
    }
    const EsitoLavoro e = esegui(riproduzione("gT170"));
    ASSERT_TRUE(e.risultati);
    EXPECT_EQ(e.risul.punzU.posizione, pilastroAngolo);
    EXPECT_NEAR(e.risul.punzU.resistenza, 0.3898, 1e-4);
    EXPECT_NEAR(e.risul.punzU.beta, 1.5198, 1e-4);
    EXPECT_LT(e.risul.punzU.beta, 1.5205);
    EXPECT_NEAR(e.risul.punzU.vEdTens, 0.4264, 1e-4);
}

// A 30 x 30 column turned by 30 degrees, its centre 300 mm from the left edge of a 300 x 300
// x 50 base (NTC 2018, d = 444 mm): it reaches 150 (cos 30 + sin 30) = 204.904 mm towards
// the edge, 95.096 mm clear of it, within the near edges' 2d = 888 mm: w = 95.096 / 888 =
// 0.1071. u0 weighs the length with the strip to the edge left out (EN 1992-1-1 6.4.5(3))
// and the whole outline, 4 x 300 = 1,200 mm, each measured on the column's faces: the line
// prints the terms the check weighed, so that u0 recomputes from it. Before, it printed
// only that each term was measured.
TEST_F(Punzonamento, U0DelPilastroRuotatoConISuoiTermini)
{
    const EsitoLavoro e = esegui(riproduzione("ruotato_bordo"));
    ASSERT_TRUE(e.risultati);
    ASSERT_NEAR(e.risul.dPunz, 444, 1e-9);
    const RisulPunz& u0 = e.risul.punzU0;
    EXPECT_EQ(u0.posizione, pilastroBordo);
    const ClasseLetta& c = u0.letture.classe;
    ASSERT_TRUE(c.registrata);
    EXPECT_FALSE(c.lati);
    ASSERT_TRUE(c.staccato[0]);
    const double w = (300 - 150 * (std::cos(pi / 6) + std::sin(pi / 6))) / 888;
    EXPECT_NEAR(c.pesi[0], w, 1e-6);
    EXPECT_NEAR(c.u0Intero, 1200, 1e-6);
    EXPECT_LT(c.u0Bordo1, 1200);
    EXPECT_NEAR(u0.u, (1 - w) * c.u0Bordo1 + w * 1200, 1e-6);
    char riga[200];
    std::snprintf(riga, sizeof riga, "=(1-%.4f)*%.2f+%.4f*%.2f=%.2f mm, ciascun termine misurato sul contorno del pilastro",
                  c.pesi[0], c.u0Bordo1, c.pesi[0], c.u0Intero, u0.u);
    EXPECT_TRUE(e.nelRiepilogo(riga)) << e.riepilogo;
}

// A row of punching bars carries at least what eq. 6.52 asks at the basic control
// perimeter u1 with u1's own beta (EN 1992-1-1 6.4.5(1), 6.4.3): where the critical
// perimeter's demand is the smaller, that floor sizes the rows. gT170 (above): at a = 2d
// the perimeter is Fig. 6.15's, u = 3,060.87 mm, VEd,red = 381,265 N; vRd,c there is
// 0.12 k (100 rhoL fck)^(1/3) (2d/a = 1) with k = 1 + sqrt(200/444) = 1.671163, fck = 24.9
// and rhoL = sqrt(rhoX rhoY) of 20 Ø16 + 10 Ø12 closed stirrup-bars each way, 5,152.2 mm²,
// over 2,966 mm across x and 3,064 of the 4,000 mm across y (6d + c, EN 1992-1-1
// 6.4.4(1)): rhoX = 5152.2 / (2966 x 444) = 0.0039124, rhoY = 5152.2 (3064/4000) / (4000 x
// 444) = 0.0022222, rhoL = 0.0029486, vRd,c = 0.38976 MPa (above vmin = 0.37731); fywd,ef =
// 250 + 0.25 x 444 = 361 MPa; beta_u1 as the check printed it with u0, sr of the rows laid.
// Asw = (beta_u1 VEd,red / (u d) - 0.75 vRd,c) u d / (1.5 (d/sr) fywd,ef sin 45): 350.42 mm².
// The bottom edge, within 2d, is now one of the corner column's: u1 is the critical
// perimeter itself, with the same beta, and asks as much (before, u1 ran on past the bottom
// edge and its floor, 311.73, sized the rows over the critical perimeter's 304.44).
TEST_F(Punzonamento, FilaNonSottoEq652AlPerimetroDiBase)
{
    const EsitoLavoro e = esegui(riproduzione("gT170"));
    ASSERT_TRUE(e.risultati);
    const RisulQuz& r = e.risul;
    const double d = 444, a = 2 * d, V = 49800 * 9.81, p = V / (4000 * 2966.0);
    const double u = 400 + pi / 2 * a + (400 + 866);
    const double vEdRid = V - ((400 + a) * (866 + 400 + a) - (1 - pi / 4) * a * a) * p;
    const double As = 20 * pi * 16 * 16 / 4 + 10 * pi * 12 * 12 / 4;
    const double rhoL = std::sqrt(As / (2966 * d) * As * (3064.0 / 4000) / (4000 * d));
    const double vRdc = 0.12 * (1 + std::sqrt(200 / d)) * std::cbrt(100 * rhoL * 24.9);
    EXPECT_NEAR(vRdc, 0.38976, 1e-5);
    ASSERT_NEAR(r.fywdEff, 361, 1e-9);
    ASSERT_GT(r.srPunz, 0);
    const double beta = r.punzU0.beta;
    const double asw = (beta * vEdRid / (u * d) - 0.75 * vRdc) * u * d / (1.5 * (d / r.srPunz) * 361 * std::sin(pi / 4));
    EXPECT_NEAR(r.aswFila, asw, 1e-4 * asw);
    EXPECT_NEAR(r.aswFila, 350.42, 0.01);
    // The perimeter the rows are sized for is u1's, with u1's beta, and the critical one asks less.
    EXPECT_NEAR(r.punzUAsw.aSuD, 2, 1e-9);
    EXPECT_EQ(r.punzUAsw.beta, beta);
    EXPECT_NEAR(aswDelPerimetro(r, r.punzU), asw, 1e-6 * asw);
}

// u_out is where vEd falls to vRd,c with the critical perimeter's beta on every perimeter
// (EN 1992-1-1 eq. 6.54, u_out = beta VEd / (vRd,c d)), when that lies beyond where each
// perimeter's own, smaller, beta lets it fall. e_circ_10: a circular column (R = 200 mm)
// whose centre stands 300 mm off the left edge of a 230 x 200 x 45 base, d = 400 mm,
// VEd = 80,000 x 9.81 = 784,800 N, mean soil pressure p = VEd / (2300 x 2000); the critical
// perimeter's beta 1.346805 (printed; on Fig. 6.15's perimeter towards the left edge).
// Past a = 800 mm the circle of radius r = 200 + a leaves the base on the left, top and
// bottom edges, which are then near (its own outline crosses them, EN 1992-1-1 6.4.2(4)):
// of the candidates, the circle cut by the base keeps the arc between the top and bottom
// edges, 2 r asin(1000/r), and Fig. 6.15's towards the top edge (or its twin towards the
// bottom one) the straight run x = r from the centre's level up to the top edge, 1000, and
// the arc down to the bottom edge, r asin(1000/r): shorter, since asin(x) > x. Its area in
// the base: (300 + r) 1000 above the centre, 300,000 + (1000 sqrt(r² - 1000²) + r²
// asin(1000/r))/2 below. vRd,c = vmin 2d/a with vmin = 0.035 k^1.5 sqrt(fck) = 0.389546
// MPa (k = 1.7071, fck = 24.9; NTC 2018 eq. 4.1.23), above CRd,c k (100 rho fck)^1/3.
// beta (VEd - A p) / (u d) = vRd,c at a = 1470.846 mm (a/d 3.677116); there the rows
// (EN 1992-1-1 9.4.3(1), 6.4.5(4)): L = a - 1.5 d = 870.846, the first row at 0.5 d, the
// bar's reach d - c = 360: 3 rows, sr = (870.846 - 200 - 360) / 2 = 155.42 mm. Before, the
// circle cut by the base alone gave u_out at a = 1522.101 mm, sr = 181.051 mm; and before
// that, u_out was where each perimeter's own beta let vEd fall, a = 1466.5 mm.
TEST_F(Punzonamento, UoutColBetaDelPerimetroCritico)
{
    const EsitoLavoro e = esegui(riproduzione("e_circ_10"));
    ASSERT_TRUE(e.risultati);
    const RisulQuz& r = e.risul;
    const double d = 400, V = 80000 * 9.81, p = V / (2300 * 2000.0), beta = r.punzU.beta;
    const double vMin = 0.035 * std::pow(1 + std::sqrt(200 / d), 1.5) * std::sqrt(24.9);
    ASSERT_NEAR(r.dPunz, d, 1e-9);
    EXPECT_NEAR(beta, 1.346805, 1e-6);
    auto rapporto = [&](double a) {
        const double raggio = 200 + a, s = std::asin(1000 / raggio);
        const double u = 1000 + raggio * s;
        const double A = (300 + raggio) * 1000 + 300000 + (1000 * std::sqrt(raggio * raggio - 1e6) + raggio * raggio * s) / 2;
        return beta * (V - A * p) / (u * d) / (vMin * 2 * d / a);
    };
    double lo = 1000, hi = 1750;
    for (int i = 0; i < 100; ++i)
        (rapporto((lo + hi) / 2) >= 1 ? lo : hi) = (lo + hi) / 2;
    EXPECT_NEAR(lo, 1470.846, 1e-3);
    EXPECT_NEAR(r.punzUout.aSuD, lo / d, 2e-4);
    EXPECT_NEAR(r.punzUout.beta, beta, 1e-12);
    EXPECT_LT(r.punzUout.rapporto, 1);
    EXPECT_EQ(r.nFilePunz, 3);
    EXPECT_NEAR(r.srPunz, (r.punzUout.aSuD * d - 1.5 * d - 0.5 * d - (d - 40)) / 2, 1e-6);
    EXPECT_NEAR(r.srPunz, 155.42, 0.1);
    EXPECT_NEAR(r.aswTotale, 3 * r.aswFila, 1e-9 * r.aswTotale);
    EXPECT_TRUE(e.nelRiepilogo(positive)) << e.riepilogo;
}

// EN 1992-1-1 6.4.2(1), (4): the control perimeter is the shortest of the clause's own
// candidates, the basic outline cut by the base and Fig. 6.15's towards each near edge and
// each corner of two near edges. pari: a 40 x 40 column centred between two x edges
// 843.6 mm off (As = Ad = 104.36 cm, the base 400 cm in y), d = 500 - 40 - 10 = 450 mm,
// N 170 t; piu_15mm the same with the right gap 845.1 mm. The critical distance a lies
// within both gaps, so Fig. 6.15(b) towards the nearer edge is the shortest: the column's
// far side, a half turn round it and the two runs to the edge,
//   u = 400 + 2 (843.6 + 400) + pi a (the whole outline, 1600 + 2 pi a, is longer by
//   pi a - 1287.2 > 0 at a > 410 mm; towards the farther edge longer by 3 mm),
// with the soil under (843.6 + 400)(400 + 2a) + 400 a + pi a²/2. Before, equal gaps took
// neither edge (the outline cut by both, 5,174 mm, 0.981, TUTTE POSITIVE) where 1.5 mm more
// took Fig. 6.15 (4,501 mm, 1.093, NEGATIVA): now both 4,500.5 mm at a = 513.54 mm and
// NEGATIVA, the same to 1e-3.
TEST_F(Punzonamento, IlPiuCortoDeiCandidatiTraDueBordiOpposti)
{
    const double V = 170000 * 9.81, g = 843.6;
    double rapporti[2] = {0, 0};
    int i = 0;
    for (auto [nome, lato] : {std::pair{"pari", 2087.2}, std::pair{"piu_15mm", 2088.7}}) {
        SCOPED_TRACE(nome);
        const EsitoLavoro e = esegui(riproduzione(nome));
        ASSERT_TRUE(e.risultati);
        const RisulPunz& c = e.risul.punzU;
        const double d = e.risul.dPunz, a = c.aSuD * d;
        ASSERT_NEAR(d, 450, 1e-9);
        ASSERT_LT(a, g);
        EXPECT_NEAR(c.u, 400 + 2 * (g + 400) + pi * a, 1e-3);
        EXPECT_LT(c.u, 1600 + 2 * pi * a);
        const double A = (g + 400) * (400 + 2 * a) + 400 * a + pi * a * a / 2;
        EXPECT_NEAR(c.vEdRid, V - A * V / (lato * 4000), 0.5);
        EXPECT_NEAR(c.vEdTens, c.beta * c.vEdRid / (c.u * d), 1e-9);
        EXPECT_GT(c.rapporto, 1.09);
        EXPECT_FALSE(e.nelRiepilogo(positive)) << e.riepilogo;
        rapporti[i++] = c.rapporto;
    }
    EXPECT_NEAR(rapporti[0], rapporti[1], 1e-3);
}

// An edge that lies beyond every perimeter moves neither the column's class nor its
// perimeter (EN 1992-1-1 6.4.2(4)). far_1324: a 30 x 40 column 700 mm off the -x and -y
// edges of a 290 x 242.4 x 45 base, d = 450 - 40 - 10 - 10 = 390 mm (the y bars a diameter
// higher), N 140 t: both edges lie within 2d = 780 mm, the column is a corner column and
// its perimeter Fig. 6.15(c)'s towards their corner: straight from the column's sides to
// the edges and a quarter turn round it,
//   u = (700 + 300) + (700 + 400) + pi/2 a,
// with the soil under (1000 + a)(1100 + a) - (1 - pi/4) a². far_1600 moves the +y edge from
// 1,324 to 1,600 mm off, beyond every perimeter in both: the same class, u0 and u1's beta,
// the same perimeter (its distance moves with the base's mean pressure only). Before, the
// +y edge within twice the 700 mm gap made the column an edge column: one edge's
// perimeter, 3,494 mm, 0.9745 TUTTE POSITIVE, where far_1600 took the corner's, 2,953 mm,
// 1.1402 NEGATIVA. Now 1.062 and 1.140, both NEGATIVA.
TEST_F(Punzonamento, BordoOltreOgniPerimetroNonSpostaIlPerimetro)
{
    const double V = 140000 * 9.81;
    double u0 = 0, beta1 = 0;
    for (auto [nome, lato] : {std::pair{"far_1324", 2424.0}, std::pair{"far_1600", 2700.0}}) {
        SCOPED_TRACE(nome);
        const EsitoLavoro e = esegui(riproduzione(nome));
        ASSERT_TRUE(e.risultati);
        const RisulPunz& c = e.risul.punzU;
        const double d = e.risul.dPunz, a = c.aSuD * d;
        ASSERT_NEAR(d, 390, 1e-9);
        EXPECT_EQ(c.posizione, pilastroAngolo);
        ASSERT_LT(a, 1324 - 200);
        EXPECT_NEAR(c.u, 2100 + pi / 2 * a, 1e-3);
        const double A = (1000 + a) * (1100 + a) - (1 - pi / 4) * a * a;
        EXPECT_NEAR(c.vEdRid, V - A * V / (2900 * lato), 0.5);
        EXPECT_NEAR(c.vEdTens, c.beta * c.vEdRid / (c.u * d), 1e-9);
        EXPECT_GT(c.rapporto, 1.05);
        EXPECT_FALSE(e.nelRiepilogo(positive)) << e.riepilogo;
        if (u0 == 0) {
            u0 = e.risul.punzU0.u, beta1 = e.risul.punzU0.beta;
        } else {
            EXPECT_EQ(e.risul.punzU0.u, u0);
            EXPECT_EQ(e.risul.punzU0.beta, beta1);
        }
    }
}

// A run of the perimeter along a free edge is the edge, left out of u (EN 1992-1-1
// 6.4.2(4), "excluding the unsupported edges"), within a millimetre. p898: a 50 x 60
// column centred on a 130 x 130 x 45 base, d = (403 + 389)/2 = 396 mm: the gaps are 400 mm
// in x and 350 in y. Past a = 399 mm the outline's 600 mm runs lie within a millimetre of
// the x edges, and the outline and every Fig. 6.15 perimeter are left with pieces the base
// cuts off at its corners; the last perimeter round the column is Fig. 6.15(c)'s towards a
// corner: the run along the column's far side 950 mm long (from the edge across it, 300
// + 650), 400 - a off the far x edge, and the arc round the column's far corner to the y
// edge, a asin(350 / a):
//   u = 950 + a asin(350 / a).
// Before, the runs 0.1 mm inside the x edges counted: 2,905 mm, 0.894; 0.1 mm wider, one
// was left out: 2,305 mm, 1.027. Now both take the corner's perimeter, no run within a
// millimetre of an edge, over 1.7.
TEST_F(Punzonamento, TrattoLungoUnBordoLiberoEIlBordo)
{
    for (const char* nome : {"p898", "p898_x01"}) {
        SCOPED_TRACE(nome);
        const EsitoLavoro e = esegui(riproduzione(nome));
        ASSERT_TRUE(e.risultati);
        const RisulPunz& c = e.risul.punzU;
        const double d = e.risul.dPunz, a = c.aSuD * d;
        ASSERT_NEAR(d, 396, 1e-9);
        EXPECT_GE(400 - a, 1);
        EXPECT_NEAR(c.u, 950 + a * std::asin(350 / a), 1e-3);
        EXPECT_GT(c.rapporto, 1.7);
        EXPECT_FALSE(e.nelRiepilogo(positive)) << e.riepilogo;
    }
}

// A 40 x 40 column at the centre of a 340 x 380 x 100 base (CIRSOC 201), N 274 t and a
// moment about x, and the same base 0.1 mm longer on its +y side. Past 2d the four
// candidates of Fig. 6.15 towards the base's corners are the shortest, twins: from a side
// edge straight along the column's far face, and round its far corner to the other side
// edge, u = 1900 + a asin(1500 / a) (gap to the x edges 1500 mm). Those towards the +y
// corners need bars (1.07) until their straight run comes within 1 mm of the -y edge and
// is the edge (a = 1699 mm): no perimeter is left of them. Those towards the -y corners
// need none (0.955). On the longer base the +y ones end 0.1 mm before the -y ones; the
// ratio found just past 1699 mm was the -y ones' and the rows ended there: u_out within
// the base, no bars asked, where the footing 0.1 mm shorter needs them out to the edge.
// A candidate that still needs bars where it ends needs them out to the base's edge.
TEST_F(Punzonamento, UnCandidatoCheFinisceSulBordoChiedeLeBarreFinoAlBordo)
{
    for (const char* nome : {"centrato_380", "centrato_380_01"}) {
        SCOPED_TRACE(nome);
        const EsitoLavoro e = esegui(riproduzione(nome));
        ASSERT_TRUE(e.risultati);
        const RisulPunz& b = e.risul.punzUout;
        ASSERT_NE(b.comb, 0);
        const double a = b.aSuD * e.risul.dPunz;
        EXPECT_NEAR(a, 1699, 1e-3);
        EXPECT_NEAR(b.u, 1900 + a * std::asin(1500 / a), 1e-2);
        EXPECT_GT(b.rapporto, 1.05);
        EXPECT_TRUE(e.nelRiepilogo("Armatura a punzonamento. Nessun perimetro entro la base chiude le file di armatura"))
            << e.riepilogo;
        EXPECT_FALSE(e.nelRiepilogo(positive));
    }
}

// A tall NTC 2008 footing in part lifted (gemelli_alto) whose critical perimeter, 1 mm inside
// the far edge, is one of two mirrored Fig. 6.15 candidates as short as each other: the
// check holds on both, and the worse needs bars (1.0036). With the base 0.1 mm wider on +x
// (gemelli_alto_x01) the two differ by a tenth of a millimetre: only the shorter was checked,
// the better of the two (0.9956), and the footing needed no punching bars. Candidates within
// the millimetre the outline is measured to are twins: both are checked on either base.
TEST_F(Punzonamento, CandidatiEntroIlMillimetroSonoGemelli)
{
    const EsitoLavoro a = esegui(riproduzione("gemelli_alto")), b = esegui(riproduzione("gemelli_alto_x01"));
    ASSERT_TRUE(a.risultati);
    ASSERT_TRUE(b.risultati);
    const RisulPunz &u = a.risul.punzU, &v = b.risul.punzU;
    EXPECT_NEAR(u.aSuD * a.risul.dPunz, v.aSuD * b.risul.dPunz, 0.01);
    EXPECT_NEAR(u.u, v.u, 0.2);
    EXPECT_GT(u.rapporto, 1.003);
    EXPECT_NEAR(v.rapporto, u.rapporto, 2e-4);
    for (const EsitoLavoro* e : {&a, &b}) {
        EXPECT_TRUE(e->nelRiepilogo("Armatura a punzonamento. Nessun perimetro entro la base chiude le file di armatura"))
            << e->riepilogo;
        EXPECT_FALSE(e->nelRiepilogo(positive));
    }
}

// An edge column and its mirror image take one u0 and one stress along it (EN 1992-1-1
// 6.4.5(3)): where the perimeter's outline runs along the base's edge itself, the region
// whose soil it holds is bounded by the edge in both, whichever side of the edge's line the
// rounding puts the run (seed 88132 no. 671 read 3.34394 and 3.34587 N/mm²).
TEST_F(Punzonamento, UnPilastroAlBordoESuaImmagineSpeculareHannoUnoU0)
{
    const EsitoLavoro a = esegui(riproduzione("specchio_y")), b = esegui(riproduzione("specchio_y_m"));
    ASSERT_TRUE(a.risultati);
    ASSERT_TRUE(b.risultati);
    EXPECT_NEAR(a.risul.punzU0.u, b.risul.punzU0.u, 1e-6 * a.risul.punzU0.u);
    EXPECT_NEAR(a.risul.punzU0.vEdTens, b.risul.punzU0.vEdTens, 1e-6 * a.risul.punzU0.vEdTens);
    EXPECT_NEAR(a.risul.punzU.rapporto, b.risul.punzU.rapporto, 1e-6 * a.risul.punzU.rapporto);
}
