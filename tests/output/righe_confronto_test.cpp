// A recorded comparison printed as the check made it (output/righe_confronto.h): its line as
// it came out, its verdict as each closing writes it, and the line that says it was not
// recorded, a check not made.
#include "output/righe_confronto.h"

#include "output/file_rtf.h"
#include "output/vista_relazione.h"
#include "testo_documento.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace verifica;

struct RigheConfronto : ::testing::Test {
    VistaRelazione vista;
    FileRtf doc{&vista, "x.rtf", 1, 1000, false, 47};
    std::string testo() { return testoParagrafi(vista); }
};

// Each closing, passed and failed: the line of the outcome with its figures, the line after
// it for the bars, and one verdict recorded for each (a stress within its limit prints none of
// its own, but is recorded passed). The view starts each paragraph with a blank.
TEST_F(RigheConfronto, EachClosingPrintsTheLineOfItsOutcomeAndRecordsItsVerdict)
{
    struct Caso {
        Chiusura chiusura;
        bool ok;
        const char* righe;
        int positive, negative;
    };
    const Caso casi[] = {
        {Chiusura::negativaSotto, true, " As=3.00 >= 2.00\n", 1, 0},
        {Chiusura::negativaSotto, false, " As=3.00 < 2.00\n *** VERIFICA NEGATIVA ***\n", 0, 1},
        {Chiusura::inLinea, true, " As=3.00 >= 2.00 VERIFICA POSITIVA\n", 1, 0},
        {Chiusura::inLinea, false, " As=3.00 < 2.00 *** VERIFICA NEGATIVA ***\n", 0, 1},
        {Chiusura::armatura, true, " As=3.00 >= 2.00\n bastano => VERIFICA POSITIVA\n", 1, 0},
        {Chiusura::armatura, false, " As=3.00 < 2.00\n non bastano => *** VERIFICA NEGATIVA ***\n", 0, 1},
    };
    const TestiConfronto testi{"As=%.2f >= %.2f", "As=%.2f < %.2f", "bastano => ", "non bastano => "};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.righe);
        vista.Clear();
        doc.verdetti = {};
        const Confronto c = confrontoFatto(3.0, 2.0, k.ok);
        EXPECT_EQ(scriviConfronto(&doc, c, k.chiusura, testi, c.valore, c.limite), k.ok ? 0 : 1);
        EXPECT_EQ(testo(), k.righe);
        EXPECT_EQ(doc.verdetti.conta(EsitoVerifica::positiva), k.positive);
        EXPECT_EQ(doc.verdetti.negative(), k.negative);
        EXPECT_EQ(doc.verdetti.nonEseguite(), 0);
    }
}

// Results that hold no comparison (an earlier version's), or a comparison the check did not
// make, print the line that says so and nothing else, and count a check not made with it as
// its reason; a comparison made is left to its printer.
TEST_F(RigheConfronto, OneNotRecordedOrNotMadeSaysSoAndIsACheckNotMade)
{
    const std::string motivo = "   Confronto non riportato: i risultati sono di una versione precedente";
    const ConfrontoConteggio nonFatto{};
    const ConfrontoConteggio fatto = confrontoFatto(3, 4, false);
    EXPECT_FALSE(riportato<int32_t>(&doc, nullptr, motivo));
    EXPECT_FALSE(riportato(&doc, &nonFatto, motivo));
    EXPECT_TRUE(riportato(&doc, &fatto, motivo));
    EXPECT_EQ(testo(), " " + motivo + "\n " + motivo + "\n");
    ASSERT_EQ(doc.verdetti.nonEseguite(), 2);
    EXPECT_EQ(doc.verdetti.verdetti().size(), 2u);
    EXPECT_EQ(doc.verdetti.verdetti()[1].motivo, motivo);
}

// A comparison that says it passed but was not made (a record no check wrote) prints no pass.
TEST_F(RigheConfronto, OneNotMadeNeverPrintsAPass)
{
    const Confronto c{false, 3.0, 2.0, true};
    EXPECT_EQ(scriviConfronto(&doc, c, Chiusura::inLinea, {"As=%.2f >= %.2f", "As=%.2f < %.2f"}, c.valore, c.limite), 1);
    EXPECT_EQ(testo(), " As=3.00 < 2.00 *** VERIFICA NEGATIVA ***\n");
    EXPECT_EQ(doc.verdetti.conta(EsitoVerifica::positiva), 0);
}

}  // namespace
