/*
 * Turns the build's QUZ_VERSIONE, a comma-separated list of up to four numbers, into the global
 * version array.
 */
#include "foundation/versione_programma.h"

int versioneProgramma[4] = {0, 0, 0, 0};

int leggiVersioneProgramma()
{
#ifdef QUZ_VERSIONE
    const int numeri[4] = {QUZ_VERSIONE};
    for (int i = 0; i < 4; ++i)
        versioneProgramma[i] = numeri[i];
    return 1;
#else
    for (int& n : versioneProgramma)
        n = 0;
    return 0;
#endif
}
