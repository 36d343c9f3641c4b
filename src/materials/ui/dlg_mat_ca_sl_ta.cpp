/*
 * Edits a reinforced-concrete material through a private copy, with one form class serving both
 * the NTC and the older codes. A table of field descriptions drives the pages: creaPagine makes an
 * edit and a label for each, inserisciDati shows the copy in them, and leggiForm reads them back.
 * Each field remembers the text shown and the exact value behind it, so whatever changes the copy
 * must show the field again before the next reading, or the old value returns. Recomputation by
 * the code works on the copy, and only FormCloseQuery writes to the caller's material.
 */
#include "materials/ui/dlg_mat_ca_sl_ta.h"

#include "foundation/file_cartelle.h"
#include "foundation/gest_elem_base2.h"
#include "foundation/globali.h"
#include "foundation/metodo_configurato.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/testo_numeri.h"
#include "foundation/ui/controlli.h"
#include "foundation/ui/gruppo_radio.h"
#include "materials/campi_materiale.h"
#include "materials/formule_materiali.h"
#include "materials/gamma_c_diverso.h"
#include "materials/ui/dlg_calc_da_norm.h"
#include "materials/unita.h"
#include "platform/interfaccia_utente.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace campoMateriale;

namespace {
// The position in this table is the steel type code itself, as posizioneAcciaio and tipoDaLista
// use it without conversion: type 4 is B450A. Reordering the names, or inserting one, would change
// the meaning of stored codes.
const std::vector<const char*> acciai = {"FeB 22K", "FeB 32K", "FeB 38K", "FeB 44K", "B450A", "B450C"};
constexpr int posizioneUtente = 6;

QString q(const std::string& s) { return QString::fromStdString(s); }

// 100 × |code − entered| / the larger of the two; 0 when both are about 0.
double scarto(double inserito, double norma)
{
    // Dividing by the larger value makes the result the same whichever of the two is larger, and
    // keeps it at 100 at most for values of the same sign. Entered 24 against 24.9 gives 100 × 0.9
    // / 24.9, about 3.6.
    double maggiore = std::max(std::fabs(norma), std::fabs(inserito));
    return maggiore < 0.00001 ? 0 : 100 * std::fabs(norma - inserito) / maggiore;
}

// Gives -1 for a type that has no place in the list, which mostraAcciai reports and shows as no
// selection.
int posizioneAcciaio(int32_t tipo)
{
    if (tipo >= 0 && tipo < static_cast<int>(acciai.size()))
        return tipo;
    return tipo == acciaio::utente ? posizioneUtente : -1;
}
}  // namespace

DlgMatCaSlTa::DlgMatCaSlTa(QWidget* genitore, bool indietro, Normativa codice, Materiale& m, bool ntc,
                           const char* nomeForm)
    : FormModale(genitore), ntc_(ntc), codice_(codice), nomeForm_(nomeForm), originale_(&m),
      materiale(m.gestore())
{
    // The copy is filled before the controls are made, since inserisciDati reads its values from
    // here. The caller's material is reached again only through originale_, on acceptance.
    materiale.inputPropElemento(m);
    setWindowTitle(q(caricaTesto(10946)));
    creaControlli(indietro);
    inserisciDati();
    // The NTC form opens on the common data. The other form does so only when the configured
    // method is limit states, and otherwise opens on the second page.
    bool primaPagina = ntc_ || metodoConfigurato() == MetodoCalcolo::statiLimite;
    PageControl1->setCurrentWidget(primaPagina ? TabSheet1 : TabSheet2);
}

// Makes the pages first and the buttons after them. The back button is always created, then hidden
// and disabled when the caller has no previous step, so the layout and the connections need no
// special case.
void DlgMatCaSlTa::creaControlli(bool indietro)
{
    PageControl1 = new QTabWidget(this);
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    TabSheet3 = new QWidget;
    PageControl1->addTab(TabSheet1, q(caricaTesto(10952)));
    PageControl1->addTab(TabSheet2, q(caricaTesto(10953)));
    PageControl1->addTab(TabSheet3, q(caricaTesto(10954)));
    creaPagine();

    ButtonOk = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    ButtonInd = new QPushButton(this);
    ButtonSalvaDef = new QPushButton(this);
    ButtonNorm = new QPushButton(q(caricaTesto(11043)), this);
    impostaSuggerimento(ButtonNorm, caricaTesto(11044));
    ButtonOk->setDefault(true);
    impostaPulsantiStandard(ButtonOk, ButtonCancel, ButtonHelp);
    collegaRisultato(ButtonOk, mrOk);
    collegaRisultato(ButtonCancel, mrCancel);
    collegaRisultato(ButtonInd, modaleIndietro);
    connect(ButtonHelp, &QPushButton::clicked, this, [] { mostraGuida(argomentoGuida); });
    connect(ButtonNorm, &QPushButton::clicked, this, &DlgMatCaSlTa::ButtonNormClick);
    connect(ButtonSalvaDef, &QPushButton::clicked, this, &DlgMatCaSlTa::leggiForm);
    if (indietro) {
        ButtonInd->setText(q(caricaTesto(10262)));
        impostaSuggerimento(ButtonInd, caricaTesto(10263));
    } else {
        ButtonInd->setVisible(false);
        ButtonInd->setEnabled(false);
        if (ntc_) {
            ButtonSalvaDef->setText(q(caricaTesto(10269)));
            impostaSuggerimento(ButtonSalvaDef, caricaTesto(10270));
        }
    }
    ButtonSalvaDef->setVisible(false);
    ButtonSalvaDef->setEnabled(false);

    auto* pulsanti = new QHBoxLayout;
    for (QPushButton* p : {ButtonInd, ButtonNorm, ButtonSalvaDef})
        pulsanti->addWidget(p);
    pulsanti->addStretch();
    for (QPushButton* p : {ButtonOk, ButtonCancel, ButtonHelp})
        pulsanti->addWidget(p);
    auto* l = new QVBoxLayout(this);
    l->addWidget(PageControl1);
    l->addLayout(pulsanti);
}

// Builds the three pages from the field table. Groups index three parallel arrays, the containers,
// their grids and the next free row, so the order of contenitori must follow the Gruppo values.
// The lists are placed before the table's fields and therefore take the first rows of their
// groups.
void DlgMatCaSlTa::creaPagine()
{
    auto* groupBoxCls = new QGroupBox(q(caricaTesto(11005)), TabSheet1);
    auto* groupBoxAccBar = new QGroupBox(q(caricaTesto(11016)), TabSheet1);
    auto* groupBoxAccSta = new QGroupBox(q(caricaTesto(20614)), TabSheet1);
    QWidget* contenitori[numeroGruppi] = {groupBoxCls, groupBoxAccBar, groupBoxAccSta, TabSheet2, TabSheet3};
    QGridLayout* griglie[numeroGruppi];
    for (int g = 0; g < numeroGruppi; ++g)
        griglie[g] = new QGridLayout;
    auto lista = [](QWidget* genitore, const std::vector<const char*>& voci) {
        auto* c = new QComboBox(genitore);
        for (const char* v : voci)
            c->addItem(v);
        return c;
    };
    int righe[numeroGruppi] = {};
    // Takes the next row of the group for a caption and its list. The row counter is shared with
    // the fields added later, which continue below.
    auto rigaLista = [&](Gruppo g, QComboBox* c, int testo) {
        auto* e = new QLabel(q(caricaTesto(testo)), contenitori[g]);
        e->setBuddy(c);
        // A list's name for the accessibility tools (the screen readers, the test drivers):
        // its caption, without the access key.
        c->setAccessibleName(q(nomeCampoPulito(e->text().toStdString())));
        griglie[g]->addWidget(e, righe[g], 0);
        griglie[g]->addWidget(c, righe[g]++, 1);
    };
    if (ntc_) {
        ComboBoxClaCls = new QComboBox(groupBoxCls);
        for (int classe : classi())
            ComboBoxClaCls->addItem(q(creaNomeClasseCls(classe)));
        rigaLista(Cls, ComboBoxClaCls, 10977);
        // QComboBox emits activated on a user's choice only, not on setCurrentIndex, so filling
        // the form from the copy asks no questions. The steel lists rely on the same thing.
        connect(ComboBoxClaCls, &QComboBox::activated, this, &DlgMatCaSlTa::ComboBoxClaClsChange);
    }
    ComboBoxTipoAcciaioBarr = lista(groupBoxAccBar, acciai);
    ComboBoxTipoAcciaioTg = lista(groupBoxAccSta, acciai);
    rigaLista(AccBar, ComboBoxTipoAcciaioBarr, 10980);
    rigaLista(AccSta, ComboBoxTipoAcciaioTg, 10981);
    connect(ComboBoxTipoAcciaioBarr, &QComboBox::activated, this, [this] { ComboBoxTipoAcciaioChange(false); });
    connect(ComboBoxTipoAcciaioTg, &QComboBox::activated, this, [this] { ComboBoxTipoAcciaioChange(true); });

    for (const CampoMateriale* c : ordineCampiMateriale(ntc_)) {
        QWidget* genitore = contenitori[c->gruppo];
        // The unit goes into the caption's text. Every field that is not a force gets the stress
        // unit passed, including those without a unit.
        std::string um = c->unita == Unita::Forza ? umForza : umTensione;
        Legame l{c, new QLineEdit(genitore), new QLabel(q(caricaTesto(c->testo, um)), genitore), {}, {}, 0};
        l.edit->setObjectName(c->nome);
        l.etichetta->setBuddy(l.edit);
        // The limit-state page in two columns; the others in one. Hidden fields take no
        // place.
        if (!c->nascosto) {
            // Each field takes two grid columns, label and edit. With n = 3, the two-column page
            // gives row 1, columns 2 and 3, while a one-column group gives row 3, columns 0 and 1.
            int colonne = c->gruppo == PaginaSL ? 2 : 1;
            int n = righe[c->gruppo]++;
            griglie[c->gruppo]->addWidget(l.etichetta, n / colonne, (n % colonne) * 2);
            griglie[c->gruppo]->addWidget(l.edit, n / colonne, (n % colonne) * 2 + 1);
        }
        l.edit->setVisible(!c->nascosto);
        l.edit->setEnabled(!c->nascosto);
        l.etichetta->setVisible(!c->nascosto);
        // Hidden fields are kept in the list too: they are bound, read and checked like the
        // others, so their values go through the form unchanged.
        campi_.push_back(std::move(l));
    }
    // The class names an Rck: typing another one moves the class with it, or clears it when
    // no class has that Rck, so that the two never disagree.
    if (QLineEdit* rck = edit("EditRck"); rck && ComboBoxClaCls)
        connect(rck, &QLineEdit::textEdited, this, &DlgMatCaSlTa::classeDaRck);

    QStringList vociG = {q(caricaTesto(11002, umTensione)), q(caricaTesto(11003))};
    RadioGroup1 = new GruppoRadio(q(caricaTesto(11001)), vociG, TabSheet1);
    connect(RadioGroup1, &GruppoRadio::cambiato, this, &DlgMatCaSlTa::RadioGroup1Click);
    RadioGroup1->setVisible(false);
    RadioGroup1->setEnabled(false);

    auto* groupBoxVerTens = new QGroupBox(q(caricaTesto(10944)), TabSheet3);
    CheckBoxVerTensSempreParz = new QCheckBox(q(caricaTesto(10945)), groupBoxVerTens);
    (new QVBoxLayout(groupBoxVerTens))->addWidget(CheckBoxVerTensSempreParz);
    GroupBoxRidTens = new QGroupBox(q(caricaTesto(11035)), TabSheet3);
    auto* groupBoxPilCom = new QGroupBox(q(caricaTesto(11036)), GroupBoxRidTens);
    RadioGroupRidAu = new GruppoRadio(q(caricaTesto(11037)),
                                      {q(caricaTesto(11038)), q(caricaTesto(11039)), q(caricaTesto(11040))},
                                      groupBoxPilCom);
    (new QVBoxLayout(groupBoxPilCom))->addWidget(RadioGroupRidAu);
    (new QVBoxLayout(GroupBoxRidTens))->addWidget(groupBoxPilCom);
    GroupBoxRidTens->setVisible(false);
    GroupBoxRidTens->setEnabled(false);

    // The grids were filled without a parent layout. Attaching them here, once complete, hands
    // them to the group boxes; the grids of the other two pages go into the page layouts below.
    for (int g : {Cls, AccBar, AccSta})
        contenitori[g]->setLayout(griglie[g]);
    auto* comune = new QVBoxLayout(TabSheet1);
    for (int g : {Cls, AccBar, AccSta})
        comune->addWidget(contenitori[g]);
    comune->addWidget(RadioGroup1);
    comune->addStretch();
    auto* sl = new QVBoxLayout(TabSheet2);
    sl->addLayout(griglie[PaginaSL]);
    sl->addStretch();
    auto* ta = new QVBoxLayout(TabSheet3);
    ta->addLayout(griglie[PaginaTA]);
    ta->addWidget(groupBoxVerTens);
    ta->addWidget(GroupBoxRidTens);
    ta->addStretch();
}

const std::vector<int>& DlgMatCaSlTa::classi() const
{
    return classiCls(codice_);
}

// Looks the field up by its table name and may give nullptr, because the table depends on the
// form. Callers test the result before using it.
QLineEdit* DlgMatCaSlTa::edit(const std::string& nome) const
{
    for (const Legame& l : campi_)
        if (nome == l.def->nome)
            return l.edit;
    return nullptr;
}

// Binds a field to the copy's present value, converted to the displayed unit together with its
// limits. It can be repeated on the same field, and is the only place that renews mostrato and
// esatto.
void DlgMatCaSlTa::collega(Legame& l)
{
    const CampoMateriale& c = *l.def;
    const double valore = valoreMostrato(c, materiale.*c.membro);
    double minimo = 0, massimo = 0;
    intervalloMostrato(c, minimo, massimo);
    // The torsion limit is small in SI units: it needs more decimals there.
    int decimali = c.membro == &ValoriMateriale::tauTorLimite && sistemaUnita != SistemaUnita::tecnico ? 4 : c.decimali;
    l.campo.collega(l.edit, l.etichetta, valore, minimo, massimo, c.lunghezza, decimali);
    // The text is read back from the edit after the binding, so it is the formatted text, rounding
    // included, that letto compares with.
    l.mostrato = l.edit->text();
    l.esatto = materiale.*c.membro;
}

void DlgMatCaSlTa::collegaNomi(std::initializer_list<const char*> nomi)
{
    for (Legame& l : campi_)
        if (std::any_of(nomi.begin(), nomi.end(), [&](const char* n) { return std::string(n) == l.def->nome; }))
            collega(l);
}

// Gives the field's value in the material's own units. A stored 24.93 shown with one decimal reads
// 24.9: left alone it returns 24.93, retyped as 25.0 it returns 25.0 converted from the displayed
// unit. Reading from the text every time would let the rounding creep into the material.
double DlgMatCaSlTa::letto(const Legame& l) const
{
    if (l.edit->text() == l.mostrato)
        return l.esatto;
    double v = l.campo.leggiDouble();
    switch (l.def->unita) {
    case Unita::Tensione:
    case Unita::TensioneSenzaIntervallo: return convertiTensIn(v);
    case Unita::Forza: return convertiForzaIn(v);
    case Unita::Nessuna: break;
    }
    return v;
}

// Reads only the named fields into the copy, leaving the rest of it as it was. A name absent from
// this form's table is simply not found.
void DlgMatCaSlTa::leggiNomi(std::initializer_list<const char*> nomi)
{
    for (const Legame& l : campi_)
        if (std::any_of(nomi.begin(), nomi.end(), [&](const char* n) { return std::string(n) == l.def->nome; }))
            materiale.*l.def->membro = letto(l);
}

void DlgMatCaSlTa::segnala(const char* dove) const
{
    // Joins the form's name to the place, as in TDlgMatCaSlTa_TU::leggiForm(), since both forms
    // share this code.
    segnalaErrore(0, "%s::%s", nomeForm_, dove);
}

void DlgMatCaSlTa::mostraAcciai()
{
    const std::pair<QComboBox*, int32_t> liste[] = {{ComboBoxTipoAcciaioBarr, materiale.tipoAcciaioBarre},
                                                    {ComboBoxTipoAcciaioTg, materiale.tipoAcciaioStaffe}};
    for (auto [lista, tipo] : liste) {
        int posizione = posizioneAcciaio(tipo);
        if (posizione < 0)
            segnala("inserisciDati()");
        lista->setCurrentIndex(posizione);
    }
}

// Shows the whole copy in the controls, at opening and after each recomputation. Text typed since
// the last reading is replaced, so callers that want to keep it read it into the copy first.
void DlgMatCaSlTa::inserisciDati()
{
    if (ComboBoxClaCls) {
        const auto& c = classi();
        auto it = std::find(c.begin(), c.end(), materiale.codiceClasseCls);
        // A class code that the design code's list does not have, 0 included, leaves the list with
        // no selection.
        ComboBoxClaCls->setCurrentIndex(it == c.end() ? -1 : static_cast<int>(it - c.begin()));
    }
    for (Legame& l : campi_)
        collega(l);
    mostraAcciai();
    RadioGroup1->setItemIndex(materiale.gAssegnato == 1 ? 0 : 1);
    // Called directly so that the state of the G edit follows the choice just set, without
    // depending on a change signal from the group.
    RadioGroup1Click();
    CheckBoxVerTensSempreParz->setChecked(materiale.verTensSempreParz != 0);
    // Only 0, 1 and 2 have a button. Another value is reported and the group keeps its present
    // choice.
    if (materiale.riduzioneTensCls < 0 || materiale.riduzioneTensCls > 2)
        interfacciaUtente().mostraBox(TipoBox::Informazione, "", "Err if rid tens");
    else
        RadioGroupRidAu->setItemIndex(materiale.riduzioneTensCls);
}

void DlgMatCaSlTa::leggiClasseCls()
{
    if (!ComboBoxClaCls)
        return;
    int posizione = ComboBoxClaCls->currentIndex();
    // With nothing selected the stored code stays. That is what preserves the 0 set by classeDaRck
    // for an Rck outside the classes when leggiForm runs later.
    if (posizione >= 0 && posizione < static_cast<int>(classi().size()))
        materiale.codiceClasseCls = classi()[static_cast<size_t>(posizione)];
}

// Runs at each keystroke in the Rck edit and uses the value in the material's units. It needs the
// class list, so it is connected only in the form that has one.
void DlgMatCaSlTa::classeDaRck()
{
    const auto it = std::find_if(campi_.begin(), campi_.end(), [](const Legame& l) { return l.def->nome == std::string("EditRck"); });
    if (it == campi_.end())
        return;
    const int classe = classeClsDaRck(letto(*it), codice_);
    const auto& c = classi();
    const auto posizione = std::find(c.begin(), c.end(), classe);
    // The class list's own change asks whether to take the class's Rck: not for this one.
    const QSignalBlocker zitto(ComboBoxClaCls);
    ComboBoxClaCls->setCurrentIndex(posizione == c.end() ? -1 : static_cast<int>(posizione - c.begin()));
    materiale.codiceClasseCls = classe;   // 0: a concrete of its own Rck, named by no class
}

// Turns the list's position into a steel type. On failure tipo is left untouched, so a caller that
// ignores the result keeps the type it had.
bool DlgMatCaSlTa::tipoDaLista(QComboBox* lista, const char* dove, int32_t& tipo) const
{
    int posizione = lista->currentIndex();
    if (posizione >= 0 && posizione < static_cast<int>(acciai.size()))
        tipo = posizione;
    else if (posizione == posizioneUtente)
        tipo = acciaio::utente;
    else {
        segnala(dove);
        return false;
    }
    return true;
}

// Copies every control into the copy, never into the caller's material. It does not check the
// ranges; FormCloseQuery does that before calling it.
void DlgMatCaSlTa::leggiForm()
{
    leggiClasseCls();
    for (const Legame& l : campi_)
        materiale.*l.def->membro = letto(l);
    tipoDaLista(ComboBoxTipoAcciaioBarr, "leggiForm()", materiale.tipoAcciaioBarre);
    tipoDaLista(ComboBoxTipoAcciaioTg, "leggiForm()", materiale.tipoAcciaioStaffe);
    // The first choice stands for an assigned G and is stored as 1, the other as 0, the inverse of
    // what inserisciDati shows.
    materiale.gAssegnato = RadioGroup1->itemIndex() == 0 ? 1 : 0;
    materiale.verTensSempreParz = CheckBoxVerTensSempreParz->isChecked() ? 1 : 0;
    int riduzione = RadioGroupRidAu->itemIndex();
    if (riduzione < 0 || riduzione > 2)
        interfacciaUtente().mostraBox(TipoBox::Informazione, "", "Err if rid tens");
    else
        materiale.riduzioneTensCls = riduzione;
}

void DlgMatCaSlTa::RadioGroup1Click()
{
    // The G edit is open only when the first choice is taken and the group itself is enabled.
    if (QLineEdit* g = edit("EditGi"))
        g->setEnabled(RadioGroup1->itemIndex() == 0 && RadioGroup1->isEnabled());
}

// The codes' own partial factor of concrete: 1.5 for the NTC, 1.6 for the older Italian
// codes; a job may keep another one only when the user confirms it.
bool DlgMatCaSlTa::confermaGammaC(double gammaC)
{
    if (ntc_) {
        // In the NTC form only the older codes' 1.6 raises the question: 1.5 passes, and so does
        // 1.4. The other form asks for whatever differs from 1.6.
        if (gammaC == 1.6 && normativa::ntc(codice_))
            return confermaGammaCDiverso(gammaC, 1.50);
        return true;
    }
    if (gammaC != 1.6 && normativa::preNtc(codice_))
        return confermaGammaCDiverso(gammaC, 1.60);
    return true;
}

// Compares four values with those the code gives for the present Rck and steel, and asks once for
// all of them when the worst deviation is above 1 per cent. With Rck 30 the expected fck is 0.83 ×
// 30 = 24.9: an fck of 25 deviates by 0.4 and passes, 24 deviates by about 3.6 and brings the
// question.
bool DlgMatCaSlTa::confermaScarti()
{
    const Materiale& m = materiale;
    double tensCls = calcTensCls(m.rck, codice_);
    double tensAcc = calcTensAcc(m.tipoAcciaioBarre, m.fyk, m.rck, codice_);
    double fykNorma = calcFykDaTipoAcc(m.tipoAcciaioBarre);
    double fckNorma = 0.83 * m.rck;
    double massimo = std::max({scarto(m.tensAmmCls, tensCls), scarto(m.tensAmmAcc, tensAcc),
                               scarto(m.fyk, fykNorma), scarto(m.fck, fckNorma)});
    if (massimo <= 1)
        return true;
    const std::string a(1, '\r');
    auto riga = [](int testo, double inserito, double norma) {
        // The comparison uses the material's units; only the text is converted, so the user sees
        // the figures in the unit of the form.
        return caricaTesto(testo, convertiTensOut(inserito), convertiTensOut(norma), umTensione);
    };
    std::string testo = caricaTesto(11048) + a + a + riga(11049, m.tensAmmCls, tensCls) + a +
                        riga(11050, m.tensAmmAcc, tensAcc) + a + riga(11051, m.fyk, fykNorma) + a + a +
                        riga(11052, m.fck, fckNorma) + a + a + caricaTesto(11053);
    return interfacciaUtente().mostraBox(TipoBox::Domanda, "", testo) == IDYES;
}

// Cancel leaves at once, with the caller's material untouched. Any other result, the back button's
// included, must pass the field checks and the two confirmations, in this order. Returning false
// keeps the form open.
bool DlgMatCaSlTa::FormCloseQuery()
{
    if (ModalResult == mrCancel)
        return true;
    // Checked before leggiForm, so that the copy is read only from fields within their limits. The
    // first field that fails stops the loop.
    for (const Legame& l : campi_)
        if (!l.campo.controlla())
            return false;
    leggiForm();
    if (!confermaGammaC(materiale.gammaC) || !confermaScarti())
        return false;
    // With nothing changed, the material is not written and the job is not marked as modified.
    if (originale_->uguale(materiale))
        return true;
    originale_->inputPropElemento(materiale);
    // A material may have no manager, or a manager no owner; the change is then written without
    // marking a job.
    if (GestElemBase2* g = originale_->gestore(); g && g->proprietario())
        g->proprietario()->segnaModificato();
    return true;
}

// Reads the inputs of the code's formulas into the copy, lets the confirmation dialog work on that
// copy, then shows the result. The values must be read before the dialog opens, or it would start
// from those last shown or read. If the user cancels, the edits keep their text.
void DlgMatCaSlTa::ButtonNormClick()
{
    leggiClasseCls();
    leggiNomi({"EditRck", "EditRcm", "EditGammaC"});
    if (ntc_ && !confermaGammaC(materiale.gammaC))
        return;
    tipoDaLista(ComboBoxTipoAcciaioBarr, "ButtonNormClick()", materiale.tipoAcciaioBarre);
    tipoDaLista(ComboBoxTipoAcciaioTg, "ButtonNormClick()", materiale.tipoAcciaioStaffe);
    leggiNomi({"EditGammaS"});
    // A stirrup strength typed here stays when the code's formulas do not recompute it.
    if (!ntc_)
        leggiNomi({"EditFyks"});
    TDlgCalcDaNorm conferma(this, materiale, codice_);
    if (conferma.ShowModal() != mrOk)
        return;
    materiale.impostaDatiGeneraliCls();
    // Every field is shown again from the copy, so an edit that has to survive the recomputation
    // must have been read above.
    inserisciDati();
}

// Asks two questions in turn: whether to take the class's Rck, then whether to recompute the rest.
// A No to the first leaves the strengths alone; a No to the second keeps the new Rck and Rcm only.
void DlgMatCaSlTa::ComboBoxClaClsChange()
{
    if (domandaId(10429) != IDYES)
        return;
    leggiClasseCls();
    materiale.rck = materiale.rcm = calcRckDaClasse(materiale.codiceClasseCls);
    // Must come before ricalcolaDaNormativa, which reads the form again: with the old text still
    // shown, letto would return the old exact value and undo the new Rck.
    collegaNomi({"EditRck", "EditRcm"});
    if (domandaId(10427) != IDYES)
        return;
    ricalcolaDaNormativa();
}

// "Yes" to recomputing every parameter by the code: every value as typed, then all that
// the code fixes from them (the allowable stresses from Rck and the steel alike), as
// "Calcola da Normativa" gives them.
void DlgMatCaSlTa::ricalcolaDaNormativa()
{
    // The typed values enter the copy before calcDerivati, so the derived ones follow from them.
    // The last call shows the results and renews the texts that letto compares with.
    leggiForm();
    materiale.calcDerivati();
    inserisciDati();
}

// Serves both steel lists, staffe choosing the stirrups' type and strength instead of the bars'.
// The type goes into a local first, so a position without a type changes nothing in the copy.
void DlgMatCaSlTa::ComboBoxTipoAcciaioChange(bool staffe)
{
    if (domandaId(10426) != IDYES)
        return;
    int32_t tipo = 0;
    QComboBox* lista = staffe ? ComboBoxTipoAcciaioTg : ComboBoxTipoAcciaioBarr;
    if (!tipoDaLista(lista, "ComboBoxTipoAcciaioChange()", tipo))
        return;
    // The user's own steel has no strength to look up: a notice is shown and the copy keeps its
    // type and strength.
    if (tipo == acciaio::utente) {
        avvisoId(10428);
        return;
    }
    (staffe ? materiale.tipoAcciaioStaffe : materiale.tipoAcciaioBarre) = tipo;
    (staffe ? materiale.fyks : materiale.fyk) = calcFykDaTipoAcc(tipo);
    // Shows the new strength before the form can be read again, for the same reason as with the
    // class's Rck.
    collegaNomi({staffe ? "EditFyks" : "EditFyk"});
    if (domandaId(10427) != IDYES)
        return;
    ricalcolaDaNormativa();
}
