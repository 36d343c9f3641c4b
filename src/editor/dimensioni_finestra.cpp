#include "editor/dimensioni_finestra.h"

DimensioniFinestra dimensioniFinestra(int larghezzaSchermo, int altezzaSchermo)
{
    double quota = larghezzaSchermo < 700 ? 0.95 : larghezzaSchermo < 850 ? 0.9
                 : larghezzaSchermo < 1200 ? 0.75 : 0.5;
    return {static_cast<int>(larghezzaSchermo * quota), static_cast<int>(altezzaSchermo * 0.85)};
}
