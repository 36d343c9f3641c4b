/*
 * Scans a load table, stopping at its first non-empty combination.
 */
#include "footing/tabella_valutata.h"

#include "footing/calc_arma_quzeto.h"

bool tabellaValutata(const TabellaCarichi& t)
{
    for (int i = 0; i < t.numComb; ++i)
        if (!CalcArmaQuzeto::combinazioneVuota(t, i))
            return true;
    // Also reached when numComb is 0.
    return false;
}
