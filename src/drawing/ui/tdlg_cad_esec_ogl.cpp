/*
 * Runs the modal window that shows the construction drawing on an OpenGL panel, with menus, a tool
 * bar, a data notice and a status bar. A triggered action ends in comando(), which sends view
 * commands to the device, handles a few itself and passes the rest to the drawing object behind
 * the window. Painting goes the other way: the panel calls back into that object, which draws on
 * the device. The action table voci is filled during construction and must be complete before the
 * tool bar or the preview state looks commands up in it.
 */
#include "drawing/ui/tdlg_cad_esec_ogl.h"

#include "drawing/adatta_vista.h"
#include "drawing/dati_cad.h"
#include "drawing/disegno.h"
#include "drawing/ui/cursori_schermo.h"
#include "drawing/ui/pannello_ogl.h"
#include "drawing/ui/tdlg_rot_orig.h"
#include "drawing/ui/tela_qt.h"
#include "foundation/file_cartelle.h"
#include "foundation/posizione_finestre.h"
#include "foundation/testi.h"
#include "foundation/ui/controlli.h"
#include "platform/interfaccia_utente.h"
#include "drawing/colori_grafici.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <cstdio>

namespace {
constexpr int argomentoGuida = 113;
// The same name is given to the device and used by scriviVista(), so the two must stay equal.
const char* const nomeVista = "vistaEsecutiviQuzeto";
const char* const sezionePosizione = "DlgCadEsecQuzOGL";

struct Voce {
    int testo, comando;
    const char* menu;  // "F" file, "O" options, "P" point of view
    bool barra;
    QKeySequence tasto;
};
// In menu order; the tool bar takes those marked, in its own order below.
const Voce vociFinestra[] = {
    {11481, 851, "F", true, {}},           {11485, 853, "F", true, {}},
    {11487, 854, "F", true, {}},           {11489, 855, "F", true, {}},
    {11495, 857, "F", true, {}},           {11491, 856, "F", true, {}},
    {11524, 990, "O", true, {}},           {11540, 991, "O", false, {}},
    {11493, 992, "O", false, {}},
    {11504, 1776, "P", true, Qt::Key_F5},  {11506, 1777, "P", true, Qt::Key_F6},
    {11508, 1774, "P", true, Qt::Key_F7},  {11510, 1775, "P", true, Qt::Key_F8},
    {11520, 1784, "P", true, {}},          {11516, 1783, "P", true, Qt::Key_F9},
    {11512, 1781, "P", true, Qt::Key_F10}, {11514, 1780, "P", true, Qt::Key_F11},
    {11518, 1782, "P", true, Qt::Key_F12},
};
// A 0 becomes a separator. Any other number must already be a key of voci when the bar is built,
// because the lookup with at() throws on a missing one.
const int ordineBarra[] = {851, 853, 854, 855, 1776, 1777, 1774, 1775, 0,   1782,
                           1781, 1780, 1783, 1784, 857, 990, 993, 856};

// 1784, the previous view, is left out on purpose of this range: comando() handles it in its
// switch, with its own order of steps.
bool comandoVista(int n)
{
    return (n >= 1774 && n <= 1777) || (n >= 1780 && n <= 1783);
}
}  // namespace

// Returned by reference so that other code can install the editor. It has to be set before a
// window is constructed, since creaVoci() reads it once to decide whether command 857 is visible.
std::function<bool(QWidget*)>& TDlgCadEsecOGL::editorArmatura()
{
    static std::function<bool(QWidget*)> editor;
    return editor;
}

void TDlgCadEsecOGL::registra()
{
    EsecBase::impostaCreaFinestra([](EsecBase& esec, int modo) -> std::unique_ptr<FinestraEsecutivo> {
        return std::make_unique<TDlgCadEsecOGL>(esec, modo);
    });
}

TDlgCadEsecOGL::TDlgCadEsecOGL(EsecBase& esec, int modo, QWidget* genitore)
    : FormModale(genitore), esec_(esec), modo_(modo)
{
    setObjectName("TDlgCadEsecOGL");
    setWindowTitle(QString::fromStdString(caricaTesto(10273)));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // On top, as the report editor the results sequence opens beside it.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(900, 606);
    OpenGLAPPanelEsec = new PannelloOGL(this, this);
    OpenGLAPPanelEsec->setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    barraMenu = new QMenuBar(this);
    layout->setMenuBar(barraMenu);
    barraVista = new QToolBar(QString::fromStdString(caricaTesto(11497)), this);
    layout->addWidget(barraVista);
    avvisoDati = new QLabel(this);
    avvisoDati->setObjectName("avvisoDati");
    avvisoDati->setWordWrap(true);
    avvisoDati->setMargin(6);
    avvisoDati->setStyleSheet("QLabel { background: #fff3b0; color: #a00000; font-weight: bold; }");
    avvisoDati->hide();
    layout->addWidget(avvisoDati);
    layout->addWidget(OpenGLAPPanelEsec, 1);
    auto* stato = new QStatusBar(this);
    // The loop variable is a reference to the pointer, so each new label lands in the member array
    // and not in a copy.
    for (QLabel*& p : pannelloStato)
        p = new QLabel(stato);
    // The first panel takes what the 200 pixels of the pointer's coordinates leave.
    stato->addWidget(pannelloStato[0], 1);
    pannelloStato[1]->setFixedWidth(200);
    stato->addWidget(pannelloStato[1], 0);
    layout->addWidget(stato);
    creaVoci();
    caricaCursoriDisegno();
    OpenGLAPPanelEsec->setCursor(cursoreSchermo(cursoreNormale));

    FDCOGL& d = *OpenGLAPPanelEsec;
    d.mantieniVista = 1;
    d.rotazioneMouse = 0;
    d.passoZoom = 0.1f;
    d.inputAttivo = 0;
    d.nomeVista = nomeVista;
    d.sinistraDefault = -1000;
    d.destraDefault = 1000;
    d.altoDefault = 1000;
    d.bassoDefault = -1000;
    d.vicino = -4000;
    d.lontano = 4000;
    d.rotazioneIniziale();
    d.abilitato = 1;
    // A provisional size: vistaDallAlto() gives the device the panel's real one once the window is
    // laid out.
    d.ridimensiona(900, 500);
    setColoreFinestra(coloreSfondo);
    // Needs the actions made by creaVoci(), so it cannot move above that call.
    mostraStatoAnteprima(false);

    OpenGLAPPanelEsec->suDisegno = [this] { esec_.disegna(); };
    OpenGLAPPanelEsec->suMovimento = [this](int x, int y) { mostraPunto(x, y); };
    OpenGLAPPanelEsec->suPressioneLibera = [this] { pannelloStato[0]->clear(); };
    OpenGLAPPanelEsec->suVistaCambiata = [this] { scriviVista(); };
    // Only a fit that was put off is retried here. Later resizes leave the user's view alone.
    OpenGLAPPanelEsec->suRidimensionato = [this] {
        if (vistaInAttesa_)
            vistaDallAlto();
    };
}

TDlgCadEsecOGL::~TDlgCadEsecOGL()
{
    salvaPosizione();
}

void TDlgCadEsecOGL::salvaPosizione() const
{
    // While the window is maximised its own geometry is the whole screen, so the rectangle kept
    // for the restored window is saved instead when Qt has one.
    QRect r = normalGeometry().isValid() ? normalGeometry() : geometry();
    unsigned char stato = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    salvaPosizioneFinestraStato(r.top(), r.left(), r.height(), r.width(), stato, sezionePosizione);
}

void TDlgCadEsecOGL::leggiPosizione()
{
    QRect r = geometry();
    int top = r.top(), left = r.left(), altezza = r.height(), larghezza = r.width();
    // Starts as maximised, which holds unless the read changes it. Only 0 restores the rectangle:
    // a window saved minimised, state 1, opens maximised like state 2.
    unsigned char stato = 2;
    leggiPosizioneFinestraStato(top, left, altezza, larghezza, stato, sezionePosizione);
    if (stato == 0) {
        setWindowState(windowState() & ~Qt::WindowMaximized);
        setGeometry(left, top, larghezza, altezza);
    } else {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void TDlgCadEsecOGL::creaVoci()
{
    // The keys are the menu letters of the table. An entry with any other letter would get a null
    // menu here and crash on addAction.
    std::map<std::string, QMenu*> menu;
    menu["F"] = barraMenu->addMenu(QString::fromStdString(caricaTesto(11479)));
    menu["O"] = barraMenu->addMenu(QString::fromStdString(caricaTesto(11522)));
    menu["P"] = barraMenu->addMenu(QString::fromStdString(caricaTesto(11500)));
    for (const Voce& v : vociFinestra) {
        auto* a = new QAction(this);
        impostaVoceBarra(v.testo, a, v.comando, true);
        if (!v.tasto.isEmpty())
            a->setShortcut(v.tasto);
        menu[v.menu]->addAction(a);
        voci[v.comando] = a;
    }
    // "?": the window's own help page, then the program's contents and printable manual.
    QMenu* aiuto = barraMenu->addMenu("&?");
    aiuto->setObjectName("menuGuida");
    // These three actions are connected on the spot and stay out of voci. The tool bar has a
    // separate action for 993, which the last loop connects, so each one fires comando() once.
    const std::pair<int, int> vociGuida[] = {{10674, 993}, {10629, 994}, {10633, 995}};
    for (auto [testo, n] : vociGuida) {
        QAction* a = aiuto->addAction(QString());
        impostaVoceBarra(testo, a, n, true);
        connect(a, &QAction::triggered, this, [this, n = n] { comando(n); });
    }
    // The tool bar's "?" shows the window's page.
    auto* pulsanteGuida = new QAction("&?", this);
    pulsanteGuida->setData(993);
    // Must be entered before the loop below, because 993 is in the tool bar's order but not in the
    // menu table.
    voci[993] = pulsanteGuida;
    for (int n : ordineBarra) {
        if (n == 0)
            barraVista->addSeparator();
        else
            barraVista->addAction(voci.at(n));
    }
    // Menu and tool bar share the one action, so hiding it removes the command from both.
    voci.at(857)->setVisible(bool(editorArmatura()));
    // The number is copied into each lambda, since the loop variables are gone by the time an
    // action fires.
    for (auto& [n, a] : voci)
        connect(a, &QAction::triggered, this, [this, n = n] { comando(n); });
}

void TDlgCadEsecOGL::comando(int n)
{
    FDCOGL& d = *OpenGLAPPanelEsec;
    if (comandoVista(n)) {
        // The window zoom waits for the band: its tool is off until the zoom ends.
        QAction* zoom = voci.at(1782);
        const bool zoomFinestra = n == 1782;
        // Disabling the action also blocks its shortcut, F12, so a second zoom cannot start inside
        // the first.
        if (zoomFinestra)
            zoom->setEnabled(false);
        d.comandoVista(n);
        if (zoomFinestra)
            zoom->setEnabled(true);
        OpenGLAPPanelEsec->update();
        scriviVista();
        return;
    }
    switch (n) {
    case 856:
        esec_.azzeraDisegno();
        chiudiCon(mrOk);
        break;
    case 857:
        // The first test guards against an empty function, the second call runs the editor over
        // this window. The drawing and its notice are rebuilt only when the editor returns true.
        if (editorArmatura() && editorArmatura()(this)) {
            esec_.costruisciDisegno(0);
            esec_.aggiornaAvvisoDati();
            ridisegna();
        }
        break;
    case 993:
        mostraGuida(argomentoGuida);
        break;
    case 994:
    case 995:
        if (esec_.principale)
            esec_.principale->guida(n == 994 ? 1 : 3);
        break;
    case 1784:
        d.vistaPrecedente();
        scriviVista();
        d.impostaProiezione();
        ridisegna();
        break;
    // From the menus, 851, 853, 854, 855, 990, 991 and 992 arrive here.
    default:
        esec_.comando(n);
    }
}

void TDlgCadEsecOGL::scriviVista()
{
    if (esec_.principale)
        OpenGLAPPanelEsec->scriviVista(esec_.principale->dirDatiLavoro(), nomeVista);
}

// When the point cannot be projected the panel keeps the last coordinates. For 1.5 and -20 it
// reads "x= 1.50, y= -20.00".
void TDlgCadEsecOGL::mostraPunto(int x, int y)
{
    double wx, wy, wz;
    if (!OpenGLAPPanelEsec->schermoPiano(x, y, wx, wy, wz))
        return;
    char testo[64];
    std::snprintf(testo, sizeof testo, "x= %-.2f, y= %-.2f", wx, wy);
    pannelloStato[1]->setText(testo);
}

void TDlgCadEsecOGL::FormShow()
{
    leggiPosizione();
    // A zero delay runs the fit from the event loop, after the pending show has returned. Both
    // timers have the window as context, so they are dropped if it is destroyed first.
    QTimer::singleShot(0, this, [this] { vistaDallAlto(); });
    // Once per install, a second after the first opening: how the mouse moves the view.
    QTimer::singleShot(1000, this, [this] {
        if (esec_.principale && esec_.principale->primaVolta("vistoWarnMouseCadEsecOGL.txt"))
            interfacciaUtente().mostraBox(TipoBox::Informazione, "Info", caricaTesto(10439));
        // In mode 1 the reinforcement command follows by itself, after the message box if there
        // was one. comando() does nothing for 857 when no editor is installed.
        if (modo_ == 1)
            comando(857);
    });
}

void TDlgCadEsecOGL::vistaDallAlto()
{
    // The fit keeps a fifteenth of the panel free on each side. Shown maximised, the window
    // may run this before its layout gave the panel a height: a fit on no height zooms out
    // until the drawing is a dot, and resizing keeps that view.
    constexpr int latoMinimo = 15;
    // 15 is the smallest side whose fifteenth is a whole pixel. A 900 by 0 panel sets the flag and
    // returns; the panel's next resize calls this again, and at 900 by 500 the flag clears and the
    // fit runs.
    vistaInAttesa_ = OpenGLAPPanelEsec->width() < latoMinimo || OpenGLAPPanelEsec->height() < latoMinimo;
    if (vistaInAttesa_)
        return;
    FDCOGL& d = *OpenGLAPPanelEsec;
    d.ridimensiona(OpenGLAPPanelEsec->width(), OpenGLAPPanelEsec->height());
    d.adattaAuto = 1;
    d.vistaStandard(0, 0, 0);
    OpenGLAPPanelEsec->update();
}

namespace {
// Without a drawing the result is a default extent. Otherwise the bounds are filled through
// references and the return value goes into punti; the lists are only lent, the drawing still owns
// them.
EstensioneDisegno estensioneDi(const Disegno* disegno)
{
    EstensioneDisegno e;
    if (disegno)
        e.punti = calcEstensioneDisegno(disegno->quote.get(), disegno->quote2.get(), nullptr,
                                        disegno->linee.get(), disegno->linee2.get(), disegno->cerchi.get(),
                                        e.xMin, e.yMin, e.xMax, e.yMax);
    return e;
}
}  // namespace

void TDlgCadEsecOGL::centraVista()
{
    // The extent is passed as a function, so it is computed from the drawing present when the
    // helper asks for it.
    centraVistaDisegno(*OpenGLAPPanelEsec, [this] { return estensioneDi(esec_.disegno); });
}

void TDlgCadEsecOGL::adattaVista()
{
    adattaVistaDisegno(*OpenGLAPPanelEsec, [this] { return estensioneDi(esec_.disegno); });
}

FDCOGL* TDlgCadEsecOGL::dispositivo()
{
    return OpenGLAPPanelEsec;
}

// Only stores the colour. A window already on screen shows it at its next paint, so call
// ridisegna() to see it at once.
void TDlgCadEsecOGL::setColoreFinestra(TColor colore)
{
    OpenGLAPPanelEsec->coloreSfondo = TelaQt::colore(colore);
}

// Schedules a paint and returns at once; several calls before the next paint give a single one.
void TDlgCadEsecOGL::ridisegna()
{
    OpenGLAPPanelEsec->update();
}

// The two commands are opposites: 853 is available outside the preview, 854 only inside it.
void TDlgCadEsecOGL::mostraStatoAnteprima(bool inAnteprima)
{
    voci.at(853)->setEnabled(!inAnteprima);
    voci.at(854)->setEnabled(inAnteprima);
}

// On cancel it returns false and leaves scelto as it was.
bool TDlgCadEsecOGL::scegliFileDxf(const std::string& proposto, const std::string&, std::string& scelto)
{
    // The job's name in the job's folder, where the DXF written after every calculation and
    // the reports are.
    const QString iniziale = QString::fromStdString(proposto);
    QFileDialog dialogo(this, QString::fromStdString(caricaTesto(10264)), iniziale, "File Dxf (*.dxf *.DXF)");
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // The export asks itself before it replaces a file, and not for the DXF it wrote.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    // A name typed without an extension gets one: "pianta" becomes "pianta.dxf".
    dialogo.setDefaultSuffix("dxf");
    dialogo.selectFile(iniziale);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return false;
    scelto = dialogo.selectedFiles().first().toStdString();
    return true;
}

// An empty text hides the notice, and the layout gives its height back to the drawing panel.
void TDlgCadEsecOGL::mostraAvvisoDati(const std::string& testo)
{
    avvisoDati->setText(QString::fromStdString(testo));
    avvisoDati->setAccessibleName(avvisoDati->text());
    avvisoDati->setVisible(!testo.empty());
}

bool TDlgCadEsecOGL::dialogoDatiCad(DatiCad& dati)
{
    return dati.inputDati() == mrOk;
}

bool TDlgCadEsecOGL::dialogoRotOrig(DatiCad& dati)
{
    // The dialog gets the address of the caller's data, which must outlive the modal call; it
    // does, as the dialog ends with this function.
    TDlgRotOrig dialogo(this, &dati);
    return dialogo.ShowModal() == mrOk;
}
