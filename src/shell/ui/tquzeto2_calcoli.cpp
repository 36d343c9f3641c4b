// The data dialogs of the guided input and the calculation dialog of the main window.
#include "shell/ui/tquzeto2.h"

#include "data/ui/dlg_dati_dime.h"
#include "footing/ui/dlg_dime_fix_tro.h"
#include "shell/ui/dlg_menu_calc.h"

#include <QApplication>

int TQuzeto2::apriDialogoDati(DialogoDati dialogo)
{
    if (dialogo == DialogoDati::DimensioniCalcolate) {
        return inputDatiDime(*datiDime, 1, this);
    }
    // The guided input runs the Data menu's own commands, in its order.
    static const int comandiDati[] = {322, 323, 331, 324, 325, 326, 327, 328, 330, 332};
    return comandi.esegui(Menu::Dati, comandiDati[static_cast<int>(dialogo)]) ? mrOk : mrCancel;
}

bool TQuzeto2::chiediDimensioniFisse(DomandaDimensioniFisse& domanda)
{
    // Over whichever window gave the command (the main one or the calculation dialog).
    TDlgDimeFixTro dialogo(QApplication::activeWindow(), domanda);
    return dialogo.ShowModal() != mrCancel;
}

void TQuzeto2::mostraMenuCalcoli()
{
    TDlgMenuCalc dialogo(*this, this);
    dialogo.ShowModal();
}
