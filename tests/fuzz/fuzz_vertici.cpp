// The vertex import as the section editor runs it: byte 0 modulo 3 is the unit, the rest
// the file. What is accepted goes into a free polygon, through the editor's checks, and is
// drawn with its hatch in a fixed window and in one fitted to it.
#include "drawing/fdc.h"
#include "drawing/tela_registro.h"
#include "fuzz/comune_fuzz.h"
#include "sections/campi_sezione.h"
#include "sections/import_vertici.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n)
{
    preparaFuzz();
    if (n < 1)
        return 0;
    std::vector<Vertice> punti;
    if (!leggiFileVertici(fileFuzz(dati + 1, n - 1), dati[0] % 3, punti))
        return 0;
    for (const Vertice& v : punti)
        verificaFuzz(coordinataSezioneValida(v.x) && coordinataSezioneValida(v.y), "a vertex beyond the limit");
    FormaSez s;
    s.tipoSezione = sezGenerica;
    s.diametroEquivalente = 10;
    if (!impostaVerticiImportati(s, punti) || !chiudiEOrienta(s) || !controllaSezione(s))
        return 0;
    s.calcProprieta();
    s.calcIngombro();
    TelaRegistro tela{{0, 0, 400, 300}};
    FDC fdc(nullptr, &tela, -20, 20, 20, -20);
    s.disegnaSezione(&fdc, 0, 0, 0);
    s.adattaFinestra(0);
    s.disegnaSezione(&fdc, 0, 0, 0.5);
    return 0;
}
