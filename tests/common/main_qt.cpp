// Test main of the forms: an application object (offscreen, or X for OpenGL), numbers
// with '.', the program's string table, a temporary current folder, and the check that
// every queued form opened.
// Without an X server the tests that need one are skipped, not failed.
#include "common/fixtures.h"
#include "common/risposte_usate.h"
#include "common/gancio_usato.h"
#include "foundation/testi.h"
#include "platform/ui/applicazione.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>

namespace {
bool schermoMancante()
{
    return qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY");
}

class SenzaSchermo : public ::testing::Environment {
    void SetUp() override { GTEST_SKIP() << "no display"; }
};
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (schermoMancante()) {
        std::puts("No X display: every test of this program is skipped.");
        ::testing::AddGlobalTestEnvironment(new SenzaSchermo);
        return RUN_ALL_TESTS();
    }
    CartellaCorrenteTemporanea cartella;
    QApplication app(argc, argv);
    impostaLocaleNumerico();
    caricaTabellaTesti(QUZ_SOURCE_DATA_DIR "/strings/quzeto.tsv");
    ::testing::UnitTest::GetInstance()->listeners().Append(new ControlloGancioUsato);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ControlloRisposteUsate);
    return RUN_ALL_TESTS();
}
