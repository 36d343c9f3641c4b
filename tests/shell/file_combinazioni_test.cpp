// The per-combination files a run leaves in the job's folder: the command writes them once
// the passes are over, each under its own name (no temporary left beside it), and a table
// without combinations leaves none of an earlier run.
#include "footing/risul_quz.h"
#include "data/dati_soll.h"
#include "lavoro_descritto.h"
#include "shell/driver_calcolo.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The names of the files in a folder.
std::vector<std::string> nomi(const std::string& cartella)
{
    std::vector<std::string> n;
    for (const fs::directory_entry& e : fs::directory_iterator(cartella))
        n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}

}  // namespace

TEST(FileCombinazioni, TheRunLeavesTheLastPassFilesAndNoneOfAnEmptyTable)
{
    // Allowable stresses on a seismic site whose seismic table is empty: the static table's
    // soil pressures and bearing capacity on file, one record per combination; the seismic
    // list an earlier run left goes.
    CartellaTemporanea t;
    std::string sismico;
    const EsitoLavoro e = eseguiLavoro(R"(metodo 0
normativa 0
sismico 1
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
comb 2 60000 0 0 0 0
comb 2 50000 500 0 0 0
)",
                                       t / "lavoro/", [&sismico](FormaProva& f) {
                                           sismico = nomeFileRisulComb(f.dirDatiLavoro, nomeRisultSigPunz,
                                                                       FamigliaCarichi::slv, 1);
                                           fs::create_directories(f.dirDatiLavoro);
                                           std::ofstream(sismico) << "an earlier run's list";
                                       });
    ASSERT_TRUE(e.risultati);
    EXPECT_FALSE(fs::exists(sismico));
    const std::string ta = nomeFileRisulComb(e.cartella, nomeRisultSigPunz, FamigliaCarichi::ta, 1);
    const std::string carLim = nomeFileRisulComb(e.cartella, nomeRisultCarLim, FamigliaCarichi::ta, 1);
    ASSERT_TRUE(fs::exists(ta));
    ASSERT_TRUE(fs::exists(carLim));
    EXPECT_EQ(fs::file_size(ta), 2 * RisulQuz::dimensione);
    EXPECT_EQ(fs::file_size(carLim), 2 * RisulQuz::dimensione);
    for (const std::string& n : nomi(e.cartella))
        EXPECT_EQ(n.find('~'), std::string::npos) << n;
}

TEST(FileCombinazioni, ARunWithFewerTablesLeavesNoFileOfTheTablesItNoLongerHas)
{
    // NTC 2018, Approach 1 on a seismic site: the two groups' ultimate tables and the seismic
    // one in both groups, each with its soil pressures and bearing capacity on file. Run
    // again with the first ultimate table alone, the folder holds that run's files only.
    CartellaTemporanea t;
    std::vector<std::string> primo, secondo;
    auto perCombinazione = [](const std::string& cartella) {
        std::vector<std::string> n;
        for (const std::string& nome : nomi(cartella))
            if (nome.find("NCmb_") != std::string::npos)
                n.push_back(nome);
        return n;
    };
    const EsitoLavoro e = eseguiLavoro(R"(metodo 1
normativa 3
approccio 0
sismico 1
kh 0.1 1
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
comb 2 60000 0 0 0 0
comb 3 50000 500 0 0 0
comb 4 40000 0 300 0 0
)",
                                       t / "lavoro/", {}, [&](FormaProva& f) {
                                           primo = perCombinazione(f.dirDatiLavoro);
                                           f.datiSoll[3]->numComb = f.datiSoll[4]->numComb = 0;
                                           progettaVerifica(f.calcoli, 1);
                                           secondo = perCombinazione(f.dirDatiLavoro);
                                       });
    ASSERT_TRUE(e.risultati);
    EXPECT_EQ(primo, (std::vector<std::string>{"risultCarLimNCmb_SLU_1.ris", "risultCarLimNCmb_SLU_2.ris",
                                               "risultCarLimNCmb_SLV_1.ris", "risultCarLimNCmb_SLV_2.ris",
                                               "risultatiSigPunzNCmb_SLU_1.ris", "risultatiSigPunzNCmb_SLU_2.ris",
                                               "risultatiSigPunzNCmb_SLV_1.ris", "risultatiSigPunzNCmb_SLV_2.ris"}));
    // The bearing capacity of the second group runs on its empty table and writes its file
    // without records: the run's own.
    EXPECT_EQ(secondo, (std::vector<std::string>{"risultCarLimNCmb_SLU_1.ris", "risultCarLimNCmb_SLU_2.ris",
                                                 "risultatiSigPunzNCmb_SLU_1.ris"}));
    EXPECT_EQ(fs::file_size(nomeFileRisulComb(e.cartella, nomeRisultCarLim, FamigliaCarichi::slu, 2)), 0u);
}
