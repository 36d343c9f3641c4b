#include "common/gancio_usato.h"
#include "platform/ui/form_modale.h"

#include <QApplication>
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
    qobject_cast<QPushButton*>(conCompagno->buddy())->setDefault(true);
    new QLabel("Rossi && figli", &etichette);
    EXPECT_NONFATAL_FAILURE(
        {
            gancioTest::pilotaProssima([](FormModale&) {});
            etichette.ShowModal();
            verificaGancioUsato();
        },
        "the label \"&Nome:\" has a mnemonic and no buddy");
}
