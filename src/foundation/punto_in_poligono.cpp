// The point-in-polygon tests of the plane geometry: the edges against the tolerance, then
// the even-odd rule.
#include "foundation/geometria_piana.h"
#include "foundation/segmenti.h"

namespace {

bool suUnLato(double px, double py, const double* x, const double* y, int n, double tolleranza)
{
    for (int i = 0; i + 1 < n; ++i)
        if (puntoSuSegmento(px, py, x[i], y[i], x[i + 1], y[i + 1], static_cast<float>(tolleranza)))
            return true;
    return false;
}

} // namespace

// Even-odd rule on the horizontal through the point, over the n vertices as a ring.
int dentroPariDispari(double px, double py, const double* x, const double* y, int n)
{
    int dentro = 0;
    for (int j = 0, k = n - 1; j < n; k = j++) {
        bool attraversa = (py > y[j] && py <= y[k]) || (py > y[k] && py <= y[j]);
        if (attraversa && px > x[j] + (py - y[j]) / (y[k] - y[j]) * (x[k] - x[j]))
            dentro = !dentro;
    }
    return dentro;
}

int puntoInPoligono(double px, double py, const double* x, const double* y, int n, double tolleranza)
{
    if (suUnLato(px, py, x, y, n, tolleranza))
        return 1;
    return dentroPariDispari(px, py, x, y, n);
}

int puntoInternoPoligono(double px, double py, const double* x, const double* y, int n,
                         double tolleranza)
{
    if (suUnLato(px, py, x, y, n, tolleranza))
        return 0;
    return dentroPariDispari(px, py, x, y, n);
}
