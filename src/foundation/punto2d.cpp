/*
 * Finds the nearest point by one pass over the array, keeping the closest so far.
 */
#include "foundation/punto2d.h"

#include "foundation/geometria_piana.h"

int cercaPuntoVicino(double x, double y, const Punto2D* const* punti, int n, double tolleranza)
{
    double migliore = 1000000000.0;
    int indice = -1;
    for (int i = 0; i < n; ++i) {
        double d = distanza2D(punti[i]->x, punti[i]->y, x, y);
        if (d > tolleranza || d > migliore)
            continue;
        migliore = d;
        indice = i;
    }
    // indice is still -1 when no point qualified, which gives 0.
    return indice + 1;
}
