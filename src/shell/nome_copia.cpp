#include "shell/nome_copia.h"

#include "foundation/elem_base2.h"

#include <cstdlib>

namespace {
// What the archive record keeps of a name, in characters.
constexpr size_t lunghezzaMassima = 29;
}  // namespace

std::string nomeCopia(const std::string& nome, int n)
{
    const std::string suffisso = " (" + std::to_string(n) + ")";
    std::string base = taglioCaratteri(nome, lunghezzaMassima - suffisso.size());
    // A cut that ends on a blank would print two before the number.
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    return base + suffisso;
}

bool eNomeCopiaDi(const std::string& copia, const std::string& nome)
{
    const size_t aperta = copia.rfind(" (");
    if (aperta == std::string::npos || copia.size() < aperta + 4 || copia.back() != ')')
        return false;
    const std::string cifre = copia.substr(aperta + 2, copia.size() - aperta - 3);
    if (cifre.size() > 6 || cifre.find_first_not_of("0123456789") != std::string::npos || cifre[0] == '0')
        return false;
    const int n = std::atoi(cifre.c_str());
    return n >= 2 && copia != nome && nomeCopia(nome, n) == copia;
}
