/*
 * Fallbacks for an archive element that overrides neither operation: both report through
 * erroreVirtuale.
 */
#include "foundation/elem_arc_base_new.h"

#include "foundation/testi.h"

int ElemArcBaseNew::impostaDefault() { return erroreVirtuale("impostaDefault"); }

int ElemArcBaseNew::modificaProprieta(int, std::string&, int)
{
    erroreVirtuale("modificaProprieta");
    return 1;
}
