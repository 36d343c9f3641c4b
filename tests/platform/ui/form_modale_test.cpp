/*
 * Checks the test hook that drives modal forms, and where a form opens. A pilot registered with
 * pilotaProssima receives the next form shown by ShowModal and can end it with chiudiCon, whose
 * code ShowModal returns; verificaGancioUsato then reports an unused pilot or a defect found in
 * the form as a nonfatal failure. The pilot has to be registered before ShowModal is called.
 */
#include "common/gancio_usato.h"
#include "platform/ui/form_modale.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest-spi.h>

TEST(GancioTest, UnPilotaMaiUsatoFaFallireIlTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            gancioTest::pilotaProssima([](FormModale& f) { f.chiudiCon(mrOk); });
            verificaGancioUsato();
        },
        "never opened");
    // The check also removes the pending pilot, so it cannot act on a form of a later test.
    EXPECT_FALSE(gancioTest::attivo());
}

TEST(GancioTest, UnPilotaUsatoNonSegnalaNulla)
{
    bool eseguito = false;
    gancioTest::pilotaProssima([&](FormModale& f) {
        eseguito = true;
        f.chiudiCon(mrOk);
    });
    FormModale forma;
    EXPECT_EQ(forma.ShowModal(), mrOk);
    EXPECT_TRUE(eseguito);
    EXPECT_EQ(gancioTest::inattesi(), 0);
}

// Return presses the default button wherever the focus is; a form with buttons and no
// default one fails the test that showed it.
TEST(GancioTest, SoloIlPulsantePredefinitoRispondeAInvio)
{
    FormModale forma;
    auto* ok = new QPushButton("OK", &forma);
    auto* altro = new QPushButton("Tutte", &forma);
    ok->setDefault(true);
    forma.collegaRisultato(ok, mrOk);
    forma.collegaRisultato(altro, mrNo);
    // The focus and the key event go to the other button: a result of mrNo would mean that the
    // focused one had answered.
    gancioTest::pilotaProssima([altro](FormModale& f) {
        f.show();
        altro->setFocus();
        QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(altro, &invio);
    });
    EXPECT_EQ(forma.ShowModal(), mrOk);
    EXPECT_FALSE(altro->autoDefault());
    EXPECT_TRUE(gancioTest::difetti().empty());

    FormModale senza;
    new QPushButton("OK", &senza);
    EXPECT_NONFATAL_FAILURE(
        {
            gancioTest::pilotaProssima([](FormModale&) {});
            senza.ShowModal();
            verificaGancioUsato();
        },
        "without a default button");

    FormModale etichette;
    new QLabel("&Nome:", &etichette);
    auto* conCompagno = new QLabel("&Colore:", &etichette);
    conCompagno->setBuddy(new QPushButton("...", &etichette));
    // A default button is set so that the label without a buddy is the only defect: the macro
    // accepts exactly one failure.
    qobject_cast<QPushButton*>(conCompagno->buddy())->setDefault(true);
    // A doubled ampersand shows a plain one and makes no mnemonic, so this label needs no buddy.
    new QLabel("Rossi && figli", &etichette);
    EXPECT_NONFATAL_FAILURE(
        {
            gancioTest::pilotaProssima([](FormModale&) {});
            etichette.ShowModal();
            verificaGancioUsato();
        },
        "the label \"&Nome:\" has a mnemonic and no buddy");
}

// The first-start dialogs open before the main window they belong to is shown: centred on
// the screen, not over the unshown window's place (its top-left corner, for a window not
// yet laid out).
TEST(FormModale, PrimaDellaFinestraPrincipaleSiApreAlCentroDelloSchermo)
{
    QMainWindow nascosta;
    nascosta.setGeometry(0, 0, 400, 300);
    FormModale forma(&nascosta);
    forma.resize(300, 200);
    auto* ok = new QPushButton("OK", &forma);
    ok->setDefault(true);
    forma.collegaRisultato(ok, mrOk);
    QRect vista;
    bool aperta = false;
    // No pilot here: the timer fires inside ShowModal's event loop and records the geometry while
    // the form is still open.
    QTimer::singleShot(200, &forma, [&] {
        aperta = forma.isVisible();
        vista = forma.geometry();
        forma.chiudiCon(mrOk);
    });
    EXPECT_EQ(forma.ShowModal(), mrOk);
    ASSERT_TRUE(aperta);
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    // Allows two pixels in all for rounding of the centres.
    EXPECT_LE((vista.center() - schermo.center()).manhattanLength(), 2)
        << vista.x() << "," << vista.y() << " " << vista.width() << "x" << vista.height();
}
