// Quzeto: design and verification of isolated reinforced-concrete footings.
#include "foundation/testi.h"
#include "platform/ui/applicazione.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    impostaLocaleNumerico();
    caricaTabellaTesti(cartellaDatiInstallati() + "strings/quzeto.tsv");
    QMainWindow finestra;
    finestra.setWindowTitle("QUZETO");
    finestra.setCentralWidget(new QLabel("Quzeto"));
    finestra.resize(800, 600);
    finestra.show();
    return app.exec();
}
