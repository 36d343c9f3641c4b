#pragma once
// Fingerprints of bytes: 64-bit FNV-1a, so that a change of any byte changes them, written
// as 16 hexadecimal digits where a file keeps them.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// The fingerprint of no bytes; the bytes of a file taken in blocks go on from the last
// block's value, with the fingerprint of the whole.
constexpr uint64_t fnv1aVuoto = 14695981039346656037ull;

inline uint64_t fnv1a(const uint8_t* byte, size_t n, uint64_t h = fnv1aVuoto)
{
    for (size_t i = 0; i < n; ++i) {
        h ^= byte[i];
        h *= 1099511628211ull;
    }
    return h;
}

inline std::string improntaEsadecimale(uint64_t h)
{
    char testo[17];
    std::snprintf(testo, sizeof testo, "%016llx", static_cast<unsigned long long>(h));
    return testo;
}

// The fingerprint of a file's bytes, read in blocks (a report runs to megabytes, and reading
// it byte by byte cost more than hashing it); empty when unreadable.
std::string improntaFile(const std::string& percorso);
