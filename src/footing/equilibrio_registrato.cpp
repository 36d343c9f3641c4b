/*
 * Copies the terms and factors of a pass's envelopes into one record, and writes that record to
 * the results' added lists or reads it back.
 */
#include "footing/equilibrio_registrato.h"

#include "footing/risul_quz.h"

EquilibrioRegistrato equilibrioRegistrato(const std::array<InviluppoRibaltamento, 4>& bordi, int sollevate,
                                          int verificate, const InviluppoSollevamento& sollevamento,
                                          const InviluppoScorrimento& scorrimento)
{
    EquilibrioRegistrato e;
    e.sollevate = sollevate;
    e.verificate = verificate;
    // Entry j is the same edge on both sides, so the caller passes the envelopes in the record's
    // order: -x, +x, -y, +y.
    for (size_t j = 0; j < bordi.size(); ++j)
        e.bordi[j] = bordi[j].termini;
    e.prendiFattori(sollevamento, scorrimento);
    return e;
}

void scriviEquilibrio(const EquilibrioRegistrato& e, RisulQuz& r)
{
    lista_registrata::scrivi<ListaEquilibrio>(r.aggiunti, e);
}

std::optional<EquilibrioRegistrato> equilibrioDi(const RisulQuz& r)
{
    return lista_registrata::leggi<ListaEquilibrio>(r.aggiunti);
}
