#include "foundation/geometria_piana.h"
#include "foundation/intersezione_rette.h"

#include <cmath>
#include <numbers>

namespace {

// The cutting line's frame: origin at its first point, turned so that the ordinate v is
// the signed distance from the line, positive on its right-hand side.
struct Riferimento {
    double x0, y0, c, s;

    void inLinea(double x, double y, double& u, double& v) const
    {
        double dx = x - x0, dy = y - y0;
        u = dx * c + dy * s;
        v = -dx * s + dy * c;
    }
    void inPiano(double u, double v, double& x, double& y) const
    {
        x = x0 + u * c - v * s;
        y = y0 + u * s + v * c;
    }
};

constexpr double vicinoAllaLinea = 0.001;
// Abscissa of a crossing that could not be found (edge parallel to the cut, away from it).
constexpr double nessunaIntersezione = -123000.0;

struct Uscita {
    int n = 0;
    double* x;
    double* y;

    void aggiungi(double px, double py) { x[n] = px; y[n] = py; ++n; }
    bool finisceCon(double px, double py) const { return n > 0 && x[n - 1] == px && y[n - 1] == py; }
    bool iniziaCon(double px, double py) const { return n > 0 && x[0] == px && y[0] == py; }
};

void aggiungiAttraversamento(const Riferimento& r, double ui, double vi, double uj, double vj,
                             double d, Uscita& out)
{
    double u, v;
    if (!intersecaRette(ui, vi, uj, vj, -10.0, d, 10.0, d, u, v)) {
        if (std::fabs(vi - d) < vicinoAllaLinea) {
            u = ui; v = vi;
        } else if (std::fabs(vj - d) < vicinoAllaLinea) {
            u = uj; v = vj;
        } else {
            u = nessunaIntersezione; v = d;
        }
    }
    double x, y;
    r.inPiano(u, v, x, y);
    out.aggiungi(x, y);
}

} // namespace

void tagliaPoligono(int n, const double* x, const double* y,
                    double x1, double y1, double x2, double y2, double d,
                    int* nOut, double* xOut, double* yOut)
{
    double a = std::atan2(y2 - y1, x2 - x1) - std::numbers::pi;
    Riferimento r{x1, y1, std::cos(a), std::sin(a)};
    Uscita out{0, xOut, yOut};
    for (int i = 0; i + 1 < n; ++i) {
        double ui, vi, uj, vj;
        r.inLinea(x[i], y[i], ui, vi);
        r.inLinea(x[i + 1], y[i + 1], uj, vj);
        bool oltreI = vi > d, oltreJ = vj > d;
        if (!oltreI && oltreJ) {
            // A start exactly on the line is its own crossing: dropping it would cut away
            // the part it bounds (a square cut along its diagonal kept only a sliver).
            if (vi < d)
                aggiungiAttraversamento(r, ui, vi, uj, vj, d, out);
            else if (vi == d && !out.finisceCon(x[i], y[i]))
                out.aggiungi(x[i], y[i]);
            if (!out.iniziaCon(x[i + 1], y[i + 1]))
                out.aggiungi(x[i + 1], y[i + 1]);
        } else if (oltreI && oltreJ) {
            if (!out.finisceCon(x[i], y[i]))
                out.aggiungi(x[i], y[i]);
            if (!out.iniziaCon(x[i + 1], y[i + 1]))
                out.aggiungi(x[i + 1], y[i + 1]);
        } else if (oltreI) {
            if (!out.finisceCon(x[i], y[i]))
                out.aggiungi(x[i], y[i]);
            if (vj < d)
                aggiungiAttraversamento(r, ui, vi, uj, vj, d, out);
            else if (vj == d && !out.iniziaCon(x[i + 1], y[i + 1]))
                out.aggiungi(x[i + 1], y[i + 1]);
        }
    }
    // Nothing beyond the line: an empty result, never a copy of a point never produced.
    if (out.n > 0)
        out.aggiungi(xOut[0], yOut[0]);
    *nOut = out.n;
}
