// Test main of the Qt-free libraries: numbers with '.', the program's string table, a
// temporary current folder.
#include "common/fixtures.h"
#include "common/risposte_usate.h"
#include "foundation/testi.h"

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    caricaTabellaTesti(QUZ_SOURCE_DATA_DIR "/strings/quzeto.tsv");
    ::testing::InitGoogleTest(&argc, argv);
    CartellaCorrenteTemporanea cartella;
    ::testing::UnitTest::GetInstance()->listeners().Append(new ControlloRisposteUsate);
    return RUN_ALL_TESTS();
}
