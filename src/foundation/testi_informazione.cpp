/*
 * Shows a ready text in an information box and returns the box's answer.
 */
#include "foundation/testi_informazione.h"

#include "foundation/globali.h"
#include "platform/interfaccia_utente.h"

int informazioneTesto(const std::string& testo)
{
    return interfacciaUtente().mostraBox(TipoBox::Informazione, titoloAvviso, testo);
}
