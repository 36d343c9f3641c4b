#pragma once
// The same double bit for bit: -0 is not taken for 0, and a NaN is the same NaN. What a value
// kept for its inputs is compared by, so that it is handed back only where working it out
// again would give the same bits.
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

inline bool stessiBit(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// The same list of doubles, each bit for bit.
inline bool stessiBit(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}
