#include "footing/reazione_terreno.h"

#include "materials/unita.h"

#include <algorithm>
#include <cmath>

double ReazioneTerreno::pressione(double x, double y) const
{
    // Back into the base's frame (the base's outline came into the column's by the inverse
    // turn, baseNelPilastro), from its corner (-As, -Bg).
    const double c = std::cos(rot), s = std::sin(rot);
    const double xb = x * c - y * s + As, yb = x * s + y * c + Bg;
    const double p = s00 + (Lx > 0 ? (s10 - s00) * xb / Lx : 0) + (Ly > 0 ? (s01 - s00) * yb / Ly : 0);
    return std::max(p, 0.0);
}

double ReazioneTerreno::netta(double x, double y) const
{
    // A column that pulls is not deducted from: the plane holds the weights alone.
    if (!piano || !(media > 0))
        return media;
    // A plane that gives the mean to rounding (a centred column) is the mean.
    const double n = pressione(x, y) - pesi;
    return n < media * (1 - 1e-9) ? n : media;
}

ReazioneTerreno reazioneTerreno(const Dimensioni& D, double rot, double N, const PianoTerreno* piano)
{
    ReazioneTerreno r;
    r.rot = rot;
    r.As = 10 * D.As;
    r.Bg = 10 * D.Bg;
    r.Lx = 10 * (D.As + D.Ad);
    r.Ly = 10 * (D.Bs + D.Bg);
    const double area = r.Lx * r.Ly;
    r.media = area > 0 ? convTonKn(N) / area : 0;
    if (!piano || !(area > 0))
        return r;
    // Where the soil leaves part of the base the plane's value at a centroid says little of
    // what it carries over a large area: the plane is taken where the whole base is in
    // contact, its mean over an area then exactly its value at the centroid.
    for (double v : {piano->vertici[0], piano->vertici[1], piano->vertici[2], piano->vertici[3]})
        if (!(v > 0))
            return r;
    r.piano = true;
    r.s00 = convKgcm2MpaEsatta(piano->vertici[0]);
    r.s01 = convKgcm2MpaEsatta(piano->vertici[1]);
    r.s10 = convKgcm2MpaEsatta(piano->vertici[3]);
    r.pesi = convTonKn(piano->pesi) / area;
    return r;
}
