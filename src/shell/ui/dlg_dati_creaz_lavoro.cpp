/*
 * Lets the user edit the author and notes of a job beside two read-only lines taken from its
 * header. The dialog copies its texts out of the header while it is built and does not write to
 * it. datiCreazioneLavoro runs it modally and, after OK, hands the edited texts back to the
 * header, whose answer decides whether the job is marked as modified.
 */
#include "shell/ui/dlg_dati_creaz_lavoro.h"

#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "shell/intestazione_lavoro.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}

TDlgDatiCreazLavoro::TDlgDatiCreazLavoro(QWidget* genitore, const IntestazioneLavoro& intestazione)
    : FormModale(genitore)
{
    setWindowTitle(q(caricaTesto(11059)));
    auto* LabelAutore = new QLabel(this);
    EditAutore = new QLineEdit(q(intestazione.autore), this);
    // QLineEdit also truncates the text it already holds when the maximum is set, so a longer
    // stored author is shown cut.
    EditAutore->setMaxLength(static_cast<int>(IntestazioneLavoro::lunghezzaAutore));
    LabelAutore->setText(q(caricaTesto(11060)));
    LabelAutore->setBuddy(EditAutore);
    auto* LabelNote = new QLabel(q(caricaTesto(11061)), this);
    Memo1 = new QPlainTextEdit(q(intestazione.note), this);
    LabelNote->setBuddy(Memo1);
    Label1 = new QLabel(q(intestazione.rigaModifica()), this);
    Label2 = new QLabel(q(intestazione.rigaVersione()), this);
    ButtonOk = new QPushButton(q(caricaTesto(10241)), this);
    ButtonOk->setToolTip(q(caricaTesto(10242)));
    ButtonOk->setDefault(true);
    ButtonCancel = new QPushButton(q(caricaTesto(10246)), this);
    ButtonCancel->setToolTip(q(caricaTesto(10247)));
    collegaRisultato(ButtonOk, mrOk);
    collegaRisultato(ButtonCancel, mrCancel);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(ButtonOk);
    pulsanti->addWidget(ButtonCancel);
    auto* l = new QVBoxLayout(this);
    l->addWidget(LabelAutore);
    l->addWidget(EditAutore);
    l->addWidget(LabelNote);
    l->addWidget(Memo1);
    l->addWidget(Label1);
    l->addWidget(Label2);
    l->addLayout(pulsanti);
    // Wide enough for the window manager to show the whole caption beside its buttons.
    setMinimumWidth(std::max(360, fontMetrics().horizontalAdvance(windowTitle()) + 160));
}

void datiCreazioneLavoro(QWidget* genitore, IntestazioneLavoro& intestazione, Proprietario& lavoro)
{
    TDlgDatiCreazLavoro dlg(genitore, intestazione);
    if (dlg.ShowModal() != mrOk)
        return;
    // The texts are read while dlg still exists. aggiornaTesti takes them and reports in the same
    // call: a false result leaves the job unmarked, so OK alone does not count as a change.
    if (intestazione.aggiornaTesti(dlg.EditAutore->text().toStdString(),
                                   dlg.Memo1->toPlainText().toStdString()))
        lavoro.segnaModificato();
}
