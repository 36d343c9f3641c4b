#pragma once
// The comparisons the equilibrium checks made (uplift, overturning, sliding), as they made
// them: each with its values and factors, so that the report prints what was checked and
// none of it from the job's current code or tables. Kept in the list "EQUILIBRIO" of
// RisulQuz::aggiunti; results of an earlier version have none, and the report says these
// lines were not recorded.
#include "footing/inviluppi_sl.h"
#include "footing/lista_registrata.h"

#include <array>
#include <optional>

class RisulQuz;

struct EquilibrioRegistrato {
    // Overturning: the combinations that lifted the footing, which have none (it rests on no
    // edge), and those that were checked.
    int sollevate = 0, verificate = 0;
    // About each edge, as RibaltamentoBordi: the governing combination and the terms of its
    // factor (its Kr, Kr required and ratio in the list "RIBALTAMENTO").
    std::array<TerminiRibaltamento, 4> bordi = {};
    // Uplift: the factor the water's pressure on the base took.
    double gAcquaSollevamento = 1;
    // Sliding: the factors on tan δ and on the adhesion, and on the water's pressure.
    double gPhiScorrimento = 1, gCoesScorrimento = 1, gAcquaScorrimento = 1;
};

// "EQUILIBRIO", led by its version: the two counts, the uplift's factor, the sliding's
// three, then each edge's terms in TerminiRibaltamento's order.
struct ListaEquilibrio {
    static constexpr const char* nome = "EQUILIBRIO";
    static constexpr std::optional<double> versione = 1;
    using Valore = EquilibrioRegistrato;
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        c(CAMPO(v.sollevate)), c(CAMPO(v.verificate));
        c(CAMPO(v.gAcquaSollevamento));
        c(CAMPO(v.gPhiScorrimento)), c(CAMPO(v.gCoesScorrimento)), c(CAMPO(v.gAcquaScorrimento));
        for (auto& t : v.bordi)
            c(CAMPO(t.Mpesi)), c(CAMPO(t.gPesi)), c(CAMPO(t.N)), c(CAMPO(t.e)), c(CAMPO(t.U)), c(CAMPO(t.gAcqua)),
                c(CAMPO(t.b)), c(CAMPO(t.Mazioni));
    }
};

// The record of a pass's envelopes.
EquilibrioRegistrato equilibrioRegistrato(const std::array<InviluppoRibaltamento, 4>& bordi, int sollevate,
                                          int verificate, const InviluppoSollevamento& sollevamento,
                                          const InviluppoScorrimento& scorrimento);

// Into the results' lists, and back: none where the results hold none.
void scriviEquilibrio(const EquilibrioRegistrato& e, RisulQuz& r);
std::optional<EquilibrioRegistrato> equilibrioDi(const RisulQuz& r);
