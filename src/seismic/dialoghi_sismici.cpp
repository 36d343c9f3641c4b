/*
 * Holds the one shared set of dialog hooks, created empty on first use.
 */
#include "seismic/dialoghi_sismici.h"

DialoghiSismici& dialoghiSismici()
{
    static DialoghiSismici dialoghi;
    return dialoghi;
}
