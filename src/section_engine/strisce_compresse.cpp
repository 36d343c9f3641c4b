#include "section_engine/strisce_compresse.h"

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

}  // namespace

StrisceCompresse strisceCompresse(const PianoDeformazione& p, double yMin, double dy, int n, bool blocco,
                                  double limite)
{
    StrisceCompresse s{0, n};
    if (!(dy > 0))
        return s;
    if (p.curvatura > 0) {
        s.ultimo = 0;
        while (s.ultimo < n && !scarica(p, yMin, dy, s.ultimo, 1, blocco, limite))
            ++s.ultimo;
    } else if (p.curvatura < 0) {
        s.primo = n;
        while (s.primo > 0 && !scarica(p, yMin, dy, s.primo - 1, -1, blocco, limite))
            --s.primo;
    }
    return s;
}
