// Pelmarex: the report editor that Quzeto opens its reports in.
#include "foundation/testi.h"
#include "foundation/ui/interfaccia_programma.h"
#include "platform/ui/applicazione.h"

#include <QApplication>
#include <QMainWindow>
#include <QTextEdit>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    impostaLocaleNumerico();
    installaInterfacciaQt();
    caricaTabellaTesti(cartellaDatiInstallati() + "strings/pelmarex.tsv");
    QMainWindow finestra;
    finestra.setWindowTitle("Pelmarex");
    finestra.setCentralWidget(new QTextEdit);
    finestra.resize(800, 600);
    finestra.show();
    annunciaFinestraVisibile(finestra);
    return app.exec();
}
