// A foreign code's development length through the whole run: worked by the check on the bars
// as they lie, recorded with the results, and the length the drawing and the bill lay the
// straight bars by.
//
// ACI 318M-08 12.2.2 (ACI 318-05, CIRSOC 201-05 and NCh 430 alike), a bottom uncoated bar,
// psi_t = psi_e = lambda = 1, No. 19 or smaller: ld = fy db / (2.1 lambda sqrt(f'c)) where
// the clear spacing is at least 2 db and the clear cover at least db, fy db / (1.4 lambda
// sqrt(f'c)) otherwise. f'c 28 MPa, fy 420 MPa, Ø14: 420 x 14 / (2.1 x 5.291503) = 529.15 mm,
// 420 x 14 / (1.4 x 5.291503) = 793.73 mm.
//
// The footing: base 200 x 200 x 50 on a 40 x 40 column 80 cm from the left edge (As 80, Ad
// 120), cover 4 cm, the bars typed and verified. The x bars lie over 200 - 8 = 192 cm: 46 Ø14
// are 192 / 45 = 4.267 cm apart, 2.867 cm clear >= 2.8 cm; 47 Ø14 are 192 / 46 = 4.174 cm
// apart, 2.774 cm clear < 2.8 cm. The drawing runs each bar 2 la = 2 ld from the column axis:
// r = 4 + 0.7 = 4.7 cm, the leg 5 x 1.4 = 7 cm; the shorter (left) side's 80 - 4.7 = 75.3 cm
// end climbs the face by 2 ld - 75.3, at most to the top inset, 50 - 2 x 4.7 = 40.6 cm; the
// longer side keeps its leg. 46 Ø14: 2 x 52.915 - 75.3 = 30.53 cm, runs 7 + 190.6 + 30.53
// truncated, 7 + 190 + 30 = 227 cm. 47 Ø14: 2 x 79.373 - 75.3 = 83.45 cm, up to the top
// inset, 40.6: 7 + 190 + 40 = 237 cm. The y bars (100 cm each side) keep both legs: 7 + 190 +
// 7 = 204 cm.
#include "data/armatura_direzione.h"
#include "footing/aree_richieste.h"
#include "footing/regole_registrate.h"
#include "footing/risul_quz.h"
#include "lavoro_descritto.h"
#include "output/testo_documento.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

std::string lavoroSviluppo(int codice, int acciaio, int barre)
{
    const std::string b = std::to_string(barre);
    return "unita 0\nmetodo 1\nnormativa " + std::to_string(codice) + "\npilastro 40 40\nestero 28 " +
           std::to_string(acciaio) +
           "\ndimensioni 80 120 100 100 50\nterreno 30 20 1800 30\ntensamm 1 0\ndiametri 14\nchiusi 0\n"
           "comb 2 30000 0 0 0 0\nprogetto 0\nbarre x " + b + " 14\nbarre y " + b + " 14\n";
}

}  // namespace

// Bars closer than 2 db clear develop over the 1.4 divisor's ld: the drawing, which took
// the first row of 12.2.2 for any spacing, laid them 10 cm shorter than the check asks.
TEST(SviluppoBarreLavori, IlDisegnoPosaLeBarreSullaLunghezzaDiSviluppoRegistrata)
{
    struct Caso {
        int codice, acciaio;
    };
    // ACI 318-08 and 318-05 on Grade 60, CIRSOC 201 on ADN 420, NCh 430 on A63-42H: fy 420.
    const struct {
        int barre;
        bool spaziati;
        double ld;
        int lunghezza;
    } posate[] = {{46, true, 52.915026, 227}, {47, false, 79.372539, 237}};
    for (const Caso k : {Caso{108, 21}, Caso{105, 21}, Caso{200, 42}, Caso{300, 62}})
        for (const auto& p : posate) {
            SCOPED_TRACE(testing::Message() << k.codice << ", " << p.barre << " Ø14");
            CartellaTemporanea t;
            const EsitoLavoro e = eseguiLavoro(lavoroSviluppo(k.codice, k.acciaio, p.barre), t / "s/");
            ASSERT_TRUE(e.risultati);
            const auto sviluppi = sviluppiDi(e.risul);
            ASSERT_TRUE(sviluppi);
            for (const SviluppoBarre& s : *sviluppi) {
                EXPECT_EQ(s.dritti.diametro, 14);
                EXPECT_EQ(s.dritti.spaziati, p.spaziati);
                EXPECT_NEAR(s.dritti.ld, p.ld, 1e-5);
            }
            EXPECT_EQ(e.armatura[0].lungDritti, p.lunghezza);
            EXPECT_EQ(e.armatura[1].lungDritti, 204);
            const std::string distinta = testoRtf(e.cartella + "Distinta.rtf");
            for (const std::string& riga : {" 3 | Inferiori dir. A-A | " + std::to_string(p.barre) + "Ø14 |  " +
                                                std::to_string(p.lunghezza),
                                            " 4 | Inferiori dir. B-B | " + std::to_string(p.barre) + "Ø14 |  204"})
                EXPECT_NE(distinta.find(riga), std::string::npos) << riga << "\n" << distinta;
        }
}

// The short direction of a rectangular footing gathers its bars in the central band
// (15.4.4.2), closer than their mean: the spacing that decides 12.2.2's row is the band's.
//
// Base 240 x 720 x 40 (As 112, Ad 128, Bs = Bg = 360) on a 40 x 40 column, cover 4 cm, Ø12
// (1.130973 cm²), f'c 28 MPa, fy 420 MPa: 420 x 12 / (2.1 x 5.291503) = 453.56 mm, 420 x 12 /
// (1.4 x 5.291503) = 680.34 mm. The 160 x bars lie across the 720 cm side, (720 - 8) / 159 =
// 4.478 cm apart on average, 3.278 cm clear >= 2.4 cm. beta = 720 / 240 = 3, gammaS = 2 / (3 +
// 1) = 0.5: the band, 240 cm wide from 240 to 480 cm, holds ceil(0.5 x 156.50 / 1.130973) =
// ceil(69.19) = 70 of them (the need the report prints: the bars laid at d = 40 - 4 - 0.6 =
// 35.4 cm under Mu = 1980.71 kN·m need As fy (d - As fy / (1.7 f'c b)) = Mu / 0.9 over b = 720
// cm, As,req = 156.50 cm², ACI 318M-08 10.2.7), 240 / 70 = 3.429 cm apart, 2.229 cm
// clear < 2.4 cm: ld = 68.03 cm, not the mean's 45.36. The drawing runs each bar 2 ld =
// 136.07 cm from the column axis: r = 4 + 0.6 = 4.6 cm, the leg 5 x 1.2 = 6 cm; the shorter
// (left) side's 112 - 4.6 = 107.4 cm end climbs the face by 136.07 - 107.4 = 28.67 cm (under
// the top inset, 40 - 2 x 4.6 = 30.8 cm): 28 + 230 + 6 = 264 cm (the mean's 90.71 cm would
// leave both legs, 6 + 230 + 6 = 242 cm). The 60 y bars, along the long side and without a
// band, lie (240 - 8) / 59 = 3.932 cm apart, 2.732 cm clear: 45.36 cm, 6 + 710 + 6 = 722 cm.
TEST(SviluppoBarreLavori, NellaBandaCentraleDecideLInterferroDellaBanda)
{
    CartellaTemporanea t;
    const std::string lavoro =
        "unita 0\nmetodo 1\nnormativa 108\npilastro 40 40\nestero 28 21\ndimensioni 112 128 360 360 40\n"
        "terreno 30 20 1800 30\ntensamm 1 0\ndiametri 12\nchiusi 0\ncomb 2 960000 0 0 0 0\nprogetto 0\n"
        "barre x 160 12\nbarre y 60 12\n";
    const EsitoLavoro e = eseguiLavoro(lavoro, t / "b/");
    ASSERT_TRUE(e.risultati);
    EXPECT_NEAR(areeRichiesteDi(e.risul)[0], 156.50, 0.02);
    EXPECT_TRUE(e.nelRiepilogo("Nella banda 70Ø12=79.17 cm²")) << e.riepilogo;
    const auto sviluppi = sviluppiDi(e.risul);
    ASSERT_TRUE(sviluppi);
    const SviluppoBarre& x = (*sviluppi)[0];
    EXPECT_NEAR(x.passo, 240.0 / 70, 1e-9);
    EXPECT_FALSE(x.dritti.spaziati);
    EXPECT_NEAR(x.dritti.ld, 68.033605, 1e-5);
    const SviluppoBarre& y = (*sviluppi)[1];
    EXPECT_NEAR(y.passo, 232.0 / 59, 1e-9);
    EXPECT_TRUE(y.dritti.spaziati);
    EXPECT_NEAR(y.dritti.ld, 45.355737, 1e-5);
    EXPECT_EQ(e.armatura[0].lungDritti, 264);
    EXPECT_EQ(e.armatura[1].lungDritti, 722);
    const std::string distinta = testoRtf(e.cartella + "Distinta.rtf");
    EXPECT_NE(distinta.find("Inferiori dir. A-A | 160Ø12 |  264"), std::string::npos) << distinta;
}
