// Tall footings through the whole run: the tie on the lever arm from its bars to the node
// under the column, the stress it puts in its bars and the cracks they open, by each
// family of codes. The jobs that showed the tie on the whole height and the cracks of a
// beam stress on the tie's bars, as filed.
//
// Units of the descriptions: kg, cm, kg·m. The built-in C25/30 as the program holds it (1
// kg/cm² = 0.0981 MPa): fck = 253.82263, fcd = 143.83282, fctm = 26.076651, fyd =
// 3988.8313, Es = 2,099,898.1, Ecm = 320,562.30 kg/cm² (alpha_e = 6.550664).
#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "footing/puntoni_nodi.h"
#include "footing/risul_aggiunti.h"
#include "footing/risul_quz.h"
#include "foundation/testi.h"
#include "lavori_strade.h"
#include "lavoro_descritto.h"
#include "output/out_quzet_rtf.h"
#include "output/testo_documento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>

namespace {

// A job of the fault reports, as it came (tests/shell/plinto_alto/).
std::string riproduzione(const std::string& nome)
{
    const std::string lavoro = lavoroRiprodotto("plinto_alto", nome);
    EXPECT_FALSE(lavoro.empty()) << nome;
    return lavoro;
}

// NTC 2018, 200 x 200 x 85 on a 40 x 40 column (overhangs 80: tall), environment 2 with
// bars not sensitive: the frequent and the quasi-permanent widths within w1 = 0.2 mm.
std::string altoAmb2() { return riproduzione("tall_amb2"); }

// Its verification on the bars the program used to lay: 23 Ø10 and 2 closed Ø10 each way.
const char* const barreAmb2 = R"(progetto 0
barre x 23 10
barre y 23 10
staffoni x 2 10
staffoni y 2 10
chiusi 1
)";

// ACI 318-08, f'c 30 MPa, Grade 60 (fy = 4281.3456 kg/cm²), 170 x 170 x 70 on a 50 x 50
// column, Pu = 300 t, designed with bars of 16 and 20 mm.
const char* const aci318Tirante = R"(metodo 1
normativa 108
pilastro 50 50
estero 30 21
dimensioni 85 85 85 85 70
terreno 30 20 1800 30
coesione 5 0 0
tensamm 1 0
copriferro 4
diametri 16 20
comb 2 300000 0 0 0 0
)";

// The reference ACI 318-08 tall footing (lavori_strade.cpp: f'c 28 MPa, Grade 60, 130 x 130
// x 60 on a 40 x 40 column, Pu = 400 t), its straight bars typed with legs of 5 diameters.
std::string aci318Corto()
{
    const auto& l = lavoriStrade();
    std::string lavoro = std::find_if(l.begin(), l.end(), [](const LavoroStrada& j) {
                             return std::string(j.nome) == "ACI 318-08 plinto alto";
                         })->lavoro;
    lavoro.replace(lavoro.find("ancoraggio 12"), 13, "ancoraggio 5");
    return lavoro;
}

std::string relazione(const EsitoLavoro& e) { return testoRtf(e.cartella + "Relaz.rtf"); }

// The design said that it found no bars passing every check of direction dir (20099).
bool progettoNonRiuscito(const EsitoLavoro& e, int dir)
{
    return e.mostrato("Il progetto non ha trovato armature che superino tutte le verifiche della direzione " +
                      std::to_string(dir) +
                      ": le armature progettate sono conservate e la relazione riporta le verifiche non superate.");
}

// The design said that no bar cures the struts or the nodes of direction dir.
bool puntoniIncurabili(const EsitoLavoro& e, int dir) { return e.mostrato(caricaTesto(20112, dir)); }

// The combination of direction k (0 x, 1 y) whose struts come nearest to failing, as recorded.
const PuntoniCombinazione& governante(const std::array<PuntoniDirezione, 2>& p, size_t k)
{
    static const PuntoniCombinazione nessuna;
    const PuntoniCombinazione* g = p[k].governante();
    EXPECT_TRUE(g) << "direzione " << k + 1;
    return g ? *g : nessuna;
}

}  // namespace

// The tie by EN 1992-1-1 6.5 (the node 6.5.4(4)a, a node of struts alone: sigma_Rd = nu'
// fcd, nu' = 1 - 24.9/250 = 0.9004, 129.50707 kg/cm²), b = 40 the column; N = 330,000
// centred, each half of the base R = 165,000 at s = 50 from a half column at p = 10: x = 40,
// T z = R x = l N / 8 = 6.6e6, z = d - a/2, a = T / (b sigma_Rd), a (2 d - a) = 2548.1233:
//   x: d = 85 - 4 - 0.5 = 80.5: a = 17.793328, z = 71.603336, T = 92,174.48 kg; on the
//      25 Ø10 (As = 19.634954): 4694.41 kg/cm² > fyd: the tie fails (the whole height as
//      lever arm gave 77,647 kg and 3954.6, within fyd);
//   y: on the x bars, d = 79.5: a = 18.082359, z = 70.458821, T = 93,671.74 kg.
// Its cracks by EN 1992-1-1 7.3.4 on sigma_s = T / As, T of the service load on the same z,
// the tie a member in tension (7.3.2(3) Fig. 7.1 c, k2 = 1.0 of 7.3.4(3)):
//   frequent, N = 240,000: T = 4.8e6 / 71.603336 = 67,035.98, sigma_s = 3414.1146;
//   hc,ef = min(2.5 x 4.5, 85/2) = 11.25, Ac,eff = 2250, rho = 0.0087266463;
//   s = 191/22 = 8.68 within 5 (c + phi/2): sr,max = 3.4 x 4 + 0.8 x 1.0 x 0.425 x 1 / rho =
//   52.561130 (eq. 7.11; 33.080565 with the bending k2 = 0.5); eps_sm - eps_cm = (3414.1146
//   - 0.4 x 26.076651 / rho x (1 + alpha_e rho)) / Es = 1.0241074e-3 (eq. 7.9); wk =
//   0.538282 mm > 0.2 (eq. 7.8); quasi-permanent, N = 230,000: T = 64,242.82, sigma_s =
//   3271.8598, eps = 9.563637e-4, wk = 0.502676 mm > 0.2; the tie's effective area carries
//   -T / (Ac,eff + alpha_e As) = -28.1827 (frequent) uncracked, beyond 0.7 fctm: cracked.
//   y (cover 5 to the y bars): hc,ef = 13.75, rho = 0.0071399833, sr,max = 64.619168;
//   frequent T = 68,124.90, wk = 0.640605 mm; quasi-permanent wk = 0.613913 mm.
// The beam stress of the section (-1.48 MPa) read the same bars as uncracked.
TEST(PlintoAlto, TiranteEFessureNtc2018SulleBarreDate)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(altoAmb2() + barreAmb2, t / "verifica/");
    ASSERT_TRUE(e.risultati);
    const RisulDir& x = e.risul.risulDirX;
    const RisulDir& y = e.risul.risulDirY;
    ASSERT_EQ(e.risul.quzetoAlto, 1);
    EXPECT_NEAR(x.tiro, 92174.48, 0.01);
    EXPECT_NEAR(y.tiro, 93671.74, 0.01);
    EXPECT_NEAR(x.tensAcciaio, 4694.41, 0.01);
    EXPECT_NEAR(x.aperturaFess[0], 0.538282, 1e-6);
    EXPECT_NEAR(x.aperturaFess[1], 0.502676, 1e-6);
    EXPECT_NEAR(x.fessFreq[9], -3414.1146, 1e-4);
    EXPECT_NEAR(x.fessFreq[4], 1.0, 1e-12);
    EXPECT_NEAR(x.fessFreq[6], 52.561130, 1e-6);
    EXPECT_NEAR(x.tensMinServizio[0], -28.1827, 1e-4);
    EXPECT_NEAR(y.aperturaFess[0], 0.640605, 1e-6);
    EXPECT_NEAR(y.aperturaFess[1], 0.613913, 1e-6);
    for (const RisulDir* r : {&x, &y}) {
        EXPECT_EQ(r->verFess[0], 0);
        EXPECT_EQ(r->verFess[1], 0);
    }
    const std::string testo = relazione(e);
    for (const char* riga : {"T=R+•x+/z=1618650.00 N•40.00 cm/71.60 cm=904231.61 N",
                             "z=d-a/2=80.50-17.79/2=71.60 cm: braccio dal baricentro dei ferri del tirante al nodo",
                             "z=d-a/2=79.50-18.08/2=70.46 cm",
                             "σRd=ν'•fcd=(1-fck[MPa]/250)•fcd=0.9004•14.11=12.70 N/mm² (nodo di soli puntoni, EN 1992-1-1 6.5.4(4)a)",
                             "σf = | -460.52| N/mm² > fyd = 391.30 N/mm²",
                             "tirante T=657622.99 N, As=19.63 cm², σs=-T/As=-334.92 N/mm²",
                             "φ=1.00 cm; k1=0.8; k2=1.0000; k3=3.4; k4=0.425; sr,max=k3•c+k1•k2•k4•φ/ρ=52.5611 cm",
                             "wk=sr,max•(εsm-εcm)=0.5383 mm > w1=0.2 mm", "wk=sr,max•(εsm-εcm)=0.5027 mm > w1=0.2 mm"})
        EXPECT_NE(testo.find(riga), std::string::npos) << riga;
    EXPECT_EQ(testo.find("Sezione non fessurata"), std::string::npos);
    EXPECT_FALSE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE"));
}

// The design of the same footing lays the bars its tie asks on the lever arm of the bars it
// laid and grows them until the tie's cracks pass as those of a member in tension (EN
// 1992-1-1 7.3.4(3) k2 = 1.0, 7.3.2(3) Fig. 7.1 c): along x 36 straight Ø12 and 2 closed
// Ø10, As = 42.285837, their centroid 4.596285 above the base (d = 80.403715: a =
// 17.820698, z = 71.493366, T = 6.6e6 / z = 92,316.26 within fyd); hc,ef = 2.5 x 4.596285 =
// 11.490713, Ac,eff = 2298.14, rho = 0.018400005, phi_eq = (36 x 1.2² + 2 x 1²) / (36 x 1.2
// + 2 x 1) = 1.191150 (eq. 7.12), sr,max = 3.4 x 4 + 0.8 x 1.0 x 0.425 x phi_eq / rho =
// 35.610382; frequent T = 4.8e6 / z = 67,139.10, sigma_s = 1587.7443, eps = 4.536632e-4, wk
// = 0.161551 mm; quasi-permanent wk = 0.154820 mm: within 0.2.
// The bars it laid with the bending k2 = 0.5, 33 straight Ø10 and 2 closed (As = 27.488936,
// rho = 0.012217305), opened 0.1987 mm by it; as a member in tension sr,max = 3.4 x 4 + 0.8 x
// 1.0 x 0.425 x 1.0 / rho = 41.429379 and wk = 41.429379 x 7.222085e-4 x 10 = 0.299207 mm
// > 0.2: verified, those bars fail.
// Its struts do not pass (x = 40, theta = atan(71.493366/40) = 60.7733°, C = 189,069.54, w
// = 20 sin + 17.820698 cos = 26.155139: 180.719304 > 0.6 nu' fcd = 77.704245, EN 1992-1-1
// eq. 6.56), nor the node's face under the column (165,000 / 800 = 206.25 > nu' fcd =
// 129.507074, eq. 6.60): the design says that no bar cures them.
TEST(PlintoAlto, IlProgettoPosaIlTiranteESueFessure)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(altoAmb2(), t / "progetto/");
    ASSERT_TRUE(e.risultati);
    const RisulDir& x = e.risul.risulDirX;
    EXPECT_NEAR(x.tiro, 92316.26, 0.01);
    EXPECT_EQ(e.armatura[0].numDritti, 36);
    EXPECT_EQ(e.armatura[0].diamDritti, 12);
    EXPECT_EQ(e.armatura[0].numStaffoni, 2);
    EXPECT_EQ(e.armatura[0].diamStaffoni, 10);
    EXPECT_NEAR(x.fessFreq[6], 35.610382, 1e-6);
    EXPECT_NEAR(x.aperturaFess[0], 0.161551, 1e-6);
    EXPECT_NEAR(x.aperturaFess[1], 0.154820, 1e-6);
    EXPECT_LE(-x.tensAcciaio, 3988.8313);
    for (int dir : {1, 2}) {
        EXPECT_FALSE(progettoNonRiuscito(e, dir)) << dir;
        EXPECT_TRUE(puntoniIncurabili(e, dir)) << dir;
        EXPECT_LE(dir == 1 ? x.aperturaFess[0] : e.risul.risulDirY.aperturaFess[0], 0.2) << dir;
    }
    const auto p = puntoniNodiDi(e.risul);
    ASSERT_TRUE(p);
    EXPECT_NEAR(governante(*p, 0).puntoni.sPuntone, 180.719304, 1e-4);
    EXPECT_NEAR(governante(*p, 0).puntoni.sNodo, 206.25, 1e-4);   // N as the job's loads convert it
    EXPECT_FALSE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;

    const EsitoLavoro v = eseguiLavoro(altoAmb2() + "progetto 0\nbarre x 33 10\nbarre y 33 10\nstaffoni x 2 10\n"
                                                    "staffoni y 2 10\nchiusi 1\n",
                                       t / "barre_flessione/");
    ASSERT_TRUE(v.risultati);
    EXPECT_NEAR(v.risul.risulDirX.fessFreq[6], 41.429379, 1e-6);
    EXPECT_NEAR(v.risul.risulDirX.aperturaFess[0], 0.299207, 1e-6);
    EXPECT_EQ(v.risul.risulDirX.verFess[0], 0);
    EXPECT_NE(relazione(v).find("φ=1.00 cm; k1=0.8; k2=1.0000; k3=3.4; k4=0.425; sr,max=k3•c+k1•k2•k4•φ/ρ=41.4294 cm"),
              std::string::npos);
    EXPECT_NE(relazione(v).find("wk=sr,max•(εsm-εcm)=0.2992 mm > w1=0.2 mm"), std::string::npos);
}

// NTC 2018, 220 x 220 x 90 on a 50 x 50 column, N 150 t with My 12 t·m (t18e, e = 8.0 cm
// within c/6 = 8.33): the struts in equilibrium with N and M (EN 1992-1-1 5.6.4, 6.5.2).
// The soil's law along x N/L (1 -+ 6 e/L) over 220: the half towards +x carries R+ = N/2 (1 +
// 3 e/L) = 83,181.82 at s+ = (N L/8 + M/2) / R+ = 56.803279; the column's law N/c (1 -+ 6
// e/c), 120 to 5880 kg/cm: the part from its +x edge that carries R+ is c+ = 16.966412 long
// (2.40 to 11.54 N/mm²), its resultant at p+ = 17.080448; x+ = s+ - p+ = 39.722831, T z = R+
// x+ = 3,304,217.27 (R- x- the same), d = 90 - 5 - 0.8 = 84.2: a = 6.295648, z = 81.052176,
// T = 40,766.55. The heavier strut: theta = atan(z/x+) = 63.891005°, C = 92,634.37, w = c+
// sin + a cos = 18.005724: C / (w b) = 102.894356 kg/cm² (10.09 N/mm²) > 0.6 nu' fcd =
// 77.704245 (7.62 N/mm², eq. 6.56): 1.32. The two equal struts of N alone read 67.833700
// (6.65 N/mm²) and passed. Along y the column bears no moment: the struts are N's, 6.68
// N/mm² (d = 82.6 on the x bars). With My = 0 the x struts are N's again: 6.65 N/mm².
TEST(PlintoAlto, IlPuntonePiuCaricatoDalMomentoNonPassa)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(riproduzione("t18e"), t / "momento/");
    ASSERT_TRUE(e.risultati);
    EXPECT_NEAR(e.risul.risulDirX.tiro, 40766.55, 0.01);
    const auto p = puntoniNodiDi(e.risul);
    ASSERT_TRUE(p);
    const PuntoniCombinazione& x = governante(*p, 0);
    EXPECT_EQ(x.puntoni.lato, 1);
    EXPECT_EQ(x.modello.pesante(), 1);
    EXPECT_NEAR(x.modello.lati[1].R, 83181.82, 0.01);
    EXPECT_NEAR(x.puntoni.sPuntone, 102.894356, 1e-5);
    EXPECT_FALSE(x.ok());
    EXPECT_TRUE((*p)[1].ok());
    EXPECT_TRUE(puntoniIncurabili(e, 1));
    EXPECT_FALSE(puntoniIncurabili(e, 2));
    EXPECT_FALSE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;
    const std::string testo = relazione(e);
    for (const char* riga :
         {"R+=816013.64 N: metà x+ (da 0 a 110.00 cm), risultante a s+=56.80 cm dall'asse; R-=655486.36 N: metà x- (da -110.00 "
          "a 0 cm), risultante a s-=52.76 cm; R+ + R- = N",
          "R+ dalla parte del pilastro verso x+, c+=16.97 cm, larghezza media b+=50.00 cm (σ da 7.70 a 11.54 N/mm²), risultante a "
          "p+=17.08 cm dall'asse",
          "T=R+•x+/z=816013.64 N•39.72 cm/81.05 cm=399919.82 N",
          "Puntone del lato x+, il più caricato: R+=816013.64 N; C=T/cosθ=399919.82 N/0.4401=908743.15 N; "
          "θ=atan(z/x)=atan(81.05/39.72)=63.89°",
          "Puntone al nodo sotto il pilastro: σ=C/(w•b+)=908743.15 N/(18.01•50.00 cm)=10.09 N/mm² > "
          "σRd=0.6•ν'•fcd=0.6•0.9004•14.11=7.62 N/mm²"})
        EXPECT_NE(testo.find(riga), std::string::npos) << riga;

    std::string senza = riproduzione("t18e");
    senza.replace(senza.find("comb 2 150000 0 12000 0 0"), 25, "comb 2 150000 0 0 0 0");
    const EsitoLavoro c = eseguiLavoro(senza, t / "centrato/");
    ASSERT_TRUE(c.risultati);
    const auto q = puntoniNodiDi(c.risul);
    ASSERT_TRUE(q);
    EXPECT_NEAR(governante(*q, 0).puntoni.sPuntone, 67.833700, 1e-5);
    EXPECT_TRUE((*q)[0].ok());
    EXPECT_TRUE(c.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << c.riepilogo;
}

// The same base, its bars given, at N = 120,000: the tie and its bars pass (x: q = 2 x
// 2.4e6 / (40 x 129.507074) = 926.590309, a = 5.977120, z = 77.511440, T = 30,963.17 on
// 19.63 cm²: 1577 kg/cm² within fyd), and so do the node's faces (the half column's
// 60,000 / 800 = 75 <= 129.507074; over the tie R / (lb B) = 3.0, lb = 100 the half base, B =
// 200). The
// strut does not: x = 2 x 160 / 8 = 40, theta = atan(77.511440/40) = 62.7039°, C = T / cos =
// 67,518.28 kg (662,354.32 N), w = (40/2) sin + a cos = 20 x 0.888648 + 5.977120 x 0.458589
// = 20.514009: C / (w b) = 82.283135 kg/cm² (8.07 N/mm²) > 0.6 nu' fcd = 77.704245 (7.62
// N/mm², EN 1992-1-1 6.5.2(2) eq. 6.56; nu' = 0.9004, fcd 14.11 N/mm²). Over the tie w' =
// 100 sin + 9 cos = 92.992130 (u = 2 (85 - 80.5)): 3.630322. Along y (d = 79.5) 82.455414.
// The verification was positive with its struts unchecked.
TEST(PlintoAlto, IlPuntoneNonVerificatoRendeNegativaLaVerifica)
{
    CartellaTemporanea t;
    std::string lavoro = altoAmb2() + barreAmb2;
    for (const char* via : {"sle 1\n", "ambiente 2\n", "sensibile 0\n", "comb 5 250000 0 0 0 0\n", "comb 6 240000 0 0 0 0\n",
                            "comb 7 230000 0 0 0 0\n"})
        lavoro.erase(lavoro.find(via), std::string(via).size());
    lavoro.replace(lavoro.find("comb 2 330000"), 13, "comb 2 120000");
    const EsitoLavoro e = eseguiLavoro(lavoro, t / "puntone/");
    ASSERT_TRUE(e.risultati);
    EXPECT_NEAR(e.risul.risulDirX.tiro, 30963.17, 0.01);
    const auto p = puntoniNodiDi(e.risul);
    ASSERT_TRUE(p);
    const PuntoniNodi& x = governante(*p, 0).puntoni;
    EXPECT_NEAR(x.C, 67518.28, 0.01);
    EXPECT_NEAR(x.w, 20.514009, 1e-6);
    EXPECT_NEAR(x.sPuntone, 82.283135, 1e-5);
    EXPECT_NEAR(x.limiti.puntone, 77.704245, 1e-6);
    EXPECT_NEAR(x.w2, 92.992130, 1e-6);
    EXPECT_NEAR(x.sPuntone2, 3.630322, 1e-6);
    EXPECT_NEAR(x.sNodo, 75, 1e-5);
    EXPECT_NEAR(x.sNodo2, 3, 1e-6);
    EXPECT_NEAR(governante(*p, 1).puntoni.sPuntone, 82.455414, 1e-5);
    const std::string testo = relazione(e);
    for (const char* riga :
         {"Puntone al nodo sotto il pilastro: σ=C/(w•b+)=662354.32 N/(20.51•40.00 cm)=8.07 N/mm² > σRd=0.6•ν'•fcd=0.6•0.9004•14.11=7.62 "
          "N/mm² (puntone con trazione trasversale, EN 1992-1-1 6.5.2(2), eq. 6.56; NTC 2018 4.1.2.3.7); "
          "w=c+•sinθ+a•cosθ=20.00•0.8886+5.98•0.4586=20.51 cm: nessuna armatura lo cura, occorre un pilastro più grande o "
          "una base più alta",
          "Nodo sotto il pilastro, faccia sotto il pilastro: σ=R+/(c+•b+)=588600.00 N/(20.00•40.00 cm)=7.36 N/mm² <= "
          "σRd=k1•ν'•fcd=1.00•0.9004•14.11=12.70 N/mm² (nodo di soli puntoni, EN 1992-1-1 6.5.4(4)a, eq. 6.60)   => VERIFICA POSITIVA"})
        EXPECT_NE(testo.find(riga), std::string::npos) << riga << testo;
    EXPECT_FALSE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;
    // A verification says it in its report, not in a box.
    EXPECT_FALSE(puntoniIncurabili(e, 1));
}

// The struts' lines print what the check recorded with the results: the base typed anew
// without a new calculation leaves them as they were. Results of an earlier version, which
// recorded none, say that they were not checked, and the verdict is not positive.
TEST(PlintoAlto, IPuntoniStampanoQuelloCheLaVerificaHaRegistrato)
{
    CartellaTemporanea t;
    std::string lavoro = std::string("metodo 1\nnormativa 3\napproccio 1\npilastro 40 40\ndimensioni 100 100 100 100 85\n"
                                     "terreno 38 25 1900 4\nquota 100\ncomb 2 100000 0 0 0 0\n") +
                         barreAmb2;
    auto puntoni = [](const std::string& testo) {
        std::string righe;
        std::istringstream s(testo);
        for (std::string r; std::getline(s, r);)
            if (r.find("Puntone") != std::string::npos || r.find("Nodo ") != std::string::npos)
                righe += r + "\n";
        return righe;
    };
    std::string calcolato, cambiato, vecchio;
    const EsitoLavoro e = eseguiLavoro(lavoro, t / "registrati/", {}, [&](FormaProva& f) {
        const std::string ris = f.dirDatiLavoro + "Ris.rtf";
        calcolato = testoRtf(ris);
        f.datiDime->As = f.datiDime->Ad = 120;
        ASSERT_EQ(f.relazioneProva->scriviRelazione(1), 1);
        cambiato = testoRtf(ris);
        std::filesystem::remove(risul_aggiunti::nomeFile(f.dirDatiLavoro));
        ASSERT_EQ(f.relazioneProva->scriviRelazione(1), 1);
        vecchio = testoRtf(ris);
    });
    ASSERT_TRUE(e.risultati);
    // 100 t: the strut 70.04 <= 77.70 kg/cm², the column's face 62.5 <= 129.51.
    EXPECT_NE(calcolato.find("VERIFICHE TUTTE POSITIVE"), std::string::npos) << calcolato;
    EXPECT_EQ(puntoni(cambiato), puntoni(calcolato));
    EXPECT_NE(puntoni(calcolato).find("Puntone al nodo sotto il pilastro: σ=C/(w•b+)="), std::string::npos);
    EXPECT_EQ(puntoni(vecchio), "");
    EXPECT_NE(vecchio.find("Puntoni e nodi del modello non riportati: i risultati sono di una versione precedente"),
              std::string::npos)
        << vecchio;
    EXPECT_EQ(vecchio.find("VERIFICHE TUTTE POSITIVE"), std::string::npos) << vecchio;
}

// ACI 318M-08 Appendix A: the node under the column of struts alone, fce = 0.85 beta_n f'c
// with beta_n = 1.0 (A.5.2, eq. A-8, A.5.2.1), phi = 0.75 (9.3.2.6): sigma = 0.6375 x
// 305.81040 = 194.95413 kg/cm², b = 50; Pu = 300,000 on l = 120: T z = 4.5e6, a (2 d - a) =
// 923.29412.
//   The design's Ø16 at d = 70 - 4 - 0.8 = 65.2: a = 7.513382, z = 61.443309, T = 73,238.24
//   kg, on its 12 Ø16 (24.127432 cm²) 3035.48 <= phi fy = 3211.01;
//   the 7 Ø20 the program laid before, at d = 65: a = 7.539528, z = 61.230236, T =
//   73,493.10: phi As fy / T = 0.75 x 21.991149 x 4281.3456 / 73,493.10 = 0.9608 < 1, the
//   tie fails (the whole height gave 64,285.7 kg, 2923.3 kg/cm² within phi fy).
TEST(PlintoAlto, TiranteAci318AppendiceA)
{
    CartellaTemporanea t;
    const EsitoLavoro p = eseguiLavoro(aci318Tirante, t / "progetto/");
    ASSERT_TRUE(p.risultati);
    EXPECT_NEAR(p.risul.risulDirX.tiro, 73238.24, 0.01);
    EXPECT_EQ(p.armatura[0].diamDritti, 16);
    EXPECT_LE(p.risul.risulDirX.tensAcciaio, 0.75 * 4281.3456);

    const EsitoLavoro v = eseguiLavoro(std::string(aci318Tirante) + "progetto 0\nbarre x 7 20\nbarre y 7 20\nchiusi 0\n",
                                       t / "verifica/");
    ASSERT_TRUE(v.risultati);
    EXPECT_NEAR(v.risul.risulDirX.tiro, 73493.10, 0.01);
    EXPECT_NEAR(0.75 * 4281.3456 / v.risul.risulDirX.tensAcciaio, 0.9608, 1e-4);
    const std::string testo = relazione(v);
    for (const char* riga : {"z=d-a/2=65.00-7.54/2=61.23 cm",
                             "σRd=φ•0.85•βn•f'c=0.75•0.85•1.00•30.00=19.12 N/mm² (nodo di soli puntoni: βn=1.0, A.5.2.1, eq. (A-8); φ 9.3.2.6)",
                             "σf = | -327.84| N/mm² > φ•fy = 0.75•420.00 = 315.00 N/mm² (9.3.2.6)"})
        EXPECT_NE(testo.find(riga), std::string::npos) << riga;
}

// The ACI 318-08 footing with short legs (aci318Corto). The tie reaches beyond its node, a
// quarter of the base from the edge less 2 l / 8, over la = 65 - 40/4 - 2 x 90/8 - 4 = 28.5 cm.
// Straight Ø10 need ld = fy / (2.1 lambda sqrt(f'c)) db = 420 / (2.1 x 5.2915) x 10 = 378
// mm (ACI 318M-08 12.2.2), which does not fit; hooked, ldh = 0.24 fy / (lambda sqrt(f'c))
// db = 190.5 mm (12.5.2), Ø12 228.6 mm, which do. The design hooks them: a 90-degree bend of 6
// db inside diameter (7.2.1), 3.5 cm at the axis, and a leg of 12 diameters beyond it
// (7.1.2(b)), drawn and billed: 130 - 2 x (4 + 0.5) = 121 cm along the base and 3.5 + 12 =
// 15.5 cm up each end, 121 + 2 x 15 = 151 cm long along x (the runs whole; 131 with the typed
// legs).
// With the 12 mm bars the design lays along y, ld = 453.6 mm > 285 as well.
TEST(PlintoAlto, IlProgettoEsteroAncoraIlTiranteConUnGancio)
{
    CartellaTemporanea t;
    double gamba = 0;
    const EsitoLavoro e =
        eseguiLavoro(aci318Corto(), t / "gancio/", {}, [&](FormaProva& f) { gamba = f.datiArma->ancorDritti; });
    ASSERT_TRUE(e.risultati);
    EXPECT_EQ(gamba, 12);
    const std::string testo = relazione(e);
    for (const char* riga : {"Ancoraggio del tirante oltre il nodo: la=28.50 cm >= ldh=19.05 cm (Ø10 con gancio, 12.5.2)",
                             "Ancoraggio del tirante oltre il nodo: la=28.50 cm >= ldh=22.86 cm (Ø12 con gancio, 12.5.2)"})
        EXPECT_NE(testo.find(riga), std::string::npos) << riga;
    EXPECT_EQ(testo.find("Ancoraggio del tirante oltre il nodo: la=28.50 cm <"), std::string::npos);
    EXPECT_NE(testoRtf(e.cartella + "Distinta.rtf").find("Inferiori dir. A-A | 35Ø10 |  151"), std::string::npos);
}

// Ø20 bars cannot be anchored beyond the node of a base so short, hooked or not: ldh =
// 0.24 x 420 / 5.2915 x 20 = 381 mm > la = 285 mm (12.5.2). The design hooks them and says
// that it could not make each direction pass.
TEST(PlintoAlto, IlProgettoEsteroDiceIlTiranteCheNessunGancioAncora)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(aci318Corto() + "diametri 20 20\n", t / "corto/");
    ASSERT_TRUE(e.risultati);
    ASSERT_EQ(e.armatura[0].diamDritti, 20);
    EXPECT_NE(relazione(e).find("Ancoraggio del tirante oltre il nodo: la=28.50 cm < ldh=38.10 cm (Ø20 con gancio, 12.5.2)"),
              std::string::npos);
    for (int dir : {1, 2})
        EXPECT_TRUE(progettoNonRiuscito(e, dir)) << dir;
}

// The tie's model and its anchorage print what the calculation recorded: the job's footing
// and bars changed after the run (a base 40 cm longer along x, straight legs of 5 diameters,
// which would give another tie and straight bars that do not develop) leave the lines as they
// were; results without the record say that the model is not shown and the anchorage not
// checked.
TEST(PlintoAlto, IlTiranteStampaQuelloCheIlCalcoloHaRegistrato)
{
    CartellaTemporanea t;
    auto tirante = [](const std::string& testo) {
        std::string righe;
        std::istringstream s(testo);
        for (std::string r; std::getline(s, r);)
            for (const char* chiave : {"T=N•l/", "z=d-a/2", "a=T/(b•", "Ancoraggio del tirante", "Modello del tirante"})
                if (r.find(chiave) != std::string::npos)
                    righe += r + "\n";
        return righe;
    };
    std::string calcolato, cambiato, vecchio;
    const EsitoLavoro e = eseguiLavoro(aci318Corto(), t / "registrato/", {}, [&](FormaProva& f) {
        const std::string ris = f.dirDatiLavoro + "Ris.rtf";
        calcolato = testoRtf(ris);
        f.datiDime->As = f.datiDime->Ad = 85;
        f.datiArma->ancorDritti = 5;
        ASSERT_EQ(f.relazioneProva->scriviRelazione(1), 1);
        cambiato = testoRtf(ris);
        std::filesystem::remove(risul_aggiunti::nomeFile(f.dirDatiLavoro));
        ASSERT_EQ(f.relazioneProva->scriviRelazione(1), 1);
        vecchio = testoRtf(ris);
    });
    ASSERT_TRUE(e.risultati);
    EXPECT_NE(calcolato.find("Ancoraggio del tirante oltre il nodo: la=28.50 cm >= ldh=19.05 cm (Ø10 con gancio, 12.5.2)"),
              std::string::npos)
        << calcolato;
    EXPECT_NE(tirante(calcolato).find("z=d-a/2="), std::string::npos) << calcolato;
    EXPECT_EQ(tirante(cambiato), tirante(calcolato));
    for (const char* riga : {"Modello del tirante non riportato: i risultati sono di una versione precedente",
                             "Ancoraggio del tirante oltre il nodo non verificato: i risultati sono di una versione precedente"})
        EXPECT_NE(vecchio.find(riga), std::string::npos) << riga << "\n" << vecchio;
    EXPECT_EQ(tirante(vecchio).find("z=d-a/2="), std::string::npos) << vecchio;
}

namespace {

// The same footing by the D.M. 1996, 23 Ø12 and 2 closed Ø12 each way (As = 28.274334).
std::string lavoroDm96(int metodo)
{
    return std::string("metodo ") + std::to_string(metodo) +
           "\nnormativa 0\npilastro 40 40\ndimensioni 100 100 100 100 85\nterreno 38 25 1900 4\nquota 100\n"
           "progetto 0\nbarre x 23 12\nbarre y 23 12\nstaffoni x 2 12\nstaffoni y 2 12\nchiusi 1\n";
}

}  // namespace

// Limit states, environment 2, bars not sensitive: the characteristic set's width within
// w2 = 0.2 mm, the frequent one's within w1 = 0.1 (D.M. 1996 4.3.1.7.1). The tie (x, d =
// 80.4): a (2 d - a) = 2548.1233, a = 17.821756, z = 71.489122. Rare N = 250,000: T =
// 5e6 / z = 69,940.71, sigma_s = 2473.6466. D.M. 1996 4.3.1.7.1.4 on the tie: Ac,eff up to
// min(4.6 + 7 x 1.2, 85/2) = 13: 2600, rho_r = 0.010874744; s = 190.8/22 = 8.672727; the
// tie a member in tension, k3 = 0.25: srm = 2 (4 + s/10) + 0.4 x 0.25 x 1.2 / rho_r =
// 20.769288 (15.251917 with the bending k3 = 0.125); sigma_t = -T / (2600 + 6.550664 As) =
// -25.111417, zeta = 1 - 0.5 (26.076651 / sigma_t)² = 0.460823; eps_sm = sigma_s zeta / Es =
// 5.428424e-4; wk = 1.7 srm eps_sm = 0.191666 mm < 0.2. Frequent N = 240,000: T =
// 67,143.08, sigma_t = -24.106960, zeta = 0.414956, wk = 0.165685 mm > 0.1.
TEST(PlintoAlto, FessureDelTiranteDm1996)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(lavoroDm96(1) +
                                           "sle 1\nambiente 2\nsensibile 0\ncomb 2 330000 0 0 0 0\ncomb 5 250000 0 0 0 0\n"
                                           "comb 6 240000 0 0 0 0\ncomb 7 230000 0 0 0 0\n",
                                       t / "sl/");
    ASSERT_TRUE(e.risultati);
    const RisulDir& x = e.risul.risulDirX;
    EXPECT_NEAR(x.fessRara[0], 2600, 1e-9);
    EXPECT_NEAR(x.fessRara[5], 0.25, 1e-12);
    EXPECT_NEAR(x.fessRara[6], 20.769288, 1e-6);
    EXPECT_NEAR(x.fessRara[7], 0.460823, 1e-6);
    EXPECT_NEAR(x.aperturaFess[2], 0.191666, 1e-6);
    EXPECT_NEAR(x.aperturaFess[0], 0.165685, 1e-6);
    EXPECT_EQ(x.verFess[2], 1);
    EXPECT_EQ(x.verFess[0], 0);
    EXPECT_NE(relazione(e).find("wk=1.7•srm•εsm=0.1657 mm > w1=0.1 mm"), std::string::npos);
}

// Allowable stresses: the node takes the allowable concrete stress, 95.565749 kg/cm². N =
// 230,000: a (2 d - a) = 2 x 4.6e6 / (40 x 95.565749) = 2406.72, a = 16.701962, z =
// 72.049019, T = 63,845.42 kg; on the 28.274334 cm² 2258.07 kg/cm².
TEST(PlintoAlto, TiranteATensioniAmmissibili)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(lavoroDm96(0) + "comb 2 230000 0 0 0 0\n", t / "ta/");
    ASSERT_TRUE(e.risultati);
    EXPECT_NEAR(e.risul.risulDirX.tiro, 63845.42, 0.01);
    EXPECT_NEAR(e.risul.risulDirX.tensAcciaio, -2258.07, 0.01);
    EXPECT_NE(relazione(e).find("a=T/(b•σRd)=16.70 cm: altezza del nodo; b=40.00 cm: larghezza media del pilastro; "
                                "σRd=σc amm=9.38 N/mm²"),
              std::string::npos);
}

// A 20 x 20 column carrying 450 t into a 200 x 200 x 90 base: l N / 8 = 180 x 450,000 / 8 =
// 10,125,000 kg·cm, more than the node can balance within the height, b sigma_Rd d² / 2 =
// 20 x 129.50707 x 85.4² / 2 = 9,445,158 (d = 90 - 4 - 0.6 of the Ø12 the design lays): no
// bar cures it. The design says so for each direction, the report fails the node and takes
// the tie on z = d/2: T = 10,125,000 / 42.7 = 237,119.44 kg.
TEST(PlintoAlto, IlNodoCheNonEquilibraIlTirante)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro("metodo 1\nnormativa 3\napproccio 1\npilastro 20 20\n"
                                       "dimensioni 100 100 100 100 90\nterreno 38 25 1900 10\ncomb 2 450000 0 0 0 0\n",
                                       t / "nodo/");
    ASSERT_TRUE(e.risultati);
    EXPECT_EQ(e.armatura[0].diamDritti, 12);
    EXPECT_NEAR(e.risul.risulDirX.tiro, 237119.44, 0.01);
    for (int dir : {1, 2})
        EXPECT_TRUE(progettoNonRiuscito(e, dir)) << dir;
    EXPECT_NE(relazione(e).find("Nodo sotto il pilastro: T•z=99326250.00 N•cm > b•σRd•d²/2=92657006.07 N•cm (b=20.00 cm; "
                                "d=85.40 cm;"),
              std::string::npos);
    EXPECT_FALSE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE"));
}

// Moderately aggressive environment, sensitive bars: the frequent width within w1 = 0.2 mm,
// the quasi-permanent tie decompressed (NTC 2018 4.1.2.2.4). More bars narrow the width:
// the design grows them to 36 straight Ø12 and 2 closed Ø10, wk = 0.161551 mm (the design
// of the ambiente 2 test above). The tie stretches its concrete whatever its bars (T > 0:
// sigma_t = -T / (Ac,eff + alpha_e As) < 0): no bar decompresses it, and the design says so
// rather than growing the bars for it, or designing the section at the column face for it.
TEST(PlintoAlto, IlProgettoNonCresceLeBarrePerDecomprimereIlTirante)
{
    CartellaTemporanea t;
    std::string lavoro = altoAmb2();
    lavoro.replace(lavoro.find("ambiente 2"), 10, "ambiente 1");
    lavoro.replace(lavoro.find("sensibile 0"), 11, "sensibile 1");
    const EsitoLavoro e = eseguiLavoro(lavoro, t / "sensibile/");
    ASSERT_TRUE(e.risultati);
    EXPECT_EQ(e.armatura[0].numDritti, 36);
    EXPECT_EQ(e.armatura[0].diamDritti, 12);
    EXPECT_NEAR(e.risul.risulDirX.aperturaFess[0], 0.161551, 1e-6);
    EXPECT_EQ(e.risul.risulDirX.verFess[1], 0);
    EXPECT_LT(e.risul.risulDirX.tensMinServizio[1], 0);
    EXPECT_TRUE(progettoNonRiuscito(e, 1));
}

// ACI 318M-05, f'c 25 MPa (254.841998 kg/cm²), Grade 60: 180 x 180 x 70 on a 50 x 50 column
// at Pu = 350 t, designed: the design used to print TUTTE POSITIVE. Appendix A, phi 0.75
// (9.3.2.6): the node under the column 0.75 x 0.85 x 1.0 f'c = 162.461774 (A.5.2.1), the
// bottle-shaped strut without A.3.3's bars 0.75 x 0.85 x 0.60 f'c = 97.477064 (A.3.2.2(b)).
// x, the design's Ø10 at d = 70 - 4 - 0.5 = 65.5: l N / 8 = 130 x 350,000 / 8 = 5.6875e6,
// a (2 d - a) = 2 x 5.6875e6 / (50 x 162.461774) = 1400.329412, a = 11.742018, z = 59.628991,
// T = 95,381.46; x = 130/4 = 32.5, theta = atan(59.628991/32.5) = 61.4080°, C = T / cos =
// 199,305.35, w = 25 x 0.878050 + 11.742018 x 0.478569 = 27.570614: C / (w b) = 144.578101
// (14.18 MPa) > 97.477064 (9.56 MPa): ratio 1.483 (1.187 on beta_s 0.75, which A.3.3's bars
// would allow). y on the x bars (Ø12 at d = 64.4): a = 11.987877, 144.731021 (14.20 MPa).
// The column's face 350,000 / 2500 = 140 <= 162.461774 passes: the struts alone fail, and
// the design says that no bar cures them.
TEST(PlintoAlto, IlPuntoneAci318_05NonPassa)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro("metodo 1\nnormativa 105\npilastro 50 50\nestero 25 21\ndimensioni 90 90 90 90 70\n"
                                       "terreno 30 20 1800 30\ncoesione 5 0 0\ntensamm 1 0\ncopriferro 4\ncomb 2 350000 0 0 0 0\n",
                                       t / "aci05/");
    ASSERT_TRUE(e.risultati);
    ASSERT_EQ(e.armatura[0].diamDritti, 10);
    const auto p = puntoniNodiDi(e.risul);
    ASSERT_TRUE(p);
    EXPECT_NEAR(governante(*p, 0).puntoni.a, 11.742018, 1e-5);
    EXPECT_NEAR(governante(*p, 0).puntoni.C, 199305.35, 0.05);
    EXPECT_NEAR(governante(*p, 0).puntoni.w, 27.570614, 1e-5);
    EXPECT_NEAR(governante(*p, 0).puntoni.sPuntone, 144.578101, 1e-4);
    EXPECT_NEAR(governante(*p, 0).puntoni.limiti.puntone, 97.477064, 1e-6);
    EXPECT_NEAR(governante(*p, 1).puntoni.sPuntone, 144.731021, 1e-4);
    EXPECT_NEAR(governante(*p, 0).puntoni.sNodo, 140, 1e-4);
    EXPECT_TRUE(governante(*p, 0).puntoni.nodiOk());
    for (int dir : {1, 2})
        EXPECT_TRUE(puntoniIncurabili(e, dir)) << dir;
    EXPECT_NE(relazione(e).find("Puntone al nodo sotto il pilastro: σ=C/(w•b+)=1955185.48 N/(27.57•50.00 cm)=14.18 N/mm² > "
                                "σRd=φ•0.85•βs•f'c=0.75•0.85•(0.60•1.00)•25.00=9.56 N/mm²"),
              std::string::npos);
    EXPECT_FALSE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE"));
}

// t18e with a second combination at e = 27 cm, past the column's half length (25): that
// combination has no strut model, which used to drop the first one's failing strut (10.09 >
// 7.62 N/mm², IlPuntonePiuCaricatoDalMomentoNonPassa) from the record and the report, under
// "una verifica non è stata eseguita". Each combination is checked on its own (EN 1992-1-1
// 6.5; ACI 318M-08 A.3, A.5): the first fails, the second is said not made, and neither hides
// the other, by limit states under NTC 2018 (the second combination in the first table, or
// in the seismic one) and ACI 318-08 (a verification, which says it in its report alone), and
// by allowable stresses under D.M. 1996 (N 100 t at e = 8 and 80 t at e = 27: the strut
// 6.83 > 0.6 x 9.38 N/mm²). Along y no combination bears a moment: both are checked.
TEST(PlintoAlto, OgniCombinazioneSulSuoModelloDeiPuntoni)
{
    const std::string due = riproduzione("t18e_due");
    std::string slv = riproduzione("t18e");
    slv += "sismico 1\nkh 0.1 0.9\ncomb 4 100000 0 27000 0 0\n";
    std::string aci = due;
    aci.replace(aci.find("normativa 3"), 11, "normativa 108");
    aci.replace(aci.find("cls 30"), 6, "estero 25 21");
    aci += "progetto 0\nbarre x 20 16\nbarre y 20 16\nchiusi 0\n";
    const std::string dm96 = "metodo 0\nnormativa 0\npilastro 50 50\ncls 30\ngammac 1.6\ndimensioni 110 110 110 110 90\n"
                             "terreno 30 20 1800 3\ntensamm 1 0\ncopriferro 5\ndiametri 16\ncomb 2 100000 0 8000 0 0\n"
                             "comb 2 80000 0 21600 0 0\n";
    struct Caso {
        const char* nome;
        std::string lavoro;
        bool progetto;
    };
    CartellaTemporanea t;
    for (const Caso& c : {Caso{"ntc2018", due, true}, Caso{"slv", slv, true}, Caso{"aci318_08", aci, false},
                          Caso{"dm1996_ta", dm96, true}}) {
        SCOPED_TRACE(c.nome);
        const EsitoLavoro e = eseguiLavoro(c.lavoro, t / (std::string(c.nome) + "/"));
        ASSERT_TRUE(e.risultati);
        const auto p = puntoniNodiDi(e.risul);
        ASSERT_TRUE(p);
        const PuntoniDirezione& x = (*p)[0];
        ASSERT_EQ(x.combinazioni.size(), 2u);
        EXPECT_EQ(x.combinazioni[0].modello.id.indice, 1);
        EXPECT_TRUE(x.combinazioni[0].falliti());
        EXPECT_FALSE(x.combinazioni[1].verificati());
        EXPECT_EQ(x.combinazioni[1].modello.mancante, ModelloMancante::pilastroAperto);
        ASSERT_EQ((*p)[1].combinazioni.size(), 2u);
        EXPECT_TRUE((*p)[1].ok());
        if (std::string(c.nome) != "aci318_08" && std::string(c.nome) != "dm1996_ta") {
            EXPECT_NEAR(x.combinazioni[0].puntoni.sPuntone, 102.894356, 1e-5);
        }
        const std::string testo = relazione(e);
        for (const char* riga : {"Puntone al nodo sotto il pilastro: σ=C/(w•b+)=", " > σRd=",
                                 " non verificati: modello dei puntoni non costruito: e=M/N=27.00 cm, fuori della sezione "
                                 "del pilastro (da x=-25.00 a x=25.00 cm)",
                                 "Inoltre una verifica non è stata eseguita"})
            EXPECT_NE(testo.find(riga), std::string::npos) << riga;
        EXPECT_FALSE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;
        // A design says both in its boxes; a verification in its report.
        EXPECT_EQ(puntoniIncurabili(e, 1), c.progetto);
        EXPECT_FALSE(puntoniIncurabili(e, 2));
        EXPECT_EQ(e.mostrato(caricaTesto(20143, 1, 1)), c.progetto);
    }
    // A direction whose one combination has no model: its box says the struts were not
    // checked, not that they fail; the report says it once and counts it as not made.
    std::string sola = due;
    sola.erase(sola.find("comb 2 150000 0 12000 0 0\n"), 26);
    const EsitoLavoro s = eseguiLavoro(sola, t / "sola/");
    ASSERT_TRUE(s.risultati);
    EXPECT_FALSE(puntoniIncurabili(s, 1));
    EXPECT_TRUE(s.mostrato(caricaTesto(20143, 1, 1)));
    EXPECT_FALSE(s.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << s.riepilogo;
    EXPECT_TRUE(s.nelRiepilogo("una verifica non è stata eseguita")) << s.riepilogo;
}

// NTC 2008, a 40 x 60 column turned 30° on a 180 x 120 x 100 base, N 39,875.2 kg with the
// column's moment along y M = 100 x 3262.8 + 100 x 6575.7 = 983,850 kg·cm (e = 24.673 cm).
// The struts bear on the turned outline (EN 1992-1-1 5.6.4(5), plane sections with no
// tension), no longer on a 71.96 x 33.35 rectangle of its projected length and mean width
// (4.97 N/mm², positive): along y its width is 46.188 between ±15.981 and falls to 0 at
// ±35.981; the stress k (t - tn) over t > tn = 13.333712 puts N's resultant at e. The half
// base towards +y (60 long, the soil a triangle 3 (60 - 24.673) long) carries R+ = 32,369.41
// at s+ = 33.945, the column's part from its +y corner that carries it is c+ = 16.339027 long
// with an area of 308.263 cm² (b+ = 18.866684), its resultant at p+ = 26.35: x+ = 7.598543, T
// z = R+ x+ = 245,960.36, z = d - a/2 = 93.5 - 0.533365/2 (b = 2400/71.961524 = 33.351, nu'
// fcd = 0.8838 x 167.8 = 148.306 kg/cm²): T = 2638.117 kg; theta = atan(z/x+) = 85.34°, C =
// T / cos, w = c+ sin + a cos = 16.33: C / (w b+) = 105.422749 kg/cm² (10.34 N/mm²) > 0.6 nu'
// fcd = 88.983615 (8.73 N/mm², eq. 6.56): 1.185; the column's face R+ / (c+ b+) = 105.005743.
// Not turned, the rectangle 40 x 60 fails at 8.81 N/mm² (its tie from the face moment); turned
// 5°, 8.84: not the fifth less of a mean width taken over the box.
TEST(PlintoAlto, IlPilastroRuotatoPortaIPuntoniSullaSuaSezione)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(riproduzione("ruotato_30"), t / "30/");
    ASSERT_TRUE(e.risultati);
    const auto p = puntoniNodiDi(e.risul);
    ASSERT_TRUE(p);
    const PuntoniCombinazione& y = governante(*p, 1);
    EXPECT_NEAR(y.modello.lati[1].R, 32369.412273, 1e-4);
    EXPECT_NEAR(y.modello.lati[1].c, 16.339027, 1e-5);
    EXPECT_NEAR(y.modello.lati[1].b, 18.866684, 1e-5);
    EXPECT_NEAR(y.modello.lati[1].x, 7.598543, 1e-5);
    EXPECT_NEAR(y.puntoni.sPuntone, 105.422749, 1e-4);
    EXPECT_NEAR(y.puntoni.sNodo, 105.005743, 1e-4);
    EXPECT_TRUE(y.falliti());
    EXPECT_TRUE(puntoniIncurabili(e, 2));
    EXPECT_FALSE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE"));
    EXPECT_NE(relazione(e).find("σ=C/(w•b+)=318596.80 N/(16.33•18.87 cm)=10.34 N/mm² > σRd=0.6•ν'•fcd=0.6•0.8838•16.46=8.73"),
              std::string::npos);

    const EsitoLavoro zero = eseguiLavoro(riproduzione("ruotato_0"), t / "0/");
    const EsitoLavoro cinque = eseguiLavoro(riproduzione("ruotato_0") + "rotazione 5\n", t / "5/");
    ASSERT_TRUE(zero.risultati && cinque.risultati);
    const auto p0 = puntoniNodiDi(zero.risul), p5 = puntoniNodiDi(cinque.risul);
    ASSERT_TRUE(p0 && p5);
    const double s0 = governante(*p0, 1).puntoni.sPuntone, s5 = governante(*p5, 1).puntoni.sPuntone;
    EXPECT_NEAR(s0 * 0.0981, 8.81, 0.005);
    EXPECT_GT(s5, s0);
    EXPECT_LT(s5, 1.2 * s0);
}

// t18e read on the trapezoidal cantilever footprint: the y tie took x = 2 l / 12 = 28.33 cm
// (258,756 N). The struts stand in equilibrium at the section through the column's axis
// (EN 1992-1-1 5.6.4; ACI 318M-08 A.2) whatever the footprint: each foot under its half's
// resultant, x = s - p = 55 - 12.5 = 2 l / 8 = 42.5, T z = 75,000 x 42.5 = 3,187,500 kg·cm;
// on the y bars (d = 90 - 5 - 1.6 - 0.8 = 82.6, b = 50, nu' fcd = 129.507074) a (2 d - a) =
// 984.502203, a = 6.191507, z = 79.504246, T = 40,092.20 kg (393,304.46 N; 388,134 N on the
// lever arm of the smaller tie, 80.56 cm). Along x the model of N and M, as without the
// footprint: 40,766.55 kg.
TEST(PlintoAlto, IlTiranteInEquilibrioQualunqueImpronta)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(riproduzione("t18e_trapezio"), t / "trapezio/");
    ASSERT_TRUE(e.risultati);
    EXPECT_NEAR(e.risul.risulDirY.tiro, 40092.20, 0.01);
    EXPECT_NEAR(e.risul.risulDirX.tiro, 40766.55, 0.01);
    const auto p = puntoniNodiDi(e.risul);
    ASSERT_TRUE(p);
    // The column's outline as the section archive keeps it: 50.000001 long.
    EXPECT_NEAR(governante(*p, 1).modello.lati[1].x, 42.5, 1e-6);
    EXPECT_NE(relazione(e).find("T=R+•x+/z=735750.00 N•42.50 cm/79.50 cm=393304.46 N"), std::string::npos);
}
