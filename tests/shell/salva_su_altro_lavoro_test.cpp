// "Salva con nome" over another job: nothing of that job goes before the saved job's data are
// written there. A write refused leaves it whole; a kill at any step leaves its results either
// whole and current or not current, never current with a file of them gone.
#include "lavori_riferimento.h"

#include "common/fixtures.h"
#include "common/ucciso.h"
#include "contenuto_cartella.h"
#include "data/dati_dime.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"
#include "platform/scrittura_sicura.h"
#include "shell/impronta_risultati.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// The results files of a work folder (the record, the results and their per-combination
// files) with their bytes.
Contenuto risultatiDi(const std::string& cartella)
{
    Contenuto r;
    for (const auto& [nome, byte] : contenuto(cartella))
        if (fs::path(nome).extension() == ".ris" || nome == impronta_risultati::nomeFile)
            r[nome] = byte;
    return r;
}

// The reference job "Lavoro" calculated and saved, its results current, beside it the job "Plinto" of
// other data (the same job saved under that name, its footing 20 cm wider), which is left open.
// Gives the folder of "Lavoro".
std::string dueLavori(FormaProva& f, const std::string& lavori)
{
    const std::string altro = f.dirDatiLavoro;
    // The run's bars saved: the results are those of the data on disk.
    EXPECT_EQ(f.salvaLavoro(), 1);
    EXPECT_TRUE(impronta_risultati::aggiornati(f));
    f.risposteFile = {lavori + "Plinto.quz"};
    EXPECT_EQ(f.salvaLavoroConNome(false), 1);
    f.datiDime->As += 20;
    f.segnaModificato();
    EXPECT_EQ(f.salvaLavoro(), 1);
    return altro;
}

// Opens "Lavoro" again: its data are its own with its results, or Plinto's data with none of
// Lavoro's results current.
void lavoroIntegro(FormaProva& f, const std::string& lavori, const Contenuto& risultati, double as)
{
    ASSERT_EQ(f.apriLavoro(lavori + "Lavoro.quz"), 1);
    const std::string dir = f.dirDatiLavoro;
    EXPECT_TRUE(f.datiDime->As == as || f.datiDime->As == as + 20) << f.datiDime->As;
    if (impronta_risultati::aggiornati(f)) {
        EXPECT_EQ(f.datiDime->As, as);
        EXPECT_EQ(risultatiDi(dir), risultati);
    }
}

}  // namespace

// The other job's data file marked read-only: the save is refused, and that job keeps its
// data, its results (current) and its documents, every byte; the job open stays Plinto.
// (Before, the results were removed and the documents set aside before the write was tried.)
TEST(SalvaSuAltroLavoro, ADataFileThatCannotBeWrittenLeavesTheOtherJobWhole)
{
    CartellaTemporanea t;
    const std::string lavori = t / "lavori/";
    eseguiLavoro(lavoriRiferimento().front().lavoro, lavori, {}, [&](FormaProva& f) {
        RegistratoreUtente ui;
        const std::string altro = dueLavori(f, lavori);
        const std::string plinto = f.fileLavoro;
        bool documenti = false;
        for (const auto& [nome, byte] : contenuto(altro))
            documenti = documenti || fs::path(nome).extension() == ".rtf";
        ASSERT_TRUE(documenti);
        ASSERT_GT(risultatiDi(altro).size(), 3u);
        ::chmod((altro + "dati.qz2").c_str(), 0444);
        const Contenuto prima = contenuto(altro);
        f.datiDime->As += 5;
        f.segnaModificato();
        f.risposteFile = {lavori + "Lavoro.quz"};
        EXPECT_EQ(f.salvaLavoroConNome(false), 0);
        EXPECT_EQ(contenuto(altro), prima);
        EXPECT_EQ(f.fileLavoro, plinto);
        EXPECT_TRUE(f.leggiModificato());
        ::chmod((altro + "dati.qz2").c_str(), 0644);
        ui.pulisci();
        ASSERT_EQ(f.apriLavoro(lavori + "Lavoro.quz"), 1);
        EXPECT_TRUE(impronta_risultati::aggiornati(f));
    });
}

// Killed before each change the save makes on disk: "Lavoro" opened afterwards holds its own
// data with every results file as it was, or Plinto's data with results that are not current.
TEST(SalvaSuAltroLavoro, KilledAtAnyStepTheOtherJobsResultsAreWholeOrNotCurrent)
{
    CartellaTemporanea t;
    const std::string lavori = t / "lavori/";
    int uccisioni = 0;
    eseguiLavoro(lavoriRiferimento().front().lavoro, lavori, {}, [&](FormaProva& f) {
        RegistratoreUtente ui;
        ui.rispostaDomanda = IDNO;
        const std::string altro = dueLavori(f, lavori);
        const double as = f.datiDime->As - 20;
        const Contenuto risultati = risultatiDi(altro), prima = contenuto(lavori);
        ASSERT_GT(risultati.size(), 3u);
        const std::string plinto = f.fileLavoro;
        auto salvaSuLavoro = [&] {
            f.risposteFile = {lavori + "Lavoro.quz"};
            f.salvaLavoroConNome(false);
        };
        int passi = 0;
        passoScrittura() = [&passi] { ++passi; };
        salvaSuLavoro();
        passoScrittura() = nullptr;
        ASSERT_EQ(f.fileLavoro, lavori + "Lavoro.quz");
        ASSERT_GT(passi, 8);
        for (int k = 0; k < passi; ++k) {
            SCOPED_TRACE(k);
            ripristina(lavori, prima);
            ASSERT_EQ(f.apriLavoro(plinto), 1);
            ASSERT_TRUE(uccisoAlPasso(passoScrittura(), k, salvaSuLavoro));
            ++uccisioni;
            lavoroIntegro(f, lavori, risultati, as);
            // Plinto as it was saved.
            ASSERT_EQ(f.apriLavoro(plinto), 1);
            EXPECT_EQ(f.datiDime->As, as + 20);
        }
        // The save that ends: Lavoro holds Plinto's data, and none of its old results.
        ripristina(lavori, prima);
        ASSERT_EQ(f.apriLavoro(plinto), 1);
        salvaSuLavoro();
        ASSERT_EQ(f.apriLavoro(lavori + "Lavoro.quz"), 1);
        EXPECT_EQ(f.datiDime->As, as + 20);
        EXPECT_TRUE(risultatiDi(f.dirDatiLavoro).empty());
    });
    EXPECT_GT(uccisioni, 8);
}
