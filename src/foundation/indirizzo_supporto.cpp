/*
 * Reads the address from the profile file, where a missing or empty entry gives the built-in one.
 */
#include "foundation/indirizzo_supporto.h"

#include "foundation/globali.h"
#include "platform/profilo.h"

const char* const indirizzoSupportoPredefinito = "supporto@quzeto.it";

std::string leggiIndirizzoSupporto()
{
    std::string v = leggiProfiloTesto("SUPPORTO", "indirizzo", "", nomeFileIni);
    return v.empty() ? indirizzoSupportoPredefinito : v;
}
