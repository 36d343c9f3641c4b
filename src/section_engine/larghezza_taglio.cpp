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
    if (livelli == 0)
        livelli = 5;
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
        if ((k == 0 || salto <= 0.1) && b < l.anima && b > 1.0)
            l.anima = b;
        prec = b;
    }
    double xFerri = 0;
    calcB(n, contorno, ybMin, &l.ferri, &xFerri, diagnostiche);
    return l;
}

// The last widths worked out without a message, with everything they were worked from.
struct Ultime {
    ContornoTenuto contorno;
    double ybMin = 0, ybMax = 0;
    LarghezzeTaglio larghezze;
    bool valide = false;

    bool stesse(int n, const Punto2D* const* c, double yMin, double yMax) const
    {
        return valide && ContornoTenuto::stessiBit(ybMin, yMin) && ContornoTenuto::stessiBit(ybMax, yMax) &&
               contorno.stesso(n, c);
    }
};

}  // namespace

LarghezzeTaglio larghezzeTaglio(int n, const Punto2D* const* contorno, double ybMin, double ybMax,
                                Diagnostiche* diagnostiche)
{
    thread_local Ultime ultime;
    if (ultime.stesse(n, contorno, ybMin, ybMax))
        return ultime.larghezze;
    const size_t messaggi = diagnostiche ? diagnostiche->size() : 0;
    const LarghezzeTaglio l = calcola(n, contorno, ybMin, ybMax, diagnostiche);
    ultime.valide = !diagnostiche || diagnostiche->size() == messaggi;
    ultime.contorno.tieni(n, contorno);
    ultime.ybMin = ybMin;
    ultime.ybMax = ybMax;
    ultime.larghezze = l;
    return l;
}
