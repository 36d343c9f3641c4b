// Outlines of the steel profiles. Tubes are built like the hollow concrete shapes; the
// others are drawn with the turtle primitives: straight sides and quarter-circle root
// fillets. Paired profiles are one list, joined by zero-width bridges run both ways.
#include "sections/forma_sez.h"

#include <cmath>
#include <numbers>

namespace {
// Appends the vertices of a profile outline, with root fillets between given points.
class Tracciato {
public:
    // Keeps a reference and writes straight into the shape, which must outlive the tracer. Call
    // inizia first: raccordo reads the last vertex and needs one to exist.
    explicit Tracciato(FormaSez& s) : s_(s) {}
    void inizia(double x, double y) { s_.iniziaContorno(x, y); }
    // Straight side to (x, y), written as a value so that closing vertices are exact.
    void a(double x, double y) { s_.aggiungiVertice(x, y); }
    // A fillet of radius r from the last vertex to (x, y), its centre outside the
    // material: of the two corners the two points span, the one from which the arc
    // runs counterclockwise (a root fillet is a concave corner of a clockwise ring).
    void raccordo(double x, double y, double r)
    {
        // The two points must lie r apart in both x and y. From (-2, 0) to (-1, 1) with r = 1 the
        // first candidate centre is (-2, 1); the product is 1, not negative, so it stays, and the
        // start lies below it: quadrante 4.
        Vertice p = ultimo();
        double cx = p.x, cy = y;
        if (-(p.y - y) * (x - p.x) < 0) {
            cx = x;
            cy = p.y;
        }
        int quadrante;
        // Along each axis the start is either level with the centre or r away from it, so a margin
        // of r / 2 separates the cases despite rounding.
        if (p.y < cy - r / 2)
            quadrante = 4;      // starts at the bottom point
        else if (p.x < cx - r / 2)
            quadrante = 1;      // at the left point
        else if (p.y > cy + r / 2)
            quadrante = 2;      // at the top point
        else
            quadrante = 3;      // at the right point
        // The centre is passed as an offset from the last vertex, not as an absolute point.
        s_.quartoDiCerchio(cx - p.x, cy - p.y, r, quadrante);
    }

private:
    const Vertice& ultimo() const { return s_.vertici[s_.nVertici - 1]; }
    FormaSez& s_;
};

// An I between the levels yb and yt, with optional plates over and under it that reach
// the profile's full height h.
void tracciaI(FormaSez& s, bool piattoSup, bool piattoInf)
{
    // Half widths and half height, as the outline is symmetric about x = 0; the flange and plate
    // thicknesses stay whole. The web must leave room for both fillets, or the outline folds over
    // itself.
    double h = s.altezza / 2, tw = s.base / 2, r = s.raggioRaccordo;
    double bs = s.baseSup / 2, ts = s.spessoreSup, bi = s.baseInf / 2, ti = s.spessoreInf;
    // Plates take their thickness out of altezza instead of adding to it: a height of 300 with a
    // top plate of 10 gives h = 150 and yt = 140.
    double yt = h - (piattoSup ? s.spessorePiattoSup : 0);
    double yb = -h + (piattoInf ? s.spessorePiattoInf : 0);
    double brs = s.basePiattoSup / 2, bri = s.basePiattoInf / 2;
    Tracciato t(s);
    // The start point depends on the bottom plate, and the last branch must return to the same
    // point to close the ring. A plate as wide as its flange merely yields coincident vertices,
    // which distanzaMinimaVertici skips.
    if (piattoInf) {
        t.inizia(-bri, -h);
        t.a(-bri, yb);
        t.a(-bi, yb);
    } else {
        t.inizia(-bi, yb);
    }
    t.a(-bi, yb + ti);
    t.a(-tw - r, yb + ti);
    t.raccordo(-tw, yb + ti + r, r);
    t.a(-tw, yt - ts - r);
    t.raccordo(-tw - r, yt - ts, r);
    t.a(-bs, yt - ts);
    t.a(-bs, yt);
    if (piattoSup) {
        t.a(-brs, yt);
        t.a(-brs, h);
        t.a(brs, h);
        t.a(brs, yt);
    }
    t.a(bs, yt);
    t.a(bs, yt - ts);
    t.a(tw + r, yt - ts);
    t.raccordo(tw, yt - ts - r, r);
    t.a(tw, yb + ti + r);
    t.raccordo(tw + r, yb + ti, r);
    t.a(bi, yb + ti);
    t.a(bi, yb);
    if (piattoInf) {
        t.a(bri, yb);
        t.a(bri, -h);
        t.a(-bri, -h);
    } else {
        t.a(-bi, yb);
    }
}

// Lower-left angle of the butterfly and the cross: heel at (-d1/2, -d2/2), upright leg
// downwards, horizontal leg to the left.
void angoloInferioreSinistro(Tracciato& t, const FormaSez& s, double d1, double d2)
{
    double h = s.altezza, tw = s.base, b = s.baseSup, r = s.raggioRaccordo;
    t.a(-d1, -d2 - h);
    t.a(-d1 - tw, -d2 - h);
    t.a(-d1 - tw, -d2 - tw - r);
    t.raccordo(-d1 - tw - r, -d2 - tw, r);
    t.a(-d1 - b, -d2 - tw);
    t.a(-d1 - b, -d2);
    t.a(-d1, -d2);
}

// The same angle turned half a turn, heel at (d1/2, d2/2).
void angoloSuperioreDestro(Tracciato& t, const FormaSez& s, double d1, double d2)
{
    double h = s.altezza, tw = s.base, b = s.baseSup, r = s.raggioRaccordo;
    t.a(d1, d2 + h);
    t.a(d1 + tw, d2 + h);
    t.a(d1 + tw, d2 + tw + r);
    t.raccordo(d1 + tw + r, d2 + tw, r);
    t.a(d1 + b, d2 + tw);
    t.a(d1 + b, d2);
    t.a(d1, d2);
}
}

void FormaSez::costruisciTubo()
{
    // The side count must agree with the angular step 2 pi / 35 on the next line. Here base is the
    // outer radius, as in the ring formulas of calcProprieta.
    nLati = 35;
    costruisciPoligonoRegolare(base, 2 * std::numbers::pi / 35, spessoreSup);
}

void FormaSez::costruisciCavoQuadrato()
{
    // Only base and spessoreSup shape this outline; altezza is not read.
    anelloRettangolare(base, base, spessoreSup, spessoreSup);
}

void FormaSez::costruisciCavoRettangolare()
{
    anelloRettangolare(base, altezza, spessoreSup, spessoreSup);
}

void FormaSez::costruisciCassone()
{
    // Here tw is the full thickness of one web and d reaches the webs' outer faces:
    // distanzaProfili = 200 and base = 10 put the right web between x = 90 and x = 100.
    double h = altezza / 2, tw = base, d = distanzaProfili / 2;
    double bs = baseSup / 2, ts = spessoreSup, bi = baseInf / 2, ti = spessoreInf;
    Tracciato t(*this);
    t.inizia(-bi, -h);
    // The outer ring runs clockwise and closes at (-bi, -h). A bridge then leads to the cavity,
    // which runs counterclockwise so that its area is subtracted, and the last point goes back
    // over the bridge. Changing either direction would add the cavity to the area.
    for (auto [x, y] : {std::pair{-bi, -h + ti}, {-d, -h + ti}, {-d, h - ts}, {-bs, h - ts},
                        {-bs, h}, {bs, h}, {bs, h - ts}, {d, h - ts}, {d, -h + ti},
                        {bi, -h + ti}, {bi, -h}, {-bi, -h}, {-d + tw, -h + ti},
                        {d - tw, -h + ti}, {d - tw, h - ts}, {-d + tw, h - ts},
                        {-d + tw, -h + ti}, {-bi, -h}})
        t.a(x, y);
}

void FormaSez::costruisciCassoneConAnima()
{
    double h = altezza / 2, tw = base, d = distanzaProfili / 2, td = spessoreAnimaCentrale / 2;
    double bs = baseSup / 2, ts = spessoreSup, bi = baseInf / 2, ti = spessoreInf;
    Tracciato t(*this);
    t.inizia(-bi, -h);
    // As in the plain box, but the cavity is split in two cells, both run counterclockwise. The
    // path crosses the top of the central web from -td to td to reach the right cell and returns
    // the same way, so the crossing cancels out and the web stays material.
    for (auto [x, y] : {std::pair{-bi, -h + ti}, {-d, -h + ti}, {-d, h - ts}, {-bs, h - ts},
                        {-bs, h}, {bs, h}, {bs, h - ts}, {d, h - ts}, {d, -h + ti},
                        {bi, -h + ti}, {bi, -h}, {-bi, -h}, {-d + tw, -h + ti},
                        {-td, -h + ti}, {-td, h - ts}, {td, h - ts}, {td, -h + ti},
                        {d - tw, -h + ti}, {d - tw, h - ts}, {td, h - ts}, {-td, h - ts},
                        {-d + tw, h - ts}, {-d + tw, -h + ti}, {-bi, -h}})
        t.a(x, y);
}

void FormaSez::costruisciPiatto()
{
    double b = base / 2, h = altezza / 2;
    Tracciato t(*this);
    t.inizia(-b, -h);
    t.a(-b, h);
    t.a(b, h);
    t.a(b, -h);
    t.a(-b, -h);
}

void FormaSez::costruisciProfiloT()
{
    double h = altezza / 2, tw = base / 2, bs = baseSup / 2, ts = spessoreSup, r = raggioRaccordo;
    Tracciato t(*this);
    // The stem's foot is at the bottom and the only flange at the top. The origin is at
    // mid-height, not at the centroid; centraSuBaricentro does that shift.
    t.inizia(-tw, -h);
    t.a(-tw, h - ts - r);
    t.raccordo(-tw - r, h - ts, r);
    t.a(-bs, h - ts);
    t.a(-bs, h);
    t.a(bs, h);
    t.a(bs, h - ts);
    t.a(tw + r, h - ts);
    t.raccordo(tw, h - ts - r, r);
    t.a(tw, -h);
    t.a(-tw, -h);
}

// The flags of tracciaI are top plate first, then bottom plate.
void FormaSez::costruisciProfiloI() { tracciaI(*this, false, false); }
void FormaSez::costruisciProfiloIRinforzatoSopra() { tracciaI(*this, true, false); }
void FormaSez::costruisciProfiloIRinforzato() { tracciaI(*this, true, true); }

void FormaSez::costruisciProfiloC()
{
    // The web is centred on x = 0 and baseSup is measured from its back, so the flanges end at
    // baseSup - base / 2. Both flanges take spessoreSup.
    double h = altezza / 2, tw = base / 2, b = baseSup, s = spessoreSup, r = raggioRaccordo;
    Tracciato t(*this);
    t.inizia(-tw, -h);
    t.a(-tw, h);
    t.a(-tw + b, h);
    t.a(-tw + b, h - s);
    t.a(tw + r, h - s);
    t.raccordo(tw, h - s - r, r);
    t.a(tw, -h + s + r);
    t.raccordo(tw + r, -h + s, r);
    t.a(-tw + b, -h + s);
    t.a(-tw + b, -h);
    t.a(-tw, -h);
}

void FormaSez::costruisciDueCInterne()
{
    // The webs are on the outside and the flanges point at each other, so distanzaProfili is the
    // gap between flange tips. With a gap of 20 and baseSup = 80 the pair is 180 wide.
    double h = altezza / 2, tw = base, b = baseSup, s = spessoreSup, r = raggioRaccordo;
    double d = distanzaProfili / 2;
    Tracciato t(*this);
    t.inizia(-d, -h);
    t.a(-d - b, -h);
    t.a(-d - b, h);
    t.a(-d, h);
    t.a(-d, h - s);
    t.a(-d - b + tw + r, h - s);
    t.raccordo(-d - b + tw, h - s - r, r);
    t.a(-d - b + tw, -h + s + r);
    t.raccordo(-d - b + tw + r, -h + s, r);
    t.a(-d, -h + s);
    t.a(-d, -h);
    // The left channel has just closed at (-d, -h). This bridge along the bottom starts the right
    // one, and the final vertex runs back over it.
    t.a(d, -h);
    t.a(d, -h + s);
    t.a(d + b - tw - r, -h + s);
    t.raccordo(d + b - tw, -h + s + r, r);
    t.a(d + b - tw, h - s - r);
    t.raccordo(d + b - tw - r, h - s, r);
    t.a(d, h - s);
    t.a(d, h);
    t.a(d + b, h);
    t.a(d + b, -h);
    t.a(d, -h);
    t.a(-d, -h);
}

void FormaSez::costruisciDueCEsterne()
{
    // The webs stand back to back at -d and d with the flanges pointing outwards, so here
    // distanzaProfili is the gap between the webs.
    double h = altezza / 2, tw = base, b = baseSup, s = spessoreSup, r = raggioRaccordo;
    double d = distanzaProfili / 2;
    Tracciato t(*this);
    t.inizia(-d, -h);
    t.a(-d - b, -h);
    t.a(-d - b, -h + s);
    t.a(-d - tw - r, -h + s);
    t.raccordo(-d - tw, -h + s + r, r);
    t.a(-d - tw, h - s - r);
    t.raccordo(-d - tw - r, h - s, r);
    t.a(-d - b, h - s);
    t.a(-d - b, h);
    t.a(-d, h);
    t.a(-d, -h);
    // Bridge to the second channel, retraced by the last vertex once that channel has closed at
    // (d, -h).
    t.a(d, -h);
    t.a(d, h);
    t.a(d + b, h);
    t.a(d + b, h - s);
    t.a(d + tw + r, h - s);
    t.raccordo(d + tw, h - s - r, r);
    t.a(d + tw, -h + s + r);
    t.raccordo(d + tw + r, -h + s, r);
    t.a(d + b, -h + s);
    t.a(d + b, -h);
    t.a(d, -h);
    t.a(-d, -h);
}

void FormaSez::costruisciProfiloL()
{
    // Both legs are base thick. The upright one is centred on x = 0, and baseSup is the full
    // length of the horizontal one, measured from the upright's outer face.
    double h = altezza / 2, tw = base, b = baseSup, r = raggioRaccordo;
    Tracciato t(*this);
    t.inizia(-tw / 2, -h);
    t.a(-tw / 2, h);
    t.a(tw / 2, h);
    t.a(tw / 2, -h + tw + r);
    t.raccordo(tw / 2 + r, -h + tw, r);
    t.a(-tw / 2 + b, -h + tw);
    t.a(-tw / 2 + b, -h);
    t.a(-tw / 2, -h);
}

void FormaSez::costruisciDueLInterne()
{
    // The upright legs are on the outside and the horizontal ones point at each other, with
    // distanzaProfili between their tips.
    double h = altezza / 2, tw = base, b = baseSup, r = raggioRaccordo;
    double d = distanzaProfili / 2;
    Tracciato t(*this);
    t.inizia(-d, -h);
    t.a(-d - b, -h);
    t.a(-d - b, h);
    t.a(-d - b + tw, h);
    t.a(-d - b + tw, -h + tw + r);
    t.raccordo(-d - b + tw + r, -h + tw, r);
    t.a(-d, -h + tw);
    t.a(-d, -h);
    t.a(d, -h);
    t.a(d, -h + tw);
    t.a(d + b - tw - r, -h + tw);
    t.raccordo(d + b - tw, -h + tw + r, r);
    t.a(d + b - tw, h);
    t.a(d + b, h);
    t.a(d + b, -h);
    t.a(d, -h);
    t.a(-d, -h);
}

void FormaSez::costruisciDueLEsterne()
{
    // The upright legs stand back to back, distanzaProfili apart, and the horizontal legs point
    // outwards.
    double h = altezza / 2, tw = base, b = baseSup, r = raggioRaccordo;
    double d = distanzaProfili / 2;
    Tracciato t(*this);
    t.inizia(-d, -h);
    t.a(-d - b, -h);
    t.a(-d - b, -h + tw);
    t.a(-d - tw - r, -h + tw);
    t.raccordo(-d - tw, -h + tw + r, r);
    t.a(-d - tw, h);
    t.a(-d, h);
    t.a(-d, -h);
    t.a(d, -h);
    t.a(d, h);
    t.a(d + tw, h);
    t.a(d + tw, -h + tw + r);
    t.raccordo(d + tw + r, -h + tw, r);
    t.a(d + b, -h + tw);
    t.a(d + b, -h);
    t.a(d, -h);
    t.a(-d, -h);
}

void FormaSez::costruisciDueLFarfalla()
{
    // The two angles sit in opposite quadrants: distanzaProfili is the horizontal gap between
    // their heels, and spessoreAnimaCentrale serves as the vertical one.
    double d1 = distanzaProfili / 2, d2 = spessoreAnimaCentrale / 2;
    Tracciato t(*this);
    t.inizia(-d1, -d2);
    angoloInferioreSinistro(t, *this, d1, d2);
    // Diagonal bridge between the two heels, retraced by the closing vertex, so it adds no area.
    t.a(d1, d2);
    angoloSuperioreDestro(t, *this, d1, d2);
    t.a(-d1, -d2);
}

void FormaSez::costruisciQuattroLCroce()
{
    double h = altezza, tw = base, b = baseSup, r = raggioRaccordo;
    // Four angles, one in each quadrant, with their heels at (±d1, ±d2).
    double d1 = distanzaProfili / 2, d2 = spessoreAnimaCentrale / 2;
    Tracciato t(*this);
    t.inizia(-d1, -d2);
    angoloInferioreSinistro(t, *this, d1, d2);
    // First of three bridges, each joining neighbouring heels and run once each way. The
    // upper-left angle follows, written out here because the helpers cover only the other
    // diagonal.
    t.a(-d1, d2);
    t.a(-d1 - b, d2);
    t.a(-d1 - b, d2 + tw);
    t.a(-d1 - tw - r, d2 + tw);
    t.raccordo(-d1 - tw, d2 + tw + r, r);
    t.a(-d1 - tw, d2 + h);
    t.a(-d1, d2 + h);
    t.a(-d1, d2);
    t.a(d1, d2);
    angoloSuperioreDestro(t, *this, d1, d2);
    // Back over the top bridge and then the left one to the first heel, before the bottom bridge
    // leads to the lower-right angle. Skipping a return would leave a bridge uncancelled and
    // change the area.
    t.a(-d1, d2);
    t.a(-d1, -d2);
    t.a(d1, -d2);
    t.a(d1 + b, -d2);
    t.a(d1 + b, -d2 - tw);
    t.a(d1 + tw + r, -d2 - tw);
    t.raccordo(d1 + tw, -d2 - tw - r, r);
    t.a(d1 + tw, -d2 - h);
    t.a(d1, -d2 - h);
    t.a(d1, -d2);
    // Retraces the bottom bridge and closes the ring on its starting vertex.
    t.a(-d1, -d2);
}
