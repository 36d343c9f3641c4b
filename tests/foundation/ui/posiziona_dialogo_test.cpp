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
#include <QThread>
#include <QWindow>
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

// Before the main window is shown (the first-start dialogs) a dialog opens centred on the
// screen, whatever place was stored, and reopened it stays there. Before, the stored place
// put it at the right edge, and a dialog whose parent was the hidden main window was
// centred over that window's unshown place.
TEST(PosizionaDialogo, PrimaDellaFinestraPrincipaleAlCentroDelloSchermo)
{
    CartellaTemporanea casa;
    setenv("XDG_CONFIG_HOME", casa.percorso().c_str(), 1);
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    impostaFornitoreSchermo([schermo] { return DimensioniSchermo{schermo.width(), schermo.height()}; });
    // Last left on the right edge, partly beyond it.
    scriviProfiloIntero("DIMDLG", "top", 40, nomeFileIni);
    scriviProfiloIntero("DIMDLG", "left", schermo.width() - 100, nomeFileIni);
    scriviProfiloIntero("DIMDLG", "width", 350, nomeFileIni);
    QMainWindow nascosta;
    nascosta.setGeometry(schermo.x(), schermo.y(), 400, 300);
    for (bool conGenitore : {false, true})
        for (int volta = 0; volta < 3; ++volta) {
            DialogoDati d;
            if (conGenitore)
                d.setParent(&nascosta, d.windowFlags());
            d.show();
            QApplication::processEvents();
            EXPECT_TRUE(schermo.contains(d.geometry())) << conGenitore << " " << volta;
            EXPECT_LE((d.geometry().center() - schermo.center()).manhattanLength(), 2)
                << conGenitore << " " << volta << ": " << d.x() << "," << d.y();
            salvaPosizioneDialogo(&d);
        }
    impostaFornitoreSchermo(nullptr);
    unsetenv("XDG_CONFIG_HOME");
}

// A data dialog opens centred over the program's main window, whether it was given that
// window as its parent or no parent at all (a record's own dialog), and whatever place the
// last dialog was left at: a narrow dialog after a wide one once opened at the wide one's
// corner, in the lower half of the screen and outside a window that is not maximised.
TEST(PosizionaDialogo, SempreAlCentroDellaFinestraPrincipale)
{
    CartellaTemporanea casa;
    setenv("XDG_CONFIG_HOME", casa.percorso().c_str(), 1);
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    impostaFornitoreSchermo([schermo] { return DimensioniSchermo{schermo.width(), schermo.height()}; });
    QMainWindow principale;
    principale.setGeometry(schermo.x() + 10, schermo.y() + 30, schermo.width() / 2, schermo.height() / 2);
    principale.show();
    // On the screen once the window system has exposed it.
    for (int i = 0; i < 200 && !(principale.windowHandle() && principale.windowHandle()->isExposed()); ++i) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    for (bool salvata : {false, true})
        for (bool conGenitore : {false, true}) {
            if (salvata) {
                scriviProfiloIntero("DIMDLG", "top", schermo.height() - 250, nomeFileIni);
                scriviProfiloIntero("DIMDLG", "left", schermo.width() - 400, nomeFileIni);
                scriviProfiloIntero("DIMDLG", "width", 700, nomeFileIni);
            }
            DialogoDati d;
            if (conGenitore)
                d.setParent(&principale, d.windowFlags());
            d.show();
            QApplication::processEvents();
            EXPECT_LE((d.geometry().center() - principale.geometry().center()).manhattanLength(), 2)
                << salvata << conGenitore;
            EXPECT_TRUE(principale.geometry().contains(d.geometry())) << salvata << conGenitore;
        }
    impostaFornitoreSchermo(nullptr);
    unsetenv("XDG_CONFIG_HOME");
}
