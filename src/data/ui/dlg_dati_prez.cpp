/*
 * Edits seven unit prices on a copy of the job's record and lets the user change the currency
 * symbol shown in their labels. prezzo() gives the edits, labels and fields a common index. The
 * prices reach the record only when FormCloseQuery accepts them and finds a difference, whereas a
 * new symbol takes effect at once through Button1Click.
 */
#include "data/ui/dlg_dati_prez.h"

#include "data/ui/pulsanti_dati.h"
#include "foundation/globali.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/ui/dlg_input_nome.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The currency symbol, asked in the program's one-line input.
bool chiediSimbolo(QWidget* genitore, std::string& simbolo)
{
    TDlgInputUM f(genitore);
    f.Edit1->setText(qs(simbolo));
    f.Edit1->setMaxLength(15);
    // simbolo is written only after OK, so a cancelled input leaves the caller's text as it was.
    if (f.ShowModal() != mrOk)
        return false;
    simbolo = f.Edit1->text().toStdString();
    return true;
}
}

// Held in a replaceable function, so the question can be answered without opening the input
// dialog. Button1Click does nothing if it is empty.
std::function<bool(QWidget*, std::string&)> TDlgDatiPrez::chiediUnitaMonetaria = chiediSimbolo;

// Returns a reference into d, so the same index reads or writes either copia or the job's record.
// i must be 0 to 6.
double& TDlgDatiPrez::prezzo(DatiPrez& d, int i) const
{
    // EditN shows the price labelled by text 20444 + N.
    double* prezzi[numeroPrezzi] = {&d.prezzoCls, &d.prezzoCasseratura, &d.prezzoMagrone,
                                    &d.prezzoScavo, &d.prezzoAcciaio, &d.prezzoClsBicchiere,
                                    &d.prezzoAcciaioBicchiere};
    return *prezzi[i];
}

TDlgDatiPrez::TDlgDatiPrez(QWidget* genitore, DatiPrez* dati)
    : FormModale(genitore), dati(dati), copia(*dati)
{
    setWindowTitle("Prezzi Unitari");
    LabelMsg = new QLabel(this);
    Button1 = new QPushButton(this);
    connect(Button1, &QPushButton::clicked, this, &TDlgDatiPrez::Button1Click);
    auto* griglia = new QGridLayout;
    // The labels are created empty because aggiornaEtichette writes them, here and again after
    // each change of symbol.
    for (int i = 0; i < numeroPrezzi; ++i)
        Edit[i] = rigaCampo(this, griglia, i, 0, Label[i], {});
    aggiornaEtichette();
    for (int i = 0; i < numeroPrezzi; ++i)
        campi[i].collega(Edit[i], Label[i], prezzo(copia, i), 0, 9000000, 11, 3);

    PulsantiDati p;
    p.crea(this, 103, true);
    p.assegna(ButtonOk, ButtonCancel, ButtonHelp, ButtonSalvaDef);
    connect(ButtonSalvaDef, &QPushButton::clicked, this, &TDlgDatiPrez::ButtonSalvaDefClick);

    auto* l = new QVBoxLayout(this);
    l->addWidget(LabelMsg);
    l->addLayout(griglia);
    l->addWidget(Button1, 0, Qt::AlignLeft);
    p.disponi(l);
}

void TDlgDatiPrez::aggiornaEtichette()
{
    // Index 0 takes text 20445 and index 6 takes 20451, each completed with the current symbol.
    for (int i = 0; i < numeroPrezzi; ++i)
        Label[i]->setText(qs(caricaTesto(20445 + i, unitaMonetaria)));
    LabelMsg->setText(qs(caricaTesto(20444)));
    Button1->setText(qs(caricaTesto(20452)));
}

void TDlgDatiPrez::leggiCampi()
{
    for (int i = 0; i < numeroPrezzi; ++i)
        prezzo(copia, i) = campi[i].leggiDouble();
}

void TDlgDatiPrez::Button1Click()
{
    std::string simbolo = unitaMonetaria;
    if (!chiediUnitaMonetaria || !chiediUnitaMonetaria(this, simbolo))
        return;
    // The symbol is not part of copia, so cancelling the dialog afterwards does not bring the old
    // one back.
    unitaMonetaria = simbolo;
    aggiornaEtichette();
    // Written to the configuration straight away, independently of how the dialog is closed.
    if (dati->proprietario)
        dati->proprietario->scriviConfigurazione();
}

void TDlgDatiPrez::ButtonSalvaDefClick()
{
    leggiCampi();
    copia.salvaDefault();
}

bool TDlgDatiPrez::FormCloseQuery()
{
    if (ModalResult == mrCancel)
        return true;
    for (const CampoEdit& c : campi)
        if (!c.controlla())
            return false;
    leggiCampi();
    // The first differing price copies the whole record and marks the job once. If no price
    // differs, the job is neither written nor marked.
    for (int i = 0; i < numeroPrezzi; ++i)
        if (prezzo(copia, i) != prezzo(*dati, i)) {
            *dati = copia;
            if (dati->proprietario)
                dati->proprietario->segnaModificato();
            break;
        }
    return true;
}

void inputDatiPrez(DatiPrez& dati, QWidget* genitore)
{
    TDlgDatiPrez dlg(genitore, &dati);
    dlg.ShowModal();
}
