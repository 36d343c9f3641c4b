#pragma once
// A control perimeter (straight parts and arcs) cut by a polygon: the stretches lying
// inside, their length and their integral W about an axis (EN 1992-1-1 eq. 6.40) in
// closed form, so that a footing and its mirror image or its axes swapped give the same
// figures; the area and centroid of the region inside both. Millimetres.
#include "footing/perimetro_punzonamento.h"

#include <algorithm>
#include <vector>

struct LatiBase;

// A straight stretch from (x1, y1) to (x2, y2) when r is 0; else an arc of radius r round
// (xc, yc) from angle t1 to angle t2 (t2 < t1: swept clockwise), its ends in x1 .. y2.
struct TrattoPerimetro {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double xc = 0, yc = 0, r = 0, t1 = 0, t2 = 0;

    double lunghezza() const;
};
using Tratti = std::vector<TrattoPerimetro>;

// The straight stretch from (x1, y1) to (x2, y2).
TrattoPerimetro trattoDiritto(double x1, double y1, double x2, double y2);

// The point at fraction s along the stretch, and the part of it between two fractions.
void puntoTratto(const TrattoPerimetro& t, double s, double& x, double& y);
TrattoPerimetro parteTratto(const TrattoPerimetro& t, double s1, double s2);
// Adds the fraction of the arc t at angle theta, when it lies strictly inside the arc (of
// less than a whole turn).
void angoloSullArco(const TrattoPerimetro& t, double theta, std::vector<double>& s);
// Fractions of stretch t where it crosses the line through the two points.
void tagliRetta(const TrattoPerimetro& t, double x1, double y1, double x2, double y2,
                std::vector<double>& s);
// That line worked once for many stretches: unit normal, offset and the normal's angle.
struct RettaTaglio {
    double nx = 0, ny = 0, c = 0, phi = 0;
    bool valida = false;            // the two points are apart
};
RettaTaglio rettaTaglio(double x1, double y1, double x2, double y2);
void tagliRetta(const TrattoPerimetro& t, const RettaTaglio& l, std::vector<double>& s);
// The lines of the closed polygon's sides, in order.
std::vector<RettaTaglio> retteLati(const Punti& p);
// Calls f on each part of t between consecutive fractions of s.
template <class F>
void perParti(const TrattoPerimetro& t, std::vector<double>& s, F&& f)
{
    s.push_back(0);
    s.push_back(1);
    std::sort(s.begin(), s.end());
    for (size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i + 1] - s[i] > 1e-12)
            f(s[i] == 0 && s[i + 1] == 1 ? t : parteTratto(t, s[i], s[i + 1]));
}

// The perimeter's stretches, arcs split into parts of at most a quarter turn.
Tratti trattiContorno(const ContornoRaccordato& c);
// The outline at r round a convex polygon (clockwise, closed): each side moved out by r and
// an arc round each vertex; a single point gives the circle of radius r.
Tratti trattiAttornoConvesso(const Punti& p, double r);
// How far inside the outline a stretch must lie to be kept, mm: a stretch within a
// millimetre of a free edge runs along it, and EN 1992-1-1 6.4.2(4) leaves the unsupported
// edges out of the perimeter (and out of W); no footing is built to a finer measure.
constexpr double tolleranzaTratti = 1.0;
// The stretches of the perimeter lying inside the closed polygon farther than tolleranza
// from its outline; tutti is set when that is the whole perimeter.
Tratti trattiInterni(const Tratti& perimetro, const Punti& poligono, bool& tutti,
                     double tolleranza = tolleranzaTratti);
// The same with the lines of the polygon's sides worked already (retteLati): a perimeter's
// build cuts many outlines by one base.
Tratti trattiInterni(const Tratti& perimetro, const Punti& poligono, const std::vector<RettaTaglio>& lati,
                     bool& tutti, double tolleranza = tolleranzaTratti);
double lunghezzaTratti(const Tratti& t);
// Integral of |e| dl along the stretches, e the distance from the line through the two
// points (EN 1992-1-1 6.4.3(3)).
double integraleWTratti(const Tratti& t, double x1, double y1, double x2, double y2);
// Area and centroid of the region inside the perimeter, in closed form; 0 when it has none.
int areaRegione(const Tratti& perimetro, double& area, double& xG, double& yG);
// Area of the region inside both the perimeter and the closed polygon, and its centroid; 0
// when they do not overlap. In closed form on the perimeter's part inside the polygon and
// the polygon's part inside the perimeter:
int areaComuneEsatta(const Tratti& perimetro, const Punti& poligono, double& area, double& xG,
                     double& yG);
// The outline of that region, its stretches run anticlockwise; the integrals over it are
// areaComune's.
Tratti contornoComune(const Tratti& perimetro, const Punti& poligono);
// Whether the perimeter and the polygon meet cleanly: no corner of either within margine of
// the other's outline, no arc near tangent to a side's line, no straight stretch near
// parallel to a side it comes near. Then the closed form takes every piece of either
// outline on its right side.
bool contorniNetti(const Tratti& perimetro, const Punti& poligono, double margine);
// clipped one side at a time where the polygon is convex: its outline, false (and empty)
// where the polygon is not convex;
bool ritaglioConvesso(const Tratti& perimetro, const Punti& poligono, Tratti& contorno);
bool ritaglioConvesso(const Tratti& perimetro, const LatiBase& lati, Tratti& contorno);
// with the perimeter's arcs sampled and the polygons clipped by the clipping library:
int areaComuneCampionata(const Tratti& perimetro, const Punti& poligono, double& area,
                         double& xG, double& yG);
// and the region itself: clipped one side at a time by a convex polygon (every base);
// by any other, the closed form's figures, checked against the sampled ones where the
// outlines do not meet cleanly: 2 when they disagree and the sampled ones are taken.
int areaComune(const Tratti& perimetro, const Punti& poligono, double& area, double& xG,
               double& yG);
// The same with the polygon's sides' lines worked already.
int areaComune(const Tratti& perimetro, const Punti& poligono, const LatiBase& lati, double& area,
               double& xG, double& yG);
// Whether a region in closed form and its sampled image agree to the sampling's error.
bool regioniConcordi(double areaEsatta, double xE, double yE, double areaCampionata, double xC,
                     double yC);
