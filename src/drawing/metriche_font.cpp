#include "drawing/metriche_font.h"

#include <algorithm>
#include <cctype>

namespace {
// Advances of the printable ASCII characters (32 to 126) in thousandths of an em: the
// published metrics of Helvetica, which Arial and Liberation Sans share.
const short larghezzeArial[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // space to /
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0 to ?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @ to O
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // P to _
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // ` to o
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};      // p to ~

// Latin-1 characters the drawings write: the diameter sign, degrees, superscripts, the
// accented vowels; any other takes the width of a digit.
int larghezzaLatina(unsigned codice)
{
    switch (codice) {
    case 0xD8: return 778;                                     // Ø
    case 0xF8: return 611;                                     // ø
    case 0xB0: return 400;                                     // °
    case 0xB2: case 0xB3: case 0xB9: return 333;               // ² ³ ¹
    case 0xB7: return 278;                                     // ·
    case 0xEC: case 0xED: case 0xEE: case 0xEF: return 278;    // ì í î ï
    default: return 556;
    }
}

const MetricheFont arial{0.905, 0.212, 0.76, 0.21, 0.441, false};
const MetricheFont courier{0.833, 0.300, 0.70, 0.21, 0.600, true};
}  // namespace

double MetricheFont::larghezza(const std::string& testo) const
{
    int millesimi = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        auto c = static_cast<unsigned char>(testo[i]);
        unsigned codice = c;
        // A two-byte UTF-8 sequence is one character of Latin-1 and beyond.
        if ((c & 0xE0) == 0xC0 && i + 1 < testo.size()) {
            codice = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(testo[++i]) & 0x3Fu);
        } else if (c >= 0x80) {
            while (i + 1 < testo.size() && (static_cast<unsigned char>(testo[i + 1]) & 0xC0) == 0x80)
                ++i;
            codice = 0x100;
        }
        if (monospaziato)
            millesimi += 600;
        else if (codice >= 32 && codice <= 126)
            millesimi += larghezzeArial[codice - 32];
        else if (codice >= 32)
            millesimi += larghezzaLatina(codice);
    }
    return millesimi / 1000.0;
}

const MetricheFont& metricheFont(const std::string& nomeFont)
{
    std::string n = nomeFont;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const bool fisso = n.find("courier") != std::string::npos || n.find("mono") != std::string::npos ||
                       n.find("consolas") != std::string::npos;
    return fisso ? courier : arial;
}
