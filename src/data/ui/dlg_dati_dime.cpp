/*
 * Lets the user edit the twelve footing dimensions directly in the job's record while the main
 * window redraws the sketch. campo() maps an index to a member, and the captions, edits and checks
 * all share that index. Typing goes through Edit1Change and leggiCampi into the record;
 * FormCloseQuery then either copies the dimensions back from copia or checks them and marks the
 * job as modified. inputDatiDime wraps the modal run and switches the drawing flag around it.
 */
#include "data/ui/dlg_dati_dime.h"

#include "data/dati_form.h"
#include "data/pilastro_nella_base.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/ui/posiziona_dialogo.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

const char* const etichetteDimensioni[TDlgDatiDime::numeroCampi] = {
    "&1)  As          (cm):", "&2)  Ad            ''   :", "&3)  Bs            ''   :",
    "&4)  Bg            ''   :", "&5)  as           (cm):", "&6)  ad             ''   :",
    "&7)  bs             ''    :", "&8)  bg            ''    :", "&9)  Htot       (cm) :",
    "&a)  Hmin        ''    :", "&b)  sp       (cm) :", "&c)  st        ''    :",
};

bool dimensioneSoloTronco(int i)
{
    // Indices follow campo(): 4 to 7 are as, ad, bs and bg, and 9 is Hmin. Index 8, Htot, gives
    // false and so stays enabled for both shapes.
    return (i >= 4 && i <= 7) || i == 9;
}

double* TDlgDatiDime::campo(DatiDime& d, int i) const
{
    // The order must match etichetteDimensioni and dimensioneSoloTronco. The pointers lead into d
    // itself, so the same index reaches the live record or copia; i must be 0 to 11, as nothing
    // checks it.
    double* campi[numeroCampi] = {&d.As, &d.Ad, &d.Bs, &d.Bg, &d.as, &d.ad,
                                  &d.bs, &d.bg, &d.Htot, &d.Hmin, &d.sp, &d.st};
    return campi[i];
}

TDlgDatiDime::TDlgDatiDime(QWidget* genitore, int calcolate, FormaPlinto tipoForma, DatiDime* dati)
    : FormModale(genitore), dati(dati), copia(*dati), tipoForma(tipoForma), calcolate(calcolate)
{
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint);
    setWindowTitle(qs(caricaTesto(calcolate == 1 ? 20437 : 20436)));
    argomentoGuida = calcolate == 1 ? 132 : 108;

    auto* griglia = new QGridLayout;
    for (int i = 0; i < numeroCampi; ++i) {
        Edit[i] = rigaCampo(this, griglia, i, 0, Label[i], etichetteDimensioni[i]);
        campi[i].collega(Edit[i], Label[i], *campo(*dati, i), 0, 1000, 5, 1);
        connect(Edit[i], &QLineEdit::textEdited, this, &TDlgDatiDime::Edit1Change);
        // A disabled field is still bound to its value, so leggiCampi reads it back along with the
        // others.
        if (tipoForma == FormaPlinto::parallelepipedo && dimensioneSoloTronco(i)) {
            Label[i]->setEnabled(false);
            Edit[i]->setEnabled(false);
        }
    }
    PulsantiDati p;
    p.crea(this, argomentoGuida, true);
    p.assegna(ButtonOk, ButtonCancel, ButtonHelp, ButtonSalvaDef);
    connect(ButtonSalvaDef, &QPushButton::clicked, this, &TDlgDatiDime::ButtonSalvaDefClick);

    // The distances run from the column's axis, not from its faces: said where they are typed.
    LabelAsse = new QLabel(qs(caricaTesto(21638)), this);
    LabelAsse->setObjectName("LabelAsse");
    LabelAsse->setWordWrap(true);
    auto* l = new QVBoxLayout(this);
    l->addLayout(griglia);
    l->addWidget(LabelAsse);
    p.disponi(l);
    adjustSize();
    posizionaDialogo(this, ButtonOk, ButtonCancel, ButtonHelp);
}

void TDlgDatiDime::leggiCampi()
{
    for (int i = 0; i < numeroCampi; ++i)
        *campo(*dati, i) = campi[i].leggiDouble();
}

void TDlgDatiDime::Edit1Change(const QString& testo)
{
    // Only what the user types: an emptied field leaves the sketch as it was.
    if (testo.isEmpty())
        return;
    leggiCampi();
    if (dati->formPrincipale)
        dati->formPrincipale->ridisegna();
}

bool TDlgDatiDime::FormCloseQuery()
{
    if (ModalResult == mrCancel) {
        for (int i = 0; i < numeroCampi; ++i)
            *campo(*dati, i) = *campo(copia, i);
        if (dati->formPrincipale)
            dati->formPrincipale->ridisegna();
        salvaPosizioneDialogo(this);
        return true;
    }
    // The first field that fails its check keeps the dialog open.
    for (const CampoEdit& c : campi)
        if (!c.controlla())
            return false;
    // Edit1Change skips the read when a field is emptied, so the record can lag behind the fields;
    // it is brought up to date before the column check uses it.
    leggiCampi();
    // A column, or its socket, that leaves the base: said with the fields to correct; the
    // dialog stays open and Cancel puts the record back.
    if (dati->datiForm) {
        const PilastroNellaBase p = pilastroNellaBase(*dati, *dati->datiForm,
                                                      dati->formPrincipale ? dati->formPrincipale->bicchiere : nullptr);
        if (!p.dentro()) {
            erroreTesto(testoPilastroFuoriBase(p, testoPilastroFuoriDialogo));
            // The side's campo is used as an index into Edit, so it has to follow the order of
            // campo(). Only the first offending side gets the focus.
            Edit[p.lati.front().campo]->setFocus();
            Edit[p.lati.front().campo]->selectAll();
            return false;
        }
    }
    // One differing dimension is enough to mark the job, hence the break.
    for (int i = 0; i < numeroCampi; ++i)
        if (*campo(*dati, i) != *campo(copia, i)) {
            if (dati->proprietario)
                dati->proprietario->segnaModificato();
            break;
        }
    salvaPosizioneDialogo(this);
    return true;
}

void TDlgDatiDime::ButtonSalvaDefClick()
{
    leggiCampi();
    dati->salvaDefault();
}

int inputDatiDime(DatiDime& dati, int calcolate, QWidget* genitore)
{
    int esito = mrCancel;
    Proprietario* p = dati.formPrincipale;
    // The flag changes before the redraw so that the sketch drawn behind the dialog already
    // reflects it.
    if (dati.disegnoAbilitato)
        *dati.disegnoAbilitato = 0;
    if (p)
        p->ridisegna();
    {
        // Without a shape record the footing counts as a parallelepiped, which disables the
        // truncated pyramid's fields.
        const FormaPlinto forma = dati.datiForm ? dati.datiForm->tipoForma : FormaPlinto::parallelepipedo;
        TDlgDatiDime dlg(genitore, calcolate, forma, &dati);
        esito = dlg.ShowModal();
    }
    if (dati.disegnoAbilitato)
        *dati.disegnoAbilitato = 1;
    if (p)
        p->ridisegna();
    return esito;
}
