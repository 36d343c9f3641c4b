/*
 * Tests points against segments and segments against each other, within tolerances.
 * puntoSuSegmento works on relative positions along each axis, puntoSuSegmentoTol on the distance
 * from the line. intersezioneSegmenti intersects the two lines first and checks the extents after;
 * for parallel ones it tries the ends with puntoSuSegmentoTol.
 */
#include "foundation/segmenti.h"

#include "foundation/geometria_piana.h"
#include "foundation/intersezione_rette.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double tollPosizione = 0.00001;
constexpr double tollRetta = 0.0001;

bool entroEstensione(double v, double a, double b, double toll)
{
    // The ends may come in either order, hence the minimum and maximum.
    return v >= std::min(a, b) - toll && v <= std::max(a, b) + toll;
}

// Position of a coordinate along one axis of the segment, or false when it cannot lie
// on a segment that has no extent along that axis.
bool posizioneAsse(double p, double p1, double p2, float tol, float& posizione)
{
    float estensione = static_cast<float>(p2 - p1);
    // A vertical or horizontal segment has almost no extent on one axis, and dividing by it would
    // give a meaningless position.
    if (std::fabs(estensione) < tol) {
        if (!(std::fabs(static_cast<float>(p - p1)) < tol))
            return false;
        // The middle of the range, so this axis passes the interval test and the other one
        // decides.
        posizione = 0.5f;
    } else {
        posizione = static_cast<float>((p - p1) / estensione);
    }
    return true;
}

} // namespace

bool inIntervalloTol(float x, float lo, float hi, float tol)
{
    if (lo < x && x < hi)
        return true;
    // The strict test above leaves out the ends themselves; these bands take them in, with tol on
    // both sides.
    return (lo - tol < x && x < lo + tol) || (hi - tol < x && x < hi + tol);
}

bool puntoSuSegmento(double x, double y, double x1, double y1, double x2, double y2, float tol)
{
    float px, py;
    if (!posizioneAsse(x, x1, x2, tol, px) || !posizioneAsse(y, y1, y2, tol, py))
        return false;
    return inIntervalloTol(px, 0.0f, 1.0f, tol) && inIntervalloTol(py, 0.0f, 1.0f, tol);
}

int puntoSuSegmentoTol(double px, double py, double ax, double ay, double bx, double by,
                       double* xOut, double* yOut)
{
    *xOut = px;
    *yOut = py;
    double dx = bx - ax, dy = by - ay;
    // A segment shrunk to a point has no direction, and its zero length must not reach the
    // division below.
    if (std::fabs(dx) < tollPosizione && std::fabs(dy) < tollPosizione)
        return std::fabs(px - ax) < tollPosizione && std::fabs(py - ay) < tollPosizione ? 1 : 0;
    // The cross product divided by the length is the distance from the endless line, whatever the
    // segment's length.
    double distanzaRetta = std::fabs(dx * (py - ay) - dy * (px - ax)) / std::sqrt(dx * dx + dy * dy);
    if (distanzaRetta >= tollRetta)
        return 0;
    if (entroEstensione(px, ax, bx, tollPosizione) && entroEstensione(py, ay, by, tollPosizione))
        return 1;
    // On the line but beyond the ends, the result is 0 and the output is the nearer end: for
    // (0,0)-(10,0), the point (12,0) gives (10,0).
    bool versoA = distanza2D(px, py, ax, ay) <= distanza2D(px, py, bx, by);
    *xOut = versoA ? ax : bx;
    *yOut = versoA ? ay : by;
    return 0;
}

// Returns 0 for no contact, 1 for a crossing inside both segments, 2 at an end of p, 3 at an end
// of q. With parallele set, 1 means that they touch or overlap, and x, y is one shared point.
int32_t intersezioneSegmenti(double p1x, double p1y, double p2x, double p2y,
                             double q1x, double q1y, double q2x, double q2y,
                             double* x, double* y, uint8_t* parallele)
{
    *parallele = 0;
    if (intersecaRette(p1x, p1y, p2x, p2y, q1x, q1y, q2x, q2y, *x, *y)) {
        if (!entroEstensione(*x, q1x, q2x, tollPosizione) || !entroEstensione(*y, q1y, q2y, tollPosizione))
            return 0;
        if (!entroEstensione(*x, p1x, p2x, tollPosizione) || !entroEstensione(*y, p1y, p2y, tollPosizione))
            return 0;
        // The ends of q are tried first, so a corner shared by both segments gives 3, not 2.
        if (distanza2D(*x, *y, q1x, q1y) < tollPosizione || distanza2D(*x, *y, q2x, q2y) < tollPosizione)
            return 3;
        if (distanza2D(*x, *y, p1x, p1y) >= tollPosizione && distanza2D(*x, *y, p2x, p2y) >= tollPosizione)
            return 1;
        return 2;
    }
    *parallele = 1;
    struct Prova { double px, py, ax, ay, bx, by; };
    // Two segments on one line that share a point have an end of one lying on the other, so the
    // four ends are enough. The first found is the point returned.
    const Prova prove[] = {
        {p1x, p1y, q1x, q1y, q2x, q2y}, {p2x, p2y, q1x, q1y, q2x, q2y},
        {q1x, q1y, p1x, p1y, p2x, p2y}, {q2x, q2y, p1x, p1y, p2x, p2y},
    };
    for (const Prova& p : prove) {
        double xp, yp;
        if (puntoSuSegmentoTol(p.px, p.py, p.ax, p.ay, p.bx, p.by, &xp, &yp)) {
            *x = xp;
            *y = yp;
            return 1;
        }
    }
    return 0;
}
