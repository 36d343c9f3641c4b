#include "foundation/memoria_libera.h"

// Any header of the C library names it (__GLIBC__) before the test below.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void restituisciMemoriaLibera()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
