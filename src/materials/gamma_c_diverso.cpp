/*
 * Asks whether to keep a concrete factor unlike the code's; equal factors take the domandaNoId
 * branch, and only IDYES returns true.
 */
#include "materials/gamma_c_diverso.h"

#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"

bool confermaGammaCDiverso(double gammaC, double gammaCNorma)
{
    const int risposta = gammaC > gammaCNorma ? domandaId(10423, gammaC, gammaCNorma)
                                              : domandaNoId(10423, gammaC, gammaCNorma);
    return risposta == IDYES;
}
