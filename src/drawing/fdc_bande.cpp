// Colour bands of a value that varies linearly along the sides of a quadrilateral.
#include "drawing/fdc.h"
#include "drawing/tela.h"
#include "foundation/geometria_piana.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {
// A corner or a level crossing: a place in drawing coordinates with the value found there.
struct PuntoValore {
    double x, y, valore;
};

// The angle is brought into 0 to 2π: dx = 0, dy = -3 gives -π/2 from atan2 and returns 3π/2.
double direzioneLato(double dx, double dy)
{
    if (std::fabs(dx) < 1e-5)
        dx = 0;
    if (std::fabs(dy) < 1e-5)
        dy = 0;
    if (dx == 0 && dy == 0)
        return 0;
    double t = std::atan2(dy, dx);
    if (t < 0)
        t += 2 * std::numbers::pi;
    return t;
}

// The corners, then every crossing of a level with a side, level by level.
std::vector<PuntoValore> puntiBande(const double c[12], const double* livelli, int n)
{
    std::vector<PuntoValore> punti;
    for (int i = 0; i < 4; ++i)
        punti.push_back({c[3 * i], c[3 * i + 1], c[3 * i + 2]});
    // n bands need n + 1 levels, so livelli is read up to and including index n.
    for (int k = 0; k <= n; ++k) {
        const double livello = livelli[k];
        for (int i = 0; i < 4; ++i) {
            // a and b are copies because the push_back below may move the vector's storage.
            const PuntoValore a = punti[i], b = punti[(i + 1) % 4];
            const double lunghezza = distanza2D(a.x, a.y, b.x, b.y);
            if (lunghezza <= 0.01)
                continue;
            // Strict on both ends: a level equal to a corner's value adds no point, since that
            // corner already stands in the list.
            const bool tra = (a.valore < livello && livello < b.valore) || (b.valore < livello && livello < a.valore);
            if (!tra)
                continue;
            // Distance from a along the side. With a length of 10 and values from 0 to 4, level 1
            // gives 1 * 10 / 4 = 2.5; with the values reversed it gives -3 * 10 / -4 = 7.5.
            const double t = (livello - a.valore) * lunghezza / (b.valore - a.valore);
            const double theta = direzioneLato(b.x - a.x, b.y - a.y);
            punti.push_back({a.x + t * std::cos(theta), a.y + t * std::sin(theta), livello});
        }
    }
    return punti;
}

bool bandaDaDisegnare(double lo, double hi, bool soloNegativi)
{
    if (!soloNegativi)
        return true;
    // With soloNegativi a band from -2 to 0 is drawn and one from 0 to 3 is not; a band with both
    // ends at zero is drawn too.
    return lo < -1e-5 || hi < -1e-5 || (std::fabs(lo) <= 1e-5 && std::fabs(hi) <= 1e-5);
}
}

void FDC::disegnaQuadrilatero(const double angoli[12], const double* livelli, const TColor* colori,
                              int n, uint8_t soloNegativi)
{
    const std::vector<PuntoValore> punti = puntiBande(angoli, livelli, n);
    for (int i = 0; i < n; ++i) {
        double lo = livelli[i], hi = livelli[i + 1];
        // Levels may descend. The swap serves the range test, and the colour stays tied to index
        // i.
        if (hi < lo)
            std::swap(lo, hi);
        if (!bandaDaDisegnare(lo, hi, soloNegativi != 0))
            continue;
        std::vector<PixelPunto> banda;
        // The tolerance keeps points lying exactly on a bound, so a crossing belongs to both bands
        // that meet there and no gap opens between them.
        for (const PuntoValore& p : punti)
            if (lo - 1e-8 <= p.valore && p.valore <= hi + 1e-8)
                banda.push_back(mondoSchermo(p.x, p.y));
        const int conta = static_cast<int>(banda.size());
        if (conta < 3)
            continue;
        setColorePenna(colori[i]);
        setPennello(colori[i], bsSolid);
        auto triangolo = [&](int a, int b, int c) { tela->poligono({banda[a], banda[b], banda[c]}); };
        if (conta == 3) {
            triangolo(0, 1, 2);
        } else if (conta == 4) {
            // The points are not in perimeter order. The three triangles that share point 0 cover
            // a convex four-sided band whatever the order of the others.
            triangolo(0, 1, 2);
            triangolo(0, 1, 3);
            triangolo(0, 2, 3);
        } else {
            // Five points give (0,1,2), (0,2,3), (0,3,4), (1,2,3), (1,3,4) and (2,3,4). The
            // overlaps do no harm to a solid fill of one colour.
            for (int p = 0; p < conta; ++p)
                for (int q = p; q <= conta - 3; ++q)
                    triangolo(p, q + 1, q + 2);
        }
    }
}
