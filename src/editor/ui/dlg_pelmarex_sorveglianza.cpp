// The document's file watched on disk: the main program writes a report again while an
// editor shows the old one, and the editor offers to load it again instead of going on
// stale (and overwriting the new report on Save). And the editor answers for its document:
// the main program about to open it again brings this window forward instead of starting a
// second editor on the same file.
#include "editor/ui/dlg_pelmarex.h"

#include "platform/canale_documento.h"

#include "editor/ui/file_documento.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"

#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QTextEdit>

namespace {
std::string statoFile(const std::string& percorso)
{
    QFileInfo f(QString::fromStdString(percorso));
    if (!f.exists())
        return {};
    return std::to_string(f.lastModified().toMSecsSinceEpoch()) + "/" + std::to_string(f.size());
}
}  // namespace

void TDlgPelmarex::sorvegliaFile()
{
    if (!sorvegliante) {
        sorvegliante = new QFileSystemWatcher(this);
        connect(sorvegliante, &QFileSystemWatcher::fileChanged, this, [this] { fileCambiato(); });
    }
    if (!sorvegliante->files().isEmpty())
        sorvegliante->removePaths(sorvegliante->files());
    ricaricaInAttesa = false;
    statoFileNoto = nomeDocumento.empty() ? std::string() : statoFile(nomeDocumento);
    // A page saved as HTML cannot be read back here: it is not watched.
    if (!statoFileNoto.empty() && !stileHtml)
        sorvegliante->addPath(QString::fromStdString(nomeDocumento));
    rispondiPerDocumento();
}

void TDlgPelmarex::rispondiPerDocumento()
{
    if (canale && documentoCanale == nomeDocumento)
        return;
    delete avvisoCanale;
    avvisoCanale = nullptr;
    if (!canale)
        canale = std::make_unique<CanaleDocumento>();
    documentoCanale = nomeDocumento;
    if (!canale->ascolta(nomeDocumento))
        return;
    avvisoCanale = new QSocketNotifier(canale->descrittore(), QSocketNotifier::Read, this);
    connect(avvisoCanale, &QSocketNotifier::activated, this, [this] {
        if (canale->richieste() > 0)
            mostraInPrimoPiano();
    });
}

void TDlgPelmarex::mostraInPrimoPiano()
{
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void TDlgPelmarex::fileCambiato()
{
    // A file written to a temporary name and renamed is a new file: the watch follows it.
    QString percorso = QString::fromStdString(nomeDocumento);
    if (!nomeDocumento.empty() && !sorvegliante->files().contains(percorso) && QFileInfo::exists(percorso))
        sorvegliante->addPath(percorso);
    std::string stato = nomeDocumento.empty() ? std::string() : statoFile(nomeDocumento);
    // Our own save, or a file gone (nothing to load).
    if (stato.empty() || stato == statoFileNoto)
        return;
    if (isActiveWindow())
        chiediRicarica();
    else
        ricaricaInAttesa = true;
}

void TDlgPelmarex::changeEvent(QEvent* evento)
{
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && ricaricaInAttesa)
        chiediRicarica();
}

void TDlgPelmarex::chiediRicarica()
{
    ricaricaInAttesa = false;
    std::string stato = statoFile(nomeDocumento);
    if (stato.empty() || stato == statoFileNoto)
        return;
    // Asked once for each change: No keeps the text on screen and the next Save writes it.
    statoFileNoto = stato;
    std::string domanda = caricaTesto(10113, nomeDocumento);
    if (modificato())
        domanda += "\n" + caricaTesto(10114);
    if (interfacciaUtente().mostraBox(TipoBox::Domanda, caricaTesto(10095), domanda) != IDYES)
        return;
    rve->clear();
    bool letto = codificaTesto ? caricaFileTesto(nomeDocumento, 2) : caricaRtf(*rve->document(), nomeDocumento);
    if (!letto)
        interfacciaUtente().mostraBox(TipoBox::Errore, caricaTesto(10315), caricaTesto(10082));
    documentoCaricato();
}
