/*
 * Fills a polygon with parallel 45-degree hatch lines and stores the pieces lying inside it as
 * pairs of end points in the caller's four arrays. tratteggiaPoligono measures the bounding box,
 * takes the range of line numbers from lineeVisibili, then for each line collects the crossings
 * with the edges and joins them two by two. The box alone fixes where a numbered line lies, so the
 * view can drop lines but not move them. Segments beyond capacita are not stored.
 */
#include "foundation/geometria_piana.h"
#include "foundation/intersezione_rette.h"
#include "foundation/vettori.h"

#include <algorithm>
#include <cmath>

namespace {

// Step of the base point along x and y alike, so neighbouring lines are 6.2 apart in intercept and
// about 4.38 apart measured across them.
constexpr double passo = 3.1;
constexpr double margine = 0.0001;
// Crossings kept per hatch line; a line with more than eight gives no segment anyway.
constexpr int maxAttraversamenti = 20;

struct Attraversamenti {
    int n = 0;  // every crossing found, also those beyond the kept ones
    double x[maxAttraversamenti];
    double y[maxAttraversamenti];
};

bool entro(double v, double a, double b)
{
    // The margin keeps crossings on vertical and horizontal edges, where a equals b: with both at
    // 5, a rounded 5.00005 still counts and 5.0002 does not.
    return v >= std::min(a, b) - margine && v <= std::max(a, b) + margine;
}

void cercaAttraversamenti(double bx, double by, double pendenza, const double* x, const double* y,
                          int n, Attraversamenti& a)
{
    // Only edges between consecutive points are tried, so the caller must repeat the first point
    // at the end to close the outline.
    for (int i = 0; i + 1 < n; ++i) {
        double px, py;
        if (!intersecaRette(bx, by, bx + 1.0, by + pendenza, x[i], y[i], x[i + 1], y[i + 1], px, py))
            continue;
        if (!entro(px, x[i], x[i + 1]) || !entro(py, y[i], y[i + 1]))
            continue;
        if (a.n < maxAttraversamenti) {
            a.x[a.n] = px;
            a.y[a.n] = py;
        }
        ++a.n;
    }
}

// Orders the crossings along the hatch line, from its far upper-left end.
void ordinaLungoLinea(double bx, double by, double pendenza, Attraversamenti& a)
{
    // Distance from this point gives the order along the line only while the crossings all lie on
    // the same side of it.
    double lontanoX = bx - 10000.0, lontanoY = by - pendenza * 10000.0;
    double distanze[maxAttraversamenti];
    int indici[maxAttraversamenti];
    for (int i = 0; i < a.n; ++i) {
        distanze[i] = distanza2D(lontanoX, lontanoY, a.x[i], a.y[i]);
        indici[i] = i;
    }
    ordinaIndici(distanze, indici, a.n);
    Attraversamenti ordinati;
    ordinati.n = a.n;
    for (int i = 0; i < a.n; ++i) {
        ordinati.x[i] = a.x[indici[i]];
        ordinati.y[i] = a.y[indici[i]];
    }
    a = ordinati;
}

// The lines are numbered k = 1, 2, ... from the start corner; line k passes through
// (xmin + k passo, y0 - s k passo), so its intercept y - s x is c0 - 2 s k passo.
struct LineeTratteggio {
    double primo, ultimo, salto;
};

LineeTratteggio lineeVisibili(double diagonale, double c0, double s, const VistaTratteggio* vista)
{
    LineeTratteggio l{1, std::floor(diagonale * (1.0 / 3.0)), 1};
    if (vista) {
        double cMin = HUGE_VAL, cMax = -HUGE_VAL;
        for (double vx : {vista->xMin, vista->xMax})
            for (double vy : {vista->yMin, vista->yMax}) {
                cMin = std::min(cMin, vy - s * vx);
                cMax = std::max(cMax, vy - s * vx);
            }
        // Solves c0 - 2 s k passo = c for k at the extreme intercepts of the view's corners;
        // dividing by s equals multiplying, as s is 1 or -1. The sign of s decides which of the
        // two is smaller.
        double kA = s * (c0 - cMin) / (2 * passo), kB = s * (c0 - cMax) / (2 * passo);
        l.primo = std::max(l.primo, std::ceil(std::min(kA, kB)));
        l.ultimo = std::min(l.ultimo, std::floor(std::max(kA, kB)));
        if (vista->passoMinimo > passo)
            l.salto = std::ceil(vista->passoMinimo / passo);
    }
    double conto = (l.ultimo - l.primo) / l.salto + 1;
    if (conto > maxLineeTratteggio)
        l.salto = std::ceil((l.ultimo - l.primo + 1) / maxLineeTratteggio);
    // The same lines whatever part is shown: a thinned hatch keeps its place when panned.
    l.primo = std::ceil(l.primo / l.salto) * l.salto;
    return l;
}

} // namespace

int tratteggiaPoligono(int pendenzaNegativa, const double* x, const double* y, int n,
                       double* xa, double* ya, double* xb, double* yb, int* nSegmenti,
                       int capacita, const VistaTratteggio* vista)
{
    *nSegmenti = 0;
    double xmin = HUGE_VAL, ymin = HUGE_VAL, xmax = -HUGE_VAL, ymax = -HUGE_VAL;
    for (int i = 0; i < n; ++i) {
        xmin = std::min(xmin, x[i]);
        xmax = std::max(xmax, x[i]);
        ymin = std::min(ymin, y[i]);
        ymax = std::max(ymax, y[i]);
    }
    double diagonale = distanza2D(xmin, ymin, xmax, ymax);
    // With no points the box stays infinite and no line count can be derived; the call ends with
    // zero segments.
    if (!std::isfinite(diagonale) || !std::isfinite(xmin + ymin + xmax + ymax))
        return 1;
    double pendenza = pendenzaNegativa ? -1.0 : 1.0;
    double y0 = pendenzaNegativa ? ymin : ymax;
    LineeTratteggio l = lineeVisibili(diagonale, y0 - pendenza * xmin, pendenza, vista);
    for (double k = l.primo; k <= l.ultimo && *nSegmenti < capacita; k += l.salto) {
        double bx = xmin + k * passo, by = y0 - pendenza * k * passo;
        Attraversamenti a;
        cercaAttraversamenti(bx, by, pendenza, x, y, n, a);
        // Crossings pair up only when even in number; a line through a vertex can count it on both
        // edges and end up odd.
        if (a.n != 2 && a.n != 4 && a.n != 6 && a.n != 8)
            continue;
        if (a.n > 2)
            ordinaLungoLinea(bx, by, pendenza, a);
        // Sorted crossings alternate between entering and leaving: four give 0-1 and 2-3, and the
        // gap 1-2 stays empty. One line can give four segments, so capacity is tested here too.
        for (int i = 0; i + 1 < a.n && *nSegmenti < capacita; i += 2) {
            xa[*nSegmenti] = a.x[i];
            ya[*nSegmenti] = a.y[i];
            xb[*nSegmenti] = a.x[i + 1];
            yb[*nSegmenti] = a.y[i + 1];
            ++*nSegmenti;
        }
    }
    return 1;
}
