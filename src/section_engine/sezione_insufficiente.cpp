/*
 * Reduces five outcomes of a design record to one verdict: -1 passes, seismic needs 1.
 */
#include "section_engine/sezione_insufficiente.h"

#include "sections/risul_sez2.h"

bool richiedeSezioneMaggiore(const RisulSez2& r)
{
    return !(r.esitoTaglio >= -1 && r.esitoTorsione >= -1 && r.esitoArmaLongTors >= -1 &&
             r.esitoTaglioPiuTorsione >= -1 && r.esitoCompressioneSismica >= 1);
}
