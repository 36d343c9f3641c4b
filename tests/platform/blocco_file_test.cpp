// The lock of a file: one holder at a time, the others told at once; what the holder wrote
// is read by the others; a holder killed lets it go, as the kernel does with its process.
#include "common/fixtures.h"
#include "platform/blocco_file.h"

#include <gtest/gtest.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

TEST(BloccoFile, UnoAllaVoltaEUnUccisoLoLascia)
{
    CartellaTemporanea t;
    const std::string file = t / "programma_aperto.lock";
    BloccoFile primo, secondo;
    ASSERT_EQ(primo.prendi(file), BloccoFile::Esito::preso);
    EXPECT_EQ(secondo.prendi(file), BloccoFile::Esito::occupato);
    EXPECT_FALSE(secondo.preso());
    ASSERT_TRUE(primo.scrivi("/home/rossi/Lavori/Plinto lungo.quz"));
    ASSERT_TRUE(primo.scrivi("/home/rossi/Plinto.quz"));  // a shorter text replaces it whole
    EXPECT_EQ(BloccoFile::leggi(file), "/home/rossi/Plinto.quz");
    EXPECT_FALSE(secondo.scrivi("altro"));  // only the holder writes

    // Handed over with the object, and let go with it.
    BloccoFile spostato = std::move(primo);
    EXPECT_FALSE(primo.preso());
    EXPECT_EQ(secondo.prendi(file), BloccoFile::Esito::occupato);
    spostato.lascia();
    EXPECT_EQ(secondo.prendi(file), BloccoFile::Esito::preso);
    secondo.lascia();

    // A holder killed while it holds the lock: the next one takes it.
    const pid_t figlio = fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        BloccoFile nelFiglio;
        if (nelFiglio.prendi(file) != BloccoFile::Esito::preso)
            _exit(1);
        ::kill(getpid(), SIGKILL);
        _exit(2);
    }
    int stato = 0;
    ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFSIGNALED(stato));
    EXPECT_EQ(secondo.prendi(file), BloccoFile::Esito::preso);
}

TEST(BloccoFile, UnFileCheNonSiPuoCreareNonEOccupato)
{
    CartellaTemporanea t;
    BloccoFile b;
    EXPECT_EQ(b.prendi(t / "manca/programma_aperto.lock"), BloccoFile::Esito::impossibile);
    // A link in its place is never followed.
    std::filesystem::create_symlink(t / "altrove", t / "link.lock");
    EXPECT_EQ(b.prendi(t / "link.lock"), BloccoFile::Esito::impossibile);
    EXPECT_FALSE(std::filesystem::exists(t / "altrove"));
    EXPECT_EQ(BloccoFile::leggi(t / "manca.lock"), "");
}
