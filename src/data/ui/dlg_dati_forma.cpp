/*
 * Edits the footing shape, the cantilever option and the column section directly in the job's
 * record, refitting the socket and redrawing the sketch as the user works. Changes pass through
 * ComboBoxForChange, which reads all the controls with leggiCampi before it touches the main
 * window. On closing, Cancel assigns copia back, while OK checks the numbers, makes sure the
 * section exists in the archive and only then compares the record with copia. inputDatiForma sets
 * the drawing flags around the modal run.
 */
#include "data/ui/dlg_dati_forma.h"

#include "data/ui/pulsanti_dati.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/ui/posiziona_dialogo.h"
#include "foundation/ui/riempi_combo_archivio.h"
#include "platform/interfaccia_utente.h"
#include "sections/forma_sez.h"
#include "sections/gest_forma_sez.h"
#include "sections/misure_da_nome.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The position of a text in testi is the index that scelta selects and leggiCampi later reads, so
// reordering the texts changes what is stored in the record.
QComboBox* listaVoci(QWidget* genitore, std::initializer_list<int> testi, int scelta)
{
    auto* c = new QComboBox(genitore);
    for (int t : testi)
        c->addItem(qs(caricaTesto(t)));
    c->setCurrentIndex(scelta);
    return c;
}

// Adding the widget to the group's layout also makes the group its parent, whatever parent it was
// created with.
QGroupBox* gruppoCon(QWidget* genitore, int testo, QWidget* contenuto)
{
    auto* g = new QGroupBox(qs(caricaTesto(testo)), genitore);
    auto* l = new QVBoxLayout(g);
    l->addWidget(contenuto);
    return g;
}
}

TDlgDatiForma::TDlgDatiForma(QWidget* genitore, DatiForm* dati)
    : FormModale(genitore), dati(dati), copia(*dati)
{
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint);
    setWindowTitle(qs(caricaTesto(20418)));
    creaGruppoPilastro();

    ComboBoxImpr = listaVoci(this, {20426, 20427}, dati->improntaMensola);
    GroupBoxImpr = gruppoCon(this, 20425, ComboBoxImpr);
    ComboBoxFor = listaVoci(this, {20429, 20430}, numeroFormaPlinto(dati->tipoForma));
    GroupBoxFor = gruppoCon(this, 20428, ComboBoxFor);
    // Connected only now because the handler runs leggiCampi, which needs both combo boxes and the
    // column fields to exist. Filling the section list and setting its text earlier would
    // otherwise call it on a half-built dialog.
    connect(ComboBoxFor, &QComboBox::currentIndexChanged, this, &TDlgDatiForma::ComboBoxForChange);
    connect(ComboBoxSez, &QComboBox::editTextChanged, this, &TDlgDatiForma::ComboBoxForChange);

    PulsantiDati p;
    p.crea(this, 109, true);
    p.assegna(ButtonOk, ButtonCancel, ButtonHelp, ButtonSalvaDef);
    connect(ButtonSalvaDef, &QPushButton::clicked, this, &TDlgDatiForma::ButtonSalvaDefClick);

    auto* l = new QVBoxLayout(this);
    l->addWidget(GroupBoxFor);
    l->addWidget(GroupBoxImpr);
    l->addWidget(GroupBoxPil);
    p.disponi(l);
    adjustSize();
    posizionaDialogo(this, ButtonOk, ButtonCancel, ButtonHelp);
}

void TDlgDatiForma::creaGruppoPilastro()
{
    GroupBoxPil = new QGroupBox(qs(caricaTesto(20419)), this);
    auto* g = new QGridLayout(GroupBoxPil);
    LabelNomeSez = new QLabel(qs(caricaTesto(20420)), GroupBoxPil);
    ComboBoxSez = new QComboBox(GroupBoxPil);
    ComboBoxSez->setEditable(true);
    // A typed name does not enter the list by itself; sezioneInArchivio adds it to the archive and
    // then refills the list.
    ComboBoxSez->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxSez->lineEdit()->setMaxLength(lunghezzaNome);
    LabelNomeSez->setBuddy(ComboBoxSez);
    riempiSezioni();
    // Set after the list is filled, so the record's name replaces any entry that filling selected,
    // and a name absent from the archive is still shown.
    ComboBoxSez->setEditText(qs(dati->nomeSezione));
    ButtonArcSez = new QPushButton(qs(caricaTesto(20421)), GroupBoxPil);
    connect(ButtonArcSez, &QPushButton::clicked, this, &TDlgDatiForma::ButtonArcSezClick);
    g->addWidget(LabelNomeSez, 0, 0);
    g->addWidget(ComboBoxSez, 0, 1);
    g->addWidget(ButtonArcSez, 0, 2);
    EditAngSez = rigaCampo(GroupBoxPil, g, 1, 0, LabelAngSez, caricaTesto(20422));
    EditDx = rigaCampo(GroupBoxPil, g, 2, 0, LabelDx, caricaTesto(20423));
    EditDy = rigaCampo(GroupBoxPil, g, 3, 0, LabelDy, caricaTesto(20424));
    campoRotazione.collega(EditAngSez, LabelAngSez, dati->rotazione, -180, 180, 9, 5);
    // The offsets are bound although hidden below, because leggiCampi reads them and
    // FormCloseQuery checks them; the record's values travel through these fields.
    campoDx.collega(EditDx, LabelDx, dati->dx, -1000, 1000, 5, 1);
    campoDy.collega(EditDy, LabelDy, dati->dy, -1000, 1000, 5, 1);
    // The offsets are not in use.
    for (QWidget* w : std::initializer_list<QWidget*>{LabelDx, EditDx, LabelDy, EditDy}) {
        w->setVisible(false);
        w->setEnabled(false);
    }
    for (QLineEdit* e : {EditAngSez, EditDx, EditDy})
        connect(e, &QLineEdit::textEdited, this, &TDlgDatiForma::EditAngSezChange);
}

void TDlgDatiForma::riempiSezioni()
{
    // The list comes from the main window's archive; without one it is left as it is.
    Proprietario* p = dati->formPrincipale;
    if (p && p->gestFormaSez)
        riempiComboBox(*p->gestFormaSez, ComboBoxSez);
}

void TDlgDatiForma::leggiCampi()
{
    dati->nomeSezione = ComboBoxSez->currentText().toStdString();
    dati->rotazione = campoRotazione.leggiDouble();
    dati->dx = campoDx.leggiDouble();
    dati->dy = campoDy.leggiDouble();
    dati->tipoForma = formaPlintoDaNumero(ComboBoxFor->currentIndex());
    dati->improntaMensola = ComboBoxImpr->currentIndex();
}

void TDlgDatiForma::ComboBoxForChange()
{
    leggiCampi();
    if (Proprietario* p = dati->formPrincipale) {
        // The socket is fitted to the new column first, so that the redraw shows it in its new
        // size.
        p->adattaBicchiere();
        p->ridisegna();
    }
}

void TDlgDatiForma::EditAngSezChange(const QString& testo)
{
    // An emptied field is usually the start of a new number, for example clearing 0 to type 45, so
    // the record waits for the next character.
    if (!testo.isEmpty())
        ComboBoxForChange();
}

void TDlgDatiForma::ButtonArcSezClick()
{
    Proprietario* p = dati->formPrincipale;
    if (!p || !p->gestFormaSez)
        return;
    // The archive opens over the dialog, which stays where it is.
    p->gestFormaSez->apriArchivio();
    // The archive may have gained or lost sections while it was open.
    riempiSezioni();
}

void TDlgDatiForma::ButtonSalvaDefClick()
{
    leggiCampi();
    dati->salvaDefault();
}

// Copies nothing itself: it only fits the socket to what the record holds now. The Cancel branch
// therefore assigns copia first.
void TDlgDatiForma::ripristina()
{
    if (Proprietario* p = dati->formPrincipale)
        p->adattaBicchiere();
}

bool TDlgDatiForma::FormCloseQuery()
{
    // Done before any check, so the position is stored even when the close is then refused.
    salvaPosizioneDialogo(this);
    if (ModalResult == mrCancel) {
        *dati = copia;
        ripristina();
        return true;
    }
    for (const CampoEdit* c : {&campoRotazione, &campoDx, &campoDy})
        if (!c->controlla()) {
            ripristina();
            return false;
        }
    // Runs before the final read because creating a section can change the text of ComboBoxSez;
    // leggiCampi then picks up the name the section really received.
    if (!sezioneInArchivio()) {
        ComboBoxSez->setFocus();
        return false;
    }
    leggiCampi();
    if (dati->dx != copia.dx || dati->dy != copia.dy || dati->tipoForma != copia.tipoForma ||
        dati->improntaMensola != copia.improntaMensola || dati->rotazione != copia.rotazione ||
        dati->nomeSezione != copia.nomeSezione) {
        if (dati->proprietario)
            dati->proprietario->segnaModificato();
    }
    return true;
}

bool TDlgDatiForma::sezioneInArchivio()
{
    Proprietario* p = dati->proprietario;
    GestFormaSez* archivio = p ? p->gestFormaSez : nullptr;
    const std::string nome = ComboBoxSez->currentText().trimmed().toStdString();
    // With no archive to search, whatever name was typed is accepted.
    if (!archivio || archivio->cercaNome(nome))
        return true;
    // The design would stop at once with "La sezione … è inesistente".
    if (nome.empty()) {
        erroreId(21408);
        return false;
    }
    // Declining leaves the archive untouched and the dialog open on the section field.
    if (domandaId(21407, nome) != IDYES)
        return false;
    auto* sezione = dynamic_cast<FormaSez*>(archivio->aggiungiDopo(nome, ""));
    if (!sezione)
        return false;
    // The sizes the name gives ("40x40", "40" across a circle), or none: never the sizes
    // of another shape that the name would then print.
    if (!misureDaNome(*sezione, nome))
        sezione->misureDaDigitare = true;
    // The editor works on its own copy of the name, which the user may change there, so the final
    // name can differ from the typed one.
    std::string nomeScelto = nome;
    if (sezione->modificaProprieta(1, nomeScelto, 1) != mrOk || nomeScelto.empty()) {
        // The section was added before its editor opened, so cancelling the editor or leaving the
        // name empty has to take it out again.
        archivio->eliminaElemento(sezione);
        return false;
    }
    sezione->impostaNome(nomeScelto);
    riempiComboBox(*archivio, ComboBoxSez);
    ComboBoxSez->setEditText(QString::fromStdString(sezione->nome));
    return true;
}

int inputDatiForma(DatiForm& dati, QWidget* genitore)
{
    Proprietario* p = dati.formPrincipale;
    // Both flags are set before the redraw that depends on them and switched back before the last
    // one. The closing values are fixed, 0 and 1, not the ones found on entry.
    if (dati.dialogoFormaAperto)
        *dati.dialogoFormaAperto = 1;
    if (dati.disegnoAbilitato)
        *dati.disegnoAbilitato = 0;
    if (p)
        p->ridisegna();
    int esito = mrCancel;
    {
        TDlgDatiForma dlg(genitore, &dati);
        esito = dlg.ShowModal();
    }
    if (dati.dialogoFormaAperto)
        *dati.dialogoFormaAperto = 0;
    if (dati.disegnoAbilitato)
        *dati.disegnoAbilitato = 1;
    if (p)
        p->ridisegna();
    return esito;
}
