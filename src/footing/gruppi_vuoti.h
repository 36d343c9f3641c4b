#pragma once
// The load tables a run asks for and evaluates none of. Every code asks its ultimate tables
// (Approach 1 two, A1+M1+R1 and A2+M2+R2, NTC 2008 and NTC 2018 6.4.2.1; Approach 2 and the
// other codes one) and, on a seismic site, the seismic one (Approach 1 twice, with the M1 and
// the M2 parameters). A table counts as held only when the run evaluated at least one of its
// combinations: one left empty, or holding only rows without actions (every value below
// 0.1, which the run skips), has the checks it governs not made. The run keeps which, in the
// list "GRUPPI_VUOTI" of RisulQuz::aggiunti, for the report to say and count.
#include "footing/id_combinazione.h"
#include "footing/lista_registrata.h"

#include <optional>
#include <vector>

class RisulQuz;

// A table without an evaluated combination and the checks it would have governed: the
// bearing capacity (every ultimate and seismic table of a limit-state run), the soil
// pressure, the sliding and the overturning where the code asks a factor of them, and the
// structural checks of the sections where the code takes that table's combinations for them.
struct GruppoVuoto {
    IdCombinazione id;
    bool caricoLimite = true;
    bool scorrimento = false;
    bool ribaltamento = false;
    bool strutturali = false;
    bool pressioni = true;
};

using GruppiVuoti = std::vector<GruppoVuoto>;

// "GRUPPI_VUOTI", led by its version: each table in turn, its combination's numbers
// (approach, group, family), then the flags of the bearing capacity, the sliding, the
// overturning, the structural checks and the soil pressure. Version 1 (the first three flags
// alone, the empty A2+M2+R2 table only) is refused as not recorded. A run asks at most four
// tables (two ultimate, the seismic one twice): a longer list is no run's.
struct ListaGruppiVuoti : Descrizione<"GRUPPI_VUOTI", GruppiVuoti, 2> {
    static constexpr bool ripetuta = true;
    static constexpr size_t massimoElementi = 4;
    template <class V, class C>
    static void campi(V& g, C& c)
    {
        c(CAMPO(g.id)), c(CAMPO(g.caricoLimite)), c(CAMPO(g.scorrimento)), c(CAMPO(g.ribaltamento)),
            c(CAMPO(g.strutturali)), c(CAMPO(g.pressioni));
    }
};

// Into the results' lists (always, none included, so that a missing list tells results that
// did not record it), and back: none where the results hold none or not such a list (results
// of an earlier version, or damaged), which the report says not recorded.
void scriviGruppiVuoti(const GruppiVuoti& g, RisulQuz& r);
std::optional<GruppiVuoti> gruppiVuotiDi(const RisulQuz& r);
