/*
 * Holds the fixed description of the main window's commands and menus as two constant tables and
 * one name lookup. A command row points by name to the submenu that holds it, and tabellaSottomenu
 * gives that submenu's caption and parent; rows without a submenu belong directly to the menu
 * nomeMenu returns. StatoComandi keeps its flags in a vector parallel to the command rows, so a
 * row's position is its identity at run time, while menu and number together select the action.
 */
#include "shell/tabella_comandi.h"

namespace {
// Stands in the rows that have no tool button: in this table a null button name and this value go
// together, and a new row should keep the pair consistent.
constexpr int nb = nessunaBarra;
}

// The table is built at the first call and lives until the program ends, so references to it and
// to its rows stay valid. Callers may store a row index, since nothing changes the rows
// afterwards.
const std::vector<RigaComando>& tabellaComandi()
{
    using M = Menu;
    // A number is unique only within its menu, and not even there: 1 is both a Temi and a Guida
    // command, while Guida 5 has one row for the menu item and one for the tool button, so that
    // each has its own caption. That button gives its hint, 10646, outright, because its caption
    // 10655 plus one would be another text; the item reaches the same hint as 10645 + 1. Numbers
    // are not in ascending order (331 stands between 323 and 324), so a search must scan. Each row
    // has at least one of the two names.
    static const std::vector<RigaComando> righe = {
        {101, M::File, "MnFileNew", "ToolButtonNew", 20127, 0, BarraStandard, nullptr},
        {102, M::File, "MnFileOpen", "ToolButtonOpen", 20129, 0, BarraStandard, nullptr},
        {104, M::File, "MnFileSave", "ToolButtonSave", 20133, 0, BarraStandard, nullptr},
        {105, M::File, "MnFileSaveAs", nullptr, 20135, 0, nb, nullptr},
        {106, M::File, "MnFileGui", nullptr, 20137, 0, nb, nullptr},
        {107, M::File, "MnFileExit", "ToolButtonExit", 20139, 0, BarraStandard, nullptr},
        {211, M::File, nullptr, "ToolButtonDatiCalcSucc", 20146, 0, BarraStandard, nullptr},

        {321, M::Dati, "MnDatiInSucc", "ToolButtonDatiSucc", 20155, 0, BarraDati, nullptr},
        {322, M::Dati, "MnDatiNorma", "ToolButtonDatiNorma", 20157, 0, BarraDati, nullptr},
        {323, M::Dati, "MnDatiSismici", "ToolButtonDatiSismici", 20159, 0, BarraDati, nullptr},
        {331, M::Dati, "MnDatiAltri", "ToolButtonDatiAltri", 20175, 0, BarraDati, nullptr},
        {324, M::Dati, "MnDatiMaterial", "ToolButtonMateriali", 20161, 0, BarraDati, nullptr},
        {325, M::Dati, "MnDatiForma", "ToolbuttonDatiForma", 20163, 0, BarraDati, nullptr},
        {326, M::Dati, "MnDatiDimensioni", "ToolButtonDimensioni", 20167, 0, BarraDati, nullptr},
        {327, M::Dati, "MnDatiBicchiere", "ToolButtonBicchiere", 20165, 0, BarraDati, nullptr},
        {328, M::Dati, "MnDatiArmaProg", "ToolButtonArmaProg", 20169, 0, BarraDati, nullptr},
        {329, M::Dati, "MnDatiArmaVerif", "ToolButtonArmaVerif", 20171, 0, BarraDati, nullptr},
        {330, M::Dati, "MnDatiSoll", "ToolButtonDatiSoll", 20173, 0, BarraDati, nullptr},
        {332, M::Dati, "MnDatiPrezzi", "ToolButtonDatiPrezzi", 20177, 0, BarraDati, nullptr},
        {333, M::Dati, "MnDatiCreazLavoro", nullptr, 10585, 0, nb, nullptr},
        {334, M::Dati, "MnDatiGui", nullptr, 20137, 0, nb, nullptr},

        {431, M::Calcoli, "MnCalcPredim", "ToolButtonPredim", 20186, 0, BarraCalcoli, nullptr},
        {432, M::Calcoli, "MnCalcProgettoTA", "ToolButtonProgettoTA", 20188, 0, BarraCalcoli, nullptr},
        {433, M::Calcoli, "MnCalcProgettoSL", "ToolButtonProgettoSL", 20190, 0, BarraCalcoli, nullptr},
        {437, M::Calcoli, "MnCalcVerificaTA", "ToolButtonVerificaTA", 20194, 0, BarraCalcoli, nullptr},
        {438, M::Calcoli, "MnCalcVerificaSL", "ToolButtonVerificaSL", 20192, 0, BarraCalcoli, nullptr},
        {436, M::Calcoli, "MnCalcModif", "ToolButtonCalcModif", 20198, 0, BarraCalcoli, nullptr},
        {434, M::Calcoli, "MnCalcGui", nullptr, 20137, 0, nb, nullptr},

        {501, M::Risultati, "MnRisulInSucc", "ToolButtonRisulInSucc", 20207, 0, BarraRisultati, nullptr},
        {502, M::Risultati, "MnRisulTensTerr", "ToolButtonTens", 20209, 0, BarraRisultati, nullptr},
        {503, M::Risultati, "MnRisulVediRis", "ToolButtonRis", 20211, 0, BarraRisultati, nullptr},
        {504, M::Risultati, "MnRisulRelaz", "ToolButtonRelaz", 20213, 0, BarraRisultati, nullptr},
        {505, M::Risultati, "MnRisulValid", nullptr, 20215, 0, nb, nullptr},
        {506, M::Risultati, "MnRisulDistinta", "ToolButtonDistinta", 20218, 0, BarraRisultati, nullptr},
        {507, M::Risultati, "MnRisulEsec", "ToolButtonEsec", 20220, 0, BarraRisultati, nullptr},
        {508, M::Risultati, "MnRisulGui", nullptr, 20137, 0, nb, nullptr},

        {551, M::Utilita, "MnUtilZippa", nullptr, 10598, 0, nb, nullptr},
        {552, M::Utilita, "MnUtilUnZippa", nullptr, 10600, 0, nb, nullptr},
        {550, M::Utilita, "MnUtilImportVerPre", nullptr, 10594, 0, nb, nullptr},
        {555, M::Utilita, "MnUtilElim", nullptr, 10610, 0, nb, nullptr},
        {556, M::Utilita, "MnUtilCalc", nullptr, 10612, 0, nb, nullptr},
        {557, M::Utilita, "MnUtilOpenEditor", nullptr, 10614, 0, nb, nullptr},
        {560, M::Utilita, "MnUtilOpenCad", nullptr, 10616, 0, nb, nullptr},
        {558, M::Utilita, "MnUtilApriDirInst", nullptr, 10618, 0, nb, nullptr},
        {559, M::Utilita, "MnUtilApriDirLav", nullptr, 10620, 0, nb, nullptr},
        {561, M::Utilita, "MnUtilGui", nullptr, 20137, 0, nb, nullptr},

        {651, M::Opzioni, "MnOpziSucc", "ToolButtonOpziSucc", 20250, 0, BarraStandard, nullptr},
        {654, M::Opzioni, "MnOpziConf", nullptr, 20252, 0, nb, nullptr},
        {653, M::Opzioni, "MnOpziCad", nullptr, 20254, 0, nb, nullptr},
        {660, M::Opzioni, "MnOpziColori", nullptr, 20258, 0, nb, nullptr},
        {661, M::Opzioni, "MnOpziRel", nullptr, 20262, 0, nb, nullptr},
        {662, M::Opzioni, "MnTBPersonalizza", nullptr, 10683, 0, nb, "MnToolBars"},
        {0, M::Temi, "MnTBTemi", nullptr, 10685, 0, nb, "MnToolBars"},
        {0, M::Temi, "MnTBTemiWin98", nullptr, 10687, 0, nb, "MnToolBars"},
        {1, M::Temi, "MnTBTemiFlat", nullptr, 10689, 0, nb, "MnToolBars"},
        {2, M::Temi, "MnTBTemiWinXP", nullptr, 10691, 0, nb, "MnToolBars"},
        {3, M::Temi, "MnTBTemiOff2003", nullptr, 10693, 0, nb, "MnToolBars"},
        {663, M::Opzioni, "MnOpziGui", nullptr, 20137, 0, nb, nullptr},

        {1, M::Guida, "MnHelpSomm_1", "ToolButtonHelpSomm", 10629, 0, BarraStandard, nullptr},
        {3, M::Guida, "MnHelpUsoGuida", nullptr, 10633, 0, nb, nullptr},
        {4, M::Guida, "MnHelpAbout", nullptr, 10637, 0, nb, nullptr},
        {5, M::Guida, "MnHelpWebHome", nullptr, 10645, 0, nb, "MnHelpWeb"},
        {5, M::Guida, nullptr, "ToolButtonWebHome", 10655, 10646, BarraStandard, nullptr},
        {6, M::Guida, "MnHelpWebMod", nullptr, 10647, 0, nb, "MnHelpWeb"},
        {7, M::Guida, "MnHelpWebDown", nullptr, 10649, 0, nb, "MnHelpWeb"},
        {9, M::Guida, "MnHelpOrdProf", nullptr, 10653, 0, nb, "MnHelpWeb"},
        {10, M::Guida, "MnHelpNormat", nullptr, 10656, 0, nb, "MnHelpWeb"},
        {12, M::Guida, "MnHelpSegnala", nullptr, 10662, 0, nb, "MnHelpWeb"},
        {13, M::Guida, "MnHelpGui", nullptr, 10674, 0, nb, nullptr},
        {15, M::Guida, "MnHelpDillo", nullptr, 10664, 0, nb, "MnHelpWeb"},
        {16, M::Guida, "MnHelpFacebook", nullptr, 10666, 0, nb, "MnHelpWeb"},
        {17, M::Guida, "MnHelpTwitter", nullptr, 10668, 0, nb, "MnHelpWeb"},
        {18, M::Guida, "MnHelpLinkedIn", nullptr, 10670, 0, nb, "MnHelpWeb"},
        {19, M::Guida, "MnHelpYouTube", nullptr, 10672, 0, nb, "MnHelpWeb"},
    };
    return righe;
}

// Lists the containers only; the commands inside them are in tabellaComandi. The names must match
// those used there: "MnToolBars" and "MnHelpWeb" are the two submenus its rows refer to.
// "MnFileReOpen" has no command row pointing to it.
const std::vector<RigaSottomenu>& tabellaSottomenu()
{
    // Each parent stands before its children, so a single pass from the top can build the menus
    // and find the parent already made. A new submenu should be added below its parent.
    static const std::vector<RigaSottomenu> righe = {
        {"MnFile", 20125, nullptr},
        {"MnFileReOpen", 20131, "MnFile"},
        {"MnDati", 20153, nullptr},
        {"MnCalc", 20184, nullptr},
        {"MnRisul", 20205, nullptr},
        {"MnUtil", 10592, nullptr},
        {"MnOpzi", 20248, nullptr},
        {"MnToolBars", 10681, "MnOpzi"},
        {"MnHelp", 0, nullptr},
        {"MnHelpWeb", 0, "MnHelp"},
    };
    return righe;
}

// The result matches the name of a top-level row in tabellaSottomenu, never that of a submenu. For
// a command in "MnHelpWeb" the answer is still "MnHelp"; the nearer container is the row's own
// sottomenu field.
const char* nomeMenu(Menu menu)
{
    // Temi has numbers of its own but no menu of its own: its rows sit in "MnToolBars", whose
    // parent is "MnOpzi", so it shares the answer with Opzioni. Without a default case, a compiler
    // that warns about unhandled enumerators can point here when a menu is added.
    switch (menu) {
    case Menu::File: return "MnFile";
    case Menu::Dati: return "MnDati";
    case Menu::Calcoli: return "MnCalc";
    case Menu::Risultati: return "MnRisul";
    case Menu::Utilita: return "MnUtil";
    case Menu::Opzioni:
    case Menu::Temi: return "MnOpzi";
    case Menu::Guida: return "MnHelp";
    }
    // Reached only by a value outside the enumerators above; the empty string spares callers a
    // null test.
    return "";
}
