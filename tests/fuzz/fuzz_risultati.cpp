// The results files the report reads ("risult.ris" and "risultBicc.ris", or "risultAggiunti.ris"),
// then the report or the results summary written from them. Bytes 0-1 split the rest of the
// input between the two files; byte 2 chooses the report (bit 0 clear) or the summary (set),
// and with bit 1 set the second part is the lists beside the results, from their count on,
// after the header that binds them to the first part (so that their values are read).
#include "footing/risul_aggiunti.h"
#include "footing/risul_bicc.h"
#include "fuzz/comune_fuzz.h"
#include "output/lavoro_relazione.h"

#include <filesystem>
#include <fstream>
#include <vector>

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
    const uint8_t* secondo = dati + 3 + taglio;
    if (dati[2] & 2) {
        std::vector<uint8_t> liste = risul_aggiunti::immagine({}, std::vector<uint8_t>(dati + 3, secondo));
        liste.resize(liste.size() - 4);  // the count of lists comes from the input
        liste.insert(liste.end(), secondo, dati + n);
        scrivi(risul_aggiunti::nomeFile(lavoro->dirDatiLavoro), liste.data(), liste.size());
        scrivi(RisulBicc::nomeFile(lavoro->dirDatiLavoro), secondo, 0);
    } else {
        std::filesystem::remove(risul_aggiunti::nomeFile(lavoro->dirDatiLavoro));
        scrivi(RisulBicc::nomeFile(lavoro->dirDatiLavoro), secondo, resto - taglio);
    }
    relazione->scriviRelazione(dati[2] % 2);
    return 0;
}
