#include "shell/ui/dialoghi_impostazioni.h"

#include "drawing/dati_cad.h"
#include "shell/prog_quzeto.h"
#include "shell/ui/dlg_colori2.h"
#include "shell/ui/dlg_conf_sez_quz.h"
#include "shell/ui/dlg_dati_cad.h"
#include "platform/ui/interfaccia_qt.h"

int mostraConfigurazione(ProgQuzeto& form, QWidget* genitore)
{
    TDlgConfSezQuz d(form, genitore);
    int esito = d.ShowModal();
    if (esito == mrOk) {
        form.scriviConfigurazione();
        form.applicaConfigurazione();
    }
    return esito;
}

int mostraColori(ProgQuzeto& form, QWidget* genitore)
{
    TDlgColori2 d(genitore);
    int esito = d.ShowModal();
    if (esito == mrOk) {
        form.scriviConfigurazione();
        form.ridisegna();
    }
    return esito;
}

void registraDialogoDatiCad()
{
    // Opened from the construction drawing too, which stays on top: the dialog goes over it,
    // and from the main window over the main window, centred on it.
    DatiCad::impostaDialogo([](DatiCad& dati) { return dialogoDatiCad(dati, genitoreBox()); });
}
