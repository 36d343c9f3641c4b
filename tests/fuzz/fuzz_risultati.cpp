// The results files the report reads ("risult.ris" and "risultBicc.ris"), then the report
// or the results summary written from them. Bytes 0-1 split the rest of the input between
// the two files; byte 2 chooses the report (even) or the summary (odd).
#include "footing/risul_bicc.h"
#include "fuzz/comune_fuzz.h"
#include "output/lavoro_relazione.h"

#include <fstream>

namespace {
void scrivi(const std::string& percorso, const uint8_t* b, size_t k)
{
    std::ofstream(percorso, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(b), static_cast<std::streamsize>(k));
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n)
{
    preparaFuzz();
    static LavoroRelazione* lavoro = new LavoroRelazione;
    static OutQuzetRtf* relazione = new OutQuzetRtf(lavoro);
    if (n < 3)
        return 0;
    const size_t resto = n - 3;
    const size_t taglio = (dati[0] | size_t(dati[1]) << 8) % (resto + 1);
    scrivi(RisulQuz::nomeFile(lavoro->dirDatiLavoro), dati + 3, taglio);
    scrivi(RisulBicc::nomeFile(lavoro->dirDatiLavoro), dati + 3 + taglio, resto - taglio);
    relazione->scriviRelazione(dati[2] % 2);
    return 0;
}
