/*
 * Builds two small modal forms, each a caption above a one-line edit with OK and Cancel, from one
 * shared template. Both constructors call componi first, since it creates the widgets that they or
 * the caller then fill in. The buttons only set the modal result; the typed text stays in Edit1
 * for the caller to read.
 */
#include "foundation/ui/dlg_input_nome.h"

#include "foundation/testi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString testo(int n)
{
    return QString::fromStdString(caricaTesto(n));
}

// The standard OK and Cancel captions and hints, below the edit.
template <typename F>
void componi(F& f, Qt::Alignment allineamento)
{
    // Each form class declares these members itself, so the template reaches them by name; a form
    // used with it must have all four.
    f.Label1 = new QLabel(&f);
    f.Label1->setAlignment(allineamento);
    f.Edit1 = new QLineEdit(&f);
    f.Label1->setBuddy(f.Edit1);   // the caption names the edit for the accessibility tools
    f.ButtonOk = new QPushButton(testo(10241), &f);
    f.ButtonOk->setToolTip(testo(10242));
    f.ButtonOk->setDefault(true);
    f.ButtonCancel = new QPushButton(testo(10246), &f);
    f.ButtonCancel->setToolTip(testo(10247));
    f.collegaRisultato(f.ButtonOk, mrOk);
    f.collegaRisultato(f.ButtonCancel, mrCancel);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(f.ButtonOk);
    pulsanti->addWidget(f.ButtonCancel);
    // Built on the form, this layout becomes the form's own, and addLayout hands it the button
    // row.
    auto* layout = new QVBoxLayout(&f);
    layout->addWidget(f.Label1);
    layout->addWidget(f.Edit1);
    layout->addLayout(pulsanti);
}

}  // namespace

TDlgInputNome::TDlgInputNome(QWidget* genitore) : FormModale(genitore)
{
    componi(*this, Qt::AlignCenter);
}

TDlgInputUM::TDlgInputUM(QWidget* genitore) : FormModale(genitore)
{
    componi(*this, Qt::AlignLeft);
    setWindowTitle(testo(10883));
    Label1->setText(testo(10884));
}
