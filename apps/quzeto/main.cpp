// Quzeto: design and verification of isolated reinforced-concrete footings.
#include "foundation/globali.h"
#include "foundation/indirizzo_supporto.h"
#include "foundation/testi.h"
#include "foundation/ui/interfaccia_programma.h"
#include "platform/ui/applicazione.h"
#include "shell/ui/avvio_programma.h"

#include <QApplication>

// Builds the Qt application, loads the string table that the two message titles are read from, and
// returns the exit code of avviaQuzeto.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Follows the QApplication constructor, which on Unix applies the environment's locale.
    impostaLocaleNumerico();
    installaTraduzioniQt();
    installaInterfacciaQt();
    caricaTabellaTesti(cartellaDatiInstallati() + "strings/quzeto.tsv");
    edizione = 0;
    titoloErrore = caricaTesto(10316);
    titoloAvviso = caricaTesto(10395);
    indirizzoSupporto = leggiIndirizzoSupporto();
    return avviaQuzeto(app);
}
