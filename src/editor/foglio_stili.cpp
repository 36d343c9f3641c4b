/*
 * Keeps the formats in one vector whose index is the style number. Styles are appended and not
 * edited in place, so a number keeps its meaning until azzera goes back to the single default
 * style.
 */
#include "editor/foglio_stili.h"

#include <algorithm>

void FoglioStili::azzera()
{
    stili_.assign(1, FormatoCarattere());
}

int FoglioStili::trovaOAggiungi(const FormatoCarattere& formato)
{
    auto it = std::find(stili_.begin(), stili_.end(), formato);
    if (it != stili_.end())
        return static_cast<int>(it - stili_.begin());
    stili_.push_back(formato);
    return static_cast<int>(stili_.size()) - 1;
}

int FoglioStili::converti(int numero, int codice, const ValoriConversione& v)
{
    if (numero < 0 || numero >= numeroStili())
        return numero;
    // A copy is changed, not the stored style, as other text may carry the same number.
    FormatoCarattere f = stili_[static_cast<size_t>(numero)];
    switch (codice) {
    case 1: f.grassetto = v.grassetto; break;
    case 2: f.corsivo = v.corsivo; break;
    case 3: f.sottolineato = v.sottolineato; break;
    case 4: f.font = v.font; break;
    case 6: f.mezziPunti = v.punti * 2; break;
    default: return numero;
    }
    return trovaOAggiungi(f);
}
