// The control region cut by the base: its figures in closed form. A base, convex, clips
// the outline one side at a time (ritaglio_convesso.cpp), where no piece can go to the
// wrong side and nothing is sampled. A polygon that is not convex takes the perimeter's
// part inside it and its part inside the perimeter, checked against the
// clipping library's intersection of the sampled outline with the base. On 3,000 random
// footings the sampled region missed the exact one by at most 3.4e-6 of its area and
// 1.5e-3 mm at its centroid (arcs as chords, corners rounded to the micrometre); a wider gap
// means the closed form took a piece of outline on the wrong side (a perimeter grazing a
// corner of the base or running along a side), and the sampled figures, whose error is
// bounded whatever the shape, are taken. Where the two outlines meet cleanly (no corner
// near the other outline, no tangent or grazing side) the closed form cannot take a piece
// on the wrong side and the check is left out: on 800 random footings and their variants,
// with the check run anyway, none of some 30,000 such regions missed it.
#include "footing/tratti_perimetro.h"

#include "footing/lati_base.h"

#include <cmath>

namespace {
// Agreement asked of the two: a share of the area, and a distance between the centroids,
// mm; some thirty times the sampling's largest error.
constexpr double scartoArea = 1e-4;
constexpr double scartoBaricentro = 0.05;
// How near a corner of either outline may come to the other before the closed form is
// checked, mm: a thousand times the distance under which it takes a point as on an outline.
constexpr double margineNetto = 1.0;
// The least region the closed form is trusted on alone, mm²: the sampling's error, some
// square millimetres on a perimeter of metres, stays a hundred times under scartoArea.
constexpr double areaFidata = 1e5;
} // namespace

bool regioniConcordi(double areaEsatta, double xE, double yE, double areaCampionata, double xC,
                     double yC)
{
    if (!(areaEsatta > 0) || !(areaCampionata > 0))
        return !(areaEsatta > 0) && !(areaCampionata > 0);
    return std::fabs(areaEsatta - areaCampionata) <= scartoArea * areaCampionata &&
           std::hypot(xE - xC, yE - yC) <= scartoBaricentro;
}

int areaComune(const Tratti& perimetro, const Punti& poligono, double& area, double& xG,
               double& yG)
{
    return areaComune(perimetro, poligono, latiBase(poligono), area, xG, yG);
}

int areaComune(const Tratti& perimetro, const Punti& poligono, const LatiBase& lati, double& area,
               double& xG, double& yG)
{
    // A convex polygon, as every base is, clips the outline one side at a time: each piece
    // is sorted against one line, and none can go to the wrong side.
    Tratti regione;
    if (ritaglioConvesso(perimetro, lati, regione)) {
        if (!areaRegione(regione, area, xG, yG))
            return 0;
        // To a square micrometre, as the centroid to a nanometre.
        area = std::round(area * 1e6) / 1e6;
        return 1;
    }
    const int esatta = areaComuneEsatta(perimetro, poligono, area, xG, yG);
    // Where the outlines meet cleanly the closed form cannot take a piece on the wrong side,
    // and its sampled image would agree with it: the check is worth its time only where
    // a corner grazes an outline or a side runs along one.
    if (esatta && area >= areaFidata && contorniNetti(perimetro, poligono, margineNetto))
        return esatta;
    double ac, xc, yc;
    const int campionata = areaComuneCampionata(perimetro, poligono, ac, xc, yc);
    if (regioniConcordi(esatta ? area : 0, xG, yG, campionata ? ac : 0, xc, yc))
        return esatta;
    area = ac, xG = xc, yG = yc;
    return 2;
}
