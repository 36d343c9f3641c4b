#include "section_engine/calc_sl.h"

#include "platform/interfaccia_utente.h"
#include "sezione_prova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

using std::numbers::pi;

namespace {

std::unique_ptr<CalcSl> crea(SezioneProva& s)
{
    auto c = std::make_unique<CalcSl>(&s.risul, &s.nFerri, s.aree.data(), s.pFerri.data(),
                                      &s.mat, &s.forma, &s.soll, nullptr, nullptr, nullptr,
                                      OpzioniCalcSl{}, s.opz);
    c->impostaResistenzeAssiali();
    return c;
}

// 30 x 50 of C25/30 with 4 bars of 16 mm on each long face, 4 cm from the faces.
void trave30x50(SezioneProva& s)
{
    s.rettangolo(30, 50);
    s.materialeNtc2008();
    for (double y : {-21.0, 21.0})
        for (double x : {-11.0, -11.0 / 3, 11.0 / 3, 11.0})
            s.ferro(x, y, 16);
}

TEST(CalcSlImpostazione, AreaBaricentroEAssiPrincipali)
{
    SezioneProva s;
    s.poligono({{0, 0}, {0, 50}, {30, 50}, {30, 0}});
    s.materialeNtc2008();
    s.combinazione(-1000, 500, 0, 10, 0);
    auto c = crea(s);
    EXPECT_DOUBLE_EQ(s.risul.areaSezione, 1500);
    EXPECT_DOUBLE_EQ(s.risul.xBaricentroSezione, 15);
    EXPECT_DOUBLE_EQ(s.risul.yBaricentroSezione, 25);
    EXPECT_DOUBLE_EQ(c->alfaAssiPrincipali(), 0);
    // N moved to the centroid: Mx - N yg, My + N xg.
    EXPECT_DOUBLE_EQ(s.soll.Mx[0], 500 + 1000 * 25);
    EXPECT_DOUBLE_EQ(s.soll.My[0], -1000 * 15);

    // A flat rectangle turns its axes by a quarter.
    SezioneProva p;
    p.rettangolo(50, 30);
    p.materialeNtc2008();
    p.combinazione(0, 700, 0, 0, 0);
    auto d = crea(p);
    EXPECT_NEAR(std::fabs(d->alfaAssiPrincipali()), pi / 2, 1e-12);
    EXPECT_NEAR(p.soll.Mx[0], 0, 1e-9);
    EXPECT_NEAR(std::fabs(p.soll.My[0]), 700, 1e-9);

    SezioneProva k;
    k.cerchio(20);
    k.materialeNtc2008();
    crea(k);
    EXPECT_DOUBLE_EQ(k.risul.areaSezione, 400 * pi);
    EXPECT_DOUBLE_EQ(k.forma.area, 400 * pi);
}

TEST(CalcSlImpostazione, EccentricitaMinime)
{
    SezioneProva s;
    trave30x50(s);
    auto c = crea(s);
    double e2 = 0, e1 = 0, d2 = 0, d1 = 0;
    c->eccentricitaMinime(&e2, &e1, &d2, &d1);   // NTC 2008: 5 % of the depth, at least 2 cm
    EXPECT_DOUBLE_EQ(d1, 50);
    EXPECT_DOUBLE_EQ(e1, 2.5);
    EXPECT_DOUBLE_EQ(d2, 30);
    EXPECT_DOUBLE_EQ(e2, 2.0);
}

TEST(CalcSlDominio, ResistenzeAssiali)
{
    SezioneProva s;
    trave30x50(s);
    auto c = crea(s);
    const CalcSl::ResistenzeAssiali a = c->impostaResistenzeAssiali();
    const double as = 8 * 16 * 16 * pi * 0.0025;
    EXPECT_NEAR(a.nT, as * s.mat.fyd, 1e-6);
    EXPECT_NEAR(a.nC, -(s.mat.fcd * 1500 + as * s.mat.fyd), 1e-6);
    EXPECT_NEAR(s.risul.nRd, -0.8 * s.mat.fcd * 1500 - as * s.mat.fyd, 1e-6);
    EXPECT_NEAR(a.mxT, 0, 1e-6);
    EXPECT_NEAR(a.mxC, 0, 1e-6);
}

// Resisting moments worked by hand with the parabola-rectangle block (0.810 b x fcd at
// 0.416 x from the top) and the bars of both faces: pure bending 1 380 803 kg cm; at
// N = -50 t 2 300 845 kg cm; at N = -150 t 2 189 929 kg cm.
TEST(CalcSlDominio, FlessioneRettaCalcolataAMano)
{
    struct Caso {
        double n, mRd;
    };
    for (const Caso& k : {Caso{0, 1380803}, Caso{-50000, 2300845}, Caso{-150000, 2189929}}) {
        for (double segno : {1.0, -1.0}) {
            SCOPED_TRACE(testing::Message() << "N " << k.n << " sign " << segno);
            SezioneProva s;
            trave30x50(s);
            s.combinazione(k.n, segno * 1000000, 0);
            auto c = crea(s);
            const CalcSl::PianoUltimo p = c->pianoNCostante(0);
            ASSERT_TRUE(p.converge);
            double sic = p.sicurezza;
            EXPECT_NEAR(sic, k.mRd / 1e6, 0.004 * k.mRd / 1e6);
            EXPECT_NEAR(p.myRes, 0, 1e-3 * k.mRd);
            // The plane matches N within 1e-5 of the force span of its region.
            EXPECT_NEAR(p.nRes, k.n, 5.0);
        }
    }
}

TEST(CalcSlDominio, SezioneSimmetricaDaOgniDirezione)
{
    // A 40 x 40 square with a bar at each corner answers the same in the four diagonal
    // directions, and its resisting moment lies along the load.
    double primo = 0;
    for (double a : {pi / 4, 3 * pi / 4, -pi / 4, -3 * pi / 4}) {
        SezioneProva s;
        s.rettangolo(40, 40);
        s.materialeNtc2008();
        for (Vertice v : {Vertice{-16, -16}, {-16, 16}, {16, 16}, {16, -16}})
            s.ferro(v.x, v.y, 20);
        s.combinazione(-30000, 1e6 * std::cos(a), 1e6 * std::sin(a));
        auto c = crea(s);
        const CalcSl::PianoUltimo p = c->pianoNCostante(0);
        ASSERT_TRUE(p.converge) << a;
        double sic = p.sicurezza;
        EXPECT_NEAR(std::atan2(p.myRes, p.mxRes), a, 0.002);
        if (primo == 0)
            primo = sic;
        EXPECT_NEAR(sic, primo, 0.002 * primo);
    }
}

TEST(CalcSlDominio, RicercaRadialeSulBordoDelDominio)
{
    SezioneProva s;
    trave30x50(s);
    s.combinazione(-40000, 800000, 0);
    auto c = crea(s);
    const CalcSl::PianoUltimo p = c->pianoRadiale(0);
    ASSERT_TRUE(p.converge);
    const double f = p.sicurezza;
    EXPECT_GT(f, 1);
    // The load scaled by the factor lies on the domain: at its N the factor is 1.
    SezioneProva t;
    trave30x50(t);
    t.combinazione(-40000 * f, 800000 * f, 0);
    auto d = crea(t);
    EXPECT_NEAR(d->pianoNCostante(0).sicurezza, 1.0, 0.005);

    SezioneProva z;
    trave30x50(z);
    z.combinazione(-40000, 0.5, 0.5);
    auto e = crea(z);
    const CalcSl::PianoUltimo nulli = e->pianoRadiale(0);
    EXPECT_EQ(nulli.sicurezza, 0);
    EXPECT_TRUE(nulli.momentiNulli);
}

TEST(CalcSlDominio, SforzoAssialeCentrato)
{
    SezioneProva s;
    trave30x50(s);
    s.combinazione(-100000, 0, 0);
    s.combinazione(20000, 0, 0);
    auto c = crea(s);
    const CalcSl::PianoUltimo p = c->pianoNCostante(0);
    EXPECT_NEAR(p.sicurezza, -s.risul.nRd / 100000, 1e-9);
    // Uniform shortening of eps_c2 at the end of the compression region (pivot C).
    EXPECT_DOUBLE_EQ(p.deformFerri[0], -s.mat.epsC2);
    EXPECT_EQ(p.regione, 3);
    const CalcSl::PianoUltimo q = c->pianoNCostante(1);
    EXPECT_NEAR(q.sicurezza, s.risul.nRdTrazione / 20000, 1e-9);
    EXPECT_EQ(q.regione, 1);
    // Every bar stretched to the ultimate strain of the steel.
    EXPECT_DOUBLE_EQ(q.deformFerri[0], s.mat.epsUd);
}

TEST(CalcSlDominio, FuoriDominioSenzaFerri)
{
    SezioneProva s;
    s.rettangolo(30, 50);
    s.materialeNtc2008();
    s.combinazione(5000, 100000, 0);     // tension: no plane of plain concrete carries it
    s.combinazione(-50000, 100000, 0);   // plain concrete in compression and bending
    auto c = crea(s);
    const CalcSl::PianoUltimo p = c->pianoNCostante(0);
    EXPECT_EQ(p.sicurezza, -1);
    EXPECT_FALSE(p.converge);
    const CalcSl::PianoUltimo q = c->pianoNCostante(1);
    EXPECT_TRUE(q.converge);
    const double f = q.sicurezza;
    // Plain concrete: the block 0.810 b x fcd = 50 t gives x and the lever h/2 - 0.416 x.
    double x = 50000 / (0.8095238 * 30 * s.mat.fcd);
    EXPECT_NEAR(f, 50000 * (25 - 0.41597 * x) / 100000, 0.01 * f);
}

TEST(CalcSlDominio, LeggiDeiMateriali)
{
    SezioneProva s;
    trave30x50(s);
    auto c = crea(s);
    const MaterialeSezione& m = s.mat;
    EXPECT_DOUBLE_EQ(c->tensioneCls(0.001), 0);
    EXPECT_DOUBLE_EQ(c->tensioneCls(-0.003), -m.fcdDominio);
    EXPECT_NEAR(c->tensioneCls(-0.001), -0.75 * m.fcdDominio, 1e-9);   // 1 - (1 - 0.5)^2
    EXPECT_NEAR(c->tensioneAcciaio(0.001), m.esAcciaio * 0.001, 1e-9);
    EXPECT_DOUBLE_EQ(c->tensioneAcciaio(-0.01), -m.fyd);

    // The foreign codes' stress block: nothing above -(1 - beta1) eps_cu.
    SezioneProva e;
    trave30x50(e);
    e.opz.codiceNormativa = normativa::aci318_08;
    e.mat.leggeCls = 0;
    e.mat.fck = 280;
    e.mat.alfaCc = 0.85;
    auto d = crea(e);
    EXPECT_EQ(d->tensioneCls(-0.0006), 0);
    EXPECT_DOUBLE_EQ(d->tensioneCls(-0.0008), -0.85 * 280);
}

TEST(CalcSlDominio, ParabolaDeiCodiciEsteri)
{
    // EN 1992-1-1 eq. 3.17: sigma = fcd [1 - (1 - eps/eps_c2)^n] up to eps_c2 = 0.002, then
    // fcd: the parabola-rectangle (law 1) and the power curve alone (law 2), which beyond
    // eps_c2 keeps fcd as well. Compression negative.
    //   n = 2: eps 0.001 -> 1 - 0.5^2 = 0.75; 0.0015 -> 1 - 0.25^2 = 0.9375; 0.003 -> 1.
    //   n = 1.75: eps 0.001 -> 1 - 0.5^1.75 = 0.702698.
    struct Caso { int legge; double n, eps, rapporto; };
    const Caso casi[] = {{2, 2, -0.001, 0.75},   {2, 2, -0.0015, 0.9375}, {2, 2, -0.003, 1},
                         {1, 2, -0.001, 0.75},   {1, 2, -0.003, 1},       {2, 1.75, -0.001, 0.702698},
                         {2, 2, 0.0005, 0}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << "law " << k.legge << " n " << k.n << " eps " << k.eps);
        SezioneProva e;
        trave30x50(e);
        e.opz.codiceNormativa = normativa::aci318_08;
        e.mat.leggeCls = k.legge;
        e.mat.esponenteParabola = k.n;
        e.mat.alfaCc = 0.85;
        auto d = crea(e);
        const double fcd = 0.85 * e.mat.fck;   // ACI 318: 0.85 f'c
        EXPECT_NEAR(d->tensioneCls(k.eps), -k.rapporto * fcd, 1e-6 * fcd);
    }
}

TEST(CalcSlDominio, CompressioneForteNellaRegioneTre)
{
    // Region 3 runs from (-eps_cu at the top, 0 at the bottom), about 0.81 b h fcd + the
    // bars = -212 t here, to the uniform -eps_c2 of the squash load, fcd b h + As fyd =
    // -(144.4 x 1500 + 16.08 x 3990) = -280.8 t. N = -250 t with a small moment lies
    // between them: the plane is found there and matches N.
    SezioneProva s;
    trave30x50(s);
    s.combinazione(-250000, 100000, 0);
    auto c = crea(s);
    const CalcSl::PianoUltimo p = c->pianoNCostante(0);
    ASSERT_TRUE(p.converge);
    double sic = p.sicurezza;
    EXPECT_EQ(p.regione, 3);
    EXPECT_NEAR(p.nRes, -250000, 5.0);
    EXPECT_GT(sic, 1);
}

// ACI 318-08 9.3.2.2 and 10.3.4 on the final state: 0.65 up to the yield strain of the
// extreme stretched bar, 0.9 from 0.005, linear between.
double phiDelloStato(const CalcSl::PianoUltimo& p, const MaterialeSezione& m)
{
    double et = *std::max_element(p.deformFerri.begin(), p.deformFerri.end());
    double ey = m.fyd / m.esAcciaio;
    return et <= ey ? 0.65 : et >= 0.005 ? 0.9 : 0.65 + 0.25 * (et - ey) / (0.005 - ey);
}

TEST(CalcSlDominio, FattorePhiDelACIDallaDeformazioneDelFerroTeso)
{
    // ACI 318-08 9.3.2.2 and 10.3.4: phi = 0.65 while the net tensile strain of the
    // extreme bar eps_t stays within eps_y = fy/Es, 0.9 from eps_t = 0.005 (tension
    // controlled), linear between; 9.3.2 applies it to the pair, so the state is the one
    // at Pn = Pu / phi and the safety factor is phi Mn / Mu. The beam 30 x 50 with 4 bars
    // of 16 mm a face, parabola-rectangle, from tension controlled to compression
    // controlled.
    for (double n : {0.0, -93000.0, -125000.0, -200000.0}) {
        SCOPED_TRACE(n);
        SezioneProva s;
        trave30x50(s);
        s.opz.codiceNormativa = normativa::aci318_08;
        s.mat.leggeCls = 1;
        s.mat.alfaCc = 0.85;
        s.combinazione(n, 1e6, 0);
        auto c = crea(s);
        const CalcSl::PianoUltimo p = c->pianoNCostante(0);
        ASSERT_TRUE(p.converge);
        double sic = p.sicurezza;
        double phi = phiDelloStato(p, s.mat);
        EXPECT_NEAR(phi * p.nRes, n, 5.0);
        double mn = std::hypot(p.mxRes - p.cx, p.myRes - p.cy);
        EXPECT_NEAR(sic, phi * mn / 1e6, 1e-6 * sic);   // phi is halved to 1e-7
    }
}

// The beam of trave30x50 by ACI 318-08 with the default concrete law, the equivalent
// rectangular block: f'c = 25 MPa, grade 40 bars (fy = 280 MPa), Es = 200 000 MPa,
// eps_cu = 0.003 (10.2.3), beta1 = 0.85 (10.2.7.3, f'c <= 28 MPa), in kg/cm².
void traveACI(SezioneProva& s)
{
    const double k = 10.19367991845056;
    trave30x50(s);
    s.opz.codiceNormativa = normativa::aci318_08;
    s.mat.leggeCls = 0;
    s.mat.parabolaRettangolo = 0;
    s.mat.alfaCc = 0.85;
    s.mat.fck = 25 * k;
    s.mat.fyd = 280 * k;
    s.mat.esAcciaio = 200000 * k;
    s.mat.epsCu = 0.003;
    s.mat.beta1Cls = 0.85;
}

// Pure bending by ACI 318-08 worked by hand. Equilibrium (10.2.7.1, the block 0.85 f'c over
// a = beta1 c; the bars by their strain, the concrete they displace not deducted):
//   0.85 f'c b beta1 c + As' Es eps_cu (c - d') / c = As fy, d' = 4 cm, d = 46 cm,
//   As = As' = 4 x 2.0106 = 8.0425 cm², 0.85 f'c = 216.62, fy = 2854.23 kg/cm²;
//   c = 4.0487 cm, a = 3.4414 cm, top bars at 73.5 kg/cm², C = 22 364 kg, As fy = 22 955 kg.
//   Mn about the centroid = As fy 21 + As' s' 21 + C (25 - a/2) = 1 015 087 kg cm
//   (Whitney's As fy (d - a/2) with a = As fy / (0.85 f'c b), bars above ignored: 1 015 391).
//   eps_t = 0.003 (46 - c) / c = 0.031 >= 0.005: tension controlled, phi = 0.9 (9.3.2.2,
//   10.3.4), phi Mn = 913 579 kg cm.
TEST(CalcSlDominio, FlessioneACIConBloccoRettangolare)
{
    for (double segno : {1.0, -1.0}) {
        SCOPED_TRACE(segno);
        SezioneProva s;
        traveACI(s);
        s.combinazione(0, segno * 1000000, 0);
        auto c = crea(s);
        const CalcSl::PianoUltimo p = c->pianoNCostante(0);
        ASSERT_TRUE(p.converge);
        double sic = p.sicurezza;
        EXPECT_NEAR(sic, 0.913579, 2e-4);
        EXPECT_NEAR(p.myRes, 0, 1.0);
        EXPECT_NEAR(p.nRes, 0, 5.0);
        double et = *std::max_element(p.deformFerri.begin(), p.deformFerri.end());
        EXPECT_NEAR(et, 0.031085, 1e-5);
    }
}

// Under compression ACI 318-08 9.3.2 applies phi to the pair: the design strength at Pu
// is phi Mn with Mn found at Pn = Pu / phi, and phi (9.3.2.2, 10.3.4: 0.65 up to eps_y =
// 0.0014, 0.9 from 0.005, linear between) follows the net tensile strain of that state, so
// phi = phi(eps_t(Pu / phi)). Worked by hand as above with c from 0.85 f'c b beta1 c + As'
// s' - As s = -Pn (bars at Es eps within +-fy, eps_t = 0.003 (d - c) / c), Mn about the
// centroid, phi by halving:
//   Pu = -50 t:  phi 0.9,      Pn = -55 556,  c = 10.058, eps_t = 0.010721, phi Mn = 1 903 977;
//   Pu = -100 t: phi 0.731856, Pn = -136 639, c = 24.737, eps_t = 0.002579, phi Mn = 2 154 275;
//   Pu = -125 t: phi 0.65,     Pn = -192 308, c = 33.854, eps_t = 0.001076, phi Mn = 1 844 115;
//   Pu = -190 t: phi 0.65,     Pn = -292 308, c = 48.333, eps_t = -0.000145, phi Mn = 1 054 615.
// phi Mn at Pn = Pu (phi of that state, Mn at Pu) overstates them by 9 %, 20 % and 76 % at
// -100, -125 and -190 t: 2 354 628, 2 216 938 and 1 856 484.
TEST(CalcSlDominio, BloccoRettangolareTrovaIlPianoDiOgniN)
{
    struct Caso { double n, phi, phiMn, epsT; };
    const Caso casi[] = {{0, 0.9, 913579, 0.031085},
                         {-50000, 0.9, 1903977, 0.010721},
                         {-100000, 0.731856, 2154275, 0.002579},
                         {-125000, 0.65, 1844115, 0.001076},
                         {-190000, 0.65, 1054615, -0.000145}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.n);
        SezioneProva s;
        traveACI(s);
        s.combinazione(k.n, 1000000, 0);
        auto c = crea(s);
        const CalcSl::PianoUltimo p = c->pianoNCostante(0);
        ASSERT_TRUE(p.converge);
        double sic = p.sicurezza;
        EXPECT_NEAR(sic, k.phiMn / 1e6, 2e-4 * sic);
        EXPECT_NEAR(p.nRes, k.n / k.phi, 5.0);
        double et = *std::max_element(p.deformFerri.begin(), p.deformFerri.end());
        EXPECT_NEAR(et, k.epsT, 2e-4 * std::fabs(k.epsT) + 1e-6);
    }
}

// Pure compression: the limit 0.80 phi P0 of ACI 318-08 10.3.6.2 is a design value, the
// safety factor its ratio to Pu, phi not applied a second time. P0 = 0.85 f'c (Ag - Ast)
// + fy Ast = 216.62 x (1500 - 16.085) + 2854.23 x 16.085 = 367 349 kg, 0.80 x 0.65 x P0 =
// 191 022 kg; at Pu = -150 t, 1.27348 (0.82776 with phi twice).
TEST(CalcSlDominio, CompressioneSempliceACIConPhiUnaVolta)
{
    SezioneProva s;
    traveACI(s);
    s.combinazione(-150000, 0, 0);
    auto c = crea(s);
    const CalcSl::PianoUltimo p = c->pianoNCostante(0);
    ASSERT_TRUE(p.converge);
    double sic = p.sicurezza;
    EXPECT_NEAR(sic, 191021.72 / 150000, 1e-5);
}

// A round column, whose strips all differ in width, with the block at an oblique load:
// the plane is found at the applied Pu / phi (ACI 318-08 9.3.2) from pure bending to heavy
// compression, and by the radial search too.
TEST(CalcSlDominio, BloccoRettangolareSuSezioneCircolare)
{
    for (double n : {0.0, -30000.0, -80000.0, -150000.0}) {
        SCOPED_TRACE(n);
        SezioneProva s;
        traveACI(s);
        s.nFerri = 0;
        s.cerchio(25);
        for (int i = 0; i < 8; ++i)
            s.ferro(20 * std::cos(i * pi / 4), 20 * std::sin(i * pi / 4), 16);
        s.combinazione(n, 800000, 300000);
        auto c = crea(s);
        const CalcSl::PianoUltimo p = c->pianoNCostante(0);
        ASSERT_GT(p.sicurezza, 0);
        ASSERT_TRUE(p.converge);
        EXPECT_NEAR(phiDelloStato(p, s.mat) * p.nRes, n, 5.0);
        const CalcSl::PianoUltimo r = c->pianoRadiale(0);
        ASSERT_GT(r.sicurezza, 0);
        EXPECT_TRUE(r.converge);
    }
}

void expectStessoPiano(const CalcSl::PianoUltimo& a, const CalcSl::PianoUltimo& b)
{
    EXPECT_EQ(a.sicurezza, b.sicurezza);
    EXPECT_EQ(a.converge, b.converge);
    EXPECT_EQ(a.momentiNulli, b.momentiNulli);
    EXPECT_EQ(a.angolo, b.angolo);
    EXPECT_EQ(a.regione, b.regione);
    EXPECT_EQ(a.nRes, b.nRes);
    EXPECT_EQ(a.mxRes, b.mxRes);
    EXPECT_EQ(a.myRes, b.myRes);
    EXPECT_EQ(a.cx, b.cx);
    EXPECT_EQ(a.cy, b.cy);
    EXPECT_EQ(a.deformFerri, b.deformFerri);
    EXPECT_EQ(a.deformVertici, b.deformVertici);
    EXPECT_EQ(a.a, b.a);
    EXPECT_EQ(a.b, b.b);
    EXPECT_EQ(a.c, b.c);
    EXPECT_EQ(a.xReagente, b.xReagente);
    EXPECT_EQ(a.yReagente, b.yReagente);
}

// A search reads nothing the searches before it left: every combination's plane, found or
// not, is the same bit for bit on an engine of its own as after the searches of all the
// others, by either search and by the Italian and the ACI laws. The tension beyond the
// bars' resistance finds no plane at constant N: it returns no strains, no region and no
// forces, not those of the plane found before it.
TEST(CalcSlDominio, OgniRicercaDaiSoliSuoiValori)
{
    for (bool aci : {false, true}) {
        SCOPED_TRACE(aci);
        auto prepara = [aci](SezioneProva& s) {
            if (aci)
                traveACI(s);
            else
                trave30x50(s);
            s.combinazione(-80000, 1200000, 300000);
            s.combinazione(500000, 200000, 0);
            s.combinazione(-50000, -400000, 900000);
            s.combinazione(-100000, 0, 0);
            s.combinazione(10000, 0.5, 0.5);
        };
        SezioneProva s;
        prepara(s);
        auto c = crea(s);
        std::vector<CalcSl::PianoUltimo> nCostante, radiale;
        for (int i = 0; i < s.soll.numComb; ++i) {
            nCostante.push_back(c->pianoNCostante(i));
            radiale.push_back(c->pianoRadiale(i));
        }
        EXPECT_TRUE(nCostante[0].converge);
        EXPECT_FALSE(nCostante[1].converge);
        EXPECT_EQ(nCostante[1].regione, 0);
        EXPECT_TRUE(nCostante[1].deformFerri.empty());
        EXPECT_TRUE(radiale[4].momentiNulli);
        for (int i = 0; i < s.soll.numComb; ++i) {
            SCOPED_TRACE(i);
            SezioneProva t;
            prepara(t);
            expectStessoPiano(nCostante[i], crea(t)->pianoNCostante(i));
            SezioneProva u;
            prepara(u);
            expectStessoPiano(radiale[i], crea(u)->pianoRadiale(i));
        }
    }
}

// The domain's cache keeps the planes found at a given N, and a plane is handed back only
// for what it was found from: engines sharing a cache, as a design's trials do, each find
// the plane of their own bar areas and tolerance, the one an engine with a cache of its
// own finds. The 30 x 50 beam under M = 12 t m without axial force, asked first with its
// bars and a tolerance of 1e-5 on 60 strips, then with each changed alone.
TEST(CalcSlDominio, PianoTenutoSoloPerIValoriDaCuiEStatoTrovato)
{
    const CalcSl::AzioniDominio azioni{0, 1200000, 0};
    const CalcSl::PrecisioneDominio prima{1e-5, 60};
    struct Caso {
        const char* cosa;
        double fattoreAree;
        CalcSl::PrecisioneDominio prec;
    };
    for (const Caso& k : {Caso{"bars twice as large", 2, prima}, Caso{"tolerance 1e-2", 1, {1e-2, 60}}}) {
        SCOPED_TRACE(k.cosa);
        auto prepara = [&](SezioneProva& s, double fattore) {
            trave30x50(s);
            s.combinazione(0, 0, 0);
            for (int i = 0; i < s.nFerri; ++i)
                s.aree[i] *= fattore;
        };
        CalcSl::CacheDominio cache;
        SezioneProva s;
        prepara(s, 1);
        auto c = crea(s);
        c->usaCacheDominio(&cache);
        const CalcSl::PianoUltimo primo = c->pianoNCostante(azioni, prima);
        ASSERT_TRUE(primo.converge);
        SezioneProva t;
        prepara(t, k.fattoreAree);
        auto d = crea(t);
        d->usaCacheDominio(&cache);
        const CalcSl::PianoUltimo condiviso = d->pianoNCostante(azioni, k.prec);
        SezioneProva u;
        prepara(u, k.fattoreAree);
        const CalcSl::PianoUltimo proprio = crea(u)->pianoNCostante(azioni, k.prec);
        EXPECT_NE(proprio.mxRes, primo.mxRes);
        expectStessoPiano(condiviso, proprio);
    }
}

TEST(AngoloVettore, QuadrantiEComponentiSottoUno)
{
    // Components below 1 count as 0 (the moments are kg cm). On the x axis the angle is
    // 0 or pi, or by the reference: 2 pi for a reference in [pi, 2 pi) and -pi for one
    // outside [0, pi).
    const double a34 = std::atan2(-4.0, 3.0);   // -0.9273
    struct Caso { double x, y, rif, base, dueP, rif2P, rifPi; };
    const Caso casi[] = {
        {5, 0.5, 0, 0, 0, 0, 0},
        {5, 0, 4, 0, 0, 2 * pi, 0},
        {5, 0, 7, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 0, 0},
        {-5, 0.5, 0.5, pi, pi, pi, pi},
        {-5, 0, -1, pi, pi, pi, -pi},
        {0.5, 0.5, 0, pi, pi, pi, pi},
        {0.5, 2, 0, pi / 2, pi / 2, pi / 2, pi / 2},
        {1.5, 2, 0, std::atan2(2, 1.5), std::atan2(2, 1.5), std::atan2(2, 1.5), std::atan2(2, 1.5)},
        {3, -4, 0, a34, a34 + 2 * pi, a34 + 2 * pi, a34},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << k.x << ", " << k.y << " rif " << k.rif);
        EXPECT_DOUBLE_EQ(angoloVettore(k.x, k.y), k.base);
        EXPECT_DOUBLE_EQ(angoloVettore2Pi(k.x, k.y), k.dueP);
        EXPECT_DOUBLE_EQ(angoloVettore2PiRif(k.x, k.y, k.rif), k.rif2P);
        EXPECT_DOUBLE_EQ(angoloVettoreRif(k.x, k.y, k.rif), k.rifPi);
    }
}

TEST(PianiRetta, DuePianiPerLaRetta)
{
    double a1, b1, c1, d1, a2, b2, c2, d2;
    EXPECT_EQ(calcPianiRetta(1, 2, 3, 1, 2, 3, &a1, &b1, &c1, &d1, &a2, &b2, &c2, &d2), 0);
    ASSERT_EQ(calcPianiRetta(1, 2, 3, 1, 5, 3, &a1, &b1, &c1, &d1, &a2, &b2, &c2, &d2), 1);
    EXPECT_EQ((std::array{a1, b1, c1, d1}), (std::array{1.0, 0.0, 0.0, -1.0}));
    EXPECT_EQ((std::array{a2, b2, c2, d2}), (std::array{0.0, 0.0, 1.0, -3.0}));
    ASSERT_EQ(calcPianiRetta(0, 0, 0, 1, 1, 1, &a1, &b1, &c1, &d1, &a2, &b2, &c2, &d2), 1);
    // Both planes hold every point of the line.
    for (double t : {-2.0, 0.5, 7.0}) {
        EXPECT_NEAR(a1 * t + b1 * t + c1 * t + d1, 0, 1e-12);
        EXPECT_NEAR(a2 * t + b2 * t + c2 * t + d2, 0, 1e-12);
    }
}

} // namespace
