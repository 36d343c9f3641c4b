// The section and material archives: byte 0 chooses the kind, the rest is the file. What
// the reader keeps must come back whole when written and read again, and be written again
// byte for byte.
#include "fuzz/comune_fuzz.h"
#include "foundation/proprietario.h"
#include "materials/gest_materiali.h"
#include "sections/gest_forma_sez.h"

#include <fstream>
#include <iterator>
#include <memory>

namespace {
std::string byteDi(const std::string& percorso)
{
    std::ifstream f(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

template <class G> void leggiScriviRileggi(const uint8_t* dati, size_t n, const char* estensione)
{
    static Proprietario p;
    G g(&p);
    g.leggiArchivio(fileFuzz(dati, n, std::string("archivio.") + estensione));
    const std::string copia = cartellaFuzz() + "copia." + estensione;
    if (g.scriviArchivio(copia) <= 0)
        return;
    G letto(&p);
    letto.leggiArchivio(copia);
    verificaFuzz(letto.conta() == g.conta(), "an archive written reads back with another count");
    const std::string ancora = cartellaFuzz() + "ancora." + estensione;
    if (letto.scriviArchivio(ancora) > 0)
        verificaFuzz(byteDi(ancora) == byteDi(copia), "an archive read and written again is written otherwise");
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n)
{
    preparaFuzz();
    if (n < 1)
        return 0;
    if (dati[0] % 2)
        leggiScriviRileggi<GestMateriali>(dati + 1, n - 1, "mtr");
    else
        leggiScriviRileggi<GestFormaSez>(dati + 1, n - 1, "sec");
    return 0;
}
