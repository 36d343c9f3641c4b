// Crack widths through the whole run: one footing typed as an engineer types it, run by the
// design driver under each code, judged from the results file and the results summary.
//
// A 200 x 200 x 60 base on a 40 x 40 column, cover 4 cm, 12 Ø16 straight bars and 2 closed
// Ø16 stirrup-bars each way; the built-in C25/30 (fck = 0.83 x 30 = 24.9 MPa) and B450C
// (Es = 206,000 MPa = 2,099,898 kg/cm²). Frequent combination N = 250 t centred: net
// pressure 250,000 / 40,000 = 6.25 kg/cm² on the 80 cm overhang, M = 6.25 x 200 x 80²/2 =
// 4,000,000 kg·cm at the face. Along x (b = 200, h = 60): 14 Ø16 at 4.8 cm from the bottom
// (the straight row and the stirrup-bars' bottom legs on its end bars, As = 28.14867 cm²),
// 2 Ø16 at 55.2 (A's = 4.02124). Cracked section, n = 15:
//   100 x² + 15 A's (x - 4.8) = 15 As (55.2 - x)  ->  x = 13.13678 cm,
//   I = 902,388.6 cm⁴, sigma_s = 15 M (55.2 - x) / I = 2796.792 kg/cm².
//
// Units of the descriptions: kg, cm, kg·m.
#include "footing/risul_quz.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// A job of the fault reports, as it came (tests/shell/servizio/).
std::string riproduzione(const std::string& nome)
{
    const std::filesystem::path f =
        std::filesystem::path(QUZ_SOURCE_DATA_DIR).parent_path() / "tests/shell/servizio" / (nome + ".job");
    std::ifstream in(f);
    std::ostringstream s;
    s << in.rdbuf();
    EXPECT_FALSE(s.str().empty()) << f;
    return s.str();
}

std::string lavoro(int normativa)
{
    return "metodo 1\nnormativa " + std::to_string(normativa) +
           "\napproccio 1\npilastro 40 40\ndimensioni 100 100 100 100 60\n"
           "terreno 30 20 1800 2.5\nsle 1\ncomb 2 200000 0 0 0 0\ncomb 5 250000 0 0 0 0\n"
           "comb 6 250000 0 0 0 0\ncomb 7 250000 0 0 0 0\nprogetto 0\nbarre x 12 16\n"
           "barre y 12 16\nstaffoni x 2 16\nstaffoni y 2 16\nchiusi 1\n";
}

}  // namespace

// NTC 2018 by EN 1992-1-1 7.3.4 (the Circolare's C4.1.2.2.4): fctm = 0.3 fck^(2/3) =
// 2.558119 MPa, Ecm = 22000 ((fck + 8)/10)^0.3 = 31,447.16 MPa, alpha_e = 6.550671, kt = 0.4;
//   hc,ef = min(2.5 (h - d), (h - x)/3, h/2) = min(12, 15.621, 30) = 12 cm (7.3.2(3)),
//   Ac,eff = 2400 cm², rho = 28.14867 / 2400 = 0.01172861 (eq. 7.10);
//   s = (200 - 9.6)/11 = 17.3091 within 5 (c + phi/2) = 24: sr,max = 3.4 x 4 + 0.8 x 0.5 x
//   0.425 x 1.6 / rho = 36.79115 cm (eq. 7.11);
//   eps_sm - eps_cm = (sigma_s - kt fctm / rho (1 + alpha_e rho)) / Es = 8.758185e-4, above
//   0.6 sigma_s / Es (eq. 7.9); wk = sr,max (eps_sm - eps_cm) = 0.322224 mm (eq. 7.8).
// The NTC 2005 keeps the D.M. 1996 formula wk = 1.7 srm eps_sm, a smaller width here.
TEST(FessureLavori, LeNtcApronoLeFessureComeLEurocodice)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(lavoro(3), t / "ntc2018/");
    ASSERT_TRUE(e.risultati);
    const RisulDir& x = e.risul.risulDirX;
    EXPECT_NEAR(x.momentiServizio[5], 4000000, 1);
    EXPECT_NEAR(x.fessFreq[7], 12, 1e-6);          // hc,ef
    EXPECT_NEAR(x.fessFreq[6], 36.79115, 1e-4);    // sr,max
    EXPECT_NEAR(x.fessFreq[9], -2796.792, 0.01);   // sigma_s
    EXPECT_NEAR(x.fessFreq[12], 8.758185e-4, 1e-9);
    EXPECT_NEAR(x.aperturaFess[0], 0.322224, 1e-6);
    EXPECT_TRUE(e.nelRiepilogo("wk=sr,max•(εsm-εcm)=0.3222 mm")) << e.riepilogo;

    const EsitoLavoro v = eseguiLavoro(lavoro(1), t / "ntc2005/");
    ASSERT_TRUE(v.risultati);
    const RisulDir& x5 = v.risul.risulDirX;
    EXPECT_NEAR(x5.momentiServizio[5], 4000000, 1);
    EXPECT_GT(x5.aperturaFess[0], 0);
    EXPECT_LT(x5.aperturaFess[0], 0.3);
    EXPECT_TRUE(v.nelRiepilogo("wk=1.7•srm•εsm=")) << v.riepilogo;
    EXPECT_FALSE(v.nelRiepilogo("sr,max")) << v.riepilogo;
}

// The y bars lie on the x bars below and under them on top (as the drawing lays them):
// along y the lower row is 4 + 1.6 + 0.8 = 6.4 cm from the bottom, its cover c = 4 + 1.6 =
// 5.6 cm, and the upper one 6.4 cm from the top. Same M = 4,000,000 kg·cm, cracked section:
//   100 x² + 15 A's (x - 6.4) = 15 As (53.6 - x)  ->  x = 12.94945 cm,
//   I = 845,073.4 cm⁴, sigma_s = 15 M (53.6 - x) / I = 2886.179 kg/cm²;
//   hc,ef = min(2.5 x 6.4, (60 - x)/3, 30) = 15.68352 cm, rho = 28.14867 / (200 hc,ef) =
//   0.008973967; s = 17.3091 within 5 (c + phi/2) = 32 (7.3.4(3));
//   sr,max = 3.4 x 5.6 + 0.8 x 0.5 x 0.425 x 1.6 / rho = 49.34990 cm (eq. 7.11), where the
//   x bars' cover 4 would give 43.90990;
//   eps_sm - eps_cm = 0.6 sigma_s / Es = 8.246625e-4 (eq. 7.9, its floor governs);
//   wk = 49.34990 x 8.246625e-4 x 10 = 0.406970 mm > w3 = 0.4: the check fails (with the
//   cover 4 it would pass at 0.362110).
TEST(FessureLavori, IFerriYHannoIlLoroCopriferro)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(lavoro(3), t / "ntc2018/");
    ASSERT_TRUE(e.risultati);
    const RisulDir& y = e.risul.risulDirY;
    EXPECT_NEAR(y.momentiServizio[5], 4000000, 1);
    EXPECT_NEAR(y.fessFreq[7], 15.68352, 1e-4);    // hc,ef
    EXPECT_NEAR(y.fessFreq[9], -2886.179, 0.01);   // sigma_s
    EXPECT_NEAR(y.fessFreq[6], 49.34990, 1e-4);    // sr,max
    EXPECT_NEAR(y.fessFreq[12], 8.246625e-4, 1e-9);
    EXPECT_NEAR(y.aperturaFess[0], 0.406970, 1e-6);
    EXPECT_EQ(y.verFess[0], 0);
    EXPECT_TRUE(e.nelRiepilogo("c=5.60 cm; hc,ef=15.68 cm")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("wk=sr,max•(εsm-εcm)=0.4070 mm > w3=0.4 mm")) << e.riepilogo;
    // The x bars keep the typed cover.
    EXPECT_TRUE(e.nelRiepilogo("c=4.00 cm; hc,ef=12.00 cm")) << e.riepilogo;

    // The D.M. 1996 spacing of the NTC 2005 takes the same cover: srm = 2 (c + s/10) +
    // k2 k3 phi / rho_r (D.M. 9/1/1996 4.3.1.7.1.4), k2 = 0.4, with c = 5.6 along y.
    const EsitoLavoro v = eseguiLavoro(lavoro(1), t / "ntc2005/");
    ASSERT_TRUE(v.risultati);
    const auto& f = v.risul.risulDirY.fessFreq;
    ASSERT_GT(f[0], 0);
    EXPECT_NEAR(f[6], 2 * (5.6 + f[2] / 10) + 0.4 * f[5] * f[3] / (f[1] / f[0]), 1e-6);
    EXPECT_TRUE(v.nelRiepilogo("c=5.60 cm; Aceff=")) << v.riepilogo;
}

// The frequent combination (N = 250 t) cracks the section; the quasi-permanent one, N =
// 175 t, would not on its own: its uncracked stress 0.7 x -2.97 = -2.08 MPa stays within
// -0.7 fcfm = -0.7 x 1.2 fctm = -2.149 MPa. A cracked section does not heal between loads
// (EN 1992-1-1 7.1(2)): its width is worked on the cracked section, M = 0.7 x 4,000,000:
//   x: sigma_s = 0.7 x 2796.792 = 1957.754 kg/cm²; eps_sm - eps_cm = max(4.762575e-4,
//      0.6 sigma_s / Es = 5.593856e-4) (eq. 7.9); wk = 36.79115 x 5.593856e-4 x 10 = 0.205804 mm;
//   y: sigma_s = 2020.325, eps = 5.772638e-4, wk = 49.34990 x 5.772638e-4 x 10 = 0.284879 mm.
TEST(FessureLavori, UnaSezioneFessurataRestaFessurata)
{
    std::string descrizione = lavoro(3);
    descrizione.replace(descrizione.find("comb 7 250000"), 13, "comb 7 175000");
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(descrizione, t / "lavoro/");
    ASSERT_TRUE(e.risultati);
    const RisulQuz& r = e.risul;
    EXPECT_NEAR(r.risulDirX.momentiServizio[4], 2800000, 1);
    EXPECT_NEAR(r.risulDirX.fessQP[9], -1957.754, 0.01);   // sigma_s
    EXPECT_NEAR(r.risulDirX.aperturaFess[1], 0.205804, 1e-6);
    EXPECT_NEAR(r.risulDirY.aperturaFess[1], 0.284879, 1e-6);
    EXPECT_TRUE(e.nelRiepilogo("σt=-2.08 N/mm² > -0.7•fcfm=-2.15 N/mm²: sezione già fessurata da un'altra "
                               "combinazione di esercizio, ampiezza sulla sezione fessurata"))
        << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("wk=sr,max•(εsm-εcm)=0.2058 mm < w2=0.3 mm")) << e.riepilogo;
    // The column is centred, the section bent: its threshold is the flexural one, 0.7 fcfm
    // = 0.7 x 1.2 x 2.558119 = 2.149 MPa, beside the formation limit fctm/1.2 = 2.132 MPa.
    EXPECT_TRUE(e.nelRiepilogo("σt=fctm/1.2=-2.13 N/mm², fcfk=-2.15 N/mm²")) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("fctk=-1.79")) << e.riepilogo;
}

// A very aggressive environment with sensitive bars: the NTC judge the frequent
// combination by the formation of cracks, its uncracked stress -2.97 MPa against -fctm/1.2
// = -2.13 MPa (NTC 2018 Tab. 4.1.IV): it fails, and the line names that limit.
TEST(FessureLavori, LaFormazioneDelleFessureSiGiudicaSuFctmSu12)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(lavoro(3) + "ambiente 2\nsensibile 1\n", t / "lavoro/");
    ASSERT_TRUE(e.risultati);
    EXPECT_EQ(e.risul.risulDirX.verFess[0], 0);
    EXPECT_TRUE(e.nelRiepilogo("Tens. min. cls < -fctm/1.2=-2.13 N/mm²")) << e.riepilogo;
}

// A random footing that showed the fault (seed 41, footing 428): a low footing on a socket,
// NTC 2008, its stored bars at the bottom only (Af' = 0). Its frequent and quasi-permanent
// combinations pull the column (N = -44,035 and -35,704 kg) and bend both faces so as to
// stretch their top (M < 0). The section cracked there has no bar in its stretched half:
// the only "solution" hangs on the few centimetres of concrete under the bottom bars, whose
// stress (about -855 MPa) and a spacing 1.3 (h - x) gave widths of 3 and 5 mm, another
// with the axes swapped. No width can be worked there: the report says why, prints none,
// and counts a width check as not made; the checks on the uncracked section (formation of
// cracks, decompression) stand.
namespace {

std::string plintoTeso(int unita, bool sensibile)
{
    return "unita " + std::to_string(unita) +
           "\nmetodo 1\nprogetto 0\nnormativa 2\napproccio 0\npilastro 50 40\n"
           "dimensioni 190 190 225 225 100\ntronco 35 40 25 30 55\ncls 25\ngammac 1.5\n"
           "terreno 37 37 1850 3.75\ntensamm 0 1\nridecc 1\nquota 40\n"
           "comb 2 156028 -0 -2603 17861 3105\ncomb 3 147771 118195 26565 -5845 -7054\n"
           "comb 3 159319 120160 -0 0 0\ncomb 5 116617 80329 -96811 0 0\n"
           "comb 5 100495 -29529 -0 2874 -1266\ncomb 6 -44035 434 74 0 0\n"
           "comb 6 114579 -105798 -40535 -99 2252\ncomb 7 -35704 118 -104 0 0\n"
           "sismico 0\nbicchiere 1\ncnr 1\npareti 6 6 26 21\naltezze 120 120\ncopriferro 3\n"
           "barre x 27 20\nbarre y 43 12\nstaffoni x 0 12\nstaffoni y 0 12\nchiusi 0\n"
           "sle 1\nambiente 2\nsensibile " + std::to_string(sensibile ? 1 : 0) + "\n";
}

}  // namespace

TEST(FessureLavori, UnaFacciaTesaSenzaFerriNonHaAmpiezza)
{
    const std::string motivo = "Momento negativo senza armatura superiore (Af'=0): nessuna barra tesa nella sezione "
                               "fessurata, σs e l'ampiezza delle fessure non si possono calcolare";
    const std::string nonEseguita = "wk non calcolabile (nessuna barra tesa): verifica dell'ampiezza delle fessure non eseguita";
    for (int unita : {0, 1}) {
        SCOPED_TRACE(unita);
        CartellaTemporanea t;
        // As it came: bars sensitive to corrosion in a very aggressive environment, the
        // formation of cracks and the decompression judged on the uncracked section.
        const EsitoLavoro e = eseguiLavoro(plintoTeso(unita, true), t / "sensibile/");
        ASSERT_TRUE(e.risultati);
        const RisulDir& y = e.risul.risulDirY;
        ASSERT_LT(y.momentiServizio[5], 0);
        EXPECT_EQ(y.areaSup, 0);
        EXPECT_EQ(y.fessFreq[6], 1000.0);   // no spacing: no width
        EXPECT_EQ(y.aperturaFess[0], 10.0);
        EXPECT_TRUE(e.nelRiepilogo(motivo)) << e.riepilogo;
        EXPECT_FALSE(e.nelRiepilogo("h-x=96.90 cm")) << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo("Tens. min. cls < 0 ")) << e.riepilogo;
        EXPECT_FALSE(e.nelRiepilogo(nonEseguita)) << e.riepilogo;

        // Bars not sensitive: the widths are the checks, and cannot be made on that face.
        const EsitoLavoro w = eseguiLavoro(plintoTeso(unita, false), t / "ampiezze/");
        ASSERT_TRUE(w.risultati);
        EXPECT_TRUE(w.nelRiepilogo(motivo)) << w.riepilogo;
        EXPECT_TRUE(w.nelRiepilogo(nonEseguita)) << w.riepilogo;
        EXPECT_FALSE(w.nelRiepilogo("convenzionale")) << w.riepilogo;
        EXPECT_FALSE(w.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << w.riepilogo;
    }
}

// The footing above with bars not sensitive (senza_ferri_sopra): its quasi-permanent
// combination pulls the column (N = -35,704 kg) and hogs both faces, whose top has no bars.
// The stress check took every combination on the cracked section, and printed "la tensione
// nel cls non si può calcolare *** VERIFICA NEGATIVA ***" two lines above the same
// combination's "Sezione non fessurata". A combination that does not crack the section has
// the uncracked section's stress (EN 1992-1-1 7.1(2)), checked against 0.45 fck (NTC 2008
// 4.1.2.2.5.1): sigma = M / W at the compressed bottom. The gross face section along x is
// 450 cm wide at the bottom, 55 cm high at its edges and 100 cm under the top face (y from
// -25 to +30): A = 36,112.5 cm², its centroid 41.3863 cm up, I = 22,933,567 cm⁴, W = I /
// 41.3863 = 554,134 cm³; along y, 380 wide, top face x from -35 to +40: A = 31,137.5 cm²,
// 42.2862 cm, I = 20,635,322 cm⁴, W = 487,992 cm³. The bottom bars, homogenized with n = 15,
// add to W: the stress lies under the gross section's M / W, within a tenth of it (27 Ø20 at
// 4 cm give W = 614,536 cm³ by hand, 43 Ø12 at 5.6 cm 521,025).
TEST(FessureLavori, UnaCombinazioneCheNonFessuraHaLaTensioneDellaSezioneIntera)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(riproduzione("senza_ferri_sopra"), t / "lavoro/");
    ASSERT_TRUE(e.risultati);
    const double W[2] = {554134.37, 487991.52};
    int k = 0;
    for (const RisulDir* d : {&e.risul.risulDirX, &e.risul.risulDirY}) {
        SCOPED_TRACE(k);
        const double M = d->momentiServizio[1], grossa = -M / W[k++];
        ASSERT_LT(M, 0);
        EXPECT_EQ(d->areaSup, 0);
        EXPECT_EQ(d->verTensioni[1], 1);
        EXPECT_LT(d->tensServizio[2], grossa);
        EXPECT_GT(d->tensServizio[2], 0.9 * grossa);
    }
    // x: M = -1,200,974 kg·cm = -117,816 Nm, 1,200,974 / 554,134 = 2.167 kg/cm² on the gross
    // section, 1.963 = 0.19 N/mm² with the bars.
    EXPECT_TRUE(e.nelRiepilogo("Comb. q. per. n.ro 1: M=-117816 Nm;   Tens. cls= 0.19 < 0.45•fck = 9.34 N/mm²")) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("non si può calcolare: verifica non eseguita")) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("la tensione nel cls non si può calcolare")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("wk=0.0   Sezione non fessurata")) << e.riepilogo;
}

