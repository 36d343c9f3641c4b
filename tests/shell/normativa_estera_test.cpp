// Jobs of the foreign codes (ACI 318, CIRSOC 201, NCh 430) through the design driver, in
// both unit systems, judged from the results file and the results summary.
#include "data/dati_dime.h"
#include "data/dati_vari.h"
#include "shell/driver_calcolo.h"
#include "footing/aree_richieste.h"
#include "footing/risul_aggiunti.h"
#include "footing/risul_quz.h"
#include "foundation/testi.h"
#include "forma_prova.h"
#include "lavori_riferimento.h"
#include "materials/dati_mate2.h"
#include "materials/formule_aci.h"
#include "materials/gest_materiali.h"
#include "materials/materiale.h"
#include "output/out_quzet_rtf.h"
#include "output/testo_documento.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <sstream>
#include <string>

namespace {

constexpr double pi = std::numbers::pi;

std::string formatta(const char* f, double a, double b = 0)
{
    char s[300];
    std::snprintf(s, sizeof s, f, a, b);
    return s;
}

// The negative verdicts a summary prints.
int negative(const std::string& riepilogo)
{
    int n = 0;
    for (size_t i = riepilogo.find("VERIFICA NEGATIVA"); i != std::string::npos; i = riepilogo.find("VERIFICA NEGATIVA", i + 1))
        ++n;
    return n;
}

const char* const bidirezionaleSottile = "Lo spessore della base è insufficiente per il taglio bidirezionale del calcestruzzo";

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
//     (9.3.2.3); Vu on the section d from the face (11.11.1.1(a), 11.1.3.1): q b (l - d) =
//     2.038226 x 200 x (80 - 45.2) = 14,186.05 kg = 139,165.2 N (2.0375: 14,181.00 kg) <=
//     0.5 phi Vc: no shear bars (11.4.6.1).
//   Punching, by the control perimeters of the footing's limit-state check: d = (452 +
//     436)/2 = 444 mm; along the column u0 = 1600 mm, VEd,red = 784,800 (1 - 400²/2000²) =
//     753,408 N, vEd = 753,408/(1600 x 444) = 1.060541 MPa <= vRd,max = 0.4 nu fcd (EN
//     1992-1-1 6.4.5(3)), nu = min(0.5; 0.6 (1 - 28/250)) = 0.5, on the design strength of
//     vRd,c's CRd,c = 0.18/gammaC: fcd = 0.85 f'c / gammaC = 0.85 x 28 / 1.5 = 15.8667 MPa,
//     vRd,max = 3.1733 MPa (technical units: 0.85 x 285.42 / 1.5 = 161.74, 32.3479 kg/cm²);
//     at the critical perimeter (a/d found by the search): every edge lies 800 mm off,
//     within 2d = 888 (EN 1992-1-1 6.4.2(1), (4)), and the shortest of the candidates is
//     Fig. 6.15's towards a corner (one of four alike; past a = 800/(1.5 pi) = 169.8 mm
//     shorter than the whole outline 1600 + 2 pi a): the column's two far sides taken out
//     to the edges and a quarter arc, u = 2 (400 + 800) + pi a / 2, enclosing (1200 + a)² -
//     (1 - pi/4) a²; beta takes the column's offset from its centroid (eq. 6.39),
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
        {0, 2.1656473, 1304464.8318, 32611.6208,
         "Vu=139165.20 N a d dal filo del pilastro (11.11.1.1); d=45.20 cm; bw=200.00 cm; f'c=28.00 N/mm²; λ=1.00; φ=0.75;"},
        {1, 2.1625, 1304000, 32600,
         "Vu=14181.00 Kg a d dal filo del pilastro (11.11.1.1); d=45.20 cm; bw=200.00 cm; f'c=285.42 Kg/cm²; λ=1.00; φ=0.75;"},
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
            EXPECT_NEAR(rd.vEd, k.V / 80 * (80 - d[i] / 10), 1e-7 * k.V);
            EXPECT_LE(rd.vEd, 0.5 * 0.75 * vc);
            EXPECT_EQ(rd.armTaglioRich, 0);
            // f'c in MPa is f'c/M, M = 1 MPa in the stress unit printed; in technical units
            // 0.17 x (285.42 / 10.1937)^0.5 x 10.1937 x 200 x 45.20 = 82,894 kg.
            EXPECT_TRUE(e.nelRiepilogo(k.unita == 0 ? formatta("Vc=0.17•λ•(f'c/M)^0.5•M•bw•d=%.2f N; M=1.0000 N/mm² (un MPa);",
                                                               vc * 9.81)
                                                    : formatta("Vc=0.17•λ•(f'c/M)^0.5•M•bw•d=%.2f Kg; M=10.1937 Kg/cm² (un MPa);",
                                                               vc)))
                << e.riepilogo;
        }
        EXPECT_TRUE(e.nelRiepilogo(k.vu)) << e.riepilogo;

        EXPECT_NEAR(r.dPunz, 444, 1e-9);
        EXPECT_NEAR(r.punzU0.u, 1600, 1e-3);
        EXPECT_NEAR(r.punzU0.vEdTens, 784800 * (1 - 0.04) / (1600 * 444), 1e-6);
        EXPECT_NEAR(r.vRdMaxPunz, 0.2 * 0.85 * 28 / 1.5, 1e-9);
        const double aPunz = r.punzU.aSuD * 444, kPunz = 1 + std::sqrt(200.0 / 444);
        ASSERT_GT(aPunz, 169.8);
        EXPECT_NEAR(r.punzU.u, 2400 + pi * aPunz / 2, 1e-3);
        const double vmin = 0.035 * std::pow(kPunz, 1.5) * std::sqrt(28.0);
        ASSERT_GT(vmin, 0.12 * kPunz * std::cbrt(100 * As / (2000 * 444) * 28));
        EXPECT_NEAR(r.punzU.resistenza, vmin * 2 * 444 / aPunz, 1e-6);
        const double dentro = (1200 + aPunz) * (1200 + aPunz) - (1 - pi / 4) * aPunz * aPunz;
        EXPECT_GT(r.punzU.beta, 1);
        EXPECT_NEAR(r.punzU.vEdTens, r.punzU.beta * 784800 * (1 - dentro / 4e6) / (r.punzU.u * 444), 1e-6);
        EXPECT_TRUE(e.nelRiepilogo(k.unita == 0 ? "vRd max=0.4*ν*0.85*f'c/γc=0.4*0.5000*0.85*28.00/1.50=3.1733 N/mm², "
                                                  "ν=min(0.5; 0.6*(1-f'c/(250*M))), M=1.0000 N/mm² (un MPa)."
                                                : "vRd max=0.4*ν*0.85*f'c/γc=0.4*0.5000*0.85*285.42/1.50=32.3479 Kg/cm², "
                                                  "ν=min(0.5; 0.6*(1-f'c/(250*M))), M=10.1937 Kg/cm² (un MPa)."))
            << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;

        // The report names the code and gives the material by the values the checks read:
        // f'c and 0.85 f'c (technical units: x 10.19368 kg/cm² per MPa), beta1 = 0.85 for
        // 28 MPa (10.2.7.3) in both unit systems.
        const std::string relazione = testoRtf(e.cartella + "Relaz.rtf");
        EXPECT_NE(relazione.find("Normativa tecnica adottata: ACI 318-08 - USA;"), std::string::npos) << relazione;
        const double mpa = k.unita == 0 ? 1 : 10.19367991845056;
        EXPECT_NE(relazione.find(formatta("f'c=%.2f;", 28 * mpa)), std::string::npos) << relazione;
        EXPECT_NE(relazione.find(formatta("0.85•f'c=%.2f ", 0.85 * 28 * mpa) +
                                 (k.unita == 0 ? "N/mm²; β1=0.8500; εcu=0.0030; λ=1.00" : "Kg/cm²; β1=0.8500; εcu=0.0030; λ=1.00")),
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
            EXPECT_TRUE(e.nelRiepilogo(unita == 0 ? formatta("Vc=0.17•λ•(f'c/M)^0.5•M•bw•d=%.2f N;", vc * 9.81)
                                                  : formatta("Vc=0.17•λ•(f'c/M)^0.5•M•bw•d=%.2f Kg;", vc)))
                << e.riepilogo;
        }
        EXPECT_TRUE(e.nelRiepilogo(formatta("λ=%.2f; φ=0.75;", lambda))) << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;
        const std::string relazione = testoRtf(e.cartella + "Relaz.rtf");
        EXPECT_NE(relazione.find(formatta("εcu=0.0030; λ=%.2f", lambda)), std::string::npos) << relazione;
    }
}

// The foreign codes give no allowable stresses, and the socket's rules, the limits of the
// service checks and the seismic action on the soil are Italian: such a job by allowable
// stresses, with a socket, the service checks or a seismic zone is refused with its own
// message naming the code as the report does, and nothing is computed; code 35 stays
// refused, its message listing the codes that compute.
TEST(NormativaEsteraCalcolo, TensioniAmmissibiliEBicchiereRifiutati)
{
    struct Caso {
        int codice;
        const char* aggiunta;
        int testo;
        const char* nome;  // the code as the refusal names it, as the report does
    };
    const Caso casi[] = {{108, "metodo 0\n", 20101, "normativa estera ACI 318-08,"},
                         {200, "metodo 0\n", 20101, "normativa estera CIRSOC 201-05,"},
                         {105, "bicchiere 1\n", 20092, "normativa estera ACI 318-05,"},
                         {300, "bicchiere 1\n", 20092, "normativa estera NCh 430,"},
                         {108, "sle 1\n", 20093, "normativa estera ACI 318-08,"},
                         {200, "sismico 1\ncomb 4 50000 0 0 0 0\n", 20095, "normativa estera CIRSOC 201-05,"},
                         {35, "", 20100, "normativa Eurocodici, che"}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.codice);
        CartellaTemporanea t;
        const EsitoLavoro e = eseguiLavoro("metodo 1\nnormativa " + std::to_string(k.codice) +
                                               "\npilastro 40 40\ndimensioni 100 100 100 100 50\n"
                                               "terreno 30 20 1800 3\ncomb 2 80000 0 0 0 0\n" + k.aggiunta,
                                           t / "l/");
        EXPECT_FALSE(e.risultati);
        const std::string atteso = caricaTesto(k.testo, std::string(nomeCodice(Normativa(k.codice))));
        EXPECT_NE(atteso.find(k.nome), std::string::npos) << atteso;
        EXPECT_TRUE(e.mostrato(atteso));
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
        EXPECT_TRUE(e.nelRiepilogo("Vc=(1/6)•(f'c/M)^0.5•M•bw•d=")) << e.riepilogo;
        EXPECT_EQ(e.risul.risulDirX.krRichiesto, 1.5);
        EXPECT_EQ(e.risul.ksScorrRichiesto, 1.3);
        // The weights stabilise with ACI 318-08 eq. (9-6)'s 0.9 D, said on the line.
        EXPECT_TRUE(e.nelRiepilogo(" > 1.50 (Mstab con γG,fav=0.90 sui pesi)  => VERIFICA POSITIVA")) << e.riepilogo;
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

// The tall footing of a foreign code designs and checks its tie with phi fy (ACI 318M-08
// 9.3.2.6 and A.4.1, phi = 0.75 for strut-and-tie models; 318M-05 9.3.2.6 the same, CIRSOC
// 201-05 and NCh 430 adopting it). f'c 28 MPa, 420-MPa bars, column 40 x 40, base 130 x 130
// x 60: overhang 45 <= 60, a tall footing. Pu = 400 t on l = 90: T z = l N / 8 = 4.5e6,
// z = d - a/2 from the bars to the node under the column, a = T / (b phi 0.85 beta_n f'c),
// b = 40, beta_n = 1.0 for a node of struts alone (A.5.2, eq. A-8, A.5.2.1): phi 0.85 f'c =
// 0.6375 x 285.42304 = 181.95719 kg/cm², a (2 d - a) = 1236.5546. The x bars of Ø10 at d =
// 60 - 4 - 0.5 = 55.5: a = 12.561726, z = 49.219137, T = 91,427.85 kg = 896,907.2 N; As >=
// T / (0.75 fy) = 28.473 cm² (fyd = fy = 420 MPa would have given 21.35 cm², 25 % short);
// the y bars lie on the x ones, d = 60 - 4 - phi_x - phi_y/2. The bars are
// anchored beyond the node, a quarter of the base from the edge: 130/4 - 4 (cover) = 28.5
// cm. Straight Ø10 need ld = 420 x 10 / (2.1 x sqrt(28)) = 378.0 mm (12.2.2), more than
// that: short; ending in a standard hook (a leg of 12 diameters, 7.1.2) they need ldh =
// 0.24 x 420 x 10 / sqrt(28) = 190.5 mm (12.5.2), which fits. The design's bars, typed
// with legs of 5 diameters and verified, are short; the design itself hooks them.
TEST(NormativaEsteraCalcolo, PlintoAltoTiranteConPhiFy)
{
    struct Caso {
        int codice, acciaio;
        const char* ancoraggio;
        bool ancorato;
    };
    const char* const diritti = "progetto 0\nbarre x 35 10\nbarre y 36 10\nstaffoni x 2 10\nstaffoni y 2 10\n"
                                "chiusi 1\nancoraggio 5\n";
    const Caso casi[] = {{108, 21, diritti, false}, {108, 21, "ancoraggio 12\n", true}, {108, 21, "", true},
                         {105, 21, "ancoraggio 12\n", true}, {200, 42, "ancoraggio 12\n", true},
                         {300, 62, "ancoraggio 12\n", true}};
    const double fy = 420 * 10.19367991845056;   // kg/cm²
    for (const Caso& k : casi) {
        for (int unita : {0, 1}) {
            SCOPED_TRACE(std::to_string(k.codice) + (unita ? " tecniche" : " SI") + (k.ancorato ? " gancio" : " diritti"));
            CartellaTemporanea t;
            const EsitoLavoro e = eseguiLavoro("unita " + std::to_string(unita) + "\nmetodo 1\nnormativa " +
                                                   std::to_string(k.codice) + "\npilastro 40 40\nestero 28 " +
                                                   std::to_string(k.acciaio) +
                                                   "\ndimensioni 65 65 65 65 60\nterreno 30 20 1800 30\n"
                                                   "coesione 3 0 0\ntensamm 1 0\ncomb 2 400000 0 0 0 0\nprogetto 1\n" +
                                                   k.ancoraggio,
                                               t / "l/");
            ASSERT_TRUE(e.risultati);
            ASSERT_EQ(e.risul.quzetoAlto, 1);
            EXPECT_NEAR(e.risul.risulDirX.tiro, 91427.85, 0.01);
            for (int i = 0; i < 2; ++i) {
                const RisulDir& r = i == 0 ? e.risul.risulDirX : e.risul.risulDirY;
                const ArmaturaDirezione& a = e.armatura[i];
                const double d = 60 - 4 - (i == 1 ? e.armatura[0].diamDritti / 10 : 0) - a.diamDritti / 20;
                const double q = 1236.5546, z = d - q / (d + std::sqrt(d * d - q)) / 2;
                EXPECT_NEAR(r.tiro, 4.5e6 / z, 0.05);
                EXPECT_NEAR(r.areaInf, r.tiro / (0.75 * fy), 1e-6);   // the tie's need
                const double laid = (a.numDritti + a.numStaffoni) * std::numbers::pi * a.diamDritti * a.diamDritti / 400;
                EXPECT_EQ(a.diamStaffoni, a.diamDritti);
                EXPECT_GE(laid, r.areaInf);
                EXPECT_NEAR(r.tensAcciaio, r.tiro / laid, 1e-9 * r.tensAcciaio);
                EXPECT_LE(r.tensAcciaio, 0.75 * fy);
            }
            const std::string r = testoRtf(e.cartella + "Relaz.rtf");
            const std::string limite = unita == 0 ? "< φ•fy = 0.75•420.00 = 315.00 N/mm² (9.3.2.6)"
                                                  : "< φ•fy = 0.75•4281.35 = 3211.01 Kg/cm² (9.3.2.6)";
            EXPECT_NE(r.find(limite), std::string::npos) << r;
            const double d = e.armatura[0].diamDritti;
            ASSERT_EQ(d, 10);
            const std::string ancoraggio =
                k.ancorato ? formatta("Ancoraggio del tirante oltre il nodo: la=28.50 cm >= ldh=%.2f cm (Ø10 con gancio, 12.5.2)   "
                                      "=> VERIFICA POSITIVA",
                                      0.24 * 420 * d / std::sqrt(28.0) / 10)
                           : formatta("Ancoraggio del tirante oltre il nodo: la=28.50 cm < ld=%.2f cm (Ø10 diritti, 12.2.2) "
                                      "*** VERIFICA NEGATIVA ***",
                                      420 * d / (2.1 * std::sqrt(28.0)) / 10);
            EXPECT_NE(r.find(ancoraggio), std::string::npos) << r;
            // Under 400 t the slab's stress at the column, 4.04 MPa, is above the punching
            // check's vRd,max = 3.17 MPa: the verdict is the punching's as well.
            EXPECT_FALSE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;
        }
    }
}

// One-way shear at d from the column face (ACI 318M-08 11.11.1.1(a) with 11.1.3.1). f'c 28
// MPa, Grade 60, column 40 x 40, base 240 x 240 x 35, Pu = 150 t, design. The net pressure
// on the overhangs: (Pu + 1.3 W) / A less the concrete's own weight, p = 150,000 / 57,600 +
// 0.3 x 35 x gamma kg/cm² (gamma the unit weight, kg/cm³): in SI 2.630925 kg/cm² = 0.258094
// N/mm². At d from the face (d of the bars laid, down to the lowest layer: 35 - 4 - 1.0/2 =
// 30.5 cm for the x bars of Ø10): Vu = p (100 - d) 240 = 0.258094 x (1000 - 305) x 2400
// = 430,500 N < phi Vc = 0.75 x 0.17 x sqrt(28) x 2400 x 305 = 493,856 N: no shear bars,
// where at the face (Vu = 619,426 N) the design asked 13.08 cm²/m and laid none. The slab is
// too thin for its two-way shear at d/2 (11.11.2.1, the concrete alone): d = 350 - 40 - 10 =
// 300 mm, b0 = 4 x 700 = 2800 mm, Vu,rid = 1,471,500 (1 - 700² / 2400²) = 1,346,320 N, vu =
// 1.603 > phi 0.33 sqrt(28) = 1.310 MPa; every other check passes.
TEST(NormativaEsteraCalcolo, TaglioADistanzaDalFiloDelPilastro)
{
    for (int unita : {0, 1}) {
        SCOPED_TRACE(unita);
        CartellaTemporanea t;
        const EsitoLavoro e = eseguiLavoro("unita " + std::to_string(unita) +
                                               "\nmetodo 1\nnormativa 108\npilastro 40 40\nestero 28 21\n"
                                               "dimensioni 120 120 120 120 35\nterreno 30 20 1800 3\ntensamm 1 0\n"
                                               "sigtsl 1\ncomb 2 150000 0 0 0 0\nprogetto 1\n",
                                           t / "l/");
        ASSERT_TRUE(e.risultati);
        const double gamma = unita == 0 ? 2548.42e-6 : 2500e-6;
        const double p = 150000.0 / 57600 + 0.3 * 35 * gamma;
        for (const RisulDir* r : {&e.risul.risulDirX, &e.risul.risulDirY}) {
            const double d = r->altezzaUtileTaglio;
            EXPECT_EQ(r->taglioADistanza, 1);
            EXPECT_NEAR(r->vEd, p * (100 - d) * 240, 1e-6 * r->vEd);
            const double vc = 0.17 * std::sqrt(28.0) * 2400 * d * 10 / 9.81;
            EXPECT_NEAR(r->taglioCls, vc, 1e-6 * vc);
            EXPECT_LT(r->vEd, 0.75 * vc);
            EXPECT_EQ(r->armTaglioRich, 0);
        }
        EXPECT_NEAR(e.risul.risulDirX.altezzaUtileTaglio, 30.5, 1e-9);
        EXPECT_EQ(e.armatura[0].numTaglio + e.armatura[1].numTaglio, 0);
        EXPECT_TRUE(e.nelRiepilogo(" a d dal filo del pilastro (11.11.1.1); d=30.50 cm; bw=240.00 cm;")) << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo(bidirezionaleSottile)) << e.riepilogo;
        EXPECT_EQ(negative(e.riepilogo), 1) << e.riepilogo;
    }
}

// Each combination's shear at d takes the factor its own weights took: ACI 318M-08 9.2.1,
// U = 1.2 D (eq. 9-2) where the column presses, U = 0.9 D (eq. 9-6) where it pulls and the
// weights hold the footing down. Column 40 x 40, base 240 x 240 x 80, no soil over it. The
// pulling combination Pu = -10 t: the soil takes (Pu + 0.9 W) / A, the overhang's concrete
// weighs 0.9 w per cm², so the net upward pressure is Pu / A = -10,000 / 57,600 =
// -0.173611 kg/cm² whatever the concrete's unit weight: the overhang hogs. The x bars
// (cover 4, Ø16) at d = 80 - 4 - 0.8 = 75.2 cm cut the section: Vu = 0.173611 x (100 -
// 75.2) x 240 = 1,033.33 kg. The pressing combination (1 t) worked after it, its net pressure 1,000 /
// 57,600 + (1.2 - 1) x 80 w, shears less; taken with its 1.2 the hogging shear would be
// 0.3 x 80 w larger per cm² (+35 %).
TEST(NormativaEsteraCalcolo, TaglioADistanzaColFattoreDeiPesiDellaSuaCombinazione)
{
    const auto fattori = [](FormaProva& f) {
        f.datiVari->gammaPPNTCSfavA1 = 1.2;
        f.datiVari->gammaPPNTCFavA1 = 0.9;
    };
    for (int unita : {0, 1}) {
        SCOPED_TRACE(unita);
        CartellaTemporanea t;
        const EsitoLavoro e = eseguiLavoro("unita " + std::to_string(unita) +
                                               "\nmetodo 1\nnormativa 108\npilastro 40 40\nestero 28 21\n"
                                               "dimensioni 120 120 120 120 80\nterreno 30 20 1800 3\ntensamm 1 0\n"
                                               "copriferro 4\nbarre x 20 16\nbarre y 20 16\nstaffoni x 12 12\nstaffoni y 12 12\nchiusi 0\n"
                                               "comb 2 -10000 0 0 0 0\ncomb 2 1000 0 0 0 0\nprogetto 0\n",
                                           t / "l/", fattori);
        ASSERT_TRUE(e.risultati);
        const RisulDir& x = e.risul.risulDirX;
        ASSERT_EQ(x.taglioADistanza, 1);
        // The hogging shear is carried on the top bars (Ø12 under the cover): d = 75.4 cm.
        ASSERT_NEAR(x.altezzaUtileTaglio, 80 - 4 - 0.6, 1e-9);
        EXPECT_EQ(x.combTaglio, 1);
        EXPECT_NEAR(x.vEd, 10000.0 / 57600 * (100 - 75.2) * 240, 1e-6 * x.vEd);
    }
}

// A design lays the bent bars its one-way shear asks, though it lays punching bars too: the
// check on the section at d from the face counts the bent bars alone. ACI 318M-08, f'c 28
// MPa, Grade 60, column 40 x 40, base 200 x 200 x 25, Pu = 100 t. Net pressure p =
// 100,000 / 40,000 + 0.3 x 25 x 2548.42e-6 = 2.519113 kg/cm²; the x bars at d = 25 - 4 -
// 1.0/2 = 20.5 cm: Vu = p (80 - 20.5) 200 = 29,977.44 kg = 294,078.7 N > phi Vc = 0.75 x
// 0.17 x sqrt(28) x 2000 x 205 = 276,613.3 N; Vs = Vu / phi - Vc = 23,287.3 N; bent bars at
// 45 degrees (eq. 11-16) Av / s = Vs / (fy (sin a + cos a) d) = 23,287.3 / (420 x sqrt(2) x
// 205) = 1.9124 cm²/m, with the engine's 0.01 over the overhang's 0.80 m: 1.538 cm². The
// slab is too thin for its two-way shear at d/2 (11.11.2.1, the concrete alone): d = 250 - 40
// - 10 = 200 mm, b0 = 2400 mm, Vu,rid = 981,000 (1 - 600² / 2000²) = 892,710 N, vu = 1.860 >
// 1.310 MPa; every other check passes.
TEST(NormativaEsteraCalcolo, ProgettoPosaIPiegatiDelTaglio)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro("unita 0\nmetodo 1\nnormativa 108\npilastro 40 40\nestero 28 21\n"
                                       "dimensioni 100 100 100 100 25\nterreno 30 20 1800 30\ncoesione 3 0 0\n"
                                       "tensamm 1 0\ncomb 2 100000 0 0 0 0\nprogetto 1\n",
                                       t / "l/");
    ASSERT_TRUE(e.risultati);
    const RisulDir& x = e.risul.risulDirX;
    const double p = 100000.0 / 40000 + 0.3 * 25 * 2548.42e-6;
    ASSERT_NEAR(x.altezzaUtileTaglio, 20.5, 1e-9);
    EXPECT_NEAR(x.vEd, p * 59.5 * 200, 1e-6 * x.vEd);
    const double vs = x.vEd * 9.81 / 0.75 - 0.17 * std::sqrt(28.0) * 2000 * 205;
    EXPECT_NEAR(x.armTaglioRich, (vs / (420 * std::sqrt(2.0) * 205) * 10 + 0.01) * 0.80, 1e-6);
    EXPECT_GT(e.armatura[0].numPunzonamento + e.armatura[1].numPunzonamento, 0);
    for (int i = 0; i < 2; ++i) {
        const RisulDir& r = i == 0 ? e.risul.risulDirX : e.risul.risulDirY;
        const ArmaturaDirezione& a = e.armatura[i];
        EXPECT_GT(r.armTaglioRich, 0.1) << i;
        EXPECT_GE(a.numTaglio * std::numbers::pi * a.diamTaglio * a.diamTaglio / 400, r.armTaglioRich) << i;
    }
    EXPECT_TRUE(e.nelRiepilogo("AfpIns (2Ø10) = 1.57 cm² >  AfpNec   => VERIFICA POSITIVA")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(bidirezionaleSottile)) << e.riepilogo;
    EXPECT_EQ(negative(e.riepilogo), 1) << e.riepilogo;

    // The bill sums the bars by the steel the code names: the bent bars of the material's
    // B450C with fyt = 420 MPa are Grade 60 as the bars are, one row a diameter holding the
    // lengths of every group of that diameter in the table of positions.
    const std::string distinta = testoRtf(e.cartella + "Distinta.rtf");
    std::map<int, double> lunghezze;
    std::istringstream righe(distinta);
    for (std::string riga; std::getline(righe, riga);) {
        int n = 0, d = 0;
        double l = 0;
        const size_t barra = riga.find(" | ", riga.find(" | ") + 3);
        if (barra != std::string::npos && std::sscanf(riga.c_str() + barra + 3, "%dØ%d | %lf", &n, &d, &l) == 3)
            lunghezze[d] += n * l;
    }
    ASSERT_FALSE(lunghezze.empty()) << distinta;
    for (const auto& [d, l] : lunghezze) {
        const std::string tipo = formatta("Grado 60 [420] | %.0f |", double(d));
        const size_t i = distinta.find(tipo);
        ASSERT_NE(i, std::string::npos) << distinta;
        EXPECT_EQ(distinta.find(tipo, i + 1), std::string::npos) << distinta;
        const std::string riga = tipo + formatta(" %.2f |", l / 100);
        EXPECT_EQ(distinta.compare(i, riga.size(), riga), 0) << riga << "\n" << distinta;
    }
    EXPECT_NE(distinta.find("Volume calcestruzzo f'c 28 N/mm² |"), std::string::npos) << distinta;
}

// Each edition's own shear equation on the reference footing (d = 452 mm along x): ACI
// 318M-05 eq. 11-3 (code 105; CIRSOC 201-05 and NCh 430 adopt it) Vc = (1/6) sqrt(f'c) bw d
// = 5.291503 / 6 x 2000 x 452 = 797,253.1 N, no lambda in it; ACI 318M-08 eq. 11-3 Vc = 0.17
// lambda sqrt(f'c) bw d = 813,198.1 N. A lightweight concrete of fct = 2.0 MPa: 318M-05
// 11.2.1.1 puts 1.8 fct in place of sqrt(f'c), lambda = 3.6 / 5.291503 = 0.680336, Vc =
// 542,400.0 N.
TEST(NormativaEsteraCalcolo, TaglioConLaFormulaDellaPropriaEdizione)
{
    // The section at d from the face by each edition's number: 318M-08 11.11.1.1(a), 318M-05
    // 11.12.1.1(a) (CIRSOC 201-05 and NCh 430 follow the 2005 numbers).
    struct Caso {
        int codice, acciaio;
        const char* fct;
        double vc;   // N
        const char* formula;
        const char* clausola;
    };
    const Caso casi[] = {
        {105, 21, "", std::sqrt(28.0) / 6 * 2000 * 452, "Vc=(1/6)•(f'c/M)^0.5•M•bw•d=", "(11.12.1.1)"},
        {200, 42, "", std::sqrt(28.0) / 6 * 2000 * 452, "Vc=(1/6)•(f'c/M)^0.5•M•bw•d=", "(11.12.1.1)"},
        {300, 62, "", std::sqrt(28.0) / 6 * 2000 * 452, "Vc=(1/6)•(f'c/M)^0.5•M•bw•d=", "(11.12.1.1)"},
        {108, 21, "", 0.17 * std::sqrt(28.0) * 2000 * 452, "Vc=0.17•λ•(f'c/M)^0.5•M•bw•d=", "(11.11.1.1)"},
        {105, 21, "fct 2.0\n", 3.6 / 6 * 2000 * 452, "Vc=(1/6)•λ•(f'c/M)^0.5•M•bw•d=", "(11.12.1.1)"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::to_string(k.codice) + k.fct);
        std::string lavoro = lavoroEstero;
        lavoro.replace(lavoro.find("normativa 108"), 13, "normativa " + std::to_string(k.codice));
        lavoro.replace(lavoro.find("estero 28 21"), 12, "estero 28 " + std::to_string(k.acciaio));
        CartellaTemporanea t;
        const EsitoLavoro e = eseguiLavoro("unita 0\n" + lavoro + k.fct, t / "l/");
        ASSERT_TRUE(e.risultati);
        EXPECT_NEAR(e.risul.risulDirX.taglioCls * 9.81, k.vc, 1e-6);
        EXPECT_TRUE(e.nelRiepilogo(k.formula + formatta("%.2f N;", k.vc))) << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo(std::string(" a d dal filo del pilastro ") + k.clausola + "; d=45.20 cm;")) << e.riepilogo;
        const bool lambda = k.codice == 108 || *k.fct;
        EXPECT_EQ(e.nelRiepilogo("λ="), lambda) << e.riepilogo;
        if (*k.fct) {
            EXPECT_TRUE(e.nelRiepilogo("λ=1.8•fct/(f'c)^0.5=0.68;")) << e.riepilogo;
        }
    }
}

// ACI 318M-08 10.3.5: a non-prestressed flexural member (the footing's section carries no
// axial load) needs eps_t >= 0.004 at nominal strength. 50 Ø20 each way in a 200 x 200 x 40
// base: As = 15,708 mm², a = As fy / (0.85 f'c b) = 15,708 x 420 / (0.85 x 28 x 2000) =
// 138.6 mm, c = a / 0.85 = 163.0 mm (10.2.7.3), the x bars at d = 400 - 40 - 10 = 350 mm:
// eps_t = 0.003 (d - c) / c = 0.00344 < 0.004, though the safety factor is far above 1. A
// design never lays such bars: a base 25 high under 300 t needs so many that they would
// stretch less, and the design says why and lays none.
TEST(NormativaEsteraCalcolo, DeformazioneNettaMinimaDellAcciaioTeso)
{
    CartellaTemporanea t;
    const EsitoLavoro v = eseguiLavoro("unita 0\nmetodo 1\nnormativa 108\npilastro 40 40\nestero 28 21\n"
                                       "dimensioni 100 100 100 100 40\nterreno 30 20 1800 30\ntensamm 1 0\n"
                                       "comb 2 80000 0 0 0 0\nprogetto 0\nbarre x 50 20\nbarre y 50 20\n",
                                       t / "v/");
    ASSERT_TRUE(v.risultati);
    const double As = 50 * std::numbers::pi * 100, a = As * 420 / (0.85 * 28 * 2000), c = a / 0.85;
    const double epsT = 0.003 * (350 - c) / c;
    EXPECT_NEAR(v.risul.risulDirX.tensAcciaio, epsT, 0.01 * epsT);
    EXPECT_GE(v.risul.risulDirX.sicMin, 1);
    EXPECT_TRUE(v.nelRiepilogo(formatta("εt = %.4f < 0.004 (10.3.5) *** VERIFICA NEGATIVA ***", v.risul.risulDirX.tensAcciaio)))
        << v.riepilogo;
    EXPECT_TRUE(v.nelRiepilogo("VERIFICHE NON TUTTE POSITIVE")) << v.riepilogo;

    const EsitoLavoro p = eseguiLavoro("unita 0\nmetodo 1\nnormativa 108\npilastro 40 40\nestero 28 21\n"
                                       "dimensioni 100 100 100 100 25\nterreno 30 20 1800 30\ntensamm 1 0\n"
                                       "comb 2 300000 0 0 0 0\nprogetto 1\n",
                                       t / "p/");
    EXPECT_FALSE(p.risultati);
    EXPECT_TRUE(std::any_of(p.eventi.begin(), p.eventi.end(), [](const EventoUtente& ev) {
        return ev.testo.find("troppo sottile") != std::string::npos && ev.testo.find("(10.3.5)") != std::string::npos;
    }));
    EXPECT_EQ(p.armatura[0].numDritti, 0);
}

// ACI 318M-08 10.5.4 with 7.12.2.1: the flexural bars of a footing of uniform thickness are
// at least 0.0018 b h (Grade 420), no farther apart than 3 h and 450 mm. Base 240 x 240 x 42:
// As,min = 0.0018 x 2400 x 420 = 1814.4 mm²; 8 Ø14 = 1231.5 mm² fall short; 6 Ø20 = 1885.0
// mm² are enough but (2400 - 80) / 5 = 464 mm apart, more than 450. A design of the base
// under a light load lays at least that area, its bars no farther apart.
TEST(NormativaEsteraCalcolo, ArmaturaMinimaDiFlessioneEPasso)
{
    struct Caso {
        const char* barre;
        bool area, passo;
    };
    const Caso casi[] = {{"barre x 8 14\nbarre y 8 14\n", false, true},
                         {"barre x 6 20\nbarre y 6 20\n", true, false},
                         {"barre x 10 16\nbarre y 10 16\n", true, true}};
    const std::string lavoro = "unita 0\nmetodo 1\nnormativa 108\npilastro 40 40\nestero 28 21\n"
                               "dimensioni 120 120 120 120 42\nterreno 30 20 1800 30\ntensamm 1 0\n"
                               "comb 2 30000 0 0 0 0\n";
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.barre);
        CartellaTemporanea t;
        const EsitoLavoro e = eseguiLavoro(lavoro + "progetto 0\n" + k.barre, t / "l/");
        ASSERT_TRUE(e.risultati);
        const std::string area = "As,min=0.0018•b•h=0.0018•10080.00 cm²=18.14 cm² (10.5.4, 7.12.2.1)";
        EXPECT_TRUE(e.nelRiepilogo(area + (k.area ? "   => VERIFICA POSITIVA" : " *** VERIFICA NEGATIVA ***"))) << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo(k.passo ? "smax=min(3•h; 45 cm)=45.00 cm (10.5.4)   => VERIFICA POSITIVA"
                                           : "s=46.40 cm > smax=min(3•h; 45 cm)=45.00 cm (10.5.4) *** VERIFICA NEGATIVA ***"))
            << e.riepilogo;
    }
    CartellaTemporanea t;
    const EsitoLavoro p = eseguiLavoro(lavoro + "progetto 1\n", t / "p/");
    ASSERT_TRUE(p.risultati);
    for (int i = 0; i < 2; ++i) {
        const ArmaturaDirezione& a = p.armatura[i];
        const double As = (a.numDritti * a.diamDritti * a.diamDritti + a.numStaffoni * a.diamStaffoni * a.diamStaffoni) *
                          std::numbers::pi / 400;
        EXPECT_GE(As, 0.0018 * 240 * 42) << i;
        EXPECT_LE(232.0 / (a.numDritti + a.numStaffoni - 1), 45) << i;
    }
    EXPECT_TRUE(p.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << p.riepilogo;
}

namespace {
std::string contenuto(const std::string& percorso)
{
    std::ifstream f(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
}  // namespace

// The reference ACI 318-08 footing names its materials as its code does, in the report,
// the bill and the drawing's title block, in both unit systems. Its material is given the
// values an Italian material keeps (alpha_cc 1.0 and fcd = 0.85 fck / 1.5 = 13.23 MPa, a
// B450C for the bent bars with fyt = 420 MPa): ACI 318M-08 10.2.7.1 takes the rectangular
// block at 0.85 f'c = 0.85 x 28 = 23.80 MPa (technical: 0.85 x 285.42 = 242.61 kg/cm²)
// whatever they are, so the safety factors are those of the material of the code, and the
// 420 MPa bent bars are Grade 60 (ACI 318M-08 3.5.3.1, ASTM A615M Grade 420).
TEST(NormativaEsteraCalcolo, EtichetteNominanoIlMaterialeDellaNormativa)
{
    struct Caso {
        int unita;
        const char *blocco, *volume, *cls;
    };
    const Caso casi[] = {
        {0, "Blocco rettangolare: 0.85•f'c=23.80 N/mm²;", "Volume calcestruzzo f'c 28 N/mm² |", "CLS: f'c=28 N/mm^2"},
        {1, "Blocco rettangolare: 0.85•f'c=242.61 Kg/cm²;", "Volume calcestruzzo f'c 285.42 Kg/cm² |", "CLS: f'c=285.42 Kg/cm^2"},
    };
    auto italiano = [](FormaProva& f) {
        auto* m = static_cast<Materiale*>(f.gestMateriali->cercaNome(f.datiMate->nomeMaterialeFondazione));
        ASSERT_NE(m, nullptr);
        m->alfaCC = 1.0;
        m->fcd = 0.85 * m->fck / 1.5;
        ASSERT_EQ(m->tipoAcciaioStaffe, 5);   // B450C
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.unita);
        CartellaTemporanea t;
        // In a seismic zone without seismic combinations: the zone changes nothing, and the
        // report has no Italian seismic block.
        const std::string lavoro = "unita " + std::to_string(k.unita) + "\n" + lavoroEstero + "dxf 1\nsismico 1\n";
        const EsitoLavoro di = eseguiLavoro(lavoro, t / "d/");
        const EsitoLavoro e = eseguiLavoro(lavoro, t / "l/", italiano);
        ASSERT_TRUE(e.risultati);
        EXPECT_EQ(e.risul.risulDirX.sicMin, di.risul.risulDirX.sicMin);
        EXPECT_EQ(e.risul.risulDirY.sicMin, di.risul.risulDirY.sicMin);

        const std::string relaz = testoRtf(e.cartella + "Relaz.rtf");
        EXPECT_NE(relaz.find(k.blocco), std::string::npos) << relaz.substr(0, 800);
        EXPECT_NE(relaz.find("Tipo acciaio piegati a taglio e punzonamento: Grado 60 [420];"), std::string::npos);
        EXPECT_EQ(relaz.find(caricaTesto(20707)), std::string::npos);   // "Considera la sismicità"
        const std::string distinta = testoRtf(e.cartella + "Distinta.rtf");
        EXPECT_NE(distinta.find(k.volume), std::string::npos) << distinta;
        EXPECT_EQ(distinta.find("Rck"), std::string::npos);
        const std::string dxf = contenuto(e.cartella + "Lavoro.dxf");
        // A text of the drawing is a value line of its own.
        auto riga = [&dxf](const std::string& t) {
            const size_t i = dxf.find("\n" + t);
            return i != std::string::npos && (dxf[i + 1 + t.size()] == '\n' || dxf[i + 1 + t.size()] == '\r');
        };
        EXPECT_TRUE(riga(k.cls)) << k.cls;
        EXPECT_TRUE(riga("ACCIAIO: Grado 60 [420]"));
        EXPECT_EQ(dxf.find("Rck"), std::string::npos);
        EXPECT_EQ(dxf.find("Pieg:"), std::string::npos);
    }
}

namespace {
// A corner column (ACI 318-08, f'c 28 MPa, A44-28H bars: fy = 280 MPa) whose x section
// carries no sagging moment: the overhang on its left is nil, the one on its right lifts
// and hogs. The reproducer of the design refused as "too thin" and of the verification
// failed by eps_t = 0.
const char* const angoloSenzaMomento = R"(metodo 1
normativa 108
approccio 1
pilastro 30 30
dimensioni 15 165 105 15 100
terreno 26.8 21.3 1800 2.81
quota 50
estero 28 60
copriferro 4
comb 2 15869.3 -803.2 243.2 0.0 0.0
)";
}  // namespace

// ACI 318M-08 10.3.5: eps_t is the strain of the bars at the nominal strength of the section
// as reinforced. Its x section (b = 120 cm, h = 100 cm) carries no moment, so the check's
// plane is none; by the rectangular block (10.2.7): 10 Ø12, As = 11.3097 cm², a = As fy /
// (0.85 f'c b) = 1130.97 x 280 / (0.85 x 28 x 1200) = 11.088 mm, c = a / beta1 = 13.045 mm
// (beta1 = 0.85, 10.2.7.3), the bars at dt = 100 - 4 - 0.6 = 95.4 cm: eps_t = 0.003 (954 -
// 13.045) / 13.045 = 0.2164 >= 0.004. The design lays the section its smallest bars (10.5.4,
// 7.12.2.1(a), fy = 280 MPa: 0.0020 b h = 0.0020 x 120 x 100 = 24.00 cm²) and refuses
// nothing.
TEST(NormativaEsteraCalcolo, SezioneSenzaMomentoDeformazioneDellaSezioneArmata)
{
    CartellaTemporanea t;
    const EsitoLavoro v = eseguiLavoro(std::string("unita 0\n") + angoloSenzaMomento +
                                           "progetto 0\nbarre x 10 12\nbarre y 10 12\n",
                                       t / "v/");
    ASSERT_TRUE(v.risultati);
    ASSERT_EQ(v.risul.risulDirX.momentoFilo, 0);
    const double As = 10 * pi * 1.2 * 1.2 / 4, a = As * 280 / (0.85 * 28 * 120), c = a / 0.85;
    const double epsT = 0.003 * (95.4 - c) / c;
    EXPECT_NEAR(epsT, 0.2164, 5e-5);
    EXPECT_TRUE(v.nelRiepilogo(formatta("As=11.31 cm², a=%.2f cm (0.85•f'c sull'area compressa = As•fy), c=a/β1=%.2f cm, "
                                        "dt=95.40 cm",
                                        a, c)))
        << v.riepilogo;
    EXPECT_TRUE(v.nelRiepilogo(formatta("εt = εcu•(dt-c)/c = 0.0030•(95.40-%.2f)/%.2f = %.4f >= 0.004 (10.3.5)   => VERIFICA POSITIVA",
                                        c, c, epsT)))
        << v.riepilogo;
    EXPECT_FALSE(v.nelRiepilogo("εt = 0.0000")) << v.riepilogo;

    const EsitoLavoro p = eseguiLavoro(std::string("unita 0\n") + angoloSenzaMomento + "progetto 1\n", t / "p/");
    ASSERT_TRUE(p.risultati);
    EXPECT_TRUE(std::none_of(p.eventi.begin(), p.eventi.end(),
                             [](const EventoUtente& ev) { return ev.testo.find("troppo sottile") != std::string::npos; }));
    const ArmaturaDirezione& x = p.armatura[0];
    const double laid = (x.numDritti * x.diamDritti * x.diamDritti + x.numStaffoni * x.diamStaffoni * x.diamStaffoni) * pi / 400;
    EXPECT_GE(laid, 0.0020 * 120 * 100);
    EXPECT_TRUE(p.nelRiepilogo(formatta("As=%.2f cm² >= As,min=0.0020•b•h=0.0020•12000.00 cm²=24.00 cm² (10.5.4, 7.12.2.1)   => "
                                        "VERIFICA POSITIVA",
                                        laid)))
        << p.riepilogo;
    EXPECT_TRUE(p.nelRiepilogo("Sezione senza momento flettente: εt della sezione armata")) << p.riepilogo;
}

// The foreign rules on the bars print what the check recorded with the results: the bars
// typed anew without a new calculation leave the smallest bars, the net tensile strain of
// the section no moment bends and the central band of the short direction (the y bars of
// the base 180 x 120) as they were. Results of an earlier version, which recorded none, say
// that they were not checked, and the verdict is not positive.
TEST(NormativaEsteraCalcolo, LeRegoleDeiFerriStampanoQuelloCheLaVerificaHaRegistrato)
{
    CartellaTemporanea t;
    auto regole = [](const std::string& testo) {
        std::string righe;
        std::istringstream s(testo);
        for (std::string r; std::getline(s, r);)
            if (r.find("As,min") != std::string::npos || r.find("εt") != std::string::npos ||
                r.find("Banda centrale") != std::string::npos || r.find("Interasse") != std::string::npos ||
                r.find("Nella banda") != std::string::npos || r.find("non verificate") != std::string::npos)
                righe += r + "\n";
        return righe;
    };
    std::string calcolato, cambiato, vecchio;
    const EsitoLavoro e = eseguiLavoro(std::string("unita 0\n") + angoloSenzaMomento + "progetto 0\nbarre x 10 12\nbarre y 10 12\n",
                                       t / "v/", {}, [&](FormaProva& f) {
                                           const std::string ris = f.dirDatiLavoro + "Ris.rtf";
                                           calcolato = testoRtf(ris);
                                           f.datiArma->armaturaX.numDritti = f.datiArma->armaturaY.numDritti = 2;
                                           ASSERT_EQ(f.relazioneProva->scriviRelazione(1), 1);
                                           cambiato = testoRtf(ris);
                                           std::filesystem::remove(risul_aggiunti::nomeFile(f.dirDatiLavoro));
                                           ASSERT_EQ(f.relazioneProva->scriviRelazione(1), 1);
                                           vecchio = testoRtf(ris);
                                       });
    ASSERT_TRUE(e.risultati);
    // 10 Ø12 = 11.31 cm² in each direction, as the section-without-moment test works it.
    EXPECT_NE(regole(calcolato).find("Sezione senza momento flettente: εt della sezione armata (10.2.7): As=11.31 cm²"),
              std::string::npos)
        << calcolato;
    EXPECT_NE(regole(calcolato).find("Banda centrale (15.4.4.2): β=lato lungo/lato corto=180.00/120.00=1.5000"),
              std::string::npos)
        << calcolato;
    EXPECT_NE(regole(calcolato).find("As=11.31 cm² < As,min="), std::string::npos) << calcolato;
    EXPECT_EQ(regole(cambiato), regole(calcolato));
    // The y section's strain is its bending check's own, in the results image.
    EXPECT_EQ(regole(vecchio), "    Deformazione netta, banda centrale e armatura minima non verificate: i risultati sono di "
                               "una versione precedente\n"
                               "    εt = 0.1600 >= 0.004 (10.3.5)   => VERIFICA POSITIVA\n"
                               "    Banda centrale e armatura minima non verificate: i risultati sono di una versione "
                               "precedente\n")
        << vecchio;
    EXPECT_EQ(vecchio.find("VERIFICHE TUTTE POSITIVE"), std::string::npos) << vecchio;
}

// ACI 318M-08 12.2.2: ld = fy psi_t psi_e lambda / (2.1 sqrt(f'c)) db for No. 19 and smaller
// bars, / (1.7 sqrt(f'c)) for No. 22 and larger (clear spacing >= 2 db, cover >= db). No. 19
// is 19.1 mm: Ø18 takes the first line, Ø20 the second. A tall footing, base 320 x 320 x 140
// on a 40 x 40 column (overhang 140 <= 140), f'c 30 MPa, Grade 60: the tie's bars run from
// the node, a quarter of the base beyond a quarter of the column (T = l N / (8 H), 2 l / 8 =
// 70 cm past it), to the edge less the cover: la = 160 - 10 - 70 - 4 = 76.00 cm. 20 bars a
// way, (320 - 8) / 19 = 16.42 cm apart. Ø18: ld = 420 x 18 / (2.1 x sqrt(30)) = 657.3 mm
// <= 760; Ø20: ld = 420 x 20 / (1.7 x sqrt(30)) = 902.1 mm > 760 (the first line's 730.3
// would pass it).
TEST(NormativaEsteraCalcolo, LunghezzaDiSviluppoPerDiametro)
{
    struct Caso {
        int diametro;
        double k;
        bool ancorato;
    };
    for (const Caso& c : {Caso{18, 2.1, true}, Caso{20, 1.7, false}}) {
        SCOPED_TRACE(c.diametro);
        CartellaTemporanea t;
        const std::string d = std::to_string(c.diametro);
        const EsitoLavoro e = eseguiLavoro("unita 0\nmetodo 1\nnormativa 108\npilastro 40 40\nestero 30 21\n"
                                           "dimensioni 160 160 160 160 140\nterreno 30 20 1800 30\ncoesione 3 0 0\n"
                                           "tensamm 1 0\ncomb 2 400000 0 0 0 0\nprogetto 0\nbarre x 20 " + d +
                                               "\nbarre y 20 " + d + "\n",
                                           t / "l/");
        ASSERT_TRUE(e.risultati);
        ASSERT_EQ(e.risul.quzetoAlto, 1);
        const double ld = 420.0 * c.diametro / (c.k * std::sqrt(30.0)) / 10;
        const std::string riga = formatta(c.ancorato ? "Ancoraggio del tirante oltre il nodo: la=76.00 cm >= ld=%.2f cm (Ø%.0f diritti, 12.2.2)   => VERIFICA POSITIVA"
                                                     : "Ancoraggio del tirante oltre il nodo: la=76.00 cm < ld=%.2f cm (Ø%.0f diritti, 12.2.2) *** VERIFICA NEGATIVA ***",
                                          ld, double(c.diametro));
        EXPECT_TRUE(e.nelRiepilogo(riga)) << e.riepilogo;
    }
    EXPECT_TRUE(aci::barraFinoA19(19.05));   // No. 19
    EXPECT_FALSE(aci::barraFinoA19(20));
}

// A job of ACI 318-08 on a material made under the Italian codes (C25/30 with B450C bars:
// fck = 0.83 x 30 = 24.90 MPa taken as f'c, fyk = 450 MPa beside fyd = 450 / 1.15 = 391.30,
// eps_cu 0.0035, Es 206,000, a parabola-rectangle law and bars that harden): the code reads
// fy = 450 MPa (ACI 318M-08 9.3.1, no partial factor), eps_cu = 0.003 (10.2.3), Es = 200,000
// MPa (8.5.2), the block 0.85 f'c (10.2.7) and bars at fy past yield (10.2.4), and prints
// what it reads. The reference footing, 10 Ø16 along x at d = 452 mm: a = As fy / (0.85 f'c
// b) = 2010.62 x 450 / (0.85 x 24.9 x 2000) = 21.374 mm, c = a / 0.85 = 25.146 mm, eps_t =
// 0.003 (452 - c) / c = 0.0509, phi Mn = 0.9 As fy (d - a/2) = 359.37 kN·m against Mu =
// 127.968 kN·m. Its smallest bars by the grade (7.12.2.1(c)): 0.0018 x 420 / 450 = 0.00168 b h
// (where 0.0020 b h is for the grades below 420): a base 240 x 240 x 42 designed under a light
// load lays at least 0.00168 x 240 x 42 = 16.93 cm², fewer than 0.0020 b h = 20.16 cm².
TEST(NormativaEsteraCalcolo, MaterialeItalianoLettoDallaNormativaEstera)
{
    std::string lavoro = lavoroEstero;
    lavoro.erase(lavoro.find("estero 28 21\n"), 13);
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro("unita 0\n" + lavoro, t / "v/");
    ASSERT_TRUE(e.risultati);
    const std::string relazione = testoRtf(e.cartella + "Relaz.rtf");
    for (const char* riga : {"Blocco rettangolare: 0.85•f'c=21.16 N/mm²; β1=0.8500; εcu=0.0030;",
                             "fy=450.00; Es=200000.00; (in N/mm²);", "fyt=450.00 (N/mm²);"})
        EXPECT_NE(relazione.find(riga), std::string::npos) << riga << "\n" << relazione.substr(0, 1200);
    const double As = 10 * pi * 16 * 16 / 4, a = As * 450 / (0.85 * 24.9 * 2000), c = a / 0.85;
    const RisulDir& x = e.risul.risulDirX;
    EXPECT_NEAR(x.sicMin, 0.9 * As * 450 * (452 - a / 2) / (1304464.8318 * 98.1), 2e-4 * x.sicMin);
    EXPECT_NEAR(x.tensAcciaio, 0.003 * (452 - c) / c, 1e-3 * x.tensAcciaio);
    EXPECT_NEAR(x.tensCls, -0.003, 1e-9);
    EXPECT_TRUE(e.nelRiepilogo("As=20.11 cm² >= As,min=0.0018•420/fy•b•h=0.0018•420/450.00•10000.00 cm²=16.80 cm² "
                               "(fy in MPa; 10.5.4, 7.12.2.1)   => VERIFICA POSITIVA"))
        << e.riepilogo;

    const EsitoLavoro p = eseguiLavoro("unita 0\nmetodo 1\nnormativa 108\npilastro 40 40\ndimensioni 120 120 120 120 42\n"
                                       "terreno 30 20 1800 30\ntensamm 1 0\ncomb 2 30000 0 0 0 0\nprogetto 1\n",
                                       t / "p/");
    ASSERT_TRUE(p.risultati);
    for (int i = 0; i < 2; ++i) {
        const ArmaturaDirezione& b = p.armatura[i];
        const double laid = (b.numDritti * b.diamDritti * b.diamDritti + b.numStaffoni * b.diamStaffoni * b.diamStaffoni) * pi / 400;
        EXPECT_GE(laid, 0.0018 * 420 / 450 * 240 * 42) << i;
        EXPECT_LT(laid, 0.0020 * 240 * 42) << i;
    }
    EXPECT_TRUE(p.nelRiepilogo("As,min=0.0018•420/fy•b•h=0.0018•420/450.00•10080.00 cm²=16.93 cm² (fy in MPa; 10.5.4, 7.12.2.1)"))
        << p.riepilogo;
    EXPECT_TRUE(p.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << p.riepilogo;
}

// ACI 318M-08 15.4.4.2: the base 400 x 200 x 60 (beta = 400/200 = 2) lays gammaS = 2 /
// (beta + 1) = 0.6667 of what its short direction needs, the y bars parallel to the 200 cm
// side, in a band 200 cm wide under the column (eq. 15-1), the rest beside it; the x bars
// evenly (15.4.4.2(a)). The need is As,min = 0.0018 x 400 x 60 = 43.20 cm² (7.12.2.1(b)),
// above what 120 t asks. Checked: 40 Ø12 along y, gammaS As = 28.80 cm² = 26 Ø12 in the band
// (laid evenly over 400 cm the band would hold 20), 14.40 cm² beside it: the sides, 95.40
// cm from the cover line 4.60 to the band, hold 7 each (15.83 cm²) at 2 x 95.40 / 13 =
// 14.68 cm <= 45 cm (10.5.4). Designed under 120 t: the band holds its share of the need.
TEST(NormativaEsteraCalcolo, BandaCentraleDellaDirezioneCorta)
{
    const std::string lavoro = "unita 0\nmetodo 1\nnormativa 108\npilastro 40 40\nestero 28 21\n"
                               "dimensioni 200 200 100 100 60\nterreno 30 20 1800 30\ntensamm 1 0\n"
                               "comb 2 120000 0 0 0 0\n";
    CartellaTemporanea t;
    const EsitoLavoro v = eseguiLavoro(lavoro + "progetto 0\nbarre x 20 12\nbarre y 40 12\n", t / "v/");
    ASSERT_TRUE(v.risultati);
    const double a12 = pi * 1.44 / 4, As = 43.2, g = 2.0 / 3;
    EXPECT_EQ(std::ceil(g * As / a12 - 1e-9), 26);
    EXPECT_TRUE(v.nelRiepilogo("Banda centrale (15.4.4.2): β=lato lungo/lato corto=400.00/200.00=2.0000, γs=2/(β+1)=0.6667; "
                               "banda larga 200.00 cm sotto il pilastro, da 100.00 a 300.00 cm dal lato -x; ai lati 7 e 7 ferri"))
        << v.riepilogo;
    EXPECT_TRUE(v.nelRiepilogo(formatta("Nella banda 26Ø12=%.2f cm² >= γs•As=0.6667•43.20 cm²=", 26 * a12) +
                               formatta("%.2f cm² (15.4.4.2, eq. 15-1)   => VERIFICA POSITIVA", g * As)))
        << v.riepilogo;
    EXPECT_TRUE(v.nelRiepilogo(formatta("Ai lati 14Ø12=%.2f cm² >= (1-γs)•As=0.3333•43.20 cm²=14.40 cm² (15.4.4.2)   => "
                                        "VERIFICA POSITIVA",
                                        14 * a12)))
        << v.riepilogo;
    EXPECT_TRUE(v.nelRiepilogo("Interasse massimo dei ferri inferiori, nella banda e ai lati, s=14.68 cm <= "
                               "smax=min(3•h; 45 cm)=45.00 cm (10.5.4)   => VERIFICA POSITIVA"))
        << v.riepilogo;
    EXPECT_TRUE(v.nelRiepilogo("Interasse medio dei ferri inferiori s=10.11 cm")) << v.riepilogo;   // x: (200 - 8) / 19

    const EsitoLavoro p = eseguiLavoro(lavoro + "progetto 1\n", t / "p/");
    ASSERT_TRUE(p.risultati);
    const ArmaturaDirezione& y = p.armatura[1];
    const double richiesta = areeRichiesteDi(p.risul)[1], necessaria = std::max(richiesta, As);
    ASSERT_GE(richiesta, 0);
    // The straight bars carry the need less the bottom legs of the closed stirrup-bars.
    const double a = pi * y.diamDritti * y.diamDritti / 400, staffoni = y.numStaffoni * pi * y.diamStaffoni * y.diamStaffoni / 400;
    const double diritti = necessaria - staffoni;
    const int banda = static_cast<int>(std::ceil(g * diritti / a - 1e-9));
    EXPECT_TRUE(p.nelRiepilogo(formatta(std::string("Nella banda %dØ%.0f="), banda, y.diamDritti) +
                               formatta("%.2f cm² >= γs•As=0.6667•", banda * a) + formatta("%.2f cm²", diritti)))
        << p.riepilogo;
    EXPECT_TRUE(p.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << p.riepilogo;
    // The bill lists the bars the band asked for.
    const std::string distinta = testoRtf(p.cartella + "Distinta.rtf");
    EXPECT_NE(distinta.find(formatta(std::string("Inferiori dir. B-B | %2dØ%.0f |"), y.numDritti, y.diamDritti)), std::string::npos)
        << distinta;
}
