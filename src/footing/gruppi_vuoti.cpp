#include "footing/gruppi_vuoti.h"

#include "footing/calc_arma_quzeto.h"
#include "footing/dati_calcolo.h"
#include "footing/risul_quz.h"

bool tabellaValutata(const TabellaCarichi& t)
{
    for (int i = 0; i < t.numComb; ++i)
        if (!CalcArmaQuzeto::combinazioneVuota(t, i))
            return true;
    return false;
}

void scriviGruppiVuoti(const GruppiVuoti& g, RisulQuz& r)
{
    lista_registrata::scrivi<ListaGruppiVuoti>(r.aggiunti, g);
}

std::optional<GruppiVuoti> gruppiVuotiDi(const RisulQuz& r)
{
    return lista_registrata::leggi<ListaGruppiVuoti>(r.aggiunti);
}
