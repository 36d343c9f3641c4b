/*
 * Sets the handler that runs the dialog modally on the caller's own object and returns its result.
 */
#include "seismic/ui/dialoghi_sismici_qt.h"

#include "seismic/dialoghi_sismici.h"
#include "seismic/ui/dlg_dati_sismici.h"

#include <QApplication>

void installaDialoghiSismici()
{
    dialoghiSismici().datiSismici = [](DatiSismici2& dati) {
        TDlgDatiSismici dlg(QApplication::activeWindow(), dati);
        return dlg.ShowModal();
    };
}
