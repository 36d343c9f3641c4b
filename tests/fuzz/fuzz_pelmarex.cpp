// The report editor's loader: a rich-text file into the editor's document (Qt, offscreen),
// then saved again as the editor saves it.
#include "editor/ui/file_documento.h"
#include "fuzz/comune_fuzz.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication applicazione(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n)
{
    preparaFuzz();
    QTextDocument documento;
    if (caricaRtf(documento, fileFuzz(dati, n, "documento.rtf")))
        salvaRtf(documento, cartellaFuzz() + "salvato.rtf");
    return 0;
}
