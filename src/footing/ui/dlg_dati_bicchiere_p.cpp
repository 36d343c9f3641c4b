/*
 * Edits one socket record live: the constructor fills the widgets from it, and each accepted
 * keystroke goes back through copiaNelRecord, followed by a redraw of the owner's sketch. The
 * snapshot taken on opening serves twice, to restore the record on Cancel and to tell on OK
 * whether anything changed. With the column fit ticked, the owner recomputes the plan sides and
 * the edits show its result. FormCloseQuery runs the range and geometry checks before the dialog
 * may close.
 */
#include "footing/ui/dlg_dati_bicchiere_p.h"

#include "data/dati_vari.h"
#include "data/ui/pulsanti_dati.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/ui/posiziona_dialogo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Indexed by Campo from He to Bis, so the order must follow the enum; the ampersand marks the
// shortcut key that moves the focus to the label's buddy edit.
const char* const nomiLati[] = {"&He:", "&Hi:", "&Aei:", "&Bei:", "&Aii:", "&Bii:",
                                "&Aes:", "&Bes:", "&Ais:", "&Bis:"};
// Captions of the space under the column, the gaps and the wall thicknesses.
const int testiSpazi[] = {11333, 11335, 11336, 11337, 11338};
// The edits checked on OK, in their order; the gaps and walls only when fitting.
const int ordineControllo[] = {TDlgDatiBicchiereP::He, TDlgDatiBicchiereP::Hi,
                               TDlgDatiBicchiereP::Aei, TDlgDatiBicchiereP::Aii,
                               TDlgDatiBicchiereP::Bei, TDlgDatiBicchiereP::Bii,
                               TDlgDatiBicchiereP::Aes, TDlgDatiBicchiereP::Ais,
                               TDlgDatiBicchiereP::Bes, TDlgDatiBicchiereP::Bis,
                               TDlgDatiBicchiereP::SpazioSotto};
}

// Maps a Campo index to its member, so that loops can treat the sizes alike. The table must keep
// the enum's order (SpazioSotto, index 10, is the eleventh entry), and campo must be below
// numeroCampi because nothing checks it here.
double* TDlgDatiBicchiereP::valore(BicchiereElemQuze& r, int campo)
{
    double* valori[numeroCampi] = {&r.He, &r.Hi, &r.Aei, &r.Bei, &r.Aii, &r.Bii,
                                   &r.Aes, &r.Bes, &r.Ais, &r.Bis, &r.SpazioSotto,
                                   &r.SpazioInf, &r.SpazioSup, &r.SpessInf, &r.SpessSup};
    return valori[campo];
}

TDlgDatiBicchiereP::TDlgDatiBicchiereP(QWidget* genitore, BicchiereElemQuze* bicchiere)
    : FormModale(genitore), bicchiere(bicchiere), copia(*bicchiere)
{
    setWindowTitle(qs(caricaTesto(11326)));
    LabelMsg = new QLabel(qs(caricaTesto(11160)), this);
    CheckBoxBicPresent = new QCheckBox(qs(caricaTesto(11329)), this);
    CheckBoxBicPresent->setChecked(bicchiere->presente != 0);
    LabelTipo = new QLabel(qs(caricaTesto(11330)), this);
    ComboBoxTipo = new QComboBox(this);
    ComboBoxTipo->addItems({qs(caricaTesto(11331)), qs(caricaTesto(11332))});
    ComboBoxTipo->setCurrentIndex(bicchiere->superfici == 1 ? 1 : 0);
    LabelTipo->setBuddy(ComboBoxTipo);
    CheckBoxAdPilas = new QCheckBox(qs(caricaTesto(11334)), this);
    CheckBoxAdPilas->setChecked(bicchiere->adattaPilastro != 0);

    // Heights and plan sides in two columns, then the space, gaps and walls.
    auto* lati = new QGridLayout;
    // Even indices go to the left column and odd ones to the right: Bei, index 3, lands on row 1,
    // column 2.
    for (int i = 0; i < SpazioSotto; ++i)
        Edit[i] = rigaCampo(this, lati, i / 2, 2 * (i % 2), Label[i], nomiLati[i]);
    auto* spazi = new QGridLayout;
    for (int i = SpazioSotto; i < numeroCampi; ++i)
        Edit[i] = rigaCampo(this, spazi, i - SpazioSotto, 0, Label[i],
                            caricaTesto(testiSpazi[i - SpazioSotto]));

    // Without an owner or its general data the test is false, and the larger minima of the other
    // methods apply.
    const bool cnr98 = bicchiere->proprietario && bicchiere->proprietario->datiVari &&
                       bicchiere->proprietario->datiVari->normaBicchiere == MetodoBicchiere::cnr98;
    for (int i = 0; i < numeroCampi; ++i) {
        Label[i]->setBuddy(Edit[i]);
        // Limits for the check on OK: 0 to 100 unless a branch below changes them. He, for
        // example, gets 30 to 1000 under cnr98 and 50 to 1000 otherwise.
        double minimo = 0, massimo = 100;
        if (i == He || i == Hi)
            minimo = cnr98 ? 30 : 50;
        else if (i == SpazioInf)
            minimo = 3;
        else if (i == SpazioSup)
            minimo = cnr98 ? 3 : 5;
        else if (i == SpessInf || i == SpessSup)
            minimo = 10;
        if (i < SpazioSotto)
            massimo = 1000;
        campi[i].collega(Edit[i], Label[i], *valore(*bicchiere, i), minimo, massimo, 5, 1);
        // The space under the column has its own handler because 0 is a valid entry there, while
        // the common handler takes 0 as typing still in progress.
        if (i == SpazioSotto)
            connect(Edit[i], &QLineEdit::textEdited, this,
                    &TDlgDatiBicchiereP::EditSpazioSottoChange);
        else
            connect(Edit[i], &QLineEdit::textEdited, this,
                    [this, i](const QString& t) { EditCommonChange(i, t); });
    }
    connect(CheckBoxAdPilas, &QCheckBox::clicked, this, &TDlgDatiBicchiereP::CheckBoxAdPilasClick);
    connect(CheckBoxBicPresent, &QCheckBox::clicked, this,
            &TDlgDatiBicchiereP::CheckBoxBicPresentClick);

    PulsantiDati p;
    p.crea(this, argomentoGuida, true);
    p.assegna(ButtonOk, ButtonCancel, ButtonHelp, ButtonSalvaDef);
    connect(ButtonSalvaDef, &QPushButton::clicked, this, &TDlgDatiBicchiereP::ButtonSalvaDefClick);

    auto* tipo = new QHBoxLayout;
    tipo->addWidget(LabelTipo);
    tipo->addWidget(ComboBoxTipo);
    auto* l = new QVBoxLayout(this);
    l->addWidget(LabelMsg);
    l->addWidget(CheckBoxBicPresent);
    l->addLayout(tipo);
    l->addLayout(lati);
    l->addWidget(CheckBoxAdPilas);
    l->addLayout(spazi);
    p.disponi(l);
    // setChecked does not emit clicked, so the initial enabled state of the sides has to be
    // applied by hand.
    abilitaLati();
    adjustSize();
    posizionaDialogo(this, ButtonOk, ButtonCancel, ButtonHelp);
}

void TDlgDatiBicchiereP::FormShow()
{
    Edit[He]->setFocus();
}

// Copies without any range check, so it serves both the live record and the trial copy made on OK.
// The type combo has no handler of its own: its choice reaches the record only through this
// method.
void TDlgDatiBicchiereP::copiaNelRecord(BicchiereElemQuze& r) const
{
    r.presente = CheckBoxBicPresent->isChecked() ? 1 : 0;
    r.superfici = ComboBoxTipo->currentIndex() == 1 ? 1 : 0;
    r.adattaPilastro = CheckBoxAdPilas->isChecked() ? 1 : 0;
    for (int i = 0; i < numeroCampi; ++i) {
        bool numero = false;
        const double v = Edit[i]->text().trimmed().toDouble(&numero);
        // A field that is not a number leaves its value as it was.
        if (numero)
            *valore(r, i) = v;
    }
}

void TDlgDatiBicchiereP::ridisegna() const
{
    if (bicchiere->proprietario)
        bicchiere->proprietario->ridisegna();
}

// Callers copy the edits into the record first, so that the owner finds the typed values there.
// Without an owner the edits just show the sides the record already holds.
void TDlgDatiBicchiereP::adattaERiempi()
{
    bicchiere->adattaPilastro = 1;
    if (bicchiere->proprietario)
        bicchiere->proprietario->adattaBicchiere();
    for (int i = primoLato; i < primoLato + numeroLati; ++i)
        campi[i].mostraValore(*valore(*bicchiere, i));
}

void TDlgDatiBicchiereP::abilitaLati()
{
    const bool libero = !CheckBoxAdPilas->isChecked();
    for (int i = primoLato; i < primoLato + numeroLati; ++i) {
        Edit[i]->setEnabled(libero);
        Label[i]->setEnabled(libero);
    }
}

void TDlgDatiBicchiereP::EditCommonChange(int, const QString& testo)
{
    bool numero = false;
    const double v = testo.trimmed().toDouble(&numero);
    // While a value is being typed (empty, 0, not yet a number) the record waits.
    if (!numero || v == 0)
        return;
    // The first copy hands the typed value to the fit; the second, after the fit, reads the sides
    // back as the edits now show them. Refilling the edits does not re-enter this handler, since
    // textEdited follows user typing and not setText.
    copiaNelRecord(*bicchiere);
    if (CheckBoxAdPilas->isChecked()) {
        adattaERiempi();
        copiaNelRecord(*bicchiere);
    }
    ridisegna();
}

void TDlgDatiBicchiereP::EditSpazioSottoChange()
{
    copiaNelRecord(*bicchiere);
    ridisegna();
}

void TDlgDatiBicchiereP::CheckBoxAdPilasClick()
{
    if (CheckBoxAdPilas->isChecked()) {
        copiaNelRecord(*bicchiere);
        adattaERiempi();
        ridisegna();
    }
    abilitaLati();
}

void TDlgDatiBicchiereP::CheckBoxBicPresentClick()
{
    bicchiere->presente = CheckBoxBicPresent->isChecked() ? 1 : 0;
    ridisegna();
}

void TDlgDatiBicchiereP::ButtonSalvaDefClick()
{
    // Brings in what the live handlers passed over, such as a typed 0 or a new type choice, before
    // the record is saved as default.
    copiaNelRecord(*bicchiere);
    bicchiere->salvaDefault();
}

bool TDlgDatiBicchiereP::controllaMisure(const BicchiereElemQuze& r) const
{
    const struct { double esterno, interno; const char *nomeEsterno, *nomeInterno; } coppie[] = {
        {r.Aei, r.Aii, "Aei", "Aii"}, {r.Bei, r.Bii, "Bei", "Bii"},
        {r.Aes, r.Ais, "Aes", "Ais"}, {r.Bes, r.Bis, "Bes", "Bis"},
    };
    // Equality passes: with an outer side of 100, an inner side of 95 is accepted and 96 is
    // refused, as 96 + 5 exceeds 100. The first failing pair ends the check.
    for (const auto& c : coppie)
        if (c.interno + 5 > c.esterno) {
            erroreId(11341, c.nomeEsterno, c.nomeInterno, "+5 cm");
            return false;
        }
    // The column's embedded length must be positive.
    if (r.Hi <= r.SpazioSotto) {
        erroreId(10385);
        return false;
    }
    return true;
}

bool TDlgDatiBicchiereP::FormCloseQuery()
{
    if (ModalResult == mrCancel) {
        *bicchiere = copia;
        ridisegna();
        salvaPosizioneDialogo(this);
        return true;
    }
    // An absent socket skips the range and geometry checks, but its fields are still stored below.
    if (CheckBoxBicPresent->isChecked()) {
        for (int i : ordineControllo)
            if (!campi[i].controlla())
                return false;
        if (CheckBoxAdPilas->isChecked())
            for (int i = SpazioInf; i <= SpessSup; ++i)
                if (!campi[i].controlla())
                    return false;
        // The geometry is judged on a copy filled from the edits, so a refusal here writes nothing
        // further to the record.
        BicchiereElemQuze nuovo(*bicchiere);
        copiaNelRecord(nuovo);
        if (!controllaMisure(nuovo))
            return false;
    }
    copiaNelRecord(*bicchiere);
    // The comparison is with the opening snapshot because typing has already altered the record; a
    // value changed and then typed back does not mark the data as modified.
    if (!bicchiere->stessiDati(copia) && bicchiere->proprietario)
        bicchiere->proprietario->segnaModificato();
    salvaPosizioneDialogo(this);
    return true;
}

int inputDatiBicchiere(BicchiereElemQuze& bicchiere, QWidget* genitore)
{
    Proprietario* p = bicchiere.proprietario;
    // The flag is cleared before the redraw so that the sketch is drawn in its dialog state from
    // the start.
    if (bicchiere.disegnoAbilitato)
        *bicchiere.disegnoAbilitato = 0;
    if (p)
        p->ridisegna();
    int esito = mrCancel;
    {
        // The inner scope destroys the dialog before the flag is set back to 1 and the sketch is
        // drawn for the last time.
        TDlgDatiBicchiereP dlg(genitore, &bicchiere);
        esito = dlg.ShowModal();
    }
    if (bicchiere.disegnoAbilitato)
        *bicchiere.disegnoAbilitato = 1;
    if (p)
        p->ridisegna();
    return esito;
}
