// Every help topic the sources open has its page among the shipped ones, the index links
// every page under its own title, and every page is a whole, self-contained page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// mostraGuida(N); a data dialog's buttons made with their topic (crea(this, N, ...)).
const std::regex chiamata(R"(\b(?:mostraGuida\s*\(\s*(\d+)|crea\s*\(\s*this\s*,\s*(\d{3}))\s*[,)])");
// A topic member set to one number or to a choice of numbers, and the point and node
// inputs, whose topic is one of their arguments.
const std::regex assegnazione(R"(\b(?:argomentoGuida|contestoAiuto)\s*=\s*([^;]*);)");
const std::regex inputPunto(R"(\binput(?:Punto|Nodo)\s*\(\s*this\s*,([^;]*);)");
// Topics have three digits; a comparison or an unset 0 beside them is no topic.
const std::regex numero(R"(\b\d{3}\b)");

std::string leggi(const fs::path& p)
{
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string dove(const fs::path& p, const std::string& testo, std::ptrdiff_t posizione)
{
    auto riga = std::count(testo.begin(), testo.begin() + posizione, '\n') + 1;
    return p.string() + ":" + std::to_string(riga);
}

std::map<int, std::string> argomentiUsati(const fs::path& sorgenti)
{
    std::map<int, std::string> r;
    const std::sregex_iterator fine;
    for (const auto& voce : fs::recursive_directory_iterator(sorgenti)) {
        const fs::path& p = voce.path();
        if (p.extension() != ".cpp" && p.extension() != ".h")
            continue;
        const std::string testo = leggi(p);
        for (std::sregex_iterator it(testo.begin(), testo.end(), chiamata); it != fine; ++it)
            r[std::stoi((*it)[(*it)[1].matched ? 1 : 2])] = dove(p, testo, it->position());
        for (const std::regex* elenco : {&assegnazione, &inputPunto})
            for (std::sregex_iterator it(testo.begin(), testo.end(), *elenco); it != fine; ++it) {
                const std::string valore = (*it)[1];
                for (std::sregex_iterator k(valore.begin(), valore.end(), numero); k != fine; ++k)
                    r[std::stoi(k->str())] = dove(p, testo, it->position());
            }
    }
    return r;
}

// The text between the first <tag> and its </tag>; empty when there is none.
std::string elemento(const std::string& pagina, const std::string& tag)
{
    const auto inizio = pagina.find("<" + tag + ">");
    const auto fine = pagina.find("</" + tag + ">");
    if (inizio == std::string::npos || fine == std::string::npos || fine < inizio)
        return {};
    return pagina.substr(inizio + tag.size() + 2, fine - inizio - tag.size() - 2);
}

std::vector<fs::path> pagine(const fs::path& cartella)
{
    std::vector<fs::path> r;
    for (const auto& voce : fs::directory_iterator(cartella))
        if (voce.path().extension() == ".html" && voce.path().filename() != "index.html")
            r.push_back(voce.path());
    return r;
}
}

TEST(PagineGuida, EveryTopicUsedHasItsPageInTheIndex)
{
    const fs::path dati = QUZ_SOURCE_DATA_DIR;
    auto usati = argomentiUsati(dati / "../src/");
    // The scan sees the literal calls, the members of the dialogs, the data dialogs'
    // buttons and the vertex tools of the section editor.
    for (int n : {101, 102, 103, 104, 107, 108, 122, 128, 132, 137, 140, 145, 146, 149, 153})
        EXPECT_TRUE(usati.count(n)) << n;
    const std::string indice = leggi(dati / "help/index.html");
    usati.erase(0);   // the contents page itself
    for (const auto& [n, luogo] : usati) {
        const std::string pagina = std::to_string(n) + ".html";
        EXPECT_TRUE(fs::is_regular_file(dati / "help" / pagina)) << luogo << ": topic " << n;
        EXPECT_NE(indice.find("href=\"" + pagina + "\""), std::string::npos) << pagina;
    }
}

TEST(PagineGuida, EachPageIsWholeAndTheIndexLinksItUnderItsTitle)
{
    const fs::path cartella = fs::path(QUZ_SOURCE_DATA_DIR) / "help";
    const std::string indice = leggi(cartella / "index.html");
    const auto elenco = pagine(cartella);
    ASSERT_FALSE(elenco.empty());
    for (const fs::path& p : elenco) {
        const std::string pagina = leggi(p);
        const std::string nome = p.filename().string();
        const std::string titolo = elemento(pagina, "h1");
        ASSERT_FALSE(titolo.empty()) << nome;
        EXPECT_EQ(elemento(pagina, "title"), titolo + " - Guida di Quzeto") << nome;
        EXPECT_NE(pagina.find("<meta charset=\"utf-8\">"), std::string::npos) << nome;
        EXPECT_NE(elemento(pagina, "li"), "") << nome << ": no field described";
        EXPECT_NE(pagina.find("href=\"index.html\""), std::string::npos) << nome;
        EXPECT_NE(indice.find("<a href=\"" + nome + "\">" + titolo + "</a>"), std::string::npos) << nome;
        // Offline and inert: no script, no address outside the help folder.
        for (const char* vietato : {"<script", "http:", "https:", "src=", "//"})
            EXPECT_EQ(pagina.find(vietato), std::string::npos) << nome << ": " << vietato;
    }
}
