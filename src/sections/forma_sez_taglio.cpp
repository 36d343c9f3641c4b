// Shear areas by strips: A = I² / ∫ S(y)² / b(y) dy, with S the static moment of the
// part above the strip about the centroid and b the width at the strip.
#include "sections/forma_sez.h"
#include "sections/geometria_poligono.h"

#include <algorithm>
#include <cmath>
#include <vector>

// A shape with no strip to integrate (lower than one strip) or no width anywhere has no
// shear area: 0, rather than a division by zero.
double FormaSez::calcAreaTaglio(double inerzia) const
{
    if (nVertici < 2)
        return 0;
    double y1, y2;
    estremiY(y1, y2);
    double x0, y0, a;
    calcAreaBaricentro(vertici.data(), nVertici, x0, y0, a);
    double h = y2 - y1;
    double s = std::min(0.2 * distanzaMinimaVertici(), 1.0);
    // Compared as a double first: a huge, infinite or undefined ratio never reaches the int.
    double strisce = h / s;
    if (!(strisce >= 1))
        return 0;
    int n = strisce >= 500 ? 500 : static_cast<int>(strisce);
    double dy = h / n;

    // Widths at the strip centres, so that each static moment sums known values.
    std::vector<double> larghezze(n);
    for (int k = 0; k < n; ++k)
        larghezze[k] = calcLarghezza(y1 - dy / 2 + (k + 1) * dy);
    double q = 0;
    for (int k = 0; k < n; ++k) {
        double y = y1 - dy / 2 + (k + 1) * dy;
        double w = larghezze[k];
        double statico = 0;
        for (int m = k; m < n; ++m) {
            double ym = y + (m - k) * dy;
            if (ym >= y2)
                break;
            statico += larghezze[m] * dy * (ym - y0);
        }
        if (std::fabs(w) >= 0.0001)
            q += statico * statico * dy / w;
    }
    if (q == 0)
        return 0;
    return inerzia * inerzia / q;
}

// The same across the other axis, on the outline turned by 90 degrees; the outline is
// given back exactly as it was.
double FormaSez::calcAreaTaglioX(double inerzia)
{
    auto salvati = vertici;
    ruotaVertici(90);
    double a = calcAreaTaglio(inerzia);
    vertici = salvati;
    return a;
}

double FormaSez::calcLarghezza(double y) const
{
    std::vector<double> incroci;
    incroci.reserve(maxVerticiSezione);
    for (int j = 0; j + 1 < nVertici; ++j) {
        const Vertice& p = vertici[j];
        const Vertice& q = vertici[j + 1];
        if (std::fabs(q.y - p.y) < 1e-4)
            continue;
        double x = p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
        bool dentroX = x >= std::min(p.x, q.x) - 1e-4 && x <= std::max(p.x, q.x) + 1e-4;
        bool dentroY = y >= std::min(p.y, q.y) - 1e-4 && y <= std::max(p.y, q.y) + 1e-4;
        if (dentroX && dentroY)
            incroci.push_back(x);
    }
    std::sort(incroci.begin(), incroci.end());
    double b = 0;
    for (size_t i = 0; i + 1 < incroci.size(); i += 2)
        b += incroci[i + 1] - incroci[i];
    return b;
}
