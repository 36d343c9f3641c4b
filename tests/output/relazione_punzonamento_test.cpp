// The punching bars' lines of the limit-state report: the minimum-diameter check is
// reported on the spacings of the rows laid, and one without them is not shown to pass;
// each comparison of the bars with the rows asked for is printed as the check made and
// recorded it, whatever the job's bars are now.
#include "lavoro_relazione.h"

#include "footing/confronti_punzonamento.h"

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
    // The check's comparisons on the job's bars as they stand, then the report's lines.
    int scrivi()
    {
        registraConfrontiPunz(r, lavoro.arma);
        return writer.scriviArmaturaPunzonamentoSLU(&doc, r);
    }
};

// sr = 267.7 mm, st = (300 - 2·40)/(2 - 1) = 220 mm: Asw1,min = 0.08·√24.9·267.7·220 /
// ((cos 45° + 1.5 sin 45°)·450) = 29.56 mm² (EN 1992-1-1 eq. 9.11), φmin = √(4·29.56/π)
// = 6.13 mm < 10.
TEST_F(ArmaturaPunz, MinimumDiameterOnTheRowsLaid)
{
    r.srPunz = 267.7;
    r.stPunz = 220;
    r.aswMin = 29.556;
    EXPECT_EQ(scrivi(), 0);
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
    EXPECT_EQ(scrivi(), 1);
    const std::string t = testo();
    EXPECT_NE(t.find("Verifica diametro minimo non eseguita: distanze sr, st delle armature non determinate"),
              std::string::npos) << t;
    EXPECT_EQ(t.find("Asw1,min="), std::string::npos) << t;
    EXPECT_EQ(t.find("fmin="), std::string::npos) << t;
}

// The check compared the bars it ran with, 2 + 2 bent Ø10 a row on two sides each way in
// 3 rows: AswIns = 2 x 2 x (pi 10²/400) x 2 = 6.28 cm² >= Asw = 4.16 cm², 3 rows = 3, Ø10 >
// Ø6.13, 2 bars a row each way = 2. Bars changed after the run (one Ø6 a row in one row, or
// none) change nothing the report says: it prints the comparisons as they were made.
TEST_F(ArmaturaPunz, BarsChangedAfterTheRunLeaveTheVerdicts)
{
    r.srPunz = 267.7;
    r.stPunz = 220;
    r.aswMin = 29.556;
    registraConfrontiPunz(r, lavoro.arma);
    for (ArmaturaDirezione* a : {&lavoro.arma.armaturaX, &lavoro.arma.armaturaY}) {
        a->diamPunzonamento = 6;
        a->numPunzonamento = 1;
    }
    lavoro.arma.numFilePunz = 1;
    EXPECT_EQ(writer.scriviArmaturaPunzonamentoSLU(&doc, r), 0);
    const std::string t = testo();
    EXPECT_NE(t.find("nfX=2, nbX=2, f=10 mm"), std::string::npos) << t;
    EXPECT_NE(t.find("AswIns=6.28 cm²  >=  Asw=4.16 cm²  - L'area di armatura inserita per fila è sufficiente  VERIFICA POSITIVA"),
              std::string::npos) << t;
    EXPECT_NE(t.find("nFile Ins=3  =  nFile=3"), std::string::npos) << t;
    EXPECT_NE(t.find("=10 mm  >  fmin=6.13 mm   VERIFICA POSITIVA"), std::string::npos) << t;
    EXPECT_EQ(t.find("NEGATIVA"), std::string::npos) << t;

    // And the other way: bars found short by the check stay short when more are typed in.
    r.aggiunti.clear();
    registraConfrontiPunz(r, lavoro.arma);
    for (ArmaturaDirezione* a : {&lavoro.arma.armaturaX, &lavoro.arma.armaturaY}) {
        a->diamPunzonamento = 20;
        a->numPunzonamento = 8;
    }
    lavoro.arma.numFilePunz = 9;
    VistaRelazione altra;
    FileRtf secondo{&altra, "y.rtf", 1, 1000, false, 47};
    EXPECT_EQ(writer.scriviArmaturaPunzonamentoSLU(&secondo, r), 3);
    const std::string n = testoParagrafi(altra);
    // One Ø6 a row on two sides each way: 1 x 2 x 0.2827 x 2 = 1.13 cm² < 4.16.
    EXPECT_NE(n.find("AswIns=1.13 cm²  <  Asw=4.16 cm²"), std::string::npos) << n;
    EXPECT_NE(n.find("nFile Ins=1 <  nFile"), std::string::npos) << n;
    EXPECT_NE(n.find("=6 mm  <  fmin=6.13 mm"), std::string::npos) << n;
    EXPECT_NE(n.find("nfXIns=1   <  nfXNec=2"), std::string::npos) << n;
    EXPECT_NE(n.find("nfYIns=1   <  nfYNec=2"), std::string::npos) << n;
}

// Results of an earlier version, which recorded no comparison: the report says so, makes
// none of its own from the job's bars, and the check counts as not made.
TEST_F(ArmaturaPunz, EarlierResultsSayTheComparisonsWereNotRecorded)
{
    r.srPunz = 267.7;
    r.stPunz = 220;
    r.aswMin = 29.556;
    EXPECT_EQ(writer.scriviArmaturaPunzonamentoSLU(&doc, r), 0);
    const std::string t = testo();
    EXPECT_NE(t.find("Confronto dell'armatura a punzonamento inserita con quella necessaria non riportato: i risultati "
                     "sono di una versione precedente"),
              std::string::npos) << t;
    for (const char* riga : {"AswIns=", "nFile Ins=", "fmin=", "nfXIns", "VERIFICA NEGATIVA"})
        EXPECT_EQ(t.find(riga), std::string::npos) << riga << "\n" << t;
    EXPECT_EQ(doc.verdetti.nonEseguite(), 1);
}

// The comparisons travel with the results as the check made them, to the bit; a list of
// another version, or with a flag that is no 0 or 1, is none.
TEST(ConfrontiArmaturaPunz, TornanoComeLiHaFattiIlCalcolo)
{
    RisulQuz r;
    r.azzera();
    r.punzUout.comb = 2;
    r.punzUout.vEdTens = 0.5;
    r.punzUout.resistenza = 0.6;
    r.aswFila = 123.4;
    r.nFilePunz = 4;
    r.aswMin = 40;
    r.srPunz = 200;
    r.stPunz = 300;
    r.risulDirX.latiPunz = 2;
    r.risulDirX.numPunzonamento = 3;
    r.risulDirY.latiPunz = 1;
    r.risulDirY.numPunzonamento = 5;
    ProprietarioProva proprietario;
    DatiArmaQuz arma{&proprietario};
    arma.armaturaX.numPunzonamento = 3;
    arma.armaturaX.diamPunzonamento = 12;
    arma.armaturaY.numPunzonamento = 4;
    arma.armaturaY.diamPunzonamento = 8;
    arma.numFilePunz = 4;
    registraConfrontiPunz(r, arma);
    const auto c = confrontiPunzDi(r);
    ASSERT_TRUE(c);
    // 2 x 3 Ø12 + 1 x 4 Ø8 = 6.786 + 2.011 cm².
    EXPECT_NEAR(c->area.valore, 6 * 1.1309733552923256 + 4 * 0.5026548245743669, 1e-12);
    EXPECT_NEAR(c->area.limite, 1.234, 1e-12);
    EXPECT_TRUE(c->area.positivo());
    EXPECT_TRUE(c->file.positivo());
    EXPECT_EQ(c->file.limite, 4);
    // sqrt(4 x 40 / pi) = 7.136 mm: Ø8 and Ø12 above it.
    EXPECT_NEAR(c->diametroMinimo, 7.136496464611085, 1e-12);
    EXPECT_TRUE(c->diametroOk);
    EXPECT_TRUE(c->barre[0].positivo());
    EXPECT_FALSE(c->barre[1].ok);
    EXPECT_EQ(c->barre[1].limite, 5);
    EXPECT_FALSE(c->tutteOk());

    RisulQuz altra = r;
    altra.aggiunti["ARMATURA_PUNZONAMENTO"][0] = 2;
    EXPECT_FALSE(confrontiPunzDi(altra));
    altra = r;
    altra.aggiunti["ARMATURA_PUNZONAMENTO"][3] = 0.5;
    EXPECT_FALSE(confrontiPunzDi(altra));
    // No rows asked for: no comparison, and none left of an earlier pass.
    r.punzUout.comb = 0;
    registraConfrontiPunz(r, arma);
    EXPECT_FALSE(confrontiPunzDi(r));
}

}  // namespace
