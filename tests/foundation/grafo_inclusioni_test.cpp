// The include graph of the sources keeps the layers docs/architecture.md sets out: a folder
// includes its own layer and those below, and a Qt-free core includes no form header; each
// folder includes only the folders its row allows; no two files include each other, however
// far round.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {
const fs::path sorgenti = fs::path(QUZ_SOURCE_DATA_DIR) / ".." / "src";

// The rows of the table of docs/architecture.md whose heading row starts with intestazione.
std::vector<std::string> righeTabella(const std::string& intestazione)
{
    std::ifstream in(fs::path(QUZ_SOURCE_DATA_DIR) / ".." / "docs" / "architecture.md");
    std::vector<std::string> righe;
    std::string riga;
    bool tabella = false;
    while (std::getline(in, riga)) {
        if (riga.rfind(intestazione, 0) == 0) {
            tabella = true;
            continue;
        }
        if (!tabella || riga.rfind("|---", 0) == 0)
            continue;
        if (riga.rfind("|", 0) != 0)
            break;
        righe.push_back(riga);
    }
    return righe;
}

// The folder names of a text: `folder` or `folder/ui`.
std::vector<std::string> nomiCartelle(const std::string& testo)
{
    static const std::regex nome("`([a-z_]+(/ui)?)`");
    std::vector<std::string> nomi;
    for (std::sregex_iterator it(testo.begin(), testo.end(), nome), fine; it != fine; ++it)
        nomi.push_back((*it)[1]);
    return nomi;
}

// "folder" or "folder/ui" -> layer, from the table of layers (first row 0).
std::map<std::string, int> livelliDocumentati()
{
    std::map<std::string, int> livelli;
    int livello = -1;
    for (const std::string& riga : righeTabella("| layer |")) {
        ++livello;
        std::stringstream colonne(riga);
        std::string cella;
        std::getline(colonne, cella, '|');
        std::getline(colonne, cella, '|');
        std::getline(colonne, cella, '|');  // the folders
        for (const std::string& n : nomiCartelle(cella))
            if (fs::is_directory(sorgenti / n.substr(0, n.find('/'))))
                livelli.emplace(n, livello);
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

// "folder" or "folder/ui" -> the folders it may include, its own and those its row names,
// with what they may include in turn.
std::map<std::string, std::set<std::string>> inclusioniPermesse()
{
    std::map<std::string, std::set<std::string>> dirette;
    for (const std::string& riga : righeTabella("| folder | may include |")) {
        const std::vector<std::string> nomi = nomiCartelle(riga);
        if (!nomi.empty())
            dirette[nomi[0]].insert(nomi.begin(), nomi.end());
    }
    std::map<std::string, std::set<std::string>> chiusura;
    std::function<const std::set<std::string>&(const std::string&)> raggiungibili =
        [&](const std::string& cartella) -> const std::set<std::string>& {
        auto trovata = chiusura.find(cartella);
        if (trovata != chiusura.end())
            return trovata->second;
        std::set<std::string>& r = chiusura[cartella];
        r.insert(cartella);
        for (const std::string& altra : dirette[cartella])
            if (altra != cartella)
                for (const std::string& x : raggiungibili(altra))
                    r.insert(x);
        return r;
    };
    for (const auto& [cartella, _] : dirette)
        raggiungibili(cartella);
    return chiusura;
}

// "folder" or "folder/ui" of a file below src/, and of an include path "folder/[ui/]x.h".
std::string cartellaDi(const std::string& percorso)
{
    const size_t barra = percorso.find('/');
    const std::string cartella = percorso.substr(0, barra);
    return percorso.compare(barra + 1, 3, "ui/") == 0 ? cartella + "/ui" : cartella;
}

// Each source below src/ -> the sources below src/ it includes.
std::map<std::string, std::vector<std::string>> grafoFile()
{
    const std::regex inclusione(R"re(^\s*#\s*include\s*"([a-z_]+/[^"]*)")re");
    std::map<std::string, std::vector<std::string>> grafo;
    for (const auto& voce : fs::recursive_directory_iterator(sorgenti)) {
        if (!voce.is_regular_file())
            continue;
        const std::string rel = fs::relative(voce.path(), sorgenti).string();
        std::vector<std::string>& inclusi = grafo[rel];
        std::ifstream in(voce.path());
        std::string riga;
        std::smatch m;
        while (std::getline(in, riga))
            if (std::regex_search(riga, m, inclusione) && fs::exists(sorgenti / m[1].str()))
                inclusi.push_back(m[1]);
    }
    return grafo;
}

// A header and its source are one unit: "footing/x.h" and "footing/x.cpp" are "footing/x".
std::string unita(const std::string& file)
{
    return file.substr(0, file.rfind('.'));
}

// The groups of units that include each other, however far round (the strongly
// connected components of the units' include graph, by Tarjan's algorithm), each sorted.
std::set<std::set<std::string>> cicli(const std::map<std::string, std::vector<std::string>>& file)
{
    std::map<std::string, std::set<std::string>> grafo;
    for (const auto& [f, inclusi] : file)
        for (const std::string& i : inclusi)
            if (unita(i) != unita(f))
                grafo[unita(f)].insert(unita(i));
    std::map<std::string, int> indice, minimo;
    std::vector<std::string> pila;
    std::set<std::string> inPila;
    std::set<std::set<std::string>> r;
    int contatore = 0;
    std::function<void(const std::string&)> visita = [&](const std::string& u) {
        indice[u] = minimo[u] = contatore++;
        pila.push_back(u);
        inPila.insert(u);
        for (const std::string& v : grafo[u]) {
            if (!indice.count(v)) {
                visita(v);
                minimo[u] = std::min(minimo[u], minimo[v]);
            } else if (inPila.count(v)) {
                minimo[u] = std::min(minimo[u], indice[v]);
            }
        }
        if (minimo[u] != indice[u])
            return;
        std::set<std::string> gruppo;
        std::string v;
        do {
            v = pila.back();
            pila.pop_back();
            inPila.erase(v);
            gruppo.insert(v);
        } while (v != u);
        if (gruppo.size() > 1)
            r.insert(gruppo);
    };
    for (const auto& [f, _] : file)
        if (!indice.count(unita(f)))
            visita(unita(f));
    return r;
}
}

TEST(GrafoInclusioni, EachFolderIncludesOnlyTheFoldersItsRowAllows)
{
    const auto permesse = inclusioniPermesse();
    ASSERT_TRUE(permesse.count("section_engine"));
    // What the table forbids: records above their layer, an engine above its callers.
    EXPECT_FALSE(permesse.at("materials").count("data"));
    EXPECT_FALSE(permesse.at("section_engine").count("footing"));
    EXPECT_TRUE(permesse.at("footing").count("platform"));
    std::string elenco;
    for (const auto& [file, inclusi] : grafoFile()) {
        const std::string cartella = cartellaDi(file);
        auto riga = permesse.find(cartella);
        if (riga == permesse.end()) {
            elenco += file + ": folder not in the table\n";
            continue;
        }
        for (const std::string& incluso : inclusi)
            if (!riga->second.count(cartellaDi(incluso)))
                elenco += file + ": " + incluso + "\n";
    }
    EXPECT_TRUE(elenco.empty()) << elenco;
}

// No units include each other: a group that does is broken (one side, or a small header of
// its own, holds the shared declarations) rather than added to the list of known groups,
// and a group broken is taken off that list.
TEST(GrafoInclusioni, NoUnitsIncludeEachOtherBeyondTheKnownGroups)
{
    const std::set<std::set<std::string>> noti = {};
    std::string nuovi, spariti;
    const auto trovati = cicli(grafoFile());
    for (const auto& gruppo : trovati)
        if (!noti.count(gruppo)) {
            for (const std::string& u : gruppo)
                nuovi += u + " ";
            nuovi += "\n";
        }
    for (const auto& gruppo : noti)
        if (!trovati.count(gruppo))
            spariti += *gruppo.begin() + "...\n";
    EXPECT_TRUE(nuovi.empty()) << "units that include each other:\n" << nuovi;
    EXPECT_TRUE(spariti.empty()) << "groups broken, to take off the list:\n" << spariti;
}

TEST(GrafoInclusioni, EveryFolderIsInTheLayerTable)
{
    auto livelli = livelliDocumentati();
    for (const auto& voce : fs::directory_iterator(sorgenti))
        if (voce.is_directory()) {
            EXPECT_TRUE(livelli.count(voce.path().filename().string())) << voce.path().filename();
        }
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
