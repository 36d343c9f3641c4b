#pragma once
// The comparisons the equilibrium checks made (uplift, overturning, sliding), as they made
// them: each with its values and factors, so that the report prints what was checked and
// none of it from the job's current code or tables. Kept in the list "EQUILIBRIO" of
// RisulQuz::aggiunti; results of an earlier version have none, and the report says these
// lines were not recorded.
#include "footing/fattori_equilibrio.h"
#include "footing/inviluppi_sl.h"
#include "footing/lista_registrata.h"

#include <array>
#include <optional>

class RisulQuz;

// The envelope's: about each edge, as RibaltamentoBordi, the governing combination's terms
// (its Kr, Kr required and ratio in the list "RIBALTAMENTO").
struct EquilibrioRegistrato : FattoriEquilibrio {
    // Overturning: the combinations that lifted the footing, which have none (it rests on no
    // edge), and those that were checked.
    int sollevate = 0, verificate = 0;
};

// "EQUILIBRIO", led by its version: the two counts, then the factors.
struct ListaEquilibrio : Descrizione<"EQUILIBRIO", EquilibrioRegistrato, 1> {
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        c(CAMPO(v.sollevate)), c(CAMPO(v.verificate));
        FattoriEquilibrio::campi(v, c);
    }
};

// The record of a pass's envelopes.
EquilibrioRegistrato equilibrioRegistrato(const std::array<InviluppoRibaltamento, 4>& bordi, int sollevate,
                                          int verificate, const InviluppoSollevamento& sollevamento,
                                          const InviluppoScorrimento& scorrimento);

// Into the results' lists, and back: none where the results hold none.
void scriviEquilibrio(const EquilibrioRegistrato& e, RisulQuz& r);
std::optional<EquilibrioRegistrato> equilibrioDi(const RisulQuz& r);
