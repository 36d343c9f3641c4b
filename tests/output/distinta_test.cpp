// The bill of bars: rows per position, weights per diameter, quantities and costs worked
// by hand for one job; the refusal without the drawing's lengths.
#include "lavoro_relazione.h"
#include "testo_documento.h"

#include "foundation/globali.h"
#include "output/distinta.h"
#include "platform/interfaccia_utente.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

class WriterDistinta : public OutQuzetRtf {
public:
    using OutQuzetRtf::OutQuzetRtf;
    bool conDisegno = true;
    std::vector<DatiArmaQuz::SagomaBicchiere> bicchiere;

protected:
    bool misureBarre(BarreDisegno& d) override
    {
        for (int i = 0; i < 2; ++i)
            d.dritti[i] = {190, i + 1};
        d.piegTaglio[0] = {501.2, 3, {{2, 250.6}}};   // one row of two bars
        // Punching along y in three rows whose first two the bill rounds to one length.
        d.piegPunz[1] = {1231.2, 4, {{2, 250.4}, {2, 249.6}, {1, 240}}};
        d.bicchiere = bicchiere;
        return conDisegno;
    }
};

struct Distinta : ::testing::Test {
    RegistratoreUtente utente;
    LavoroRelazione lavoro;
    WriterDistinta writer{&lavoro};
    void SetUp() override
    {
        lavoro.arma.ferriL = 0;
        lavoro.prez.prezzoAcciaio = 1.5;
        lavoro.prez.prezzoCls = 100;
        lavoro.prez.prezzoCasseratura = 20;
        lavoro.prez.prezzoMagrone = 80;
        lavoro.prez.prezzoScavo = 10;
        unitaMonetaria = "EUR";
        writer.leggiDatiDime();
    }
    std::string scrivi()
    {
        EXPECT_EQ(writer.scriviDistinta(), 1);
        return testoRtf(lavoro.dirDatiLavoro + "Distinta.rtf");
    }
};

bool contiene(const std::string& t, const std::string& s) { return t.find(s) != std::string::npos; }

TEST_F(Distinta, WeightsVolumesAndCostsByHand)
{
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "Quzeto: Prova"));
    EXPECT_TRUE(contiene(t, " 1 | Inferiori dir. A-A | 10Ø16 |  190")) << t;
    EXPECT_TRUE(contiene(t, " 2 | Inferiori dir. B-B | 10Ø16 |  190"));
    // 20 bars of 190 cm: 38 m of Ø16 at pi 0.8² cm² x 7850 kg/m³ = 59.98 kg, rounded to 60.0.
    const double peso = std::numbers::pi * 0.8 * 0.8 * 3800 * 1e-6 * 7850;
    EXPECT_NEAR(peso, 59.98, 0.01);
    EXPECT_TRUE(contiene(t, "B450C | 16 | 38.00 | 60.00")) << t;
    EXPECT_TRUE(contiene(t, "Peso totale barre acciaio B450C |    60.0 Kg"));
    // V = 200 x 200 x 60 cm³ = 2.40 m³; incidence 60.0 / 2.40 = 25.00 kg/m³.
    EXPECT_TRUE(contiene(t, "Volume calcestruzzo Rck 300 |    2.40 m³")) << t;
    EXPECT_TRUE(contiene(t, "Incidenza (acciaio/cls) |   25.00 Kg/m³"));
    // Formwork 800 cm x 60 cm = 4.80 m²; lean concrete 10 x 220 x 220 cm³ = 0.48 m³;
    // excavation 220 x 220 x (0 + 60 + 10) cm³ = 3.39 m³.
    EXPECT_TRUE(contiene(t, "Superficie casseratura |    4.80 m²"));
    EXPECT_TRUE(contiene(t, "Volume cls magrone |    0.48 m³"));
    EXPECT_TRUE(contiene(t, "Volume scavo |    3.39 m³"));
    // 60 x 1.5 = 90; 2.40 x 100 = 240; 4.80 x 20 = 96; 0.48 x 80 = 38.40; 3.39 x 10 = 33.90.
    EXPECT_TRUE(contiene(t, "Costo acciaio barre B450C |     90.00 EUR"));
    EXPECT_TRUE(contiene(t, "Costo magrone |     38.40 EUR"));
    EXPECT_TRUE(contiene(t, "Totale |    498.30 EUR")) << t;
}

TEST_F(Distinta, NoPricesNoCostTableAndNoLeanConcrete)
{
    lavoro.prez = DatiPrez(&lavoro);
    lavoro.dime.sp = 0;
    const std::string t = scrivi();
    EXPECT_FALSE(contiene(t, "Totale"));
    EXPECT_FALSE(contiene(t, "Volume cls magrone"));
    // The excavation still uses the enlarged plan: 220 x 220 x 60 cm³ = 2.90 m³.
    EXPECT_TRUE(contiene(t, "Volume scavo |    2.90 m³")) << t;
}

TEST_F(Distinta, WithoutTheDrawingsLengthsThereIsNoBill)
{
    writer.conDisegno = false;
    EXPECT_EQ(writer.scriviDistinta(), 0);
    EXPECT_EQ(utente.contaBox(), 1);
    EXPECT_FALSE(esisteFile(lavoro.dirDatiLavoro + "Distinta.rtf"));
}

TEST_F(Distinta, TheCommandWithoutResultsWarnsOnceAndStartsNothing)
{
    writer.apriDistinta();
    ASSERT_EQ(utente.eventi.size(), 1u);
    EXPECT_EQ(utente.eventi[0].genere, EventoUtente::Box);
    EXPECT_EQ(utente.eventi[0].testo, "Risultati mancanti. Eseguire i calcoli.");
    EXPECT_FALSE(esisteFile(lavoro.dirDatiLavoro + "Distinta.rtf"));

    // With results the bill is written and opened.
    utente.pulisci();
    lavoro.scriviRisultati(LavoroRelazione::risultatiTipici());
    writer.impostazioni.programmaEditor = "/bin/true";
    writer.apriDistinta();
    EXPECT_EQ(utente.contaBox(), 0);
    ASSERT_TRUE(utente.ultimo());
    EXPECT_EQ(utente.ultimo()->genere, EventoUtente::Programma);
}

TEST(RoundingOfTheBill, AnExactHalfGoesDown)
{
    EXPECT_EQ(arrotondaDistinta(150.5, 1), 150);
    EXPECT_EQ(arrotondaDistinta(150.6, 1), 151);
    EXPECT_DOUBLE_EQ(arrotondaDistinta(-2.346, 0.01), -2.35);
    EXPECT_EQ(arrotondaDistinta(0.0000001, 0.1), 0);
}

TEST_F(Distinta, LibreOfficeReadsTheBill)
{
    if (!libreOfficePresente())
        GTEST_SKIP() << "LibreOffice is not installed";
    scrivi();
    const std::string t = testoLibreOffice(lavoro.dirDatiLavoro + "Distinta.rtf");
    for (const char* s : {"Barre per posizione:", "Inferiori dir. A-A", "60.0 Kg", "498.30 EUR"})
        EXPECT_TRUE(contiene(t, s)) << s << "\n" << t;
}

}  // namespace

namespace {

TEST_F(Distinta, StirrupSteelOfItsOwnIsNamedAndWeighed)
{
    Materiale& m = lavoro.materiale();
    m.tipoAcciaioStaffe = 100;  // a user steel for stirrups and bent bars
    m.nomeAltroAccStaffe = "S500";
    lavoro.arma.armaturaX.numTaglio = 2;
    lavoro.arma.armaturaX.diamTaglio = 12;
    const std::string t = scrivi();
    // 2 x 251 cm of Ø12: pi 0.6² x 502 x 1e-6 x 7850 = 4.46 kg, rounded to 4.5.
    EXPECT_TRUE(contiene(t, m.creaNomeAcciaioStaffe() + " | 12 | 5.02 | 4.50")) << t;
    EXPECT_TRUE(contiene(t, "Peso totale barre acciaio B450C |    64.5 Kg")) << t;
}

TEST_F(Distinta, RowsOfOneLengthAreOneShapeAndAGroupWithoutBarsHasNoRow)
{
    lavoro.arma.armaturaY.numPunzonamento = 2;
    lavoro.arma.armaturaY.diamPunzonamento = 12;
    lavoro.arma.numFilePunz = 3;
    std::string t = scrivi();
    // 250.4 and 249.6 both show as 250: one row of 4 bars; the third row apart.
    EXPECT_TRUE(contiene(t, " 4 | Piegati a punzonamento dir. B-B |  4Ø12 |  250")) << t;
    EXPECT_TRUE(contiene(t, " 4 | Piegati a punzonamento dir. B-B |  1Ø12 |  240"));
    // 4·250 + 240 = 1240 cm of Ø12, never the group's 1231.2 times a count.
    EXPECT_TRUE(contiene(t, "B450C | 12 | 12.40 |")) << t;
    // The shear group of x has its drawing's shape but no bars: no row.
    EXPECT_FALSE(contiene(t, "Piegati a taglio"));
}

TEST_F(Distinta, NoConcreteNoIncidence)
{
    lavoro.dime.Htot = 0;
    lavoro.dime.Hmin = 0;
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "Incidenza (acciaio/cls) | -")) << t;
}

}  // namespace

namespace {

TEST_F(Distinta, SocketRowsAreTheDrawingsShapesAndShareTheFootingsSteel)
{
    lavoro.bicc.presente = 1;
    // A shape the drawing labelled, and one of no diameter, which is no bar.
    writer.bicchiere = {{"St. vert. bicchiere dir. A-A", 7, 4, 12, 120}, {"Staffe orizz. bicchiere sup", 8, 2, 0, 90}};
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, " 7 | St. vert. bicchiere dir. A-A |  4Ø12 |  120")) << t;
    EXPECT_FALSE(contiene(t, "Staffe orizz."));
    // One material for both: one weight line, the socket's concrete counted with the footing's.
    EXPECT_FALSE(contiene(t, "Peso totale barre bicchiere"));
    EXPECT_FALSE(contiene(t, "Volume bicchiere calcestruzzo"));
    // 4 x 120 cm of Ø12: pi 0.6² x 480 x 1e-6 x 7850 = 4.26 kg, 4.3 with the footing's 60.0.
    EXPECT_TRUE(contiene(t, "Peso totale barre acciaio B450C |    64.3 Kg")) << t;
}

}  // namespace
