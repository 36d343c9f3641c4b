#pragma once
// The overturning about each edge of the base. A column that pulls turns the footing about
// every edge, and each edge the check could fail about is printed; the results image holds
// one overturning a direction (that of the smaller factor), so a run keeps the four edges
// beside it, in the list "RIBALTAMENTO" of RisulQuz::aggiunti.
#include "footing/lista_registrata.h"
#include "footing/base_calc.h"
#include "footing/inviluppi_sl.h"

#include <array>
#include <optional>

class RisulQuz;

// The edges in the order of EsitoRibaltamento::fsBordi: the one at -x, at +x, at -y, at +y;
// each the overturning of the smallest ratio Kr / Kr,required about it, Kr 1000 where no
// combination turns the footing about it.
using RibaltamentoBordi = std::array<InviluppoRibaltamento, 4>;

// At the start of a pass: no combination kept, no edge turned.
RibaltamentoBordi ribaltamentoBordiIniziali();
// A combination's overturning about each edge, with the factor its code asks (Fr), folded
// in about the edges it governs.
void piegaRibaltamentoBordi(RibaltamentoBordi& b, const EsitoRibaltamento& e, double Fr, int indice,
                            const IdCombinazione& id);
// Into the results' lists, and back: none where the results hold none (results of an
// earlier version).
void scriviRibaltamentoBordi(const RibaltamentoBordi& b, RisulQuz& r);
std::optional<RibaltamentoBordi> ribaltamentoBordiDi(const RisulQuz& r);

// "RIBALTAMENTO": the overturning about each of the four edges.
struct ListaRibaltamento : Descrizione<"RIBALTAMENTO", RibaltamentoBordi, senzaVersione> {
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        for (auto& r : v) {
            c(CAMPO(r.rapportoKrMin)), c(CAMPO(r.krRichiesto)), c(CAMPO(r.krRibaltamento)), c(CAMPO(r.momentoRibaltante));
            c(CAMPO(r.combRibaltamento), qualsiasiIntero), c(CAMPO(r.idCombRibaltamento));
        }
    }
};
