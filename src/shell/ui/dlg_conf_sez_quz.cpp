/*
 * Shows the general settings and stores them in the program's globals and the main form. The
 * constructor builds the pages, hides the controls that do not apply and fills the rest; FormShow
 * then sets the enabled states, which the click handlers keep up to date. When the form is about
 * to close, FormCloseQuery checks the seven numeric fields and only then lets memorizza store
 * everything. Those fields are matched by position in limiti, in the arrays of riempi and in
 * campi_. Writing and applying the configuration is done by mostraConfigurazione after an OK.
 */
#include "shell/ui/dlg_conf_sez_quz.h"

#include "foundation/globali.h"
#include "foundation/metodo_configurato.h"
#include "foundation/testi.h"
#include "foundation/ui/controlli.h"
#include "foundation/ui/pulsanti_standard.h"
#include "foundation/ui/gruppo_radio.h"
#include "materials/unita.h"
#include "shell/prog_quzeto.h"
#include "shell/ui/dialoghi_comuni.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int argomentoGuida = 128;

QString testo(int n)
{
    return QString::fromStdString(caricaTesto(n));
}

// The order of voci fixes the meaning of each item index in riempi and memorizza. Reordering the
// texts of a group without changing both would store the wrong choice.
GruppoRadio* gruppo(int titolo, std::initializer_list<int> voci, QWidget* genitore)
{
    QStringList l;
    for (int v : voci)
        l << testo(v);
    return new GruppoRadio(testo(titolo), l, genitore);
}

// The label comes back through a reference to the member pointer, because the constructor hides
// some labels and riempi links each one to its field.
QLineEdit* riga(QFormLayout* layout, QLabel*& etichetta, int testoEtichetta)
{
    etichetta = new QLabel(testo(testoEtichetta));
    auto* edit = new QLineEdit;
    layout->addRow(etichetta, edit);
    return edit;
}

struct Limiti {
    double minimo, massimo;
    int lunghezza;
};
// In the order of the seven fields: left margin, lines, first page, page number margin,
// panel width, autosave minutes, backups.
constexpr Limiti limiti[7] = {{0, 50, 2}, {0, 1000, 4}, {0, 1000, 4}, {0, 1000, 3},
                              {0, 1000, 4}, {0, 10000, 5}, {1, 1000, 5}};
// Fields 0 to 4, the report layout and the panel width, are not shown; 5 and 6, autosave minutes
// and backups, are on the last tab.
constexpr int primoVisibile = 5;

}  // namespace

TDlgConfSezQuz::TDlgConfSezQuz(ProgQuzeto& form, QWidget* genitore) : FormModale(genitore), form_(form)
{
    setWindowTitle(testo(10490));
    // Must come first: the layout, the connections, the hiding and riempi all use the controls
    // created here.
    creaPagine();
    auto [ok, annulla, aiuto] = creaPulsantiStandard(this, argomentoGuida);
    ButtonOk = ok, ButtonCancel = annulla, ButtonHelp = aiuto;
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (QPushButton* p : {ButtonOk, ButtonCancel, ButtonHelp})
        pulsanti->addWidget(p);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(pulsanti);

    connect(RadioEdit, &GruppoRadio::cambiato, this, &TDlgConfSezQuz::RadioEditClick);
    connect(RadioPag, &GruppoRadio::cambiato, this, &TDlgConfSezQuz::RadioPagClick);
    connect(RadioGroupUnita, &GruppoRadio::cambiato, this, &TDlgConfSezQuz::RadioGroupUnitaClick);
    connect(RadioGroupMetodo, &GruppoRadio::cambiato, this, &TDlgConfSezQuz::RadioGroupMetodoClick);
    connect(BtnEdit, &QPushButton::clicked, this, &TDlgConfSezQuz::BtnEditClick);

    // This page is never added to the tabs. Its controls only carry the stored panel values from
    // riempi to memorizza, so that an OK writes them back.
    TabSheet3->hide();
    RadioGroupMetodoSL->hide();
    CheckBoxAvvertiProgSez->hide();
    // The plain-text report layout has no visible control; its values still travel.
    for (QWidget* w : std::initializer_list<QWidget*>{RadioPag, MargSin, NumRighe, NrPrimaPg, EditDistNrPag, LblMar,
                                                      LblNri, LblNpri, LabelDistNrPag}) {
        w->hide();
        w->setEnabled(false);
    }
    // One of the two groups is hidden, by edition. With a nonzero edizione the method is fixed to
    // limit states and the diameter unit can be chosen; with zero the method can be chosen and the
    // diameter unit is fixed to 0. memorizza makes the same split, so the two must change
    // together.
    if (edizione != 0)
        RadioGroupMetodo->hide();
    else
        RadioGroupUnitaDiametri->hide();
    PageControl1->setCurrentWidget(TabSheet1);
    riempi();
}

void TDlgConfSezQuz::creaPagine()
{
    PageControl1 = new QTabWidget(this);
    TabSheet1 = new QWidget;
    RadioGroupMetodo = gruppo(10505, {10506, 10507}, TabSheet1);
    RadioGroupUnita = gruppo(10497, {10499, 10498}, TabSheet1);
    CheckBoxSollK = new QCheckBox(testo(10500), TabSheet1);
    RadioGroupUnitaTens = gruppo(10502, {10503, 10504}, TabSheet1);
    RadioGroupUnitaDiametri = gruppo(10514, {10517, 10515, 10516}, TabSheet1);
    RadioGroupMetodoSL = new GruppoRadio(TabSheet1);
    auto* l1 = new QVBoxLayout(TabSheet1);
    for (QWidget* w : std::initializer_list<QWidget*>{RadioGroupMetodo, RadioGroupUnitaDiametri, RadioGroupUnita,
                                                      CheckBoxSollK, RadioGroupUnitaTens, RadioGroupMetodoSL})
        l1->addWidget(w);
    PageControl1->addTab(TabSheet1, testo(10491));

    TabSheet2 = new QWidget;
    RadioEdit = gruppo(10519, {10533, 10523}, TabSheet2);
    NomeEditor = new QLineEdit(TabSheet2);
    NomeEditor->setAccessibleName(testo(21464));
    BtnEdit = new QPushButton(testo(10518), TabSheet2);
    RadioPag = gruppo(10524, {10526, 10525}, TabSheet2);
    auto* l2 = new QVBoxLayout(TabSheet2);
    l2->addWidget(RadioEdit);
    auto* percorso = new QHBoxLayout;
    percorso->addWidget(NomeEditor);
    percorso->addWidget(BtnEdit);
    l2->addLayout(percorso);
    l2->addWidget(RadioPag);
    auto* stampa = new QFormLayout;
    MargSin = riga(stampa, LblMar, 10527);
    NumRighe = riga(stampa, LblNri, 10528);
    NrPrimaPg = riga(stampa, LblNpri, 10529);
    EditDistNrPag = riga(stampa, LabelDistNrPag, 10530);
    l2->addLayout(stampa);
    l2->addStretch();
    PageControl1->addTab(TabSheet2, testo(10492));

    TabSheet3 = new QWidget;
    RadioVisPan = gruppo(10541, {10542, 10543}, TabSheet3);
    RadioPosPan = gruppo(10544, {10545, 10546}, TabSheet3);
    auto* l3 = new QVBoxLayout(TabSheet3);
    l3->addWidget(RadioVisPan);
    l3->addWidget(RadioPosPan);
    auto* pannello = new QFormLayout;
    EditLargPan = riga(pannello, LabelLagPan, 10547);
    l3->addLayout(pannello);

    TabSheet4 = new QWidget;
    auto* l4 = new QFormLayout(TabSheet4);
    EditSalvAut = riga(l4, LabelSalvAut, 10549);
    EditMaxNumBackup = riga(l4, LabelNumMaxBk, 10551);
    CheckBoxAvvertiProgSez = new QCheckBox(TabSheet4);
    l4->addRow(CheckBoxAvvertiProgSez);
    PageControl1->addTab(TabSheet4, testo(10548));
}

void TDlgConfSezQuz::riempi()
{
    // Item 0 is limit states; any other configured method shows as item 1, which memorizza stores
    // as allowable stresses.
    RadioGroupMetodo->setItemIndex(metodoConfigurato() == MetodoCalcolo::statiLimite ? 0 : 1);
    RadioGroupUnita->setItemIndex(sistemaUnita == SistemaUnita::tecnico ? 0 : 1);
    CheckBoxSollK->setChecked(sollecitazioniK != 0);
    RadioGroupUnitaTens->setItemIndex(unitaTensioniMPa != 0 ? 1 : 0);
    RadioGroupUnitaDiametri->setItemIndex(unitaDiametri);
    // Only 3 selects item 0. Any other value shows as item 1 and is stored as 2 on OK, even if it
    // was something else before.
    RadioEdit->setItemIndex(form_.editorRelazione == 3 ? 0 : 1);
    impostaEditTesto(NomeEditor, form_.pathElaboratoreTesti, 255);
    RadioPag->setItemIndex(paginazione);
    RadioVisPan->setItemIndex(form_.visibilitaPannello);
    RadioPosPan->setItemIndex(form_.posizionePannello);

    // These three arrays and limiti run in parallel, and memorizza reads campi_ by the same
    // positions: index 5 is the autosave minutes in all of them.
    QLineEdit* edit[7] = {MargSin, NumRighe, NrPrimaPg, EditDistNrPag, EditLargPan, EditSalvAut, EditMaxNumBackup};
    QLabel* etichette[7] = {LblMar, LblNri, LblNpri, LabelDistNrPag, LabelLagPan, LabelSalvAut, LabelNumMaxBk};
    const double valori[7] = {double(margineSinistro), double(numeroRighe), double(numeroPrimaPagina),
                              double(distanzaNumeroPagina), double(form_.larghezzaPannello),
                              double(form_.minutiSalvataggio), double(form_.numeroBackup)};
    for (int i = 0; i < 7; ++i) {
        // For example, a stored left margin of 80 becomes 50, the top of its range, while 20000
        // autosave minutes stay as they are, for the user to correct in the visible field.
        double v = valori[i];
        // A stored value out of range in a field the user cannot see would block OK with
        // a message about it: such values are brought into range here.
        if (i < primoVisibile)
            v = std::clamp(v, limiti[i].minimo, limiti[i].massimo);
        campi_[i].collega(edit[i], etichette[i], v, limiti[i].minimo, limiti[i].massimo, limiti[i].lunghezza, 0);
        campi_[i].intero = true;
    }
}

// Brings the enabled states in line with the values set by riempi. RadioPagClick is not called
// here: with item 1 chosen it would enable again the hidden fields that the constructor disabled.
void TDlgConfSezQuz::FormShow()
{
    RadioEditClick();
    RadioGroupUnitaClick();
    RadioGroupMetodoClick();
}

// Item 1 means a program named by the user, the only case that needs the path. With item 0 the
// path is greyed but keeps its text, which memorizza stores all the same.
void TDlgConfSezQuz::RadioEditClick()
{
    bool altro = RadioEdit->itemIndex() == 1;
    NomeEditor->setEnabled(altro);
    BtnEdit->setEnabled(altro);
}

void TDlgConfSezQuz::RadioPagClick()
{
    bool si = RadioPag->itemIndex() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{LblNpri, NrPrimaPg, LabelDistNrPag, EditDistNrPag})
        w->setEnabled(si);
}

// The stress unit can be chosen only with the SI system, item 1. In the technical system the group
// is disabled but keeps its choice, and memorizza still stores it. The caption of the check box
// follows the system too.
void TDlgConfSezQuz::RadioGroupUnitaClick()
{
    bool newton = RadioGroupUnita->itemIndex() == 1;
    RadioGroupUnitaTens->setEnabled(newton);
    CheckBoxSollK->setText(testo(newton ? 10501 : 10500));
}

void TDlgConfSezQuz::RadioGroupMetodoClick()
{
    RadioGroupMetodoSL->setEnabled(RadioGroupMetodo->itemIndex() == 0);
}

void TDlgConfSezQuz::BtnEditClick()
{
    // The chooser starts from the text now in the field, even if it was typed and not yet stored;
    // a cancel leaves the field alone.
    std::string percorso = NomeEditor->text().toStdString();
    if (dialoghiComuni::scegliProgramma(percorso, caricaTesto(10532), this))
        NomeEditor->setText(QString::fromStdString(percorso));
}

// Only mrCancel skips the checks; with every other result they run, and the values are stored
// before the form closes. Returning false keeps the form open. The loop stops at the first field
// that fails, and since memorizza comes after all seven checks, a bad number never leaves the
// settings half stored.
bool TDlgConfSezQuz::FormCloseQuery()
{
    if (ModalResult == mrCancel)
        return true;
    for (const CampoEdit& c : campi_)
        if (!c.controlla())
            return false;
    memorizza();
    return true;
}

void TDlgConfSezQuz::memorizza()
{
    sistemaUnita = RadioGroupUnita->itemIndex() == 0 ? SistemaUnita::tecnico : SistemaUnita::si;
    unitaTensioniMPa = RadioGroupUnitaTens->itemIndex() == 1 ? 1 : 0;
    sollecitazioniK = CheckBoxSollK->isChecked() ? 1 : 0;
    // Called once the unit system, stress unit and sollecitazioniK are set, so that it runs with
    // the new values and not the old ones.
    impostaEtichetteUnita();
    if (edizione != 0) {
        impostaMetodoConfigurato(MetodoCalcolo::statiLimite);
        unitaDiametri = RadioGroupUnitaDiametri->itemIndex();
    } else {
        impostaMetodoConfigurato(RadioGroupMetodo->itemIndex() == 0 ? MetodoCalcolo::statiLimite
                                                                    : MetodoCalcolo::tensioniAmmissibili);
        // The group is hidden in this edition, so its index is not read: whatever unit was stored
        // before goes back to 0.
        unitaDiametri = 0;
    }
    // These two calls follow the change of method above, so that they run with the new method in
    // place.
    form_.commonSez.metodoImpostato();
    form_.mostraComandi();
    form_.editorRelazione = RadioEdit->itemIndex() == 0 ? 3 : 2;
    paginazione = RadioPag->itemIndex() == 1 ? 1 : 0;
    form_.pathElaboratoreTesti = NomeEditor->text().toStdString();
    // The indexes are those of limiti. leggiIntero relies on the checks in FormCloseQuery having
    // passed, so memorizza should not be called from elsewhere without them.
    margineSinistro = campi_[0].leggiIntero();
    numeroRighe = campi_[1].leggiIntero();
    numeroPrimaPagina = campi_[2].leggiIntero();
    distanzaNumeroPagina = campi_[3].leggiIntero();
    form_.larghezzaPannello = campi_[4].leggiIntero();
    form_.visibilitaPannello = RadioVisPan->itemIndex();
    form_.posizionePannello = RadioPosPan->itemIndex();
    form_.minutiSalvataggio = campi_[5].leggiIntero();
    // Must follow the line above, or the timer would be set up while the old number of minutes is
    // still stored.
    form_.impostaTimer();
    form_.numeroBackup = campi_[6].leggiIntero();
}
