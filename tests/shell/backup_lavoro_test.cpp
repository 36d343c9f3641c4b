/*
 * Saves and backs up a job in a temporary folder, then judges the outcome from the files left on
 * disk, the messages and the boxes recorded. Each test builds its own folder, recorder and form,
 * and creates a job named Plinto in it. The tests then save through command 104, call backupLavoro
 * directly or reopen the job. The number of the next zip comes from the counter file dati.nbk, so
 * some tests write that file, or fake zips, beforehand to start from a chosen state.
 */
#include "forma_prova.h"
#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"
#include "shell/zip_lavoro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// Reads the counter as a little-endian 32-bit integer: the bytes 9, 0, 0, 0 give 9. Content that
// is not four bytes long gives -1, which no test expects.
int32_t contatore(const FormaProva& f)
{
    auto b = leggiByteFile(f.dirDatiLavoro + "dati.nbk");
    // The top byte is made unsigned before the shift: 0x80 or more shifted by 24 does not fit a
    // signed int.
    return b.size() == 4 ? int32_t(b[0] | b[1] << 8 | b[2] << 16 | uint32_t(b[3]) << 24) : -1;
}

// Saves through the command rather than a direct call, so the backup and the message that follow a
// save are exercised too.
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
    // The data file as each save left it, kept in memory because the next save overwrites it.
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
        // Zip n must hold save n and not the latest data: zip 2 is compared with salvati[1],
        // written with the value 3.0.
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
    // The limit drops to 2 after five backups, so the sixth must leave just 5 and 6, however many
    // were kept until then.
    f.numeroBackup = 2;
    ASSERT_EQ(f.backupLavoro(), 1);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(esisteFile(f.fileBackup(n)), n >= 5) << n;
    // Four digits are a minimum width: a longer number is not cut.
    EXPECT_EQ(f.fileBackup(12345), t / "lavori/Plinto.lav/Backup/Plinto_12345.zip");

    // Other files of the folder stay; a damaged counter starts again instead of overflowing.
    scriviByteFile(t / "lavori/Plinto.lav/Backup/Plinto_note.zip", {1});
    scriviByteFile(t / "lavori/Plinto.lav/Backup/Altro_0001.zip", {1});
    // Little-endian 0x7fffffff, or 2147483647, the largest int32_t: one more would overflow.
    scriviByteFile(f.dirDatiLavoro + "dati.nbk", {0xff, 0xff, 0xff, 0x7f});
    ASSERT_EQ(f.backupLavoro(), 1);
    EXPECT_EQ(contatore(f), 1);
    // Zip 1 is now the lowest number beside 5 and 6, with a limit of 2: pruning by number alone
    // would delete the backup just made.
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
    // A second form reads the job back from disk, so the value cannot come from the memory of the
    // first.
    FormaConDati letta(t);
    letta.fileLavoro = f.fileLavoro;
    letta.dirDatiLavoro = f.dirDatiLavoro;
    ASSERT_EQ(letta.caricaLavoro(), 1);
    EXPECT_EQ(letta.valore, 7.0);
    EXPECT_FALSE(f.leggiModificato());
    EXPECT_TRUE(f.messaggi.empty());  // no "saved and backed up"
    ASSERT_EQ(ui.contaBox(), 1);
    // The box names the folder, not a zip: the failure is told at the step where it happens.
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(11901, f.dirDatiLavoro + "Backup/"));
}

// What a kill during a backup or a save leaves behind is cleared, and the backups kept are
// the configured number whatever gaps the numbers have.
TEST(BackupLavoro, LeftoversOfKilledBackupsGoAndTheConfiguredNumberStays)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConDati f(t);
    creaLavoro(f, t / "lavori/", "Plinto");
    const std::string backup = t / "lavori/Plinto.lav/Backup/";
    fs::create_directories(backup);
    for (int n : {1, 2, 4, 7, 9})
        scriviByteFile(f.fileBackup(n), {1});
    scriviByteFile(f.dirDatiLavoro + "dati.nbk", {9, 0, 0, 0});
    // libzip's partial zips of killed backups; other files that only look alike stay.
    for (const char* nome : {"Plinto_0010.zip.a1B2c3", "Plinto_0008.zip.Zz9yY0"})
        scriviByteFile(backup + nome, {2});
    // Each name misses one trait of a partial zip: a six-character ending, this job's name, a
    // number.
    for (const char* nome : {"Plinto_0008.zip.note", "Altro_0008.zip.a1B2c3", "Plinto_x.zip.a1B2c3"})
        scriviByteFile(backup + nome, {3});
    // The files are counted, not the numbers: keeping 10 - 3 + 1 = 8 and above would leave two
    // zips, while three must stay: 7, 9 and 10.
    f.numeroBackup = 3;
    ASSERT_EQ(f.backupLavoro(), 1);
    EXPECT_EQ(contatore(f), 10);
    std::vector<std::string> rimasti;
    for (const auto& e : fs::directory_iterator(backup))
        rimasti.push_back(e.path().filename().string());
    // A directory iterator gives no set order, so the names are sorted before comparing.
    std::sort(rimasti.begin(), rimasti.end());
    EXPECT_EQ(rimasti, (std::vector<std::string>{"Altro_0008.zip.a1B2c3", "Plinto_0007.zip", "Plinto_0008.zip.note",
                                                 "Plinto_0009.zip", "Plinto_0010.zip", "Plinto_x.zip.a1B2c3"}));
}

TEST(BackupLavoro, TheCounterMovesOnlyOnceItsZipIsInPlace)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConDati f(t);
    creaLavoro(f, t / "lavori/", "Plinto");
    ASSERT_EQ(f.backupLavoro(), 1);
    // A folder where zip 2 should go: it cannot be written.
    fs::create_directories(f.fileBackup(2));
    EXPECT_EQ(f.backupLavoro(), 0);
    EXPECT_EQ(contatore(f), 1);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(11901, f.fileBackup(2)));
    fs::remove(f.fileBackup(2));
    // The retry takes number 2 again, so a failed backup leaves no gap.
    ASSERT_EQ(f.backupLavoro(), 1);
    EXPECT_EQ(contatore(f), 2);
    EXPECT_TRUE(esisteFile(f.fileBackup(2)));
}

TEST(BackupLavoro, TemporaryFilesOfASaveKilledHalfWayGoAtTheNextOpen)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConDati f(t);
    std::string plinto = creaLavoro(f, t / "lavori/", "Plinto");
    for (const char* nome : {"dati.qz2.tmp~", "dati.dau.tmp~", "dati.nbk.tmp~", "dati.qz2.estrazione"})
        scriviByteFile(f.dirDatiLavoro + nome, {1});
    // Ends in .tmp without the tilde, so it is not one of the program's temporary files and must
    // stay.
    scriviByteFile(f.dirDatiLavoro + "note.tmp", {1});
    f.nuovoLavoro();
    ASSERT_EQ(f.apriLavoro(plinto), 1);
    std::vector<std::string> rimasti;
    for (const auto& e : fs::directory_iterator(t / "lavori/Plinto.lav"))
        rimasti.push_back(e.path().filename().string());
    std::sort(rimasti.begin(), rimasti.end());
    EXPECT_EQ(rimasti, (std::vector<std::string>{"dati.dau", "dati.qz2", "note.tmp"}));
}
