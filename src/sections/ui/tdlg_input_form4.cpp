// The section editor's construction: layout, family tree, name, colour and view.
#include "sections/ui/tdlg_input_form4.h"

#include "drawing/colori_grafici.h"
#include "drawing/fdc.h"
#include "drawing/ui/paint_box_fdc.h"
#include "foundation/file_cartelle.h"
#include "foundation/gest_elem_base2.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/ui/controlli.h"
#include "sections/forma_sez.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QString t(int n) { return QString::fromStdString(caricaTesto(n)); }

// A leaf of the family tree: the caption comes from the text table, or from letterale when testo
// is 0, and tipo is what the shape receives when the leaf is selected.
struct NodoFamiglia {
    int testo;           // 0: the literal
    const char* letterale;
    TipoSezione tipo;
};
const NodoFamiglia famiglieTozze[] = {
    {11157, nullptr, sezGenerica}, {11158, nullptr, sezRettangolare}, {11159, nullptr, sezRettangolareCava}, {0, "Circolare", sezCircolare},
    {0, "Circolare cava", sezCircolareCava}, {0, "Poligonale", sezPoligonale}, {0, "Poligonale cava", sezPoligonaleCava},
    {0, "Trapezoidale", sezTrapezoidale}, {0, "a T", sezT}, {0, "ad I", sezI}, {0, "a C", sezC}, {0, "ad L", sezL},
    {0, "a V", sezV}, {0, "a T rovescia", sezTRovescia}};
const NodoFamiglia famiglieProfilati[] = {
    {0, "Circolare cavo", profTubo}, {0, "Quadrato cavo", profCavoQuadrato}, {0, "Rettangolare cavo", profCavoRettangolare},
    {0, "A cassone generico", profCassone}, {0, "A cassone con anima", profCassoneConAnima}, {0, "Piatto", profPiatto},
    {0, "a T", profT}, {0, "ad I e H", profI}, {0, "ad I rinforzato sopra", profIRinforzatoSopra},
    {0, "ad I rinforzato", profIRinforzato}, {0, "a C", profC}, {0, "2 C interne", profDueCInterne},
    {0, "2 C esterne", profDueCEsterne}, {0, "ad L", profL}, {0, "2 L interne", profDueLInterne},
    {0, "2 L esterne", profDueLEsterne}, {0, "2 L a farfalla", profDueLFarfalla}, {0, "4 L a croce", profQuattroLCroce}};

// Null when the shape has no gestore, so callers must test the result.
Proprietario* proprietarioDi(const FormaSez* s)
{
    return s->gestore() ? s->gestore()->proprietario() : nullptr;
}

QPushButton* pulsante(QWidget* genitore, int testo = 0)
{
    auto* b = new QPushButton(testo ? t(testo) : QString(), genitore);
    // In a dialog, an auto-default button would take over Enter when it has the focus; this leaves
    // Enter to the button made default explicitly.
    b->setAutoDefault(false);
    return b;
}
}  // namespace

TDlgInputForm4::TDlgInputForm4(QWidget* proprietario, bool nomeModificabile,
                               const std::string& nome, FormaSez* s)
    : FormModale(proprietario), sezione(s), nomeModificabile(nomeModificabile)
{
    setObjectName("DlgInputForm4");
    formPronta = true;
    // The tree writes the chosen family straight into the caller's shape, so the properties it
    // came with are put in a second shape before any control exists.
    sezioneSalvata = std::make_unique<FormaSez>(s->gestore());
    sezioneSalvata->inputPropElemento(*s);
    setWindowTitle(t(11071));
    // The view comes first: it creates Panel1, the parent of the panel built next, and the drawing
    // context. The tree's signals use the panels, so the tree comes last.
    creaVista();
    creaPannelloTozze();
    creaPannelloAcciaio();
    creaAlbero();

    ButtonOk = pulsante(this);
    ButtonCancel = pulsante(this);
    ButtonHelp = pulsante(this);
    impostaPulsantiStandard(ButtonOk, ButtonCancel, ButtonHelp);
    impostaSuggerimento(ButtonCancel, caricaTesto(10248));
    ButtonOk->setDefault(true);
    // ButtonOkClick runs before the dialog closes with mrOk, so its work is done by the time
    // ShowModal returns.
    connect(ButtonOk, &QPushButton::clicked, this, [this] {
        ButtonOkClick();
        chiudiCon(mrOk);
    });
    collegaRisultato(ButtonCancel, mrCancel);
    connect(ButtonHelp, &QPushButton::clicked, this, [] { mostraGuida(contestoAiuto); });

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(LabelTiporma);
    sinistra->addWidget(TreeView1, 1);
    auto* destra = new QHBoxLayout(Panel1);
    destra->setContentsMargins(0, 0, 0, 0);
    auto* vista = new QVBoxLayout;
    vista->addWidget(PanelAmb);
    vista->addWidget(PaintBox1, 1);
    vista->addWidget(LabelCoordinate);
    destra->addLayout(vista, 1);
    destra->addWidget(PanelTozze);
    destra->addWidget(PanelAcc);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (QPushButton* b : {ButtonOk, ButtonCancel, ButtonHelp}) {
        b->setFixedSize(75, 25);
        pulsanti->addWidget(b);
    }
    // The tree takes both rows of the left column; the right one, which takes the extra width, has
    // the view and its panels above the buttons.
    auto* griglia = new QGridLayout(this);
    griglia->addLayout(sinistra, 0, 0, 2, 1);
    griglia->addWidget(Panel1, 0, 1);
    griglia->addLayout(pulsanti, 1, 1);
    griglia->setColumnStretch(1, 1);
    resize(920, 564);

    // Both name fields start from the same name, cut to lunghezzaNome, but nome() reads EditNome
    // alone.
    std::string n = nome.substr(0, lunghezzaNome);
    impostaEditTesto(EditNome, n, lunghezzaNome);
    impostaEditTesto(EditNomeAcc, n, lunghezzaNome);
    EditNome->setReadOnly(!nomeModificabile);
    EditNomeAcc->setReadOnly(!nomeModificabile);
    PanelGener->hide();
    PanelAmb->hide();

    Proprietario* p = proprietarioDi(s);
    // The saved grid is read only if there is an owner to give the working folder; without one, or
    // if the reading fails, the default view is set.
    if (!p || !fdc->leggiGriglia(p->dirDatiLavoro, fileVista))
        fdc->vistaPredefinita(10);
    impostaColore(s->coloreElemento);
    if (p)
        profilatario.leggiProfilatario(p->dirProgramma);
    famigliaCorrente = s->tipoSezione;
    EditNomeProf->setText(QString::fromStdString(s->nomeProfilo.substr(0, lunghezzaNomeProfilo)));
    // The classes 0 to 3 are shown as the letters a to d, so 2 gives "c". Outside that range both
    // fields are left as they are, since the sum would give some other character.
    if (s->curvaInstabilita >= 0 && s->curvaInstabilita <= 3) {
        QString lettera(QChar('a' + s->curvaInstabilita));
        EditTipInst->setText(lettera);
        EditTipInst2->setText(lettera);
    }
}

// The shape keeps no link to a drawing context that is going away.
TDlgInputForm4::~TDlgInputForm4()
{
    // The link is cleared only if it still points to this dialog's context; one set to another
    // context meanwhile is kept.
    if (sezione->fdc == fdc.get())
        sezione->fdc = nullptr;
    // The view outlives the context by a moment: its events no longer reach it.
    PaintBox1->suDisegno = nullptr;
    // The fdc member is destroyed right after this body, but the child widgets only later, in the
    // QWidget destructor. A callback left set could therefore use a context already gone.
    PaintBox1->suRidimensiona = nullptr;
    PaintBox1->suMouseGiu = PaintBox1->suMouseSu = nullptr;
    PaintBox1->suMouseMuovi = nullptr;
    PaintBox1->suUscita = nullptr;
}

// The caller reads this after ShowModal has returned mrOk and while the dialog still exists, as
// the field holds the text.
std::string TDlgInputForm4::nome() const { return EditNome->text().toStdString(); }

void TDlgInputForm4::creaVista()
{
    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setMinimumSize(704, 529);
    PanelAmb = new QWidget(Panel1);
    PanelAmb->setFixedHeight(28);
    auto* barra = new QHBoxLayout(PanelAmb);
    barra->setContentsMargins(2, 0, 2, 0);
    // Each tag is the number ToolButtonCambiaPV receives on a click; the sequence skips 5, so the
    // position in this table cannot replace it.
    const struct { int tag; const char* segno; } strumenti[] = {
        {1, "\u2191"}, {2, "\u2193"}, {3, "\u2190"}, {4, "\u2192"}, {6, "\u25a1"}, {7, "+"}, {8, "-"}};
    for (auto [tag, segno] : strumenti) {
        auto* b = new QToolButton(PanelAmb);
        b->setText(segno);
        b->setAutoRaise(true);
        b->setProperty("Tag", tag);
        connect(b, &QToolButton::clicked, this, [this, tag] { ToolButtonCambiaPV(tag); });
        barra->addWidget(b);
        toolButtons.push_back(b);
    }
    barra->addStretch();
    PaintBox1 = new PaintBoxFDC(Panel1);
    LabelCoordinate = new QLabel(Panel1);
    // The context draws on the canvas of PaintBox1, so the view must exist before it.
    fdc = std::make_unique<FDC>(static_cast<QWidget*>(this), &PaintBox1->tela(), -20, 20, 20, -20);
    fdc->modo2D = 1;
    fdc->inputAttivo = 0;
    fdc->aggiornaSchermo = [this] { PaintBox1->mostraImmagine(); };
    // From here on the shape holds a plain pointer to a context this dialog owns; the destructor
    // takes it back.
    sezione->fdc = fdc.get();
    // The view knows nothing of the context: its paint, resize and mouse events arrive through
    // these callbacks, and the context asks for the image to be shown through aggiornaSchermo.
    PaintBox1->suDisegno = [this] { PaintBox1Paint(); };
    PaintBox1->suRidimensiona = [this] { fdc->aggiornaDimensioni(); };
    PaintBox1->suMouseGiu = [this](int b, int s, int x, int y) {
        if (formPronta) fdc->mouseDown(b, s, x, y);
    };
    PaintBox1->suMouseMuovi = [this](int s, int x, int y) {
        if (!formPronta) return;
        fdc->mouseMove(s, x, y);
        // The text is read after mouseMove, so that the label shows what the context wrote for
        // this position.
        LabelCoordinate->setText(QString::fromStdString(fdc->testoStato));
    };
    PaintBox1->suMouseSu = [this](int b, int s, int x, int y) {
        if (formPronta) fdc->mouseUp(b, s, x, y);
    };
    // No band stays drawn once the pointer has left the view.
    PaintBox1->suUscita = [this] {
        if (formPronta) fdc->cancellaElastico();
    };
}

void TDlgInputForm4::creaAlbero()
{
    LabelTiporma = new QLabel(t(11077), this);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setHeaderHidden(true);
    TreeView1->setIndentation(19);
    TreeView1->setFixedWidth(185);
    LabelTiporma->setBuddy(TreeView1);
    // Adds a root and its leaves. Each leaf carries its family number as item data, for
    // leggiTipoDaAlbero, and is entered in nodi_ by family, for selezionaNodoTipo: one map serves
    // each direction.
    auto aggiungi = [this](int radice, int testo, const NodoFamiglia* nodi, size_t n) {
        radici_[radice] = new QTreeWidgetItem(TreeView1, {t(testo)});
        for (size_t i = 0; i < n; ++i) {
            QString testoNodo = nodi[i].testo ? t(nodi[i].testo) : QString(nodi[i].letterale);
            auto* item = new QTreeWidgetItem(radici_[radice], {testoNodo});
            item->setData(0, Qt::UserRole, static_cast<int>(nodi[i].tipo));
            nodi_[nodi[i].tipo] = item;
        }
    };
    aggiungi(0, 11155, famiglieTozze, std::size(famiglieTozze));
    aggiungi(1, 11156, famiglieProfilati, std::size(famiglieProfilati));
    TreeView1->expandAll();
    // Connected after the tree is filled, so that nothing done while building it reaches
    // TreeView1Change.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] { TreeView1Change(); });
    // A mouse click on another leaf raises both signals, the change on the press and the click on
    // the release. Moving with the keys raises only the change, so it does not apply a profile.
    connect(TreeView1, &QTreeWidget::itemClicked, this, [this] { TreeView1Click(); });
}

void TDlgInputForm4::creaPannelloTozze()
{
    PanelTozze = new QWidget(Panel1);
    PanelTozze->setFixedWidth(larghezzaPannello);
    auto* l = new QVBoxLayout(PanelTozze);
    LabelNome = new QLabel(t(10298), PanelTozze);
    EditNome = new QLineEdit(PanelTozze);
    LabelNome->setBuddy(EditNome);
    LabelColor = new QLabel(t(11076), PanelTozze);
    ShapeColor = new QFrame(PanelTozze);
    ShapeColor->setFixedSize(31, 18);
    ShapeColor->setFrameShape(QFrame::Box);
    ShapeColor->setAutoFillBackground(true);
    ButtonColor = pulsante(PanelTozze, 11349);
    LabelColor->setBuddy(ButtonColor);
    connect(ButtonColor, &QPushButton::clicked, this, [this] { ButtonColorClick(); });
    auto* colore = new QHBoxLayout;
    colore->addWidget(LabelColor);
    colore->addWidget(ShapeColor);
    colore->addWidget(ButtonColor);
    l->addWidget(LabelNome);
    l->addWidget(EditNome);
    l->addLayout(colore);

    PanelIniz = new QWidget(PanelTozze);
    auto* campi = new QGridLayout(PanelIniz);
    campi->setContentsMargins(0, 0, 0, 0);
    PanelGener = new QWidget(PanelTozze);
    auto* gener = new QVBoxLayout(PanelGener);
    gener->setContentsMargins(0, 0, 0, 0);
    // Fields 0 to 6 sit in the grid of PanelIniz; field 7 goes to PanelGener, which the
    // constructor hides at first.
    for (int i = 0; i < 8; ++i) {
        QWidget* pannello = i < 7 ? PanelIniz : PanelGener;
        Label[i] = new QLabel(pannello);
        Edit[i] = new QLineEdit(pannello);
        Label[i]->setBuddy(Edit[i]);
        QLineEdit* e = Edit[i];
        // textEdited comes only from the user's typing, not from setText, so filling the fields in
        // code does not call EditChange.
        connect(e, &QLineEdit::textEdited, this, [this, e] { EditChange(e); });
        if (i < 7) {
            Edit[i]->setFixedWidth(72);
            campi->addWidget(Label[i], i, 0);
            campi->addWidget(Edit[i], i, 1);
        } else {
            gener->addWidget(Label[i]);
            gener->addWidget(Edit[i]);
        }
    }
    ButtonAggVert = pulsante(PanelGener);
    ButtonModifVert = pulsante(PanelGener);
    ButtonElimVert = pulsante(PanelGener);
    ButtonElimTuttVert = pulsante(PanelGener);
    ButtonChiudiSez = pulsante(PanelGener);
    ButtonImportaSez = pulsante(PanelGener);
    PanelElab = new QWidget(PanelTozze);
    auto* elab = new QVBoxLayout(PanelElab);
    elab->setContentsMargins(0, 0, 0, 0);
    ButtonAssBar = pulsante(PanelElab, 11099);
    ButtonTras = pulsante(PanelElab, 11100);
    ButtonRuo = pulsante(PanelElab, 11101);
    ButtonGrid = pulsante(PanelElab, 11145);
    ButtonAnn = pulsante(PanelElab, 11102);
    // The order here sets the number each button passes to Buttons: ButtonTras, at index 7, has
    // tag 8. Tags 1 to 6 go to PanelGener and 7 to 11 to PanelElab, so a button inserted in the
    // middle shifts all those after it.
    QPushButton* perTag[] = {ButtonAggVert, ButtonModifVert, ButtonElimVert, ButtonElimTuttVert,
                             ButtonChiudiSez, ButtonImportaSez, ButtonAssBar, ButtonTras,
                             ButtonRuo, ButtonGrid, ButtonAnn};
    for (int tag = 1; tag <= 11; ++tag) {
        QPushButton* b = perTag[tag - 1];
        b->setProperty("Tag", tag);
        (tag <= 6 ? gener : elab)->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, tag] { Buttons(tag); });
    }
    LabelTInst2 = new QLabel(t(11149), PanelTozze);
    EditTipInst2 = new QLineEdit(PanelTozze);
    LabelTInst2->setBuddy(EditTipInst2);
    LabelTInst2->hide();
    EditTipInst2->hide();
    l->addWidget(PanelIniz);
    l->addWidget(PanelGener);
    l->addStretch();
    l->addWidget(PanelElab);
}

// A TColor has red in its lowest byte, then green, then blue: 0xFF8000 gives red 0, green 128 and
// blue 255. The frame shows it through the Window role, which it paints because autoFillBackground
// is on.
void TDlgInputForm4::impostaColore(TColor colore)
{
    coloreForma = colore;
    QPalette p = ShapeColor->palette();
    p.setColor(QPalette::Window, QColor(colore & 0xFF, (colore >> 8) & 0xFF, (colore >> 16) & 0xFF));
    ShapeColor->setPalette(p);
}

void TDlgInputForm4::FormShow()
{
    formPronta = true;
    // Selecting the node raises currentItemChanged, and TreeView1Change then shows the fields and
    // asks for a redraw.
    selezionaNodoTipo();
    if (TreeView1->isEnabled())
        TreeView1->setFocus();
    // A shape whose family has no node still shows its fields.
    if (!TreeView1->currentItem())
        mostraCampi();
}

void TDlgInputForm4::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1) {
        mostraGuida(contestoAiuto);
        return;
    }
    // Escape over the view ends the running vertex input, as its tool window's "Fine"
    // does; it never closes the editor under the input.
    if (e->key() == Qt::Key_Escape && fdc && fdc->inputAttivo) {
        // The flag is set before the wake-up call, so that an input resumed by it already finds
        // itself cancelled. svegliaInput may be unset, hence the test.
        fdc->annullaInput = 1;
        if (fdc->svegliaInput)
            fdc->svegliaInput();
        return;
    }
    FormModale::keyPressEvent(e);
}

// Only leaves carry a family. With a root selected, or nothing, the shape keeps the one it has;
// without the parent test a root's missing data would read as 0.
void TDlgInputForm4::leggiTipoDaAlbero()
{
    QTreeWidgetItem* n = TreeView1->currentItem();
    if (n && n->parent())
        sezione->tipoSezione = static_cast<TipoSezione>(n->data(0, Qt::UserRole).toInt());
}

void TDlgInputForm4::selezionaNodoTipo()
{
    auto i = nodi_.find(sezione->tipoSezione);
    // A family that the tree does not list clears the selection instead of leaving another family
    // marked.
    TreeView1->setCurrentItem(i == nodi_.end() ? nullptr : i->second);
}

// The family goes into the shape first, so that the fields and the drawing that follow are those
// of the new one.
void TDlgInputForm4::TreeView1Change()
{
    leggiTipoDaAlbero();
    mostraCampi();
    ridisegna();
}

// A click on a steel family also applies the first profile of its list.
void TDlgInputForm4::TreeView1Click()
{
    leggiTipoDaAlbero();
    mostraCampi();
    // isVisibleTo tells whether the panel would show with the dialog, even if the dialog itself is
    // not on screen. The count guards against a list without profiles.
    if (PanelAcc->isVisibleTo(this) && ListBoxPrifil->count() > 0) {
        ListBoxPrifil->setCurrentRow(0);
        // Selecting a row in code is not a click, so the handler is called directly to apply the
        // profile.
        ListBoxPrifilClick();
    }
    ridisegna();
}

// This only requests a repaint: the drawing comes later, when the paint event reaches
// PaintBox1Paint through suDisegno, so several requests in a row can end in a single paint.
void TDlgInputForm4::ridisegna() { PaintBox1->update(); }
