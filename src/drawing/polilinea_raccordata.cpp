/*
 * Turns the corner points of a bar into straight runs joined by tangent arcs, with optional
 * dimensions, and returns its length. Repeated points go first, because a run of no length has no
 * direction. Directions give the corner angles, these give the tangent points where runs stop and
 * arcs begin, and then runs and arcs are drawn from the same points. With disegna false only the
 * length is worked out, and the lists are not touched.
 */
#include "drawing/polilinea_raccordata.h"

#include "drawing/quota_ogl.h"
#include "foundation/geometria_piana.h"
#include "foundation/testi.h"

#include <cmath>
#include <cstdio>
#include <vector>

// 119.99999999 counts as 120, while 119.9 counts as 119.
double troncaCm(double l) { return std::trunc(l + 1e-7); }

void eliminaPuntiDoppi(double* x, double* y, int& n)
{
    int scritti = 0;
    for (int i = 0; i < n; ++i) {
        // The comparison is exact, so points that differ only by rounding both stay.
        if (scritti > 0 && x[i] == x[scritti - 1] && y[i] == y[scritti - 1])
            continue;
        x[scritti] = x[i];
        y[scritti] = y[i];
        ++scritti;
    }
    n = scritti;
}

namespace {
struct Piegatura {
    std::vector<double> a, beta;      // run directions (index of the run's end point), corner angles
    std::vector<double> ax, ay, bx, by;   // run i from A_i to B_i
};

std::string testoLunghezza(double l)
{
    char t[32];
    std::snprintf(t, sizeof t, "%.0f", l);
    return t;
}
}

double disegnaPolilineaRaccordata(double x0, double y0, int n, double* x, double* y, double diametro,
                                  bool quote, bool disegna, const int* tipi, GestLineeOGL* linee,
                                  GestArchiOGL* archi, GestQuoteOGL* quoteLista, double raggio)
{
    eliminaPuntiDoppi(x, y, n);
    // A bar of no diameter is no bar (a group the design left without one): nothing to
    // draw, no length, and no bend of radius 0.
    if (n < 2 || !(diametro > 0))
        return 0;
    // The diameter is in mm and the radius in cm: 16 mm gives 4.8 cm.
    const double R = raggio > 0 ? raggio : 3 * 0.1 * diametro;
    Piegatura p;
    p.a.assign(n, 0);
    p.beta.assign(n, M_PI);
    for (int i = 1; i < n; ++i) {
        double dx = x[i] - x[i - 1], dy = y[i] - y[i - 1];
        if (dx == 0 && dy == 0) {
            segnalaErrore(0, "atan2: dissez");
            return 0;
        }
        p.a[i] = std::atan2(dy, dx);
        if (p.a[i] < 0)
            p.a[i] += 2 * M_PI;
    }
    for (int i = 1; i < n - 1; ++i) {
        double t = p.a[i + 1] - p.a[i];
        if (t < 0)
            t += 2 * M_PI;
        // A straight corner gives pi, a left turn more and a right turn less: 90 degrees left is t
        // = pi/2 and beta = 3pi/2, 90 degrees right is t = 3pi/2 and beta = pi/2.
        p.beta[i] = t > M_PI ? t - M_PI : t + M_PI;
    }
    p.ax.assign(x, x + n);
    p.ay.assign(y, y + n);
    p.bx.assign(x + 1, x + n);
    p.by.assign(y + 1, y + n);
    for (int i = 1; i < n - 1; ++i) {
        // A full reversal is not rounded.
        double L = std::fabs(p.beta[i] / 2 - M_PI) > 0.001 ? std::fabs(R / std::tan(p.beta[i] / 2)) : 0;
        // L is the distance from the corner to both tangent points, R for a right angle. Run i - 1
        // ends that far before the corner and run i starts that far after it.
        p.bx[i - 1] = x[i] - L * std::cos(p.a[i]);
        p.by[i - 1] = y[i] - L * std::sin(p.a[i]);
        p.ax[i] = x[i] + L * std::cos(p.a[i + 1]);
        p.ay[i] = y[i] + L * std::sin(p.a[i + 1]);
    }
    double lunghezza = 0;
    for (int i = 0; i < n - 1; ++i) {
        if (disegna)
            linee->inserisciLinea(x0 + p.ax[i], y0 + p.ay[i], x0 + p.bx[i], y0 + p.by[i]);
        // Measured between the corners, not the tangent points, so the bends do not shorten the
        // run.
        double l = distanza2D(x[i], y[i], x[i + 1], y[i + 1]);
        if (quote && disegna)
            quoteLista->inserisciQuota(x0 + x[i], y0 + y[i], x0 + x[i + 1], y0 + y[i + 1], tipi ? tipi[i] : 6,
                                       testoLunghezza(l), 1);
        lunghezza += troncaCm(l);
    }
    for (int i = 0; disegna && i < n - 2; ++i) {
        // The arc runs counterclockwise from its second point: left turns start at B.
        if (p.beta[i + 1] >= M_PI)
            archi->inserisci_(x0 + p.ax[i + 1], y0 + p.ay[i + 1], x0 + p.bx[i], y0 + p.by[i], R);
        else
            archi->inserisci_(x0 + p.bx[i], y0 + p.by[i], x0 + p.ax[i + 1], y0 + p.ay[i + 1], R);
    }
    return lunghezza;
}
