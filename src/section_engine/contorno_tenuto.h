#pragma once
// An outline kept as it was given, so that a figure worked out from it is handed back for a
// later outline that is the same one bit for bit (a coordinate of -0 is not taken for 0).
#include "foundation/diagnostica.h"
#include "foundation/punto2d.h"
#include "foundation/stessi_bit.h"

#include <cstddef>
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
private:
    std::vector<Punto2D> punti_;
};

// The last figure worked out from an outline of n vertices between the levels lo and hi,
// kept with all three unless working it out had something to say: calcola(n, c, lo, hi, dg)
// runs only for an outline or levels other than those, bit for bit.
template <class Figura>
class FiguraTenuta {
public:
    template <class Calcola>
    Figura di(int n, const Punto2D* const* c, double lo, double hi, Diagnostiche* dg, Calcola calcola)
    {
        if (valida_ && stessiBit(lo_, lo) && stessiBit(hi_, hi) && contorno_.stesso(n, c))
            return figura_;
        const size_t messaggi = dg ? dg->size() : 0;
        figura_ = calcola(n, c, lo, hi, dg);
        valida_ = !dg || dg->size() == messaggi;
        contorno_.tieni(n, c);
        lo_ = lo;
        hi_ = hi;
        return figura_;
    }

private:
    ContornoTenuto contorno_;
    double lo_ = 0, hi_ = 0;
    Figura figura_{};
    bool valida_ = false;
};
