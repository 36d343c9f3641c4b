// A tall footing's ties as the calculation worked them: see tiranti_registrati.h.
#include "footing/tiranti_registrati.h"

#include "footing/risul_quz.h"

// Each list is written and read through one descriptor, whose campi names the fields for both
// ways, and both lists share r.aggiunti.
void scriviTiranti(const std::array<TiranteRegistrato, 2>& t, RisulQuz& r)
{
    lista_registrata::scrivi<ListaTiranti>(r.aggiunti, t);
}

std::optional<std::array<TiranteRegistrato, 2>> tirantiDi(const RisulQuz& r)
{
    // ListaTiranti leaves out the column section's widths, so dati.pilastro does not get them back
    // from here.
    return lista_registrata::leggi<ListaTiranti>(r.aggiunti);
}

void scriviAncoraggi(const std::array<AncoraggioTirante, 2>& a, RisulQuz& r)
{
    lista_registrata::scrivi<ListaAncoraggi>(r.aggiunti, a);
}

std::optional<std::array<AncoraggioTirante, 2>> ancoraggiDi(const RisulQuz& r)
{
    return lista_registrata::leggi<ListaAncoraggi>(r.aggiunti);
}
