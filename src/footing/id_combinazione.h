#pragma once
// The load combination a governing value of the footing checks came from: its approach
// (Approach 1 or 2), its group (1 A1+M1+R1, 2 A2+M2+R2; 1 outside Approach 1)
// and the family of its table. The results record keeps the three as numbers in that
// order, and where it keeps the 1-based index beside them, that index after them (the
// governing bending) or before them in its own order (the largest axial force).
#include "data/approccio_geotecnico.h"
#include "data/famiglia_carichi.h"

#include <array>
#include <cstdint>

struct IdCombinazione {
    ApproccioGeotecnico approccio = ApproccioGeotecnico::approccio1;
    int32_t gruppo = 0;
    FamigliaCarichi famiglia = FamigliaCarichi::nessuna;

    // The numbers of the record's slots, in its order, and back.
    std::array<int32_t, 3> numeri() const
    {
        return {numeroApproccio(approccio), gruppo, static_cast<int32_t>(famiglia)};
    }
    static IdCombinazione daNumeri(const std::array<int32_t, 3>& n)
    {
        return {approccioDaNumero(n[0]), n[1], static_cast<FamigliaCarichi>(n[2])};
    }
};

// Approach, group, family, then the index.
struct IdCombinazioneIndice : IdCombinazione {
    int32_t indice = 0;

    std::array<int32_t, 4> numeri() const
    {
        return {numeroApproccio(approccio), gruppo, static_cast<int32_t>(famiglia), indice};
    }
    static IdCombinazioneIndice daNumeri(const std::array<int32_t, 4>& n)
    {
        return {{approccioDaNumero(n[0]), n[1], static_cast<FamigliaCarichi>(n[2])}, n[3]};
    }
};

// The index, the family, then approach and group.
struct IdCombinazioneNMax : IdCombinazione {
    int32_t indice = 0;

    std::array<int32_t, 4> numeri() const
    {
        return {indice, static_cast<int32_t>(famiglia), numeroApproccio(approccio), gruppo};
    }
    static IdCombinazioneNMax daNumeri(const std::array<int32_t, 4>& n)
    {
        return {{approccioDaNumero(n[2]), n[3], static_cast<FamigliaCarichi>(n[1])}, n[0]};
    }
};
