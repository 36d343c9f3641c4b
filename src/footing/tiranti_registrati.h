#pragma once
// A tall footing's ties as the calculation worked them, among the lists beyond the results
// image (footing/risul_aggiunti.h), for the report to print: "TIRANTE", each direction's
// model and tie (footing/tirante_alto.h), and under a foreign code "ANCORAGGIO_TIRANTE", each
// direction's anchorage beyond its node (footing/regole_estere.h). Each list is led by its
// version; a flag is a whole number 0 or 1. Results without them (written by an earlier
// version), or holding them damaged, keep none.
#include "footing/regole_estere.h"
#include "footing/tirante_alto.h"

#include <array>
#include <optional>

class RisulQuz;

// The model of a direction and the tie it gives.
struct TiranteRegistrato {
    DatiTirante modello;
    Tirante tirante;
};

void scriviTiranti(const std::array<TiranteRegistrato, 2>& t, RisulQuz& r);
std::optional<std::array<TiranteRegistrato, 2>> tirantiDi(const RisulQuz& r);

void scriviAncoraggi(const std::array<AncoraggioTirante, 2>& a, RisulQuz& r);
std::optional<std::array<AncoraggioTirante, 2>> ancoraggiDi(const RisulQuz& r);
