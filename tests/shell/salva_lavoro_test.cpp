#include "forma_prova.h"
#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"
#include "platform/scrittura_sicura.h"
#include "shell/cartelle_lavoro.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(SalvaLavoro, FailedSaveKeepsTheOldDataFileAndTheJobModified)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConDati f(t);
    creaLavoro(f, t / "lavori/", "Plinto");
    const auto prima = leggiByteFile(f.dirDatiLavoro + "dati.qz2");
    ASSERT_EQ(prima.size(), 12u);
    f.segnaModificato();
    f.valore = 2.5;
    ::chmod(f.dirDatiLavoro.c_str(), 0555);
    EXPECT_EQ(f.salvaLavoro(), 0);
    ::chmod(f.dirDatiLavoro.c_str(), 0755);
    EXPECT_EQ(leggiByteFile(f.dirDatiLavoro + "dati.qz2"), prima);
    EXPECT_TRUE(esisteFile(f.dirDatiLavoro + "isdirty.qz2"));
    EXPECT_TRUE(f.leggiModificato());
    // The folder cannot be written: said as such, not as the generic list of causes.
    EXPECT_EQ(ui.eventi.front().testo, caricaTesto(21608, f.dirDatiLavoro + "dati.qz2"));
}

TEST(SalvaLavoro, HeaderIsWrittenOnceStartedAndComesBackWithTheJob)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConDati f(t);
    creaLavoro(f, t / "lavori/", "Plinto");
    EXPECT_EQ(leggiByteFile(f.dirDatiLavoro + "dati.dau").size(), 0u);

    f.avvioCompletato = 1;
    f.intestazione.autore = "Rossi";
    ASSERT_TRUE(f.salvaDatiLavoro());
    EXPECT_EQ(leggiByteFile(f.dirDatiLavoro + "dati.dau").size(), 1152u);
    f.intestazione.autore = "altro";
    f.valore = 0;
    ASSERT_EQ(f.caricaLavoro(), 1);
    EXPECT_EQ(f.intestazione.autore, "Rossi");
    EXPECT_GT(f.intestazione.dataSalvataggio[2], 0);
    EXPECT_EQ(f.valore, 1.5);

    f.nuovoLavoro();
    EXPECT_EQ(f.intestazione.autore, "");
}

TEST(SalvaLavoro, DataFileCutInsideARecordIsRefused)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConDati f(t);
    creaLavoro(f, t / "lavori/", "Plinto");
    auto b = leggiByteFile(f.dirDatiLavoro + "dati.qz2");
    b.resize(8);
    scriviByteFile(f.dirDatiLavoro + "dati.qz2", b);
    f.valore = 9.0;
    EXPECT_EQ(f.caricaLavoro(), 0);
    EXPECT_EQ(f.valore, 9.0);

    b.resize(4);
    le::put(b, 0, 5.5f);
    scriviByteFile(f.dirDatiLavoro + "dati.qz2", b);
    EXPECT_EQ(f.caricaLavoro(), 0);
    EXPECT_EQ(f.versioneDatiLetta, 5.5f);
}

// A save cut short by a crash leaves its temporary; the next load of the job removes it.
TEST(SalvaLavoro, LoadingRemovesALeftoverTemporaryOfTheDataFile)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConDati f(t);
    creaLavoro(f, t / "lavori/", "Plinto");
    const std::string temporaneo = percorsoTemporaneo(f.dirDatiLavoro + "dati.qz2");
    scriviByteFile(temporaneo, {1, 2, 3});
    ASSERT_EQ(f.caricaLavoro(), 1);
    EXPECT_FALSE(esisteFile(temporaneo));
}

TEST(SalvaLavoro, OldDataFileNamedAfterTheJobBecomesDati)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConDati f(t);
    creaLavoro(f, t / "lavori/", "Plinto");
    std::filesystem::rename(f.dirDatiLavoro + "dati.qz2", f.dirDatiLavoro + "Plinto.qz2");
    auto b = leggiByteFile(f.dirDatiLavoro + "Plinto.qz2");
    le::put(b, 0, 4.0f);   // an older data version reads normally
    scriviByteFile(f.dirDatiLavoro + "Plinto.qz2", b);
    f.valore = 0;
    ASSERT_EQ(f.caricaLavoro(), 1);
    EXPECT_EQ(f.valore, 1.5);
    EXPECT_FALSE(esisteFile(f.dirDatiLavoro + "Plinto.qz2"));
    EXPECT_TRUE(esisteFile(f.dirDatiLavoro + "dati.qz2"));
    EXPECT_EQ(ui.contaBox(), 0);
}

TEST(SalvaLavoro, SaveAsCopiesTheFilesAndRenamesTheOnesNamedAfterTheJob)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConDati f(t);
    creaLavoro(f, t / "lavori/", "A");
    scriviByteFile(f.dirDatiLavoro + "A.qz2", {7, 7});
    scriviByteFile(f.dirDatiLavoro + "Relaz.rtf", {8});
    f.valore = 4.5;
    f.risposteFile = {t / "lavori/B.quz"};
    ASSERT_EQ(f.salvaLavoroConNome(true), 1);
    EXPECT_EQ(f.dirDatiLavoro, t / "lavori/B.lav/");
    EXPECT_EQ(leggiByteFile(t / "lavori/B.lav/B.qz2"), (std::vector<uint8_t>{7, 7}));
    EXPECT_EQ(leggiByteFile(t / "lavori/B.lav/Relaz.rtf"), (std::vector<uint8_t>{8}));
    EXPECT_EQ(le::f64(leggiByteFile(t / "lavori/B.lav/dati.qz2").data() + 4), 4.5);
    EXPECT_TRUE(esisteFile(t / "lavori/B.quz"));
    EXPECT_TRUE(esisteFile(t / "lavori/A.lav/dati.qz2"));
}

// The program killed before each change a save makes on disk: the job opened afterwards
// has the data and the header of one save, the old or the new, never the new data with
// the old header; and nothing of the save is left beside them.
TEST(SalvaLavoro, KilledAtAnyStepTheDataAndTheirHeaderComeBackTogether)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConDati f(t);
    creaLavoro(f, t / "lavori/", "Plinto");
    f.avvioCompletato = 1;
    f.intestazione.autore = "vecchio";
    ASSERT_TRUE(f.salvaDatiLavoro());
    const std::string dati = f.dirDatiLavoro + "dati.qz2", intestazione = f.dirDatiLavoro + "dati.dau";
    const auto vecchiDati = leggiByteFile(dati), vecchiaIntestazione = leggiByteFile(intestazione);
    const auto nomi = nomiFileCartella(f.dirDatiLavoro);

    auto salvaNuovo = [&f] {
        f.intestazione.autore = "nuovo";
        f.valore = 2.5;
        return f.salvaDatiLavoro();
    };
    int passi = 0;
    passoScrittura() = [&passi] { ++passi; };
    ASSERT_TRUE(salvaNuovo());
    passoScrittura() = nullptr;
    ASSERT_GE(passi, 5);   // two temporaries, the list, two renames

    bool vistoNuovo = false, vistoVecchio = false;
    for (int k = 0; k < passi; ++k) {
        SCOPED_TRACE(k);
        scriviByteFile(dati, vecchiDati);
        scriviByteFile(intestazione, vecchiaIntestazione);
        const pid_t figlio = fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            int n = 0;
            passoScrittura() = [&n, k] {
                if (n++ == k)
                    _exit(3);
            };
            salvaNuovo();
            _exit(0);
        }
        int stato = 0;
        ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
        ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 3);

        f.valore = 0;
        f.intestazione.autore.clear();
        ASSERT_EQ(f.caricaLavoro(), 1);
        const bool nuovo = f.valore == 2.5;
        EXPECT_EQ(f.intestazione.autore, nuovo ? "nuovo" : "vecchio");
        EXPECT_TRUE(nuovo || f.valore == 1.5);
        (nuovo ? vistoNuovo : vistoVecchio) = true;
        EXPECT_EQ(nomiFileCartella(f.dirDatiLavoro), nomi);
    }
    EXPECT_TRUE(vistoNuovo && vistoVecchio);
}
