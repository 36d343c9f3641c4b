// The bent bars of the face sections against the area the shear asks of them (AfpNec,
// AfTgNec), by allowable stresses, by the D.M. 1996 and by the NTC 2018 (which counts the
// punching bars of every row): printed as the check compared and recorded them, whatever
// the job's bars are now; results of an earlier version say the comparison was not recorded.
#include "lavoro_relazione.h"
#include "testo_documento.h"

#include "footing/confronti_ammissibili.h"
#include "footing/confronti_taglio.h"
#include "foundation/normativa.h"
#include "output/file_rtf.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* nome;
    int metodo;  // 1 limit states, 0 allowable stresses
    Normativa codice;
    bool conPunzonamento;
    const char* riga;  // the comparison as printed
    int esito;
};

struct PiegatiTaglio : ::testing::TestWithParam<Caso> {
    LavoroRelazione lavoro;
    OutQuzetRtf writer{&lavoro};
    RisulQuz r = LavoroRelazione::risultatiTipici();

    // x asks AfpNec = 5.25 cm² (Asw/s 3.5 cm²/m over 1.5 m); y none. Along x 6 bent Ø10 and
    // 3 rows of 2 punching Ø10.
    void SetUp() override
    {
        const Caso& c = GetParam();
        lavoro.vari.codiceNormativa = c.codice;
        writer.umForzaRelazione = "kg";
        r.metodo = c.metodo;
        for (RisulDir* d : {&r.risulDirX, &r.risulDirY}) {
            d->statoArmTaglio = 1;
            d->verTaglio = 1;
            d->tensTaglio = 0;
            d->armTaglioCalc = 3.5;
        }
        r.risulDirX.armTaglioRich = 5.25;
        r.risulDirY.armTaglioRich = 0;
        ArmaturaDirezione& a = lavoro.arma.armaturaX;
        a.numTaglio = 6;
        a.diamTaglio = 10;
        a.numPunzonamento = 2;
        a.diamPunzonamento = 10;
        lavoro.arma.numFilePunz = 3;
    }
    // The allowable-stress pass records its stress comparisons beside the bars'.
    void registraTensioni()
    {
        if (r.metodo == 0)
            registraConfrontiAmmissibili(r, lavoro.materiale());
    }
    std::pair<int, std::string> scrivi(int* nonEseguite = nullptr)
    {
        writer.risultati = r;
        const Materiale& m = lavoro.materiale();
        VistaRelazione vista;
        FileRtf doc{&vista, "x.rtf", 1, 1000, false, 47};
        const int e = r.metodo == 1 ? writer.scriviVerificheSL(&doc, &m, r) : writer.scriviVerificheTA(&doc, &m, r);
        if (nonEseguite)
            *nonEseguite = doc.verdetti.nonEseguite();
        return {e, testoParagrafi(vista)};
    }
};

// 6 pi 10²/400 = 4.71 cm² < 5.25; with the rows, + 3 x 2 pi 10²/400 = 9.42 cm² >= 5.25.
// The bars typed in after the run (20 Ø20 bent, no punching bar) change no verdict.
TEST_P(PiegatiTaglio, BarsChangedAfterTheRunLeaveTheVerdict)
{
    const Caso& c = GetParam();
    registraConfrontiTaglio(r, lavoro.arma, c.conPunzonamento);
    registraTensioni();
    lavoro.arma.armaturaX.numTaglio = 20;
    lavoro.arma.armaturaX.diamTaglio = 20;
    lavoro.arma.armaturaX.numPunzonamento = 0;
    const auto [esito, t] = scrivi();
    EXPECT_NE(t.find(c.riga), std::string::npos) << t;
    EXPECT_EQ(t.find("Ø20"), std::string::npos) << t;
    EXPECT_EQ(esito, c.esito) << t;
}

TEST_P(PiegatiTaglio, EarlierResultsSayTheComparisonWasNotRecorded)
{
    int nonEseguite = 0;
    registraTensioni();
    const auto [esito, t] = scrivi(&nonEseguite);
    EXPECT_NE(t.find("Confronto dell'armatura a taglio inserita con quella necessaria non riportato: i risultati sono "
                     "di una versione precedente"),
              std::string::npos) << t;
    EXPECT_EQ(t.find("AfpIns"), std::string::npos) << t;
    EXPECT_EQ(t.find("AfTgIns"), std::string::npos) << t;
    EXPECT_GE(nonEseguite, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Metodi, PiegatiTaglio,
    ::testing::Values(Caso{"tensioniAmmissibili", 0, normativa::dm1996, false, " AfpIns (6Ø10) =4.71 cm²   <  AfpNec²", 3},
                      Caso{"dm1996", 1, normativa::dm1996, false, "   AfpIns (6Ø10) = 4.71 cm²  <  AfpNec", 3},
                      Caso{"ntc2018", 1, normativa::ntc2018, true,
                           "   AfTgIns (6Ø10) + AfPunzIns (3*2Ø10) = 9.42 cm²  >  AfTgNec", 0}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// No direction asks for any area, or the footing is tall: no comparison, and none left of an
// earlier pass. An area of 0.05 cm² is compared as any other.
TEST(ConfrontiTaglio, NoneAskedNoneRecorded)
{
    RisulQuz r;
    r.azzera();
    ProprietarioProva proprietario;
    DatiArmaQuz arma{&proprietario};
    r.risulDirY.armTaglioRich = 2;
    registraConfrontiTaglio(r, arma, false);
    ASSERT_TRUE(confrontiTaglioDi(r));
    r.risulDirY.armTaglioRich = 0;
    registraConfrontiTaglio(r, arma, false);
    EXPECT_FALSE(confrontiTaglioDi(r));
    r.risulDirY.armTaglioRich = 0.05;
    registraConfrontiTaglio(r, arma, false);
    ASSERT_TRUE(confrontiTaglioDi(r));
    EXPECT_FALSE((*confrontiTaglioDi(r))[1].area.ok);
    EXPECT_DOUBLE_EQ((*confrontiTaglioDi(r))[1].area.limite, 0.05);
    r.risulDirY.armTaglioRich = 2;
    r.quzetoAlto = 1;
    registraConfrontiTaglio(r, arma, false);
    EXPECT_FALSE(confrontiTaglioDi(r));
}

}  // namespace
