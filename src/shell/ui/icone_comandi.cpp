/*
 * Finds the icon of a tool button by the button's name in one table, built at the first use and
 * then shared. The path function turns a row into the file of the shipped pictogram, and the icon
 * function uses that file either as the icon itself or as the fallback for a theme icon. A name
 * that is not in the table gives an empty path and so an icon without a picture.
 */
#include "shell/ui/icone_comandi.h"

#include "platform/ui/applicazione.h"

#include <QHash>

namespace {

struct Icona {
    const char* tema;  // the desktop theme's name, or null
    const char* file;  // our pictogram in the "icone" folder
};

const QHash<QString, Icona>& icone()
{
    // Names are matched exactly, capitals included, so a key has to be spelled like the name the
    // caller passes, as in ToolbuttonDatiForma with its small b.
    static const QHash<QString, Icona> tabella = {
        {"ToolButtonNew", {"document-new", "nuovo"}},
        {"ToolButtonOpen", {"document-open", "apri"}},
        {"ToolButtonSave", {"document-save", "salva"}},
        {"ToolButtonExit", {"application-exit", "esci"}},
        {"ToolButtonHelpSomm", {"help-contents", "guida"}},
        {"ToolButtonWebHome", {nullptr, "aggiornamenti"}},
        {"ToolButtonDatiCalcSucc", {nullptr, "successione"}},
        {"ToolButtonOpziSucc", {nullptr, "opzioni"}},
        {"ToolButtonDatiSucc", {nullptr, "dati_successione"}},
        {"ToolButtonDatiNorma", {nullptr, "normativa"}},
        {"ToolButtonDatiSismici", {nullptr, "sismica"}},
        {"ToolButtonDatiAltri", {nullptr, "terreno"}},
        {"ToolButtonMateriali", {nullptr, "materiali"}},
        {"ToolbuttonDatiForma", {nullptr, "forma"}},
        {"ToolButtonDimensioni", {nullptr, "dimensioni"}},
        {"ToolButtonBicchiere", {nullptr, "bicchiere"}},
        {"ToolButtonArmaProg", {nullptr, "armatura_progetto"}},
        {"ToolButtonArmaVerif", {nullptr, "armatura_verifica"}},
        {"ToolButtonDatiSoll", {nullptr, "sollecitazioni"}},
        {"ToolButtonDatiPrezzi", {nullptr, "prezzi"}},
        {"ToolButtonPredim", {nullptr, "predimensionamento"}},
        {"ToolButtonProgettoTA", {nullptr, "progetto_ta"}},
        {"ToolButtonProgettoSL", {nullptr, "progetto_sl"}},
        {"ToolButtonVerificaTA", {nullptr, "verifica_ta"}},
        {"ToolButtonVerificaSL", {nullptr, "verifica_sl"}},
        {"ToolButtonCalcModif", {nullptr, "cambia_metodo"}},
        {"ToolButtonRisulInSucc", {nullptr, "risultati_successione"}},
        {"ToolButtonTens", {nullptr, "tensioni"}},
        {"ToolButtonRis", {nullptr, "vedi_risultati"}},
        {"ToolButtonRelaz", {nullptr, "relazione"}},
        {"ToolButtonDistinta", {nullptr, "distinta"}},
        {"ToolButtonEsec", {nullptr, "esecutivo"}},
    };
    return tabella;
}

}  // namespace

std::string fileIconaComando(const std::string& pulsante)
{
    auto i = icone().find(QString::fromStdString(pulsante));
    if (i == icone().end())
        return {};
    // For ToolButtonSave this gives the data folder followed by "icone/salva.svg". No separator is
    // put after the folder, so it has to end with its own.
    return cartellaDatiInstallati() + "icone/" + i->file + ".svg";
}

QIcon iconaComando(const std::string& pulsante)
{
    QIcon propria(QString::fromStdString(fileIconaComando(pulsante)));
    auto i = icone().find(QString::fromStdString(pulsante));
    // The end test must come before the row is read. With a theme name, fromTheme returns our
    // pictogram when the current theme lacks that icon.
    if (i != icone().end() && i->tema)
        return QIcon::fromTheme(i->tema, propria);
    return propria;
}
