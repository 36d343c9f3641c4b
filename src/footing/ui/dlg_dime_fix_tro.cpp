/*
 * Lets the user edit ten fixed sizes, tied to the members of domanda.valori through a table of
 * member pointers. The constructor loads the edits by that table and FormCloseQuery writes them
 * back by it, so both directions share one row order. Nothing reaches the request before OK.
 */
#include "footing/ui/dlg_dime_fix_tro.h"

#include "data/ui/dlg_dati_dime.h"
#include "data/ui/pulsanti_dati.h"
#include "foundation/testi.h"
#include "foundation/ui/posiziona_dialogo.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The dimension of each row, in the order of the dimensions dialog's labels.
constexpr double DimensioniFisse::*righe[TDlgDimeFixTro::numeroCampi] = {
    &DimensioniFisse::As, &DimensioniFisse::Ad, &DimensioniFisse::Bs, &DimensioniFisse::Bg,
    &DimensioniFisse::as, &DimensioniFisse::ad, &DimensioniFisse::bs, &DimensioniFisse::bg,
    &DimensioniFisse::Htot, &DimensioniFisse::Hmin};
}

// The request is held by reference, so it must outlive the dialog.
TDlgDimeFixTro::TDlgDimeFixTro(QWidget* genitore, DomandaDimensioniFisse& domanda)
    : FormModale(genitore), domanda(domanda)
{
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint);
    setWindowTitle(qs(caricaTesto(20569)));
    LabelMsg1 = new QLabel(qs(formatta("AP=%.2f, BP=%.2f", domanda.ingPilX, domanda.ingPilY)), this);
    LabelMsg2 = new QLabel(qs(caricaTesto(20570)), this);
    auto* griglia = new QGridLayout;
    for (int i = 0; i < numeroCampi; ++i) {
        Edit[i] = rigaCampo(this, griglia, i, 0, Label[i], etichetteDimensioni[i]);
        // The same limits, 0 to 1000, hold for every row, and 0 has to stay valid because it means
        // the size is free.
        campi[i].collega(Edit[i], Label[i], domanda.valori.*righe[i], 0, 1000, 5, 1);
        // A parallelepiped has no top face nor edge height to fix.
        if (domanda.formaQuzeto == FormaPlinto::parallelepipedo && dimensioneSoloTronco(i)) {
            Label[i]->setEnabled(false);
            Edit[i]->setEnabled(false);
        }
    }
    PulsantiDati p;
    p.crea(this, argomentoGuida, false);
    ButtonOk = p.ok;
    ButtonCancel = p.annulla;
    ButtonHelp = p.aiuto;
    auto* l = new QVBoxLayout(this);
    l->addWidget(LabelMsg1);
    l->addWidget(LabelMsg2);
    l->addLayout(griglia);
    p.disponi(l);
    adjustSize();
    posizionaDialogo(this, ButtonOk, ButtonCancel, ButtonHelp);
}

bool TDlgDimeFixTro::FormCloseQuery()
{
    // The edits have not touched the request, so Cancel has nothing to restore and only the window
    // position is saved.
    if (ModalResult == mrCancel) {
        salvaPosizioneDialogo(this);
        return true;
    }
    // Every value within 0 to 1000 before any is stored.
    for (const CampoEdit& c : campi)
        if (!c.controlla())
            return false;
    // Rows disabled for a parallelepiped are read back too, with the value their edit shows.
    for (int i = 0; i < numeroCampi; ++i)
        domanda.valori.*righe[i] = campi[i].leggiDouble();
    salvaPosizioneDialogo(this);
    return true;
}
