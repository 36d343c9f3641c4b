/*
 * Finds the stress plane balancing N, Mx and My by repetition: each pass integrates the section
 * reacting under the current plane, solves three equilibrium equations, and stops once no
 * coefficient moves by the tolerance. The 1000th pass ends the search with the same return value
 * 1.
 */
#include "section_engine/piano_elastico.h"

#include <cmath>

namespace {
double det3(const double q[3][3])
{
    return q[0][0] * (q[1][1] * q[2][2] - q[1][2] * q[2][1]) -
           q[0][1] * (q[1][0] * q[2][2] - q[1][2] * q[2][0]) +
           q[0][2] * (q[1][0] * q[2][1] - q[1][1] * q[2][0]);
}
}

int calcPianoElastico(const SezioneElastica& s, int modo, double n, double mx, double my,
                      double tolleranza, PianoElastico* p)
{
    double a = 0, b = 1, c = 1;
    for (int iter = 0; iter < 1000; ++iter) {
        p->a = a, p->b = b, p->c = c;
        IntegraliSezione& g = p->integrali;
        calcSezioneReagente(modo, a, b, c, s.nVertici, s.contorno, s.nFerri, s.coordFerri,
                            s.areeFerri, s.reagente, s.nh, &g, &p->nIntersezioni,
                            p->xIntersezioni, p->yIntersezioni);
        const double m[3][3] = {{g.area, g.y, g.x}, {g.y, g.yy, g.xy}, {g.x, g.xy, g.xx}};
        const double t[3] = {n, -mx, my};
        double d = det3(m);
        // With nothing reacting the integrals vanish and no plane can be solved for; p then keeps
        // the plane just tried, not a solution.
        if (std::fabs(d) < 1e-6)
            return -1;
        double sol[3];
        for (int k = 0; k < 3; ++k) {   // Cramer's rule
            double q[3][3];
            for (int r = 0; r < 3; ++r)
                for (int col = 0; col < 3; ++col)
                    q[r][col] = col == k ? t[r] : m[r][col];
            sol[k] = det3(q) / d;
        }
        bool fermo = std::fabs(sol[2] - a) < tolleranza && std::fabs(sol[1] - b) < tolleranza &&
                     std::fabs(sol[0] - c) < tolleranza;
        c = sol[0], b = sol[1], a = sol[2];
        if (fermo)
            break;
    }
    return 1;
}
