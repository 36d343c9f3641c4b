#include "common/fixtures.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
FileDaScrivere conInt(const std::string& percorso, int32_t v)
{
    return {percorso, [v](FileBin& f) {
                f.scriviInt32(v);
                return true;
            }};
}
}

// Files that change together change together: when one cannot be written, none changes
// and no temporary is left behind.
TEST(ScritturaSicura, FilesWrittenTogetherAllChangeOrNoneDoes)
{
    CartellaTemporanea t;
    const std::string dati = t / "dati.qz2", intestazione = t / "dati.dau";
    ASSERT_TRUE(scriviFileSicuri({conInt(dati, 1), conInt(intestazione, 1)}));
    EXPECT_EQ(leggiByteFile(dati), (std::vector<uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(leggiByteFile(intestazione), (std::vector<uint8_t>{1, 0, 0, 0}));

    ::chmod(intestazione.c_str(), 0444);
    EXPECT_FALSE(scriviFileSicuri({conInt(dati, 2), conInt(intestazione, 2)}));
    EXPECT_EQ(leggiByteFile(dati), (std::vector<uint8_t>{1, 0, 0, 0}));
    EXPECT_FALSE(esisteFile(percorsoTemporaneo(dati)));
    EXPECT_FALSE(esisteFile(percorsoTemporaneo(intestazione)));

    FileDaScrivere rifiutato{dati, [](FileBin&) { return false; }};
    EXPECT_FALSE(scriviFileSicuri({rifiutato}));
    EXPECT_EQ(leggiByteFile(dati), (std::vector<uint8_t>{1, 0, 0, 0}));
    EXPECT_FALSE(esisteFile(percorsoTemporaneo(dati)));
}

TEST(ScritturaSicura, ALeftoverTemporaryIsRemoved)
{
    CartellaTemporanea t;
    const std::string dati = t / "dati.qz2";
    scriviByteFile(percorsoTemporaneo(dati), {1, 2, 3});
    rimuoviTemporaneo(dati);
    EXPECT_FALSE(esisteFile(percorsoTemporaneo(dati)));
}
