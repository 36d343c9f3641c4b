// The punching bars' lines of the limit-state report: the minimum-diameter check is
// reported on the spacings of the rows laid, and one without them is not shown to pass.
#include "lavoro_relazione.h"

#include "foundation/normativa.h"
#include "output/file_rtf.h"
#include "testo_documento.h"

#include <gtest/gtest.h>

namespace {

struct ArmaturaPunz : ::testing::Test {
    LavoroRelazione lavoro;
    OutQuzetRtf writer{&lavoro};
    VistaRelazione vista;
    FileRtf doc{&vista, "x.rtf", 1, 1000, false, 47};
    RisulQuz r;

    // Three rows of 2 + 2 bent Ø10 a row, u_out passing: as the edge column of the
    // reference job "punzonamento al bordo" leaves them.
    void SetUp() override
    {
        lavoro.vari.codiceNormativa = normativa::ntc2018;
        writer.umForzaRelazione = "N";
        r.azzera();
        r.dPunz = 400;
        RisulPunz& uo = r.punzUout;
        uo.comb = 1;
        uo.famiglia = FamigliaCarichi::slu;
        uo.approccio = ApproccioGeotecnico::approccio2;
        uo.gruppo = 1;
        uo.aSuD = 4.2386;
        uo.u = 2079;
        uo.vEdTens = 0.1837;
        uo.resistenza = 0.1838;
        r.punzUAsw = uo;
        r.aswFila = 416.27;
        r.nFilePunz = 3;
        r.fywdEff = 350;
        for (RisulDir* d : {&r.risulDirX, &r.risulDirY}) {
            d->numPunzonamento = 2;
            d->latiPunz = 2;
        }
        for (ArmaturaDirezione* a : {&lavoro.arma.armaturaX, &lavoro.arma.armaturaY}) {
            a->diamPunzonamento = 10;
            a->numPunzonamento = 2;
        }
        lavoro.arma.numFilePunz = 3;
    }
    std::string testo() { return testoParagrafi(vista); }
};

// sr = 267.7 mm, st = (300 - 2·40)/(2 - 1) = 220 mm: Asw1,min = 0.08·√24.9·267.7·220 /
// ((cos 45° + 1.5 sin 45°)·450) = 29.56 mm² (EN 1992-1-1 eq. 9.11), φmin = √(4·29.56/π)
// = 6.13 mm < 10.
TEST_F(ArmaturaPunz, MinimumDiameterOnTheRowsLaid)
{
    r.srPunz = 267.7;
    r.stPunz = 220;
    r.aswMin = 29.556;
    EXPECT_EQ(writer.scriviArmaturaPunzonamentoSLU(&doc, r), 0);
    const std::string t = testo();
    EXPECT_NE(t.find("sr=267.7 mm, st=220.0 mm"), std::string::npos) << t;
    EXPECT_NE(t.find("Verifica diametro minimo  (Asw1,min=0.30 cm²):"), std::string::npos) << t;
    // φ comes out of the Symbol font as the letter f.
    EXPECT_NE(t.find("=10 mm  >  fmin=6.13 mm   VERIFICA POSITIVA"), std::string::npos) << t;
}

// Rows whose spacings were never set: no minimum area, so no verdict on the diameter.
TEST_F(ArmaturaPunz, WithoutTheSpacingsTheCheckIsNotMade)
{
    r.srPunz = 267.7;
    r.stPunz = 0;
    r.aswMin = 0;
    EXPECT_EQ(writer.scriviArmaturaPunzonamentoSLU(&doc, r), 1);
    const std::string t = testo();
    EXPECT_NE(t.find("Verifica diametro minimo non eseguita: distanze sr, st delle armature non determinate"),
              std::string::npos) << t;
    EXPECT_EQ(t.find("Asw1,min="), std::string::npos) << t;
    EXPECT_EQ(t.find("fmin="), std::string::npos) << t;
}

}  // namespace
