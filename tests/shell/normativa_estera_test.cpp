// Jobs of the foreign codes (ACI 318, CIRSOC 201, NCh 430) through the design driver, in
// both unit systems, judged from the results file and the results summary.
#include "data/dati_dime.h"
#include "data/dati_vari.h"
#include "shell/driver_calcolo.h"
#include "footing/risul_quz.h"
#include "foundation/testi.h"
#include "lavori_riferimento.h"
#include "output/testo_documento.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace {

constexpr double pi = std::numbers::pi;

std::string formatta(const char* f, double a, double b = 0)
{
    char s[300];
    std::snprintf(s, sizeof s, f, a, b);
    return s;
}

}  // namespace

// The reference ACI 318-08 footing worked by hand end to end (ACI 318M-08; N, mm, MPa),
// whose documents the expected files keep too. Base 2000 x
// 2000 x 500 mm on a 400 x 400 column, Pu = 80 t (784,800 N) centred, f'c = 28 MPa, Grade
// 60 bars (fy = 420 MPa, type 21), 10 Ø16 each way, cover 40 mm, allowable soil stress 3
// kg/cm² checked by limit states too. The footing weighs 2 m³ x the material's unit weight
// (2548.42 kg/m³ in SI, the 25 kN/m³ of the defaults; 2500 in technical units), factored
// 1.3 on the soil and 1.0 where it loads the overhangs downwards.
//   Bearing: q = (80,000 + 1.3 W)/40,000 cm² = 2.165647 kg/cm² (2.1625 with 2500) under
//     every corner, below the allowable 3 kg/cm² (ACI 15.2.2: the base area by the
//     allowable soil pressure).
//   Face moment (15.4.2, the critical section at the column face): overhang l = 800 mm,
//     net pressure q - 1.0 x 500 mm x unit weight = 2.038226 kg/cm² (2.0375), Mu = q b l²/2
//     = 2.038226 x 200 x 80² / 2 = 1,304,464.83 kg·cm (1,304,000), Vu at the face = q b l =
//     32,611.62 kg (32,600).
//   Flexure (10.2.7): As = 10 x pi 16²/4 = 2010.62 mm², a = As fy/(0.85 f'c b) = 17.741 mm,
//     c = a/beta1 = 20.871 mm (beta1 = 0.85, 10.2.7.3); bars along x at d = 500 - 40 - 8 =
//     452 mm: eps_t = 0.003 (d - c)/c = 0.061969 >= 0.005, tension-controlled, phi = 0.90
//     (9.3.2.1, 10.3.4); Mn = As fy (d - a/2) = 374.205 kN·m; phiMn/Mu = 2.631789 (with
//     Mu = 127.968 kN·m). Bars along y lie on them: d = 436 mm, phiMn/Mu = 2.536763. The
//     engine finds the plane by its domain search: within 2e-4.
//   One-way shear (11.2.1.1, eq. 11-3): Vc = 0.17 lambda sqrt(f'c) bw d = 0.17 x 1 x
//     5.291503 x 2000 x 452 = 813,198.1 N = 82,894.81 kg (436 mm: 79,960.48 kg); phi = 0.75
//     (9.3.2.3): Vu = 319,920 N <= phi Vc = 609,898.6 N.
//   Punching, by the control perimeters of the footing's limit-state check: d = (452 +
//     436)/2 = 444 mm; along the column u0 = 1600 mm, VEd,red = 784,800 (1 - 400²/2000²) =
//     753,408 N, vEd = 753,408/(1600 x 444) = 1.060541 MPa <= vRd,max = 0.2 x 0.85 f'c =
//     4.76 MPa; at the critical perimeter (a/d found by the search) u = 1600 + 2 pi a,
//     vRd,c = vmin 2d/a with vmin = 0.035 k^1.5 sqrt(f'c) = 0.400106 MPa, k = 1 + sqrt(200/
//     444) (above CRd,c k (100 rho f'c)^(1/3) = 0.371106 with rho = 2010.62/(2000 x 444)).
TEST(NormativaEsteraCalcolo, PlintoACI31808ControllatoAMano)
{
    struct Caso {
        int unita;
        double q, M, V;
        const char* vu;    // the shear line of direction x as the summary prints it
    };
    const Caso casi[] = {
        {0, 2.1656473, 1304464.8318, 32611.6208, "Vu=319920.00 N; d=45.20 cm; bw=200.00 cm; f'c=28.00 N/mm²; λ=1.00; φ=0.75;"},
        {1, 2.1625, 1304000, 32600, "Vu=32600.00 Kg; d=45.20 cm; bw=200.00 cm; f'c=285.42 Kg/cm²; λ=1.00; φ=0.75;"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.unita);
        CartellaTemporanea t;
        const EsitoLavoro e = eseguiLavoro("unita " + std::to_string(k.unita) + "\n" + lavoroEstero, t / "l/");
        ASSERT_TRUE(e.risultati);
        EXPECT_TRUE(e.mostrato(caricaTesto(21422)));  // "verifiche tutte positive"
        const RisulQuz& r = e.risul;
        for (double s : r.tensVertici)
            EXPECT_NEAR(s, k.q, 1e-6);
        const double tens = k.unita == 0 ? 0.0981 : 1;   // kg/cm² to the printed unit
        EXPECT_TRUE(e.nelRiepilogo(formatta("σt max= %.4f < σt amm=%.4f", tens * k.q, tens * 3)))
            << e.riepilogo;

        const double As = 10 * pi * 16 * 16 / 4, a = As * 420 / (0.85 * 28 * 2000), c = a / 0.85;
        const double Mu = k.M * 98.1;   // kg·cm to N·mm
        const double d[2] = {452, 436};
        for (int i = 0; i < 2; ++i) {
            const RisulDir& rd = i == 0 ? r.risulDirX : r.risulDirY;
            SCOPED_TRACE(i);
            // Integrated over 50 strips of the overhang.
            EXPECT_NEAR(rd.momentoFilo, k.M, 1e-7 * k.M);
            EXPECT_NEAR(rd.taglioFilo, k.V, 1e-7 * k.V);
            const double epsT = 0.003 * (d[i] - c) / c;
            ASSERT_GE(epsT, 0.005);   // phi = 0.90
            const double phiMn = 0.9 * As * 420 * (d[i] - a / 2);
            EXPECT_NEAR(rd.sicMin, phiMn / Mu, 2e-4 * phiMn / Mu);
            // The plane of the search: its steel strain within 1 %, far past 0.005.
            EXPECT_NEAR(rd.tensAcciaio, epsT, 0.01 * epsT);
            EXPECT_NEAR(rd.tensCls, -0.003, 1e-9);
            const double vc = 0.17 * std::sqrt(28.0) * 2000 * d[i] / 9.81;
            EXPECT_NEAR(rd.taglioCls, vc, 1e-6 * vc);
            EXPECT_LE(rd.vEd, 0.75 * vc);
            EXPECT_EQ(rd.armTaglioRich, 0);
            EXPECT_TRUE(e.nelRiepilogo(formatta("Vc=0.17•λ•(f'c)^0.5•bw•d=%.2f ", vc * (k.unita == 0 ? 9.81 : 1))
                                       + (k.unita == 0 ? "N;" : "Kg;")))
                << e.riepilogo;
        }
        EXPECT_TRUE(e.nelRiepilogo(k.vu)) << e.riepilogo;

        EXPECT_NEAR(r.dPunz, 444, 1e-9);
        EXPECT_NEAR(r.punzU0.u, 1600, 1e-3);
        EXPECT_NEAR(r.punzU0.vEdTens, 784800 * (1 - 0.04) / (1600 * 444), 1e-6);
        EXPECT_NEAR(r.vRdMaxPunz, 0.2 * 0.85 * 28, 1e-9);
        const double aPunz = r.punzU.aSuD * 444, kPunz = 1 + std::sqrt(200.0 / 444);
        EXPECT_NEAR(r.punzU.u, 1600 + 2 * pi * aPunz, 1e-3);
        const double vmin = 0.035 * std::pow(kPunz, 1.5) * std::sqrt(28.0);
        ASSERT_GT(vmin, 0.12 * kPunz * std::cbrt(100 * As / (2000 * 444) * 28));
        EXPECT_NEAR(r.punzU.resistenza, vmin * 2 * 444 / aPunz, 1e-6);
        const double dentro = 400 * 400 + 4 * 400 * aPunz + pi * aPunz * aPunz;
        EXPECT_NEAR(r.punzU.vEdTens, 784800 * (1 - dentro / 4e6) / (r.punzU.u * 444), 1e-6);
        EXPECT_TRUE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;

        // The report names the code and gives the material by the values the checks read:
        // f'c and 0.85 f'c (technical units: x 10.19368 kg/cm² per MPa), beta1 = 0.85 for
        // 28 MPa (10.2.7.3; in technical units the material's beta1 takes f'c through the
        // edition's rounded 10 kg/cm² per MPa, 28.54 MPa, and is 0.8461).
        const std::string relazione = testoRtf(e.cartella + "Relaz.rtf");
        EXPECT_NE(relazione.find("Normativa tecnica adottata: ACI 318-08 - USA;"), std::string::npos) << relazione;
        const double mpa = k.unita == 0 ? 1 : 10.19367991845056;
        EXPECT_NE(relazione.find(formatta("f'c=%.2f;", 28 * mpa)), std::string::npos) << relazione;
        EXPECT_NE(relazione.find(formatta("0.85•f'c=%.2f ", 0.85 * 28 * mpa) +
                                 (k.unita == 0 ? "N/mm²; β1=0.8500; εcu=0.0030; λ=1.00" : "Kg/cm²; β1=0.8461; εcu=0.0030; λ=1.00")),
                  std::string::npos)
            << relazione;
    }
}

// The same footing of a lightweight concrete whose splitting strength is typed, fct = 2.0
// MPa (ACI 318M-08 8.6.1): lambda = fct / (0.56 sqrt(f'c)) = 2.0 / (0.56 x 5.291503) =
// 0.674937 <= 1, so eq. 11-3 gives Vc = 0.17 lambda sqrt(f'c) bw d = 0.17 x 2.0/0.56 x 2000
// x 452 = 548,857.14 N = 55,948.74 kg along x (436 mm: 529,428.57 N = 53,968.25 kg); Vu =
// 319,920 N stays below phi Vc = 411,642.86 and 397,071.43 N. The report prints that lambda
// in the shear and material lines. (The EN fctk = 0.7 x 0.3 x 28^(2/3) = 1.936 MPa that the
// limit-state set-up writes over fctd would give lambda 0.6535.)
TEST(NormativaEsteraCalcolo, CalcestruzzoLeggeroLambdaDallaFctDigitata)
{
    const double lambda = 2.0 / (0.56 * std::sqrt(28.0));
    for (int unita : {0, 1}) {
        SCOPED_TRACE(unita);
        CartellaTemporanea t;
        const EsitoLavoro e =
            eseguiLavoro("unita " + std::to_string(unita) + "\n" + lavoroEstero + "fct 2.0\n", t / "l/");
        ASSERT_TRUE(e.risultati);
        const double d[2] = {452, 436};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const RisulDir& rd = i == 0 ? e.risul.risulDirX : e.risul.risulDirY;
            const double vc = 0.17 * 2.0 / 0.56 * 2000 * d[i] / 9.81;
            EXPECT_NEAR(rd.taglioCls, vc, 1e-6 * vc);
            EXPECT_TRUE(e.nelRiepilogo(formatta("Vc=0.17•λ•(f'c)^0.5•bw•d=%.2f ", vc * (unita == 0 ? 9.81 : 1)) +
                                       (unita == 0 ? "N;" : "Kg;")))
                << e.riepilogo;
        }
        EXPECT_TRUE(e.nelRiepilogo(formatta("λ=%.2f; φ=0.75;", lambda))) << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;
        const std::string relazione = testoRtf(e.cartella + "Relaz.rtf");
        EXPECT_NE(relazione.find(formatta("εcu=0.0030; λ=%.2f", lambda)), std::string::npos) << relazione;
    }
}

// The foreign codes give no allowable stresses, and the socket's rules and the limits of
// the service checks are Italian: such a job by allowable stresses, with a socket or with
// the service checks is refused with its own message and nothing is computed; code 35
// stays refused as before.
TEST(NormativaEsteraCalcolo, TensioniAmmissibiliEBicchiereRifiutati)
{
    struct Caso {
        int codice;
        const char* aggiunta;
        int testo;
    };
    const Caso casi[] = {{108, "metodo 0\n", 20101}, {200, "metodo 0\n", 20101}, {105, "bicchiere 1\n", 20092},
                         {300, "bicchiere 1\n", 20092}, {108, "sle 1\n", 20093}, {35, "", 20100}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.codice);
        CartellaTemporanea t;
        const EsitoLavoro e = eseguiLavoro("metodo 1\nnormativa " + std::to_string(k.codice) +
                                               "\npilastro 40 40\ndimensioni 100 100 100 100 50\n"
                                               "terreno 30 20 1800 3\ncomb 2 80000 0 0 0 0\n" + k.aggiunta,
                                           t / "l/");
        EXPECT_FALSE(e.risultati);
        EXPECT_TRUE(e.mostrato(caricaTesto(k.testo, k.codice)));
        // Nothing was calculated, so no outcome is offered.
        EXPECT_TRUE(std::none_of(e.eventi.begin(), e.eventi.end(), [](const EventoUtente& v) {
            return v.genere == EventoUtente::Box && v.testo.rfind("Calcoli eseguiti", 0) == 0;
        }));
    }
}

// A design of a CIRSOC 201 job in both unit systems computes, phi Vc by its own v = 1/6,
// and checks overturning and sliding against the factors of the job's options (1.5 and
// 1.3 unless typed otherwise), as the foreign editions ask them.
TEST(NormativaEsteraCalcolo, ProgettoCirsocConRibaltamentoEScorrimento)
{
    for (int unita : {0, 1}) {
        SCOPED_TRACE(unita);
        CartellaTemporanea t;
        const EsitoLavoro e = eseguiLavoro("unita " + std::to_string(unita) +
                                               "\nmetodo 1\nnormativa 200\napproccio 0\npilastro 40 40\nestero 28 42\n"
                                               "dimensioni 100 100 100 100 50\nterreno 30 20 1800 3\n"
                                               "comb 2 80000 5000 3000 2000 1000\ncomb 3 60000 5000 3000 2000 1000\n"
                                               "progetto 1\n",
                                           t / "l/");
        ASSERT_TRUE(e.risultati);
        EXPECT_TRUE(e.nelRiepilogo("Vc=(1/6)•λ•(f'c)^0.5•bw•d=")) << e.riepilogo;
        EXPECT_EQ(e.risul.risulDirX.krRichiesto, 1.5);
        EXPECT_EQ(e.risul.ksScorrRichiesto, 1.3);
        EXPECT_TRUE(e.nelRiepilogo(" > 1.50  => VERIFICA POSITIVA")) << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo(" > 1.30  => VERIFICA POSITIVA")) << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;
    }
}

// The pre-dimensioning of a foreign job sizes the base by the same checks: 80 t centred on
// an allowable 1.5 kg/cm² needs at least 80,000/1.5 = 53,333 cm² of base (ACI 15.2.2), the
// weights on top; the first sizes stay below it, the one given back carries the load.
TEST(NormativaEsteraCalcolo, PredimensionamentoDimensionaLaBase)
{
    CartellaTemporanea t;
    double area = 0;
    const EsitoLavoro e = eseguiLavoro("metodo 1\nnormativa 108\napproccio 1\npilastro 40 40\nestero 28 21\n"
                                       "dimensioni 100 100 100 100 50\nterreno 30 20 1800 1.5\ntensamm 1 0\n"
                                       "comb 2 80000 0 0 0 0\n",
                                       t / "l/", [](FormaProva& f) { f.datiVari->verifSempreSigT = 1; },
                                       [&](FormaProva& f) {
                                           f.dialoghiDati.clear();
                                           f.esitoDialoghi = 1;   // OK keeps the calculated sizes
                                           predimensiona(f.calcoli);
                                           EXPECT_EQ(f.dialoghiDati,
                                                     std::vector<DialogoDati>{DialogoDati::DimensioniCalcolate});
                                           const DatiDime& d = *f.datiDime;
                                           area = (d.As + d.Ad) * (d.Bs + d.Bg);
                                       });
    EXPECT_GE(area, 80000 / 1.5);
    EXPECT_LT(area, 1.5 * 80000 / 1.5);
}
