#include "footing/aree_richieste.h"

#include "footing/risul_quz.h"

#include <cmath>

namespace {
constexpr const char* nomeLista = "AREE_RICHIESTE";
}

void scriviAreeRichieste(const AreeRichieste& a, RisulQuz& r)
{
    r.aggiunti[nomeLista] = {a[0], a[1]};
}

AreeRichieste areeRichiesteDi(const RisulQuz& r)
{
    const auto l = r.aggiunti.find(nomeLista);
    if (l == r.aggiunti.end() || l->second.size() != 2)
        return areeRichiesteIgnote;
    AreeRichieste a = areeRichiesteIgnote;
    for (size_t k = 0; k < a.size(); ++k)
        if (std::isfinite(l->second[k]) && l->second[k] >= 0)
            a[k] = l->second[k];
    return a;
}
