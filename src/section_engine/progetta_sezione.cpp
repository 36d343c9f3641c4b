/*
 * Runs one design on private copies of the material and the combinations, and turns plain lists of
 * moments and shears into the combinations it takes. The engine writes its record straight into
 * the result and its bars into a work list; the messages, the bars and the side areas are gathered
 * once the design has ended.
 */
#include "section_engine/progetta_sezione.h"

#include "section_engine/lasciato_dal_motore.h"
#include "sections/risul_sez2.h"

#include <algorithm>

ProgettoSezione progettaSezione(const FormaSez& forma, const MaterialeSezione& materiale,
                                CombinazioniSezione combinazioni, const OpzioniCalcSl& opzioniSl,
                                const OpzioniCalcComm& opzioni)
{
    // The engine keeps working through pointers into this list, so it must outlive calc.
    FerriLavoro ferri(Barre{});
    MaterialeSezione m = materiale;
    auto servizio = [](std::optional<DatiSoll>& t) { return t ? &*t : nullptr; };

    ProgettoSezione p;
    EsitoSezione& e = p.esito;
    CalcSl calc(&e.risultati, &ferri.n, ferri.aree.data(), ferri.pPosizioni.data(), &m, forma,
                &combinazioni.ultime, servizio(combinazioni.rare), servizio(combinazioni.frequenti),
                servizio(combinazioni.quasiPermanenti), opzioniSl, opzioni);
    e.esito = calc.progetta();
    lasciatoDalMotore(calc, combinazioni, e);
    p.barre = ferri.barre();
    p.areeLati = calc.areeFerriIntermedi();
    p.areeSpigoli = calc.areeFerriSpigoli();
    return p;
}

DatiSoll combinazioniFlessione(const std::vector<double>& momenti, const std::vector<double>& tagli)
{
    const int n = static_cast<int>(momenti.size());
    // An empty list still gets room for one combination, while numComb stays 0.
    DatiSoll t(nullptr, 1, 0, std::max(n, 1) + 1);
    t.numComb = n;
    for (int i = 0; i < n; ++i) {
        // A negative Mx stretches the bottom.
        t.Mx[i] = -momenti[i];
        if (i < static_cast<int>(tagli.size()))
            t.Ty[i] = tagli[i];
    }
    return t;
}
