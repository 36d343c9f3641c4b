/*
 * Finds the least width by sampling calcB just below and above each vertex level inside the band,
 * and just within its ends. FiguraTenuta keeps the last result for each thread.
 */
#include "section_engine/larghezza_minima.h"

#include "section_engine/contorno_tenuto.h"
#include "section_engine/geometria_sezione.h"

#include <algorithm>
#include <vector>

namespace {

double calcola(int n, const Punto2D* const* v, double lo, double hi, Diagnostiche* dg)
{
    // The offset grows with the band, and keeps the samples off the vertex levels, where a
    // horizontal side makes the width jump.
    const double eps = 1e-9 * std::max(hi - lo, 1.0);
    std::vector<double> livelli{lo + eps, hi - eps};
    for (int i = 0; i < n; ++i)
        for (double y : {v[i]->y - eps, v[i]->y + eps})
            if (y > lo && y < hi)
                livelli.push_back(y);
    double minima = 1e300;
    for (double y : livelli) {
        double b = 0, xc = 0;
        calcB(n, v, y, &b, &xc, dg);
        minima = std::min(minima, b);
    }
    return minima;
}

}  // namespace

double larghezzaMinima(int n, const Punto2D* const* v, double lo, double hi, Diagnostiche* dg)
{
    thread_local FiguraTenuta<double> ultima;
    return ultima.di(n, v, lo, hi, dg, calcola);
}
