/*
 * Collects the verdicts of a report's checks in the order they are written and folds the several
 * verdicts of one check into one. Checks opened but not yet closed form a stack: a new verdict
 * takes its name, section and combination from the innermost one, or only the current combination
 * when none is open. Closing a check merges what it recorded since it opened, so totals are right
 * only once the open checks are closed.
 */
#include "output/registro_verdetti.h"

#include <algorithm>
#include <utility>

const char* nomeVerifica(NomeVerifica v)
{
    // The switch has no default, so a value outside the enumerators falls through to the "?" after
    // it.
    switch (v) {
    case NomeVerifica::nessuna: return "nessuna";
    case NomeVerifica::pressioni: return "pressioni";
    case NomeVerifica::caricoLimite: return "caricoLimite";
    case NomeVerifica::ribaltamento: return "ribaltamento";
    case NomeVerifica::sollevamento: return "sollevamento";
    case NomeVerifica::scorrimento: return "scorrimento";
    case NomeVerifica::equilibrio: return "equilibrio";
    case NomeVerifica::tabelle: return "tabelle";
    case NomeVerifica::strutturali: return "strutturali";
    case NomeVerifica::flessione: return "flessione";
    case NomeVerifica::taglio: return "taglio";
    case NomeVerifica::sbalzo: return "sbalzo";
    case NomeVerifica::tirante: return "tirante";
    case NomeVerifica::puntoni: return "puntoni";
    case NomeVerifica::tensioneTirante: return "tensioneTirante";
    case NomeVerifica::ancoraggio: return "ancoraggio";
    case NomeVerifica::regoleEstere: return "regoleEstere";
    case NomeVerifica::deformazioneNetta: return "deformazioneNetta";
    case NomeVerifica::sviluppo: return "sviluppo";
    case NomeVerifica::tensioniSle: return "tensioniSle";
    case NomeVerifica::fessure: return "fessure";
    case NomeVerifica::punzonamento: return "punzonamento";
    case NomeVerifica::taglioBidirezionale: return "taglioBidirezionale";
    case NomeVerifica::bicchiere: return "bicchiere";
    case NomeVerifica::valoriNumerici: return "valoriNumerici";
    }
    return "?";
}

void RegistroVerdetti::registra(EsitoVerifica esito, std::string motivo, bool detto)
{
    VerdettoVerifica v{esito, std::move(motivo), dettaglio_, detto};
    if (aperte_.empty()) {
        v.combinazione = combinazione_;
    } else {
        // The combination is the one fixed when the check opened, so changing the current
        // combination meanwhile does not keep chiudi from matching these verdicts.
        v.verifica = aperte_.back().verifica;
        v.sezione = aperte_.back().sezione;
        v.combinazione = aperte_.back().combinazione;
    }
    verdetti_.push_back(std::move(v));
}

void RegistroVerdetti::apri(NomeVerifica verifica, int sezione)
{
    apri(verifica, sezione, combinazione_);
}

void RegistroVerdetti::apri(NomeVerifica verifica, int sezione, const CombinazioneVerdetto& c)
{
    // The start is kept as an index because the vector may reallocate as verdicts are added. An
    // inner check erases only from its own start onwards, so the outer index stays valid.
    aperte_.push_back({verifica, sezione, c, verdetti_.size()});
}

void RegistroVerdetti::chiudi()
{
    if (aperte_.empty())
        return;
    const Aperta a = aperte_.back();
    aperte_.pop_back();
    // The check's own verdicts since it opened; those of a check opened inside it stay.
    const auto primo = verdetti_.begin() + static_cast<std::ptrdiff_t>(a.inizio);
    auto suo = [&](const VerdettoVerifica& v) {
        return v.verifica == a.verifica && v.sezione == a.sezione && v.combinazione == a.combinazione;
    };
    const auto dove = std::find_if(primo, verdetti_.end(), suo);
    // With no verdict or a single one there is nothing to merge, and the list stays untouched.
    if (std::count_if(dove, verdetti_.end(), suo) < 2)
        return;
    auto con = [&](EsitoVerifica e) {
        return std::find_if(dove, verdetti_.end(), [&](const VerdettoVerifica& v) { return suo(v) && v.esito == e; });
    };
    // The worst outcome wins and keeps its own reason: positive, not made, negative leaves the
    // negative one.
    auto scelto = con(EsitoVerifica::negativa);
    if (scelto == verdetti_.end())
        scelto = con(EsitoVerifica::nonEseguita);
    if (scelto == verdetti_.end())
        scelto = dove;
    VerdettoVerifica uno = *scelto;
    uno.detto = std::any_of(dove, verdetti_.end(), [&](const VerdettoVerifica& v) { return suo(v) && v.esito == uno.esito && v.detto; });
    // Taken before the erase, which invalidates iterators. Nothing ahead of the first match is
    // removed, so the merged verdict goes back to that same place.
    const auto pos = dove - verdetti_.begin();
    verdetti_.erase(std::remove_if(primo, verdetti_.end(), suo), verdetti_.end());
    verdetti_.insert(verdetti_.begin() + pos, std::move(uno));
}

int RegistroVerdetti::conta(EsitoVerifica esito) const
{
    return static_cast<int>(std::count_if(verdetti_.begin(), verdetti_.end(), [esito](const VerdettoVerifica& v) {
        return v.esito == esito && !v.dettaglio;
    }));
}
