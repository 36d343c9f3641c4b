// Multiple stirrups and straight ties laid out in a rectangle.
#include "section_engine/staffe_multiple.h"

#include "section_engine/geometria_sezione.h"
#include "section_engine/vettori_sezione.h"

namespace {
// The stirrup S0 .. S3 moved onto the line of the bar axes, in its own order.
std::array<Punto2D, 4> sullAsseFerri(const Punto2D S[4], double d)
{
    Punto2D s[5] = {S[0], S[1], S[2], S[3], S[0]};
    const Punto2D* ps[5] = {&s[0], &s[1], &s[2], &s[3], &s[4]};
    Punto2D o[6];
    Punto2D* po[6] = {&o[0], &o[1], &o[2], &o[3], &o[4], &o[5]};
    int k = 0;
    calcCopriferro(sezRettangolare, d, 5, 4, ps, &k, po);
    // The offset outline is read from o[3], so that T[i] belongs to S[i]; the callers choose the
    // side by that index.
    return {o[3], o[0], o[1], o[2]};
}
}

void drawStaffeMultiple_(const Punto2D R[5], double phi, double c, int staffeAffiancate, int nx,
                         int ny, ListeRettangolo& liste, Diagnostiche* diagnostiche)
{
    for (auto& l : liste)
        l.clear();
    const double off = c + 1.0;
    const double lx = lunghezza(R[1], R[2]), ly = lunghezza(R[0], R[1]);
    // Gives a stirrup's width s between its margins and the step o to the next, so that n of them
    // fill the side exactly. With l 100, off 4 and n 2, side by side gives s = o = 46; overlapping
    // gives s 61.33 and o 30.67, the second ending at 30.67 + 61.33 + 8 = 100.
    auto passi = [&](int n, double l, double* s, double* o) {
        *s = *o = 0;
        if (n <= 0)
            return;
        *s = *o = (l - 2 * off) / n;
        if (staffeAffiancate == 0) {
            *s = 2 * (l - 2 * off) / (n + 1);
            *o = *s / 2;
        }
    };
    double sx, ox, sy, oy;
    passi(nx, lx, &sx, &ox);
    passi(ny, ly, &sy, &oy);
    if (R[2].x - R[1].x == 0 && R[2].y - R[1].y == 0) {
        if (diagnostiche)
            diagnostiche->erroreInterno("atan2: drawStaffeMultiple_");
        return;
    }
    // With the corners clockwise, n points from R0 to R1; the other order would lay everything
    // outside the rectangle.
    const Punto2D u = versore(R[1], R[2]), n = {-u.y, u.x}, O = R[0];
    // phi is in mm, so 0.05 phi is the bar's radius in cm: cover 3 and phi 16 give 3.8.
    const double d = c + 0.05 * phi;
    // A single nx stirrup encloses the whole rectangle, so it is left out when ny stirrups are
    // drawn.
    if (nx >= 2 || (nx == 1 && ny <= 1)) {
        for (int k = 0; k < nx; ++k) {
            double w = sx / 2 + off;
            Punto2D S[4];
            S[0] = O + u * (k * ox);
            S[3] = S[0] + u * (2 * w);
            S[1] = S[0] + n * ly;
            S[2] = S[3] + n * ly;
            auto T = sullAsseFerri(S, d);
            // Points go in pair by pair, so overlapping stirrups leave the list unsorted along the
            // side.
            liste[3].insert(liste[3].end(), {T[0], T[3]});
            liste[1].insert(liste[1].end(), {T[1], T[2]});
        }
    }
    if (ny >= 2) {
        for (int k = 0; k < ny; ++k) {
            double w = sy / 2 + off;
            Punto2D S[4];
            S[0] = O + n * (k * oy);
            S[1] = S[0] + n * (2 * w);
            S[2] = S[1] + u * lx;
            S[3] = S[0] + u * lx;
            auto T = sullAsseFerri(S, d);
            liste[0].insert(liste[0].end(), {T[0], T[1]});
            liste[2].insert(liste[2].end(), {T[2], T[3]});
        }
    }
}

void drawSpillMultiple(const Punto2D R[5], double c, int modo, int nx, int ny, double sx,
                       double sy, ListeRettangolo& liste, Diagnostiche* diagnostiche)
{
    const double l1 = lunghezza(R[1], R[2]), l2 = lunghezza(R[0], R[1]);
    auto conta = [&](int n, double s, double l) {
        if (modo == 0 && n > 0)
            return n;
        // The count is truncated and the ties then spread evenly: l 50, c 3 and s 15 give 44 / 15
        // = 2 ties, 42 / 3 = 14 apart.
        if (modo == 1 && s > 0)
            return static_cast<int>((l - 2 * c) / s);
        return 0;
    };
    const int m1 = conta(nx, sx, l1), m2 = conta(ny, sy, l2);
    // With no ties to lay out the lists keep what they held, since they are cleared only further
    // down.
    if (m1 == 0 && m2 == 0)
        return;
    const double off = c + 1.0;
    const double s1 = m1 > 0 ? (l1 - 2 * off) / (m1 + 1) : 0;
    const double s2 = m2 > 0 ? (l2 - 2 * off) / (m2 + 1) : 0;
    if (R[2].x - R[1].x == 0 && R[2].y - R[1].y == 0) {
        if (diagnostiche)
            diagnostiche->erroreInterno("atan2: drawSpillMultiple");
        return;
    }
    const Punto2D u = versore(R[1], R[2]), n = {-u.y, u.x}, O = R[0];
    for (auto& l : liste)
        l.clear();
    for (int k = 1; k <= m1; ++k) {
        Punto2D a = O + u * (k * s1 + off) + n * off;
        liste[3].push_back(a);
        liste[1].push_back(a + n * (l2 - 2 * off));
    }
    for (int k = 1; k <= m2; ++k) {
        Punto2D a = O + n * (k * s2 + off) + u * off;
        liste[0].push_back(a);
        liste[2].push_back(a + u * (l1 - 2 * off));
    }
}
