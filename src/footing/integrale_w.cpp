// The integral W of a control perimeter about an axis (EN 1992-1-1 6.4.3(3), eq. 6.40)
// and the centroid of a polygon.
#include "footing/perimetro_punzonamento.h"
#include "sections/forma_sez.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;

struct Asse {
    double A, B, C;

    Asse(double x1, double y1, double x2, double y2)
        : A(y1 - y2), B(x2 - x1), C(y2 * x1 - y1 * x2) {}
    // -1 (never added) for an axis through two equal points.
    double distanza(double x, double y) const
    {
        double m = std::sqrt(A * A + B * B);
        return m == 0 ? -1.0 : std::fabs(A * x + B * y + C) / m;
    }
};

// Midpoint rule: n equal parts, each adding its length times its positive distance.
double integraleSegmento(const Asse& asse, const SegmentoContorno& s)
{
    double l = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    if (l == 0)
        return 0;
    constexpr int n = 20;
    double w = 0;
    for (int j = 0; j < n; ++j) {
        double t = (j + 0.5) / n;
        double e = asse.distanza(s.x1 + t * (s.x2 - s.x1), s.y1 + t * (s.y2 - s.y1));
        if (e > 0)
            w += e * l / n;
    }
    return w;
}

double integraleArco(const Asse& asse, const ArcoContorno& a)
{
    bool suCentro = std::fabs(a.xi - a.xc) <= 1e-6 && std::fabs(a.yi - a.yc) <= 1e-6;
    if (a.r == 0 || suCentro || a.r * a.ampiezza == 0)
        return 0;
    constexpr int n = 500;
    double a0 = std::atan2(a.yi - a.yc, a.xi - a.xc);
    double w = 0;
    for (int j = 0; j < n; ++j) {
        double ang = a0 - (j + 0.5) * a.ampiezza / n;
        double e = asse.distanza(a.xc + a.r * std::cos(ang), a.yc + a.r * std::sin(ang));
        if (e > 0)
            w += e * std::fabs(a.r * a.ampiezza) / n;
    }
    return w;
}

double integraleContorno(const Asse& asse, const ContornoRaccordato& c)
{
    double w = 0;
    for (int e = 0; e < c.nElementi(); ++e)
        w += integraleSegmento(asse, c.segmenti[e]) + integraleArco(asse, c.archi[e]);
    return w;
}

// Over the sides of the cut perimeter that lie inside the base.
double integralePoligonale(const Asse& asse, const Punti& p, const std::vector<uint8_t>& interni)
{
    double w = 0;
    for (int i = 0; i + 1 < p.n(); ++i) {
        if (!interni[i] || !interni[i + 1])
            continue;
        double e = asse.distanza((p.x[i] + p.x[i + 1]) / 2, (p.y[i] + p.y[i + 1]) / 2);
        if (e > 0)
            w += std::hypot(p.x[i + 1] - p.x[i], p.y[i + 1] - p.y[i]) * e;
    }
    return w;
}
} // namespace

double moduloW1(double x1, double y1, double x2, double y2, const PerimetroW& p, double c1,
                double c2)
{
    Asse asse(x1, y1, x2, y2);
    if (p.posizione != pilastroInterno || !p.tuttiInterni)
        return integralePoligonale(asse, *p.punti, *p.interni);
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
        return integraleContorno(asse, *p.contorno);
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
