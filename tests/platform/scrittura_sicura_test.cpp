#include "common/fixtures.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"

#include <cerrno>
#include <filesystem>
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

// A list of files written together is obeyed only inside its own folder, and only whole: one
// naming anything but a file of its folder is not obeyed at all. A list of an earlier version
// (full paths) stands for the names in its own folder, wherever the paths pointed: a folder
// moved or copied after the kill completes its own save, and a file elsewhere never changes.
TEST(ScritturaSicura, AListOfFilesWrittenTogetherActsOnlyInsideItsFolder)
{
    CartellaTemporanea t;
    struct Caso {
        const char* nome;
        std::string elenco;   // "@" stands for the folder outside, "#" for the list's own folder
        bool completato;
    };
    const std::vector<Caso> casi = {
        {"names of the folder", "dati.qz2\ndati.dau\n", true},
        {"a name with a folder", "dati.qz2\nsotto/dati.dau\n", false},
        {"a name leaving the folder", "dati.qz2\n../fuori/vittima\n", false},
        {"the folder above", "dati.qz2\n..\n", false},
        {"a name with a backslash", "dati.qz2\n..\\fuori\\vittima\n", false},
        {"earlier version, this folder", "#dati.qz2\n#dati.dau\n", true},
        {"earlier version, a folder moved away", "/altrove/J.lav/dati.qz2\n/altrove/J.lav/dati.dau\n", true},
        {"earlier version, a path outside", "#dati.qz2\n@vittima\n", true},
    };
    for (size_t i = 0; i < casi.size(); ++i) {
        const Caso& c = casi[i];
        SCOPED_TRACE(c.nome);
        const std::string radice = t / ("caso" + std::to_string(i) + "/");
        const std::string lavoro = radice + "J.lav/", fuori = radice + "fuori/";
        std::filesystem::create_directories(lavoro);
        std::filesystem::create_directories(fuori);
        for (const std::string& p : {lavoro + "dati.qz2", lavoro + "dati.dau", fuori + "vittima"}) {
            scriviByteFile(p, {1});
            scriviByteFile(percorsoTemporaneo(p), {2});
        }
        std::string elenco;
        for (char ch : c.elenco)
            elenco += ch == '@' ? fuori : ch == '#' ? lavoro : std::string(1, ch);
        scriviByteFile(lavoro + "dati.qz2.insieme~", std::vector<uint8_t>(elenco.begin(), elenco.end()));

        completaScrittureInsieme(lavoro);
        const std::vector<uint8_t> atteso{uint8_t(c.completato ? 2 : 1)};
        EXPECT_EQ(leggiByteFile(lavoro + "dati.qz2"), atteso);
        EXPECT_EQ(leggiByteFile(lavoro + "dati.dau"), c.completato && c.elenco.find("dau") != std::string::npos
                                                          ? atteso
                                                          : std::vector<uint8_t>{1});
        EXPECT_FALSE(esisteFile(lavoro + "dati.qz2.insieme~"));
        EXPECT_EQ(leggiByteFile(fuori + "vittima"), std::vector<uint8_t>{1});
        EXPECT_EQ(leggiByteFile(percorsoTemporaneo(fuori + "vittima")), std::vector<uint8_t>{2});
    }
}

// Files of different folders are not written together: a list names files of its own folder.
TEST(ScritturaSicura, FilesOfTwoFoldersAreNotWrittenTogether)
{
    CartellaTemporanea t;
    std::filesystem::create_directories(t / "a");
    std::filesystem::create_directories(t / "b");
    EXPECT_FALSE(scriviFileSicuri({conInt(t / "a/dati.qz2", 1), conInt(t / "b/dati.dau", 1)}));
    EXPECT_FALSE(esisteFile(t / "a/dati.qz2"));
    EXPECT_FALSE(esisteFile(t / "b/dati.dau"));
}

// Files written one by one each go into place on their own: one that cannot be written keeps
// its old bytes and gives its error number, leaves no temporary, and stops none of the others.
TEST(ScritturaSicura, FilesWrittenOneByOneFailOneAtATime)
{
    CartellaTemporanea t;
    const std::string a = t / "a.ris", b = t / "b.ris", c = t / "c.ris";
    scriviByteFile(b, {9});
    guastoScrittura() = [&b](const std::string& p) { return p == b ? ENOSPC : 0; };
    const std::vector<EsitoScrittura> esiti = scriviFileUnoPerUno({conInt(a, 1), conInt(b, 2), conInt(c, 3)});
    guastoScrittura() = nullptr;
    ASSERT_EQ(esiti.size(), 3u);
    EXPECT_TRUE(esiti[0].scritto);
    EXPECT_FALSE(esiti[1].scritto);
    EXPECT_EQ(esiti[1].errore, ENOSPC);
    EXPECT_TRUE(esiti[2].scritto);
    EXPECT_EQ(leggiByteFile(a), (std::vector<uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(leggiByteFile(b), std::vector<uint8_t>{9});
    EXPECT_EQ(leggiByteFile(c), (std::vector<uint8_t>{3, 0, 0, 0}));
    for (const std::string& p : {a, b, c})
        EXPECT_FALSE(esisteFile(percorsoTemporaneo(p)));
}
