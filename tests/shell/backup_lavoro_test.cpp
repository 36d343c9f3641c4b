#include "forma_prova.h"
#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"
#include "shell/zip_lavoro.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
int32_t contatore(const FormaProva& f)
{
    auto b = leggiByteFile(f.dirDatiLavoro + "dati.nbk");
    return b.size() == 4 ? int32_t(b[0] | b[1] << 8 | b[2] << 16 | uint32_t(b[3]) << 24) : -1;
}

void salva(FormaConDati& f, double valore)
{
    f.valore = valore;
    f.segnaModificato();
    f.commonSez.comandoFile(104);
}
}

TEST(BackupLavoro, EachSaveLeavesANumberedZipOfTheJobAsItWas)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConDati f(t);
    creaLavoro(f, t / "lavori/", "Plinto");
    std::vector<std::vector<uint8_t>> salvati;
    for (double v : {2.0, 3.0, 4.0}) {
        salva(f, v);
        salvati.push_back(leggiByteFile(f.dirDatiLavoro + "dati.qz2"));
    }
    EXPECT_EQ(contatore(f), 3);
    ASSERT_EQ(f.messaggi.size(), 3u);
    EXPECT_EQ(f.messaggi[2].first, 10297);
    for (int n = 1; n <= 3; ++n) {
        std::string zip = t / "lavori/Plinto.lav/Backup/Plinto_000" + std::to_string(n) + ".zip";
        ASSERT_EQ(zip, f.fileBackup(n));
        std::string dove = t / ("estratto" + std::to_string(n) + "/");
        fs::create_directories(dove);
        EsitoEstrazione e = estraiLavoro(zip, dove);
        ASSERT_TRUE(e.letto) << zip;
        EXPECT_EQ(e.rifiutati, 0);
        EXPECT_EQ(leggiByteFile(dove + "dati.qz2"), salvati[size_t(n - 1)]);
        EXPECT_TRUE(esisteFile(dove + "Plinto.quz"));
        EXPECT_FALSE(esisteFile(dove + "Backup"));  // the backups never go into a backup
    }
    EXPECT_EQ(ui.contaBox(), 0);
}

TEST(BackupLavoro, KeepsTheNewestAndCountsOnFromTheCounterFile)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConDati f(t);
    creaLavoro(f, t / "lavori/", "Plinto");
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(f.backupLavoro(), 1);
    f.numeroBackup = 2;
    ASSERT_EQ(f.backupLavoro(), 1);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(esisteFile(f.fileBackup(n)), n >= 5) << n;
    EXPECT_EQ(f.fileBackup(12345), t / "lavori/Plinto.lav/Backup/Plinto_12345.zip");

    // Other files of the folder stay; a damaged counter starts again instead of overflowing.
    scriviByteFile(t / "lavori/Plinto.lav/Backup/Plinto_note.zip", {1});
    scriviByteFile(t / "lavori/Plinto.lav/Backup/Altro_0001.zip", {1});
    scriviByteFile(f.dirDatiLavoro + "dati.nbk", {0xff, 0xff, 0xff, 0x7f});
    ASSERT_EQ(f.backupLavoro(), 1);
    EXPECT_EQ(contatore(f), 1);
    EXPECT_TRUE(esisteFile(f.fileBackup(1)));
    EXPECT_TRUE(esisteFile(t / "lavori/Plinto.lav/Backup/Plinto_note.zip"));
    EXPECT_TRUE(esisteFile(t / "lavori/Plinto.lav/Backup/Altro_0001.zip"));
}

TEST(BackupLavoro, ABackupThatCannotBeWrittenIsToldAndTheJobStaysSaved)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConDati f(t);
    creaLavoro(f, t / "lavori/", "Plinto");
    // A file where the backup folder should be: the folder cannot be made.
    scriviByteFile(f.dirDatiLavoro + "Backup", {1});
    salva(f, 7.0);
    FormaConDati letta(t);
    letta.fileLavoro = f.fileLavoro;
    letta.dirDatiLavoro = f.dirDatiLavoro;
    ASSERT_EQ(letta.caricaLavoro(), 1);
    EXPECT_EQ(letta.valore, 7.0);
    EXPECT_FALSE(f.leggiModificato());
    EXPECT_TRUE(f.messaggi.empty());  // no "saved and backed up"
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(11901, f.dirDatiLavoro + "Backup/"));
}
