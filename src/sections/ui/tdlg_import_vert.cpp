/*
 * Asks for the unit of a vertex file with three radio buttons and the standard buttons. It stores
 * nothing itself: the caller sets the selected index before ShowModal and reads it back after
 * mrOk.
 */
#include "sections/ui/tdlg_import_vert.h"

#include "foundation/file_cartelle.h"
#include "foundation/testi.h"
#include "foundation/ui/controlli.h"
#include "foundation/ui/pulsanti_standard.h"
#include "foundation/ui/gruppo_radio.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString t(int n) { return QString::fromStdString(caricaTesto(n)); }
}

TDlgImportVert::TDlgImportVert(QWidget* proprietario) : FormModale(proprietario)
{
    setObjectName("DlgImportVert");
    setWindowTitle(t(11314));
    // The index of the chosen text is the unit number that importaVertici saves and passes to the
    // file reader, so the order of the texts matters.
    RadioGroupLun = new GruppoRadio(t(11315), {t(11316), t(11317), t(11318)}, this);
    auto [ok, annulla, aiuto] = creaPulsantiStandard(this, contestoAiuto);
    ButtonOk = ok, ButtonCancel = annulla, ButtonHelp = aiuto;
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (QPushButton* b : {ButtonOk, ButtonCancel, ButtonHelp})
        pulsanti->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addWidget(RadioGroupLun);
    l->addLayout(pulsanti);
}

void TDlgImportVert::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1)
        mostraGuida(contestoAiuto);
    else
        FormModale::keyPressEvent(e);
}
