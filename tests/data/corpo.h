#pragma once
// A record's body as bytes, and a record read back from bytes.
#include "foundation/base_file.h"
#include "platform/file_bin.h"

#include <cstdint>
#include <vector>

inline std::vector<uint8_t> corpoDi(BaseFile& record)
{
    FileBin f = FileBin::inMemoria();
    record.scriviDati(f);
    return f.byte();
}

inline int leggiCorpo(BaseFile& record, std::vector<uint8_t> byte)
{
    FileBin f = FileBin::daByte(std::move(byte));
    return record.leggiDati(f);
}

// How many bytes the reader took from the body.
inline long byteLetti(BaseFile& record, std::vector<uint8_t> byte)
{
    FileBin f = FileBin::daByte(std::move(byte));
    record.leggiDati(f);
    return f.posizione();
}
