// The bearing capacity on a sloping ground through the whole run: a footing typed as an
// engineer types it, run by the design driver, judged from the results file, the boxes
// shown and the results summary. NTC 2018, Approach 2 (A1+M1+R3: the angles as typed),
// phi 30°, a ground slope of 10° typed along both sides.
//
// Units of the descriptions: kg, cm, kg·m; angles degrees.
#include "data/dati_vari.h"
#include "footing/risul_quz.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string lavoro = R"(metodo 1
normativa 3
approccio 1
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
comb 2 60000 2000 1000 0 0
)";

struct CaricoLimiteLavori : ::testing::Test {
    CartellaTemporanea t;
    int lavori = 0;
    EsitoLavoro esegui(int metodo)
    {
        return eseguiLavoro(lavoro, t / ("lavori" + std::to_string(++lavori) + "/"),
                            [metodo](FormaProva& f) {
                                f.datiVari->metodoCarl = metodo;
                                f.datiVari->inclPendB = f.datiVari->inclPendL = 10;
                            });
    }
};

}  // namespace

// Terzaghi (1943) and Meyerhof (1963) have no slope factors: the run is refused with one
// message naming the method and the input, as for the cases the other methods cannot
// take, and writes no results with the flat-ground value.
TEST_F(CaricoLimiteLavori, TerzaghiEMeyerhofRifiutanoIlPendio)
{
    for (int metodo : {0, 1}) {
        SCOPED_TRACE(metodo);
        const EsitoLavoro e = esegui(metodo);
        const std::string testo = std::string("La formula non è applicabile in quanto il metodo di ") +
                                  (metodo == 0 ? "Terzaghi" : "Meyerhof") +
                                  " non tiene conto dell'inclinazione del piano campagna (10.00°).";
        EXPECT_TRUE(e.mostrato(testo));
        int volte = 0;
        for (const EventoUtente& u : e.eventi)
            volte += u.genere == EventoUtente::Box && u.testo.find("non è applicabile") != std::string::npos;
        EXPECT_EQ(volte, 1);
        EXPECT_FALSE(e.risultati);
        EXPECT_FALSE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;
    }
}

// Vesic (1975) reduces the c term on a slope by gc = gq - (1 - gq) / (Nc tan phi), gq =
// (1 - tan beta)²: at phi 30° (Nc tan phi = Nq - 1 = 17.40112) and beta 10°, gq =
// 0.678437 and gc = 0.659958, not Hansen's 1 - 10/147 = 0.931973.
TEST_F(CaricoLimiteLavori, VesicRiduceIlTermineCoesivoSulPendio)
{
    const EsitoLavoro e = esegui(4);
    ASSERT_TRUE(e.risultati);
    EXPECT_EQ(e.risul.esitoCarLim, 1);
    EXPECT_NEAR(e.risul.fattoriQ[4], 0.678437, 1e-6);
    EXPECT_NEAR(e.risul.fattoriC[4], 0.659958, 1e-6);
}
