// Whether a combination's record says the column lifts the footing, with the water's
// pressure on the base taken with the factor its code and family give it.
#include "data/dati_vari.h"
#include "footing/equilibrio.h"
#include "foundation/proprietario.h"
#include "output/out_quzet_rtf.h"

bool OutQuzetRtf::sollevata(const RisulQuz& r, const EquilibrioRegistrato* eq) const
{
    if (eq)
        return r.sollevato(eq->gAcquaSollevamento);
    return r.sollevato(
        fattoriSollevamento(metodoRisultati(), form->datiVari->codiceNormativa, r.idCombSollevamento.famiglia).acqua);
}
