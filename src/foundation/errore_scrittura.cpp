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
    default:
        return 0;
    }
}

bool spiegaErroreScrittura(const std::string& percorso, int errore)
{
    const int causa = causaErroreScrittura(errore);
    if (causa)
        erroreId(causa == 21455 ? 21607 : 21608, percorso);
    return causa != 0;
}

bool spiegaErroreCartella(const std::string& cartella, int errore)
{
    const int causa = causaErroreScrittura(errore);
    if (causa)
        erroreId(causa == 21455 ? 21609 : 21621, cartella);
    return causa != 0;
}

void erroreScritturaFile(const std::string& percorso)
{
    if (!spiegaErroreScrittura(percorso, erroreUltimaScrittura()))
        erroreId(10317, percorso);
}
