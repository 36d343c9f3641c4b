// Test main of the forms: an application object (offscreen, or X for OpenGL), numbers
// with '.', the program's string table.
#include "foundation/testi.h"
#include "platform/ui/applicazione.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    impostaLocaleNumerico();
    caricaTabellaTesti(QUZ_SOURCE_DATA_DIR "/strings/quzeto.tsv");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
