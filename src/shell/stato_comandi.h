#pragma once
// What the menus and tool bars show: for each row of the command table whether it is
// visible and enabled, and the action its number reaches. A command whose target is not
// part of the program yet has no action and is shown disabled.
#include "shell/tabella_comandi.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class StatoComandi {
public:
    StatoComandi();

    struct Stato {
        bool visibile = true;
        bool abilitato = true;
    };
    // Every row of that menu with that number (a menu item and its tool button).
    void abilita(Menu menu, int numero, bool si);
    void mostra(Menu menu, int numero, bool si);
    bool abilitato(Menu menu, int numero) const;
    // A row by its item or button name; nullptr when none.
    const Stato* perNome(const std::string& nome) const;
    const Stato& stato(size_t riga) const { return stati_[riga]; }

    void registra(Menu menu, int numero, std::function<void()> azione);
    bool disponibile(Menu menu, int numero) const;
    // Runs the command's action; false when it has none. A command of a guarded menu runs
    // only when the guard lets it (the guard says why not).
    bool esegui(Menu menu, int numero);
    // The guard of a menu's commands: given the command's number, true to let it run.
    void proteggi(Menu menu, std::function<bool(int numero)> guardia);
    // Shown enabled: visible, enabled by the rules, and with an action.
    bool attivo(size_t riga) const;

private:
    std::vector<Stato> stati_;
    std::map<std::pair<Menu, int>, std::function<void()>> azioni_;
    std::map<Menu, std::function<bool(int)>> guardie_;
};
