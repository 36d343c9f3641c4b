/*
 * Gathers the factors and terms of a combination's three checks into one record, moves the list of
 * such records to and from the results' added lists, and finds a record again by its table and
 * index.
 */
#include "footing/equilibrio_combinazioni.h"

#include "footing/risul_quz.h"

#include <algorithm>

EquilibrioCombinazione equilibrioCombinazione(const IdCombinazione& tabella, int indice, const EsitoSollevamento& s,
                                              const EsitoScorrimento& sc, const EsitoRibaltamento& rib)
{
    EquilibrioCombinazione e;
    e.id = {tabella, indice};
    e.bordi = rib.termini;
    e.prendiFattori(s, sc);
    return e;
}

void scriviEquilibriCombinazioni(const EquilibriCombinazioni& l, RisulQuz& r)
{
    lista_registrata::scrivi<ListaEquilibrioCombinazioni>(r.aggiunti, l);
}

std::optional<EquilibriCombinazioni> equilibriCombinazioniDi(const RisulQuz& r)
{
    return lista_registrata::leggi<ListaEquilibrioCombinazioni>(r.aggiunti);
}

const EquilibrioCombinazione* cercaEquilibrio(const EquilibriCombinazioni& l, FamigliaCarichi famiglia, int gruppo,
                                              int indice)
{
    // The file of a table is named by its family and group alone.
    const auto e = std::find_if(l.begin(), l.end(), [&](const EquilibrioCombinazione& x) {
        // The approach is not compared: where two approaches share family, group and index, the
        // first in list order is found.
        return x.id.famiglia == famiglia && x.id.gruppo == gruppo && x.id.indice == indice;
    });
    // The pointer looks into l, so it holds only while l lives unchanged.
    return e != l.end() ? &*e : nullptr;
}
