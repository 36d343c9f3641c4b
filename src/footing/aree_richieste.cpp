#include "footing/aree_richieste.h"

#include "footing/risul_quz.h"

#include <cmath>

void scriviAreeRichieste(const AreeRichieste& a, RisulQuz& r)
{
    lista_registrata::scrivi<ListaAreeRichieste>(r.aggiunti, a);
}

AreeRichieste areeRichiesteDi(const RisulQuz& r)
{
    const std::optional<AreeRichieste> l = lista_registrata::leggi<ListaAreeRichieste>(r.aggiunti);
    AreeRichieste a = areeRichiesteIgnote;
    // An area is a number not below 0; anything else was not found.
    for (size_t k = 0; l && k < a.size(); ++k)
        if (std::isfinite((*l)[k]) && (*l)[k] >= 0)
            a[k] = (*l)[k];
    return a;
}
