// The include graph of the sources keeps the layers docs/architecture.md sets out: a folder
// includes its own layer and those below, and a Qt-free core includes no form header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {
const fs::path sorgenti = fs::path(QUZ_SOURCE_DATA_DIR) / ".." / "src";

// "folder" or "folder/ui" -> layer, from the table of layers (first row 0).
std::map<std::string, int> livelliDocumentati()
{
    std::map<std::string, int> livelli;
    std::ifstream in(fs::path(QUZ_SOURCE_DATA_DIR) / ".." / "docs" / "architecture.md");
    const std::regex nome("`([a-z_]+(/ui)?)`");
    std::string riga;
    int livello = -1;
    bool tabella = false;
    while (std::getline(in, riga)) {
        if (riga.rfind("| layer |", 0) == 0) {
            tabella = true;
            continue;
        }
        if (!tabella || riga.rfind("|---", 0) == 0)
            continue;
        if (riga.rfind("|", 0) != 0)
            break;
        ++livello;
        std::stringstream colonne(riga);
        std::string cella;
        std::getline(colonne, cella, '|');
        std::getline(colonne, cella, '|');
        std::getline(colonne, cella, '|');  // the folders
        for (std::sregex_iterator it(cella.begin(), cella.end(), nome), fine; it != fine; ++it) {
            std::string n = (*it)[1];
            std::string cartella = n.substr(0, n.find('/'));
            if (fs::is_directory(sorgenti / cartella))
                livelli.emplace(n, livello);
        }
    }
    return livelli;
}

int livelloDi(const std::map<std::string, int>& livelli, const std::string& cartella, bool ui)
{
    auto it = ui ? livelli.find(cartella + "/ui") : livelli.end();
    if (it == livelli.end())
        it = livelli.find(cartella);
    return it == livelli.end() ? -1 : it->second;
}

// "file: include" for every include that reaches above its layer or a core that includes a form.
std::vector<std::string> violazioni(const std::map<std::string, int>& livelli)
{
    const std::regex inclusione(R"re(^\s*#\s*include\s*"([a-z_]+)/([^"]*)")re");
    std::vector<std::string> r;
    for (const auto& voce : fs::recursive_directory_iterator(sorgenti)) {
        const fs::path rel = fs::relative(voce.path(), sorgenti);
        if (!voce.is_regular_file() || rel.begin() == rel.end())
            continue;
        const std::string cartella = rel.begin()->string();
        const bool ui = rel.string().find("/ui/") != std::string::npos;
        const int proprio = livelloDi(livelli, cartella, ui);
        std::ifstream in(voce.path());
        std::string riga;
        std::smatch m;
        while (std::getline(in, riga)) {
            if (!std::regex_search(riga, m, inclusione))
                continue;
            const bool versoUi = m[2].str().rfind("ui/", 0) == 0;
            const int altro = livelloDi(livelli, m[1], versoUi);
            if (proprio < 0 || altro < 0 || altro > proprio || (versoUi && !ui))
                r.push_back(rel.string() + ": " + m[1].str() + "/" + m[2].str());
        }
    }
    return r;
}
}

TEST(GrafoInclusioni, EveryFolderIsInTheLayerTable)
{
    auto livelli = livelliDocumentati();
    for (const auto& voce : fs::directory_iterator(sorgenti))
        if (voce.is_directory())
            EXPECT_TRUE(livelli.count(voce.path().filename().string())) << voce.path().filename();
}

TEST(GrafoInclusioni, NoFolderIncludesALayerAboveIt)
{
    auto livelli = livelliDocumentati();
    ASSERT_GT(livelli.size(), 10u);
    EXPECT_LT(livelli.at("drawing"), livelli.at("data"));
    EXPECT_LT(livelli.at("editor"), livelli.at("output"));
    std::string elenco;
    for (const auto& v : violazioni(livelli))
        elenco += v + "\n";
    EXPECT_TRUE(elenco.empty()) << elenco;
}
