/*
 * Edits the design code, the geotechnical approach and twenty-six factors on a private copy of the
 * job's record. Two parallel tables drive the form: fattori ties each edit to a member and its
 * limits, and posti gives its place in the grids. mostraValori fills the edits and remembers their
 * text, and leggiForm takes back only the factors whose text differs. The job's own record is
 * written in one place, at the end of an accepted FormCloseQuery.
 */
#include "data/ui/dlg_dati_norma.h"

#include "data/riporta_dati_vari.h"
#include "data/ui/pulsanti_dati.h"
#include "foundation/normativa.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/voci_normativa.h"
#include "foundation/ui/gruppo_radio.h"
#include "platform/interfaccia_utente.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// One row per edit. The pointer to member lets the same loops read and write any factor of a given
// DatiVari, and minimo and massimo are the limits handed to its CampoEdit.
struct Fattore {
    const char* nome;
    double DatiVari::*membro;
    double minimo, massimo;
};

// In the order the close query checks them. An R factor of overturning may be 0: the
// overturning check can be left without a resistance factor.
constexpr Fattore fattori[TDlgDatiNorma::numeroCampi] = {
    {"EditCoeffSicSigT", &DatiVari::coeffSicSigT, 1, 10},
    {"EditCoefSicRibalt", &DatiVari::coefSicRibalt, 1, 10},
    {"EditCoefSicSlitt", &DatiVari::coefSicSlitt, 1, 10},
    {"EditGammaPPDM96Sfav", &DatiVari::gammaPPDM96Sfav, 0, 2},
    {"EditGammaPPDM96Fav", &DatiVari::gammaPPDM96Fav, 0, 2},
    {"EditCPTanfiM1", &DatiVari::cpTanfiM1, 1, 10},
    {"EditCPCoesM1", &DatiVari::cpCoesM1, 1, 10},
    {"EditCPCoesNDreM1", &DatiVari::cpCoesNDreM1, 1, 10},
    {"EditCPGammaM1", &DatiVari::cpGammaM1, 1, 10},
    {"EditCPTanfiM2", &DatiVari::cpTanfiM2, 1, 10},
    {"EditCPCoesM2", &DatiVari::cpCoesM2, 1, 10},
    {"EditCPCoesNDreM2", &DatiVari::cpCoesNDreM2, 1, 10},
    {"EditCPGammaM2", &DatiVari::cpGammaM2, 1, 10},
    {"EditCPSLUCapPortR1", &DatiVari::cpSLUCapPortR1, 1, 10},
    {"EditCPSLUScorR1", &DatiVari::cpSLUScorR1, 1, 10},
    {"EditCPSLURibR1", &DatiVari::cpSLURibR1, 0, 10},
    {"EditCPSLUCapPortR2", &DatiVari::cpSLUCapPortR2, 1, 10},
    {"EditCPSLUScorR2", &DatiVari::cpSLUScorR2, 1, 10},
    {"EditCPSLURibR2", &DatiVari::cpSLURibR2, 0, 10},
    {"EditCPSLUCapPortR3", &DatiVari::cpSLUCapPortR3, 1, 10},
    {"EditCPSLUScorR3", &DatiVari::cpSLUScorR3, 1, 10},
    {"EditCPSLURibR3", &DatiVari::cpSLURibR3, 0, 10},
    {"EditGammaPPNTCSfavA1", &DatiVari::gammaPPNTCSfavA1, 0, 10},
    {"EditGammaPPNTCFavA1", &DatiVari::gammaPPNTCFavA1, 0, 10},
    {"EditGammaPPNTCSfavA2", &DatiVari::gammaPPNTCSfavA2, 0, 10},
    {"EditGammaPPNTCFavA2", &DatiVari::gammaPPNTCFavA2, 0, 10},
};

// Where each edit sits: its group, row and column, and the label text of its row.
struct Posto {
    // gruppo is an index into the gruppi array of creaControlli. Column 0 is kept for the row
    // labels, so edits start at column 1.
    int gruppo, riga, colonna, testo;
};
// Entry i places the edit of fattori[i], so both tables must be changed together. Checking order
// and position are independent: entry 1 sits in row 2 of its group and entry 2 in row 1.
constexpr Posto posti[TDlgDatiNorma::numeroCampi] = {
    {0, 0, 1, 20484}, {0, 2, 1, 20487}, {0, 1, 1, 20486}, {0, 3, 1, 20488}, {0, 4, 1, 20489},
    {1, 1, 1, 20495}, {1, 2, 1, 20496}, {1, 3, 1, 20497}, {1, 4, 1, 20498},
    {1, 1, 2, 20495}, {1, 2, 2, 20496}, {1, 3, 2, 20497}, {1, 4, 2, 20498},
    {2, 1, 1, 20500}, {2, 2, 1, 20501}, {2, 3, 1, 20502},
    {2, 1, 2, 20500}, {2, 2, 2, 20501}, {2, 3, 2, 20502},
    {2, 1, 3, 20500}, {2, 2, 3, 20501}, {2, 3, 3, 20502},
    {3, 1, 1, 20504}, {3, 2, 1, 20505}, {3, 1, 2, 20504}, {3, 2, 2, 20505},
};

// Column headings go in row 0 starting at column 1, above the edits; {"M1", "M2"} fills columns 1
// and 2. A group with no headings can use row 0 for its first factor, as group 0 does.
QGroupBox* gruppo(QWidget* genitore, const char* nome, int testo, const QStringList& colonne)
{
    auto* g = new QGroupBox(qs(caricaTesto(testo)), genitore);
    g->setObjectName(nome);
    auto* griglia = new QGridLayout(g);
    for (int c = 0; c < colonne.size(); ++c)
        griglia->addWidget(new QLabel(colonne[c], g), 0, c + 1, Qt::AlignCenter);
    return g;
}

}  // namespace

TDlgDatiNorma::TDlgDatiNorma(QWidget* genitore, DatiVari& dati)
    : FormModale(genitore), dati_(dati), copia_(dati)
{
    setWindowTitle(qs(caricaTesto(20470)));
    creaControlli();
    // The position in codici_ is also the radio button's index. A code that is not listed selects
    // no button, and leggiForm then leaves it unchanged.
    auto voce = std::find(codici_.begin(), codici_.end(), copia_.codiceNormativa);
    RadioGroupNormeTecniche->setItemIndex(voce == codici_.end() ? -1 : int(voce - codici_.begin()));
    ComboTipoApproccio->setCurrentIndex(numeroApproccio(copia_.approccioGeotecnico));
    mostraValori(copia_);
}

void TDlgDatiNorma::creaControlli()
{
    QStringList codici;
    // The code and its caption are appended together, so button n always stands for codici_[n].
    auto aggiungi = [&](const VoceNormativa& v) {
        codici_.push_back(v.codice);
        codici << qs(caricaTesto(v.testo));
    };
    for (const VoceNormativa& v : vociNormativeItaliane)
        aggiungi(v);
    // A job of a foreign code (made in another edition) finds its own code ticked after them.
    for (const VoceNormativa& v : vociNormativeEstere)
        if (v.codice == copia_.codiceNormativa)
            aggiungi(v);
    RadioGroupNormeTecniche = new GruppoRadio(qs(caricaTesto(20471)), codici, this);
    ComboTipoApproccio = new QComboBox(this);
    ComboTipoApproccio->addItems({qs(caricaTesto(20492)), qs(caricaTesto(20493))});

    // The order is the one that Posto::gruppo refers to.
    QGroupBox* gruppi[4] = {
        gruppo(this, "GroupBoxDm96", 20483, {}),
        gruppo(this, "GroupBoxCoeffParz", 20494, {"M1", "M2"}),
        gruppo(this, "GroupBox1ParzSlu", 20499, {"R1", "R2", "R3"}),
        gruppo(this, "GroupBoxGammaNTC", 20503, {"A1", "A2"}),
    };
    for (int i = 0; i < numeroCampi; ++i) {
        const Posto& p = posti[i];
        auto* griglia = static_cast<QGridLayout*>(gruppi[p.gruppo]->layout());
        // Edits in the same row share one label, created by the first of them. For example {1, 1,
        // 1, 20495} creates the label and {1, 1, 2, 20495} finds it already in column 0.
        auto* etichetta = qobject_cast<QLabel*>(
            griglia->itemAtPosition(p.riga, 0) ? griglia->itemAtPosition(p.riga, 0)->widget() : nullptr);
        if (!etichetta) {
            etichetta = new QLabel(qs(caricaTesto(p.testo)), gruppi[p.gruppo]);
            griglia->addWidget(etichetta, p.riga, 0);
        }
        edit[i] = new QLineEdit(gruppi[p.gruppo]);
        edit[i]->setObjectName(fattori[i].nome);
        etichetta->setBuddy(edit[i]);
        griglia->addWidget(edit[i], p.riga, p.colonna);
        // Kept here because mostraValori needs the label each time it binds the field again.
        campi_[i].etichetta = etichetta;
    }

    auto* ntc = new QGroupBox(qs(caricaTesto(20490)), this);
    ntc->setObjectName("GroupBoxNTC");
    auto* lNtc = new QVBoxLayout(ntc);
    auto* approccio = new QHBoxLayout;
    auto* etichettaApproccio = new QLabel(qs(caricaTesto(20491)), ntc);
    etichettaApproccio->setBuddy(ComboTipoApproccio);
    approccio->addWidget(etichettaApproccio);
    approccio->addWidget(ComboTipoApproccio, 1);
    lNtc->addLayout(approccio);
    // Groups 1 to 3 go inside the NTC box under the approach; group 0 is placed directly in the
    // dialog.
    for (int g = 1; g < 4; ++g)
        lNtc->addWidget(gruppi[g]);

    ButtonDaNormativa = new QPushButton(qs(caricaTesto(20482)), this);
    connect(ButtonDaNormativa, &QPushButton::clicked, this, &TDlgDatiNorma::ButtonDaNormativaClick);
    PulsantiDati p;
    p.crea(this, argomentoGuida, true);
    p.assegna(ButtonOk, ButtonCancel, ButtonHelp, ButtonSalvaDef);
    connect(ButtonSalvaDef, &QPushButton::clicked, this, &TDlgDatiNorma::ButtonSalvaDefClick);

    auto* l = new QVBoxLayout(this);
    l->addWidget(RadioGroupNormeTecniche);
    l->addWidget(gruppi[0]);
    l->addWidget(ntc);
    l->addWidget(ButtonDaNormativa, 0, Qt::AlignLeft);
    p.disponi(l);
}

void TDlgDatiNorma::mostraValori(const DatiVari& copia)
{
    for (int i = 0; i < numeroCampi; ++i) {
        const Fattore& f = fattori[i];
        campi_[i].collega(edit[i], campi_[i].etichetta, copia.*f.membro, f.minimo, f.massimo, 4, 2);
        // Taken after collega has filled the edit, so it holds the text as displayed. leggiForm
        // compares against it, which means that each refill of the edits must also refresh it, or
        // untouched factors would look edited.
        mostrato_[i] = edit[i]->text();
    }
}

void TDlgDatiNorma::leggiForm()
{
    // An index of -1 means no choice, and the copy then keeps the code it has; the approach below
    // follows the same rule.
    if (int voce = RadioGroupNormeTecniche->itemIndex(); voce >= 0)
        copia_.codiceNormativa = codici_[size_t(voce)];
    if (int approccio = ComboTipoApproccio->currentIndex(); approccio >= 0)
        copia_.approccioGeotecnico = approccioDaNumero(approccio);
    // A factor left as shown keeps its exact value: the display's rounding never changes
    // the job.
    for (int i = 0; i < numeroCampi; ++i)
        if (edit[i]->text() != mostrato_[i])
            copia_.*fattori[i].membro = campi_[i].leggiDouble();
}

void TDlgDatiNorma::ButtonDaNormativaClick()
{
    // Only the copy receives the code's factors, so the job is unaffected until OK. Showing them
    // again also renews the texts that leggiForm compares with.
    copia_.impostaCoeffNormativa();
    mostraValori(copia_);
}

void TDlgDatiNorma::ButtonSalvaDefClick()
{
    // The defaults are saved from the copy, so a later Cancel still leaves the job's record as it
    // was.
    leggiForm();
    copia_.salvaDefault();
}

bool TDlgDatiNorma::FormCloseQuery()
{
    // There is nothing to restore, because the edits so far have reached only the copy.
    if (ModalResult == mrCancel)
        return true;
    // The fields are checked in the order of fattori, and the first failure keeps the dialog open
    // before leggiForm reads any of them.
    for (const CampoEdit& c : campi_)
        if (!c.controlla())
            return false;
    leggiForm();
    // NTC 2018 provides only Approach 2 for foundations.
    if (copia_.codiceNormativa == normativa::ntc2018 && copia_.approccioGeotecnico != ApproccioGeotecnico::approccio2 &&
        domandaId(20056) != IDYES)
        return false;
    // The single point where the job's record receives the edited values.
    riportaDatiVari(dati_, copia_);
    return true;
}

void inputNorma(DatiVari& dati, QWidget* genitore)
{
    // The result of the dialog is not passed on; a caller sees the outcome only in dati.
    TDlgDatiNorma dlg(genitore, dati);
    dlg.ShowModal();
}
