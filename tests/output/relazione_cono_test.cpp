// The 45-degree cone's bars (D.M. 1996 and allowable stresses): the bent bars, and the
// punching bars of every row, of each direction against the area the cone asks of them,
// printed as the check compared and recorded them, whatever the job's bars are now.
#include "footing/confronti_cono.h"

#include "common/fixtures.h"
#include "data/dati_arma_quz.h"
#include "footing/risul_quz.h"
#include "output/file_rtf.h"
#include "output/out_quzet_rtf.h"
#include "output/vista_relazione.h"
#include "testo_documento.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

struct ArmaturaCono : ::testing::Test {
    ProprietarioProva proprietario;
    DatiArmaQuz arma{&proprietario};
    VistaRelazione vista;
    FileRtf doc{&vista, "x.rtf", 1, 1000, false, 47};
    RisulQuz r;

    // A cone checked in combination 2; Afpx = 11.50, Afpy = 6.25 cm². Along x 4 bent Ø14
    // and 2 rows of 3 punching Ø12, along y 2 bent Ø16 and no punching bar.
    void SetUp() override
    {
        r.azzera();
        r.combPunzTA = 2;
        r.superficiePunz = 9000;
        r.forzaPunz = 150000;
        r.risulDirX.areaPunzSempl = 11.5;
        r.risulDirY.areaPunzSempl = 6.25;
        arma.armaturaX.numTaglio = 4;
        arma.armaturaX.diamTaglio = 14;
        arma.armaturaX.numPunzonamento = 3;
        arma.armaturaX.diamPunzonamento = 12;
        arma.armaturaY.numTaglio = 2;
        arma.armaturaY.diamTaglio = 16;
        arma.armaturaY.numPunzonamento = 0;
        arma.numFilePunz = 2;
    }
    std::string testo() { return testoParagrafi(vista); }
};

// x: 4 pi 14²/400 + 6 pi 12²/400 = 6.158 + 6.786 = 12.94 cm² >= 11.50; y: 2 pi 16²/400 =
// 4.02 cm² < 6.25. The bars typed in after the run (none along x, 9 Ø20 bent along y)
// change no verdict: both are printed as the check made them.
TEST_F(ArmaturaCono, BarsChangedAfterTheRunLeaveTheVerdicts)
{
    registraConfrontiCono(r, arma);
    arma.armaturaX.numTaglio = 0;
    arma.armaturaX.numPunzonamento = 0;
    arma.armaturaY.numTaglio = 9;
    arma.armaturaY.diamTaglio = 20;
    EXPECT_EQ(OutQuzetRtf::scriviArmaturaCono(&doc, r), 3);
    const std::string t = testo();
    EXPECT_NE(t.find("Armatura necessaria lungo x: Afpx =    11.50 cm²"), std::string::npos) << t;
    EXPECT_NE(t.find(" AfpIns (4Ø14 + 6Ø12) = 12.94  >  Afpx"), std::string::npos) << t;
    EXPECT_NE(t.find("L'armatura inserita in direzione X è sufficiente => VERIFICA POSITIVA"), std::string::npos) << t;
    EXPECT_NE(t.find(" AfpIns (2Ø16) = 4.02  <  Afpy"), std::string::npos) << t;
    EXPECT_NE(t.find("L'armatura inserita in direzione Y è insufficiente => "), std::string::npos) << t;
    EXPECT_EQ(t.find("Ø20"), std::string::npos) << t;
}

// Equal areas pass: 2 bent Ø16 = 4.0212 cm² asked exactly.
TEST_F(ArmaturaCono, EqualAreasPass)
{
    r.risulDirY.areaPunzSempl = 2 * std::numbers::pi * 16 * 16 / 400;
    const auto c = confrontaArmaturaCono(r, arma);
    ASSERT_TRUE(c);
    EXPECT_TRUE((*c)[1].area.positivo());
    EXPECT_EQ((*c)[1].barrePunz, 0);
    EXPECT_EQ((*c)[0].barrePunz, 6);
}

// Results of an earlier version, which recorded no comparison: the report says so, makes
// none of its own from the job's bars, and the check counts as not made.
TEST_F(ArmaturaCono, EarlierResultsSayTheComparisonsWereNotRecorded)
{
    EXPECT_EQ(OutQuzetRtf::scriviArmaturaCono(&doc, r), 0);
    const std::string t = testo();
    EXPECT_NE(t.find("Confronto dell'armatura a punzonamento inserita con quella necessaria non riportato: i risultati "
                     "sono di una versione precedente"),
              std::string::npos) << t;
    for (const char* riga : {"AfpIns", "VERIFICA"})
        EXPECT_EQ(t.find(riga), std::string::npos) << riga << "\n" << t;
    EXPECT_EQ(doc.verdetti.nonEseguite(), 1);
}

// No cone checked (no combination pressed one within the base): no comparison, and none
// left of an earlier pass.
TEST_F(ArmaturaCono, NoConeNoComparison)
{
    registraConfrontiCono(r, arma);
    ASSERT_TRUE(confrontiConoDi(r));
    r.forzaPunz = 0;
    registraConfrontiCono(r, arma);
    EXPECT_FALSE(confrontiConoDi(r));
}

}  // namespace
