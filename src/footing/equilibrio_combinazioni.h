#pragma once
// The equilibrium checks of each combination (uplift, sliding, overturning about each edge)
// as the run made them: the factors and terms the report's per-combination lines print, so
// that none of them is taken from the job's current code or soil. Kept in the list
// "EQUILIBRIO_COMBINAZIONI" of RisulQuz::aggiunti, one element per combination checked of
// every load table, beside the per-combination files, whose records keep their layout.
// Results of an earlier version have none, and the report says these lines were not
// recorded.
#include "data/dati_soll.h"
#include "footing/base_calc.h"
#include "footing/fattori_equilibrio.h"
#include "footing/id_combinazione.h"
#include "footing/lista_registrata.h"

#include <array>
#include <optional>
#include <vector>

class RisulQuz;

struct EquilibrioCombinazione : FattoriEquilibrio {
    // The load table (approach, group, family) and the combination's 1-based index in it.
    IdCombinazioneIndice id;
};

using EquilibriCombinazioni = std::vector<EquilibrioCombinazione>;

// "EQUILIBRIO_COMBINAZIONI", led by its version: each combination in turn, its numbers
// (approach, group, family, index), then its factors. A run checks at most four tables (two
// ultimate, the seismic one twice), each of at most the combinations a job's table holds.
struct ListaEquilibrioCombinazioni : Descrizione<"EQUILIBRIO_COMBINAZIONI", EquilibriCombinazioni, 1> {
    static constexpr bool ripetuta = true;
    static constexpr size_t massimoElementi = 4 * static_cast<size_t>(combinazioniPerTabella);
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        c(CAMPO(v.id));
        FattoriEquilibrio::campi(v, c);
    }
};

// The record of combination indice of a table, from its three checks.
EquilibrioCombinazione equilibrioCombinazione(const IdCombinazione& tabella, int indice, const EsitoSollevamento& s,
                                              const EsitoScorrimento& sc, const EsitoRibaltamento& rib);

// Into the results' lists, and back: none where the results hold none.
void scriviEquilibriCombinazioni(const EquilibriCombinazioni& l, RisulQuz& r);
std::optional<EquilibriCombinazioni> equilibriCombinazioniDi(const RisulQuz& r);

// The record of combination indice of the table of family and group (the per-combination
// file's); none where the list holds none.
const EquilibrioCombinazione* cercaEquilibrio(const EquilibriCombinazioni& l, FamigliaCarichi famiglia, int gruppo,
                                              int indice);
