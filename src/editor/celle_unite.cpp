/*
 * Measures a merge by walking right or down from its first cell while the cells are marked
 * Seguente; a second merge right after it opens with Prima and so ends the count.
 */
#include "editor/celle_unite.h"

namespace {
Unione unione(const Cella& c, Direzione d)
{
    return d == Direzione::Orizzontale ? c.unioneOrizzontale : c.unioneVerticale;
}
}

int celleUnite(const Tabella& t, size_t r, size_t k, Direzione direzione)
{
    if (r >= t.righe.size() || k >= t.righe[r].size() || unione(t.righe[r][k], direzione) != Unione::Prima)
        return 1;
    int n = 1;
    for (;;) {
        size_t rr = direzione == Direzione::Orizzontale ? r : r + static_cast<size_t>(n);
        size_t kk = direzione == Direzione::Orizzontale ? k + static_cast<size_t>(n) : k;
        // Rows may differ in length, so the column is checked against the row reached.
        if (rr >= t.righe.size() || kk >= t.righe[rr].size() || unione(t.righe[rr][kk], direzione) != Unione::Seguente)
            return n;
        ++n;
    }
}
