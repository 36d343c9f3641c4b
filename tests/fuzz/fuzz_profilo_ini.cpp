// Profile (.ini) files: a key is read from whatever the file holds; a key written is then
// read back as written, and the others keep their values.
#include "fuzz/comune_fuzz.h"
#include "platform/profilo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n)
{
    preparaFuzz();
    const std::string ini = fileFuzz(dati, n, "prova.ini");
    const std::string prima = leggiProfiloTesto("DIMWIN", "x", "<none>", ini);
    leggiProfiloIntero("PARAMWINMAIN", "par", 0, ini);
    if (!scriviProfiloTesto("Prova", "chiave", "valore 1", ini))
        return 0;
    verificaFuzz(leggiProfiloTesto("PROVA", "Chiave", "", ini) == "valore 1", "a key written reads back");
    verificaFuzz(leggiProfiloTesto("DIMWIN", "x", "<none>", ini) == prima, "another key changed");
    return 0;
}
