/*
 * Samples widths with calcB to find the web, then takes the width at the lowest bars; the last
 * result is kept for each thread.
 */
#include "section_engine/larghezza_taglio.h"

#include "section_engine/contorno_tenuto.h"
#include "section_engine/geometria_sezione.h"

#include <cmath>

namespace {

LarghezzeTaglio calcola(int n, const Punto2D* const* contorno, double ybMin, double ybMax,
                        Diagnostiche* diagnostiche)
{
    LarghezzeTaglio l;
    int livelli = static_cast<int>(2 * (ybMax - ybMin));
    // A band under half a centimetre truncates to 0, which would divide by zero below.
    if (livelli == 0)
        livelli = 5;
    // Starting half a step low puts each sample mid-strip: 0 to 10 gives 0.25, 0.75 and so on.
    double passo = (ybMax - ybMin) / livelli, y = ybMin - passo / 2, prec = 0;
    for (int k = 0; k < livelli; ++k) {
        y += passo;
        double b = 0, xc = 0, salto = 0;
        calcB(n, contorno, y, &b, &xc, diagnostiche);
        if (b == 0) {
            b = 5.0;
            salto = 1.0;
        } else {
            salto = std::fabs(prec - b) / b;
        }
        // The first level has no predecessor, so its jump is ignored.
        if ((k == 0 || salto <= 0.1) && b < l.anima && b > 1.0)
            l.anima = b;
        prec = b;
    }
    double xFerri = 0;
    calcB(n, contorno, ybMin, &l.ferri, &xFerri, diagnostiche);
    return l;
}

}  // namespace

LarghezzeTaglio larghezzeTaglio(int n, const Punto2D* const* contorno, double ybMin, double ybMax,
                                Diagnostiche* diagnostiche)
{
    thread_local FiguraTenuta<LarghezzeTaglio> ultime;
    return ultime.di(n, contorno, ybMin, ybMax, diagnostiche, calcola);
}
