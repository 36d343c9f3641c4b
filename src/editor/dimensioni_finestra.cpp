#include "editor/dimensioni_finestra.h"

#include <algorithm>

DimensioniFinestra dimensioniFinestra(int larghezzaSchermo, int altezzaSchermo)
{
    double quota = larghezzaSchermo < 700 ? 0.95 : larghezzaSchermo < 850 ? 0.9
                 : larghezzaSchermo < 1200 ? 0.75 : 0.5;
    return {static_cast<int>(larghezzaSchermo * quota), static_cast<int>(altezzaSchermo * 0.85)};
}

PostoFinestra postoFinestra(int posto, int larghezzaSchermo, int altezzaSchermo, DimensioniFinestra d)
{
    // A step as wide as a title bar, so that the title of the window below stays in sight.
    constexpr long passo = 32;
    const long spazioX = std::max(larghezzaSchermo - d.larghezza, 0) + 1L;
    const long spazioY = std::max(altezzaSchermo - d.altezza, 0) + 1L;
    const long n = std::max(posto, 0);
    return {static_cast<int>((spazioX / 2 + n * passo) % spazioX), static_cast<int>((spazioY / 2 + n * passo) % spazioY)};
}
