// The folder a file dialog starts in shows the user's jobs, never the program's own files.
#include "common/fixtures.h"
#include "shell/cartelle_lavoro.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(CartellaIniziale, MaiLInstallazioneNeLaCartellaDiUnLavoro)
{
    CartellaTemporanea t;
    for (const char* c : {"inst/Senzanome.lav", "inst/Library", "casa", "lavori/Plinto.lav/Backup", "ultima"})
        std::filesystem::create_directories(t / c);
    const std::string inst = t / "inst/", casa = t / "casa", ultima = t / "ultima/";
    struct { std::string richiesta, ultima, attesa; } casi[] = {
        {t / "lavori/", ultima, t / "lavori/"},                   // a folder of jobs: as asked
        {t / "lavori", "", t / "lavori/"},
        {inst, ultima, ultima},                                   // the install folder
        {t / "inst/Senzanome.lav/", ultima, ultima},              // inside it
        {t / "inst/Library", ultima, ultima},
        {t / "lavori/Plinto.lav/", ultima, ultima},               // a job's work folder
        {t / "lavori/Plinto.lav/Backup/", ultima, ultima},
        {"", ultima, ultima},
        {t / "manca/", ultima, ultima},
        {inst, t / "lavori/Plinto.lav/", casa + "/"},             // the last one is no better
        {"", "", casa + "/"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(cartellaInizialeDialogo(c.richiesta, inst, c.ultima, casa), c.attesa) << c.richiesta;
}
