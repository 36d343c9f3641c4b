// The menus, tool bars and actions of the main window, built from the command table.
#include "shell/ui/tquzeto2.h"

#include "foundation/globali.h"
#include "foundation/testi.h"
#include "shell/tabella_comandi.h"
#include "shell/ui/icone_comandi.h"
#include "shell/versione.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QToolBar>
#include <QToolButton>

namespace {

// Wraps caricaTesto, which returns a std::string, for the Qt calls below that take a QString.
QString testo(int n)
{
    return QString::fromStdString(caricaTesto(n));
}

// The tool tip is the part of the text before the first '|', or the whole text when it has none:
// "Open|Opens a job" gives "Open". The status tip takes the text uncut.
void impostaSuggerimento(QAction* a, int numeroTesto)
{
    QString s = testo(numeroTesto);
    a->setToolTip(s.section('|', 0, 0));
    a->setStatusTip(s);
}

}  // namespace

// The order matters. creaAzioni looks up the menus and bars made by the two calls before it;
// creaRiapri finds the open and save commands among the finished actions; aggiornaMenuRecenti
// fills the items creaRiapri made, from the list just read.
void TQuzeto2::impostaComandi()
{
    creaMenu();
    creaBarre();
    creaAzioni();
    creaRiapri();
    commonSez.impostaComandiEdizione();
    leggiListaRecenti();
    aggiornaMenuRecenti();
    mostraComandi();
}

void TQuzeto2::creaMenu()
{
    // A submenu's parent must stand before it in the table: at() throws for a name not yet in the
    // map.
    for (const RigaSottomenu& s : tabellaSottomenu()) {
        QMenu* m = s.genitore ? menu.at(s.genitore)->addMenu(QString()) : menuBar()->addMenu(QString());
        m->setObjectName(s.nome);
        // Text number 0 leaves the menu untitled here; otherwise the hint is the text numbered one
        // above the title.
        if (s.testo) {
            m->setTitle(testo(s.testo));
            impostaSuggerimento(m->menuAction(), s.testo + 1);
        }
        menu[s.nome] = m;
    }
    menu.at("MnHelp")->setTitle("&?");
    menu.at("MnHelpWeb")->setTitle(QString(hostSito) + " &Online");
    impostaSuggerimento(menu.at("MnHelpWeb")->menuAction(), 10644);
}

void TQuzeto2::creaBarre()
{
    // Texts and names pair by index, and the same index is what a command row gives in barra.
    // saveState and restoreState know a bar by its object name, so renaming one loses its stored
    // place.
    const int testi[] = {20116, 20117, 20118, 20119};
    const char* nomi[] = {"ToolbarStandard", "ToolbarDati", "ToolbarCalcoli", "ToolbarRisultati"};
    for (int i = 0; i < 4; ++i) {
        QToolBar* b = addToolBar(testo(testi[i]));
        b->setObjectName(nomi[i]);
        barre.push_back(b);
    }
}

void TQuzeto2::creaAzioni()
{
    gruppoTemi_ = new QActionGroup(this);
    const auto& righe = tabellaComandi();
    for (size_t i = 0; i < righe.size(); ++i) {
        const RigaComando& r = righe[i];
        // The foreign editions have one design command for their only method.
        bool unicoProgetto = edizione != 0 && r.menu == Menu::Calcoli && r.numero == 433;
        auto* a = new QAction(testo(unicoProgetto ? 20196 : r.testo), this);
        a->setObjectName(r.voce ? r.voce : r.pulsante);
        a->setData(r.numero);
        impostaSuggerimento(a, r.testoSuggerimento());
        connect(a, &QAction::triggered, this, [this, i] { eseguiComando(i); });
        // One action for each table row, none skipped: azioni[i] belongs to righe[i], and azione,
        // mostraComandi and the lambda above all rely on it.
        azioni.push_back(a);
        QMenu* m = menu.at(r.sottomenu ? r.sottomenu : nomeMenu(r.menu));
        if (r.voce && std::string(r.voce) == "MnTBTemi") {
            m->addSeparator();
            a->setEnabled(false);
        }
        // The group is exclusive by default, so one theme is checked at a time. MnTBTemi stays out
        // of it, as the disabled heading of the list.
        if (r.menu == Menu::Temi && std::string(r.voce) != "MnTBTemi") {
            a->setCheckable(true);
            gruppoTemi_->addAction(a);
        }
        if (r.voce)
            m->addAction(a);
        if (r.pulsante) {
            a->setIcon(iconaComando(r.pulsante));
            barre[static_cast<size_t>(r.barra)]->addAction(a);
        }
    }
}

void TQuzeto2::creaRiapri()
{
    QMenu* riapri = menu.at("MnFileReOpen");
    // Both menus hold the same QAction objects, so a text or visibility set once shows in both.
    auto* tendina = new QMenu(this);
    for (int n = 1; n <= ListaRecenti::massimo; ++n) {
        auto* a = new QAction(this);
        a->setObjectName(QString("MnFileReOpen%1").arg(n));
        a->setData(n);
        connect(a, &QAction::triggered, this, [this, n] {
            commonSez.comandoFile(n);
        });
        riapri->addAction(a);
        tendina->addAction(a);
        vociRiapri.push_back(a);
    }
    // The reopen items are also the drop-down of the open button.
    if (QAction* apri = azione("ToolButtonOpen"))
        for (QToolBar* b : barre)
            if (auto* pulsante = qobject_cast<QToolButton*>(b->widgetForAction(apri))) {
                pulsante->setMenu(tendina);
                pulsante->setPopupMode(QToolButton::MenuButtonPopup);
            }
    // The File menu keeps its order: the reopen submenu after Open.
    menu.at("MnFile")->insertMenu(azione("MnFileSave"), riapri);
}

// Finds a command by its menu or its button name, the first matching row winning; nullptr when no
// row has it. It needs creaAzioni to have run.
QAction* TQuzeto2::azione(const std::string& nome) const
{
    const auto& righe = tabellaComandi();
    for (size_t i = 0; i < righe.size(); ++i)
        if ((righe[i].voce && nome == righe[i].voce) || (righe[i].pulsante && nome == righe[i].pulsante))
            return azioni[i];
    return nullptr;
}

void TQuzeto2::eseguiComando(size_t riga)
{
    const RigaComando& r = tabellaComandi()[riga];
    comandi.esegui(r.menu, r.numero);
    if (r.menu == Menu::Dati)
        aggiornaComandi();
    if (r.menu == Menu::Opzioni)
        scriviConfigurazione();
}

void TQuzeto2::mostraComandi()
{
    // The commands follow the method and the code: so does the panel that names them.
    if (pannelloMetodo)
        pannelloMetodo->setText(QString::fromStdString(metodoENormativa()));
    for (size_t i = 0; i < azioni.size(); ++i) {
        // The themes' heading must stay disabled, so the command state is not applied to it.
        if (azioni[i]->objectName() == "MnTBTemi")
            continue;
        azioni[i]->setVisible(comandi.stato(i).visibile);
        azioni[i]->setEnabled(comandi.attivo(i));
    }
}

void TQuzeto2::aggiornaMenuRecenti()
{
    auto voci = vociRecenti();
    // Item i shows entry i, so vociRecenti must return at least ListaRecenti::massimo entries.
    for (size_t i = 0; i < vociRiapri.size(); ++i) {
        vociRiapri[i]->setText(QString::fromStdString(voci[i].didascalia));
        vociRiapri[i]->setVisible(voci[i].visibile);
        vociRiapri[i]->setEnabled(voci[i].visibile);
    }
}

// tema indexes both tables below, so it must be from 0 to 3.
void TQuzeto2::temaApplicato(int tema)
{
    // Flat looks for the classic themes, the desktop's own for the native one.
    static const char* const nomiStili[] = {"Windows", "Fusion", nullptr, "Fusion"};
    // The styles are created at the first call and shared by all the bars. setStyle does not take
    // ownership, hence the window as parent; a null style gives the bar back the application's
    // own.
    if (stiliTemi_.empty())
        for (const char* nome : nomiStili) {
            QStyle* stile = nome ? QStyleFactory::create(nome) : nullptr;
            if (stile)
                stile->setParent(this);
            stiliTemi_.push_back(stile);
        }
    // Each theme looks its own: raised buttons, flat ones, the desktop's, and flat ones on a
    // shaded bar.
    static const char* const sfondi[] = {
        "", "", "",
        "QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f8fd, stop:1 #c4d8f0);"
        " border-bottom: 1px solid #8fa9cf; }"};
    for (QToolBar* b : barre) {
        b->setStyle(stiliTemi_[static_cast<size_t>(tema)]);
        b->setStyleSheet(QString::fromLatin1(sfondi[tema]));
        for (QToolButton* pulsante : b->findChildren<QToolButton*>())
            pulsante->setAutoRaise(tema != 0);
    }
    // An action's data is its command number, so the theme rows are numbered as the themes: tema 2
    // checks the action with data 2. setChecked does not emit triggered, so no command runs again.
    for (QAction* a : gruppoTemi_->actions())
        a->setChecked(a->data().toInt() == tema);
}
