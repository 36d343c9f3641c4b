// The steel-profile library: a library read is written and read back with as many
// profiles.
#include "fuzz/comune_fuzz.h"
#include "sections/profilatario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n)
{
    preparaFuzz();
    fileFuzz(dati, n, Profilatario::nomeFile);
    Profilatario lib;
    if (!lib.leggiProfilatario(cartellaFuzz()) || !lib.scriviProfilatario(cartellaFuzz()))
        return 0;
    Profilatario letto;
    verificaFuzz(letto.leggiProfilatario(cartellaFuzz()) == 1, "a written library reads");
    verificaFuzz(letto.numProfilati() == lib.numProfilati(), "a rewritten library changes its count");
    return 0;
}
