#pragma once
// The same double bit for bit: -0 is not taken for 0, and a NaN is the same NaN. What a value
// kept for its inputs is compared by, so that it is handed back only where working it out
// again would give the same bits.
#include <bit>
#include <cstdint>

inline bool stessiBit(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}
