#include "foundation/geometria_piana.h"
#include "foundation/intersezione_rette.h"
#include "foundation/vettori.h"

#include <algorithm>

namespace {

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
    return v >= std::min(a, b) - margine && v <= std::max(a, b) + margine;
}

void cercaAttraversamenti(double bx, double by, double pendenza, const double* x, const double* y,
                          int n, Attraversamenti& a)
{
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

} // namespace

int tratteggiaPoligono(int pendenzaNegativa, const double* x, const double* y, int n,
                       double* xa, double* ya, double* xb, double* yb, int* nSegmenti,
                       int capacita)
{
    double xmin = 1e6, ymin = 1e6, xmax = -1e6, ymax = -1e6;
    for (int i = 0; i < n; ++i) {
        xmin = std::min(xmin, x[i]);
        xmax = std::max(xmax, x[i]);
        ymin = std::min(ymin, y[i]);
        ymax = std::max(ymax, y[i]);
    }
    int linee = static_cast<int>(distanza2D(xmin, ymin, xmax, ymax) * (1.0 / 3.0));
    double pendenza = pendenzaNegativa ? -1.0 : 1.0;
    double bx = xmin, by = pendenzaNegativa ? ymin : ymax;
    *nSegmenti = 0;
    for (int l = 0; l < linee; ++l) {
        bx += passo;
        by -= pendenza * passo;
        Attraversamenti a;
        cercaAttraversamenti(bx, by, pendenza, x, y, n, a);
        if (a.n != 2 && a.n != 4 && a.n != 6 && a.n != 8)
            continue;
        if (a.n > 2)
            ordinaLungoLinea(bx, by, pendenza, a);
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
