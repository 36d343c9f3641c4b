#include "output/registro_verdetti.h"

#include <algorithm>
#include <utility>

void RegistroVerdetti::registra(EsitoVerifica esito, std::string motivo)
{
    verdetti_.push_back({esito, std::move(motivo), dettaglio_});
}

void RegistroVerdetti::unisci(size_t inizio)
{
    if (inizio + 1 >= verdetti_.size())
        return;
    const auto primo = verdetti_.begin() + static_cast<std::ptrdiff_t>(inizio);
    auto con = [&](EsitoVerifica e) {
        return std::find_if(primo, verdetti_.end(), [e](const VerdettoVerifica& v) { return v.esito == e; });
    };
    auto scelto = con(EsitoVerifica::negativa);
    if (scelto == verdetti_.end())
        scelto = con(EsitoVerifica::nonEseguita);
    if (scelto == verdetti_.end())
        scelto = primo;
    VerdettoVerifica uno = std::move(*scelto);
    verdetti_.erase(primo, verdetti_.end());
    verdetti_.push_back(std::move(uno));
}

int RegistroVerdetti::conta(EsitoVerifica esito) const
{
    return static_cast<int>(std::count_if(verdetti_.begin(), verdetti_.end(), [esito](const VerdettoVerifica& v) {
        return v.esito == esito && !v.dettaglio;
    }));
}
