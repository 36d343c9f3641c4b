/*
 * Builds the grid and snap dialog of a 2D view and decides when it may close. The constructor
 * creates the fields empty, so the caller has to fill the edits, then bind campoPassoGriglia and
 * campoPassoSnap to them, before the dialog is shown. On closing, FormCloseQuery puts both bound
 * steps to the test, but only when the result is OK.
 */
#include "drawing/ui/tdlg_pian_ins_2d.h"

#include "foundation/file_cartelle.h"
#include "foundation/testi.h"
#include "foundation/ui/controlli.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}

TdlgPianIns2D::TdlgPianIns2D(QWidget* proprietario, int unitaCentimetri)
    : FormModale(proprietario), unitaCentimetri(unitaCentimetri)
{
    setObjectName("dlgPianIns2D");
    setWindowTitle(q(caricaTesto(11294)));
    LabelUnita = new QLabel(q(caricaTesto(unitaCentimetri ? 11296 : 11295)), this);

    auto* GroupBox1 = new QGroupBox(q(caricaTesto(11301)), this);
    auto* limiti = new QGridLayout(GroupBox1);
    QLineEdit** edit[4] = {&EditXs, &EditYs, &EditXi, &EditYi};
    const char* didascalie[4] = {"&1)   xs:", "&2)   ys:", "&3)   xi:", "&4)   yi:"};
    // Index i gives row i / 2 and label column (i % 2) * 2, with the edit one column to the right:
    // i = 3 (yi) lands on row 1, label in column 2, edit in column 3.
    for (int i = 0; i < 4; ++i) {
        *edit[i] = new QLineEdit(GroupBox1);
        auto* etichetta = new QLabel(didascalie[i], GroupBox1);
        // The buddy makes the digit in the caption a shortcut that moves the focus to this edit.
        etichetta->setBuddy(*edit[i]);
        limiti->addWidget(etichetta, i / 2, (i % 2) * 2);
        limiti->addWidget(*edit[i], i / 2, (i % 2) * 2 + 1);
    }

    Label6 = new QLabel(q(caricaTesto(11305)), this);
    EditPassoGri = new QLineEdit(this);
    Label7 = new QLabel(q(caricaTesto(11306)), this);
    EditPassoSnap = new QLineEdit(this);
    Label6->setBuddy(EditPassoGri);
    Label7->setBuddy(EditPassoSnap);
    CheckGriglia = new QCheckBox(q(caricaTesto(11307)), this);
    CheckSnap = new QCheckBox(q(caricaTesto(11308)), this);
    ButtonOk = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    // No help button is passed: help is reached with F1, in keyPressEvent.
    impostaPulsantiStandard(ButtonOk, ButtonCancel, nullptr);
    ButtonOk->setDefault(true);
    collegaRisultato(ButtonOk, mrOk);
    collegaRisultato(ButtonCancel, mrCancel);

    auto* passi = new QGridLayout;
    passi->addWidget(Label6, 0, 0);
    passi->addWidget(EditPassoGri, 0, 1);
    passi->addWidget(CheckGriglia, 0, 2);
    passi->addWidget(Label7, 1, 0);
    passi->addWidget(EditPassoSnap, 1, 1);
    passi->addWidget(CheckSnap, 1, 2);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(ButtonOk);
    pulsanti->addWidget(ButtonCancel);
    auto* l = new QVBoxLayout(this);
    l->addWidget(LabelUnita);
    l->addWidget(GroupBox1);
    l->addLayout(passi);
    l->addLayout(pulsanti);
    ButtonOk->setFocus();
}

bool TdlgPianIns2D::FormCloseQuery()
{
    // Cancelling must work even while a step is still wrong, so the checks apply to OK alone.
    if (ModalResult != mrOk)
        return true;
    // The grid step comes first; if it is refused, the snap step is not checked until the next OK.
    return campoPassoGriglia.controlla() && campoPassoSnap.controlla();
}

void TdlgPianIns2D::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1)
        mostraGuida(contestoAiuto);
    else
        FormModale::keyPressEvent(e);
}
