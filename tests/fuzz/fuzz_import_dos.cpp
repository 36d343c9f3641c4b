// A job file of the DOS version imported into a job with every record; the materials each
// import adds are taken out again so that the archive stays small.
#include "fuzz/comune_fuzz.h"
#include "output/lavoro_relazione.h"
#include "shell/import_dos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n)
{
    preparaFuzz();
    static LavoroRelazione* lavoro = new LavoroRelazione;
    static const std::string materiale = lavoro->mate.nomeMaterialeFondazione;
    if (importaDatiDos(fileFuzz(dati, n, "PLINTO.QUZ"), *lavoro)) {
        verificaFuzz(lavoro->datiDime->controllaDati() && lavoro->datiForm->controllaDati()
                         && lavoro->datiVari->controllaDati() && lavoro->datiArma->controllaDati()
                         && lavoro->datiPrez->controllaDati() && lavoro->datiSoll[2]->controllaDati(),
                     "an imported value outside its dialog's range");
        lavoro->archivio.eliminaNome(lavoro->mate.nomeMaterialeFondazione);
        lavoro->mate.nomeMaterialeFondazione = materiale;
    }
    return 0;
}
