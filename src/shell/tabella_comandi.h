#pragma once
// Every menu item and tool button of the main window with its command number, its caption
// (text N) and hint (text N+1, or the text given), its menu and its tool bar.
#include <vector>

enum class Menu { File, Dati, Calcoli, Risultati, Utilita, Opzioni, Guida, Temi };

constexpr int nessunaBarra = -1;
enum Barra { BarraStandard = 0, BarraDati, BarraCalcoli, BarraRisultati };

struct RigaComando {
    int numero;
    Menu menu;
    const char* voce;      // menu item, or nullptr when only a tool button carries it
    const char* pulsante;  // tool button, or nullptr
    int testo;             // caption
    int suggerimento;      // hint; 0 means text N+1
    int barra;             // tool bar of the button
    const char* sottomenu; // the submenu that holds the item, nullptr for the menu itself

    int testoSuggerimento() const { return suggerimento ? suggerimento : testo + 1; }
};

// The rows in the order the main form sets them; the Help rows come last.
const std::vector<RigaComando>& tabellaComandi();

// A menu or submenu with its caption text (hint text N+1); 0 for the two whose caption
// is not a text of the table: the Help menu and the maker's web-site submenu.
struct RigaSottomenu {
    const char* nome;
    int testo;
    const char* genitore;  // nullptr for a menu of the menu bar
};
const std::vector<RigaSottomenu>& tabellaSottomenu();

// The name of the menu that holds a command's items.
const char* nomeMenu(Menu menu);
