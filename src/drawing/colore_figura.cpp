#include "drawing/colore_figura.h"

#include "drawing/opzioni_cad.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr TColor bianco = 0xFFFFFF;
// The most a colour may give back of white paper's light: a contrast of 4.5 to 1 with the
// paper, the least that small text needs (WCAG 2, 1.4.3), reached with some room.
constexpr double luminanzaMassima = 0.17;

double lineare(double canale)
{
    const double c = canale / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminanza(double r, double g, double b)
{
    return 0.2126 * lineare(r) + 0.7152 * lineare(g) + 0.0722 * lineare(b);
}
}  // namespace

TColor coloreSuCarta(TColor colore)
{
    const double r = colore & 0xFF, g = (colore >> 8) & 0xFF, b = (colore >> 16) & 0xFF;
    if (luminanza(r, g, b) <= luminanzaMassima)
        return colore;
    // The same hue, darker: the largest share of each channel that gives the contrast.
    double basso = 0, alto = 1;
    for (int i = 0; i < 30; ++i) {
        const double f = (basso + alto) / 2;
        (luminanza(r * f, g * f, b * f) <= luminanzaMassima ? basso : alto) = f;
    }
    auto canale = [basso](double c) { return static_cast<TColor>(std::floor(c * basso)); };
    return canale(r) | canale(g) << 8 | canale(b) << 16;
}

TColor coloreFiguraSchermo(TColor coloreLayer, uint8_t anteprima, const OpzioniCad* opzioni)
{
    if (opzioni && anteprima)
        return coloreFiguraCarta(coloreLayer, opzioni);
    return coloreLayer;
}

TColor coloreFiguraCarta(TColor coloreLayer, const OpzioniCad* opzioni)
{
    if (coloreLayer == bianco || (opzioni && opzioni->stampaColori == 0))
        return 0;
    return coloreSuCarta(coloreLayer);
}
