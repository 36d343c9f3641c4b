/*
 * Works out the seismic hazard of a site for the four limit states and stores it in the seismic
 * record. Nominal life, Cu and class of use give the reference period Vr; Vr and the probabilities
 * Pvr give the return periods TR; these, with the nodes around the coordinates or an island's
 * record, give ag, F0 and TC*. Signals carry a change down this chain, each step reading the text
 * that the previous one left on screen. While inCostruzione_ is set the calculation does not run,
 * so apri can show stored results. OK checks and reads the controls into copia_, then replaces the
 * record if something differs.
 */
#include "seismic/ui/dlg_pericolosita_sito.h"

#include "data/dati_vari.h"
#include "foundation/file_cartelle.h"
#include "foundation/normativa.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/testo_numeri.h"
#include "foundation/ui/controlli.h"
#include "platform/interfaccia_utente.h"
#include "seismic/pericolosita_sito.h"
#include "seismic/tabelle_sismiche.h"
#include "seismic/ui/griglia_testi.h"

#include <QCheckBox>
#include <QComboBox>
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
// Result of ButtonInd. FormCloseQuery lets it close the dialog without checks and without copying,
// as for Cancel.
constexpr int modaleIndietro = 4;
// The maker's web site: the map page that gives a site's coordinates.
const char* const indirizzoMappa = "http://www.quzeto.it/mappa.htm";
// This order is also the index order of PVR, TR, ag, F0 and TCstar, so row names and array
// elements must change together.
const char* const statiLimite[4] = {"SLO", "SLD", "SLV", "SLC"};

// NoInsert keeps a name typed into an editable list from becoming a new entry. The index in the
// list of municipalities is used to find the record in the table, so an added entry would break
// the match.
QComboBox* lista(QWidget* genitore, bool modificabile)
{
    auto* c = new QComboBox(genitore);
    c->setMaxVisibleItems(20);
    c->setEditable(modificabile);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}
}

// Events are connected before apri fills the controls, so handlers already run during the filling.
// The calculation at the end of their chain is held back by inCostruzione_, which apri clears as
// its last step.
TDlgTipoDatiSismici_NTC08::TDlgTipoDatiSismici_NTC08(QWidget* genitore, DatiSismici2& dati)
    : FormModale(genitore), dati_(dati), copia_(dati)
{
    creaControlli();
    creaGriglie();
    collegaEventi();
    disponi();
    apri();
}

// Folder and name are joined with nothing in between, so dirProgramma must end with its separator.
// Without an owner the bare name is returned.
std::string TDlgTipoDatiSismici_NTC08::tabella(const char* nome) const
{
    return (copia_.proprietario ? copia_.proprietario->dirProgramma : std::string()) + nome;
}

void TDlgTipoDatiSismici_NTC08::creaControlli()
{
    setWindowTitle(q(caricaTesto(11557)));
    LabelTipoCostruz = new QLabel(q(caricaTesto(11558)), this);
    ComboBoxTipoCostruz = lista(this, false);
    // The index of the entry is tipoCostruzione. The nominal lives in ComboBoxTipoCostruzChange
    // and the limits in controllaDatiSito follow the same order.
    ComboBoxTipoCostruz->addItems({q(caricaTesto(11559)), q(caricaTesto(11560)), q(caricaTesto(11561))});
    LabelVitaNominale = new QLabel(q(caricaTesto(11577)), this);
    EditVitaNominale = new QLineEdit(this);
    LabelClasse = new QLabel(q(caricaTesto(11578)), this);
    ComboBoxClasse = lista(this, false);
    // The index is classeUso, and it also selects the coefficient in ComboBoxClasseChange.
    ComboBoxClasse->addItems({q(caricaTesto(11579)), q(caricaTesto(11580)), q(caricaTesto(11581)),
                              q(caricaTesto(11582))});
    LabelTipoCostruz->setBuddy(ComboBoxTipoCostruz);
    LabelClasse->setBuddy(ComboBoxClasse);
    LabelCoeffCU = new QLabel("Cu:", this);
    EditCoeffCU = new QLineEdit(this);
    LabelVr = new QLabel(this);
    LabelPeriodoDiRiferimento = new QLabel("Vr:", this);
    EditperiodoDiRiferimento = new QLineEdit(this);
    CheckBoxRimuoviLimiti = new QCheckBox(q(caricaTesto(11611)), this);
    LabelLivelloDiSicurezza = new QLabel(q(caricaTesto(11610)), this);
    EditLivelloDiSicurezza = new QLineEdit(this);
    LabelLivelloDiSicurezza->hide();
    EditLivelloDiSicurezza->hide();
    GroupBoxPosSito = new QGroupBox(q(caricaTesto(11616)), this);
    LabelComune = new QLabel(q(caricaTesto(11615)), GroupBoxPosSito);
    ComboBoxComuni = lista(GroupBoxPosSito, true);
    LabelComune->setBuddy(ComboBoxComuni);
    // The two radio buttons have the same parent, so Qt makes them exclusive: checking one clears
    // the other.
    RadioButtonCoord = new QRadioButton(GroupBoxPosSito);
    LabelLong = new QLabel(q(caricaTesto(11619)), GroupBoxPosSito);
    EditLong = new QLineEdit(GroupBoxPosSito);
    LabelLat = new QLabel(q(caricaTesto(11620)), GroupBoxPosSito);
    EditLat = new QLineEdit(GroupBoxPosSito);
    ButtonCercaConGoogle = new QPushButton(q(caricaTesto(11618)), GroupBoxPosSito);
    RadioButtonIsola = new QRadioButton(q(caricaTesto(11613)), GroupBoxPosSito);
    ComboBoxIsola = lista(GroupBoxPosSito, false);
    LabelNbAg = new QLabel(q(caricaTesto(11623)), this);
    LabelNbAg->setWordWrap(true);
    ButtonCalcola = new QPushButton(q(caricaTesto(11614)), this);
    ButtonOk = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    ButtonInd = new QPushButton(this);
    ButtonSalvaDef = new QPushButton(this);
    ButtonTestaComuni = new QPushButton("TestaComuni", this);
    for (QPushButton* b : {ButtonInd, ButtonSalvaDef, ButtonTestaComuni}) {
        b->hide();
        b->setEnabled(false);
    }
}

void TDlgTipoDatiSismici_NTC08::creaGriglie()
{
    GroupBoxPvrStatiLimite = new QGroupBox("Pvr % (Art. 3.2.1)", this);
    // The Pvr and TR grids have no heading row, so limit state i is at row i. In the grids of ag,
    // F0, TC* and of the safety levels it is at row i + 1, below the headings.
    AdvStringGridPvr = new GrigliaTesti(2, 4, 0, 1, GroupBoxPvrStatiLimite);
    GroupBoxTR = new QGroupBox(q(caricaTesto(11612)), this);
    AdvStringGridTr = new GrigliaTesti(2, 4, 0, 1, GroupBoxTR);
    for (int r = 0; r < 4; ++r) {
        AdvStringGridPvr->imposta(0, r, statiLimite[r]);
        AdvStringGridTr->imposta(0, r, statiLimite[r]);
        AdvStringGridPvr->rendiModificabile(1, r, true);
        AdvStringGridTr->rendiModificabile(1, r, true);
    }
    GroupBoxNodiInt = new QGroupBox(q(caricaTesto(11617)), this);
    // One heading row and four rows for the corners of the mesh around the site. The cells are not
    // made editable, because they are only output.
    AdvStringGridNodiIntorno = new GrigliaTesti(4, 5, 1, 0, GroupBoxNodiInt);
    AdvStringGridNodiIntorno->imposta(0, 0, "ID");
    AdvStringGridNodiIntorno->imposta(1, 0, caricaTesto(11619));
    AdvStringGridNodiIntorno->imposta(2, 0, caricaTesto(11620));
    AdvStringGridNodiIntorno->imposta(3, 0, caricaTesto(11621));
    GroupBoxAgFOTC = new QGroupBox(q(caricaTesto(11622)), this);
    AdvStringGridAgFOTC = new GrigliaTesti(4, 5, 1, 1, GroupBoxAgFOTC);
    // The percentages have a grid of their own with the same rows as the results beside it; each
    // one scales the ag of its row.
    AdvStringGridLivSicurezza = new GrigliaTesti(1, 5, 1, 0, GroupBoxAgFOTC);
    AdvStringGridLivSicurezza->setAccessibleName(q(nomeCampoPulito(caricaTesto(11610))));
    const char* teste[3] = {"ag (g/10)", "F0 (adim)", "TC*(sec)"};
    for (int c = 1; c <= 3; ++c)
        AdvStringGridAgFOTC->imposta(c, 0, teste[c - 1]);
    AdvStringGridLivSicurezza->imposta(0, 0, "Liv. di sicurezza %");
    for (int r = 1; r <= 4; ++r) {
        AdvStringGridAgFOTC->imposta(0, r, statiLimite[r - 1]);
        for (int c = 1; c <= 3; ++c)
            AdvStringGridAgFOTC->rendiModificabile(c, r, true);
        AdvStringGridLivSicurezza->rendiModificabile(0, r, true);
    }
}

void TDlgTipoDatiSismici_NTC08::collegaEventi()
{
    using D = TDlgTipoDatiSismici_NTC08;
    // The activated signal comes from a choice by the user and not from setCurrentIndex. This lets
    // apri select the stored type and class without replacing the stored nominal life and Cu with
    // the defaults.
    connect(ComboBoxTipoCostruz, &QComboBox::activated, this, &D::ComboBoxTipoCostruzChange);
    connect(ComboBoxClasse, &QComboBox::activated, this, &D::ComboBoxClasseChange);
    // Unlike activated, textChanged also follows setText, so the life and Cu written by the two
    // lists update Vr just as typed ones do.
    connect(EditVitaNominale, &QLineEdit::textChanged, this, &D::aggiornaPeriodoRiferimento);
    connect(EditLivelloDiSicurezza, &QLineEdit::textChanged, this, &D::aggiornaPeriodoRiferimento);
    connect(EditCoeffCU, &QLineEdit::textChanged, this, &D::aggiornaPeriodoRiferimento);
    connect(CheckBoxRimuoviLimiti, &QCheckBox::clicked, this, &D::aggiornaPeriodoRiferimento);
    // Vr is where the chain reaches the calculation, whether its text was typed or written by
    // aggiornaPeriodoRiferimento.
    connect(EditperiodoDiRiferimento, &QLineEdit::textChanged, this, &D::ButtonCalcolaClick);
    // Column 0 holds the names of the limit states; only a change of probability concerns TR.
    connect(AdvStringGridPvr, &QTableWidget::cellChanged, this, [this](int, int colonna) {
        if (colonna == 1)
            AdvStringGridPvrCellsChanged();
    });
    connect(ComboBoxComuni, &QComboBox::activated, this, &D::ComboBoxComuniChange);
    connect(RadioButtonCoord, &QRadioButton::clicked, this, &D::aggiornaModoSito);
    connect(RadioButtonIsola, &QRadioButton::clicked, this, &D::aggiornaModoSito);
    connect(ComboBoxIsola, &QComboBox::activated, this, &D::ButtonCalcolaClick);
    // Typing in the longitude and latitude fields starts nothing by itself: new coordinates take
    // effect with this button or with another event that calculates.
    connect(ButtonCalcola, &QPushButton::clicked, this, &D::ButtonCalcolaClick);
    connect(ButtonCercaConGoogle, &QPushButton::clicked, this, &D::ButtonCercaConGoogleClick);
    connect(ButtonHelp, &QPushButton::clicked, this, [] { mostraGuida(contestoAiuto); });
    collegaRisultato(ButtonOk, mrOk);
    collegaRisultato(ButtonCancel, mrCancel);
    collegaRisultato(ButtonInd, modaleIndietro);
    ButtonOk->setDefault(true);
}

void TDlgTipoDatiSismici_NTC08::disponi()
{
    auto* pvr = new QVBoxLayout(GroupBoxPvrStatiLimite);
    pvr->addWidget(AdvStringGridPvr);
    auto* tr = new QVBoxLayout(GroupBoxTR);
    tr->addWidget(AdvStringGridTr);
    auto* nodi = new QVBoxLayout(GroupBoxNodiInt);
    nodi->addWidget(AdvStringGridNodiIntorno);
    auto* risultati = new QHBoxLayout(GroupBoxAgFOTC);
    risultati->addWidget(AdvStringGridAgFOTC, 4);
    risultati->addWidget(AdvStringGridLivSicurezza, 1);

    // Column 0 is for the radio buttons. The municipality row has none, since choosing a name only
    // fills the coordinates below it.
    auto* sito = new QGridLayout(GroupBoxPosSito);
    sito->addWidget(LabelComune, 0, 1);
    sito->addWidget(ComboBoxComuni, 0, 2, 1, 3);
    sito->addWidget(RadioButtonCoord, 1, 0);
    sito->addWidget(LabelLong, 1, 1);
    sito->addWidget(EditLong, 1, 2);
    sito->addWidget(LabelLat, 1, 3);
    sito->addWidget(EditLat, 1, 4);
    sito->addWidget(ButtonCercaConGoogle, 2, 2, 1, 3);
    sito->addWidget(RadioButtonIsola, 3, 0, 1, 2);
    sito->addWidget(ComboBoxIsola, 3, 2, 1, 3);

    auto* costruzione = new QGridLayout;
    costruzione->addWidget(LabelTipoCostruz, 0, 0);
    costruzione->addWidget(ComboBoxTipoCostruz, 0, 1);
    costruzione->addWidget(LabelVitaNominale, 1, 0);
    costruzione->addWidget(EditVitaNominale, 1, 1);
    costruzione->addWidget(LabelClasse, 2, 0);
    costruzione->addWidget(ComboBoxClasse, 2, 1);
    costruzione->addWidget(LabelCoeffCU, 3, 0);
    costruzione->addWidget(EditCoeffCU, 3, 1);
    costruzione->addWidget(LabelPeriodoDiRiferimento, 4, 0);
    costruzione->addWidget(EditperiodoDiRiferimento, 4, 1);
    costruzione->addWidget(LabelVr, 5, 0, 1, 2);
    costruzione->addWidget(CheckBoxRimuoviLimiti, 6, 0, 1, 2);

    auto* periodi = new QHBoxLayout;
    periodi->addWidget(GroupBoxPvrStatiLimite);
    periodi->addWidget(GroupBoxTR);
    auto* sinistra = new QVBoxLayout;
    sinistra->addLayout(costruzione);
    sinistra->addLayout(periodi);
    auto* destra = new QVBoxLayout;
    destra->addWidget(GroupBoxPosSito);
    destra->addWidget(GroupBoxNodiInt);
    auto* alto = new QHBoxLayout;
    alto->addLayout(sinistra);
    alto->addLayout(destra);
    auto* medio = new QHBoxLayout;
    medio->addWidget(ButtonCalcola);
    medio->addWidget(GroupBoxAgFOTC, 1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (QPushButton* b : {ButtonInd, ButtonOk, ButtonCancel, ButtonHelp})
        pulsanti->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addLayout(alto);
    v->addLayout(medio);
    v->addWidget(LabelNbAg);
    v->addLayout(pulsanti);
    resize(713, 500);
}

// If the table cannot be read the user is told and the list stays empty; the dialog still opens,
// and coordinates can be typed.
void TDlgTipoDatiSismici_NTC08::riempiComuni()
{
    std::vector<RecordComune> comuni;
    if (!leggiComuni(tabella(nomeTabellaComuni), comuni)) {
        erroreId(20076);
        return;
    }
    // A blank entry comes first, so index 0 means no municipality and record k of the table is at
    // index k + 1.
    QStringList nomi{QString()};
    for (const RecordComune& c : comuni)
        nomi << q(c.nome);
    ComboBoxComuni->addItems(nomi);
}

// Fills the controls from copia_. The order matters, because binding a field changes its text and
// so runs the handlers connected to it.
void TDlgTipoDatiSismici_NTC08::apri()
{
    RadioButtonCoord->setChecked(true);
    riempiComuni();
    for (const char* isola : nomiIsole)
        ComboBoxIsola->addItem(isola);

    // Both selections come before the binding of life and Cu, since the class index is read each
    // time Vr is worked out.
    ComboBoxTipoCostruz->setCurrentIndex(copia_.tipoCostruzione);
    ComboBoxClasse->setCurrentIndex(copia_.classeUso);
    campoVN_.collega(EditVitaNominale, LabelVitaNominale, copia_.vitaNominale, 0.1, 10000, 5, 2);
    campoCU_.collega(EditCoeffCU, LabelCoeffCU, copia_.coeffCU, 0.1, 9, 4, 2);
    // Bound after life and Cu: the changes of those two recalculate Vr and write it here, and this
    // binding brings back the stored value, which the user may have typed.
    campoVR_.collega(EditperiodoDiRiferimento, LabelPeriodoDiRiferimento, copia_.periodoRiferimento,
                     0.1, 10000, 5, 2);
    impostaCheckBox(CheckBoxRimuoviLimiti, copia_.rimuoviLimiti != 0);
    // Called for its effects, which are the explanatory label and vrMin. The returned Vr is
    // ignored so that the stored one stays in the field.
    periodoRiferimento(copia_.vrMin);

    for (int i = 0; i < 4; ++i) {
        AdvStringGridPvr->imposta(1, i, formatta("%0.2f", copia_.PVR[i]));
        AdvStringGridTr->imposta(1, i, formatta("%0.2f", copia_.TR[i]));
        AdvStringGridAgFOTC->imposta(1, i + 1, formatta("%0.8f", copia_.ag[i]));
        AdvStringGridAgFOTC->imposta(2, i + 1, formatta("%0.8f", copia_.F0[i]));
        AdvStringGridAgFOTC->imposta(3, i + 1, formatta("%0.8f", copia_.TCstar[i]));
        AdvStringGridLivSicurezza->imposta(0, i + 1, formatta("%.15g", copia_.livelloSicurezza[i]));
    }

    (copia_.sitoDaCoordinate != 0 ? RadioButtonCoord : RadioButtonIsola)->setChecked(true);
    ComboBoxComuni->setCurrentIndex(copia_.indiceComune);
    campoLong_.collega(EditLong, LabelLong, copia_.longitudine, 5, 19, 8, 4);
    // The code held in datiVari comes before the owner's general one; without an owner dm1996 is
    // assumed. The choice only affects the lower limit of latitude, 35 under the NTC codes and 10
    // otherwise.
    const Normativa normativa = copia_.proprietario ? (copia_.proprietario->datiVari
                                               ? copia_.proprietario->datiVari->codiceNormativa
                                               : copia_.proprietario->getNormativa())
                                        : normativa::dm1996;
    double latMinima = normativa::ntc(normativa) ? 35 : 10;
    campoLat_.collega(EditLat, LabelLat, copia_.latitudine, latMinima, 48, 8, 4);
    ComboBoxIsola->setCurrentIndex(copia_.indiceIsola);
    // Enables the controls for the stored mode. The calculation it asks for returns at once,
    // because inCostruzione_ is still set.
    aggiornaModoSito();

    impostaPulsantiSequenza(ButtonInd, ButtonOk, ButtonCancel, ButtonHelp);
    ButtonSalvaDef->setText(q(caricaTesto(10269)));
    // Cleared at opening, so that the flag is set on OK only if a calculation was started in this
    // session.
    copia_.ricalcolaSpettri = 0;
    // Must stay last: from here on a change in the fields starts the calculation and replaces the
    // results shown.
    inCostruzione_ = false;
}

// Proposes the life for the chosen type, for example 50 for index 1. Writing the text sets off Vr,
// TR and the calculation, and the user can still change the value.
void TDlgTipoDatiSismici_NTC08::ComboBoxTipoCostruzChange()
{
    const char* vite[3] = {"10.", "50.", "100."};
    int i = ComboBoxTipoCostruz->currentIndex();
    if (i >= 0 && i < 3)
        EditVitaNominale->setText(vite[i]);
}

// Proposes the coefficient for the chosen class, so index 2 gives 1.5. The index guard covers a
// list with no selection, where currentIndex is -1.
void TDlgTipoDatiSismici_NTC08::ComboBoxClasseChange()
{
    const char* coefficienti[4] = {"0.7", "1.0", "1.5", "2.0"};
    int i = ComboBoxClasse->currentIndex();
    if (i >= 0 && i < 4)
        EditCoeffCU->setText(coefficienti[i]);
}

// Reads the texts as they are, even half typed, and shows in the label the plain product next to
// the minimum and the resulting Vr. With a life of 50 and Cu 1.5 the product is 75. The caller
// decides what to do with the returned Vr.
double TDlgTipoDatiSismici_NTC08::periodoRiferimento(double& vrMin)
{
    double vn = valoreCampo(EditVitaNominale->text().toStdString());
    double cu = valoreCampo(EditCoeffCU->text().toStdString());
    double vr = calcolaPeriodoRiferimento(vn, cu, ComboBoxClasse->currentIndex(),
                                          CheckBoxRimuoviLimiti->isChecked(), vrMin);
    LabelVr->setText(q(caricaTesto(11608, vn * cu, vrMin, vr)));
    return vr;
}

// Replaces a Vr typed by hand, because the data it depends on have changed. The new text in the
// field then starts ButtonCalcolaClick; if the text stays the same, nothing follows.
void TDlgTipoDatiSismici_NTC08::aggiornaPeriodoRiferimento()
{
    double vr = periodoRiferimento(copia_.vrMin);
    campoVR_.collega(EditperiodoDiRiferimento, LabelPeriodoDiRiferimento, vr, 0.1, 10000, 5, 2);
}

// Takes Vr from its field and not from life and Cu, so a typed Vr counts. All four rows are
// rewritten, including return periods the user entered.
void TDlgTipoDatiSismici_NTC08::aggiornaGrigliaTR()
{
    double vr = valoreCampo(EditperiodoDiRiferimento->text().toStdString());
    bool rimuovi = CheckBoxRimuoviLimiti->isChecked();
    for (int i = 0; i < 4; ++i)
        AdvStringGridTr->imposta(1, i, calcolaTR(AdvStringGridPvr->testo(1, i), vr, rimuovi));
}

// trLavoro_ is what calcolaPericolosita works with, so this must run after each change of the TR
// grid and before that call.
void TDlgTipoDatiSismici_NTC08::leggiGrigliaTR()
{
    for (int i = 0; i < 4; ++i)
        trLavoro_[i] = AdvStringGridTr->numero(1, i);
}

// Stops at TR. The values of ag, F0 and TC* stay as they were until the next calculation.
void TDlgTipoDatiSismici_NTC08::AdvStringGridPvrCellsChanged()
{
    aggiornaGrigliaTR();
}

void TDlgTipoDatiSismici_NTC08::ComboBoxComuniChange()
{
    aggiornaGrigliaTR();
    impostaCoordinateComune();
}

// The blank entry and a name not in the list leave the coordinates alone, but the calculation
// still runs.
void TDlgTipoDatiSismici_NTC08::impostaCoordinateComune()
{
    int indice = ComboBoxComuni->currentIndex();
    std::vector<RecordComune> comuni;
    // The table is read again here, so the index is checked against its present size. Entry 3 of
    // the list is comuni[2], because of the blank entry at the top.
    if (indice > 0 && leggiComuni(tabella(nomeTabellaComuni), comuni) &&
        indice <= static_cast<int>(comuni.size())) {
        EditLong->setText(q(formatta("%.4f", comuni[indice - 1].longitudine)));
        EditLat->setText(q(formatta("%.4f", comuni[indice - 1].latitudine)));
    }
    // Needed explicitly, since no handler is connected to the text of the two coordinates.
    ButtonCalcolaClick();
}

// In island mode the coordinates and the mesh nodes have no role and are disabled. The results are
// calculated again at once, as they belong to the mode just left.
void TDlgTipoDatiSismici_NTC08::aggiornaModoSito()
{
    bool isola = RadioButtonIsola->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{ButtonCercaConGoogle, ComboBoxComuni, LabelComune,
                                                       EditLong, EditLat, AdvStringGridNodiIntorno,
                                                       GroupBoxNodiInt})
        w->setEnabled(!isola);
    ComboBoxIsola->setEnabled(isola);
    ButtonCalcolaClick();
}

void TDlgTipoDatiSismici_NTC08::ButtonCercaConGoogleClick()
{
    interfacciaUtente().apriIndirizzo(indirizzoMappa);
}

// Gets the hazard for the return periods in trLavoro_, from an island's single record or from the
// mesh nodes around the coordinates. On failure it shows a message and returns false, and the
// three output arrays are left untouched, because they are assigned only at the end.
bool TDlgTipoDatiSismici_NTC08::calcolaPericolosita(std::array<double, 4>& ag,
                                                    std::array<double, 4>& F0,
                                                    std::array<double, 4>& TC)
{
    PericolositaSito p;
    if (RadioButtonIsola->isChecked()) {
        int indice = ComboBoxIsola->currentIndex();
        if (indice < 0) {
            erroreId(20077);
            return false;
        }
        NodoReticolo nodo;
        bool trovato = false;
        // A table without the island's record is as good as a missing one.
        if (!cercaNodoId(tabella(nomeTabellaReticolo), idIsola(indice), nodo, trovato) || !trovato) {
            erroreId(20078);
            return false;
        }
        pericolositaIsola(nodo, trLavoro_, p);
        // An island has no mesh corners, so those of an earlier site are removed; the heading row
        // stays.
        AdvStringGridNodiIntorno->svuota(0, 3, 1, 4);
    } else {
        double lon = valoreCampo(EditLong->text().toStdString());
        double lat = valoreCampo(EditLat->text().toStdString());
        std::vector<NodoReticolo> nodi;
        // The whole lattice is loaded at each calculation and searched for the mesh around the
        // point.
        if (!leggiReticolo(tabella(nomeTabellaReticolo), nodi)) {
            erroreId(10388, std::string(nomeTabellaReticolo));
            return false;
        }
        if (!pericolositaDaCoordinate(nodi, lon, lat, trLavoro_, p)) {
            // Both grids are emptied so that the results of the previous site do not remain beside
            // coordinates they do not belong to. Column 0 of the second grid keeps the names of
            // the limit states.
            AdvStringGridNodiIntorno->svuota(0, 3, 1, 4);
            AdvStringGridAgFOTC->svuota(1, 3, 1, 4);
            erroreId(20079);
            return false;
        }
        for (int k = 0; k < 4; ++k) {
            const AngoloMaglia& a = p.angoli[k];
            AdvStringGridNodiIntorno->imposta(0, k + 1, formatta("%d", a.id));
            AdvStringGridNodiIntorno->imposta(1, k + 1, formatta("%.4f", a.longitudine));
            AdvStringGridNodiIntorno->imposta(2, k + 1, formatta("%.4f", a.latitudine));
            AdvStringGridNodiIntorno->imposta(3, k + 1, formatta("%.4f", a.distanza));
        }
    }
    ag = p.ag;
    F0 = p.F0;
    TC = p.TCstar;
    return true;
}

// Runs the whole calculation: TR from the screen, hazard of the site, scaling of ag, results on
// the grid. Values of ag, F0 and TC* typed by the user are replaced. If the hazard cannot be found
// it ends before writing any result.
void TDlgTipoDatiSismici_NTC08::ButtonCalcolaClick()
{
    if (inCostruzione_)
        return;
    // Tells the spectrum dialog that its parameters are out of date; when opened with this flag
    // set it works them out again.
    copia_.ricalcolaSpettri = 1;
    // These two steps go in this order: the grid is brought up to date with Vr and Pvr, then
    // copied to trLavoro_ for the calculation.
    aggiornaGrigliaTR();
    leggiGrigliaTR();
    std::array<double, 4> ag{}, F0{}, TC{};
    if (!calcolaPericolosita(ag, F0, TC))
        return;
    for (int i = 0; i < 4; ++i) {
        // The copy keeps the ag of the lattice at full value, while the grid shows the scaled one.
        // Starting each time from the full value, repeated calculations do not reduce ag again.
        copia_.agReticolo[i] = ag[i];
        copia_.livelloSicurezza[i] = AdvStringGridLivSicurezza->numero(0, i + 1);
    }
    leggiGrigliaTR();
    for (int i = 0; i < 4; ++i) {
        // The safety level is a percentage, hence the 0.01: with a level of 60 and a lattice ag of
        // 2.5 the cell shows 1.5. F0 and TC* are not scaled.
        AdvStringGridAgFOTC->imposta(1, i + 1,
                                     formatta("%.8f", copia_.livelloSicurezza[i] * copia_.agReticolo[i] * 0.01));
        AdvStringGridAgFOTC->imposta(2, i + 1, formatta("%.8f", F0[i]));
        AdvStringGridAgFOTC->imposta(3, i + 1, formatta("%.8f", TC[i]));
    }
}

// Checks before it writes: if a field or a probability is refused it returns false with copia_
// unchanged.
bool TDlgTipoDatiSismici_NTC08::leggiControlli()
{
    for (CampoEdit* c : {&campoCU_, &campoVR_, &campoVN_})
        if (!c->controlla())
            return false;
    if (!AdvStringGridPvr->controllaNumeri())
        return false;
    copia_.tipoCostruzione = ComboBoxTipoCostruz->currentIndex();
    copia_.classeUso = ComboBoxClasse->currentIndex();
    copia_.vitaNominale = campoVN_.leggiDouble();
    copia_.coeffCU = campoCU_.leggiDouble();
    copia_.periodoRiferimento = campoVR_.leggiDouble();
    copia_.rimuoviLimiti = CheckBoxRimuoviLimiti->isChecked() ? 1 : 0;
    for (int i = 0; i < 4; ++i) {
        copia_.PVR[i] = AdvStringGridPvr->numero(1, i);
        copia_.TR[i] = AdvStringGridTr->numero(1, i);
        // The results are read from the grid, so what the user typed over a computed value is what
        // gets stored. They carry the decimals of the text and, for ag, the scaling already
        // applied.
        copia_.ag[i] = AdvStringGridAgFOTC->numero(1, i + 1);
        copia_.F0[i] = AdvStringGridAgFOTC->numero(2, i + 1);
        copia_.TCstar[i] = AdvStringGridAgFOTC->numero(3, i + 1);
    }
    copia_.sitoDaCoordinate = RadioButtonCoord->isChecked() ? 1 : 0;
    copia_.indiceComune = ComboBoxComuni->currentIndex();
    copia_.longitudine = campoLong_.leggiDouble();
    copia_.latitudine = campoLat_.leggiDouble();
    copia_.indiceIsola = ComboBoxIsola->currentIndex();
    return true;
}

// The sense is the opposite of leggiControlli: true means that something is wrong and the dialog
// must stay open.
bool TDlgTipoDatiSismici_NTC08::controllaDatiSito(const DatiSismici2& d)
{
    // With the limits removed, a nominal life that does not suit the type of construction is
    // accepted without a question.
    if (!CheckBoxRimuoviLimiti->isChecked()) {
        const char* disaccordo = nullptr;
        // The first type has an upper limit and the other two a lower one. Type 0 with 10 years
        // passes and with 11 is questioned; type 1 is questioned at 40 and passes at 50.
        if (d.tipoCostruzione == 0 && d.vitaNominale > 10)
            disaccordo = ">10 anni";
        else if (d.tipoCostruzione == 1 && d.vitaNominale < 50)
            disaccordo = "<50 anni";
        else if (d.tipoCostruzione == 2 && d.vitaNominale < 100)
            disaccordo = "<100 anni";
        // Yes means going back to correct the data; any other answer goes on to the next check.
        // The message counts the types from 1, hence the added 1.
        if (disaccordo &&
            domandaErroreId(20080, d.tipoCostruzione + 1, std::string(disaccordo)) == IDYES)
            return true;
    }
    // One product for each quantity over the four limit states: a single zero, as when a value was
    // never calculated, makes its product zero and stops the closing.
    double pa = 1, pf = 1, pt = 1;
    for (int i = 0; i < 4; ++i) {
        pa *= d.ag[i];
        pf *= d.F0[i];
        pt *= d.TCstar[i];
    }
    if (!(pa > 0 && pf > 0 && pt > 0)) {
        erroreId(20084);
        return true;
    }
    return false;
}

bool TDlgTipoDatiSismici_NTC08::FormCloseQuery()
{
    if (ModalResult == modaleIndietro)
        return true;
    if (ModalResult == mrCancel)
        return true;  // nothing is copied, so nothing needs checking
    // The order is needed: leggiControlli fills copia_, and only if it succeeds does
    // controllaDatiSito examine it.
    if (!leggiControlli() || controllaDatiSito(copia_))
        return false;
    if (copia_ == dati_)
        return true;
    // The whole copy is assigned, so the spectrum flag and the unscaled ag reach the record
    // together with the values read from the controls.
    dati_ = copia_;
    if (dati_.proprietario)
        dati_.proprietario->segnaModificato();
    return true;
}
