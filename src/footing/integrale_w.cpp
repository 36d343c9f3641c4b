// The integral W of a control perimeter about an axis (EN 1992-1-1 6.4.3(3), eq. 6.40)
// and the centroid of a polygon.
#include "footing/perimetro_punzonamento.h"
#include "footing/tratti_perimetro.h"
#include "sections/forma_sez.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;
} // namespace

double moduloW1(double x1, double y1, double x2, double y2, const PerimetroW& p, double c1,
                double c2)
{
    if (p.posizione != pilastroInterno || !p.tuttiInterni)
        return integraleWTratti(*p.tratti, x1, y1, x2, y2);
    double a = p.a;
    switch (p.tipoSezione) {
    case sezRettangolare:
    case sezRettangolareCava:
        // EN 1992-1-1 eq. 6.41 with the perimeter at a from the column instead of 2d.
        return c1 * c1 / 2 + c1 * c2 + 2 * c2 * a + 4 * a * a + pi * a * c1;
    case sezCircolare:
    case sezCircolareCava: {
        double R = p.raggioPilastro + a;
        return 4 * R * R;
    }
    default:
        return integraleWTratti(*p.tratti, x1, y1, x2, y2);
    }
}

int baricentroPoligono(const Punti& p, double& xG, double& yG, double& area)
{
    double sx = 0, sy = 0;
    area = 0;
    for (int i = 0; i + 1 < p.n(); ++i) {
        double t = (p.x[i + 1] * p.y[i] - p.x[i] * p.y[i + 1]) / 2;
        if (std::fabs(t) < 1e-5)
            continue;
        area += t;
        sx += t * (p.x[i] + p.x[i + 1]) / 3;
        sy += t * (p.y[i] + p.y[i + 1]) / 3;
    }
    if (std::fabs(area) < 1e-5) {
        xG = yG = 0;
        return 0;
    }
    xG = sx / area;
    yG = sy / area;
    return 1;
}
