// The job data file "dati.qz2" read into a job with every record: what is taken is written
// and read back to the same bytes; what is refused leaves the job as it was.
#include "fuzz/comune_fuzz.h"
#include "output/lavoro_relazione.h"
#include "platform/file_bin.h"
#include "shell/file_dati_lavoro.h"

namespace {
std::vector<uint8_t> salva(Proprietario& p)
{
    FileBin f = FileBin::inMemoria();
    FileDatiLavoro::di(p).scrivi(f);
    return f.byte();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n)
{
    preparaFuzz();
    static LavoroRelazione* lavoro = new LavoroRelazione;
    static const std::vector<uint8_t> iniziale = salva(*lavoro);
    // The file as the job's loader reads it: the data version first, then the records.
    FileBin f = FileBin::daByte(std::vector<uint8_t>(dati, dati + n));
    float versione = 0;
    if (!f.leggiFloat(versione) || !(versione <= 5.0f))
        return 0;
    if (!FileDatiLavoro::di(*lavoro).leggi(f)) {
        verificaFuzz(salva(*lavoro) == iniziale, "a refused job file changed the job");
        return 0;
    }
    const std::vector<uint8_t> scritto = salva(*lavoro);
    FileBin g = FileBin::daByte(scritto);
    verificaFuzz(FileDatiLavoro::di(*lavoro).leggi(g) == 1, "a job file written is read");
    verificaFuzz(salva(*lavoro) == scritto, "a job file written reads back to other bytes");
    FileBin h = FileBin::daByte(iniziale);
    FileDatiLavoro::di(*lavoro).leggi(h);
    return 0;
}
