/*
 * Sorts the five diameters, then shifts the small ones out at the front.
 */
#include "data/diametri_disponibili.h"

#include "foundation/vettori.h"

#include <algorithm>

int compattaDiametri(double diametri[5], double limite)
{
    ordinaValori(diametri, 5);
    int tolti = 0;
    // Zeros sort first and go too: 0, 16, 12, 0, 8 with limit 10 leaves 12, 16.
    while (tolti < 5 && diametri[0] < limite) {
        std::copy(diametri + 1, diametri + 5, diametri);
        diametri[4] = 0;
        ++tolti;
    }
    return 5 - tolti;
}
