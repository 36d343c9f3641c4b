#include "foundation/errore_scrittura.h"

#include "foundation/testi.h"
#include "platform/scrittura_sicura.h"

#include <cerrno>

int causaErroreScrittura(int errore)
{
    switch (errore) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return 21455;
    case EROFS:
    case EACCES:
    case EPERM:
        return 21456;
    case ENAMETOOLONG:
        return 21471;
    case ENOTDIR:
    case ELOOP:
        return 21448;
    case ENOENT:
        return 21474;
    default:
        return 0;
    }
}

namespace {

// The box of its own for a full disk and for a folder that cannot be written, which say
// what to do; the cause as a phrase for the others.
bool spiega(const std::string& percorso, int errore, int discoPieno, int nonScrivibile, int altraCausa)
{
    const int causa = causaErroreScrittura(errore);
    if (causa == 21455)
        erroreId(discoPieno, percorso);
    else if (causa == 21456)
        erroreId(nonScrivibile, percorso);
    else if (causa)
        erroreId(altraCausa, percorso, caricaTesto(causa));
    return causa != 0;
}

}  // namespace

bool spiegaErroreScrittura(const std::string& percorso, int errore)
{
    return spiega(percorso, errore, 21607, 21608, 21449);
}

bool spiegaErroreCartella(const std::string& cartella, int errore)
{
    return spiega(cartella, errore, 21609, 21621, 21473);
}

void erroreScritturaFile(const std::string& percorso)
{
    if (!spiegaErroreScrittura(percorso, erroreUltimaScrittura()))
        erroreId(10317, percorso);
}
