/*
 * Runs the limit-state engine CalcSl on private copies of the bars, the material and the
 * combinations, and gathers what it leaves in an EsitoSezione. The overload that takes a bare
 * shape analyses it and then calls the main one. There the engine is built on pointers into local
 * objects, seeded with a design's state when one is given, run, and read out last. The reading
 * moves the service tables away, so nothing may use them after it.
 */
#include "section_engine/verifica_sezione.h"

#include "section_engine/lasciato_dal_motore.h"

#include <algorithm>
#include <utility>

Barre Barre::prime(int n, const Punto2D* const* posizioni, const double* aree)
{
    Barre b;
    for (int i = 0; i < n; ++i) {
        b.posizioni.push_back(*posizioni[i]);
        b.aree.push_back(aree[i]);
    }
    return b;
}

// Both vectors get their full size here and must never grow or shrink: pPosizioni points at the
// elements of posizioni, and a reallocation would leave those pointers dangling. Bars past
// maxFerri are left out, and barre must hold a position for each area.
FerriLavoro::FerriLavoro(const Barre& barre)
    : posizioni(CalcComm::maxFerri), aree(CalcComm::maxFerri, 0.0)
{
    for (Punto2D& p : posizioni)
        pPosizioni.push_back(&p);
    n = std::min(static_cast<int>(barre.aree.size()), CalcComm::maxFerri);
    std::copy_n(barre.posizioni.begin(), n, posizioni.begin());
    std::copy_n(barre.aree.begin(), n, aree.begin());
}

EsitoSezione verificaSezione(const SezioneDaVerificare& sezione, const Barre& barre,
                             CombinazioniSezione combinazioni, const OpzioniVerifica& opzioni,
                             const StatoDiProgetto* stato)
{
    // The engine works on arrays with room for every bar it may place; it turns the
    // ultimate combinations into the principal frame and marks the service ones without
    // actions in place: on copies here.
    FerriLavoro ferri(barre);
    MaterialeSezione m = sezione.materiale;
    // An absent service table becomes a null pointer; a present one is edited in place inside
    // combinazioni, which lives until the return.
    auto servizio = [](std::optional<DatiSoll>& t) { return t ? &*t : nullptr; };

    EsitoSezione e;
    CalcSl calc(&e.risultati, &ferri.n, ferri.aree.data(), ferri.pPosizioni.data(), &m,
                sezione.forma, sezione.analizzata, &combinazioni.ultime,
                servizio(combinazioni.rare), servizio(combinazioni.frequenti),
                servizio(combinazioni.quasiPermanenti), opzioni.sl, opzioni.comm);
    if (stato) {
        // The design's own engine set the section up and told its messages already.
        calc.dimenticaMessaggi();
        // The engine already holds the address of this record, so the assignment fills it in place
        // and must come before the run.
        e.risultati = stato->risultati;
        calc.impostaLayoutLati(stato->perLato);
        calc.usaCacheDominio(&stato->cache);
    }
    e.esito = calc._verificheNew(opzioni.progetto ? 1 : 0, ModoVerifica::armaturaRichiesta);
    lasciatoDalMotore(calc, combinazioni, e);
    return e;
}

void lasciatoDalMotore(const CalcSl& calc, CombinazioniSezione& combinazioni, EsitoSezione& e)
{
    e.messaggi = calc.messaggi();
    e.regioneFinale = calc.regioneUltimoPiano();
    e.senzaBracci = calc.senzaBracciTaglio();
    e.ultimi = calc.ultimiTaglioTorsione();
    // The engine still points at these tables, so they are moved out only once its run is over.
    e.rare = std::move(combinazioni.rare);
    e.frequenti = std::move(combinazioni.frequenti);
    e.quasiPermanenti = std::move(combinazioni.quasiPermanenti);
}

EsitoSezione verificaSezione(const FormaSez& forma, const Barre& barre,
                             const MaterialeSezione& materiale, CombinazioniSezione combinazioni,
                             const OpzioniCalcSl& opzioniSl, const OpzioniCalcComm& opzioni)
{
    // The braces below keep references, so the analysis needs a name that outlives the call.
    const SezioneAnalizzata analizzata = analizzaSezione(forma, CalcComm::maxLati);
    return verificaSezione({forma, analizzata, materiale}, barre, std::move(combinazioni),
                           {opzioniSl, opzioni, false});
}
