#include "platform/ui/interfaccia_qt.h"

#include "platform/ui/applicazione.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWidget>

QWidget* genitoreBox()
{
    // Right after a dialog closes the active window can be none, or the closing dialog: a
    // box owned by it would never be painted. The open modal dialog, else the active
    // window, else the program's visible main window owns it.
    for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (w && w->isVisible())
            return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::Window)
            return w;
    return nullptr;
}

namespace {
// Keeps a box centred over a window while the box takes its size, and while the window is
// still being placed: a box asked as the program starts (the offer after an unclean end)
// opens before the window manager has moved, framed or maximised the main window.
class CentraSopra : public QObject {
public:
    CentraSopra(QWidget* sopra, QWidget& box) : sopra_(sopra), box_(box) {}
    void centra() const { box_.move(sopra_->frameGeometry().center() - box_.rect().center()); }
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        const bool box = oggetto == &box_ && evento->type() == QEvent::Resize;
        const bool finestra = oggetto == sopra_ && (evento->type() == QEvent::Move || evento->type() == QEvent::Resize);
        if (box || finestra)
            centra();
        return false;
    }

private:
    QWidget* sopra_;
    QWidget& box_;
};
}  // namespace

int InterfacciaQt::mostraBox(TipoBox tipo, const std::string& titolo, const std::string& testo)
{
    // A box opens in front of everything it blocks, and of the windows other programs keep
    // on top: otherwise the program looks frozen behind it. It takes the
    // focus once shown, so Return and Escape answer it. It has no owner window: a window
    // manager keeps an owned box in its owner's layer, under the windows kept on top, so it
    // blocks the whole program instead and is centred over the window it would have had.
    QWidget* sopra = genitoreBox();
    QMessageBox box;
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    QTimer::singleShot(0, &box, [&box] {
        box.raise();
        box.activateWindow();
    });
    // A program started just before (the report editor) can map its window
    // seconds later, over the box: the box comes back in front for as long as it is open,
    // and takes the focus back while such a late window may still appear.
    QElapsedTimer aperta;
    aperta.start();
    QTimer davanti;
    QObject::connect(&davanti, &QTimer::timeout, &box, [&box, &aperta] {
        box.raise();
        if (aperta.elapsed() < 5000 && !box.isActiveWindow())
            box.activateWindow();
    });
    davanti.start(250);
    box.setWindowTitle(QString::fromStdString(titolo));
    box.setText(QString::fromStdString(testo));
    switch (tipo) {
    case TipoBox::Errore:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case TipoBox::Avviso:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case TipoBox::Informazione:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case TipoBox::Domanda:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case TipoBox::DomandaErrore:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case TipoBox::DomandaAnnulla:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case TipoBox::DomandaNo:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        break;
    case TipoBox::DomandaInformazione:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case TipoBox::DomandaAvviso:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    }
    // Centred over that window once it has its size: a message box sizes itself to its text
    // only as it is shown, and a long text makes it wider and taller than before.
    CentraSopra centra(sopra, box);
    if (sopra) {
        box.adjustSize();
        centra.centra();
        box.installEventFilter(&centra);
        sopra->installEventFilter(&centra);
    }
    annunciaBoxMostrato(box, testo);
    switch (box.exec()) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    default: return IDOK;
    }
}

void InterfacciaQt::mostraSegnalazione(int tipoSpiegazione, const std::string& messaggio)
{
    if (segnalatore_)
        segnalatore_(tipoSpiegazione, messaggio);
}

QUrl indirizzoUrl(const std::string& indirizzo)
{
    QString s = QString::fromStdString(indirizzo);
    if (QFileInfo::exists(s))
        return QUrl::fromLocalFile(QFileInfo(s).absoluteFilePath());
    return QUrl(s, QUrl::TolerantMode);
}

bool InterfacciaQt::apriIndirizzo(const std::string& indirizzo)
{
    const QUrl url = indirizzoUrl(indirizzo);
    // Qt says only whether xdg-open started; its exit status says whether the desktop had a
    // program for the address (no browser, PDF reader or file manager ends it with 3 or 4).
    // It can run as long as the program it opened, so the failure is told when it ends.
    const QString xdgOpen = QStandardPaths::findExecutable("xdg-open");
    if (xdgOpen.isEmpty())
        return QDesktopServices::openUrl(url);
    auto* processo = new QProcess;
    processo->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(processo, &QProcess::finished, processo,
                     [processo, indirizzo, avviso = nonAperto_](int codice, QProcess::ExitStatus stato) {
                         processo->deleteLater();
                         if ((stato != QProcess::NormalExit || codice != 0) && avviso)
                             avviso(indirizzo);
                     });
    processo->start(xdgOpen, {url.isLocalFile() ? url.toLocalFile() : url.toString()});
    if (processo->waitForStarted(5000))
        return true;
    processo->deleteLater();
    return false;
}

bool InterfacciaQt::avviaProgramma(const std::string& programma,
                                   const std::vector<std::string>& argomenti)
{
    QStringList lista;
    for (const auto& a : argomenti)
        lista << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(programma), lista);
}
