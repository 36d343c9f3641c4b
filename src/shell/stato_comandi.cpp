/*
 * Keeps the state of the commands in two forms: visible and enabled flags by row of
 * tabellaComandi, actions and guards by menu and number. One number may cover several rows, so the
 * setters scan the whole table while esegui needs one map lookup. esegui does not look at the
 * flags; attivo joins both forms for display.
 */
#include "shell/stato_comandi.h"

#include <cstring>

StatoComandi::StatoComandi() : stati_(tabellaComandi().size()) {}

void StatoComandi::abilita(Menu menu, int numero, bool si)
{
    const auto& righe = tabellaComandi();
    for (size_t i = 0; i < righe.size(); ++i)
        if (righe[i].menu == menu && righe[i].numero == numero)
            stati_[i].abilitato = si;
}

void StatoComandi::mostra(Menu menu, int numero, bool si)
{
    const auto& righe = tabellaComandi();
    for (size_t i = 0; i < righe.size(); ++i)
        if (righe[i].menu == menu && righe[i].numero == numero)
            stati_[i].visibile = si;
}

bool StatoComandi::abilitato(Menu menu, int numero) const
{
    const auto& righe = tabellaComandi();
    for (size_t i = 0; i < righe.size(); ++i)
        if (righe[i].menu == menu && righe[i].numero == numero)
            return stati_[i].abilitato;
    return false;
}

// The pointer aims into stati_, whose size is fixed in the constructor, so it holds as long as
// this object does. The comparison is case-sensitive.
const StatoComandi::Stato* StatoComandi::perNome(const std::string& nome) const
{
    const auto& righe = tabellaComandi();
    for (size_t i = 0; i < righe.size(); ++i)
        if ((righe[i].voce && nome == righe[i].voce) || (righe[i].pulsante && nome == righe[i].pulsante))
            return &stati_[i];
    return nullptr;
}

void StatoComandi::registra(Menu menu, int numero, std::function<void()> azione)
{
    azioni_[{menu, numero}] = std::move(azione);
}

bool StatoComandi::disponibile(Menu menu, int numero) const
{
    return azioni_.count({menu, numero}) > 0;
}

bool StatoComandi::esegui(Menu menu, int numero)
{
    auto it = azioni_.find({menu, numero});
    if (it == azioni_.end())
        return false;
    auto azione = it->second;  // the action may register others meanwhile
    auto guardia = guardie_.find(menu);
    // A refusal by the guard still returns true: false means only that no action is registered.
    if (guardia != guardie_.end() && !guardia->second(numero))
        return true;
    azione();
    return true;
}

void StatoComandi::proteggi(Menu menu, std::function<bool(int)> guardia)
{
    guardie_[menu] = std::move(guardia);
}

bool StatoComandi::attivo(size_t riga) const
{
    const RigaComando& r = tabellaComandi()[riga];
    return stati_[riga].visibile && stati_[riga].abilitato && disponibile(r.menu, r.numero);
}
