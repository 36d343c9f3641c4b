// Area, perimeter, centroid, the six section properties the section engine reads, and
// the turning and centring of the outline.
#include "sections/forma_sez.h"
#include "sections/geometria_poligono.h"

#include "foundation/testi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using std::numbers::pi;

namespace {
double distanza(const Vertice& a, const Vertice& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Torsion of a thin rectangle of thickness t and length l; the end factor divides.
double torsioneR(double t, double l)
{
    // Needs l nonzero and t^4 different from 12 l^4. Passing the shorter side as t, as the
    // rectangular case does, keeps the bracket at 11/12 or more.
    return (1.0 / 3 - 0.21 * t / ((1 - std::pow(t, 4) / (12 * std::pow(l, 4))) * l)) * t * t * t * l;
}

// Equals half of torsioneR(t, 2 * l): the end correction is halved, 0.105 for 0.21, and 192 is 12
// * 2^4. It suits a strip with one free end, the other running into another plate.
double torsioneR2(double t, double l)
{
    return (1.0 / 3 - 0.105 * t / ((1 - std::pow(t, 4) / (192 * std::pow(l, 4))) * l)) * t * t * t * l;
}

// Here r is the outer radius and t the wall thickness: r = 10 and t = 2 give pi * (100 - 64) = 36
// pi.
double areaAnello(double r, double t)
{
    return pi * (quadratoControllato(r) - quadratoControllato(r - t));
}

// Shoelace sum of the outline, positive for a clockwise one.
double areaConSegno(const Vertice* v, int n)
{
    double a = 0;
    // No side is added from the last vertex back to the first, so the outline must repeat its
    // first vertex at the end. Fewer than two vertices give 0.
    for (int i = 0; i + 1 < n; ++i)
        a += (v[i + 1].x * v[i].y - v[i].x * v[i + 1].y) / 2;
    return a;
}

bool stessoLato(const Vertice& a1, const Vertice& a2, const Vertice& b1, const Vertice& b2)
{
    // The tolerance is absolute and applies to x and y separately, so it does not scale with the
    // section.
    auto vicini = [](const Vertice& p, const Vertice& q) {
        return std::fabs(p.x - q.x) <= 0.1 && std::fabs(p.y - q.y) <= 0.1;
    };
    return (vicini(a1, b1) && vicini(a2, b2)) || (vicini(a1, b2) && vicini(a2, b1));
}
}

double FormaSez::calcArea() const
{
    // The circular shapes take base as radius and use the exact formula instead of their polygon.
    // The absolute value makes the result independent of the outline's direction; the member area
    // is not touched.
    switch (tipoSezione) {
    case sezCircolare: return std::fabs(pi * quadratoControllato(base));
    case sezCircolareCava: return std::fabs(areaAnello(base, spessoreSup));
    case sezRettangolare: return std::fabs(base * altezza);
    default: return std::fabs(areaConSegno(vertici.data(), nVertici));
    }
}

// A side that runs over an earlier one, either way, is taken off instead of added: the
// bridge of a hollow outline, run there and back, then counts nothing.
double FormaSez::calcPerimetro() const
{
    if (nVertici <= 0)
        return 0;
    if (tipoSezione == sezCircolare)
        return 2 * pi * base;
    if (tipoSezione == sezCircolareCava)
        return 2 * pi * (base - spessoreSup) + 2 * pi * base;
    double p = 0;
    for (int i = 1; i < nVertici; ++i) {
        bool ripetuto = false;
        for (int j = 1; j < i && !ripetuto; ++j)
            ripetuto = stessoLato(vertici[i - 1], vertici[i], vertici[j - 1], vertici[j]);
        // A bridge of length 5 adds 5 on the way out and subtracts 5 on the way back.
        double l = distanza(vertici[i - 1], vertici[i]);
        p += ripetuto ? -l : l;
    }
    return p;
}

int FormaSez::calcBaricentro()
{
    return calcAreaBaricentro(vertici.data(), nVertici, xBaricentro, yBaricentro, area);
}

void FormaSez::calcProprieta()
{
    // Must come first: the centroid found here is the reference point for calcMomentiInerzia
    // below. For round sections the polygon's area is then replaced by the exact one, while its
    // centroid is kept.
    calcAreaBaricentro(vertici.data(), nVertici, xBaricentro, yBaricentro, area);
    double r = base, t = spessoreSup;
    if (tipoSezione == sezCircolare) {
        area = pi * quadratoControllato(r);
        inerziaTorsionale = pi * std::pow(r, 4) / 2;
        inerziaX = inerziaY = pi * std::pow(r, 4) / 4;
        // The constant equals 0.9 pi, so the shear area is nine tenths of the full circle.
        areaTaglioX = areaTaglioY = 2.827433388230814 * quadratoControllato(r);
        return;
    }
    if (tipoSezione == sezCircolareCava || tipoSezione == profTubo) {
        double ri = r - t;
        area = areaAnello(r, t);
        inerziaTorsionale = pi * (std::pow(r, 4) - std::pow(ri, 4)) / 2;
        inerziaX = inerziaY = pi * (std::pow(r, 4) - std::pow(ri, 4)) / 4;
        // A thin wall takes half the mean circumference times t: r = 100 and t = 5 give 97.5 * pi
        // * 5, about 1532. A thicker one goes through calcAreaTaglio, which needs inerziaX already
        // set.
        if (0.1 * r > t)
            areaTaglioX = areaTaglioY = (r - t / 2) * pi * t;
        else
            areaTaglioX = areaTaglioY = calcAreaTaglio(inerziaX);
        return;
    }
    double ixy;
    // The product of inertia ixy is an output the call requires; it is not kept.
    calcMomentiInerzia(vertici.data(), nVertici, xBaricentro, yBaricentro, inerziaX, inerziaY, ixy);
    areaTaglioY = calcAreaTaglio(inerziaX);
    areaTaglioX = calcAreaTaglioX(inerziaY);

    double b = base, h = altezza, ts = spessoreSup, ti = spessoreInf, bs = baseSup, bi = baseInf;
    auto massimo = [](std::initializer_list<double> v) { return std::max(v); };
    switch (tipoSezione) {
    case sezGenerica: case sezPoligonale: case sezPoligonaleCava: case sezTrapezoidale:
        inerziaTorsionale = pi * std::pow(diametroEquivalente, 4) / 32;
        break;
    case sezRettangolare:
        inerziaTorsionale = torsioneR(std::min(b, h), std::max(b, h));
        break;
    case sezRettangolareCava: case profCavoQuadrato: case profCavoRettangolare:
        // Closed thin-wall formula on the wall's centre line. With b = h = 10 and ts = ti = 1 it
        // gives 2 * 81 * 81 / 18 = 729.
        inerziaTorsionale = 2 * ts * ti * quadratoControllato(h - ts) * quadratoControllato(b - ti)
            / (b * ti + h * ts - quadratoControllato(ts) - quadratoControllato(ti));
        break;
    case sezT: case profT: {
        // d sizes the extra term for the joint of flange and web. With b = 10, h = 100, ts = 20
        // and bs = 60 the candidates are 10, 20, 10 and 20, so d = 20 and the term is 0.15 *
        // 160000 * 0.5 = 12000.
        double d = massimo({std::min(b, h - ts), std::min(bs, ts), std::min(b, h),
                            std::min((bs - b) / 2, ts)});
        inerziaTorsionale = torsioneR(ts, bs) + torsioneR2(b, h - ts)
            + 0.15 * std::pow(d, 4) * std::min(ts / b, b / ts);
        break;
    }
    case sezTRovescia: {
        // In this shape bs and bi are the flange's projections on either side of the web, so its
        // full width is bs + b + bi.
        double d = massimo({std::min(b, h - ts), std::min(bs + b + bi, ts), std::min(b, h),
                            std::min(bs, ts), std::min(bi, ts), std::min(b, ts + ti)});
        inerziaTorsionale = torsioneR(ts, bs + b + bi) + torsioneR2(b, h - ts)
            + 0.15 * std::pow(d, 4) * std::min(ts / b, b / ts);
        break;
    }
    case sezI: case profI: {
        double hw = h - ts - ti;
        double d = massimo({std::min(bi, ti), std::min(b, hw), std::min(bs, ts), std::min(b, h),
                            std::min((bi - b) / 2, ti), std::min((bs - b) / 2, ts)});
        double j = 0;
        bool primo = true;
        // Tries four pairings of flange thickness and width, each as if both flanges were alike,
        // and keeps the smallest result. Equal flanges give the same value four times. The web
        // term has no end correction, since both its ends meet a flange.
        for (auto [tf, w] : {std::pair{ts, bs}, {ti, bs}, {ti, bi}, {ts, bi}}) {
            double v = 2 * torsioneR(tf, w) + b * b * b * hw / 3
                + 2 * 0.15 * std::pow(d, 4) * std::min(tf / b, b / tf);
            j = primo ? v : std::min(j, v);
            primo = false;
        }
        inerziaTorsionale = j;
        break;
    }
    case sezL: case sezV: case profL:
        inerziaTorsionale = calcTorsioneAngolare(b, h, bi, ti);
        break;
    case sezC: case profC:
        // The channel is treated as two angles, each with half the web height.
        inerziaTorsionale = 2 * calcTorsioneAngolare(b, h / 2, bi, ti);
        break;
    default:
        break;  // the other steel families keep the value they have
    }
}

// An angle with a leg of thickness a and length b, and another of thickness d whose length c
// includes the corner. The second leg counts only its part beyond the first, c - a. Both a and d
// must be nonzero, as each divides the other.
double FormaSez::calcTorsioneAngolare(double a, double b, double c, double d)
{
    double dd = std::max({std::min(c, d), std::min(a, b - d), std::min(a, b), std::min(c - a, d)});
    double j1 = 0, j2 = 0;
    // A leg whose formula would divide by zero contributes nothing; with c equal to a, for
    // example, j2 stays 0.
    if (12 * std::pow(b, 4) != 0 && (1 - std::pow(a, 4) / (12 * std::pow(b, 4))) * b != 0)
        j1 = torsioneR(a, b);
    double l = c - a;
    if (192 * std::pow(l, 4) != 0 && (1 - std::pow(d, 4) / (192 * std::pow(l, 4))) * l != 0)
        j2 = torsioneR2(d, l);
    return 0.07 * std::pow(dd, 4) * std::min(d / a, a / d) + j1 + j2;
}

double FormaSez::orientaOrario()
{
    double a;
    if (tipoSezione == sezCircolare)
        a = pi * quadratoControllato(base);
    else if (tipoSezione == sezCircolareCava)
        a = areaAnello(base, spessoreSup);
    else
        a = areaConSegno(vertici.data(), nVertici);
    // The returned area keeps its sign from before the reversal, so a negative result tells the
    // caller that the vertices have been turned round.
    if (a >= 0)
        return a;
    avvisoId(20054);
    // Only the first nVertici entries are reversed. A closed outline stays closed, since its first
    // and last vertices coincide.
    std::reverse(vertici.begin(), vertici.begin() + nVertici);
    return a;
}

void FormaSez::ruotaVertici(double angoloGradi)
{
    double t = angoloGradi * pi / 180, c = std::cos(t), s = std::sin(t);
    for (int i = 0; i < nVertici; ++i) {
        Vertice& v = vertici[i];
        // Both new coordinates are computed before v is assigned, so the second still reads the
        // old x. A positive angle turns counterclockwise about the origin: (1, 0) by 90 degrees
        // becomes (0, 1).
        v = {v.x * c - v.y * s, v.x * s + v.y * c};
    }
}

double FormaSez::calcAngoloRotazione() const
{
    // Changes the sign and folds the angle into the range from -90 to 90 degrees, since tan
    // repeats every 180: 30 becomes -30, and 120 becomes 60.
    return std::atan(std::tan(-angoloRotazione * pi / 180)) * 180 / pi;
}

void FormaSez::centraSuBaricentro()
{
    if (nVertici == 0)
        return;
    // Local results leave xBaricentro, yBaricentro and area as they were, so after the shift the
    // stored centroid is out of step until calcBaricentro or calcProprieta runs again.
    double x, y, a;
    calcAreaBaricentro(vertici.data(), nVertici, x, y, a);
    for (int i = 0; i < nVertici; ++i) {
        vertici[i].x -= x;
        vertici[i].y -= y;
    }
}

void FormaSez::centraBaricentroEVista()
{
    if (nVertici == 0)
        return;
    centraSuBaricentro();
    ridisegna();
}

// Gives the vector from the centroid to the centre of the bounding box. With no vertices dx and dy
// are left unwritten, so the caller must initialise them.
void FormaSez::calcScostBaricentro(double& dx, double& dy) const
{
    if (nVertici == 0)
        return;
    double x0, y0, a;
    calcAreaBaricentro(vertici.data(), nVertici, x0, y0, a);
    double x1 = 1e9, x2 = -1e9, y1 = 1e9, y2 = -1e9;
    for (int i = 0; i < nVertici; ++i) {
        x1 = std::min(x1, vertici[i].x);
        x2 = std::max(x2, vertici[i].x);
        y1 = std::min(y1, vertici[i].y);
        y2 = std::max(y2, vertici[i].y);
    }
    dx = (x2 + x1) / 2 - x0;
    dy = (y2 + y1) / 2 - y0;
}

int FormaSez::calcVerticiRuotati(double dx, double dy, double angolo, double* xs, double* ys) const
{
    double c = std::cos(angolo), s = std::sin(angolo);
    for (int i = 0; i < nVertici; ++i) {
        // The shift is applied before the rotation and in the vertices' own unit; the 0.01 scale
        // covers both. The angle is in radians, unlike in ruotaVertici, and xs and ys need room
        // for nVertici values.
        double x = (vertici[i].x + dx) * 0.01, y = (vertici[i].y + dy) * 0.01;
        xs[i] = x * c - y * s;
        ys[i] = x * s + y * c;
    }
    return nVertici;
}

void FormaSez::estremiY(double& minimo, double& massimo) const
{
    // The first vertex is read even when nVertici is 0, so vertici must hold at least one element.
    minimo = massimo = vertici[0].y;
    for (int i = 0; i < nVertici; ++i) {
        minimo = std::min(minimo, vertici[i].y);
        massimo = std::max(massimo, vertici[i].y);
    }
}

double FormaSez::distanzaMinimaVertici() const
{
    double d = 1e10;
    // Both loops leave out the last vertex, which in a closed outline repeats the first.
    for (int i = 0; i < nVertici - 1; ++i)
        for (int j = i + 1; j < nVertici - 1; ++j) {
            double l = distanza(vertici[i], vertici[j]);
            // Coincident points, such as those revisited by a bridge, would otherwise bring the
            // minimum to zero. The result is never below 0.05, and stays 1e10 when no pair
            // qualifies.
            if (l > 1e-6)
                d = std::min(d, l);
        }
    return std::max(d, 0.05);
}
