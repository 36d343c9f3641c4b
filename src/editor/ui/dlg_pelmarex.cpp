/*
 * Builds the editor's main window and routes its events. The constructor lays out the text area
 * and the find bar, then makes the commands, the toolbar and the first document, and only then
 * connects the text's signals, takes a place on the screen and notes the name of the document to
 * start with. Menu entries, keys and buttons are thin links to the handler methods. FormShow runs
 * at the first showing, and FormCloseQuery decides whether the window may close.
 */
#include "editor/ui/dlg_pelmarex.h"

#include "editor/dimensioni_finestra.h"
#include "editor/ui/barra_trova.h"
#include "foundation/testi.h"
#include "platform/profilo.h"
#include "platform/canale_documento.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QSocketNotifier>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QString testo(int numero)
{
    return QString::fromStdString(caricaTesto(numero));
}

// A command with its caption (text N) and hint (text N + 1).
QAction* comando(QObject* genitore, int numero, const QKeySequence& scorciatoia = {})
{
    auto* a = new QAction(testo(numero), genitore);
    a->setStatusTip(testo(numero + 1));
    a->setToolTip(testo(numero + 1));
    a->setShortcut(scorciatoia);
    return a;
}

QToolButton* pulsanteStato(QWidget* genitore, const QString& didascalia)
{
    auto* b = new QToolButton(genitore);
    b->setText(didascalia);
    b->setCheckable(true);
    b->setAutoRaise(true);
    return b;
}
}

TDlgPelmarex::TDlgPelmarex(QWidget* genitore, const std::optional<std::string>& avvio) : QMainWindow(genitore)
{
    // An ordinary window: kept on top it would hide the dialogs and questions of the main
    // program, which would then look frozen under it.
    rve = new AreaTesto(this);
    rve->setAcceptRichText(true);
    rve->setFont(QFont(QString::fromStdString(FormatoCarattere().font), 12));
    // The document has a default font of its own; it is set to the same one as the widget, so text
    // without an explicit format uses it.
    rve->document()->setDefaultFont(rve->font());
    auto* centro = new QWidget(this);
    auto* colonna = new QVBoxLayout(centro);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    // The stretch of 1 gives the text all the spare height, and the find bar below takes only what
    // it needs.
    colonna->addWidget(rve, 1);
    barraTrova = new BarraTrova(rve, centro);
    colonna->addWidget(barraTrova);
    setCentralWidget(centro);
    // Lets this window see the keys typed in the text, for the Escape handled in eventFilter.
    rve->installEventFilter(this);
    pannello0 = new QLabel(this);
    pannello1 = new QLabel(this);
    pannello0->setFixedWidth(200);
    // The style in words ("Times New Roman 12, grassetto, corsivo") takes what it needs.
    pannello1->setMinimumWidth(200);
    statusBar()->addWidget(pannello0);
    statusBar()->addWidget(pannello1, 1);
    // The order counts: creaBarra puts on the toolbar actions that creaComandi has made, and
    // FormCreate fills the font list that creaBarra has made.
    creaComandi();
    creaBarra();
    FormCreate();

    // Connected after FormCreate, so what the first new document emits while it is set up doesn't
    // reach these three handlers.
    connect(rve->document(), &QTextDocument::contentsChanged, this, [this] { rveChange(); });
    connect(rve, &QTextEdit::currentCharFormatChanged, this, [this] { rveCurTextStyleChanged(); });
    connect(rve, &QTextEdit::cursorPositionChanged, this, [this] { rveCurParaStyleChanged(); });

    // Each window a step from the one opened before it (of another job's report, say), so
    // that it never hides that one.
    posto = std::make_unique<PostoEditor>();
    const int numero = posto->prendi();
    // Without a primary screen the window keeps the size and position Qt gives it.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect schermo = s->geometry();
        DimensioniFinestra d = dimensioniFinestra(schermo.width(), schermo.height());
        resize(d.larghezza, d.altezza);
        const PostoFinestra p = postoFinestra(numero, schermo.width(), schermo.height(), d);
        // The place is counted from the screen's own corner, which need not be 0,0: with the
        // corner at 1920,0 a place of 30,30 moves the window to 1950,30.
        move(schermo.topLeft() + QPoint(p.x, p.y));
    }
    // The paths the profile holds are not cut at the old 260-character limit.
    std::string par = avvio ? *avvio : leggiProfiloTesto("PARAMWINMAIN", "par", "", "Pelmarex2.ini");
    // Only the name is noted here; the constructor reads no file. An empty name leaves
    // nomeDocumento as FormCreate left it.
    if (!par.empty())
        nomeDocumento = par;
}

TDlgPelmarex::~TDlgPelmarex()
{
    // The watch goes before the channel it watches.
    delete avvisoCanale;
}

// Called once by the constructor, after creaBarra: cmbFont must exist.
void TDlgPelmarex::FormCreate()
{
    titoloHtml = "File";
    cmbFont->addItems(QFontDatabase::families());
    nuovoDocumento();
}

// Makes the actions, sets them out in the menus and connects them. They are children of the
// window, which deletes them. A command needs both its text numbers, N and N + 1, so a new one
// must not start on the hint of another.
void TDlgPelmarex::creaComandi()
{
    mitNew = comando(this, 10007, QKeySequence("Ctrl+N"));
    mitOpen = comando(this, 10009, QKeySequence::Open);
    mitSave = comando(this, 10011, QKeySequence("Ctrl+S"));
    mitSaveAs = comando(this, 10013);
    mitClear = comando(this, 10015);
    mitImpPrint = comando(this, 10017);
    mitPrintPreview = comando(this, 10021);
    mitPrint = comando(this, 10019);
    mitExit = comando(this, 10023);
    mitUndo = comando(this, 10037, QKeySequence("Ctrl+Z"));
    mitRedo = comando(this, 10039, QKeySequence("Shift+Ctrl+Z"));
    mitInsDisegno = comando(this, 10041);
    mitCut = comando(this, 10043, QKeySequence("Ctrl+X"));
    mitCopy = comando(this, 10047, QKeySequence("Ctrl+C"));
    mitPaste = comando(this, 10049, QKeySequence("Ctrl+V"));
    mitDelete = comando(this, 10045);
    mitSelAll = comando(this, 10051, QKeySequence::SelectAll);
    mitFind = comando(this, 10115, QKeySequence::Find);
    mitFindNext = comando(this, 10117, QKeySequence::FindNext);
    mitFindPrevious = new QAction(this);
    mitFindPrevious->setShortcut(QKeySequence::FindPrevious);
    // This action stands in no menu and has no caption, so adding it to the window is what makes
    // its shortcut work.
    addAction(mitFindPrevious);
    mitPrint->setShortcut(QKeySequence::Print);

    QMenu* file = menuBar()->addMenu(testo(10005));
    file->menuAction()->setStatusTip(testo(10006));
    file->addActions({mitNew, mitOpen, mitSave, mitSaveAs, mitClear});
    file->addSeparator();
    file->addActions({mitImpPrint, mitPrintPreview, mitPrint});
    file->addSeparator();
    file->addAction(mitExit);
    QMenu* modifica = menuBar()->addMenu(testo(10035));
    modifica->menuAction()->setStatusTip(testo(10036));
    modifica->addActions({mitUndo, mitRedo});
    modifica->addSeparator();
    modifica->addAction(mitInsDisegno);
    modifica->addSeparator();
    modifica->addActions({mitCut, mitCopy, mitPaste, mitDelete, mitSelAll});
    modifica->addSeparator();
    modifica->addActions({mitFind, mitFindNext});
    QMenu* aiuto = menuBar()->addMenu("&?");
    aiuto->menuAction()->setStatusTip(testo(10073));
    // The help menu is made but neither shown nor enabled, and it has no entries. The help key
    // doesn't depend on it: it belongs to the separate action below, added to the window itself.
    aiuto->menuAction()->setVisible(false);
    aiuto->menuAction()->setEnabled(false);
    auto* guida = new QAction(this);
    guida->setShortcut(QKeySequence::HelpContents);
    addAction(guida);

    // The lambdas drop the checked flag that triggered carries, so the handlers take no argument.
    connect(mitNew, &QAction::triggered, this, [this] { mitNewClick(); });
    connect(mitOpen, &QAction::triggered, this, [this] { mitOpenClick(); });
    connect(mitSave, &QAction::triggered, this, [this] { mitSaveClick(); });
    connect(mitSaveAs, &QAction::triggered, this, [this] { mitSaveAsClick(); });
    connect(mitClear, &QAction::triggered, this, [this] { mitClearClick(); });
    connect(mitImpPrint, &QAction::triggered, this, [this] { mitImpPrintClick(); });
    connect(mitPrintPreview, &QAction::triggered, this, [this] { mitPrintPreviewClick(); });
    connect(mitPrint, &QAction::triggered, this, [this] { mitPrintClick(); });
    connect(mitExit, &QAction::triggered, this, [this] { mitExitClick(); });
    connect(mitUndo, &QAction::triggered, this, [this] { mitUndoClick(); });
    connect(mitRedo, &QAction::triggered, this, [this] { mitRedoClick(); });
    connect(mitInsDisegno, &QAction::triggered, this, [this] { mitInsDisegnoClick(); });
    connect(mitCut, &QAction::triggered, this, [this] { mitCutClick(); });
    connect(mitCopy, &QAction::triggered, this, [this] { mitCopyClick(); });
    connect(mitPaste, &QAction::triggered, this, [this] { mitPasteClick(); });
    connect(mitDelete, &QAction::triggered, this, [this] { mitDeleteClick(); });
    connect(mitSelAll, &QAction::triggered, this, [this] { mitSelAllClick(); });
    connect(mitFind, &QAction::triggered, this, [this] { mitFindClick(); });
    // Works with the bar closed too, since trova reads the text left in the field; with an empty
    // field nothing moves.
    connect(mitFindNext, &QAction::triggered, this, [this] { barraTrova->trova(true); });
    connect(mitFindPrevious, &QAction::triggered, this, [this] { barraTrova->trova(false); });
    connect(guida, &QAction::triggered, this, [this] { FormHelp(); });
}

// Makes the toolbar and its connections. It must run after creaComandi, and it creates the combo
// boxes and buttons that the style handlers and eventFilter use.
void TDlgPelmarex::creaBarra()
{
    QToolBar* barra = addToolBar(QString());
    barra->setMovable(false);
    // These are the same action objects as in the menus, so enabling or disabling one changes both
    // places.
    barra->addActions({mitNew, mitOpen, mitSave, mitPrintPreview, mitPrint});
    cmbFont = new QComboBox(barra);
    cmbFont->setMinimumContentsLength(16);
    cmbFontSize = new QComboBox(barra);
    cmbFontSize->setEditable(true);
    // A size may be typed that isn't in the list, and it is used without being added to it.
    cmbFontSize->setInsertPolicy(QComboBox::NoInsert);
    cmbFontSize->addItems({"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"});
    // Typing goes to the combo's inner line edit, so Enter and the loss of focus have to be
    // watched there and not on the combo.
    cmbFontSize->lineEdit()->installEventFilter(this);
    barra->addWidget(cmbFont);
    barra->addWidget(cmbFontSize);
    btnBold = pulsanteStato(barra, "G");
    btnItalic = pulsanteStato(barra, "C");
    btnUnderline = pulsanteStato(barra, "S");
    // The keys toggle the button as a click does, then apply its new state.
    azioneGrassetto = new QAction(this);
    azioneGrassetto->setShortcut(QKeySequence::Bold);
    azioneCorsivo = new QAction(this);
    azioneCorsivo->setShortcut(QKeySequence::Italic);
    azioneSottolineato = new QAction(this);
    azioneSottolineato->setShortcut(QKeySequence::Underline);
    // Ties each style button to its key action and to the number of the text naming it. The
    // shortcuts are set before the loop because the tooltip prints them.
    struct Stile {
        QToolButton* pulsante;
        QAction* azione;
        int nome;
    };
    for (const Stile& s : {Stile{btnBold, azioneGrassetto, 10110}, Stile{btnItalic, azioneCorsivo, 10111},
                           Stile{btnUnderline, azioneSottolineato, 10112}}) {
        // A copy of the pointer for the lambdas to capture: the list and s are gone once the loop
        // ends, while the button lives on.
        QToolButton* b = s.pulsante;
        barra->addWidget(b);
        addAction(s.azione);
        b->setToolTip(QString("%1 (%2)").arg(testo(s.nome), s.azione->shortcut().toString(QKeySequence::NativeText)));
        connect(b, &QToolButton::clicked, this, [this, b] { FontStyleButtonClick(b); });
        connect(s.azione, &QAction::triggered, this, [this, b] {
            // toggle() changes the state without emitting clicked, so the handler is called by
            // hand and runs once.
            b->toggle();
            FontStyleButtonClick(b);
        });
    }
    // A button group is exclusive by default: checking one alignment releases the other three, so
    // a click has already settled the state when btnApplyPara runs.
    gruppoAllineamento = new QButtonGroup(this);
    btnLeft = pulsanteStato(barra, "Sx");
    btnCenter = pulsanteStato(barra, "Ce");
    btnRight = pulsanteStato(barra, "Dx");
    btnJustify = pulsanteStato(barra, "Gi");
    for (QToolButton* b : {btnLeft, btnCenter, btnRight, btnJustify}) {
        gruppoAllineamento->addButton(b);
        barra->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this] { btnApplyPara(); });
    }
    // Setting the state from code emits no clicked, so no paragraph is changed here.
    btnLeft->setChecked(true);
    btmExit = new QToolButton(barra);
    btmExit->setText(testo(10023));
    btmExit->setToolTip(testo(10024));
    barra->addWidget(btmExit);
    connect(btmExit, &QToolButton::clicked, this, [this] { btmExitClick(); });
    // activated comes only from a choice by the user, so changing the current entry from code
    // doesn't call these handlers.
    connect(cmbFont, &QComboBox::activated, this, [this] { cmbFontClick(); });
    connect(cmbFontSize, &QComboBox::activated, this, [this] { cmbFontSizeClick(); });
}

// No second flag is kept here: the answer is the one QTextDocument sets as the text is edited.
bool TDlgPelmarex::modificato() const
{
    return rve->document()->isModified();
}

// Runs on every change of the document's contents. The panel shows text 10035, the caption of the
// edit menu, so changing that text changes both.
void TDlgPelmarex::rveChange()
{
    // A status panel has no mnemonic: the caption without its '&'.
    std::string modifica = caricaTesto(10035);
    pannello0->setText(QString::fromStdString(togliAmpersand(modifica)));
}

void TDlgPelmarex::FormHelp()
{
    // The topic would go to the old help viewer only when a help file name ending in 'p'
    // is set, and the editor sets none: F1 shows nothing.
}

void TDlgPelmarex::showEvent(QShowEvent* evento)
{
    QMainWindow::showEvent(evento);
    // The window is shown once; restoring it from the task bar is no new start.
    if (!evento->spontaneous() && !property("mostrata").toBool()) {
        // Set before FormShow, so that a further show event arriving while it runs can't start it
        // again. The property also covers a window hidden and shown again by the program, which
        // isn't spontaneous.
        setProperty("mostrata", true);
        FormShow();
    }
}

// Every way of closing that goes through a close event asks the same question; ignoring the event
// keeps the window open.
void TDlgPelmarex::closeEvent(QCloseEvent* evento)
{
    if (FormCloseQuery())
        evento->accept();
    else
        evento->ignore();
}

void TDlgPelmarex::mitFindClick()
{
    barraTrova->apri();
}

// Serves two watched objects: the text area and the line edit of the font size. Returning true
// swallows the event, so each branch that handles a key ends there and the rest goes on to the
// base class.
bool TDlgPelmarex::eventFilter(QObject* oggetto, QEvent* evento)
{
    // Escape in the text closes an open find bar, as it does in the bar.
    if (oggetto == rve && evento->type() == QEvent::KeyPress && barraTrova->isVisible() &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        // With the bar hidden this branch is skipped, and Escape reaches the text as usual.
        barraTrova->chiudi();
        return true;
    }
    if (oggetto == cmbFontSize->lineEdit()) {
        if (evento->type() == QEvent::KeyPress) {
            int tasto = static_cast<QKeyEvent*>(evento)->key();
            if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
                cmbFontSizeClick();
                return true;  // the key goes no further
            }
        } else if (evento->type() == QEvent::FocusOut && cmbFontSize->lineEdit()->isModified()) {
            // isModified is true only after typing, and setText resets it, so leaving the field
            // untouched applies no size. The event isn't swallowed: the line edit still has to
            // learn that it lost the focus.
            cmbFontSizeClick();
        }
    }
    return QMainWindow::eventFilter(oggetto, evento);
}
