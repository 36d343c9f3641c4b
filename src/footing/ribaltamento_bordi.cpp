/*
 * Keeps the governing overturning about each base edge: a pass starts from
 * ribaltamentoBordiIniziali, folds in its combinations one by one, then records the envelope in
 * the results' lists, where it can be read back.
 */
#include "footing/ribaltamento_bordi.h"

#include "footing/risul_quz.h"

RibaltamentoBordi ribaltamentoBordiIniziali()
{
    RibaltamentoBordi b;
    for (InviluppoRibaltamento& r : b) {
        r.rapportoKrMin = 1500.0;
        r.krRibaltamento = 1000.0;
    }
    return b;
}

void piegaRibaltamentoBordi(RibaltamentoBordi& b, const EsitoRibaltamento& e, double Fr, int indice,
                            const IdCombinazione& id)
{
    // The ratio below divides by Fr, so a zero factor leaves every edge unchanged.
    if (Fr == 0)
        return;
    for (size_t j = 0; j < b.size(); ++j) {
        const double F = e.fsBordi[j], M = e.ribBordi[j];
        if (!governaRibaltamento(F / Fr, M, b[j]))
            continue;
        b[j] = {F / Fr, Fr, F, M, indice, id, e.termini[j]};
    }
}

void scriviRibaltamentoBordi(const RibaltamentoBordi& b, RisulQuz& r)
{
    lista_registrata::scrivi<ListaRibaltamento>(r.aggiunti, b);
}

std::optional<RibaltamentoBordi> ribaltamentoBordiDi(const RisulQuz& r)
{
    return lista_registrata::leggi<ListaRibaltamento>(r.aggiunti);
}
