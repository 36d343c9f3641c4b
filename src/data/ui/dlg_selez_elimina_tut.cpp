/*
 * Offers two choices, the current page or every page, and leaves the deletion itself to the
 * caller, which reads tutteLePagine after the dialog closes with OK.
 */
#include "data/ui/dlg_selez_elimina_tut.h"

#include "data/ui/pulsanti_dati.h"
#include "foundation/testi.h"
#include "foundation/ui/gruppo_radio.h"

#include <QPushButton>
#include <QVBoxLayout>

TDlgSelezEliminaTut::TDlgSelezEliminaTut(QWidget* genitore, const std::string& titoloPagina)
    : FormModale(genitore)
{
    setWindowTitle(qs(caricaTesto(20697)));
    RadioGroup1 = new GruppoRadio(qs(caricaTesto(20698)),
                                  {qs(caricaTesto(20699, titoloPagina)), qs(caricaTesto(20700))},
                                  this);
    // The narrower deletion is preselected, so confirming without a choice spares the other pages.
    RadioGroup1->setItemIndex(0);
    PulsantiDati p;
    p.crea(this, 104, false);
    ButtonOk = p.ok;
    ButtonCancel = p.annulla;
    ButtonHelp = p.aiuto;
    ButtonHelp->setVisible(false);
    auto* l = new QVBoxLayout(this);
    l->addWidget(RadioGroup1);
    p.disponi(l);
}

// Gives false when no item is selected.
bool TDlgSelezEliminaTut::tutteLePagine() const
{
    return RadioGroup1->itemIndex() == 1;
}
