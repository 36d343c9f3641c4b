// Section kinds are compared by name: a bare number against tipoSezione (a comparison, or a
// case of a switch on it) may appear only in the header that names them, sections/forma_sez.h.
// Design codes need no such reading of the sources: a Normativa is made from a number only
// explicitly, and compares with nothing but another Normativa, so a bare number against a
// code does not compile.
#include <gtest/gtest.h>

#include "foundation/normativa.h"

#include <algorithm>
#include <concepts>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
template <class A, class B>
concept ordinabili = requires(A a, B b) { a < b; };
static_assert(!std::is_convertible_v<int, Normativa>);
static_assert(!std::equality_comparable_with<Normativa, int>);
static_assert(!ordinabili<Normativa, int>);
static_assert(!ordinabili<Normativa, Normativa>);   // families, not ranges of numbers

const fs::path sorgenti = fs::path(QUZ_SOURCE_DATA_DIR) / ".." / "src";

// The text without its // comments, so that a comment may quote an old comparison.
std::string senzaCommenti(const std::string& testo)
{
    std::stringstream in(testo);
    std::string riga, r;
    while (std::getline(in, riga))
        r += riga.substr(0, riga.find("//")) + "\n";
    return r;
}

// The body of the switch whose opening brace ends at `da`, up to its closing brace.
std::string corpo(const std::string& t, size_t da)
{
    int livello = 1;
    size_t i = da;
    for (; i < t.size() && livello > 0; ++i)
        livello += t[i] == '{' ? 1 : t[i] == '}' ? -1 : 0;
    return t.substr(da, i - da);
}

// Each bare numeric use in the text, as the text that shows it.
std::vector<std::string> numeriNudi(const std::string& sorgente)
{
    const std::string t = senzaCommenti(sorgente);
    const std::string campo = R"(\b(tipoSezione)\b)";
    const std::string op = R"(\s*(==|!=|<=|>=|<|>)\s*)";
    const std::regex confronto(campo + op + R"(\d)" + "|" + R"(\b\d+)" + op + R"([\w.>-]*)" + campo);
    const std::regex interruttore(R"(switch\s*\([\w.>-]*\btipoSezione\s*\)\s*\{)");
    const std::regex casoNumerico(R"(\bcase\s+\d+\s*:)");
    std::vector<std::string> r;
    for (std::sregex_iterator it(t.begin(), t.end(), confronto), fine; it != fine; ++it)
        r.push_back(it->str());
    for (std::sregex_iterator it(t.begin(), t.end(), interruttore), fine; it != fine; ++it) {
        const std::string c = corpo(t, it->position() + it->length());
        for (std::sregex_iterator k(c.begin(), c.end(), casoNumerico); k != fine; ++k)
            r.push_back(it->str() + " " + k->str());
    }
    return r;
}

TEST(CodiciPerNome, TheDetectorFindsEveryBareForm)
{
    struct Caso {
        const char* testo;
        bool nudo;
    };
    const Caso casi[] = {
        {"if (s.tipoSezione <= 13)", true},
        {"ok = f.tipoSezione == 2 || x;", true},
        {"if (13 < p->tipoSezione)", true},
        {"if (tipoSezione == sezT)", false},
        {"bool c = tipoSezione != 13;", true},
        {"switch (s.tipoSezione) {\ncase sezT: break;\ncase 14: { f(); }\n}", true},
        {"if (circolare(f.tipoSezione))", false},
        {"if (tipoSezione == sezV && sottoTipoSezione == 3)", false},
        {"switch (s.tipoSezione) {\ncase sezT: break;\n}\nswitch (n) {\ncase 2: break;\n}", false},
        {"// was: tipoSezione == 3\nint a = 0;", false},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(!numeriNudi(c.testo).empty(), c.nudo) << c.testo;
}

TEST(CodiciPerNome, NoSourceComparesSectionKindsAsNumbers)
{
    const fs::path definizioni[] = {"sections/forma_sez.h"};
    int letti = 0;
    for (const auto& voce : fs::recursive_directory_iterator(sorgenti)) {
        const fs::path rel = fs::relative(voce.path(), sorgenti);
        const std::string est = rel.extension().string();
        if (!voce.is_regular_file() || (est != ".cpp" && est != ".h"))
            continue;
        if (std::find(std::begin(definizioni), std::end(definizioni), rel) != std::end(definizioni))
            continue;
        std::ifstream in(voce.path());
        std::stringstream testo;
        testo << in.rdbuf();
        ++letti;
        for (const std::string& nudo : numeriNudi(testo.str()))
            ADD_FAILURE() << rel.string() << ": " << nudo;
    }
    EXPECT_GT(letti, 100) << "sources not found under " << sorgenti;
}
}  // namespace
