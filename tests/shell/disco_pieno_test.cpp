// A full disk or a folder that cannot be written is said as such: by a design (not "bearing
// capacity not completed"), and by the Save (not the generic list of causes).
#include "forma_prova.h"
#include "foundation/testi.h"
#include "lavori_riferimento.h"
#include "platform/interfaccia_utente.h"
#include "platform/scrittura_sicura.h"

#include <cerrno>
#include <filesystem>
#include <map>
#include <gtest/gtest.h>

TEST(DiscoPieno, TheDesignSaysTheDiskIsFullWhereItCouldNotWrite)
{
    for (const auto& [erroreCaso, testo] : {std::pair{ENOSPC, 21609}, std::pair{EROFS, 21621}}) {
        const int errore = erroreCaso;   // a lambda captures a variable, not a binding
        std::string fileRifiutato;
        const EsitoLavoro e = eseguiLavoro(lavoriRiferimento().front().lavoro, "disco_pieno/",
                                           [&, errore](FormaProva&) {
                                               guastoScrittura() = [&, errore](const std::string& p) {
                                                   if (p.find("risultCarLim") == std::string::npos)
                                                       return 0;
                                                   fileRifiutato = p;
                                                   return errore;
                                               };
                                           },
                                           [](FormaProva&) { guastoScrittura() = nullptr; });
        ASSERT_FALSE(fileRifiutato.empty());
        // The per-combination files go as one group: the folder is named.
        EXPECT_TRUE(e.mostrato(caricaTesto(testo, fileRifiutato.substr(0, fileRifiutato.rfind('/') + 1))));
        EXPECT_FALSE(e.mostrato(caricaTesto(20097)));
        EXPECT_FALSE(e.risultati);
    }
}

// A full disk that refuses only the per-combination files a report reads for "the results of
// every combination" (not the bearing capacity's): the run is not recorded as complete with
// them missing. It says that the folder is full, writes no results and leaves no file of them.
TEST(DiscoPieno, ADesignThatCannotWriteItsOptionalCombinationFilesWritesNoResults)
{
    std::vector<std::string> rifiutati;
    const EsitoLavoro e = eseguiLavoro(lavoriRiferimento().front().lavoro, "disco_pieno_combinazioni/",
                                       [&](FormaProva&) {
                                           guastoScrittura() = [&](const std::string& p) {
                                               if (p.find("risultatiSigPunzNCmb") == std::string::npos)
                                                   return 0;
                                               rifiutati.push_back(p);
                                               return ENOSPC;
                                           };
                                       },
                                       [](FormaProva&) { guastoScrittura() = nullptr; });
    ASSERT_FALSE(rifiutati.empty());
    EXPECT_TRUE(e.mostrato(caricaTesto(21609, e.cartella)));
    EXPECT_FALSE(e.risultati);
    for (const auto& voce : std::filesystem::directory_iterator(e.cartella))
        EXPECT_EQ(voce.path().filename().string().find("NCmb"), std::string::npos) << voce.path();
}

// The Save on a full disk or in a folder that cannot be written says so for the files it
// could not write, the job's data file among them: never the generic list of causes.
TEST(DiscoPieno, TheSaveSaysTheDiskIsFullOrTheFolderCannotBeWritten)
{
    for (const auto& [erroreCaso, testo] : {std::pair{ENOSPC, 21607}, std::pair{EROFS, 21608}}) {
        const int errore = erroreCaso;
        CartellaTemporanea t;
        RegistratoreUtente ui;
        FormaProva f(t);
        f.creaOggettiLavoro();
        f.nuovoLavoro();
        creaLavoro(f, t / "lavori/", "Plinto");
        f.segnaModificato();
        guastoScrittura() = [errore](const std::string&) { return errore; };
        EXPECT_EQ(f.salvaLavoro(), 0);
        guastoScrittura() = nullptr;
        EXPECT_TRUE(f.leggiModificato());
        bool datiDetti = false;
        for (const EventoUtente& e : ui.eventi) {
            EXPECT_EQ(e.testo.find(caricaTesto(10317, std::string()).substr(30)), std::string::npos) << e.testo;
            datiDetti = datiDetti || e.testo == caricaTesto(testo, f.dirDatiLavoro + "dati.qz2");
        }
        EXPECT_TRUE(datiDetti);
    }
}

// A design whose results are written but not the results summary and the bill of bars: each
// is said as it fails, and the closing question says both are missing before the outcome.
TEST(DiscoPieno, ADesignThatCannotWriteTheSummaryAndTheBillSaysSoAtTheEnd)
{
    std::vector<std::string> rifiutati;
    auto documento = [](const std::string& p) {
        return p.size() >= 7 && (p.compare(p.size() - 7, 7, "Ris.rtf") == 0 ||
                                 (p.size() >= 12 && p.compare(p.size() - 12, 12, "Distinta.rtf") == 0));
    };
    const EsitoLavoro e = eseguiLavoro(lavoriRiferimento().front().lavoro, "disco_pieno_documenti/",
                                       [&](FormaProva&) {
                                           guastoScrittura() = [&](const std::string& p) {
                                               if (!documento(p))
                                                   return 0;
                                               rifiutati.push_back(p);
                                               return ENOSPC;
                                           };
                                       },
                                       [](FormaProva&) { guastoScrittura() = nullptr; });
    ASSERT_EQ(rifiutati.size(), 2u);
    for (const std::string& p : rifiutati)
        EXPECT_TRUE(e.mostrato(caricaTesto(21607, p))) << p;
    EXPECT_TRUE(e.risultati);
    ASSERT_FALSE(e.eventi.empty());
    const std::string mancanti = caricaTesto(21630, caricaTesto(21632, std::string("Ris.rtf")) + " e " +
                                                        caricaTesto(21633, std::string("Distinta.rtf")));
    const std::string verdetto = caricaTesto(21422);
    EXPECT_TRUE(e.mostrato(mancanti + "\n" + verdetto));
    for (const EventoUtente& domanda : e.eventi)
        EXPECT_TRUE(domanda.testo.find(verdetto) == std::string::npos || domanda.tipoBox == TipoBox::DomandaAvviso);
}

// The drawing the calculation writes (crea sempre DXF) on a full disk: said as it fails, and
// named among the documents the closing question says are missing.
TEST(DiscoPieno, ADesignThatCannotWriteTheDrawingSaysSoAtTheEnd)
{
    std::vector<std::string> rifiutati;
    const EsitoLavoro e = eseguiLavoro(std::string(lavoriRiferimento().front().lavoro) + "dxf 1\n", "disco_pieno_dxf/",
                                       [&](FormaProva&) {
                                           guastoScrittura() = [&](const std::string& p) {
                                               if (p.size() < 4 || p.compare(p.size() - 4, 4, ".dxf") != 0)
                                                   return 0;
                                               rifiutati.push_back(p);
                                               return ENOSPC;
                                           };
                                       },
                                       [](FormaProva&) { guastoScrittura() = nullptr; });
    ASSERT_EQ(rifiutati.size(), 1u);
    EXPECT_TRUE(e.mostrato(caricaTesto(21607, rifiutati[0])));
    EXPECT_TRUE(e.risultati);
    EXPECT_TRUE(e.mostrato(caricaTesto(21630, caricaTesto(21634, std::string("Lavoro.dxf"))) + "\n" +
                           caricaTesto(21422)));
}

namespace {
// The files of the folder with their bytes, the job's data (its data file, header, copies of
// its section and material, which each run of the job saves anew) and its modified marker
// left out.
std::map<std::string, std::vector<uint8_t>> risultatiDi(const std::string& cartella)
{
    std::map<std::string, std::vector<uint8_t>> r;
    for (const auto& e : std::filesystem::directory_iterator(cartella)) {
        const std::string nome = e.path().filename().string();
        if (e.is_regular_file() && nome.rfind("dati.", 0) != 0 && nome != "isdirty.qz2" && nome != "sezioni.sec" &&
            nome != "materiali.mtr")
            r[nome] = leggiByteFile(e.path());
    }
    return r;
}
}  // namespace

// A design into a work folder whose writes are refused (a folder marked read-only, a full disk
// from the first write on): the results, the per-combination files, the report, the summary and
// the bill of the run before stay as they were, byte for byte, and the box says why.
TEST(DiscoPieno, ADesignThatCannotWriteLeavesTheOldResultsWhole)
{
    const std::string cartella = "disco_pieno_vecchi/";
    const EsitoLavoro primo = eseguiLavoro(lavoriRiferimento().front().lavoro, cartella);
    ASSERT_TRUE(primo.risultati);
    const auto prima = risultatiDi(primo.cartella);
    for (const char* nome : {"risult.ris", "Relaz.rtf", "Ris.rtf", "Distinta.rtf", "risultati.imp"})
        ASSERT_TRUE(prima.count(nome)) << nome;
    for (const auto& [erroreCaso, testo] : {std::pair{EACCES, 21621}, std::pair{ENOSPC, 21609}}) {
        const int errore = erroreCaso;
        SCOPED_TRACE(errore);
        const EsitoLavoro e = eseguiLavoro(
            lavoriRiferimento().front().lavoro, cartella,
            [errore](FormaProva& f) {
                if (errore == EACCES)
                    std::filesystem::permissions(f.dirDatiLavoro, std::filesystem::perms::owner_read |
                                                                      std::filesystem::perms::owner_exec);
                else
                    guastoScrittura() = [](const std::string&) { return ENOSPC; };
            },
            [](FormaProva& f) {
                guastoScrittura() = nullptr;
                std::filesystem::permissions(f.dirDatiLavoro, std::filesystem::perms::owner_all);
            });
        const auto dopo = risultatiDi(e.cartella);
        for (const auto& [nome, byte] : prima)
            EXPECT_TRUE(dopo.count(nome) && dopo.at(nome) == byte) << nome;
        for (const auto& [nome, byte] : dopo)
            EXPECT_TRUE(prima.count(nome)) << nome;
        EXPECT_TRUE(e.mostrato(caricaTesto(testo, e.cartella)));
    }
}
