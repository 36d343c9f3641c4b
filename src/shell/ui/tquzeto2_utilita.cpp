// The File, Utilities and Help rows of the main window that reach outside the job's data:
// help topics, the zip of a job, the outside programs and the web.
#include "shell/ui/tquzeto2.h"

#include "drawing/dati_cad.h"
#include "foundation/file_cartelle.h"
#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"
#include "platform/scrittura_sicura.h"
#include "shell/programmi_esterni.h"
#include "shell/tabella_comandi.h"
#include "shell/ui/dlg_input_nome.h"
#include "shell/ui/dlg_selez_dir.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QShortcut>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <filesystem>
#include <memory>

namespace {

QString testo(int n)
{
    return QString::fromStdString(caricaTesto(n));
}

// The desktop's calculator, the first one found on the search path.
std::string calcolatrice()
{
    for (const char* nome : {"gnome-calculator", "kcalc", "galculator", "qalculate-qt", "qalculate-gtk", "xcalc"}) {
        QString p = QStandardPaths::findExecutable(nome);
        if (!p.isEmpty())
            return p.toStdString();
    }
    return {};
}

// A desktop without a calculator, or one that does not start, is told: the command would
// otherwise seem to do nothing.
void avviaCalcolatrice()
{
    std::string programma = calcolatrice();
    if (programma.empty() || !interfacciaUtente().avviaProgramma(programma, {}))
        avvisoId(21406);
}

// The CAD program of the configuration; a path that names no file is said at once, and
// when none was ever set the box names the option that sets it.
void avviaCad(const std::string& programma)
{
    if (programma.empty()) {
        erroreId(11960);
        return;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(programma, ec)) {
        erroreId(10335);
        return;
    }
    interfacciaUtente().avviaProgramma(programma, {});
}

}  // namespace

void TQuzeto2::registraComandiUtilita()
{
    comandi.registra(Menu::File, 106, [] { mostraGuida(126); });
    comandi.registra(Menu::Calcoli, 434, [] { mostraGuida(105); });
    comandi.registra(Menu::Risultati, 508, [] { mostraGuida(106); });
    comandi.registra(Menu::Utilita, 556, [] { avviaCalcolatrice(); });
    comandi.registra(Menu::Utilita, 557, [this] { apriEditorRelazione(); });
    comandi.registra(Menu::Utilita, 558, [this] { esploraCartellaProgramma(); });
    comandi.registra(Menu::Utilita, 559, [this] { esploraCartellaLavoro(); });
    comandi.registra(Menu::Utilita, 560, [this] { avviaCad(datiCad ? datiCad->nomeCad : std::string()); });
    comandi.registra(Menu::Utilita, 561, [] { mostraGuida(115); });
    comandi.registra(Menu::Opzioni, 663, [] { mostraGuida(127); });
    for (int n : {1, 3, 5, 6, 7, 9, 10, 12, 13, 15, 16, 17, 18, 19})
        comandi.registra(Menu::Guida, n, [this, n] { comandoGuida(n, *this); });
    // The bars' own menu: each bar shown or hidden. It opens once the menu that ran the
    // command has closed (opened inside it, the same click closed it at once), under the
    // menu bar when the command came from the keyboard or a menu.
    comandi.registra(Menu::Opzioni, 662, [this] {
        QTimer::singleShot(0, this, [this] {
            std::unique_ptr<QMenu> barre(createPopupMenu());
            if (!barre)
                return;
            barre->setObjectName("menuBarre");
            barre->exec(menuBar()->mapToGlobal(QPoint(0, menuBar()->height())));
        });
    });
    // F1 in the main window: the help contents.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] { comandoGuida(1, *this); });
}

void TQuzeto2::cursoreAttesa(bool attesa)
{
    if (attesa) {
        // The screen is brought up to date before the wait, but a click waits for the
        // operation to end: one that ran in here (another job opened while a backup was
        // being made) would find the job changed under it.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void TQuzeto2::leggiLayoutBarre()
{
    QFile f(QString::fromStdString(fileInstallazione("quzeto14")));
    if (f.open(QIODevice::ReadOnly))
        restoreState(f.readAll());
}

void TQuzeto2::scriviLayoutBarre() const
{
    const QByteArray stato = saveState();
    scriviFileSicuro(fileInstallazione("quzeto14"), [&stato](FileBin& f) {
        f.scriviByte(stato.constData(), size_t(stato.size()));
        return true;
    });
}

void TQuzeto2::richiestaAggiornamentiEvasa()
{
    if (!richiestaAggiornamenti)
        return;
    richiestaAggiornamenti = 0;
    controllaAggiornamenti(giornoOggi());
}

std::string TQuzeto2::scegliCartella(int didascalia, const std::string& inizio)
{
    TDlgSelezDir d(this);
    d.setWindowTitle(testo(didascalia));
    d.impostaCartella(cartellaIniziale(inizio));
    if (d.ShowModal() != mrOk)
        return {};
    ricordaCartella(d.cartellaScelta());
    return d.cartellaScelta();
}

bool TQuzeto2::chiediNome(std::string& nome)
{
    TDlgInputNome d(this);
    d.setWindowTitle(testo(10470));
    d.Label1->setText(testo(10471));
    d.Edit1->setMaxLength(260);
    d.Edit1->setText(QString::fromStdString(nome));
    int w = QFontMetrics(d.Edit1->font()).averageCharWidth();
    d.Edit1->setMinimumWidth(std::min(260 * w, d.width() - 50));
    if (d.ShowModal() != mrOk)
        return false;
    nome = d.Edit1->text().toStdString();
    return true;
}
