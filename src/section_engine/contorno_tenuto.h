#pragma once
// An outline kept as it was given, so that a figure worked out from it is handed back for a
// later outline that is the same one bit for bit (a coordinate of -0 is not taken for 0).
#include "foundation/punto2d.h"

#include <bit>
#include <cstdint>
#include <vector>

class ContornoTenuto {
public:
    bool stesso(int n, const Punto2D* const* c) const
    {
        if (static_cast<int>(punti_.size()) != n)
            return false;
        for (int i = 0; i < n; ++i)
            if (!stessiBit(punti_[static_cast<size_t>(i)].x, c[i]->x) ||
                !stessiBit(punti_[static_cast<size_t>(i)].y, c[i]->y))
                return false;
        return true;
    }
    void tieni(int n, const Punto2D* const* c)
    {
        punti_.resize(static_cast<size_t>(n > 0 ? n : 0));
        for (int i = 0; i < n; ++i)
            punti_[static_cast<size_t>(i)] = *c[i];
    }
    static bool stessiBit(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

private:
    std::vector<Punto2D> punti_;
};
