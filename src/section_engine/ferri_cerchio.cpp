/*
 * Spaces bars evenly round a circle, writing into points the caller must already have from slot
 * *primo on.
 */
#include "section_engine/geometria_sezione.h"

#include <cmath>
#include <numbers>

void posizionaFerriCerchio(double raggio, double diametro, double passo, double copriferro,
                           const int* primo, int* nFerri, Punto2D* const* coordFerri)
{
    // The diameter is in mm and the rest in cm, so 0.05 times it is the bar's radius.
    double r = raggio - copriferro - 0.05 * diametro;
    int n = 0;
    if (passo > 0.0) {
        n = static_cast<int>(2.0 * std::numbers::pi * r / (passo + 0.1 * diametro)) - 1;
        if (n < 1)
            n = 0;
    } else if (passo < 0.0) {
        n = -static_cast<int>(passo);  // the spacing argument carries the count
    }
    *nFerri = n;
    for (int i = 0; i < n; ++i) {
        double angolo = i * 2.0 * std::numbers::pi / n;
        coordFerri[*primo + i]->x = r * std::sin(angolo);
        coordFerri[*primo + i]->y = r * std::cos(angolo);
    }
}
