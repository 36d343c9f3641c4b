// The document's file watched on disk. The main program writes the report again while an
// editor shows the old one, sets a report of older results aside under another name, or
// removes it before a calculation writes it anew: the window always names the file whose
// text it shows, shows the new text when it holds no edit of its own, asks otherwise, and
// never saves its text over a file it did not load. And the editor answers for its document:
// the main program about to open it again brings this window forward instead of starting a
// second editor on the same file, once the window shows the file as it is now.
#include "editor/ui/dlg_pelmarex.h"

#include "editor/titolo_finestra.h"
#include "platform/canale_documento.h"

#include "editor/ui/annuncio_documento.h"
#include "editor/ui/file_documento.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QStringList>
#include <QTextEdit>

#include <filesystem>

namespace {
QString titoloDi(const std::string& percorso)
{
    return QString::fromStdString(titoloFinestra(percorso));
}
}  // namespace

void TDlgPelmarex::sorvegliaFile()
{
    if (!sorvegliante) {
        sorvegliante = new QFileSystemWatcher(this);
        connect(sorvegliante, &QFileSystemWatcher::fileChanged, this, [this] { fileCambiato(); });
        // A file removed and written again, or renamed over: only its folder tells.
        connect(sorvegliante, &QFileSystemWatcher::directoryChanged, this, [this] { fileCambiato(); });
    }
    fileRimosso = false;
    fileChiesto.reset();
    // A page saved as HTML cannot be read back here: it is not watched.
    fileNoto = nomeDocumento.empty() || stileHtml ? std::nullopt : statoFile(nomeDocumento);
    osservaPercorso();
    rispondiPerDocumento();
}

void TDlgPelmarex::osservaPercorso()
{
    // The file under the document's name (a new one once written over or renamed there) and
    // its folder; nothing else.
    QStringList file, cartelle;
    if (fileNoto) {
        const QFileInfo f(QString::fromStdString(nomeDocumento));
        if (f.exists())
            file << f.filePath();
        cartelle << f.absolutePath();
    }
    for (const QStringList& osservati : {sorvegliante->files(), sorvegliante->directories()})
        for (const QString& p : osservati)
            if (!file.contains(p) && !cartelle.contains(p))
                sorvegliante->removePath(p);
    for (const QString& p : file + cartelle)
        if (!sorvegliante->files().contains(p) && !sorvegliante->directories().contains(p))
            sorvegliante->addPath(p);
}

void TDlgPelmarex::rispondiPerDocumento()
{
    if (!canale || documentoCanale != nomeDocumento)
        cambiaCanale();
    if (avvisoCanale || canale->descrittore() < 0)
        return;
    avvisoCanale = new QSocketNotifier(canale->descrittore(), QSocketNotifier::Read, this);
    connect(avvisoCanale, &QSocketNotifier::activated, this, [this] {
        if (canale->richieste() > 0)
            richiestaDelDocumento(documentoCanale);
    });
}

void TDlgPelmarex::rispondiSulCanale(std::unique_ptr<CanaleDocumento> preso)
{
    delete avvisoCanale;
    avvisoCanale = nullptr;
    canale = std::move(preso);
    documentoCanale = nomeDocumento;
}

void TDlgPelmarex::cambiaCanale()
{
    // A request for the document answered for until now, come before the window left it.
    const std::string prima = documentoCanale;
    const bool chiesto = canale && canale->descrittore() >= 0 && canale->richieste() > 0;
    // Called from the notifier's own request too: it goes once the request is answered.
    if (avvisoCanale) {
        avvisoCanale->setEnabled(false);
        avvisoCanale->deleteLater();
        avvisoCanale = nullptr;
    }
    if (!canale)
        canale = std::make_unique<CanaleDocumento>();
    canale->chiudi();
    documentoCanale = nomeDocumento;
    if (chiesto)
        apriInUnAltroEditor(prima);
    canale->ascolta(nomeDocumento);
}

void TDlgPelmarex::richiestaDelDocumento(std::string chiesto)
{
    mostraInPrimoPiano();
    // The file as it is now, before the window stands for it.
    controllaFile(true);
    if (nomeDocumento != chiesto)
        apriInUnAltroEditor(chiesto);
}

void TDlgPelmarex::apriInUnAltroEditor(const std::string& documento)
{
    // The text shown has gone to another name (set aside, or kept by the user as it was):
    // the document asked for is shown by an editor of its own.
    std::error_code ec;
    if (std::filesystem::is_regular_file(documento, ec))
        interfacciaUtente().avviaProgramma(QCoreApplication::applicationFilePath().toStdString(), {documento});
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
    controllaFile(false);
}

void TDlgPelmarex::controllaFile(bool chiediOra)
{
    // A question open on the file: its answer settles what follows.
    if (controlloInCorso || nomeDocumento.empty() || !fileNoto)
        return;
    const FileSeguito s = seguiFile(nomeDocumento, *fileNoto);
    switch (s.esito) {
    case FileSeguito::invariato:
        if (fileRimosso) {
            fileRimosso = false;
            setWindowTitle(titoloDi(nomeDocumento));
        }
        // A file renamed over it drops the watch, which the same file back there takes again.
        osservaPercorso();
        return;
    case FileSeguito::rinominato:
        // The text shown is that file's: the window takes its name, and Save writes there.
        nomeDocumento = s.percorso;
        fileRimosso = false;
        setWindowTitle(titoloDi(nomeDocumento));
        osservaPercorso();
        rispondiPerDocumento();
        annunciaDocumentoMostrato(windowTitle(), *rve->document());
        return;
    case FileSeguito::rimosso:
        if (!fileRimosso) {
            fileRimosso = true;
            setWindowTitle(QString::fromStdString(caricaTesto(10125, titoloDi(nomeDocumento).toStdString())));
            annunciaDocumentoMostrato(windowTitle(), *rve->document());
        }
        return;
    case FileSeguito::riscritto:
        break;
    }
    if (fileRimosso) {
        fileRimosso = false;
        setWindowTitle(titoloDi(nomeDocumento));
    }
    osservaPercorso();
    if (!modificato()) {
        ricarica();
        return;
    }
    // Asked when the window is in front: now, or when it next comes forward.
    if (chiediOra || isActiveWindow())
        chiediRicarica();
}

void TDlgPelmarex::changeEvent(QEvent* evento)
{
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        controllaFile(true);
}

void TDlgPelmarex::chiediRicarica()
{
    const std::optional<StatoFile> ora = statoFile(nomeDocumento);
    // Asked once for each file written there.
    if (!ora || ora == fileNoto || ora == fileChiesto)
        return;
    fileChiesto = ora;
    const std::string domanda = caricaTesto(10113, nomeDocumento) + "\n" + caricaTesto(10114) + "\n" + caricaTesto(10124);
    controlloInCorso = true;
    // Return keeps the user's edits.
    const int risposta = interfacciaUtente().mostraBox(TipoBox::DomandaNo, caricaTesto(10095), domanda);
    controlloInCorso = false;
    if (risposta == IDYES)
        ricarica();
    else
        lasciaSenzaFile();
}

void TDlgPelmarex::ricarica()
{
    rve->clear();
    const bool letto = codificaTesto ? caricaFileTesto(nomeDocumento, 2) : caricaRtf(*rve->document(), nomeDocumento);
    if (!letto)
        interfacciaUtente().mostraBox(TipoBox::Errore, caricaTesto(10315), caricaTesto(10082));
    documentoCaricato();
    setWindowTitle(titoloDi(nomeDocumento));
    sorvegliaFile();
    annunciaDocumentoMostrato(windowTitle(), *rve->document());
}

void TDlgPelmarex::lasciaSenzaFile()
{
    // The user's text is not the file now under that name: it stays here, unsaved, with no
    // name for Save to write over; Save as starts in its folder.
    cartellaDialoghi = QFileInfo(QString::fromStdString(nomeDocumento)).absolutePath().toStdString() + "/";
    nomeDocumento.clear();
    setWindowTitle(QString::fromStdString(caricaTesto(10572)));
    sorvegliaFile();
    annunciaDocumentoMostrato(windowTitle(), *rve->document());
}
