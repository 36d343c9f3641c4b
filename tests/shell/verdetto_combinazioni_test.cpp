// The closing question counts each failed check once: listing the geotechnical checks of
// every single combination, which detail the governing ones, adds no failure to it.
//
// Units of the descriptions: kg, cm, kg·m.
#include "data/dati_vari.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The question that closes the run: what the report concludes.
std::string domandaFinale(const EsitoLavoro& e)
{
    for (const EventoUtente& u : e.eventi)
        if (u.genere == EventoUtente::Box && u.testo.rfind("Calcoli eseguiti", 0) == 0)
            return u.testo;
    return {};
}

}  // namespace

// Two D.M. 1996 combinations that press 400 and 390 t on a 200 x 200 base over a soil of
// phi 30°: far more than the bearing capacity over its safety factor, in both; the
// governing check says so once. Listed combination by combination, each failure is printed
// again under its combination; before, the question counted those too (more "verifiche
// NEGATIVE" than the report's checks).
TEST(VerdettoCombinazioni, LeSingoleCombinazioniNonRaddoppianoLeNegative)
{
    CartellaTemporanea t;
    const std::string lavoro = "metodo 1\nnormativa 0\ndimensioni 100 100 100 100 60\nterreno 30 20 1800 4\n"
                               "comb 2 400000 0 0 0 0\ncomb 2 390000 0 0 0 0\n";
    std::string domande[2];
    int negative[2] = {};
    for (int tutte : {0, 1}) {
        const EsitoLavoro e = eseguiLavoro(lavoro, t / ("lavoro" + std::to_string(tutte) + "/"),
                                           [tutte](FormaProva& f) { f.datiVari->visualizzaRisTutteComb = tutte != 0; });
        ASSERT_TRUE(e.risultati);
        EXPECT_EQ(e.nelRiepilogo("Verifiche geotecniche delle singole combinazioni"), tutte == 1) << e.riepilogo;
        domande[tutte] = domandaFinale(e);
        for (size_t p = e.riepilogo.find("VERIFICA NEGATIVA"); p != std::string::npos;
             p = e.riepilogo.find("VERIFICA NEGATIVA", p + 1))
            ++negative[tutte];
    }
    EXPECT_GT(negative[1], negative[0]);
    EXPECT_FALSE(domande[0].empty());
    EXPECT_EQ(domande[1], domande[0]);
}

// A D.M. 1996 footing 200 x 200 x 60 (2.4 m³, 6 t) that the second combination pulls up
// with 20 t: no soil is under it, its uplift check fails it. In the list of the single
// combinations its bearing capacity and its sliding are not checked, which is said once
// (before: "B=0.00; L=0.00; D=0.00", qlim 1e10 and a failed bearing capacity in its own
// block, and Ks = (6 - 20) x tan 20° / 1 = -5.1).
TEST(VerdettoCombinazioni, UnaCombinazioneCheSollevaNonVerificaCaricoLimiteEScorrimento)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro("metodo 1\nnormativa 0\ndimensioni 100 100 100 100 60\nterreno 30 20 1800 4\n"
                                       "comb 2 60000 0 0 5000 0\ncomb 2 -20000 0 0 1000 0\n",
                                       t / "lavoro/", [](FormaProva& f) { f.datiVari->visualizzaRisTutteComb = true; });
    ASSERT_TRUE(e.risultati);
    const std::string sollevata = "Il plinto si solleva: carico limite, pressioni sul terreno, ribaltamento e scorrimento "
                                  "non si verificano con questa combinazione.";
    const size_t p = e.riepilogo.find(sollevata);
    EXPECT_NE(p, std::string::npos) << e.riepilogo;
    EXPECT_EQ(e.riepilogo.find(sollevata, p + 1), std::string::npos) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("B=0.00; L=0.00; D=0.00")) << e.riepilogo;
    // The pressing combination's block is whole.
    EXPECT_TRUE(e.nelRiepilogo("Dimensioni adottate (cm): B=200.00; L=200.00")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("NON TUTTE POSITIVE")) << e.riepilogo;
}
