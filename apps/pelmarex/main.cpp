// Pelmarex: the report editor that Quzeto opens its reports in. Its one argument is the
// path of the rich-text file to show; the main window reads it back from the profile.
#include "editor/ui/dlg_pelmarex.h"
#include "foundation/globali.h"
#include "foundation/testi.h"
#include "foundation/ui/interfaccia_programma.h"
#include "platform/canale_documento.h"
#include "platform/profilo.h"
#include "platform/ui/applicazione.h"

#include <QApplication>

#include <exception>
#include <memory>

int main(int argc, char** argv)
{
    std::string argomento;
    for (int i = 1; i < argc; ++i)
        argomento += (i > 1 ? " " : "") + std::string(argv[i]);
    scriviProfiloTesto("PARAMWINMAIN", "par", argomento, "Pelmarex2.ini");
    // A document another editor shows already comes forward there: two editors on one file
    // would overwrite each other's saves. The document is taken before the window is made, so
    // that of editors started at the same moment on it only one opens a window.
    auto canale = std::make_unique<CanaleDocumento>();
    for (int prova = 0; !argomento.empty() && prova < 3; ++prova) {
        if (canale->prendi(argomento) != CanaleDocumento::Ascolto::altroEditore)
            break;
        if (mostraDocumentoAperto(argomento))
            return 0;
        // That editor ended in between: the document is free again.
    }

    QApplication app(argc, argv);
    impostaLocaleNumerico();
    installaTraduzioniQt();
    installaInterfacciaQt();
    caricaTabellaTesti(cartellaDatiInstallati() + "strings/pelmarex.tsv");
    titoloErrore = caricaTesto(10315);
    QApplication::setApplicationName("Pelmarex");
    try {
        TDlgPelmarex finestra(nullptr, argc > 1 ? std::optional<std::string>(argomento) : std::nullopt);
        finestra.rispondiSulCanale(std::move(canale));
        finestra.show();
        annunciaFinestraVisibile(finestra);
        return app.exec();
    } catch (const std::exception& e) {
        erroreTesto(e.what());
        return 1;
    }
}
