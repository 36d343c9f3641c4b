#pragma once
// The largest action a load combination may carry: 1e9 kg (about 9.8 million kN) and
// 1e9 kg·m, far beyond any footing, yet small enough that the footing's dimensions,
// areas and their squares stay finite and inside the geometry's guard. A larger or
// non-finite value is a typing slip or a damaged file, never a load.
#include "data/dati_soll.h"

#include <cmath>

constexpr double azioneMassima = 1e9;   // kg, kg·m

inline bool azioneValida(double valore)
{
    // The bound typed in another unit comes back a rounding above it: still the bound.
    return std::isfinite(valore) && std::fabs(valore) <= azioneMassima * (1 + 1e-12);
}

// The first combination of the table with an action that is not valid (only the actions
// the table carries); -1 when all are.
inline int combinazioneNonValida(const DatiSoll& t)
{
    for (int i = 0; i < t.numComb && i < static_cast<int>(t.N.size()); ++i) {
        const auto k = static_cast<size_t>(i);
        bool valida = azioneValida(t.N[k]) && azioneValida(t.Mx[k]) && azioneValida(t.My[k]);
        if (t.conTaglio == 1)
            valida = valida && azioneValida(t.Tx[k]) && azioneValida(t.Ty[k]);
        if (t.conTorsione == 1)
            valida = valida && azioneValida(t.Mt[k]);
        if (!valida)
            return i;
    }
    return -1;
}
