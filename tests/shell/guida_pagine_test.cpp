// Every help topic the sources open has its page among the shipped ones, and the index
// links every page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// mostraGuida(N), or a topic member set to one number or to a choice of numbers.
const std::regex chiamata(R"(\bmostraGuida\s*\(\s*(\d+)\s*\))");
const std::regex assegnazione(R"(\b(argomentoGuida|contestoAiuto)\s*=\s*([^;]*);)");
// Topics have three digits; a comparison or an unset 0 beside them is no topic.
const std::regex numero(R"(\b\d{3}\b)");

std::map<int, std::string> argomentiUsati(const fs::path& sorgenti)
{
    std::map<int, std::string> r;
    for (const auto& voce : fs::recursive_directory_iterator(sorgenti)) {
        const fs::path& p = voce.path();
        if (p.extension() != ".cpp" && p.extension() != ".h")
            continue;
        std::ifstream in(p);
        std::string riga;
        for (int n = 1; std::getline(in, riga); ++n) {
            std::string dove = p.string() + ":" + std::to_string(n);
            for (std::sregex_iterator it(riga.begin(), riga.end(), chiamata), fine; it != fine; ++it)
                r[std::stoi((*it)[1])] = dove;
            for (std::sregex_iterator it(riga.begin(), riga.end(), assegnazione), fine; it != fine; ++it) {
                std::string valore = (*it)[2];
                for (std::sregex_iterator k(valore.begin(), valore.end(), numero); k != fine; ++k)
                    r[std::stoi(k->str())] = dove;
            }
        }
    }
    return r;
}

std::string leggi(const fs::path& p)
{
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
}

TEST(PagineGuida, EveryTopicUsedHasItsPageInTheIndex)
{
    const fs::path dati = QUZ_SOURCE_DATA_DIR;
    auto usati = argomentiUsati(dati / "../src/");
    // The scan sees the literal calls and the members of the dialogs.
    for (int n : {102, 107, 108, 122, 128, 132, 140, 153})
        EXPECT_TRUE(usati.count(n)) << n;
    const std::string indice = leggi(dati / "help/index.html");
    usati.erase(0);   // the contents page itself
    for (const auto& [n, dove] : usati) {
        const std::string pagina = std::to_string(n) + ".html";
        EXPECT_TRUE(fs::is_regular_file(dati / "help" / pagina)) << dove << ": topic " << n;
        EXPECT_NE(indice.find("href=\"" + pagina + "\""), std::string::npos) << pagina;
    }
}
