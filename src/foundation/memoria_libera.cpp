#include "foundation/memoria_libera.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void restituisciMemoriaLibera()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
