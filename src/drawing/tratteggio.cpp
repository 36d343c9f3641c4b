/*
 * Fills a closed outline with parallel 45-degree lines. The box around the vertices gives a
 * starting corner and a number of lines; each line is then crossed with every edge, and the
 * crossings, taken in pairs along the line, become the segments inside the outline. Nothing is
 * kept between calls.
 */
#include "drawing/tratteggio.h"

#include <algorithm>
#include <cmath>

namespace {
struct Incrocio {
    double x, y, distanza;
};

// The crossing of the hatch line through (bx, by) with slope m and the edge (p1, p2),
// both taken as infinite lines; kept only within the edge's box widened by 0.0001.
bool incrocia(double bx, double by, double m, double x1, double y1, double x2, double y2,
              double& xi, double& yi)
{
    // Both lines are put as ax + by + c = 0 and solved by determinants; the hatch line passes
    // through (bx, by) and (bx + 1, by + m).
    const double a1 = by - (by + m), b1 = (bx + 1) - bx, c1 = bx * (by + m) - (bx + 1) * by;
    const double a2 = y1 - y2, b2 = x2 - x1, c2 = x1 * y2 - x2 * y1;
    const double det = a1 * b2 - a2 * b1;
    // Near zero when the edge runs parallel to the hatch line: it gives no crossing, and the
    // division below is avoided.
    if (std::fabs(det) < 0.0001)
        return false;
    xi = (b1 * c2 - b2 * c1) / det;
    yi = (a2 * c1 - a1 * c2) / det;
    const double tol = 0.0001;
    return xi >= std::min(x1, x2) - tol && xi <= std::max(x1, x2) + tol &&
           yi >= std::min(y1, y2) - tol && yi <= std::max(y1, y2) + tol;
}
}

std::vector<SegmentoTratteggio> segmentiTratteggio(int pendenza, const double* x, const double* y, int n)
{
    std::vector<SegmentoTratteggio> segmenti;
    if (n < 2)
        return segmenti;
    double xmin = 1e6, ymin = 1e6, xmax = -1e6, ymax = -1e6;
    for (int i = 0; i < n; ++i) {
        xmin = std::min(xmin, x[i]), xmax = std::max(xmax, x[i]);
        ymin = std::min(ymin, y[i]), ymax = std::max(ymax, y[i]);
    }
    // Enough lines to pass the far corner: a 30 by 30 box has a diagonal of 42.4, hence 14 lines,
    // while 9 steps of 3.1 already span it. The lines beyond simply find no crossing.
    const int linee = static_cast<int>(std::hypot(xmax - xmin, ymax - ymin) / 3);
    const double m = pendenza ? -1 : 1;
    double bx = xmin, by = pendenza ? ymin : ymax;
    const double passoY = pendenza ? 3.1 : -3.1;
    std::vector<Incrocio> incroci;
    for (int l = 0; l < linee; ++l) {
        bx += 3.1;
        by += passoY;
        // A far point of the line orders the crossings along it.
        const double lx = bx - 10000, ly = pendenza ? by + 10000 : by - 10000;
        incroci.clear();
        for (int i = 0; i + 1 < n; ++i) {
            double xi, yi;
            if (incrocia(bx, by, m, x[i], y[i], x[i + 1], y[i + 1], xi, yi))
                incroci.push_back({xi, yi, std::hypot(xi - lx, yi - ly)});
        }
        const size_t k = incroci.size();
        if (k == 2) {
            segmenti.push_back({incroci[0].x, incroci[0].y, incroci[1].x, incroci[1].y});
            continue;
        }
        if (k != 4 && k != 6 && k != 8)
            continue;
        // Edges come in outline order, not in order along the line. Once sorted, crossings 0-1 and
        // 2-3 bound the inside stretches, and the gap 1-2 stays empty.
        std::stable_sort(incroci.begin(), incroci.end(),
                         [](const Incrocio& a, const Incrocio& b) { return a.distanza < b.distanza; });
        for (size_t i = 0; i + 1 < k; i += 2)
            segmenti.push_back({incroci[i].x, incroci[i].y, incroci[i + 1].x, incroci[i + 1].y});
    }
    return segmenti;
}
