/*
 * Edits load combinations on several pages, each a grid paired with a working copy of a DatiSoll
 * table. The constructor makes the copies and FormShow fills the grids; from then on typed values
 * live in the cells until leggiForm collects them, and controllaGriglia must accept a grid first.
 * On OK, the copies that differ replace the job's tables. The global sollecitazioniK sets the
 * scale in which cells are written and read, so it may change only between reading every grid and
 * filling it again.
 */
#include "data/ui/dlg_sollec3.h"

#include "data/dati_vari.h"
#include "data/limiti_soll.h"
#include "data/pagine_soll.h"
#include "data/ui/dlg_selez_elimina_tut.h"
#include "data/ui/pulsanti_dati.h"
#include "foundation/file_cartelle.h"
#include "foundation/globali.h"
#include "foundation/metodo_configurato.h"
#include "foundation/posizione_finestre.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/testo_numeri.h"
#include "foundation/ui/controlli.h"
#include "foundation/ui/posiziona_dialogo.h"
#include "materials/unita.h"
#include "platform/interfaccia_utente.h"
#include "platform/profilo.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

namespace {
// Each filled cell carries the exact value in the record's unit and sign, plus the text it was
// shown with. A cell edited in place keeps both, but its text no longer matches; a pasted cell has
// neither. Either way it counts as typed.
constexpr int ruoloValore = Qt::UserRole;
constexpr int ruoloTesto = Qt::UserRole + 1;
}

namespace {
const char* const coloriTitoli[TDlgSollec3::numeroPagine] = {"olive", "green", "navy",
                                                             "purple", "fuchsia", "red"};
// Column 0 holds the row numbers; columns 1 to 5 hold N, Mx, My, Tx and Ty.
constexpr int colonne = 6;

// The force unit, the display factor and the decimals the grids show loads with.
struct Visualizzazione {
    std::string unita;
    double fattore;
    int decimali;
};

// With sollecitazioniK at 1, a force of 12500 in the display unit shows as 12.50, otherwise as
// 12500. leggiForm multiplies by 1000 to undo the 0.001, so the two factors must change together.
Visualizzazione visualizzazione()
{
    if (sollecitazioniK == 1)
        return {umForzaK, 0.001, 2};
    return {umForza, 1, 0};
}

// Enabled is the only flag, so titles and row numbers can be neither edited nor selected.
QTableWidgetItem* cellaFissa(const QString& testo, const char* colore, Qt::Alignment allineamento)
{
    auto* c = new QTableWidgetItem(testo);
    c->setFlags(Qt::ItemIsEnabled);
    c->setForeground(QColor(colore));
    c->setTextAlignment(allineamento | Qt::AlignVCenter);
    return c;
}

}

// A null table marks a page that is not in use. Its controls are still created, so the arrays have
// an entry for each k, but it gets no copy, and the later loops use the missing copy to skip it.
TDlgSollec3::TDlgSollec3(Proprietario* formPrincipale, DatiSoll* const tabelle[numeroPagine],
                         const int titoliPagine[numeroPagine], bool nascondiImportaComb,
                         QWidget* genitore)
    : FormModale(genitore), formPrincipale(formPrincipale), nascondiImportaComb(nascondiImportaComb)
{
    PageControl1 = new QTabWidget(this);
    for (int k = 0; k < numeroPagine; ++k) {
        this->tabelle[k] = tabelle[k];
        this->titoliPagine[k] = titoliPagine[k];
        if (tabelle[k]) {
            copieTabelle[k] = std::make_unique<DatiSoll>(formPrincipale, 1, 1, 5000);
            copieTabelle[k]->copia(*tabelle[k]);
        }
        creaPagina(k);
    }
    creaPulsanti();
    resize(760, 560);
}

// Runs however the dialog was closed, so the position is stored after Cancel too.
TDlgSollec3::~TDlgSollec3()
{
    // The client's place, as FormShow restores it: the frame's would move the dialog by
    // its title bar at every opening.
    const QRect posto = geometry();
    salvaPosizioneFinestra(posto.y(), posto.x(), posto.height(), posto.width(), "DLGSOLL");
}

void TDlgSollec3::creaPagina(int k)
{
    TabSheet[k] = new QWidget;
    auto* l = new QVBoxLayout(TabSheet[k]);
    LabelTitolo[k] = new QLabel(TabSheet[k]);
    QFont f("MS Sans Serif");
    f.setPixelSize(15);
    f.setBold(true);
    LabelTitolo[k]->setFont(f);
    LabelTitolo[k]->setStyleSheet(QString("color: %1").arg(coloriTitoli[k]));
    l->addWidget(LabelTitolo[k]);
    auto* g = new QTableWidget(TabSheet[k]);
    g->setColumnCount(colonne);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Sizes follow the font: a height of 16 gives rows of 23 pixels and columns of 115.
    int altezza = std::abs(QFontMetrics(g->font()).height()) + 7;
    g->verticalHeader()->setDefaultSectionSize(altezza);
    g->horizontalHeader()->setDefaultSectionSize(5 * altezza);
    // Moving to another cell, by mouse or keyboard, is what makes the grid grow; the lambda takes
    // just the first argument of the signal, the new row.
    connect(g, &QTableWidget::currentCellChanged, this,
            [this, g](int riga) { AdvStringClickCell(g, riga); });
    // Lets eventFilter catch the paste key before the table handles it.
    g->installEventFilter(this);
    AdvStringGrid[k] = g;
    LabelTitolo[k]->setBuddy(g);   // the page's title names its grid
    l->addWidget(g);
    if (k == 0) {
        LabelAvvN = new QLabel(TabSheet[k]);
        l->addWidget(LabelAvvN);
    }
    PageControl1->addTab(TabSheet[k], QString());
}

void TDlgSollec3::creaPulsanti()
{
    PulsantiDati p;
    p.crea(this, 104, false);
    ButtonOk = p.ok;
    ButtonCancel = p.annulla;
    ButtonHelp = p.aiuto;
    ButtonImpDaFile = new QPushButton(this);
    ButtonElSing = new QPushButton(this);
    ButtonElTut = new QPushButton(this);
    ButtonImportDaCombi = new QPushButton(this);
    ButtonCalcAutoACI = new QPushButton(this);
    bool italiana = edizione == 0;
    ButtonImportDaCombi->setVisible(italiana);
    ButtonCalcAutoACI->setVisible(!italiana);
    ButtonCalcAutoACI->setEnabled(!italiana);
    // Without its mnemonic, which "Elimina &selezionate" holds here.
    CheckBoxSollK = new QCheckBox(qs(caricaTesto(sistemaUnita == SistemaUnita::si ? 10501 : 10500)).remove(QChar('&')), this);
    CheckBoxSollK->setChecked(sollecitazioniK == 1);
    QFont grassetto = CheckBoxSollK->font();
    grassetto.setBold(true);
    CheckBoxSollK->setFont(grassetto);
    // Connected after setChecked, so that setting the opening state does not start a change of
    // unit.
    connect(CheckBoxSollK, &QCheckBox::toggled, this, &TDlgSollec3::CheckBoxSollKClick);
    StatusBar1 = new QStatusBar(this);
    connect(ButtonElSing, &QPushButton::clicked, this, &TDlgSollec3::ButtonElSingClick);
    connect(ButtonElTut, &QPushButton::clicked, this, &TDlgSollec3::ButtonElTutClick);
    connect(ButtonImpDaFile, &QPushButton::clicked, this, &TDlgSollec3::ButtonImpDaFileClick);
    connect(ButtonImportDaCombi, &QPushButton::clicked, this, &TDlgSollec3::ButtonImportDaCombiClick);

    auto* l = new QVBoxLayout(this);
    l->addWidget(PageControl1);
    auto* modifica = new QHBoxLayout;
    modifica->addWidget(CheckBoxSollK);
    modifica->addStretch();
    for (QPushButton* b : {ButtonImpDaFile, ButtonElSing, ButtonElTut})
        modifica->addWidget(b);
    l->addLayout(modifica);
    auto* conferma = new QHBoxLayout;
    conferma->addStretch();
    for (QPushButton* b : {ButtonImportDaCombi, ButtonCalcAutoACI})
        conferma->addWidget(b);
    conferma->addSpacing(20);
    for (QPushButton* b : {ButtonOk, ButtonCancel, ButtonHelp})
        conferma->addWidget(b);
    l->addLayout(conferma);
    l->addWidget(StatusBar1);
}

void TDlgSollec3::FormShow()
{
    setWindowTitle(qs(caricaTesto(20305)));
    for (int k = 0; k < numeroPagine; ++k) {
        // A page with no table is taken out, not hidden: a hidden tab stays listed, with no
        // name, to the accessibility tools.
        if (!copieTabelle[k]) {
            // Removing a tab shifts the indexes of those after it, which is why tabs are looked up
            // by their page widget here and in paginaCorrente. Qt does not delete the page itself,
            // so the entries for k stay valid.
            PageControl1->removeTab(PageControl1->indexOf(TabSheet[k]));
            continue;
        }
        QString titolo = qs(caricaTesto(titoliPagine[k]));
        PageControl1->setTabText(PageControl1->indexOf(TabSheet[k]), titolo);
        LabelTitolo[k]->setText(titolo);
        inserisciDati(AdvStringGrid[k], tabelle[k]);
    }
    if (nascondiImportaComb)
        ButtonImportDaCombi->setVisible(false);
    PageControl1->setCurrentIndex(0);
    ButtonElSing->setText(qs(caricaTesto(20312)));
    ButtonElTut->setText(qs(caricaTesto(20313)));
    ButtonImpDaFile->setText(qs(caricaTesto(20311)));
    LabelAvvN->setText(qs(caricaTesto(20306)));
    ButtonImportDaCombi->setText(qs(caricaTesto(20314)));
    LabelAvvN->setVisible(edizione != 0);
    int top = y(), left = x(), altezza = height(), larghezza = width();
    leggiPosizioneFinestraDefault(top, left, altezza, larghezza, "DLGSOLL");
    QRect posto(left, top, larghezza, altezza);
    // The first time it opens over the window it belongs to, afterwards where it was closed.
    const bool salvata = leggiProfiloIntero("DLGSOLL", "top", -1, nomeFileIni) >= 0;
    // A missing entry reads as -1, so a stored top of 0 or more is what counts as a saved
    // position.
    if (!salvata && parentWidget())
        posto.moveCenter(parentWidget()->window()->geometry().center());
    collocaFinestra(this, posto);
}

// archiviato is in the record's unit and sign, even where testo is scaled or shown with the
// opposite sign. The grid takes ownership of the new item and deletes the one it replaces.
void TDlgSollec3::scriviCella(QTableWidget* g, int riga, int colonna, const std::string& testo,
                              double archiviato)
{
    auto* c = new QTableWidgetItem(qs(testo));
    c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The exact value behind the rounded text: a cell left as shown keeps it.
    c->setData(ruoloValore, archiviato);
    c->setData(ruoloTesto, qs(testo));
    g->setItem(riga, colonna, c);
}

// Returns the value in the record's unit and sign. A missing cell gives 0, and a cell left as
// shown gives its stored value at once, with no scaling or change of sign, since it already has
// both. Leaving the force conversion aside, 12.5 typed under Mx with a factor of 1000 gives
// -12500.
double TDlgSollec3::valoreCella(const QTableWidget* g, int riga, int colonna, double fattore)
{
    const QTableWidgetItem* c = g->item(riga, colonna);
    if (!c)
        return 0;
    if (cellaComeMostrata(c))
        return c->data(ruoloValore).toDouble();
    double v = convertiForzaIn(valoreCampo(c->text().toStdString())) * fattore;
    return colonna == 2 ? -v : v;   // the grid shows Mx with the opposite sign
}

// Rebuilds the grid from t, discarding what was typed, so anything worth keeping must have been
// read with leggiForm before.
void TDlgSollec3::inserisciDati(QTableWidget* g, const DatiSoll* t)
{
    bool ultime = formPrincipale && normativa::esteraDa70(formPrincipale->getNormativa());
    const char* nomi[] = {"N", "Mx", "My", "Tx", "Ty"};
    const char* nomiU[] = {"Nu", "Mxu", "Myu", "Txu", "Tyu"};
    Visualizzazione v = visualizzazione();
    g->clearContents();
    // Row 0 is the title row, so combination i stands on row i + 1 and the rows left over stay
    // blank for new entries.
    g->setRowCount(t->numComb + righeVuote);
    g->setItem(0, 0, cellaFissa(qs(caricaTesto(20308)), "green", Qt::AlignHCenter));
    numeraRighe(g);
    // Without shear the last two columns get neither title nor values, and leggiForm and
    // controllaGriglia skip them by the same test.
    int ultimaColonna = t->conTaglio == 1 ? 5 : 3;
    for (int c = 1; c <= ultimaColonna; ++c) {
        bool momento = c == 2 || c == 3;
        std::string testo = std::string(ultime ? nomiU[c - 1] : nomi[c - 1]) + " (" + v.unita +
                            (momento ? "*m)" : ")");
        g->setItem(0, c, cellaFissa(qs(testo), "blue", Qt::AlignHCenter));
    }
    for (int i = 0; i < t->numComb; ++i) {
        double archiviati[] = {t->N[i], t->Mx[i], t->My[i], t->Tx[i], t->Ty[i]};
        for (int c = 1; c <= ultimaColonna; ++c) {
            // Only the displayed number changes sign for Mx; the cell still stores the record's
            // own value.
            double mostrato = c == 2 ? -archiviati[c - 1] : archiviati[c - 1];
            mostrato += 0.0;   // an Mx of 0 shows as 0.00, not -0.00
            // What was typed, not the unit's rounding of it (which a save would then store).
            scriviCella(g, i + 1, c, testoValoreFedele(convertiForzaOut(mostrato) * v.fattore, v.decimali, v.decimali + 3),
                        archiviati[c - 1]);
        }
    }
}

// Numbers belong to positions, not to combinations, so this has to run again whenever rows are
// added or removed.
void TDlgSollec3::numeraRighe(QTableWidget* g)
{
    for (int r = 1; r < g->rowCount(); ++r)
        g->setItem(r, 0, cellaFissa(qs(formatta("%10d", r)), "green", Qt::AlignLeft));
}

// Rebuilds t from the grid. Both callers run controllaGriglia first, so the texts have been
// checked by then. The factor comes from sollecitazioniK, which must still be the one the cells
// were written with.
void TDlgSollec3::leggiForm(QTableWidget* g, DatiSoll* t)
{
    double fattore = sollecitazioniK == 1 ? 1000 : 1;
    t->numComb = 0;
    bool eccedenti = false;
    for (int r = 1; r < g->rowCount(); ++r) {
        double v[6] = {};
        // Shear columns that are not in use keep the 0 of the initialiser.
        for (int c = 1; c < colonne; ++c)
            if (c <= 3 || t->conTaglio == 1)
                v[c - 1] = valoreCella(g, r, c, fattore);
        bool vuota = true;
        for (double x : v)
            vuota = vuota && x == 0;
        // A row of zeros counts as blank and later rows close up: with rows 1 and 3 filled, they
        // become combinations 0 and 1.
        if (vuota)
            continue;
        // Tested after the blank rows are skipped, so trailing blanks raise no warning. The first
        // filled row beyond maxComb ends the reading, and the user is told once after the loop.
        if (t->numComb >= t->maxComb) {
            eccedenti = true;
            break;
        }
        int i = t->numComb++;
        t->N[i] = v[0];
        t->Mx[i] = v[1];
        t->My[i] = v[2];
        t->Tx[i] = v[3];
        t->Ty[i] = v[4];
        // The grid has no column for Mt.
        t->Mt[i] = 0;
    }
    if (eccedenti)
        avvisoId(20052);
}

// A null t means the page is not in use, which lets callers loop over every page. The job's own
// table is not touched until OK.
void TDlgSollec3::svuotaPagina(QTableWidget* g, DatiSoll* t)
{
    if (!t)
        return;
    // takeItem hands over ownership, so the item must be deleted here; it returns null for an
    // empty cell, which delete accepts. Titles and row numbers are kept.
    for (int r = 1; r < g->rowCount(); ++r)
        for (int c = 1; c < colonne; ++c)
            delete g->takeItem(r, c);
    t->numComb = 0;
    g->setRowCount(1 + righeVuote);
    numeraRighe(g);
}

// Finds the page by its widget, because tab positions shift once unused pages are removed: without
// page 1, page 2 sits on tab 1 but must still give 2.
int TDlgSollec3::paginaCorrente() const
{
    const auto k = std::find(std::begin(TabSheet), std::end(TabSheet), PageControl1->currentWidget());
    return k == std::end(TabSheet) ? 0 : static_cast<int>(k - std::begin(TabSheet));
}
QTableWidget* TDlgSollec3::grigliaCorrente() const { return AdvStringGrid[paginaCorrente()]; }
DatiSoll* TDlgSollec3::copiaCorrente() const { return copieTabelle[paginaCorrente()].get(); }

void TDlgSollec3::AdvStringClickCell(QTableWidget* g, int riga)
{
    // The row is -1 when the grid has no current cell.
    if (riga < 0)
        return;
    // Keeps at least righeVuote rows from the current one to the end, so there is room to go on
    // typing.
    if (riga + righeVuote > g->rowCount()) {
        g->setRowCount(riga + righeVuote);
        numeraRighe(g);
    }
}

void TDlgSollec3::CheckBoxSollKClick()
{
    const int nuovo = CheckBoxSollK->isChecked() ? 1 : 0;
    if (nuovo == sollecitazioniK)
        return;
    // What is typed is read in the unit it was typed in, then shown in the new one.
    for (int k = 0; k < numeroPagine; ++k)
        if (copieTabelle[k] && !controllaGriglia(k)) {
            // A refused grid leaves the unit as it was, so the box goes back to match it. Blocking
            // the signal keeps setChecked from entering this slot again; the block ends with the
            // scope.
            QSignalBlocker fermo(CheckBoxSollK);
            CheckBoxSollK->setChecked(!CheckBoxSollK->isChecked());
            return;
        }
    for (int k = 0; k < numeroPagine; ++k)
        if (copieTabelle[k])
            leggiForm(AdvStringGrid[k], copieTabelle[k].get());
    // Must stand between the two loops. Changed before the reading, a 12.5 typed in thousands
    // would be stored as 12.5 instead of 12500; changed after the filling, the grids would still
    // show the old unit.
    sollecitazioniK = nuovo;
    for (int k = 0; k < numeroPagine; ++k)
        if (copieTabelle[k])
            inserisciDati(AdvStringGrid[k], copieTabelle[k].get());
    // The unit is a program setting, so it is saved now and a later Cancel does not undo it.
    if (formPrincipale)
        formPrincipale->scriviConfigurazione();
}

void TDlgSollec3::ButtonElSingClick()
{
    if (domandaId(20053) != IDYES)
        return;
    QTableWidget* g = grigliaCorrente();
    // Descending and without duplicates. Removing rows 5 and then 3 hits the intended rows; in
    // ascending order, removing 3 would turn row 5 into row 4. Overlapping selections yield each
    // row once.
    std::set<int, std::greater<int>> righe;
    // Starting at row 1 protects the titles, and a range that lies entirely in the number column
    // is ignored.
    for (const QTableWidgetSelectionRange& s : g->selectedRanges())
        for (int r = std::max(1, s.topRow()); r <= s.bottomRow(); ++r)
            if (s.rightColumn() >= 1)
                righe.insert(r);
    for (int r : righe)
        g->removeRow(r);
    numeraRighe(g);
}

void TDlgSollec3::ButtonElTutClick()
{
    int k = paginaCorrente();
    bool altre = false;
    // Starts at 1 because page 0 always has a table: inputSollecitazioni does not open the dialog
    // without one. With no other page, a plain question replaces the choice between one page and
    // all.
    for (int j = 1; j < numeroPagine; ++j)
        altre = altre || copieTabelle[j];
    if (!altre) {
        if (interfacciaUtente().mostraBox(TipoBox::Domanda, caricaTesto(20310),
                                          caricaTesto(20309)) == IDYES)
            svuotaPagina(AdvStringGrid[k], copieTabelle[k].get());
        return;
    }
    TDlgSelezEliminaTut scelta(this, caricaTesto(titoliPagine[k]));
    if (scelta.ShowModal() != mrOk)
        return;
    if (scelta.tutteLePagine()) {
        for (int j = 0; j < numeroPagine; ++j)
            svuotaPagina(AdvStringGrid[j], copieTabelle[j].get());
    } else {
        svuotaPagina(AdvStringGrid[k], copieTabelle[k].get());
    }
}

// The first test rules out pasted cells, which have no stored value. Typing the shown text again
// also counts as unchanged.
bool TDlgSollec3::cellaComeMostrata(const QTableWidgetItem* c)
{
    return c->data(ruoloValore).isValid() && c->text() == c->data(ruoloTesto).toString();
}

// Page k must have a copy. Missing, untouched and blank cells are skipped; the first bad one is
// brought into view and reported, and false is returned.
bool TDlgSollec3::controllaGriglia(int k)
{
    QTableWidget* g = AdvStringGrid[k];
    const DatiSoll* t = copieTabelle[k].get();
    const Visualizzazione v = visualizzazione();
    // The record's bound in the unit shown; a shown value is the stored one, left alone.
    const double limite = convertiForzaOut(azioneMassima) * v.fattore;
    const int ultimaColonna = t->conTaglio == 1 ? 5 : 3;
    for (int r = 1; r < g->rowCount(); ++r)
        for (int c = 1; c <= ultimaColonna; ++c) {
            const QTableWidgetItem* cella = g->item(r, c);
            if (!cella || cellaComeMostrata(cella) || cella->text().trimmed().isEmpty())
                continue;
            const QTableWidgetItem* intestazione = g->item(0, c);
            // Names the cell by its column title and row number, so the message can be understood
            // without looking for the cell.
            std::string nome = (intestazione ? intestazione->text().toStdString() : std::string()) +
                               ", " + caricaTesto(20308) + formatta(" %d", r);
            // The range is symmetric, so the opposite sign of Mx in the grid needs no special
            // case.
            std::string messaggio = controllaTestoCampo(cella->text().toStdString(), -limite, limite, nome,
                                                        suggerimentoIntervallo(-limite, limite, v.decimali));
            if (messaggio.empty())
                continue;
            // The page comes first, so the cell is already visible behind the message.
            PageControl1->setCurrentWidget(TabSheet[k]);
            g->setCurrentCell(r, c);
            erroreTesto(messaggio);
            return false;
        }
    return true;
}

bool TDlgSollec3::FormCloseQuery()
{
    if (ModalResult == mrCancel)
        return true;
    // A cell that is no number, or a value no load table holds, keeps the dialog open on
    // that cell with a message: nothing typed is dropped or cut without a word.
    for (int k = 0; k < numeroPagine; ++k)
        if (copieTabelle[k] && !controllaGriglia(k))
            return false;
    // Starts once every page has passed, so a refused value on a later page leaves all the copies
    // as they were.
    for (int k = 0; k < numeroPagine; ++k)
        if (copieTabelle[k])
            leggiForm(AdvStringGrid[k], copieTabelle[k].get());
    // Only tables that differ are replaced, so pressing OK without a change does not mark the job
    // as modified.
    for (int k = 0; k < numeroPagine; ++k)
        if (copieTabelle[k] && !copieTabelle[k]->confronta(*tabelle[k])) {
            tabelle[k]->copia(*copieTabelle[k]);
            if (formPrincipale)
                formPrincipale->segnaModificato();
        }
    return true;
}

bool TDlgSollec3::eventFilter(QObject* oggetto, QEvent* evento)
{
    auto* g = qobject_cast<QTableWidget*>(oggetto);
    if (g && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Paste)) {
        incolla(g);
        // Returning true ends the handling of the key, so the table does not act on it as well.
        return true;
    }
    return FormModale::eventFilter(oggetto, evento);
}

void TDlgSollec3::incolla(QTableWidget* g)
{
    // Rows of tab-separated cells, as spreadsheets copy them, from the current cell on.
    int r0 = std::max(1, g->currentRow()), c0 = std::max(1, g->currentColumn());
    QStringList righe = QApplication::clipboard()->text().split('\n');
    // Copied text often ends with a newline, which would otherwise count as one more row. Blank
    // lines in the middle stay, so the rows below them keep their place.
    while (!righe.isEmpty() && righe.last().trimmed().isEmpty())
        righe.removeLast();
    // One past the last row to fill: four lines pasted at row 3 give 7 and fill rows 3 to 6. Lines
    // that would fall below row maxCombImport are dropped.
    int ultima = std::min(r0 + static_cast<int>(righe.size()), 1 + maxCombImport);
    if (ultima + righeVuote > g->rowCount())
        g->setRowCount(ultima + righeVuote);
    for (int i = 0; r0 + i < ultima; ++i) {
        QStringList celle = righe[i].split('\t');
        // Cells beyond the last column are dropped, and trimming also removes the carriage return
        // of Windows line ends. The new items carry no stored value, so controllaGriglia checks
        // them as typed text.
        for (int j = 0; j < celle.size() && c0 + j < colonne; ++j)
            g->setItem(r0 + i, c0 + j, new QTableWidgetItem(celle[j].trimmed()));
    }
    numeraRighe(g);
}

// Chooses the tables for the current code and method, then runs the dialog on them. The pointers
// come straight from the job, so OK writes into its own tables.
void inputSollecitazioni(Proprietario& p, bool inZonaSismica, QWidget* genitore)
{
    Normativa codice = p.getNormativa();
    bool sle = p.datiVari && p.datiVari->verificheSLE;
    ApproccioGeotecnico approccio = p.datiVari ? p.datiVari->approccioGeotecnico : ApproccioGeotecnico::approccio2;
    PagineSoll pagine = pagineSollecitazioni(metodoConfigurato(), codice, approccio, sle, inZonaSismica);
    DatiSoll* tabelle[TDlgSollec3::numeroPagine] = {};
    // A negative index leaves the page without a table, and the dialog then takes its tab out.
    for (int k = 0; k < TDlgSollec3::numeroPagine; ++k)
        if (pagine.tabella[k] >= 0)
            tabelle[k] = p.datiSoll[pagine.tabella[k]];
    if (!tabelle[0])
        return;
    TDlgSollec3 dlg(&p, tabelle, pagine.titolo, pagine.nascondiImportaComb, genitore);
    dlg.ShowModal();
}
