/*
 * Shows and edits the response-spectrum parameters of a seismic record, working on copia_ until
 * OK. The grids are the working store: Cc and Ss are computed from the record's ag, F0 and TC*,
 * written to their grid as text, then read back from there to give S, the corner periods and Fv.
 * Changes of category, slope ratio or St run through signals connected before the controls are
 * filled, so the order of steps in apri decides which values remain on screen. On OK the fields
 * and grids are checked, read into copia_, tested for the order of the periods and then assigned
 * to dati_.
 */
#include "seismic/ui/dlg_parametri_spettri.h"

#include "foundation/file_cartelle.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/testo_numeri.h"
#include "foundation/ui/controlli.h"
#include "foundation/ui/gruppo_radio.h"
#include "seismic/spettro_risposta.h"
#include "seismic/ui/griglia_testi.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
// Grid cells hold text with three decimals, and later steps read that text back. A computed
// 0.14286 becomes 0.143 both for the steps that use the cell and for the record.
std::string cella(double v) { return formatta("%0.3f", v); }
constexpr int modaleIndietro = 4;
// Columns of the parameter grid.
constexpr int colS = 1, colTB = 2, colTC = 3, colTD = 4, colFv = 5;
}

TDlgTipoDatiSismici_NTC08_Quz::TDlgTipoDatiSismici_NTC08_Quz(QWidget* genitore, DatiSismici2& dati)
    : FormModale(genitore), dati_(dati), copia_(dati)
{
    // The widgets must exist before disponi places them and apri binds and fills them.
    // creaControlli and creaNascosti also connect the signals, so filling the fields in apri
    // already runs the handlers.
    creaControlli();
    creaNascosti();
    disponi();
    apri();
}

void TDlgTipoDatiSismici_NTC08_Quz::creaControlli()
{
    setWindowTitle(q(caricaTesto(11655)));
    RadioGroupCatSottosuolo = new GruppoRadio(q(caricaTesto(11656)), {}, this);
    // The position of an entry is the value stored in catSottosuolo and passed to the Cc and Ss
    // calculation, so the texts must stay in this order.
    for (int n = 11657; n <= 11661; ++n)
        RadioGroupCatSottosuolo->aggiungiVoce(q(caricaTesto(n)));
    RadioGroupCatTopogr = new GruppoRadio(q(caricaTesto(11662)), {}, this);
    for (int n = 11663; n <= 11666; ++n)
        RadioGroupCatTopogr->aggiungiVoce(q(caricaTesto(n)));
    LabelhHPendio = new QLabel(this);
    EdithHPendio = new QLineEdit(this);
    LabelCoefAmplTopogSt = new QLabel(this);
    EditCoefAmplTopogSt = new QLineEdit(this);
    GroupBoxParSpettri = new QGroupBox(this);
    // Row 0 holds the headings and column 0 the limit states, so the state with array index i is
    // at row i + 1 in this grid and in the Cc, Ss one.
    AdvStringGridParSpettri = new GrigliaTesti(6, 5, 1, 1, GroupBoxParSpettri);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 5; ++c)
            AdvStringGridParSpettri->rendiModificabile(c, r, true);
    // These cells are not made editable: they are filled by calcolaCcSs and serve as input to S
    // and to the corner periods.
    AdvStringGridParCcSs = new GrigliaTesti(2, 5, 1, 0, GroupBoxParSpettri);
    AdvStringGridParCcSs->setStyleSheet("background-color: silver");
    AdvStringGridParCcSs->setAccessibleName("Cc, Ss");
    ButtonRicalcola = new QPushButton(this);
    ButtonOk = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    ButtonInd = new QPushButton(this);
    collegaRisultato(ButtonOk, mrOk);
    collegaRisultato(ButtonCancel, mrCancel);
    collegaRisultato(ButtonInd, modaleIndietro);
    ButtonOk->setDefault(true);
    connect(RadioGroupCatSottosuolo, &GruppoRadio::cambiato, this,
            &TDlgTipoDatiSismici_NTC08_Quz::RadioGroupCatSottosuoloClick);
    connect(RadioGroupCatTopogr, &GruppoRadio::cambiato, this,
            &TDlgTipoDatiSismici_NTC08_Quz::RadioGroupCatTopogrClick);
    // The slope ratio shares the handler of the topographic category, because St depends on both.
    connect(EdithHPendio, &QLineEdit::textChanged, this,
            &TDlgTipoDatiSismici_NTC08_Quz::RadioGroupCatTopogrClick);
    connect(EditCoefAmplTopogSt, &QLineEdit::textChanged, this, &TDlgTipoDatiSismici_NTC08_Quz::aggiornaS);
    connect(ButtonRicalcola, &QPushButton::clicked, this, &TDlgTipoDatiSismici_NTC08_Quz::ButtonRicalcolaClick);
    connect(ButtonHelp, &QPushButton::clicked, this, [] { mostraGuida(contestoAiuto); });
}

void TDlgTipoDatiSismici_NTC08_Quz::creaNascosti()
{
    // Kept for the values they carry: filled, checked and read back, never shown.
    LabelSmorzConv = new QLabel(this);
    EditSmorzConv = new QLineEdit(this);
    LabelEta08 = new QLabel(this);
    LabelEta082 = new QLabel(this);
    connect(EditSmorzConv, &QLineEdit::textChanged, this,
            &TDlgTipoDatiSismici_NTC08_Quz::aggiornaSmorzamento);
    GroupBoxParSpettriVert = new QGroupBox(this);
    AdvStringGridSpettriVert = new GrigliaTesti(4, 2, 1, 0, GroupBoxParSpettriVert);
    // Row 0 carries the headings and row 1 the four values that leggiControlli reads back.
    for (int c = 0; c < 4; ++c)
        AdvStringGridSpettriVert->rendiModificabile(c, 1, true);
    LabelQOrizzX = new QLabel(this);
    LabelQOrizzY = new QLabel(this);
    LabelQVert = new QLabel(this);
    EditQOrizzX = new QLineEdit(this);
    EditQOrizzY = new QLineEdit(this);
    EditQVert = new QLineEdit(this);
    ButtonCalcQ = new QPushButton(this);
    ButtonCalcQ->setEnabled(false);
    GroupBoxClassDutt = new QGroupBox(this);
    RadioButtonCDA = new QRadioButton(GroupBoxClassDutt);
    RadioButtonCDB = new QRadioButton(GroupBoxClassDutt);
    CheckBoxNonUsareGR = new QCheckBox(this);
    LabelRigElelCA = new QLabel(this);
    EditRigElelCA = new QLineEdit(this);
    ButtonSpoLim = new QPushButton(this);
    ButtonSalvaDef = new QPushButton(this);
    // ButtonInd is created in creaControlli but hidden here with the others; its result code is
    // already connected.
    QWidget* nascosti[] = {LabelSmorzConv, EditSmorzConv, LabelEta08, LabelEta082,
                           GroupBoxParSpettriVert, LabelQOrizzX, LabelQOrizzY, LabelQVert,
                           EditQOrizzX, EditQOrizzY, EditQVert, ButtonCalcQ, GroupBoxClassDutt,
                           CheckBoxNonUsareGR, LabelRigElelCA, EditRigElelCA, ButtonSpoLim,
                           ButtonSalvaDef, ButtonInd};
    for (QWidget* w : nascosti)
        w->hide();
}

void TDlgTipoDatiSismici_NTC08_Quz::disponi()
{
    auto* parametri = new QHBoxLayout(GroupBoxParSpettri);
    parametri->addWidget(AdvStringGridParSpettri, 3);
    parametri->addWidget(AdvStringGridParCcSs, 1);
    auto* pendio = new QGridLayout;
    pendio->addWidget(LabelhHPendio, 0, 0);
    pendio->addWidget(EdithHPendio, 0, 1);
    pendio->addWidget(LabelCoefAmplTopogSt, 1, 0);
    pendio->addWidget(EditCoefAmplTopogSt, 1, 1);
    auto* destra = new QVBoxLayout;
    destra->addWidget(RadioGroupCatTopogr);
    destra->addLayout(pendio);
    auto* categorie = new QHBoxLayout;
    categorie->addWidget(RadioGroupCatSottosuolo);
    categorie->addLayout(destra);
    auto* spettri = new QHBoxLayout;
    spettri->addWidget(ButtonRicalcola);
    spettri->addWidget(GroupBoxParSpettri, 1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(ButtonOk);
    pulsanti->addWidget(ButtonCancel);
    pulsanti->addWidget(ButtonHelp);
    auto* v = new QVBoxLayout(this);
    v->addLayout(categorie);
    v->addLayout(spettri);
    v->addLayout(pulsanti);
    resize(502, 343);
}

void TDlgTipoDatiSismici_NTC08_Quz::apri()
{
    GroupBoxClassDutt->setTitle(q(caricaTesto(11692)));
    RadioButtonCDA->setText(q(caricaTesto(11693)));
    RadioButtonCDB->setText(q(caricaTesto(11694)));
    CheckBoxNonUsareGR->setText(q(caricaTesto(11697)));
    // Hidden, yet read back on OK: they must carry the record's values.
    (copia_.classDutt == 0 ? RadioButtonCDA : RadioButtonCDB)->setChecked(true);
    CheckBoxNonUsareGR->setChecked(copia_.nonUsareGR != 0);
    LabelRigElelCA->setText(q(caricaTesto(11696)));
    ButtonSpoLim->setText(q(caricaTesto(11670)));

    // Both categories are selected before calcolaCcSs runs below, since that method takes the soil
    // category from the radio group and not from copia_.
    RadioGroupCatSottosuolo->setItemIndex(copia_.catSottosuolo);
    RadioGroupCatTopogr->setItemIndex(copia_.catTopogr);
    LabelhHPendio->setText(q(caricaTesto(11667)));
    LabelCoefAmplTopogSt->setText(q(caricaTesto(11668)));
    LabelSmorzConv->setText(q(caricaTesto(11669)));
    // Binding h/H runs the topography handler; binding St then shows the stored St.
    campoHH_.collega(EdithHPendio, LabelhHPendio, copia_.hHPendio, 0, 1, 5, 2);
    campoSt_.collega(EditCoefAmplTopogSt, LabelCoefAmplTopogSt, copia_.coefAmplTopogSt, 0.1, 3, 5, 2);
    campoSmorz_.collega(EditSmorzConv, LabelSmorzConv, copia_.smorzConv, 0.1, 25, 5, 2);

    GroupBoxParSpettri->setTitle(q(caricaTesto(11672)));
    const char* stati[4] = {"SLO", "SLD", "SLV", "SLC"};
    const char* colonne[6] = {"", "S", "TB", "TC", "TD", "Fv"};
    for (int c = 0; c < 6; ++c)
        AdvStringGridParSpettri->imposta(c, 0, colonne[c]);
    for (int r = 1; r <= 4; ++r)
        AdvStringGridParSpettri->imposta(0, r, stati[r - 1]);
    AdvStringGridParCcSs->imposta(0, 0, "Cc");
    AdvStringGridParCcSs->imposta(1, 0, "Ss");
    ButtonRicalcola->setText(q(caricaTesto(11671)));
    // Cc and Ss are not kept in the record, so they are worked out again at each opening. They
    // must be on the grid before any later change of St, which multiplies the Ss shown there.
    calcolaCcSs();

    // The stored values go in after the fields are bound. Binding St changes its text and so runs
    // aggiornaS, which would otherwise replace a column S typed by the user in an earlier session.
    for (int i = 0; i < 4; ++i) {
        AdvStringGridParSpettri->imposta(colS, i + 1, cella(copia_.S[i]));
        AdvStringGridParSpettri->imposta(colTB, i + 1, cella(copia_.TB[i]));
        AdvStringGridParSpettri->imposta(colTC, i + 1, cella(copia_.TC[i]));
        AdvStringGridParSpettri->imposta(colTD, i + 1, cella(copia_.TD[i]));
        AdvStringGridParSpettri->imposta(colFv, i + 1, cella(copia_.Fv[i]));
    }
    GroupBoxParSpettriVert->setTitle(q(caricaTesto(11673)));
    const char* vert[4] = {"Ss", "TB", "TC", "TD"};
    // Same order as the headings in vert, and as the columns read by leggiControlli.
    const double valoriVert[4] = {copia_.SsVert, copia_.TBVert, copia_.TCVert, copia_.TDVert};
    for (int c = 0; c < 4; ++c) {
        AdvStringGridSpettriVert->imposta(c, 0, vert[c]);
        AdvStringGridSpettriVert->imposta(c, 1, cella(valoriVert[c]));
    }
    ButtonCalcQ->setText(q(caricaTesto(11674)));
    LabelQOrizzX->setText(q(caricaTesto(11675)));
    LabelQOrizzY->setText(q(caricaTesto(11676)));
    LabelQVert->setText(q(caricaTesto(11677)));
    campoQX_.collega(EditQOrizzX, LabelQOrizzX, copia_.qOrizzX, 0, 20, 5, 3);
    campoQY_.collega(EditQOrizzY, LabelQOrizzY, copia_.qOrizzY, 0, 20, 5, 3);
    campoQV_.collega(EditQVert, LabelQVert, copia_.qVert, 0, 20, 5, 3);

    // The zeros just shown are replaced on the grids alone; copia_ receives the computed values
    // when leggiControlli runs.
    if (copia_.S[0] == 0) { // never computed
        calcolaParametriSpettri();
        impostaSpettroVerticale();
    }
    campoRig_.collega(EditRigElelCA, LabelRigElelCA, copia_.rigElelCA, 20, 100, 5, 2);
    impostaPulsantiSequenza(ButtonInd, ButtonOk, ButtonCancel, ButtonHelp);
    ButtonSalvaDef->setText(q(caricaTesto(10269)));
    // The site-hazard dialog sets this flag when it calculates, because S, TB, TC, TD and Fv then
    // belong to the old ag, F0 and TC*. The recalculation replaces values typed by the user too.
    // The flag is cleared in the copy, so after Cancel the record still has it and the next
    // opening recalculates again.
    if (copia_.ricalcolaSpettri) {
        calcolaCcSs();
        calcolaParametriSpettri();
        impostaSpettroVerticale();
        copia_.ricalcolaSpettri = 0;
    }
}

// Takes the category from the screen and ag, F0 and TC* from the copy, and writes one row for each
// limit state. S and the periods are left as they are until aggiornaS or calcolaParametriSpettri
// runs.
void TDlgTipoDatiSismici_NTC08_Quz::calcolaCcSs()
{
    int categoria = RadioGroupCatSottosuolo->itemIndex();
    for (int i = 0; i < 4; ++i) {
        // The leading :: is needed: inside the class the plain name finds the member without
        // parameters, not the free function.
        CcSs v = ::calcolaCcSs(categoria, copia_.ag[i], copia_.F0[i], copia_.TCstar[i]);
        AdvStringGridParCcSs->imposta(0, i + 1, cella(v.Cc));
        AdvStringGridParCcSs->imposta(1, i + 1, cella(v.Ss));
    }
}

// S is St times the Ss shown on the grid: with St 1.2 and Ss 1.500 the cell becomes 1.800. It runs
// at each change of the St text, also while the user is typing, and replaces an S entered by hand.
void TDlgTipoDatiSismici_NTC08_Quz::aggiornaS()
{
    double st = valoreCampo(EditCoefAmplTopogSt->text().toStdString());
    for (int i = 0; i < 4; ++i)
        AdvStringGridParSpettri->imposta(colS, i + 1, cella(st * AdvStringGridParCcSs->numero(1, i + 1)));
}

// Refreshes the whole horizontal grid in order of dependence: Cc and Ss first, then S, then the
// periods and Fv. Values the user typed in these cells are lost.
void TDlgTipoDatiSismici_NTC08_Quz::calcolaParametriSpettri()
{
    calcolaCcSs();
    aggiornaS();
    for (int i = 0; i < 4; ++i) {
        // The periods come from the Cc and Ss as displayed, with three decimals, so they agree
        // with what the user sees.
        CcSs mostrati{AdvStringGridParCcSs->numero(0, i + 1), AdvStringGridParCcSs->numero(1, i + 1)};
        // S is not taken from this result: aggiornaS has already written it with the St of the
        // field.
        ParametriSpettro p = calcolaParametriSpettro(mostrati, 1.0, copia_.ag[i], copia_.F0[i],
                                                     copia_.TCstar[i]);
        AdvStringGridParSpettri->imposta(colTC, i + 1, cella(p.TC));
        AdvStringGridParSpettri->imposta(colTB, i + 1, cella(p.TB));
        AdvStringGridParSpettri->imposta(colTD, i + 1, cella(p.TD));
        AdvStringGridParSpettri->imposta(colFv, i + 1, cella(p.Fv));
    }
}

void TDlgTipoDatiSismici_NTC08_Quz::impostaSpettroVerticale()
{
    // Ss, TB, TC and TD, the same for any site. They satisfy periodiInOrdine, since 0.05 <= 0.15
    // <= 1.0.
    const double fissi[4] = {1.0, 0.05, 0.15, 1.0};
    for (int c = 0; c < 4; ++c)
        AdvStringGridSpettriVert->imposta(c, 1, cella(fissi[c]));
}

void TDlgTipoDatiSismici_NTC08_Quz::RadioGroupCatSottosuoloClick()
{
    calcolaParametriSpettri();
}

// Works out St again and binds it to its field; the changed text then runs aggiornaS. Only column
// S follows, while TB, TC, TD and Fv keep their values, including typed ones.
void TDlgTipoDatiSismici_NTC08_Quz::RadioGroupCatTopogrClick()
{
    int categoria = RadioGroupCatTopogr->itemIndex();
    double st = baseSt(categoria);
    // Until apri has bound h/H its edit pointer is null, and the category's base value is used.
    // The same value serves when the ratio does not pass its check.
    if (campoHH_.edit && campoHH_.controlla())
        st = calcolaSt(categoria, campoHH_.leggiDouble());
    campoSt_.collega(EditCoefAmplTopogSt, LabelCoefAmplTopogSt, st, 0.1, 3, 5, 2);
}

// Goes further than a change of soil category: the vertical spectrum also returns to its fixed
// values.
void TDlgTipoDatiSismici_NTC08_Quz::ButtonRicalcolaClick()
{
    calcolaCcSs();
    calcolaParametriSpettri();
    impostaSpettroVerticale();
}

// The factor goes to a label only. What the record keeps is the damping itself, read from its
// field.
void TDlgTipoDatiSismici_NTC08_Quz::aggiornaSmorzamento()
{
    double eta = fattoreSmorzamento(valoreCampo(EditSmorzConv->text().toStdString()));
    LabelEta082->setText(q(formatta("%.3f", eta)));
}

// Moves the screen into copia_ and checks nothing, so FormCloseQuery must have validated the
// fields and grids first. dati_ is not touched here.
void TDlgTipoDatiSismici_NTC08_Quz::leggiControlli()
{
    for (int i = 0; i < 4; ++i) {
        copia_.S[i] = AdvStringGridParSpettri->numero(colS, i + 1);
        copia_.TC[i] = AdvStringGridParSpettri->numero(colTC, i + 1);
        copia_.TB[i] = AdvStringGridParSpettri->numero(colTB, i + 1);
        copia_.TD[i] = AdvStringGridParSpettri->numero(colTD, i + 1);
        copia_.Fv[i] = AdvStringGridParSpettri->numero(colFv, i + 1);
    }
    copia_.SsVert = AdvStringGridSpettriVert->numero(0, 1);
    copia_.TBVert = AdvStringGridSpettriVert->numero(1, 1);
    copia_.TCVert = AdvStringGridSpettriVert->numero(2, 1);
    copia_.TDVert = AdvStringGridSpettriVert->numero(3, 1);
    copia_.smorzConv = campoSmorz_.leggiDouble();
    copia_.hHPendio = campoHH_.leggiDouble();
    copia_.coefAmplTopogSt = campoSt_.leggiDouble();
    copia_.catSottosuolo = RadioGroupCatSottosuolo->itemIndex();
    copia_.catTopogr = RadioGroupCatTopogr->itemIndex();
    copia_.qOrizzX = campoQX_.leggiDouble();
    copia_.qOrizzY = campoQY_.leggiDouble();
    copia_.qVert = campoQV_.leggiDouble();
    copia_.rigElelCA = campoRig_.leggiDouble();
    // Two states only: a record with any classDutt other than 0 was shown as CDB and comes back as
    // 1. In the same way a nonzero nonUsareGR comes back as 1.
    copia_.classDutt = RadioButtonCDA->isChecked() ? 0 : 1;
    copia_.nonUsareGR = CheckBoxNonUsareGR->isChecked() ? 1 : 0;
}

bool TDlgTipoDatiSismici_NTC08_Quz::periodiInOrdine() const
{
    for (int i = 0; i < 4; ++i)
        if (!(copia_.TB[i] <= copia_.TC[i] && copia_.TC[i] <= copia_.TD[i]))
            return false;
    return copia_.TBVert <= copia_.TCVert && copia_.TCVert <= copia_.TDVert;
}

// Returning false keeps the dialog open. Cancel leaves before the checks, so wrong input cannot
// prevent it.
bool TDlgTipoDatiSismici_NTC08_Quz::FormCloseQuery()
{
    if (ModalResult == mrCancel)
        return true;
    // Stops at the first field that fails, and nothing has been read into copia_ yet.
    for (CampoEdit* c : {&campoRig_, &campoHH_, &campoSt_, &campoSmorz_, &campoQX_, &campoQY_, &campoQV_})
        if (!c->controlla())
            return false;
    for (GrigliaTesti* g : {AdvStringGridParSpettri, AdvStringGridSpettriVert})
        if (!g->controllaNumeri())
            return false;
    leggiControlli();
    // A refusal here leaves the rejected values in copia_, but dati_ is still untouched and the
    // next OK reads all the controls again.
    if (!periodiInOrdine()) {
        erroreId(20083);
        return false;
    }
    // Without a difference the owner is not told of a change, so confirming an unchanged record
    // does not mark the job as modified.
    if (copia_ == dati_)
        return true;
    dati_ = copia_;
    if (dati_.proprietario)
        dati_.proprietario->segnaModificato();
    return true;
}
