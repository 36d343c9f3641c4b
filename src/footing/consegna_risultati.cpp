/*
 * Carries the laid bars and the bent-bar flag from one results record to the next through a single
 * field list, the lambda passed in deciding which side is assigned.
 */
#include "footing/consegna_risultati.h"

#include "footing/risul_quz.h"

namespace {

// Each value beside its place in the results, listed once for both ways.
template <class C, class R, class F>
void coppie(C& c, R& r, F f)
{
    // Index 0 pairs with the x results and 1 with the y results, whichever way the copy goes.
    for (size_t k = 0; k < 2; ++k) {
        auto& b = c.barre[k];
        auto& d = k == 0 ? r.risulDirX : r.risulDirY;
        f(b.numStaffoni, d.numStaffoni);
        f(b.diamStaffoni, d.diamStaffoni);
        f(b.numDritti, d.numDritti);
        f(b.diamDritti, d.diamDritti);
    }
    f(c.troppiPiegatiTaglio, r.troppiPiegatiTaglio);
}

}  // namespace

ConsegnaRisultati ConsegnaRisultati::di(const RisulQuz& r)
{
    ConsegnaRisultati c;
    coppie(c, r, [](auto& a, const auto& b) { a = b; });
    return c;
}

void ConsegnaRisultati::scriviIn(RisulQuz& r) const
{
    coppie(*this, r, [](const auto& a, auto& b) { b = a; });
}
