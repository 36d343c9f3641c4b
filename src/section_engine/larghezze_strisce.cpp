/*
 * Keeps strip widths for up to eight outlines. prepara chooses the set that striscia then reads,
 * so it must come first; each width is worked out by calcB when first asked for.
 */
#include "section_engine/larghezze_strisce.h"

#include "section_engine/geometria_sezione.h"

namespace {
// calcB reports an outline crossing a level 50 times or more; an outline with fewer sides
// cannot, so keeping its widths never drops a report.
constexpr int maxLatiTenuti = 48;
} // namespace

bool LarghezzeStrisce::Strisce::uguale(int nn, const Punto2D* const* c, double y0, double hh,
                                       int s) const
{
    if (nn != static_cast<int>(vertici.size()) || y0 != yMin || hh != h || s != strisce)
        return false;
    for (int i = 0; i < nn; ++i)
        if (c[i]->x != vertici[i].x || c[i]->y != vertici[i].y)
            return false;
    return true;
}

void LarghezzeStrisce::prepara(int nn, const Punto2D* const* c, double y0, double hh, int s,
                               Diagnostiche* d, uint64_t f)
{
    // Set ahead of the shortcut, so that an unchanged outline still reports to the present
    // caller's list.
    diagnostiche = d;
    // Only the pointer and number are compared, so points changed in place need a new number.
    if (f != 0 && f == forma && nn == n && c == contorno && y0 == yMin && hh == h && s == strisce)
        return;
    forma = f;
    yMin = y0;
    h = hh;
    strisce = s;
    n = nn;
    contorno = c;
    corrente = -1;
    if (nn - 1 > maxLatiTenuti || s <= 0)
        return;
    for (int k = 0; k < static_cast<int>(tenute.size()); ++k)
        if (tenute[k].uguale(nn, c, y0, hh, s)) {
            corrente = k;
            return;
        }
    // The sets are replaced in turn, whichever was used last.
    corrente = prossima;
    prossima = (prossima + 1) % static_cast<int>(tenute.size());
    Strisce& t = tenute[corrente];
    t.yMin = y0;
    t.h = hh;
    t.strisce = s;
    t.vertici.resize(nn);
    // The points are copied, since the caller may rewrite its own array before the next
    // comparison.
    for (int i = 0; i < nn; ++i)
        t.vertici[i] = *c[i];
    t.b.assign(s, 0.0);
    t.xc.assign(s, 0.0);
    t.pronta.assign(s, 0);
}

void LarghezzeStrisce::calcola(double y, double& b, double& xc)
{
    calcB(n, contorno, y, &b, &xc, diagnostiche);
}
