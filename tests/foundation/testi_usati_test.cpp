// Every text number the code loads or shows by a literal number is in its string table:
// the report editor's sources in its own table, all the others in the program's.
#include "common/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {
std::set<int> numeriTabella(const std::string& percorso)
{
    std::set<int> numeri;
    std::ifstream in(percorso);
    std::string riga;
    while (std::getline(in, riga)) {
        auto tab = riga.find('\t');
        if (tab != std::string::npos && tab + 1 < riga.size() && riga[0] != '#')
            numeri.insert(std::stoi(riga.substr(0, tab)));
    }
    return numeri;
}

// Calls that take a text number first; the bar items use N and N + 1. A calculation's
// diagnostics take it after the name of their check.
const std::regex chiamata(
    R"((?:\b(caricaTesto|caricaTestoBuf|caricaTestoStatico2?|testoGrezzo|erroreId|avvisoId|domandaId|domandaErroreId|domandaAnnullaId|testoQt|impostaVoceBarra2?)\s*\(|\b(?:errore|avviso|avvisoErrore)\s*\(\s*"[^"]*"\s*,)\s*(\d{5})\b)");

// "file:line: N" for every number used in the folder's sources that the table lacks.
std::vector<std::string> mancanti(const fs::path& cartella, const std::set<int>& tabella,
                                  const fs::path& esclusa = {})
{
    std::vector<std::string> r;
    for (const auto& voce : fs::recursive_directory_iterator(cartella)) {
        const fs::path& p = voce.path();
        if (!esclusa.empty() && p.string().rfind(esclusa.string(), 0) == 0)
            continue;
        if (p.extension() != ".cpp" && p.extension() != ".h")
            continue;
        std::ifstream in(p);
        std::string riga;
        for (int n = 1; std::getline(in, riga); ++n) {
            for (std::sregex_iterator it(riga.begin(), riga.end(), chiamata), fine; it != fine; ++it) {
                int numero = std::stoi((*it)[2]);
                bool barra = (*it)[1].str().rfind("impostaVoceBarra", 0) == 0;
                for (int k : barra ? std::vector<int>{numero, numero + 1} : std::vector<int>{numero})
                    if (!tabella.count(k))
                        r.push_back(p.string() + ":" + std::to_string(n) + ": " + std::to_string(k));
            }
        }
    }
    return r;
}

std::string elenco(const std::vector<std::string>& v)
{
    std::ostringstream s;
    for (const auto& x : v)
        s << x << "\n";
    return s.str();
}
}

TEST(TestiUsati, EveryNumberUsedIsInItsTable)
{
    const fs::path dati = QUZ_SOURCE_DATA_DIR;
    const fs::path sorgenti = dati / "../src";
    ASSERT_TRUE(fs::is_directory(sorgenti));
    auto programma = mancanti(sorgenti, numeriTabella(dati / "strings/quzeto.tsv"), sorgenti / "editor");
    EXPECT_TRUE(programma.empty()) << elenco(programma);
    auto editor = mancanti(sorgenti / "editor", numeriTabella(dati / "strings/pelmarex.tsv"));
    EXPECT_TRUE(editor.empty()) << elenco(editor);
}

TEST(TestiUsati, TheScanFindsACallAndAMissingNumber)
{
    // A source line as the code writes it, in a folder of its own.
    CartellaTemporanea t;
    fs::path cartella = t.percorso();
    std::ofstream(cartella / "prova.cpp") << "    erroreId( 10316, x);\n    avvisoId(19998);\n"
                                            "    impostaVoceBarra2(10241, a, b, 1, true);\n"
                                            "    d.errore(\"bicchiere\", 19997, n);\n";
    auto r = mancanti(cartella, {10316, 10241});
    ASSERT_EQ(r.size(), 3u) << elenco(r);
    EXPECT_NE(r[0].find(":2: 19998"), std::string::npos);
    EXPECT_NE(r[1].find(":3: 10242"), std::string::npos);
    EXPECT_NE(r[2].find(":4: 19997"), std::string::npos);
}
