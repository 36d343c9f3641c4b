#include "common/fixtures.h"
#include "foundation/globali.h"
#include "foundation/schermo.h"
#include "foundation/ui/posiziona_dialogo.h"
#include "platform/profilo.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// A data dialog whose layout makes it wider than an unlaid-out one.
struct DialogoDati : QDialog {
    QPushButton* ok = new QPushButton(this);
    DialogoDati()
    {
        auto* l = new QVBoxLayout(this);
        auto* contenuto = new QWidget(this);
        contenuto->setMinimumSize(300, 200);
        l->addWidget(contenuto);
        l->addWidget(ok);
        posizionaDialogo(this, ok, nullptr, nullptr);
    }
};
}  // namespace

TEST(PosizionaDialogo, RiapertoPiuVolteNonCammina)
{
    CartellaTemporanea casa;
    setenv("XDG_CONFIG_HOME", casa.percorso().c_str(), 1);
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    impostaFornitoreSchermo([schermo] { return DimensioniSchermo{schermo.width(), schermo.height()}; });
    // Last left on the right edge, partly beyond it.
    scriviProfiloIntero("DIMDLG", "top", 40, nomeFileIni);
    scriviProfiloIntero("DIMDLG", "left", schermo.width() - 100, nomeFileIni);
    scriviProfiloIntero("DIMDLG", "width", 350, nomeFileIni);
    QPoint primo;
    for (int volta = 0; volta < 5; ++volta) {
        DialogoDati d;
        d.show();
        QApplication::processEvents();
        EXPECT_TRUE(schermo.contains(d.geometry())) << "opening " << volta + 1 << " " << d.x() << "," << d.y() << " " << d.width() << "x" << d.height() << " in " << schermo.width() << "x" << schermo.height();
        if (volta == 0) {
            primo = d.geometry().topLeft();
            EXPECT_EQ(primo.y(), 40);
        }
        EXPECT_EQ(d.geometry().topLeft(), primo) << "opening " << volta + 1;
        salvaPosizioneDialogo(&d);
    }
    impostaFornitoreSchermo(nullptr);
    unsetenv("XDG_CONFIG_HOME");
}

// With no place stored yet, a data dialog opens centred over the program's main window,
// whether it was given that window as its parent or no parent at all (a record's own
// dialog): never at the screen's top-right corner, outside a window that is not maximised.
TEST(PosizionaDialogo, LaPrimaVoltaSopraLaFinestraPrincipaleAncheSenzaGenitore)
{
    CartellaTemporanea casa;
    setenv("XDG_CONFIG_HOME", casa.percorso().c_str(), 1);
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    impostaFornitoreSchermo([schermo] { return DimensioniSchermo{schermo.width(), schermo.height()}; });
    QMainWindow principale;
    principale.setGeometry(schermo.x() + 10, schermo.y() + 30, schermo.width() / 2, schermo.height() / 2);
    principale.show();
    QApplication::processEvents();
    for (bool conGenitore : {false, true}) {
        DialogoDati d;
        if (conGenitore)
            d.setParent(&principale, d.windowFlags());
        d.show();
        QApplication::processEvents();
        EXPECT_LE((d.geometry().center() - principale.geometry().center()).manhattanLength(), 2) << conGenitore;
        EXPECT_TRUE(principale.geometry().contains(d.geometry())) << conGenitore;
    }
    impostaFornitoreSchermo(nullptr);
    unsetenv("XDG_CONFIG_HOME");
}
