/*
 * Shows the reinforcement placed in the X and Y directions and stores it back when the user
 * confirms. Data runs from the record into copia, through mostraCampi into bound CampoEdit
 * members, and back through leggiCampi. conPunzonamento, fixed in the constructor, decides whether
 * the punching group is shown, bound, read and checked; when it is off the record's punching
 * values are kept. Closing checks the counts first and then the fields those counts make relevant,
 * and writes the record only if the copy differs. The window's place is read on show and saved on
 * destruction.
 */
#include "data/ui/dlg_dati_arma_ver.h"

#include "data/ui/pulsanti_dati.h"
#include "foundation/globali.h"
#include "foundation/metodo_configurato.h"
#include "foundation/posizione_finestre.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Saving and restoring the window's place both use this key; with two different ones the stored
// place would not be found again.
constexpr const char* sezionePosizione = "TDlgDatiArmaVer2";

QCheckBox* casella(QWidget* genitore, QGridLayout* g, int testo)
{
    auto* c = new QCheckBox(qs(caricaTesto(testo)), genitore);
    g->addWidget(c, g->rowCount(), 0, 1, 4);
    return c;
}

// Appends a row below what the grid already holds and hands the new label back through etichetta,
// which mostraCampi later binds together with the edit.
QLineEdit* campoRiga(QWidget* genitore, QGridLayout* g, int testo, QLabel*& etichetta)
{
    return rigaCampo(genitore, g, g->rowCount(), 0, etichetta, caricaTesto(testo));
}
}

TDlgDatiArmaVer::TDlgDatiArmaVer(QWidget* genitore, DatiArmaQuz* dati, int)
    : FormModale(genitore), dati(dati), copia(*dati)
{
    // Set before the window is shown, because Qt hides a visible window when its flags change.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowTitle(qs(caricaTesto(20756)));
    Proprietario* p = dati->proprietario;
    // The punching fields need the limit state method, a record with an owner, and a code other
    // than dm1996; without an owner the group stays hidden. This is decided before the pages are
    // built, since creaPaginaQuzeto and mostraCampi both read it.
    conPunzonamento = metodoConfigurato() == MetodoCalcolo::statiLimite && p && p->getNormativa() != normativa::dm1996;
    PageControl1 = new QTabWidget(this);
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    PageControl1->addTab(TabSheet1, qs(caricaTesto(20716)));
    PageControl1->addTab(TabSheet2, qs(caricaTesto(20717)));
    // The socket page keeps the record's socket values; the user never sees it.
    PageControl1->setTabVisible(1, false);
    PageControl1->setTabEnabled(1, false);
    PageControl1->tabBar()->setVisible(false);
    creaPaginaQuzeto();
    creaPaginaBicchiere();

    PulsantiDati b;
    b.crea(this, 101, true);
    ButtonOk = b.ok;
    ButtonCancel = b.annulla;
    ButtonHelp = b.aiuto;
    ButtonSalvaDef = b.salvaDef;
    ButtonAggiorna = new QPushButton(qs(caricaTesto(10272)), this);
    ButtonAggiorna->setVisible(false);
    ButtonAggiorna->setEnabled(false);
    connect(ButtonSalvaDef, &QPushButton::clicked, this, &TDlgDatiArmaVer::ButtonSalvaDefClick);
    auto* l = new QVBoxLayout(this);
    l->addWidget(PageControl1);
    b.disponi(l);
    PageControl1->setCurrentWidget(TabSheet1);
    // Needs the edits and labels in place, so it comes after both page builders.
    mostraCampi();
}

TDlgDatiArmaVer::~TDlgDatiArmaVer()
{
    // The client's place, as it is restored with setGeometry: no drift by the title bar.
    salvaPosizioneFinestra(geometry().y(), geometry().x(), height(), width(), sezionePosizione);
}

// Starts from the size the layout asks for and the current position, then passes them through
// leggiPosizioneFinestra. The position helpers take top, left, height, width, while setGeometry
// wants left, top, width, height.
void TDlgDatiArmaVer::FormShow()
{
    adjustSize();
    int top = y(), left = x(), altezza = height(), larghezza = width();
    leggiPosizioneFinestra(top, left, altezza, larghezza, sezionePosizione);
    setGeometry(left, top, larghezza, altezza);
}

// Lays out one group: headings in row 0, X in row 1, Y in row 2, with the row label in column 0,
// the count in 1 and the diameter in 2. Column 3 exists only when flex is given. The created edits
// come back in the arrays, index 0 for X and 1 for Y, and g lets the caller add rows from 3 on.
QGroupBox* TDlgDatiArmaVer::gruppoDirezioni(int titolo, int testoRiga, QLineEdit* num[2],
                                            QLineEdit* diam[2], QLineEdit* flex[2],
                                            QGridLayout*& g)
{
    auto* gruppo = new QGroupBox(qs(caricaTesto(titolo)), TabSheet1);
    g = new QGridLayout(gruppo);
    // Each group heads its own columns, so every heading stands over the fields it names
    // (the bent bars' third column among them).
    const struct { const char* testo; int spiegazione; } colonne[] = {{"N", 11931}, {"\xc3\xb8", 11932}, {"NF", 11933}};
    for (int c = 0; c < (flex ? 3 : 2); ++c) {
        auto* intestazione = new QLabel(colonne[c].testo, gruppo);
        intestazione->setToolTip(qs(caricaTesto(colonne[c].spiegazione)));
        intestazione->setAlignment(Qt::AlignCenter);
        g->addWidget(intestazione, 0, c + 1);
    }
    const char* direzioni[2] = {"X", "Y"};
    for (int d = 0; d < 2; ++d) {
        g->addWidget(new QLabel(qs(caricaTesto(testoRiga, direzioni[d])), gruppo), d + 1, 0);
        num[d] = new QLineEdit(gruppo);
        diam[d] = new QLineEdit(gruppo);
        g->addWidget(num[d], d + 1, 1);
        g->addWidget(diam[d], d + 1, 2);
        if (flex) {
            flex[d] = new QLineEdit(gruppo);
            g->addWidget(flex[d], d + 1, 3);
        }
    }
    return gruppo;
}

// Valid only for a group whose layout is the grid made by gruppoDirezioni, and for a column that
// has a heading: asking for column 3 of a group built without flex would dereference a null item.
QLabel* TDlgDatiArmaVer::intestazione(QGroupBox* gruppo, int colonna)
{
    auto* g = static_cast<QGridLayout*>(gruppo->layout());
    return static_cast<QLabel*>(g->itemAtPosition(0, colonna)->widget());
}

void TDlgDatiArmaVer::creaPaginaQuzeto()
{
    auto* l = new QVBoxLayout(TabSheet1);

    QGridLayout* g;
    // Scratch arrays shared by the four groups: each call overwrites them, so the pointers are
    // copied into members before the next one. f is written only when passed, that is for punching
    // and shear.
    QLineEdit *n[2], *d[2], *f[2];
    GroupBoxDritti = gruppoDirezioni(20761, 20757, n, d, nullptr, g);
    EditNumDriX = n[0], EditNumDriY = n[1], EditDiamDriX = d[0], EditDiamDriY = d[1];
    EditAncorDI = campoRiga(GroupBoxDritti, g, 20734, LabelAncorDI);
    l->addWidget(GroupBoxDritti);

    GroupBoxStaff = gruppoDirezioni(20762, 20757, n, d, nullptr, g);
    EditNumStaX = n[0], EditNumStaY = n[1], EditDiamStaX = d[0], EditDiamStaY = d[1];
    CheckBoxUtilStaffChiusi = casella(GroupBoxStaff, g, 20730);
    l->addWidget(GroupBoxStaff);

    GroupBoxPunz = gruppoDirezioni(20763, 20758, n, d, f, g);
    EditNumPunzX = n[0], EditNumPunzY = n[1], EditDiamPunzX = d[0], EditDiamPunzY = d[1];
    EditNumPunzCollAFlexA = f[0], EditNumPunzCollAFlexB = f[1];
    EditNumFilePunz = campoRiga(GroupBoxPunz, g, 20768, LabelNumFilePunz);
    GroupBoxPunz->setVisible(conPunzonamento);
    l->addWidget(GroupBoxPunz);

    GroupBoxTaglio = gruppoDirezioni(conPunzonamento ? 20765 : 20764, 20757, n, d, f, g);
    EditNumTaglioX = n[0], EditNumTaglioY = n[1], EditDiamTaglioX = d[0], EditDiamTaglioY = d[1];
    EditNumTaglioCollAFlexA = f[0], EditNumTaglioCollAFlexB = f[1];
    l->addWidget(GroupBoxTaglio);
    // The headings of the straight bars and of the shear bars name the fields in messages.
    LabelNum = intestazione(GroupBoxDritti, 1);
    LabelDiam = intestazione(GroupBoxDritti, 2);
    LabelNumCollFlex = intestazione(GroupBoxTaglio, 3);

    auto* pagina = new QGridLayout;
    EditAncorFP = campoRiga(TabSheet1, pagina, 20733, LabelAncorFP);
    l->addLayout(pagina);

    GroupBoxFerrL = new QGroupBox(qs(caricaTesto(20766)), TabSheet1);
    auto* gl = new QGridLayout(GroupBoxFerrL);
    CheckBoxUtilFerL = casella(GroupBoxFerrL, gl, 20732);
    QLabel* etichettaDiamL;
    EditDiamFerL = rigaCampo(GroupBoxFerrL, gl, gl->rowCount(), 0, etichettaDiamL, "\xc3\xb8");
    EditAncorFL = campoRiga(GroupBoxFerrL, gl, 20735, LabelAncorFL);
    l->addWidget(GroupBoxFerrL);

    GroupBoxFerRip = new QGroupBox(qs(caricaTesto(20767)), TabSheet1);
    auto* gr = new QGridLayout(GroupBoxFerRip);
    QLabel *etichettaNum, *etichettaDiam;
    EditNumFerRip = rigaCampo(GroupBoxFerRip, gr, 0, 0, etichettaNum, "N");
    EditDiamFerRip = rigaCampo(GroupBoxFerRip, gr, 1, 0, etichettaDiam, "\xc3\xb8");
    EditSporFerRipr = campoRiga(GroupBoxFerRip, gr, 20738, LabelSporFerRipr);
    EditAncorFR = campoRiga(GroupBoxFerRip, gr, 20739, LabelAncorFR);
    CheckBoxFerriU = casella(GroupBoxFerRip, gr, 20740);
    l->addWidget(GroupBoxFerRip);

    auto* fondo = new QGridLayout;
    EditCoprif = campoRiga(TabSheet1, fondo, 20727, LabelCoprif);
    l->addLayout(fondo);
}

// Though its tab is hidden, this page's fields are bound by mostraCampi and read back into copia
// by leggiCampi, so they must exist whatever the user sees.
void TDlgDatiArmaVer::creaPaginaBicchiere()
{
    auto* g = new QGridLayout(TabSheet2);
    EditCopriferroBic = campoRiga(TabSheet2, g, 20727, LabelCopriferroBic);
    EditDistMaxFerriOrizzBic = campoRiga(TabSheet2, g, 20746, LabelDistMaxFerriOrizzBic);
    EditDistMaxFerriVertBic = campoRiga(TabSheet2, g, 20747, LabelDistMaxFerriVertBic);
    CheckBoxFVertBicChius = casella(TabSheet2, g, 20748);
    CheckBoxFOrizBicStaf = casella(TabSheet2, g, 20749);
    CheckBoxArmaSimmBic = casella(TabSheet2, g, 20750);
}

// Binds each CampoEdit to its edit, its label, the value in copia and its limits. It must run
// before leggiCampi or FormCloseQuery, which work through these bindings.
void TDlgDatiArmaVer::mostraCampi()
{
    const ArmaturaDirezione &x = copia.armaturaX, &y = copia.armaturaY;
    // Counts are whole numbers: a fraction is refused, not cut.
    auto conteggio = [this](CampoEdit& c, QLineEdit* e, double v) {
        c.collega(e, LabelNum, v, 0, 99, 2, 0);
        c.intero = true;
    };
    // The range starts at 6, so a diameter of 0 stored for bars that are not there lies outside
    // it; FormCloseQuery therefore checks a diameter only where its bars are present.
    auto diametro = [this](CampoEdit& c, QLineEdit* e, double v) { c.collega(e, LabelDiam, v, 6, 40, 2, 0); };
    auto nf = [this](CampoEdit& c, QLineEdit* e, double v) {
        c.collega(e, LabelNumCollFlex, v, 0, 99, 2, 0);
        c.intero = true;
    };
    conteggio(numDriX, EditNumDriX, x.numDritti);
    conteggio(numDriY, EditNumDriY, y.numDritti);
    diametro(diamDriX, EditDiamDriX, x.diamDritti);
    diametro(diamDriY, EditDiamDriY, y.diamDritti);
    ancorDI.collega(EditAncorDI, LabelAncorDI, copia.ancorDritti, 0, 200, 4, 1);
    conteggio(numStaX, EditNumStaX, x.numStaffoni);
    conteggio(numStaY, EditNumStaY, y.numStaffoni);
    diametro(diamStaX, EditDiamStaX, x.diamStaffoni);
    diametro(diamStaY, EditDiamStaY, y.diamStaffoni);
    CheckBoxUtilStaffChiusi->setChecked(copia.staffoniChiusi != 0);
    if (conPunzonamento) {
        conteggio(numPunzX, EditNumPunzX, x.numPunzonamento);
        conteggio(numPunzY, EditNumPunzY, y.numPunzonamento);
        diametro(diamPunzX, EditDiamPunzX, x.diamPunzonamento);
        diametro(diamPunzY, EditDiamPunzY, y.diamPunzonamento);
        nf(numPunzFlexX, EditNumPunzCollAFlexA, x.numPunzFlex);
        nf(numPunzFlexY, EditNumPunzCollAFlexB, y.numPunzFlex);
        // The record's row tables hold 50 rows and its reader refuses more.
        numFilePunz.collega(EditNumFilePunz, LabelNumFilePunz, copia.numFilePunz, 1, 50, 2, 0);
        numFilePunz.intero = true;
    } else {
        // Unbound: the fields read as empty, that is 0.
        for (CampoEdit* c : {&numPunzX, &numPunzY, &diamPunzX, &diamPunzY, &numPunzFlexX,
                             &numPunzFlexY, &numFilePunz})
            c->edit = nullptr;
    }
    conteggio(numTaglioX, EditNumTaglioX, x.numTaglio);
    conteggio(numTaglioY, EditNumTaglioY, y.numTaglio);
    diametro(diamTaglioX, EditDiamTaglioX, x.diamTaglio);
    diametro(diamTaglioY, EditDiamTaglioY, y.diamTaglio);
    nf(numTaglioFlexX, EditNumTaglioCollAFlexA, x.numTaglioFlex);
    nf(numTaglioFlexY, EditNumTaglioCollAFlexB, y.numTaglioFlex);
    ancorFP.collega(EditAncorFP, LabelAncorFP, copia.ancorPiegati, 0, 200, 4, 1);
    CheckBoxUtilFerL->setChecked(copia.ferriL != 0);
    diametro(diamFerL, EditDiamFerL, copia.diamFerriL);
    ancorFL.collega(EditAncorFL, LabelAncorFL, copia.ancorFerriL, 0, 200, 4, 1);
    conteggio(numFerRip, EditNumFerRip, copia.numFerriRipresa);
    diametro(diamFerRip, EditDiamFerRip, copia.diamFerriRipresa);
    sporFerRipr.collega(EditSporFerRipr, LabelSporFerRipr, copia.sporgenzaFerriRipresa, 0, 500, 5, 1);
    ancorFR.collega(EditAncorFR, LabelAncorFR, copia.ancorFerriRipresa, 0, 200, 4, 1);
    CheckBoxFerriU->setChecked(copia.ferriU != 0);
    coprif.collega(EditCoprif, LabelCoprif, copia.copriferro, 0, 50, 4, 1);
    copriferroBic.collega(EditCopriferroBic, LabelCopriferroBic, copia.copriferroBicc, 0, 50, 4, 1);
    distOrizzBic.collega(EditDistMaxFerriOrizzBic, LabelDistMaxFerriOrizzBic,
                         copia.distMaxFerriOrizzBicc, 2, 300, 5, 1);
    distVertBic.collega(EditDistMaxFerriVertBic, LabelDistMaxFerriVertBic,
                        copia.distMaxFerriVertBicc, 2, 300, 5, 1);
    CheckBoxFVertBicChius->setChecked(copia.staffeVertChiuseBicc);
    CheckBoxFOrizBicStaf->setChecked(copia.staffeOrizChiuseBicc);
    CheckBoxArmaSimmBic->setChecked(copia.armaturaSimmBicc);
}

namespace {
// A field of the hidden punching group is bound to nothing and reads as an empty edit.
double letto(const CampoEdit& c) { return c.edit ? c.leggiDouble() : 0; }
int lettoIntero(const CampoEdit& c) { return c.edit ? c.leggiIntero() : 0; }
// An unbound field has nothing to refuse, so the hidden punching group does not stop the form from
// closing.
bool valido(const CampoEdit& c) { return !c.edit || c.controlla(); }
}

void TDlgDatiArmaVer::leggiCampi()
{
    ArmaturaDirezione &x = copia.armaturaX, &y = copia.armaturaY;
    x.numDritti = lettoIntero(numDriX);
    y.numDritti = lettoIntero(numDriY);
    x.diamDritti = letto(diamDriX);
    y.diamDritti = letto(diamDriY);
    copia.ancorDritti = letto(ancorDI);
    x.numStaffoni = lettoIntero(numStaX);
    y.numStaffoni = lettoIntero(numStaY);
    x.diamStaffoni = letto(diamStaX);
    y.diamStaffoni = letto(diamStaY);
    copia.staffoniChiusi = CheckBoxUtilStaffChiusi->isChecked();
    // The guard keeps the record's punching data: unbound fields read as 0, so without it an OK
    // with the group hidden would turn, say, 4 stored bars into 0.
    if (conPunzonamento) {
        x.numPunzonamento = lettoIntero(numPunzX);
        y.numPunzonamento = lettoIntero(numPunzY);
        copia.numFilePunz = lettoIntero(numFilePunz);
        x.diamPunzonamento = letto(diamPunzX);
        y.diamPunzonamento = letto(diamPunzY);
        x.numPunzFlex = lettoIntero(numPunzFlexX);
        y.numPunzFlex = lettoIntero(numPunzFlexY);
    }
    x.numTaglio = lettoIntero(numTaglioX);
    y.numTaglio = lettoIntero(numTaglioY);
    x.diamTaglio = letto(diamTaglioX);
    y.diamTaglio = letto(diamTaglioY);
    x.numTaglioFlex = lettoIntero(numTaglioFlexX);
    y.numTaglioFlex = lettoIntero(numTaglioFlexY);
    copia.ancorPiegati = letto(ancorFP);
    copia.ferriL = CheckBoxUtilFerL->isChecked();
    copia.diamFerriL = letto(diamFerL);
    copia.ancorFerriL = letto(ancorFL);
    copia.numFerriRipresa = lettoIntero(numFerRip);
    copia.diamFerriRipresa = letto(diamFerRip);
    copia.sporgenzaFerriRipresa = letto(sporFerRipr);
    copia.ancorFerriRipresa = letto(ancorFR);
    copia.ferriU = CheckBoxFerriU->isChecked();
    copia.copriferro = letto(coprif);
    copia.copriferroBicc = letto(copriferroBic);
    copia.distMaxFerriOrizzBicc = letto(distOrizzBic);
    copia.distMaxFerriVertBicc = letto(distVertBic);
    copia.staffeVertChiuseBicc = CheckBoxFVertBicChius->isChecked();
    copia.staffeOrizChiuseBicc = CheckBoxFOrizBicStaf->isChecked();
    copia.armaturaSimmBicc = CheckBoxArmaSimmBic->isChecked();
}

// Works in two passes. The counts are checked and read first because they decide which other
// fields matter; then those fields are checked, and leggiCampi reads the whole form once they have
// passed. A refusal returns false and keeps the form open, with the record untouched. Cancel skips
// it all.
bool TDlgDatiArmaVer::FormCloseQuery()
{
    if (ModalResult == mrCancel)
        return true;
    for (const CampoEdit* c : {&numDriX, &numDriY, &numStaX, &numStaY, &numPunzX, &numPunzY,
                               &numPunzFlexX, &numPunzFlexY, &numTaglioX, &numTaglioY,
                               &numTaglioFlexX, &numTaglioFlexY, &numFerRip})
        if (!valido(*c))
            return false;
    // The counts go into copia early, so the conditions below see what was typed. If a later check
    // refuses, copia keeps them and they are read again at the next attempt.
    ArmaturaDirezione &x = copia.armaturaX, &y = copia.armaturaY;
    x.numDritti = lettoIntero(numDriX);
    y.numDritti = lettoIntero(numDriY);
    x.numStaffoni = lettoIntero(numStaX);
    y.numStaffoni = lettoIntero(numStaY);
    x.numTaglio = lettoIntero(numTaglioX);
    y.numTaglio = lettoIntero(numTaglioY);
    x.numTaglioFlex = lettoIntero(numTaglioFlexX);
    y.numTaglioFlex = lettoIntero(numTaglioFlexY);
    copia.ferriL = CheckBoxUtilFerL->isChecked();
    copia.numFerriRipresa = lettoIntero(numFerRip);
    // Kept in locals and not in copia: with the group hidden both read as 0, and storing that
    // would wipe the record's counts, which are still needed below.
    int punzX = lettoIntero(numPunzX), punzY = lettoIntero(numPunzY);

    // Only what a count asks for is checked; the rest is stored as typed.
    std::vector<const CampoEdit*> richiesti;
    // Adds the fields to the list when the condition holds. insert copies the pointers, so the
    // temporary list in braces may end with the call. List order is check order: the first refused
    // field stops the close.
    auto se = [&](bool condizione, std::initializer_list<const CampoEdit*> campi) {
        if (condizione)
            richiesti.insert(richiesti.end(), campi);
    };
    // With 4 straight bars in X and 0 in Y, the X diameter and the shared anchorage are checked
    // and the Y diameter is not, whatever it holds.
    se(x.numDritti != 0, {&diamDriX});
    se(y.numDritti != 0, {&diamDriY});
    se(x.numDritti != 0 || y.numDritti != 0, {&ancorDI});
    se(x.numStaffoni != 0, {&diamStaX});
    se(y.numStaffoni != 0, {&diamStaY});
    se(punzX != 0, {&diamPunzX});
    se(punzY != 0, {&diamPunzY});
    // The lower limit here is 1, so like the diameters this field is checked only when a punching
    // count is not 0.
    se(conPunzonamento && (punzX != 0 || punzY != 0), {&numFilePunz});
    se(x.numTaglio != 0, {&diamTaglioX});
    se(y.numTaglio != 0, {&diamTaglioY});
    // The bent bars that will be stored: the punching counts just typed, or the record's
    // when their group is hidden.
    bool punzonamento = conPunzonamento ? punzX != 0 || punzY != 0
                                        : x.numPunzonamento != 0 || y.numPunzonamento != 0;
    // Shared by punching and shear bars. With the group hidden and 4 punching bars in the record,
    // this anchorage is checked even if both shear counts are 0.
    se(punzonamento || x.numTaglio != 0 || y.numTaglio != 0, {&ancorFP});
    se(copia.ferriL != 0, {&diamFerL, &ancorFL});
    se(copia.numFerriRipresa != 0, {&diamFerRip, &sporFerRipr, &ancorFR});
    se(true, {&copriferroBic, &distOrizzBic, &distVertBic});
    for (const CampoEdit* c : richiesti)
        if (!valido(*c))
            return false;

    leggiCampi();
    if (!copia.stessiDati(*dati)) {
        *dati = copia;
        if (dati->proprietario)
            dati->proprietario->segnaModificato();
    }
    return true;
}

// Fills copia from the edits before storing it as the default; the record stays as it was until
// OK.
void TDlgDatiArmaVer::ButtonSalvaDefClick()
{
    leggiCampi();
    copia.salvaDefault();
}

int inputDatiArmaVer(DatiArmaQuz& dati, QWidget* genitore)
{
    // The dialog lives on the stack, so its destructor has saved the window's place by the time
    // the caller gets the result.
    TDlgDatiArmaVer dlg(genitore, &dati);
    return dlg.ShowModal();
}
