// The archive browser's form: its controls, options, placement and backup.
#include "foundation/ui/dlg_archivi_new.h"

#include "foundation/elem_arc_base_new.h"
#include "foundation/gest_elem_arc_base_new.h"
#include "foundation/posizione_finestre.h"
#include "foundation/proprietario.h"
#include "foundation/schermo.h"
#include "foundation/testi.h"
#include "foundation/ui/controlli.h"
#include "foundation/ui/griglia_archivio_qt.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>

namespace {
// Client size used until a saved one is read, and the basis for centring the window.
constexpr int larghezzaIniziale = 772;
constexpr int altezzaIniziale = 551;

// Browsers open at once: the import opens a second one on top of the first.
int browserAperti = 0;

QString testo(int n)
{
    return QString::fromStdString(caricaTesto(n));
}

QPushButton* pulsante(int numero, QWidget* genitore)
{
    auto* p = new QPushButton(testo(numero), genitore);
    // In a QDialog push buttons are auto-default, so Return would press whichever has the focus;
    // switched off, it goes to the default button chosen in impostaOpzioni.
    p->setAutoDefault(false);
    return p;
}

QToolButton* freccia(Qt::ArrowType verso, QWidget* genitore)
{
    // An arrow has no text, so creaControlli gives each one a name for accessibility tools and the
    // tool tip.
    auto* f = new QToolButton(genitore);
    f->setArrowType(verso);
    return f;
}
}  // namespace

// livello_ takes the count before it is raised: 0 for the first browser, 1 for one opened on top
// of it. The destructor lowers the count again, so browsers must close in reverse order of opening
// for their levels, and with them the backup names, to stay distinct.
TDlgArchiviNew::TDlgArchiviNew(GestElemArcBaseNew& gestore, int nascondiPulsantiFile,
                               int pulsanteIndietro, int selezione, QWidget* genitore)
    : FormModale(genitore), gestore_(gestore), selezione_(selezione != 0),
      livello_(browserAperti++)
{
    // The controls must exist first: the three calls after this one use their pointers without
    // checking them.
    creaControlli();
    impostaOpzioni(nascondiPulsantiFile, pulsanteIndietro);
    disponiControlli();
    collegaComandi();
    // Without an owner the folder is empty and the backup goes to the current directory.
    Proprietario* p = gestore_.proprietario();
    std::string cartella = p ? p->dirDatiLavoro : std::string();
    std::string numero = livello_ ? std::to_string(livello_) : std::string();
    // The folder is joined without a separator, so it must end with one: "dati/" at level 1 gives
    // "dati/ArchivioPrec1." plus the type code, and level 0 has no digit.
    fileBackup_ = formatta("%s%s.%s", cartella, "ArchivioPrec" + numero, gestore_.codiceTipo);
    // Written before the browser can run any command, so the file holds the archive as it was on
    // opening.
    gestore_.scriviArchivioTipo(fileBackup_);
}

TDlgArchiviNew::~TDlgArchiviNew()
{
    // Top comes before left and height before width, the same order in which FormShow reads them
    // back.
    salvaPosizioneFinestra(y(), x(), height(), width(), gestore_.sezionePosizione);
    // From here on the changes can no longer be taken back from this file.
    std::remove(fileBackup_.c_str());
    --browserAperti;
}

int TDlgArchiviNew::apri(GestElemArcBaseNew& gestore, int pulsanteIndietro,
                         int nascondiPulsantiFile, int selezione)
{
    // The constructor takes the two button options in the opposite order to this function; both
    // are int, so a swap would compile unnoticed. The dialog is a local object: by the time the
    // caller has the result, its place is saved and its backup deleted.
    TDlgArchiviNew dialogo(gestore, nascondiPulsantiFile, pulsanteIndietro, selezione,
                           QApplication::activeWindow());
    return dialogo.ShowModal();
}

void TDlgArchiviNew::creaControlli()
{
    setWindowTitle(QString::fromStdString(gestore_.titolo));
    setSizeGripEnabled(true);
    Label1 = new QLabel(testo(11362), this);
    AdvStringGrid1 = new GrigliaArchivioQt(this);
    // The caption comes from the manager, as what "new" creates depends on the archive; the other
    // commands use common texts.
    ButtonNew = new QPushButton(QString::fromStdString(gestore_.testoPulsanteNuovo), this);
    ButtonNew->setAutoDefault(false);
    ButtonMod = pulsante(11349, this);
    ButtonDuplica = pulsante(11350, this);
    ButtonModNome = pulsante(11351, this);
    ButtonImp = pulsante(11352, this);
    ButtonEsp = pulsante(11353, this);
    ButtonElim = pulsante(11358, this);
    SpeedButtonUp = freccia(Qt::UpArrow, this);
    SpeedButtonDown = freccia(Qt::DownArrow, this);
    impostaNomePulsante(SpeedButtonUp, caricaTesto(21462));
    impostaNomePulsante(SpeedButtonDown, caricaTesto(21463));
    AdvStringGrid1->setAccessibleName(QString::fromStdString(gestore_.titolo));
    // Parent of the four archive-file buttons, which lets disponiControlli centre them as one
    // block.
    Panel1 = new QFrame(this);
    ButtonSalvaPredef = pulsante(11354, Panel1);
    ButtonApriArch = pulsante(11355, Panel1);
    ButtonSalvaArch = pulsante(11356, Panel1);
    ButtonAnnullaModifiche = pulsante(11357, Panel1);
    ButtonChiudi = pulsante(11359, this);
    ButtonCancel = pulsante(11360, this);
    ButtonSelez = pulsante(11361, this);
    ButtonIndietro = pulsante(10262, this);
    ButtonHelp = new QPushButton("&?", this);
    ButtonHelp->setAutoDefault(false);
    StatusBar1 = new QLabel(this);
    StatusBar1->setFrameShape(QFrame::StyledPanel);
}

// Sets up the two ways of use: choosing an element (Select and Cancel) or just maintaining the
// archive (Close). The default button follows the same choice, so Return never lands on a hidden
// one.
void TDlgArchiviNew::impostaOpzioni(int nascondiPulsantiFile, int pulsanteIndietro)
{
    ButtonChiudi->setVisible(!selezione_);
    ButtonSelez->setVisible(selezione_);
    ButtonCancel->setVisible(selezione_);
    (selezione_ ? ButtonSelez : ButtonChiudi)->setDefault(true);
    // Without a selection to make, a name left from an earlier one must not pass for this
    // browser's result.
    if (!selezione_)
        gestore_.impostaNomeScelto("");
    ButtonIndietro->setVisible(pulsanteIndietro != 0);
    ButtonIndietro->setEnabled(pulsanteIndietro != 0);
    // As a step of a guided sequence, Close takes the caption and hint of the sequence's
    // OK-and-next button; its result remains mrOk, and Back returns mrIndietro.
    if (pulsanteIndietro) {
        ButtonIndietro->setToolTip(testo(10263));
        ButtonChiudi->setText(testo(10258));
        ButtonChiudi->setToolTip(testo(10259));
    }
    // These are disabled as well as hidden, all four together.
    for (QPushButton* p : {ButtonSalvaPredef, ButtonApriArch, ButtonSalvaArch, ButtonAnnullaModifiche}) {
        p->setVisible(!nascondiPulsantiFile);
        p->setEnabled(!nascondiPulsantiFile);
    }
}

// The commands in a column on the right with the arrows under them; the closing buttons
// in the bottom row left of Help, the archive-file buttons centred above them.
void TDlgArchiviNew::disponiControlli()
{
    // Created without a parent, like the other inner layouts; adding it to an outer layout hands
    // over its ownership.
    auto* comandi = new QVBoxLayout;
    for (QPushButton* p : {ButtonNew, ButtonMod, ButtonDuplica, ButtonModNome, ButtonImp, ButtonEsp, ButtonElim})
        comandi->addWidget(p);
    auto* frecce = new QHBoxLayout;
    frecce->addStretch();
    frecce->addWidget(SpeedButtonUp);
    frecce->addWidget(SpeedButtonDown);
    frecce->addStretch();
    comandi->addLayout(frecce);
    comandi->addStretch();

    auto* centro = new QHBoxLayout;
    // The stretch factor gives the extra width to the grid, while the command column keeps its
    // natural one.
    centro->addWidget(AdvStringGrid1, 1);
    centro->addLayout(comandi);

    auto* file = new QHBoxLayout(Panel1);
    file->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* p : {ButtonSalvaPredef, ButtonApriArch, ButtonSalvaArch, ButtonAnnullaModifiche})
        file->addWidget(p);
    auto* pannello = new QHBoxLayout;
    pannello->addStretch();
    pannello->addWidget(Panel1);
    pannello->addStretch();

    auto* chiusura = new QHBoxLayout;
    chiusura->addStretch();
    // All five are laid out in every mode: hidden buttons take up no room, so the row closes up
    // around the visible ones.
    for (QPushButton* p : {ButtonIndietro, ButtonChiudi, ButtonCancel, ButtonSelez, ButtonHelp})
        chiusura->addWidget(p);

    // The only layout installed on the form itself; through it the nested ones reach their
    // widgets.
    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(Label1);
    tutto->addLayout(centro, 1);
    tutto->addLayout(pannello);
    tutto->addLayout(chiusura);
    tutto->addWidget(StatusBar1);
    resize(larghezzaIniziale, altezzaIniziale);
}

void TDlgArchiviNew::collegaComandi()
{
    // Shortens the connections for handlers without arguments; those with a flag are connected one
    // by one.
    auto comando = [this](QAbstractButton* p, void (TDlgArchiviNew::*f)()) {
        connect(p, &QAbstractButton::clicked, this, f);
    };
    // The lambda fixes the flag. Connected directly, the handler would receive the signal's
    // "checked" value, which is false for these buttons, and Edit would act as New.
    connect(ButtonNew, &QPushButton::clicked, this, [this] { ButtonNewModClick(false); });
    connect(ButtonMod, &QPushButton::clicked, this, [this] { ButtonNewModClick(true); });
    connect(ButtonDuplica, &QPushButton::clicked, this, [this] { ButtonDuplicaClick(false); });
    connect(ButtonModNome, &QPushButton::clicked, this, [this] { ButtonDuplicaClick(true); });
    comando(ButtonElim, &TDlgArchiviNew::ButtonElimClick);
    comando(ButtonEsp, &TDlgArchiviNew::ButtonEspClick);
    comando(ButtonImp, &TDlgArchiviNew::ButtonImpClick);
    comando(ButtonSelez, &TDlgArchiviNew::ButtonSelezClick);
    comando(SpeedButtonUp, &TDlgArchiviNew::SpeedButtonUpClick);
    comando(SpeedButtonDown, &TDlgArchiviNew::SpeedButtonDownClick);
    comando(ButtonAnnullaModifiche, &TDlgArchiviNew::ButtonAnnullaModificheClick);
    comando(ButtonSalvaArch, &TDlgArchiviNew::ButtonSalvaArchClick);
    comando(ButtonApriArch, &TDlgArchiviNew::ButtonApriArchClick);
    comando(ButtonSalvaPredef, &TDlgArchiviNew::ButtonSalvaPredefClick);
    comando(ButtonHelp, &TDlgArchiviNew::ButtonHelpClick);
    // The platform's standard help key calls the handler directly, without going through the
    // button.
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, &TDlgArchiviNew::ButtonHelpClick);
    // These three only end the dialog with a fixed result; Select goes through a handler of its
    // own instead.
    collegaRisultato(ButtonChiudi, mrOk);
    collegaRisultato(ButtonCancel, mrCancel);
    collegaRisultato(ButtonIndietro, mrIndietro);
    // The lambda drops the row and column the signal carries, as the handler takes none.
    connect(AdvStringGrid1, &QTableWidget::cellDoubleClicked, this,
            [this] { AdvStringGrid1DblClick(); });
}

void TDlgArchiviNew::FormShow()
{
    DimensioniSchermo schermo = dimensioniSchermo();
    int larghezza = larghezzaIniziale, altezza = altezzaIniziale;
    // Centred starting values, handed to the reading of the saved place: on a 1920 x 1080 screen
    // left is 574 and top is 264.
    int left = (schermo.larghezza - larghezza) / 2, top = (schermo.altezza - altezza) / 2;
    // The order here is top, left, height, width, whereas resize and move below take width and
    // left first.
    leggiPosizioneFinestraDefault(top, left, altezza, larghezza, gestore_.sezionePosizione);
    // The place is the frame's, as it is saved; the size is the client's.
    resize(larghezza, altezza);
    move(left, top);
    // The grid is filled on showing, not in the constructor, so until then it has no rows to act
    // on.
    aggiorna();
}

void TDlgArchiviNew::reject()
{
    // isHidden tells whether the button itself was hidden by impostaOpzioni; isVisible would also
    // be false while the form is not on screen. Once the form is closed, or when choosing, the
    // base class handles the key.
    if (!chiusa() && !ButtonChiudi->isHidden())
        chiudiCon(mrOk);
    else
        FormModale::reject();
}

void TDlgArchiviNew::aggiorna()
{
    // Refills the whole grid, so row numbers taken before this call may no longer point to the
    // same element.
    gestore_.riempiGriglia(*AdvStringGrid1);
    // The keyboard starts on the first data cell, without selecting it.
    if (AdvStringGrid1->rowCount() > 1 && AdvStringGrid1->columnCount() > 1)
        AdvStringGrid1->setCurrentCell(1, 1, QItemSelectionModel::NoUpdate);
    // Only a browser opened for choosing goes on, and only with a name to look for.
    if (!selezione_ || gestore_.nomeScelto().empty())
        return;
    // Row 0 holds the headings. The first name equal apart from case is selected and the search
    // ends; without a match no row is selected here.
    for (int r = 1; r < AdvStringGrid1->rowCount(); ++r)
        if (QString::fromStdString(nomeRiga(r)).compare(QString::fromStdString(gestore_.nomeScelto()),
                                                       Qt::CaseInsensitive) == 0) {
            AdvStringGrid1->selezionaRiga(r);
            return;
        }
}

void TDlgArchiviNew::segnaModificato()
{
    // Two marks: modificato_ answers for this browser alone, the owner's covers its own data. A
    // manager without an owner sets just the first.
    modificato_ = true;
    if (Proprietario* p = gestore_.proprietario())
        p->segnaModificato();
}

int TDlgArchiviNew::rigaCorrente() const
{
    // Goes by the selection, not the current cell: aggiorna makes cell (1, 1) current without
    // selecting it, so the two can differ.
    return AdvStringGrid1->primaRigaSelezionata();
}

std::string TDlgArchiviNew::nomeRiga(int riga) const
{
    // cella takes the column first and then the row, the reverse of setCurrentCell; names are in
    // column 0.
    return AdvStringGrid1->cella(0, riga);
}

ElemArcBaseNew* TDlgArchiviNew::elementoRiga(int riga) const
{
    // Row 0 and negative rows become an empty name, so the result is null for them, as it is for a
    // name not found or an element of another type. Callers must test it.
    std::string nome = riga > 0 ? nomeRiga(riga) : std::string();
    return nome.empty() ? nullptr : dynamic_cast<ElemArcBaseNew*>(gestore_.cercaNome(nome));
}
