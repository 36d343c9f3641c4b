/*
 * Compares the two records before assigning, because afterwards they would match and the change
 * would go unmarked.
 */
#include "data/riporta_dati_vari.h"

#include "data/corpo_uguale.h"
#include "data/dati_vari.h"
#include "foundation/proprietario.h"

void riportaDatiVari(DatiVari& dati, DatiVari& copia)
{
    if (stessoCorpo(copia, dati))
        return;
    dati = copia;
    if (dati.proprietario)
        dati.proprietario->segnaModificato();
}
