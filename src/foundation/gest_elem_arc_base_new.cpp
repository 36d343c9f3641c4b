/*
 * Opens the archive dialog through one callback shared by all managers; until it is set, a request
 * is reported as an error and counts as cancelled.
 */
#include "foundation/gest_elem_arc_base_new.h"

#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"

namespace {
// The static is built on the first call, so the callback can be set even during static
// initialisation.
GestElemArcBaseNew::ApriDialogo& apertura()
{
    static GestElemArcBaseNew::ApriDialogo apri;
    return apri;
}
}

GestElemArcBaseNew::GestElemArcBaseNew(Proprietario* proprietario)
    : GestElemBase2(proprietario, 1)
{
}

void GestElemArcBaseNew::impostaApriDialogo(ApriDialogo apri)
{
    apertura() = std::move(apri);
}

int GestElemArcBaseNew::apriDialogoArchivio(int pulsanteIndietro, int nascondiPulsantiFile,
                                            int selezione)
{
    if (!apertura()) {
        erroreVirtuale("apriDialogoArchivio");
        return IDCANCEL;
    }
    return apertura()(*this, pulsanteIndietro, nascondiPulsantiFile, selezione);
}

void GestElemArcBaseNew::impostaNomeScelto(const std::string& nome)
{
    nomeScelto_ = taglioCaratteri(nome, lunghezzaNomeScelto);
}
