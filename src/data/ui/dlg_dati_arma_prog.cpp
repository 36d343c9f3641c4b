/*
 * Builds the two-page form for the design reinforcement and moves its values between the edits and
 * a working copy. The numeric edits live in one list, campi, filled in the order the constructor
 * calls numerico; membri lists the record's doubles in that same order, so one index joins edit
 * and value. mostraCampi binds the list to the copy and leggiCampi reads it back. Closing with OK
 * checks the edits first, then reads them and writes the record only on a difference.
 */
#include "data/ui/dlg_dati_arma_prog.h"

#include "data/diametri_disponibili.h"
#include "data/ui/pulsanti_dati.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/ui/gruppo_radio.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Places of the fields in the order of `campi`.
constexpr int primoPunz = 5;
// Index ranges follow the numerico calls: 0-4 bars, 5-9 punching, 10-20 the rest of the first
// page, 21-25 socket diameters, 26-28 the socket's cover and spacings. A field inserted in the
// constructor shifts those after it, so these constants and membri must move with it.
constexpr int primoAltri = 10;
constexpr int numMinStaffoni = 13;
constexpr int numFerriRipresa = 17;
constexpr int primoBicc = 21;
constexpr int copriferroBicc = 26;

// The doubles of the record in the order of `campi`; the two counts are read apart.
std::vector<double*> membri(DatiArmaQuz& d)
{
    std::vector<double*> m;
    for (double* gruppo : {d.diamBarre, d.diamPunz})
        for (int i = 0; i < 5; ++i)
            m.push_back(gruppo + i);
    // The two nulls hold places 13 and 17, where campi has the integer counts; without them each
    // later double would pair with the wrong edit. Ten diameters come before, so copriferro is 10
    // and ancorFerriRipresa 20.
    for (double* p : {&d.copriferro, &d.distMinBarre, &d.distMaxBarre, static_cast<double*>(nullptr),
                      &d.ancorPiegati, &d.ancorDritti, &d.ancorFerriL, static_cast<double*>(nullptr),
                      &d.diamFerriRipresa, &d.sporgenzaFerriRipresa, &d.ancorFerriRipresa})
        m.push_back(p);
    for (int i = 0; i < 5; ++i)
        m.push_back(d.diamBicc + i);
    for (double* p : {&d.copriferroBicc, &d.distMaxFerriOrizzBicc, &d.distMaxFerriVertBicc})
        m.push_back(p);
    return m;
}

QCheckBox* casella(QWidget* genitore, QGridLayout* g, int testo)
{
    auto* c = new QCheckBox(qs(caricaTesto(testo)), genitore);
    g->addWidget(c, g->rowCount(), 0, 1, 2);
    return c;
}
}

TDlgDatiArmaProg::TDlgDatiArmaProg(QWidget* genitore, DatiArmaQuz* dati)
    : FormModale(genitore), dati(dati), copia(*dati)
{
    setWindowTitle(qs(caricaTesto(20718)));
    PageControl1 = new QTabWidget(this);
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    PageControl1->addTab(TabSheet1, qs(caricaTesto(20716)));
    PageControl1->addTab(TabSheet2, qs(caricaTesto(20717)));

    auto* l1 = new QVBoxLayout(TabSheet1);
    auto* diametri = new QHBoxLayout;
    GroupBoxDiamBarr = gruppoDiametri(TabSheet1, 20720, EditDiamBarr);
    GroupBoxDiamPunz = gruppoDiametri(TabSheet1, 20721, EditDiamPunz);
    diametri->addWidget(GroupBoxDiamBarr);
    diametri->addWidget(GroupBoxDiamPunz);
    l1->addLayout(diametri);
    auto* g1 = new QGridLayout;
    l1->addLayout(g1);
    numerico(TabSheet1, g1, 20727, 0, 50, 4, 1);
    numerico(TabSheet1, g1, 20728, 2, 300, 5, 1);
    numerico(TabSheet1, g1, 20729, 2, 300, 5, 1);
    CheckBoxUtilStaffoni = casella(TabSheet1, g1, 20730);
    numerico(TabSheet1, g1, 20731, 0, 99, 2, 0);
    CheckBoxPresFerriL = casella(TabSheet1, g1, 20732);
    numerico(TabSheet1, g1, 20733, 0, 200, 4, 1);
    numerico(TabSheet1, g1, 20734, 0, 200, 4, 1);
    numerico(TabSheet1, g1, 20735, 0, 200, 4, 1);
    numerico(TabSheet1, g1, 20736, 0, 99, 2, 0);
    numerico(TabSheet1, g1, 20737, 0, 20, 2, 0);
    numerico(TabSheet1, g1, 20738, 0, 500, 5, 1);
    numerico(TabSheet1, g1, 20739, 0, 50, 4, 1);
    CheckBoxFerriU = casella(TabSheet1, g1, 20740);
    RadioGroupPieg = new GruppoRadio(qs(caricaTesto(20741)),
                                     {qs(caricaTesto(20742)), qs(caricaTesto(20743))}, TabSheet1);
    RadioGroupPieg->setVisible(false);
    RadioGroupPieg->setEnabled(false);

    auto* l2 = new QVBoxLayout(TabSheet2);
    GroupBoxDiamBic = gruppoDiametri(TabSheet2, 20719, EditDiamBic);
    l2->addWidget(GroupBoxDiamBic);
    auto* g2 = new QGridLayout;
    l2->addLayout(g2);
    numerico(TabSheet2, g2, 20727, 0, 50, 4, 1);
    numerico(TabSheet2, g2, 20746, 2, 300, 5, 1);
    numerico(TabSheet2, g2, 20747, 2, 300, 5, 1);
    CheckBoxFVertBicChius = casella(TabSheet2, g2, 20748);
    CheckBoxFOrizBicStaf = casella(TabSheet2, g2, 20749);
    CheckBoxArmaSimmBic = casella(TabSheet2, g2, 20750);
    l2->addStretch();
    // Leaves out the socket diameters at 21 to 25, which EditDiamBic already holds; 11 edits of
    // the first page and 3 of the socket page remain.
    for (size_t i = primoAltri; i < campi.size(); ++i)
        if (i < primoBicc || i >= copriferroBicc)
            altriCampi.push_back(campi[i].edit);

    PulsantiDati p;
    p.crea(this, 101, true);
    p.assegna(ButtonOk, ButtonCancel, ButtonHelp, ButtonSalvaDef);
    connect(ButtonSalvaDef, &QPushButton::clicked, this, &TDlgDatiArmaProg::ButtonSalvaDefClick);
    auto* l = new QVBoxLayout(this);
    l->addWidget(PageControl1);
    p.disponi(l);
    // Binding waits until campi is complete, because the list may move its elements as each
    // numerico call makes it grow.
    mostraCampi();
    PageControl1->setCurrentWidget(TabSheet1);
}

QGroupBox* TDlgDatiArmaProg::gruppoDiametri(QWidget* pagina, int titolo, QLineEdit* edit[5])
{
    auto* gruppo = new QGroupBox(qs(caricaTesto(titolo)), pagina);
    auto* g = new QGridLayout(gruppo);
    for (int i = 0; i < 5; ++i)
        edit[i] = numerico(gruppo, g, 20722 + i, 0, 50, 4, 1);
    return gruppo;
}

// Adds one labelled row and appends its entry to campi, so the call order is the index order. The
// CampoEdit in the entry stays unbound until mostraCampi.
QLineEdit* TDlgDatiArmaProg::numerico(QWidget* genitore, QGridLayout* g, int testo, double min,
                                      double max, int car, int dec)
{
    Numerico n{};
    n.edit = rigaCampo(genitore, g, g->rowCount(), 0, n.etichetta, caricaTesto(testo));
    n.min = min;
    n.max = max;
    n.car = car;
    n.dec = dec;
    campi.push_back(n);
    return n.edit;
}

void TDlgDatiArmaProg::mostraCampi()
{
    std::vector<double*> m = membri(copia);
    for (size_t i = 0; i < campi.size(); ++i) {
        Numerico& n = campi[i];
        // The conditional picks the count before *m[i] can be evaluated, so the null entries at 13
        // and 17 are not dereferenced.
        double v = i == numMinStaffoni   ? copia.numMinStaffoni
                   : i == numFerriRipresa ? copia.numFerriRipresa
                                          : *m[i];
        n.campo.collega(n.edit, n.etichetta, v, n.min, n.max, n.car, n.dec);
        n.campo.intero = i == numMinStaffoni || i == numFerriRipresa;  // counts: a fraction is refused
    }
    CheckBoxUtilStaffoni->setChecked(copia.staffoniChiusi != 0);
    CheckBoxPresFerriL->setChecked(copia.ferriL != 0);
    CheckBoxFerriU->setChecked(copia.ferriU != 0);
    CheckBoxFVertBicChius->setChecked(copia.staffeVertChiuseBicc);
    CheckBoxFOrizBicStaf->setChecked(copia.staffeOrizChiuseBicc);
    CheckBoxArmaSimmBic->setChecked(copia.armaturaSimmBicc);
}

void TDlgDatiArmaProg::leggiCampi()
{
    // The pointers lead into copia, so writing through them fills the copy directly; null entries
    // are skipped and the two counts are read as integers afterwards.
    std::vector<double*> m = membri(copia);
    for (size_t i = 0; i < campi.size(); ++i)
        if (m[i])
            *m[i] = campi[i].campo.leggiDouble();
    copia.numMinStaffoni = campi[numMinStaffoni].campo.leggiIntero();
    copia.numFerriRipresa = campi[numFerriRipresa].campo.leggiIntero();
    copia.staffoniChiusi = CheckBoxUtilStaffoni->isChecked();
    copia.ferriL = CheckBoxPresFerriL->isChecked();
    copia.ferriU = CheckBoxFerriU->isChecked();
    copia.staffeVertChiuseBicc = CheckBoxFVertBicChius->isChecked();
    copia.staffeOrizChiuseBicc = CheckBoxFOrizBicStaf->isChecked();
    copia.armaturaSimmBicc = CheckBoxArmaSimmBic->isChecked();
    // Runs last, once the diameters just read are in the arrays, because each count comes from
    // compacting its own array.
    copia.numDiamBarre = compattaDiametri(copia.diamBarre, 10);
    copia.numDiamPunz = compattaDiametri(copia.diamPunz, 10);
    copia.numDiamBicc = compattaDiametri(copia.diamBicc, 5);
}

// Returns true to let the form close. Cancel passes without checks; otherwise each field and then
// each diameter group must pass before leggiCampi touches copia.
bool TDlgDatiArmaProg::FormCloseQuery()
{
    if (ModalResult == mrCancel)
        return true;
    for (const Numerico& n : campi)
        if (!n.campo.controlla())
            return false;
    bool validi = true;
    // Each group of five, starting at 0, 5 and 21, is compacted in a scratch array, so copia stays
    // unchanged while the check can still fail. A group that yields a count of 0 refuses the
    // close.
    for (int primo : {0, primoPunz, primoBicc}) {
        double d[5];
        for (int i = 0; i < 5; ++i)
            d[i] = campi[primo + i].campo.leggiDouble();
        validi = validi && compattaDiametri(d, 10) > 0;
    }
    if (!validi) {
        erroreId(10329);
        // leggiCampi has not run in this attempt, so the edits go back to what copia holds and the
        // refused input is dropped.
        mostraCampi();
        return false;
    }
    leggiCampi();
    if (!copia.stessiDati(*dati)) {
        *dati = copia;
        if (dati->proprietario)
            dati->proprietario->segnaModificato();
    }
    return true;
}

// Reads the edits into copia only; the record itself changes when the form is closed with OK.
void TDlgDatiArmaProg::ButtonSalvaDefClick()
{
    leggiCampi();
    copia.salvaDefault();
}

void inputDatiArmaProg(DatiArmaQuz& dati, QWidget* genitore)
{
    TDlgDatiArmaProg dlg(genitore, &dati);
    dlg.ShowModal();
}
