#include "section_engine/larghezze_strisce.h"

#include "section_engine/geometria_sezione.h"

namespace {
// calcB reports an outline crossing a level 50 times or more; an outline with fewer sides
// cannot, so keeping its widths never drops a report.
constexpr int maxLatiTenuti = 48;
} // namespace

bool LarghezzeStrisce::uguale(int nn, const Punto2D* const* c, double y0, double hh,
                              int s) const
{
    if (nn != static_cast<int>(vertici.size()) || y0 != yMin || hh != h || s != strisce)
        return false;
    for (int i = 0; i < nn; ++i)
        if (c[i]->x != vertici[i].x || c[i]->y != vertici[i].y)
            return false;
    return true;
}

void LarghezzeStrisce::prepara(int nn, const Punto2D* const* c, double y0, double hh, int s)
{
    n = nn;
    contorno = c;
    tenute = nn - 1 <= maxLatiTenuti && s > 0;
    if (!tenute || uguale(nn, c, y0, hh, s))
        return;
    yMin = y0;
    h = hh;
    strisce = s;
    vertici.resize(nn);
    for (int i = 0; i < nn; ++i)
        vertici[i] = *c[i];
    b.assign(s, 0.0);
    xc.assign(s, 0.0);
    pronta.assign(s, 0);
}

void LarghezzeStrisce::striscia(int i, double y, double& bi, double& xci)
{
    if (!tenute) {
        calcB(n, contorno, y, &bi, &xci);
        return;
    }
    if (!pronta[i]) {
        calcB(n, contorno, y, &b[i], &xc[i]);
        pronta[i] = 1;
    }
    bi = b[i];
    xci = xc[i];
}
