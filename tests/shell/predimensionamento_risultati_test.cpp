// The sizing command on a job that has results: its trial footings check the bearing
// capacity of every combination, but the per-combination files in the work folder stay the
// results' own. Cancelled, the results stay current and a report of every combination prints
// what it printed before; accepted, the results are out of date and still whole.
//
// Units of the description: kg, cm, kg·m.
#include "common/fixtures.h"
#include "data/dati_dime.h"
#include "data/dati_vari.h"
#include "footing/risul_quz.h"
#include "foundation/testi.h"
#include "lavoro_descritto.h"
#include "output/out_quzet_rtf.h"
#include "output/testo_documento.h"
#include "shell/driver_calcolo.h"
#include "shell/impronta_risultati.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// NTC 2018, Approach 1: three combinations in each group, each group's bearing capacity and
// soil stresses on file. A 2 m x 2 m base the sizing never tries as it is.
const char* const lavoro = "metodo 1\nnormativa 3\napproccio 0\ndimensioni 100 100 100 100 60\n"
                           "terreno 30 20 1800 4\n"
                           "comb 2 40000 0 0 0 0\ncomb 2 45000 1000 0 0 0\ncomb 2 50000 0 1000 0 0\n"
                           "comb 3 30000 0 0 0 0\ncomb 3 35000 800 0 0 0\ncomb 3 38000 0 800 0 0\n";

// Every per-combination file of the work folder with the results and their record counts
// (risultAggiunti.ris), by name.
std::map<std::string, std::vector<uint8_t>> fileRisultati(const std::string& dir)
{
    std::map<std::string, std::vector<uint8_t>> f;
    std::vector<std::string> nomi = nomiFileCombinazioni(dir);
    nomi.push_back(RisulQuz::nomeFile(dir));
    nomi.push_back(dir + "risultAggiunti.ris");
    for (const std::string& nome : nomi)
        if (fs::exists(nome))
            f[fs::path(nome).filename().string()] = leggiByteFile(nome);
    return f;
}

size_t conta(const std::string& testo, const std::string& cosa)
{
    size_t n = 0;
    for (size_t p = testo.find(cosa); p != std::string::npos; p = testo.find(cosa, p + 1))
        ++n;
    return n;
}

std::vector<double> dimensioni(const DatiDime& d)
{
    return {d.As, d.Ad, d.Bs, d.Bg, d.as, d.ad, d.bs, d.bg, d.Htot, d.Hmin};
}

TEST(PredimensionamentoRisultati, LeProveDelDimensionamentoLascianoIFileDeiRisultati)
{
    CartellaTemporanea t;
    for (const bool accettato : {false, true}) {
        SCOPED_TRACE(accettato ? "sizes accepted" : "sizes cancelled");
        const EsitoLavoro e = eseguiLavoro(
            lavoro, t / (accettato ? "accettato/" : "annullato/"),
            [](FormaProva& f) { f.datiVari->visualizzaRisTutteComb = true; },
            [&](FormaProva& f) {
                const std::string relazione = f.dirDatiLavoro + caricaTesto(10102);
                f.calcoli.apriRelazione();
                const std::string prima = testoRtf(relazione);
                ASSERT_NE(prima.find("----------- Comb. nro 3"), std::string::npos) << prima;
                const auto filePrima = fileRisultati(f.dirDatiLavoro);
                ASSERT_EQ(filePrima.count("risultCarLimNCmb_SLU_1.ris"), 1u);
                ASSERT_EQ(filePrima.count("risultCarLimNCmb_SLU_2.ris"), 1u);
                ASSERT_EQ(filePrima.count("risultatiSigPunzNCmb_SLU_1.ris"), 1u);
                const std::vector<double> dimPrima = dimensioni(*f.datiDime);

                // Nothing fixed; the calculated dimensions cancelled (2) or kept (1).
                f.dialoghiDati.clear();
                f.esitoDialoghi = accettato ? 1 : 2;
                predimensiona(f.calcoli);
                ASSERT_EQ(f.dialoghiDati, (std::vector<DialogoDati>{DialogoDati::DimensioniCalcolate}));
                f.esitoDialoghi = 2;

                for (const auto& [nome, byte] : fileRisultati(f.dirDatiLavoro)) {
                    ASSERT_EQ(filePrima.count(nome), 1u) << nome;
                    EXPECT_TRUE(byte == filePrima.at(nome)) << nome << " changed by the sizing";
                }
                EXPECT_EQ(fileRisultati(f.dirDatiLavoro).size(), filePrima.size());
                if (accettato) {
                    // The results are of the old sizes: out of date, and whole.
                    EXPECT_NE(dimensioni(*f.datiDime), dimPrima);
                    EXPECT_FALSE(impronta_risultati::aggiornati(f));
                    return;
                }
                EXPECT_EQ(dimensioni(*f.datiDime), dimPrima);
                EXPECT_TRUE(impronta_risultati::aggiornati(f));
                f.calcoli.apriRelazione();
                EXPECT_TRUE(f.relazione()->fileMancanti.empty());
                const std::string dopo = testoRtf(relazione);
                EXPECT_TRUE(dopo == prima) << "the report of every combination changed";
                // The 2 m x 2 m base in the envelope and in each of the six combinations.
                EXPECT_EQ(conta(dopo, "Dimensioni adottate (cm): B="), 7u);
                EXPECT_EQ(conta(dopo, "Dimensioni adottate (cm): B=200.00; L=200.00;"), 7u) << dopo;
            });
        ASSERT_TRUE(e.risultati);
    }
}

}  // namespace
