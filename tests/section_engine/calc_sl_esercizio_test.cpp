#include "section_engine/calc_sl.h"

#include "platform/interfaccia_utente.h"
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
    std::unique_ptr<CalcSl> crea()
    {
        return std::make_unique<CalcSl>(nullptr, &risul, &nFerri, aree.data(), pFerri.data(), &mat,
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
    ASSERT_EQ(c->tensioniEsercizio(2, 0, -1000000, 0), 1);
    double cls = *std::max_element(c->valoriVertici.begin(), c->valoriVertici.begin() + c->nVertici);
    double acc = *std::min_element(c->valoriFerri.begin(), c->valoriFerri.begin() + 3);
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
    auto c = s.crea();
    ASSERT_EQ(c->_verificheNew(0, 1), 1);
    EXPECT_NEAR(s.risul.maxTensioneClsRara, 102.750, 1e-3);
    EXPECT_EQ(s.risul.fessure[sleFrequente].comb, 1);
    EXPECT_GT(s.risul.fessure[sleFrequente].apertura, 0);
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

// A 20 x 20 tie with 4 bars of 20 mm at (+-5, +-5) under N = 20 t with e = 2 cm.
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
    auto c = s.crea();
    double sMin = 0, srm = 0, eps = 0;
    double wk = c->aperturaFessura(&s.frequenti, 0, &sMin, &srm, &eps);
    EXPECT_NEAR(sMin, -56.1509, 1e-3);
    EXPECT_NEAR(c->areaEffLav, 225, 1e-9);
    EXPECT_NEAR(c->interasseLav, 10, 1e-9);
    EXPECT_NEAR(c->k3Lav, 5.0 / 36, 1e-6);
    EXPECT_NEAR(c->tensAccLav, -2228.17, 1e-2);
    EXPECT_NEAR(srm, 13.97887, 1e-4);
    EXPECT_NEAR(eps, 9.27259e-4, 1e-8);
    EXPECT_NEAR(wk, 0.220355, 1e-5);
}

// Bars at mid-height stay outside the zone of the stretched half: no bar, srm 1000 and
// a crack width of 10 mm that fails every limit.
TEST(CalcSlEsercizio, NessunaBarraNellaZonaEfficace)
{
    SezioneEsercizio s;
    s.rettangolo(30, 60);
    s.materialeNtc2008();
    for (double x : {-10.0, 0.0, 10.0})
        s.ferro(x, 0, 16);
    s.servizio(0, -3000000);
    auto c = s.crea();
    double sMin = 0, srm = 0, eps = 0;
    EXPECT_EQ(c->aperturaFessura(&s.frequenti, 0, &sMin, &srm, &eps), 10.0);
    EXPECT_EQ(srm, 1000.0);
    c->verifCombSLEFess(0);
    EXPECT_EQ(s.risul.fessure[sleFrequente].apertura, 10.0);
    EXPECT_EQ(s.risul.fessure[sleFrequente].esito, 0);
}

// Under the D.M. 1996 the aggressive environment judges the characteristic set for
// cracks; the other classes the quasi-permanent one.
TEST(CalcSlEsercizio, AmbienteAggressivoUsaLeRare)
{
    for (int classe : {1, 2}) {
        SCOPED_TRACE(classe);
        SezioneEsercizio s;
        rettangoloFessurato(s);
        s.opz.codiceNormativa = s.opz.codiceCalcolo = 0;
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
