#include "section_engine/calc_sl.h"

#include "platform/interfaccia_utente.h"
#include "section_engine/verifica_sezione.h"
#include "sezione_prova.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using std::numbers::pi;

namespace {

// A section with the three service tables, one combination each unless a test adds more.
struct SezioneEsercizio : SezioneProva {
    DatiSoll rare{nullptr, 0, 0, 10}, frequenti{nullptr, 0, 0, 10}, quasiPerm{nullptr, 0, 0, 10};
    OpzioniCalcSl opzSl;

    static void aggiungi(DatiSoll& t, double n, double mx)
    {
        int i = t.numComb++;
        t.N[i] = n;
        t.Mx[i] = mx;
        t.My[i] = 0;
    }
    void servizio(double n, double mx)
    {
        for (DatiSoll* t : {&rare, &frequenti, &quasiPerm})
            aggiungi(*t, n, mx);
    }
    EsitoSezione verifica() const
    {
        return verificaSezione(forma, Barre::prime(nFerri, pFerri.data(), aree.data()), mat,
                               {soll, rare, frequenti, quasiPerm}, opzSl, opz);
    }
    std::unique_ptr<CalcSl> crea()
    {
        return std::make_unique<CalcSl>(&risul, &nFerri, aree.data(), pFerri.data(), &mat,
                                        &forma, &soll, &rare, &frequenti, &quasiPerm, opzSl, opz);
    }
};

// 30 x 50 with 3 bars of 20 mm at d = 45 (y = -20), M = 10 t m compressing the top.
// Cracked section, n = 15, As = 9.4248 cm²: x = n As / b (sqrt(1 + 2 b d / (n As)) - 1) =
// 16.4139 cm; sigma_c = 2 M / (b x (d - x/3)) = 102.750 kg/cm²,
// sigma_s = M / (As (d - x/3)) = 2684.21 kg/cm².
void rettangoloFessurato(SezioneEsercizio& s)
{
    s.rettangolo(30, 50);
    s.materialeNtc2008();
    s.mat.fyk = 5000;
    for (double x : {-10.0, 0.0, 10.0})
        s.ferro(x, -20, 20);
    s.servizio(0, -1000000);
}

TEST(CalcSlEsercizio, TensioniDelRettangoloFessurato)
{
    SezioneEsercizio s;
    rettangoloFessurato(s);
    auto c = s.crea();
    const CalcSl::TensioniElastiche t = c->tensioniElastiche(2, 0, -1000000, 0);
    ASSERT_EQ(t.esito, 1);
    ASSERT_EQ(t.ferri.size(), 3u);
    double cls = *std::max_element(t.vertici.begin(), t.vertici.end());
    double acc = *std::min_element(t.ferri.begin(), t.ferri.end());
    EXPECT_NEAR(cls, 102.750, 1e-3);
    EXPECT_NEAR(acc, -2684.21, 1e-2);

    c->verifCombSLETens(0);
    EXPECT_NEAR(s.risul.maxTensioneClsRara, 102.750, 1e-3);
    EXPECT_NEAR(s.risul.minTensioneAcciaio, -2684.21, 1e-2);
    EXPECT_EQ(s.risul.combSleTensioniRara, 1);
    EXPECT_EQ(s.risul.esitoSleTensioniRara, 1);   // 0.6 fck = 152.9
    EXPECT_EQ(s.risul.esitoSleTensioniQp, 1);     // 0.45 fck = 114.7
    EXPECT_EQ(s.risul.esitoSleTensioniAcciaio, 1);
}

// The verification runs the service checks after the ultimate ones.
TEST(CalcSlEsercizio, VerificaCompletaConEsercizio)
{
    SezioneEsercizio s;
    rettangoloFessurato(s);
    s.combinazione(0, -1400000, 0, 0, 3000);
    const EsitoSezione v = s.verifica();
    ASSERT_EQ(v.esito, 1);
    EXPECT_NEAR(v.risultati.maxTensioneClsRara, 102.750, 1e-3);
    EXPECT_EQ(v.risultati.fessure[sleFrequente].comb, 1);
    EXPECT_GT(v.risultati.fessure[sleFrequente].apertura, 0);
}

// The rare limit 0.6 fck just above the stress passes a verification and fails a design
// run, whose limits are 0.4 % stricter.
TEST(CalcSlEsercizio, LimitiDiProgettoPiuStretti)
{
    SezioneEsercizio s;
    rettangoloFessurato(s);
    s.mat.fck = 102.750 / (0.6 * 0.998);
    auto c = s.crea();
    c->verifCombSLETens(0);
    EXPECT_EQ(s.risul.esitoSleTensioniRara, 1);
    c->verifCombSLETens(1);
    EXPECT_EQ(s.risul.esitoSleTensioniRara, 0);
}

// A 20 x 20 tie with 4 bars of 20 mm at (+-5, +-5) under N = 20 t with e = 2 cm, by the
// D.M. 1996 (4.3.1.7.1.4) as the D.M. 1996 and the NTC 2005 take it.
// Cracked (bars alone): forces 0.7 N and 0.3 N, sigma_s = -2228.17 and -954.93, plane
// 8.4883 y - 106.103 (neutral axis at y = 12.5, outside: k3 = (s1 + s2) / (8 s1) = 5/36).
// Uncracked: A = 400 + 15 x 4 pi = 588.50, I = 13333.3 + 15 x 4 pi x 25 = 18045.7,
// sMin = -N/A - N e 10 / I = -56.151; zeta = 1 - 0.5 (30 / 56.151)² = 0.857275,
// eps_sm = 2228.17 zeta / 2060000 = 9.27259e-4. Zone from -10 to (-10 + 12.5) / 2 = 1.25:
// Ac,eff = 225 cm² (every cell within 7 diameters of a bar), As,eff = 2 pi (the lower
// bars), s = 10 cm, srm = 2 (4 + 10/10) + 0.4 k3 2.0 / (2 pi / 225) = 13.97887 cm,
// wk = 1.7 srm eps_sm 10 = 0.220355 mm.
TEST(CalcSlEsercizio, AperturaFessureDelTirante)
{
    SezioneEsercizio s;
    s.rettangolo(20, 20);
    s.mat.fcfm = 30;
    s.mat.esAcciaio = 2060000;
    for (double y : {-5.0, 5.0})
        for (double x : {-5.0, 5.0})
            s.ferro(x, y, 20);
    s.servizio(20000, 40000);
    s.opz.codiceNormativa = normativa::dm1996;
    auto c = s.crea();
    const CalcSl::ValoriFessura v = c->aperturaFessura(s.frequenti, 0, {});
    EXPECT_NEAR(v.sMin, -56.1509, 1e-3);
    EXPECT_NEAR(v.areaEff, 225, 1e-9);
    EXPECT_NEAR(v.interasse, 10, 1e-9);
    EXPECT_NEAR(v.k3, 5.0 / 36, 1e-6);
    EXPECT_NEAR(v.tensAcc, -2228.17, 1e-2);
    EXPECT_NEAR(v.srm, 13.97887, 1e-4);
    EXPECT_NEAR(v.epsSm, 9.27259e-4, 1e-8);
    EXPECT_NEAR(v.wk, 0.220355, 1e-5);
}

// The NTC 2008 and 2018 work the width by EN 1992-1-1 7.3.4 (the Circolare, C4.1.2.2.4),
// for which their limits are set. C25/30: fctm = 0.3 x 25^(2/3) = 2.5649 MPa, Ecm =
// 22000 (33/10)^0.3 = 31476 MPa, Es = 200000 MPa (alpha_e = 6.354087), kt = 0.4.
// A 100 x 60 strip, 6 bars of 20 mm 15 cm apart, cover c = 7.5 cm (d = 51.5, As =
// 18.8496 cm²), cracked with n = 15: x = 14.4705 cm, I = 488695 cm^4, sigma_s = 15 M (d -
// x) / I.
//   hc,ef = min(2.5 (h - d), (h - x)/3, h/2) = min(21.25, 15.1765, 30) (7.3.2(3)),
//   Ac,eff = 1517.649 cm², rho = As / Ac,eff = 0.0124202 (eq. 7.10); the spacing 15 cm is
//   within 5 (c + phi/2) = 42.5: sr,max = 3.4 c + 0.8 x 0.5 x 0.425 phi / rho = 52.87468 cm
//   (eq. 7.11); eps_sm - eps_cm = max((sigma_s - kt fctm / rho (1 + alpha_e rho)) / Es,
//   0.6 sigma_s / Es) (eq. 7.9); wk = sr,max (eps_sm - eps_cm) (eq. 7.8):
//   M = 15 t m: sigma_s = 1704.873 kg/cm², the floor 0.6 sigma_s / Es = 5.017441e-4
//     governs (the formula gives 3.906e-4): wk = 0.265296 mm;
//   M = 25 t m: sigma_s = 2841.455, the formula 9.481078e-4: wk = 0.501309 mm.
// 3 bars of 20 mm 45 cm apart, beyond 42.5: x = 10.7358 cm, sigma_s = 3321.167, sr,max =
//   1.3 (h - x) = 64.04342 cm (eq. 7.14), 0.6 sigma_s / Es = 9.774195e-4: wk = 0.625973 mm.
// The tie of AperturaFessureDelTirante, C25/30, cover 4: the whole section stretched
//   (plane -190.986 at the bottom, -21.221 at the top): k2 = (e1 + e2) / (2 e1) = 0.555556,
//   hc,ef = min(2.5 (h - d), h/2) = 10 with h - d = 10 to the bars' centroid, Ac,eff =
//   200, As = 2 pi (the lower bars), rho = 0.0314159, sr,max = 3.4 x 4 + 0.8 k2 0.425 x 2
//   / rho = 25.62504 cm, sigma_s = 2228.169: 8.970303e-4, wk = 0.229864 mm.
TEST(CalcSlEsercizio, AperturaFessureEurocodicePerLeNtc)
{
    const double k = 10.19367991845056;
    struct Caso {
        const char* nome;
        double m, hcEff, areaEff, srMax, deltaEps, wk;
        int barre = 6;
        double k2 = 0.5;
    };
    const Caso casi[] = {
        {"minimo 0.6", 1500000, 15.17649, 1517.649, 52.87468, 5.017441e-4, 0.265296},
        {"eq. 7.9", 2500000, 15.17649, 1517.649, 52.87468, 9.481078e-4, 0.501309},
        {"eq. 7.14", 1500000, 16.42139, 1642.139, 64.04342, 9.774195e-4, 0.625973, 3},
        {"tirante", 0, 10, 200, 25.62504, 8.970303e-4, 0.229864, 4, 0.555556},
    };
    for (int codice : {2, 3}) {
        for (const Caso& cs : casi) {
            SCOPED_TRACE(testing::Message() << cs.nome << " code " << codice);
            SezioneEsercizio s;
            s.materialeNtc2008();
            s.mat.fcfm = 1.2 * s.mat.fctm;
            s.mat.ec = 22000 * std::pow(3.3, 0.3) * k;
            s.opz.codiceNormativa = Normativa(codice);
            if (cs.barre == 4) {
                s.rettangolo(20, 20);
                for (double y : {-5.0, 5.0})
                    for (double x : {-5.0, 5.0})
                        s.ferro(x, y, 20);
                s.servizio(20000, 40000);
            } else {
                s.rettangolo(100, 60);
                s.opz.copriferro = 7.5;
                for (int i = 0; i < cs.barre; ++i)
                    s.ferro(cs.barre == 6 ? -37.5 + 15 * i : -45.0 + 45 * i, -21.5, 20);
                s.servizio(0, -cs.m);
            }
            auto c = s.crea();
            const CalcSl::ValoriFessura v = c->aperturaFessura(s.quasiPerm, 0, {});
            EXPECT_NEAR(v.zeta, cs.hcEff, 1e-4);   // hc,ef
            EXPECT_NEAR(v.areaEff, cs.areaEff, 1e-2);
            EXPECT_NEAR(v.k2, cs.k2, 1e-6);
            EXPECT_NEAR(v.srm, cs.srMax, 1e-4);
            EXPECT_NEAR(v.epsSm, cs.deltaEps, 1e-9);
            EXPECT_NEAR(v.wk, cs.wk, 1e-5);
        }
    }
}

// The quasi-permanent check of the NTC (ordinary environment, bars not sensitive: w2 =
// 0.3 mm) judges that width: the strip at 25 t m fails it (0.501 mm), where the D.M.
// 1996 formula it used before gave less.
TEST(CalcSlEsercizio, LaVerificaNtcGiudicaLAperturaEurocodice)
{
    SezioneEsercizio s;
    s.materialeNtc2008();
    s.mat.fcfm = 1.2 * s.mat.fctm;
    s.mat.ec = 22000 * std::pow(3.3, 0.3) * 10.19367991845056;
    s.opz.codiceNormativa = normativa::ntc2018;
    s.rettangolo(100, 60);
    s.opz.copriferro = 7.5;
    for (int i = 0; i < 6; ++i)
        s.ferro(-37.5 + 15 * i, -21.5, 20);
    s.servizio(0, -2500000);
    auto c = s.crea();
    c->verifCombSLEFess(0);
    const RisulSez2::FessureSle& qp = s.risul.fessure[sleQuasiPermanente];
    EXPECT_NEAR(qp.apertura, 0.501309, 1e-5);
    EXPECT_NEAR(qp.srm, 52.87468, 1e-4);
    EXPECT_EQ(qp.esito, 0);
}

// A footing's section with no stretched bar within hc,ef: EN 1992-1-1 7.3.4(3) bounds the
// crack spacing by sr,max = 1.3 (h - x) (eq. 7.14), where it took the conventional 10 mm.
// 200 x 40, cover 7.5, 16 Ø26 (84.9487 cm²) at 7.5 + 1.3 = 8.8 cm from the bottom, d = 31.2,
// M = 30 t m. Cracked section, n = 15: 100 x² = 15 As (d - x) gives x = 14.5609 cm, so
// hc,ef = min(2.5 x 8.8, (40 - x)/3, 20) = 8.4797 cm leaves the bars' centres out;
// I = 200 x³/3 + 15 As (d - x)² = 558,596 cm⁴, sigma_s = 15 M (d - x) / I = 1340.43 kg/cm².
// With rho_p,eff = 0 eq. 7.9 keeps 0.6 sigma_s / Es; wk = 1.3 x 25.4391 x 0.6 x 1340.43 /
// 2,038,736 x 10 = 0.1305 mm.
TEST(CalcSlEsercizio, NessunaBarraNellaZonaEfficace)
{
    SezioneEsercizio s;
    s.rettangolo(200, 40);
    s.materialeNtc2008();
    s.opz.copriferro = 7.5;
    for (int i = 0; i < 16; ++i)
        s.ferro(-90 + 12 * i, -11.2, 26);
    s.servizio(0, -3000000);
    auto c = s.crea();
    const CalcSl::ValoriFessura v = c->aperturaFessura(s.frequenti, 0, {});
    const double As = 16 * 26 * 26 * pi / 400, b = 200, d = 31.2, n = 15, M = 3000000;
    const double x = (-n * As + std::sqrt(n * As * n * As + 2 * b * n * As * d)) / b;
    const double I = b * x * x * x / 3 + n * As * (d - x) * (d - x);
    const double sigma = n * M * (d - x) / I;
    EXPECT_NEAR(x, 14.5609, 1e-4);
    EXPECT_NEAR(sigma, 1340.43, 0.01);
    EXPECT_NEAR(v.zeta, (40 - x) / 3, 1e-5);     // hc,ef
    EXPECT_EQ(v.areaFerriEff, 0);
    EXPECT_NEAR(v.beta2, 40 - x, 1e-5);          // h - x
    EXPECT_NEAR(v.srm, 1.3 * (40 - x), 1e-6);
    EXPECT_NEAR(v.tensAcc, -sigma, 1e-6);
    EXPECT_NEAR(v.epsSm, 0.6 * sigma / s.mat.esAcciaio, 1e-12);
    EXPECT_NEAR(v.wk, 1.3 * (40 - x) * 0.6 * sigma / s.mat.esAcciaio * 10, 1e-9);
    EXPECT_NEAR(v.wk, 0.1305, 1e-4);
    c->verifCombSLEFess(0);
    EXPECT_NEAR(s.risul.fessure[sleFrequente].apertura, v.wk, 1e-12);
}

// Under the D.M. 1996 the aggressive environment judges the characteristic set for
// cracks; the other classes the quasi-permanent one.
TEST(CalcSlEsercizio, AmbienteAggressivoUsaLeRare)
{
    for (int classe : {1, 2}) {
        SCOPED_TRACE(classe);
        SezioneEsercizio s;
        rettangoloFessurato(s);
        s.opz.codiceNormativa = normativa::dm1996;
        s.opzSl.classeAmbiente = classe;
        auto c = s.crea();
        c->verifCombSLEFess(0);
        const RisulSez2& r = s.risul;
        EXPECT_EQ(r.fessure[sleFrequente].comb, 1);
        EXPECT_EQ(r.fessure[sleRara].comb, classe == 2 ? 1 : 0);
        EXPECT_EQ(r.fessure[sleQuasiPermanente].comb, classe == 2 ? 0 : 1);
        EXPECT_GT(r.fessure[classe == 2 ? sleRara : sleQuasiPermanente].apertura, 0.05);
    }
}

// Frequent and quasi-permanent combinations typed, no characteristic one: each check runs
// on the set it needs. The quasi-permanent concrete stress is that of the cracked section
// above (102.750 kg/cm²); the rare checks keep no combination: not made. Environment 1,
// sensitive bars: the quasi-permanent set is checked for decompression on the uncracked
// section, A = 1500 + 15 x 9.4248 = 1641.37 cm², centroid 1.7225 cm below mid-height,
// I = 312500 + 1500 x 1.7225² + 141.372 x 18.2775² = 364178.7 cm⁴: the bottom edge at
// -M (25 - 1.7225) / I = -63.918 kg/cm² < 0 (NTC 2008 4.1.2.2.4, Tab. 4.1.IV).
TEST(CalcSlEsercizio, OgniInsiemeGiudicaLeSueVerifiche)
{
    SezioneEsercizio s;
    s.rettangolo(30, 50);
    s.materialeNtc2008();
    s.mat.fyk = 5000;
    for (double x : {-10.0, 0.0, 10.0})
        s.ferro(x, -20, 20);
    SezioneEsercizio::aggiungi(s.frequenti, 0, -1000000);
    SezioneEsercizio::aggiungi(s.quasiPerm, 0, -1000000);
    s.opzSl.classeAmbiente = 1;
    s.opzSl.sensibilitaArmature = 1;
    auto c = s.crea();
    const RisulSez2& r = s.risul;
    c->verifCombSLETens(0);
    EXPECT_EQ(r.combSleTensioniRara, 0);
    EXPECT_EQ(r.combSleTensioniAcciaio, 0);
    EXPECT_EQ(r.combSleTensioniQp, 1);
    EXPECT_NEAR(r.maxTensioneClsQp, 102.750, 1e-3);
    c->verifCombSLEFess(0);
    EXPECT_EQ(r.fessure[sleFrequente].comb, 1);
    EXPECT_EQ(r.fessure[sleQuasiPermanente].comb, 1);
    EXPECT_NEAR(r.fessure[sleQuasiPermanente].tensMin, -63.918, 1e-2);
    EXPECT_EQ(r.fessure[sleQuasiPermanente].esito, 0);
}

// Two frequent combinations that leave the section uncracked have the same width, 0: the
// one of the smaller (more tensile) uncracked stress governs, whichever comes first. On the
// uncracked section of OgniInsiemeGiudicaLeSueVerifiche the bottom edge is at
// -M (25 - 1.7225) / 364178.7: -12.784 kg/cm² under 2 t·m and -19.175 under 3 t·m, both
// within 0.7 fcfm, the flexural tensile strength fcfm = 1.2 fctm (NTC 2008 11.2.10.2).
TEST(CalcSlEsercizio, APariAperturaGovernaLaTensioneMinore)
{
    for (bool crescente : {true, false}) {
        SezioneEsercizio s;
        s.rettangolo(30, 50);
        s.materialeNtc2008();
        s.mat.fyk = 5000;
        s.mat.fcfm = 1.2 * s.mat.fctm;   // 0.7 fcfm = 21.97 kg/cm²
        for (double x : {-10.0, 0.0, 10.0})
            s.ferro(x, -20, 20);
        SezioneEsercizio::aggiungi(s.frequenti, 0, crescente ? -200000 : -300000);
        SezioneEsercizio::aggiungi(s.frequenti, 0, crescente ? -300000 : -200000);
        auto c = s.crea();
        c->verifCombSLEFess(0);
        const RisulSez2::FessureSle& f = s.risul.fessure[sleFrequente];
        EXPECT_EQ(f.apertura, 0) << crescente;
        EXPECT_EQ(f.comb, crescente ? 2 : 1);
        EXPECT_NEAR(f.tensMin, -19.175, 1e-2) << crescente;
        EXPECT_NEAR(f.tensMinGov, -19.175, 1e-2) << crescente;
    }
}

// A crack width in the state of the run: a combination whose uncracked tension stays
// within 0.7 fcfm (-12.784 kg/cm² under 2 t m, as in APariAperturaGovernaLaTensioneMinore)
// has none on a sound section, and on a section the run has cracked the width of the
// cracked one (EN 1992-1-1 7.1(2)): sigma_s = 0.2 x 2684.21 = 536.842 kg/cm², a fifth of
// that of rettangoloFessurato, is below kt fctm / rho_eff, so eps_sm - eps_cm = 0.6
// sigma_s / Es (eq. 7.9) and wk = sr,max (eps_sm - eps_cm) (eq. 7.8).
TEST(CalcSlEsercizio, UnaSezioneFessurataDalGiroApreLaFessura)
{
    SezioneEsercizio s;
    s.rettangolo(30, 50);
    s.materialeNtc2008();
    s.opz.codiceNormativa = normativa::ntc2008;
    s.mat.fcfm = 1.2 * s.mat.fctm;
    for (double x : {-10.0, 0.0, 10.0})
        s.ferro(x, -20, 20);
    SezioneEsercizio::aggiungi(s.frequenti, 0, -200000);
    auto c = s.crea();
    const CalcSl::ValoriFessura integra = c->aperturaFessura(s.frequenti, 0, {});
    EXPECT_NEAR(integra.sMin, -12.784, 1e-2);
    EXPECT_EQ(integra.wk, 0);
    const CalcSl::ValoriFessura v = c->aperturaFessura(s.frequenti, 0, {true});
    EXPECT_NEAR(std::fabs(v.tensAcc), 536.842, 1e-2);
    EXPECT_NEAR(v.epsSm, 0.6 * 536.842 / s.mat.esAcciaio, 1e-8);
    EXPECT_GT(v.srm, 0);
    EXPECT_NEAR(v.wk, v.srm * v.epsSm * 10, 1e-9);
}

// The rare set cracks the section for the others (EN 1992-1-1 7.1(2)): the 30 x 50 section
// under a frequent and a quasi-permanent 2 t m, which alone leave it sound (-12.784 kg/cm²
// within 0.7 fcfm), and a rare 10 t m, which cracks it (-63.918 kg/cm²). Their widths are
// those of the cracked section, sigma_s = 0.2 x 2684.21 = 536.842 kg/cm², not 0.
TEST(CalcSlEsercizio, LeRareFessuranoLaSezionePerLeAltre)
{
    SezioneEsercizio s;
    s.rettangolo(30, 50);
    s.materialeNtc2008();
    s.mat.fcfm = 1.2 * s.mat.fctm;
    for (double x : {-10.0, 0.0, 10.0})
        s.ferro(x, -20, 20);
    SezioneEsercizio::aggiungi(s.rare, 0, -1000000);
    SezioneEsercizio::aggiungi(s.frequenti, 0, -200000);
    SezioneEsercizio::aggiungi(s.quasiPerm, 0, -200000);
    auto c = s.crea();
    const CalcSl::ValoriFessura fessurata = c->aperturaFessura(s.frequenti, 0, {true});
    EXPECT_NEAR(std::fabs(fessurata.tensAcc), 536.842, 1e-2);
    ASSERT_GT(fessurata.wk, 0);
    c->verifCombSLEFess(0);
    EXPECT_EQ(s.risul.fessure[sleFrequente].apertura, fessurata.wk);
    EXPECT_EQ(s.risul.fessure[sleQuasiPermanente].apertura, fessurata.wk);
}

// A limit or a width that is not a number passes nothing.
TEST(CalcSlEsercizio, UnValoreNonNumericoNonPassa)
{
    SezioneEsercizio s;
    rettangoloFessurato(s);
    s.mat.fck = std::nan("");
    s.mat.esAcciaio = std::nan("");
    auto c = s.crea();
    c->verifCombSLETens(0);
    EXPECT_EQ(s.risul.esitoSleTensioniRara, 0);
    EXPECT_EQ(s.risul.esitoSleTensioniQp, 0);
    c->verifCombSLEFess(0);
    EXPECT_EQ(s.risul.fessure[sleFrequente].esito, 0);
}

} // namespace
// Two frequent combinations of a 30 x 50 section with 3 bars of 20 mm at d = 45, by the
// D.M. 1996 (4.3.1.7.1.4), fcfm = 30 kg/cm², Es = 2,060,000 kg/cm², c = 4 cm. Each width
// and each term of the record come from one combination alone, and the set's least
// uncracked stress from all of them, in either order.
// G: M = 10 t m sagging. Uncracked (n = 15): A = 1641.372 cm², centroid at y = -1.72260,
//   I = 364,177.6 cm⁴, sigma_t = -M 23.2774 / I = -63.9176 kg/cm²; cracked (as
//   TensioniDelRettangoloFessurato) x = 16.41394 cm, sigma_s = 2684.210 kg/cm².
//   Ac,eff: the whole width up to half the depth in tension, 30 (25 + 8.58606) / 2 =
//   503.791 cm² (every point within 7 phi of a bar), rho_r = 3 pi / 503.791 = 0.01870772;
//   bars 10 cm apart: srm = 2 (c + s/10) + k2 k3 phi / rho_r = 2 (4 + 1) + 0.4 x 0.125 x
//   2 / rho_r = 15.34539 cm; zeta = 1 - beta1 beta2 (fcfm / sigma_t)² = 1 - 0.5 (30 /
//   63.9176)² = 0.889853, eps_sm = sigma_s zeta / Es = 1.159492e-3;
//   wk = 1.7 srm eps_sm = 0.302478 mm.
// L: N = 120 t compression with M = 20 t m: sigma_t = 120000 / A - (2,000,000 + 120000 x
//   1.72260) 23.2774 / I = -67.9382 kg/cm², more tension than G's but a smaller width.
// V: N = 120 t with M = 15 t m: no bar stretched beyond half the extreme tension, the
//   conventional wk = 10 mm that governs, with no spacing, diameter nor steel stress.
TEST(CalcSlEsercizio, OgniCombinazioneFessuraConIPropriTermini)
{
    struct Caso {
        const char* nome;
        double n, m;
        int governa;   // 0: G, 1: the other
        double wk, srm, interasse, tensAcc, tensMin;
    };
    const Caso casi[] = {
        {"G e L", -120000, -2000000, 0, 0.302478, 15.34539, 10, -2684.21, -67.9382},
        {"G e V", -120000, -1500000, 1, 10, 1000, 0, 0, -63.9176},
    };
    for (const Caso& cs : casi)
        for (bool gPrima : {true, false}) {
            SCOPED_TRACE(testing::Message() << cs.nome << (gPrima ? ", G prima" : ", G dopo"));
            SezioneEsercizio s;
            s.rettangolo(30, 50);
            s.materialeNtc2008();
            s.mat.fcfm = 30;
            s.mat.esAcciaio = 2060000;
            for (double x : {-10.0, 0.0, 10.0})
                s.ferro(x, -20, 20);
            s.opz.codiceNormativa = normativa::dm1996;
            const double comb[2][2] = {{0, -1000000}, {cs.n, cs.m}};
            for (int j = 0; j < 2; ++j) {
                const int k = gPrima ? j : 1 - j;
                SezioneEsercizio::aggiungi(s.frequenti, comb[k][0], comb[k][1]);
            }
            auto c = s.crea();
            c->verifCombSLEFess(0);
            const RisulSez2::FessureSle& f = s.risul.fessure[sleFrequente];
            EXPECT_EQ(f.comb, (cs.governa == 0) == gPrima ? 1 : 2);
            EXPECT_NEAR(f.apertura, cs.wk, 1e-5);
            EXPECT_NEAR(f.srm, cs.srm, 1e-4);
            EXPECT_NEAR(f.interasse, cs.interasse, 1e-9);
            EXPECT_NEAR(f.tensAcc, cs.tensAcc, 1e-2);
            EXPECT_NEAR(f.tensMin, cs.tensMin, 1e-3);
        }
}

// The 30 x 50 section with its 3 bars of 20 mm at the bottom (y = -20) under a moment that
// stretches its top, where it has no bar. Uncracked (n = 15): A = 1500 + 15 x 9.42478 =
// 1641.372 cm², centroid at y = -1.72260, I = 364,178.1 cm⁴. Mx = 0.1 t m does not crack it:
// sigma_top = -10,000 x 26.72260 / I = -0.7338 kg/cm², within fcfm; its stresses are the
// uncracked section's, sigma_c = M (25 - 1.72260) / I = 0.63918 kg/cm² at the bottom
// (EN 1992-1-1 7.1(2)), and no bar is stretched. Mx = 10 t m cracks it (sigma_top = -73.4
// kg/cm²) with no bar on its stretched side: its stresses cannot be worked and the checks
// of its sets are not made (-1), naming it; a sagging combination beside it that fails a
// check still fails it.
TEST(CalcSlEsercizio, LaSezioneFessurataSenzaFerriTesiNonHaTensioni)
{
    auto sezione = [](SezioneEsercizio& s) {
        s.rettangolo(30, 50);
        s.materialeNtc2008();
        s.mat.fcfm = 1.2 * s.mat.fctm;
        for (double x : {-10.0, 0.0, 10.0})
            s.ferro(x, -20, 20);
    };
    {
        SezioneEsercizio s;
        sezione(s);
        ASSERT_TRUE(s.mat.sezioneFessurata);
        s.servizio(0, 10000);
        auto c = s.crea();
        c->verifCombSLETens(0);
        EXPECT_NEAR(s.risul.maxTensioneClsRara, 0.63918, 1e-4);
        EXPECT_NEAR(s.risul.maxTensioneClsQp, 0.63918, 1e-4);
        EXPECT_GT(s.risul.minTensioneAcciaio, 0);
        EXPECT_EQ(s.risul.esitoSleTensioniRara, 1);
        EXPECT_EQ(s.risul.esitoSleTensioniQp, 1);
        EXPECT_EQ(s.risul.esitoSleTensioniAcciaio, 1);
    }
    {
        SezioneEsercizio s;
        sezione(s);
        SezioneEsercizio::aggiungi(s.rare, 0, -100000);
        SezioneEsercizio::aggiungi(s.rare, 0, 1000000);
        SezioneEsercizio::aggiungi(s.quasiPerm, 0, 1000000);
        auto c = s.crea();
        c->verifCombSLETens(0);
        EXPECT_EQ(s.risul.esitoSleTensioniRara, -1);
        EXPECT_EQ(s.risul.esitoSleTensioniAcciaio, -1);
        EXPECT_EQ(s.risul.esitoSleTensioniQp, -1);
        EXPECT_EQ(s.risul.combSleTensioniRara, 2);
        EXPECT_EQ(s.risul.combSleTensioniAcciaio, 2);
        EXPECT_EQ(s.risul.combSleTensioniQp, 1);
        EXPECT_EQ(s.risul.maxTensioneClsQp, 0);
    }
    {
        // 30 t m sagging: sigma_c = 3 x 102.750 = 308.25 kg/cm² > 0.6 fck.
        SezioneEsercizio s;
        sezione(s);
        SezioneEsercizio::aggiungi(s.rare, 0, -3000000);
        SezioneEsercizio::aggiungi(s.rare, 0, 1000000);
        SezioneEsercizio::aggiungi(s.quasiPerm, 0, -100000);
        auto c = s.crea();
        c->verifCombSLETens(0);
        EXPECT_EQ(s.risul.esitoSleTensioniRara, 0);
        EXPECT_EQ(s.risul.combSleTensioniRara, 1);
        EXPECT_NEAR(s.risul.maxTensioneClsRara, 308.25, 1e-2);
    }
}
