#include "section_engine/strisce_compresse.h"

#include <cmath>

namespace {

// Whether strip i, and with it every strip beyond it away from the compressed end (verso
// +1: the compressed end is below), carries nothing. The levels are worked as the
// integration works them: rounding keeps them in order, so a strip whose edge toward the
// compressed end is past the limit (the block cuts a strip at its edges), or without the
// block whose centre is in tension, has every strip beyond past it too.
bool scarica(const PianoDeformazione& p, double yMin, double dy, int i, int verso, bool blocco, double limite)
{
    const double y = yMin + dy / 2 + i * dy;
    if (!blocco)
        return p.deformazione(y) >= 0;
    return p.deformazione(verso > 0 ? y - dy / 2 : y + dy / 2) > limite;
}

// The first of the strips 0..n at which a test that turns once, from false to true, is
// true (n: none), sought from the guess e; the guess sets the cost only, the answer is the
// walk's from either end.
template <class Test>
int primoVero(double e, int n, Test vero)
{
    int i = !(e > 0) ? 0 : e >= n ? n : static_cast<int>(e);
    while (i < n && !vero(i))
        ++i;
    while (i > 0 && vero(i - 1))
        --i;
    return i;
}

}  // namespace

StrisceCompresse strisceCompresse(const PianoDeformazione& p, double yMin, double dy, int n, bool blocco,
                                  double limite)
{
    StrisceCompresse s{0, n};
    if (!(dy > 0) || !(p.curvatura > 0 || p.curvatura < 0))
        return s;
    // The guess: the strip at the level where the strain reaches the block's limit, or 0.
    const double yLimite = ((blocco ? limite : 0) - p.deformOrigine) / p.curvatura;
    const double e = std::ceil((yLimite - yMin) / dy - (blocco ? (p.curvatura > 0 ? 0 : 1) : 0.5));
    if (p.curvatura > 0)
        s.ultimo = primoVero(e, n, [&](int i) { return scarica(p, yMin, dy, i, 1, blocco, limite); });
    else
        s.primo = primoVero(e, n, [&](int i) { return !scarica(p, yMin, dy, i, -1, blocco, limite); });
    return s;
}
