#include "common/gancio_usato.h"
#include "platform/ui/form_modale.h"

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
