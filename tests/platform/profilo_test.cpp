/*
 * Exercises reading and writing of INI-style profiles: sections in brackets, key=value lines, and
 * a default given by the caller for what is not found. The fixture points XDG_CONFIG_HOME at a
 * temporary folder, so the bare name prova.ini resolves to the same path that ini() returns. Tests
 * plant raw text there, go through the profile functions, and compare either the value read or the
 * whole file, byte for byte.
 */
#include "common/fixtures.h"
#include "platform/cartelle_utente.h"
#include "platform/profilo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {
std::string testoFile(const std::string& percorso)
{
    auto b = leggiByteFile(percorso);
    return {b.begin(), b.end()};
}

void scriviTesto(const std::string& percorso, const std::string& testo)
{
    scriviByteFile(percorso, std::vector<uint8_t>(testo.begin(), testo.end()));
}

// Profile files named without a folder go to the configuration folder of a temporary home.
class Profilo : public ::testing::Test {
protected:
    void SetUp() override { setenv("XDG_CONFIG_HOME", casa.percorso().c_str(), 1); }
    void TearDown() override { unsetenv("XDG_CONFIG_HOME"); }
    CartellaTemporanea casa;
    std::string ini() const { return casa / "quzeto/prova.ini"; }
};
}

TEST_F(Profilo, BareNameLivesInTheConfigurationFolder)
{
    EXPECT_EQ(percorsoProfilo("prova.ini"), ini());
    EXPECT_EQ(percorsoProfilo("/x/y.ini"), "/x/y.ini");
    ASSERT_TRUE(scriviProfiloIntero("DIMWIN", "x", 12, "prova.ini"));
    EXPECT_EQ(testoFile(ini()), "[DIMWIN]\nx=12\n");
}

TEST_F(Profilo, MissingFileSectionOrKeyGivesTheDefault)
{
    EXPECT_EQ(leggiProfiloIntero("DIMDLG", "top", 95, "prova.ini"), 95);
    EXPECT_EQ(leggiProfiloTesto("A", "b", "def", "prova.ini"), "def");
    scriviTesto(ini(), "[A]\nb=1\n");
    EXPECT_EQ(leggiProfiloIntero("B", "b", 7, "prova.ini"), 7);
    EXPECT_EQ(leggiProfiloIntero("A", "c", 7, "prova.ini"), 7);
}

TEST_F(Profilo, SectionsAndKeysMatchWithoutCase)
{
    std::filesystem::create_directories(casa / "quzeto");
    // Spaces inside the brackets and around the key, CRLF endings and the quotes must all be
    // dropped, and par in [Altro] must not be taken.
    scriviTesto(ini(), "; comment\r\n[ PARAMWINMAIN ]\r\n  Par = \"/home/u/Relaz.rtf\"  \r\n[Altro]\r\npar=no\r\n");
    EXPECT_EQ(leggiProfiloTesto("paramwinmain", "PAR", "", "prova.ini"), "/home/u/Relaz.rtf");
}

TEST_F(Profilo, IntegersReadLikeTheDesktopReader)
{
    std::filesystem::create_directories(casa / "quzeto");
    scriviTesto(ini(), "[S]\nneg=-10\npiu=+4\ncoda=12px\ntesto=abc\nvuoto=\n");
    // Leading digits count and the rest is ignored, so 12px gives 12; text with no number gives 0,
    // while an empty value or a missing key gives the default 33.
    struct { const char* chiave; int atteso; } casi[] = {
        {"neg", -10}, {"piu", 4}, {"coda", 12}, {"testo", 0}, {"vuoto", 33}, {"manca", 33},
    };
    for (auto c : casi)
        EXPECT_EQ(leggiProfiloIntero("S", c.chiave, 33, "prova.ini"), c.atteso) << c.chiave;
}

TEST_F(Profilo, WritingKeepsEveryOtherLine)
{
    std::filesystem::create_directories(casa / "quzeto");
    scriviTesto(ini(), "; note\n[DIMDLG]\ntop=1\n\n[INSTDIR]\ninstdir=/opt/q/\n");
    // The section header keeps its spelling in the file, while the key's line takes the caller's.
    ASSERT_TRUE(scriviProfiloIntero("dimdlg", "TOP", 95, "prova.ini"));
    // The new key goes after the section's last key, before the blank line that separates it from
    // [INSTDIR].
    ASSERT_TRUE(scriviProfiloIntero("DIMDLG", "left", 1420, "prova.ini"));
    // The line break in the value turns into a space, since a raw one would start a second line
    // that reads as a key b of its own.
    ASSERT_TRUE(scriviProfiloTesto("Nuova", "k", "a\nb=c", "prova.ini"));
    EXPECT_EQ(testoFile(ini()),
              "; note\n[DIMDLG]\nTOP=95\nleft=1420\n\n[INSTDIR]\ninstdir=/opt/q/\n\n[Nuova]\nk=a b=c\n");
    EXPECT_EQ(leggiProfiloTesto("INSTDIR", "instdir", "", "prova.ini"), "/opt/q/");
}

TEST_F(Profilo, UnwritableFileReportsFailureAndStaysWhole)
{
    std::filesystem::create_directories(casa / "quzeto");
    scriviTesto(ini(), "[S]\nk=1\n");
    std::filesystem::permissions(ini(), std::filesystem::perms::owner_read);
    EXPECT_FALSE(scriviProfiloIntero("S", "k", 2, "prova.ini"));
    EXPECT_EQ(testoFile(ini()), "[S]\nk=1\n");
}

// A file whose lines end in two carriage returns (an editor that doubled them): the section
// and its values are found, before and after a rewrite of another key.
TEST_F(Profilo, ADoubledCarriageReturnEndsALineLikeOne)
{
    std::filesystem::create_directories(casa / "quzeto");
    // The header here also lacks its closing bracket and must still match DIMWIN.
    scriviTesto(ini(), "[ dimwin \r\r\nWINSTATO = 2\r\r\nnome=to\r\r\n");
    EXPECT_EQ(leggiProfiloIntero("DIMWIN", "Winstato", 0, "prova.ini"), 2);
    EXPECT_EQ(leggiProfiloTesto("DIMWIN", "nome", "", "prova.ini"), "to");
    ASSERT_TRUE(scriviProfiloIntero("DIMWIN", "x", 5, "prova.ini"));
    EXPECT_EQ(leggiProfiloIntero("DIMWIN", "Winstato", 0, "prova.ini"), 2);
    EXPECT_EQ(leggiProfiloIntero("dimwin", "x", 0, "prova.ini"), 5);
}
