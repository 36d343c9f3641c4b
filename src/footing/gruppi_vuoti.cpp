/*
 * Writing and reading share the one description ListaGruppiVuoti, so both agree on the list's
 * layout.
 */
#include "footing/gruppi_vuoti.h"

#include "footing/risul_quz.h"

void scriviGruppiVuoti(const GruppiVuoti& g, RisulQuz& r)
{
    lista_registrata::scrivi<ListaGruppiVuoti>(r.aggiunti, g);
}

std::optional<GruppiVuoti> gruppiVuotiDi(const RisulQuz& r)
{
    return lista_registrata::leggi<ListaGruppiVuoti>(r.aggiunti);
}
