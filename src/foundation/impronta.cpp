/*
 * Hashes a file in blocks of 65536 bytes, carrying the value from one to the next.
 */
#include "foundation/impronta.h"

#include <fstream>
#include <vector>

std::string improntaFile(const std::string& percorso)
{
    std::ifstream in(percorso, std::ios::binary);
    if (!in)
        return {};
    std::vector<char> blocco(1 << 16);
    uint64_t h = fnv1aVuoto;
    // The last, shorter block makes read fail, so gcount lets its bytes in.
    while (in.read(blocco.data(), static_cast<std::streamsize>(blocco.size())) || in.gcount() > 0)
        h = fnv1a(reinterpret_cast<const uint8_t*>(blocco.data()), static_cast<size_t>(in.gcount()), h);
    if (in.bad())
        return {};
    return improntaEsadecimale(h);
}
