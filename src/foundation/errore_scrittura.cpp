#include "foundation/errore_scrittura.h"

#include "foundation/testi.h"
#include "platform/scrittura_sicura.h"

#include <cerrno>

bool spiegaErroreScrittura(const std::string& percorso, int errore)
{
    switch (errore) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        erroreId(21607, percorso);
        return true;
    case EROFS:
    case EACCES:
    case EPERM:
        erroreId(21608, percorso);
        return true;
    default:
        return false;
    }
}

void erroreScritturaFile(const std::string& percorso)
{
    if (!spiegaErroreScrittura(percorso, erroreUltimaScrittura()))
        erroreId(10317, percorso);
}
