// The data dialogs of the guided input and the calculation dialog of the main window.
#include "shell/ui/tquzeto2.h"

#include "data/ui/dlg_dati_arma_prog.h"
#include "data/ui/dlg_dati_dime.h"
#include "data/ui/dlg_dati_forma.h"
#include "data/ui/dlg_dati_prez.h"
#include "data/ui/dlg_dati_vari.h"
#include "data/ui/dlg_sollec3.h"
#include "foundation/testi.h"
#include "materials/dati_mate2.h"
#include "seismic/dati_sismici2.h"
#include "shell/ui/dlg_menu_calc.h"

int TQuzeto2::apriDialogoDati(DialogoDati dialogo)
{
    switch (dialogo) {
    case DialogoDati::Sismici: return datiSismici->inputDati();
    case DialogoDati::Vari: inputDatiVari(*datiVari, this); break;
    case DialogoDati::Materiali: return datiMate->inputDati();
    case DialogoDati::Forma: inputDatiForma(*datiForm, this); break;
    case DialogoDati::Dimensioni: inputDatiDime(*datiDime, 0, this); break;
    case DialogoDati::DimensioniCalcolate: inputDatiDime(*datiDime, 1, this); break;
    case DialogoDati::Armature: inputDatiArmaProg(*datiArma, this); break;
    case DialogoDati::Sollecitazioni: inputSollecitazioni(*this, datiSismici->inZonaSismica != 0, this); break;
    case DialogoDati::Prezzi: inputDatiPrez(*datiPrez, this); break;
    case DialogoDati::Norma:
    case DialogoDati::Bicchiere:
        // Dialogs this build does not have yet: the sequence goes on past them.
        avvisoId(20966);
        return mrCancel;
    }
    ridisegna();
    return mrOk;
}

void TQuzeto2::mostraMenuCalcoli()
{
    TDlgMenuCalc dialogo(*this, this);
    dialogo.ShowModal();
}
