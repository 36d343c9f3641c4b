// The allowable soil pressure a run checks against: see pressione_adottata.h.
#include "footing/pressione_adottata.h"

#include "footing/dati_calcolo.h"
#include "footing/risul_quz.h"

#include <algorithm>

double PressioneAdottata::limite(double qamm) const
{
    if (!digitata)
        return qamm;
    // With a typed pressure of 2 and a bearing capacity of 1.6 the limit is 1.6 if minimoPortanza
    // is set, otherwise 2.
    return minimoPortanza ? std::min(qamm, tensione) : tensione;
}

PressioneAdottata pressioneAdottata(const DatiCalcolo& d)
{
    PressioneAdottata p;
    p.verificata = d.metodo == MetodoCalcolo::tensioniAmmissibili || d.verifTensTerrSL != 0;
    p.digitata = d.tensTerrManuale != 0;
    // Recorded whether or not a pressure was typed: limite looks at this flag, and at tensione,
    // only when digitata is set.
    p.minimoPortanza = d.tensTerrLimInf != 0;
    p.tensione = d.tensAmmTerr;
    return p;
}

void registraPressioneAdottata(RisulQuz& r, const DatiCalcolo& d)
{
    lista_registrata::scrivi<ListaPressioneAdottata>(r.aggiunti, pressioneAdottata(d));
}

std::optional<PressioneAdottata> pressioneAdottataDi(const RisulQuz& r)
{
    return lista_registrata::leggi<ListaPressioneAdottata>(r.aggiunti);
}
