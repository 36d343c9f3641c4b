/*
 * Writes both records to memory files and compares the bytes; members outside the body do not
 * count.
 */
#include "data/corpo_uguale.h"

#include "foundation/base_file.h"
#include "platform/file_bin.h"

bool stessoCorpo(BaseFile& a, BaseFile& b)
{
    FileBin fa = FileBin::inMemoria();
    FileBin fb = FileBin::inMemoria();
    a.scriviDati(fa);
    b.scriviDati(fb);
    return fa.byte() == fb.byte();
}
