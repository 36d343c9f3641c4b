#include "footing/reazione_terreno.h"

#include "materials/unita.h"

#include <algorithm>
#include <cmath>

namespace {
// The plane's value at a point of the base's frame, from its corner (-As, -Bg).
double pianoNellaBase(const ReazioneTerreno& r, double xb, double yb)
{
    return r.s00 + (r.Lx > 0 ? (r.s10 - r.s00) * xb / r.Lx : 0) + (r.Ly > 0 ? (r.s01 - r.s00) * yb / r.Ly : 0);
}

// Back into the base's frame (the base's outline came into the column's by the inverse
// turn, baseNelPilastro), from its corner (-As, -Bg).
double pianoNelPilastro(const ReazioneTerreno& r, double x, double y)
{
    const double c = r.cosRot, s = r.sinRot;
    return pianoNellaBase(r, x * c - y * s + r.As, x * s + y * c + r.Bg);
}
} // namespace

void ReazioneTerreno::ruota(double angolo)
{
    rot = angolo;
    cosRot = std::cos(angolo);
    sinRot = std::sin(angolo);
}

double ReazioneTerreno::pressione(double x, double y) const
{
    // The grains' pressure where they press and the water's everywhere: max(grains, 0) +
    // water is the plane where it passes the water's pressure, that pressure elsewhere.
    return std::max(pianoNelPilastro(*this, x, y), std::max(acqua, 0.0));
}

double ReazioneTerreno::grani(double x, double y) const
{
    return pianoNelPilastro(*this, x, y) - acqua;
}

void ReazioneTerreno::pianoDeiGrani(double& g0, double& gx, double& gy) const
{
    // pianoNelPilastro's turn taken into the slopes along the base's sides.
    const double c = cosRot, s = sinRot;
    const double kx = Lx > 0 ? (s10 - s00) / Lx : 0, ky = Ly > 0 ? (s01 - s00) / Ly : 0;
    g0 = grani(0, 0);
    gx = kx * c + ky * s;
    gy = ky * c - kx * s;
}

Punti ReazioneTerreno::inContatto(const Punti& poligono) const
{
    // One cut of the polygon by the line where the grains' plane is nought, the side where it
    // presses kept; the polygon closed, and so the result.
    Punti p;
    for (int i = 0; i + 1 < poligono.n(); ++i) {
        const double x1 = poligono.x[i], y1 = poligono.y[i], x2 = poligono.x[i + 1], y2 = poligono.y[i + 1];
        const double g1 = grani(x1, y1), g2 = grani(x2, y2);
        if (g1 >= 0)
            p.aggiungi(x1, y1);
        if ((g1 >= 0) != (g2 >= 0)) {
            const double f = g1 / (g1 - g2);
            p.aggiungi(x1 + f * (x2 - x1), y1 + f * (y2 - y1));
        }
    }
    if (p.n() < 3)
        return {};
    p.chiudi();
    return p;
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

bool ReazioneTerreno::allaMedia(double area, const ParteInContatto& c) const
{
    if (!piano || !(media > 0))
        return true;
    return !(graniDentro(c) + area * (acqua - pesi) < media * area * (1 - 1e-9));
}

double ReazioneTerreno::dentroParziale(double area, const ParteInContatto& c) const
{
    // EN 1992-1-1 6.4.4(2), ACI 318M-08 11.11: the grains' pressure over the part in contact
    // and the water's over the whole, less the weights over the whole, at most the mean.
    return allaMedia(area, c) ? media * area : graniDentro(c) + area * (acqua - pesi);
}

ReazioneTerreno reazioneTerreno(const Dimensioni& D, double rot, double N, const PianoTerreno* piano)
{
    ReazioneTerreno r;
    r.ruota(rot);
    r.As = 10 * D.As;
    r.Bg = 10 * D.Bg;
    r.Lx = 10 * (D.As + D.Ad);
    r.Ly = 10 * (D.Bs + D.Bg);
    const double area = r.Lx * r.Ly;
    r.media = area > 0 ? convTonKn(N) / area : 0;
    if (!piano || !(area > 0))
        return r;
    r.piano = true;
    r.s00 = convKgcm2MpaEsatta(piano->vertici[0]);
    r.s01 = convKgcm2MpaEsatta(piano->vertici[1]);
    r.s10 = convKgcm2MpaEsatta(piano->vertici[3]);
    r.pesi = convTonKn(piano->pesi) / area;
    r.acqua = convKgcm2MpaEsatta(piano->acqua);
    // Where the grains' plane pulls at a corner the base lifts there: the plane's mean over
    // an area is then no longer its value at the area's centroid.
    for (double v : {piano->vertici[0], piano->vertici[1], piano->vertici[2], piano->vertici[3]})
        if (!(v > piano->acqua))
            r.parziale = true;
    return r;
}
