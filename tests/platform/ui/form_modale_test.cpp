#include "common/gancio_usato.h"
#include "platform/ui/form_modale.h"

#include <QApplication>
#include <QKeyEvent>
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
    EXPECT_TRUE(gancioTest::senzaPredefinito().empty());

    FormModale senza;
    new QPushButton("OK", &senza);
    EXPECT_NONFATAL_FAILURE(
        {
            gancioTest::pilotaProssima([](FormModale&) {});
            senza.ShowModal();
            verificaGancioUsato();
        },
        "without a default button");
}
