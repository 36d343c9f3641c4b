#include "section_engine/geometria_sezione.h"

#include <cmath>

namespace {

constexpr double sogliaReagente = 0.0001;

// The clipped outline is written pairwise: the first point of a side at the write
// position, the second after it; the position then moves past the first only, so the
// next side's start overwrites the shared point.
struct Ritaglio {
    Punto2D* const* punti;
    int w = 0;

    void coppia(const Punto2D& p, const Punto2D& q, int avanzamento)
    {
        *punti[w] = p;
        *punti[w + 1] = q;
        w += avanzamento;
    }
    // Closes the outline on its first point; returns its point count.
    int chiudi()
    {
        ++w;
        *punti[w - 1] = *punti[0];
        return w;
    }
};

void aggiungiLato(IntegraliSezione& s, const Punto2D& p, const Punto2D& q)
{
    double x1 = p.x, y1 = p.y, x2 = q.x, y2 = q.y;
    double d = (x2 * y1 - x1 * y2) / 2.0;
    if (std::fabs(d) < 0.00001)
        return;
    s.area += d;
    s.y += d * (y1 + y2) / 3.0;
    s.x += d * (x1 + x2) / 3.0;
    s.yy += d * (y1 * y1 + y2 * y2 + y1 * y2) / 6.0;
    s.xx += d * (x1 * x1 + x2 * x2 + x1 * x2) / 6.0;
    s.xy += d * (x1 * y1 + x1 * y2 / 2.0 + x2 * y1 / 2.0 + x2 * y2) / 6.0;
}

// Every bar counts whole, times nh, on whichever side of the line it lies.
void aggiungiFerri(IntegraliSezione& s, int nFerri, const Punto2D* const* coordFerri,
                   const double* areeFerri, double nh)
{
    for (int i = 0; i < nFerri; ++i) {
        double ah = areeFerri[i] * nh, x = coordFerri[i]->x, y = coordFerri[i]->y;
        s.area += ah;
        s.y += ah * y;
        s.x += ah * x;
        s.yy += ah * y * y;
        s.xx += ah * x * x;
        s.xy += ah * x * y;
    }
}

} // namespace

void calcSezioneReagente(int modo, double a, double b, double c, int n,
                         const Punto2D* const* contorno, const int* nFerri,
                         const Punto2D* const* coordFerri, const double* areeFerri,
                         Punto2D* const* contornoReagente, double nh, IntegraliSezione* integrali,
                         int* nIntersezioni, double* xIntersezioni, double* yIntersezioni)
{
    *integrali = IntegraliSezione{};
    Ritaglio r{contornoReagente};
    int intersezioni = 0;
    for (int j = 0; j + 1 < n; ++j) {
        const Punto2D& p = *contorno[j];
        const Punto2D& q = *contorno[j + 1];
        double e = a * p.x + b * p.y + c;
        double h = a * q.x + b * q.y + c;
        if (e * h < 0.0) {
            Punto2D x{p.x + (q.x - p.x) * e / (e - h), p.y + (q.y - p.y) * e / (e - h)};
            if (intersezioni < maxIntersezioniReagente) {
                xIntersezioni[intersezioni] = x.x;
                yIntersezioni[intersezioni] = x.y;
                ++intersezioni;
            }
            if (e > sogliaReagente)
                r.coppia(p, x, 2);
            else
                r.coppia(x, q, 1);
        } else if (e > sogliaReagente || h > sogliaReagente) {
            // A side that ends on the line keeps its end: the next point written may be a
            // crossing further on, and overwriting the end there would cut away the
            // triangle between them (a square whose neutral axis runs corner to corner
            // lost its whole compressed half).
            r.coppia(p, q, h > sogliaReagente ? 1 : 2);
        }
    }
    int nReagente = r.chiudi();
    *nIntersezioni = intersezioni;

    const Punto2D* const* poligono = modo == 2 ? contornoReagente : contorno;
    int nPoligono = modo == 2 ? nReagente : n;
    for (int j = 0; j + 1 < nPoligono; ++j)
        aggiungiLato(*integrali, *poligono[j], *poligono[j + 1]);

    if (nFerri)
        aggiungiFerri(*integrali, *nFerri, coordFerri, areeFerri, nh);
}
