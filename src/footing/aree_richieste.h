#pragma once
// The bottom area each direction of a footing needs, as its calculation found it: the area
// its section needs for its moments, or its tie for a tall footing's force (cm²). The results
// image has no room for it: a run keeps it beside the image, in the list "AREE_RICHIESTE" of
// RisulQuz::aggiunti, for the report, the drawing and the check of the central band a
// foreign code asks (footing/regole_estere.h).
#include "footing/lista_registrata.h"

#include <array>

class RisulQuz;

// Direction 1 (the x bars) and 2; negative where the run did not find it.
using AreeRichieste = std::array<double, 2>;
constexpr AreeRichieste areeRichiesteIgnote = {-1, -1};

void scriviAreeRichieste(const AreeRichieste& a, RisulQuz& r);
// Those of the results; unknown where the results hold none (results of an earlier version)
// or a value that is not an area.
AreeRichieste areeRichiesteDi(const RisulQuz& r);

// "AREE_RICHIESTE": the bottom area each direction needs (footing/aree_richieste.h).
struct ListaAreeRichieste : Descrizione<"AREE_RICHIESTE", std::array<double, 2>, senzaVersione> {
    template <class V, class C>
    static void campi(V& a, C& c)
    {
        c("aree", a);
    }
};
