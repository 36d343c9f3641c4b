/*
 * Shows an error message with an explanation under it and lets the user open a report link made
 * from the same message. The constructor builds the whole dialog and keeps a copy of the message,
 * which the report button needs later. That button leaves the dialog open, while OK and Esc both
 * end it with mrOk.
 */
#include "foundation/ui/dlg_segn_errore.h"

#include "foundation/globali.h"
#include "foundation/posta_segnalazione.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDlgSegnErrore::TDlgSegnErrore(QWidget* genitore, int tipoSpiegazione,
                               const std::string& messaggio)
    : FormModale(genitore), messaggio_(messaggio)
{
    setWindowTitle(QString::fromStdString(titoloErrore));
    // The fixed size of the original form is a minimum: a long message grows the dialog.
    setMinimumSize(517, 116);

    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::StyledPanel);
    Label1 = new QLabel(QString::fromStdString(messaggio), Bevel1);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    // Plain text keeps Qt from taking a message with tags or a '<' in it for rich text, so it
    // appears exactly as written.
    Label1->setTextFormat(Qt::PlainText);
    Label2 = new QLabel(QString::fromStdString(caricaTesto(tipoSpiegazione == 2 ? 10107 : 10106)),
                        Bevel1);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label2->setTextFormat(Qt::PlainText);
    auto* cornice = new QVBoxLayout(Bevel1);
    cornice->addWidget(Label1);
    cornice->addWidget(Label2);

    ButtonSegnala = new QPushButton(QString::fromStdString(caricaTesto(10108)), this);
    // Push buttons in a dialog are auto-default, and this one would take Enter while it has the
    // focus. With that off, Enter goes to OK.
    ButtonSegnala->setAutoDefault(false);
    ButtonOK = new QPushButton("OK", this);
    ButtonOK->setDefault(true);
    connect(ButtonSegnala, &QPushButton::clicked, this, [this] { ButtonSegnalaClick(); });
    collegaRisultato(ButtonOK, mrOk);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(ButtonSegnala);
    pulsanti->addWidget(ButtonOK);
    pulsanti->addStretch();
    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(Bevel1);
    tutto->addLayout(pulsanti);
}

void TDlgSegnErrore::ButtonSegnalaClick()
{
    // The link is built from the stored message at the click, so several clicks open the same
    // report.
    interfacciaUtente().apriIndirizzo(collegamentoSegnalazione(messaggio_));
}

void TDlgSegnErrore::reject()
{
    // The base reject is not called, so the caller gets mrOk and has no cancelled result to
    // handle.
    chiudiCon(mrOk);
}
