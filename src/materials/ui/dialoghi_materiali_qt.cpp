/*
 * Fills the shared table of dialoghiMateriale() with functions that each open a modal Qt form over
 * the active window and return its result, so that Materiale itself needs no Qt.
 */
#include "materials/ui/dialoghi_materiali_qt.h"

#include "foundation/normativa.h"
#include "materials/dati_mate2.h"
#include "materials/dialoghi_materiale.h"
#include "materials/materiale.h"
#include "materials/ui/dlg_dati_materiali.h"
#include "materials/ui/dlg_mat_ca_sl_ta.h"
#include "materials/ui/dlg_nome_desc_elem.h"

#include <QApplication>

void installaDialoghiMateriali()
{
    dialoghiMateriale().nomeDescrizione = [](Materiale& m, std::string& nome, int modificabile) {
        TDlgNomeDescElem dlg(QApplication::activeWindow(), modificabile, nome, m);
        int esito = dlg.ShowModal();
        // The name is taken over only on OK. The result goes back unchanged to modificaProprieta,
        // which compares it with IDOK and 4.
        if (esito == mrOk)
            nome = dlg.nome();
        return esito;
    };
    // The NTC 2008 and 2018 give the concrete by class; the other codes by Rck alone.
    dialoghiMateriale().cls = [](Materiale& m, Normativa codice) {
        if (normativa::ntc(codice)) {
            TDlgMatCaSlTa_NTC2008 dlg(QApplication::activeWindow(), true, codice, m);
            return dlg.ShowModal();
        }
        TDlgMatCaSlTa_TU dlg(QApplication::activeWindow(), true, codice, m);
        return dlg.ShowModal();
    };
    dialoghiMateriale().datiMateriali = [](DatiMate2& dati) {
        TDlgDatiMateriali dlg(QApplication::activeWindow(), dati);
        return dlg.ShowModal();
    };
}
