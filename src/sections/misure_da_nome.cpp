/*
 * Matches the whole name against a rectangle pattern, then a circle one, and checks the sizes
 * before the shape is changed. The outline is then built from the sizes, and the properties and
 * bounding box follow it.
 */
#include "sections/misure_da_nome.h"

#include "sections/forma_sez.h"

#include <regex>

namespace {

double numero(std::string testo)
{
    for (char& c : testo)
        if (c == ',')
            c = '.';
    return std::stod(testo);
}

// The largest sizes the editor's fields take (cm): a side, a radius.
constexpr double latoMassimo = 500;
constexpr double raggioMassimo = 300;

}  // namespace

bool misureDaNome(FormaSez& s, const std::string& nome)
{
    static const std::regex rettangolo(R"(^\s*(\d+(?:[.,]\d+)?)\s*(?:x|X|\*|\xC3\x97)\s*(\d+(?:[.,]\d+)?)\s*$)");
    static const std::regex cerchio(R"(^\s*(?:\xC3\x98|\xC3\xB8|D|d)?\s*=?\s*(\d+(?:[.,]\d+)?)\s*$)");
    std::smatch m;
    if (std::regex_match(nome, m, rettangolo)) {
        const double b = numero(m[1]), h = numero(m[2]);
        if (!(b > 0 && b <= latoMassimo && h > 0 && h <= latoMassimo))
            return false;
        s.tipoSezione = sezRettangolare;
        // Clears the old data, so it has to come before the new sizes are stored.
        s.azzeraDati();
        s.base = b;
        s.altezza = h;
    } else if (std::regex_match(nome, m, cerchio)) {
        // The name gives a diameter but base holds the radius: "D=40" stores 20, and 600 is the
        // largest diameter taken.
        const double raggio = numero(m[1]) / 2;
        if (!(raggio > 0 && raggio <= raggioMassimo))
            return false;
        s.tipoSezione = sezCircolare;
        s.azzeraDati();
        s.base = raggio;
    } else {
        return false;
    }
    s.costruisciContorno();
    s.calcProprieta();
    s.calcIngombro();
    return true;
}
