/*
 * Checks how the per-user configuration and data folders are derived from the environment, and how
 * missing data files are copied into an install folder. The first test sets and clears
 * process-wide variables between its queries, so the order of its calls matters; the second builds
 * a source and a partly filled target in a temporary folder.
 */
#include "common/fixtures.h"
#include "platform/cartelle_utente.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

TEST(CartelleUtente, FollowTheDesktopVariablesOrTheHome)
{
    // Copied into a string at once, since a later setenv may change the storage getenv points to.
    std::string casa = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/home/prova", 1);
    setenv("XDG_CONFIG_HOME", "/cfg", 1);  // without its final separator
    setenv("XDG_DATA_HOME", "relativa", 1);  // not absolute: ignored
    EXPECT_EQ(cartellaConfigurazione(), "/cfg/quzeto/");
    EXPECT_EQ(cartellaDatiUtente(), "/home/prova/.local/share/quzeto/");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(cartellaConfigurazione(), "/home/prova/.config/quzeto/");
    setenv("HOME", casa.c_str(), 1);
}

TEST(CartelleUtente, CopiesOnlyWhatTheInstallFolderLacks)
{
    CartellaTemporanea t;
    fs::create_directories(t / "share/Library");
    fs::create_directories(t / "share/strings");
    scriviByteFile(t / "share/TabComuni.dat", {1, 2, 3});
    scriviByteFile(t / "share/Library/dati.sec", {4});
    scriviByteFile(t / "share/strings/quzeto.tsv", {5});
    // The source is read-only, yet the copy must come out writable by its owner, as checked below.
    fs::permissions(t / "share/TabComuni.dat", fs::perms::owner_read, fs::perm_options::replace);
    fs::create_directories(t / "inst/Library");
    scriviByteFile(t / "inst/Library/dati.sec", {9, 9});  // the user's own archive

    EXPECT_TRUE(copiaDatiMancanti(t / "share", t / "inst/", {"strings"}));
    EXPECT_EQ(leggiByteFile(t / "inst/TabComuni.dat"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(leggiByteFile(t / "inst/Library/dati.sec"), (std::vector<uint8_t>{9, 9}));
    EXPECT_FALSE(esisteFile(t / "inst/strings"));
    auto permessi = fs::status(t / "inst/TabComuni.dat").permissions();
    EXPECT_NE(permessi & fs::perms::owner_write, fs::perms::none);
    EXPECT_FALSE(copiaDatiMancanti(t / "manca", t / "inst/"));
}
