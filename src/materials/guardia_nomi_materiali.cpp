// The material archive's guard of the names the job uses.
#include "materials/gest_materiali.h"

#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "materials/dati_mate2.h"

#include <strings.h>

// The job's footing material, and the socket's when there is a socket, follow a rename
// and cannot be deleted; nor can the built-in material, which every job falls back on.
bool GestMateriali::controllaModifica(const std::string& nome, bool rinomina,
                                      const std::string& nuovoNome)
{
    if (!rinomina && strcasecmp(nome.c_str(), caricaTesto(10310).c_str()) == 0)
        return false;
    Proprietario* p = proprietario();
    if (!p || !p->datiMate)
        return true;
    if (!p->aggiornaNomeUsato(p->datiMate->nomeMaterialeFondazione, nome, rinomina, nuovoNome))
        return false;
    if (p->bicchierePresente()
        && !p->aggiornaNomeUsato(p->datiMate->nomeMaterialeBicchiere, nome, rinomina, nuovoNome))
        return false;
    return true;
}
