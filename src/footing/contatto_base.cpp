#include "footing/contatto_base.h"

#include "section_engine/geometria_sezione.h"

#include <cmath>

namespace {

struct Rettangolo {
    Punto2D p[5];
    const Punto2D* ptr[5];
    Rettangolo(double a, double b)
    {
        // Clockwise with y up, as the section integrals want it.
        const double xs[5] = {-a, -a, a, a, -a};
        const double ys[5] = {-b, b, b, -b, -b};
        for (int i = 0; i < 5; ++i) {
            p[i] = {xs[i], ys[i]};
            ptr[i] = &p[i];
        }
    }
};

struct Reagente {
    IntegraliSezione s;
    int nPunti = 0;
    double x[maxIntersezioniReagente] = {};
    double y[maxIntersezioniReagente] = {};
};

Reagente integra(const Rettangolo& r, double s0, double sx, double sy)
{
    Punto2D lavoro[10];
    Punto2D* ptr[10];
    for (int i = 0; i < 10; ++i)
        ptr[i] = &lavoro[i];
    Reagente out;
    calcSezioneReagente(2, sx, sy, s0, 5, r.ptr, nullptr, nullptr, nullptr, ptr, 0.0, &out.s,
                        &out.nPunti, out.x, out.y);
    return out;
}

// Solves the symmetric 3x3 system m z = v by Cramer's rule; false when singular.
bool risolvi3(const double m[3][3], const double v[3], double z[3])
{
    auto det = [](const double k[3][3]) {
        return k[0][0] * (k[1][1] * k[2][2] - k[1][2] * k[2][1]) -
               k[0][1] * (k[1][0] * k[2][2] - k[1][2] * k[2][0]) +
               k[0][2] * (k[1][0] * k[2][1] - k[1][1] * k[2][0]);
    };
    double d = det(m);
    if (std::fabs(d) < 1e-300)
        return false;
    for (int c = 0; c < 3; ++c) {
        double k[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                k[i][j] = j == c ? v[i] : m[i][j];
        z[c] = det(k) / d;
    }
    return true;
}

}  // namespace

ContattoBase risolviContattoBase(double a, double b, double N, double Mx, double My)
{
    ContattoBase c;
    // Loads below 1 kg and 1 kg·cm are none: nothing to carry, and nothing pressed.
    if (std::fabs(N) < 1 && std::fabs(Mx) < 1 && std::fabs(My) < 1) {
        c.equilibrio = true;
        return c;
    }
    if (!(a > 0) || !(b > 0) || !(N > 0) || std::fabs(My / N) >= a || std::fabs(Mx / N) >= b)
        return c;

    Rettangolo r(a, b);
    double area = 4 * a * b;
    // Start from the whole base reacting.
    double s0 = N / area, sx = My / (area * a * a / 3), sy = Mx / (area * b * b / 3);
    Reagente reg;
    // Newton on the three equilibrium equations. The reacting part moves with the plane,
    // but the stress is zero on its moving edge, so the Jacobian is the matrix of the
    // reacting part's own integrals.
    for (int iter = 0; iter < 200; ++iter) {
        reg = integra(r, s0, sx, sy);
        const IntegraliSezione& s = reg.s;
        double res[3] = {s0 * s.area + sx * s.x + sy * s.y - N,
                         s0 * s.x + sx * s.xx + sy * s.xy - My,
                         s0 * s.y + sx * s.xy + sy * s.yy - Mx};
        double scalaM = N * (a + b);
        if (std::fabs(res[0]) <= 1e-10 * N && std::fabs(res[1]) <= 1e-10 * scalaM &&
            std::fabs(res[2]) <= 1e-10 * scalaM) {
            c.equilibrio = true;
            break;
        }
        const double m[3][3] = {{s.area, s.x, s.y}, {s.x, s.xx, s.xy}, {s.y, s.xy, s.yy}};
        double z[3];
        if (!risolvi3(m, res, z))
            return c;
        // A step that leaves nothing in compression is halved until something reacts.
        double passo = 1.0;
        for (int k = 0; k < 40; ++k, passo /= 2) {
            if (integra(r, s0 - passo * z[0], sx - passo * z[1], sy - passo * z[2]).s.area > 1e-9 * area)
                break;
        }
        s0 -= passo * z[0];
        sx -= passo * z[1];
        sy -= passo * z[2];
    }
    if (!c.equilibrio)
        return c;

    c.s0 = s0;
    c.sx = sx;
    c.sy = sy;
    for (int i = 0; i < 5; ++i)
        c.vertici[i] = s0 + sx * r.p[i].x + sy * r.p[i].y;
    if (reg.s.area < area * (1 - 1e-9)) {
        c.nPunti = reg.nPunti < maxPuntiContatto ? reg.nPunti : maxPuntiContatto;
        for (int i = 0; i < c.nPunti; ++i) {
            c.xPunti[i] = reg.x[i];
            c.yPunti[i] = reg.y[i];
        }
    }
    return c;
}
