#include "shell/ui/avvio_programma.h"

#include "foundation/globali.h"
#include "platform/cartelle_utente.h"
#include "platform/profilo.h"
#include "materials/ui/dialoghi_materiali_qt.h"
#include "seismic/ui/dialoghi_sismici_qt.h"
#include "sections/ui/dialoghi_sezioni_qt.h"
#include "platform/ui/applicazione.h"
#include "shell/prog_quzeto.h"
#include "shell/ui/form_splash.h"
#include "shell/ui/tquzeto2.h"

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QThread>
#include <memory>
#include <utility>

namespace {

// The arguments after the program's own path, as one text.
std::string rigaDiComando(const QApplication& app)
{
    QStringList argomenti = app.arguments();
    if (!argomenti.isEmpty())
        argomenti.removeFirst();
    return argomenti.join(' ').toStdString();
}

}  // namespace

void preparaInstallazione(const std::string& installazione)
{
    // The string tables, the help pages and the icons are read where they were shipped.
    copiaDatiMancanti(cartellaDatiInstallati(), installazione, {"strings", "help", "icone"});
    // The printable manual, made by the build, where the Help command opens it.
    copiaDatiMancanti(cartellaDatiGenerati(), installazione, {"strings", "help", "icone"});
    cartellaGuida = cartellaDatiInstallati() + "help/";
}

int avviaQuzeto(QApplication& app)
{
    edizione = 0;
    scriviProfiloTesto("PARAMWINMAIN", "par", rigaDiComando(app), "quzetis2.ini");
    auto splash = std::make_unique<TFormSplash>();
    app.setApplicationName("Quzeto Win");

    std::string installazione = ProgQuzeto::cartellaInstallazioneDaProfilo();
    QDir().mkpath(QString::fromStdString(installazione));
    // A program already running on the folder keeps it: this start says so and ends, before
    // it changes anything there.
    BloccoFile blocco;
    if (!prendiInstallazione(installazione, blocco))
        return 0;
    preparaInstallazione(installazione);
    // Markers the program leaves in its current folder then land in the install folder.
    QDir::setCurrent(QString::fromStdString(installazione));

    installaDialoghiMateriali();
    installaDialoghiSismici();
    installaDialoghiSezioni();
    TQuzeto2 finestra(installazione);
    finestra.bloccoInstallazione = std::move(blocco);
    splash->show();
    splash->repaint();
    app.processEvents();
    QThread::msleep(2000);
    splash.reset();
    finestra.show();
    annunciaFinestraVisibile(finestra);
    return app.exec();
}
