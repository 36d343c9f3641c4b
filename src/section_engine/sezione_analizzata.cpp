// The outline, constants and principal frame of a section, computed once.
#include "section_engine/sezione_analizzata.h"

#include "section_engine/proprieta_contorno.h"
#include "sections/forma_sez.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using std::numbers::pi;

namespace {
// The angle that turns the second moments into the principal ones; 0 when every
// direction is principal (a circle, a square).
double angoloPrincipale(double ix, double iy, double ixy)
{
    if (std::fabs(2 * ixy) < 1e-4 && std::fabs(ix - iy) < 1e-4)
        return 0;
    return 0.5 * std::atan2(-2 * ixy, ix - iy);
}

// The outline's own area: the exact circle or ring for the round shapes (base the
// radius, spessoreSup the ring's thickness), else the polygon's.
double areaEsatta(const SezioneAnalizzata& s)
{
    const double r = s.base, ri = s.base - s.spessoreSup;
    if (s.tipo == sezCircolare)
        return r * r * pi;
    if (s.tipo == sezCircolareCava)
        return (r * r - ri * ri) * pi;
    return s.areaPoligono;
}
}

bool SezioneAnalizzata::circolare() const
{
    return tipo == sezCircolare || tipo == sezCircolareCava;
}

SezioneAnalizzata analizzaSezione(const FormaSez& f, int maxLati)
{
    SezioneAnalizzata s;
    s.tipo = f.tipoSezione;
    s.sottotipo = f.sottotipo;
    s.nLati = std::min<int32_t>(f.nLati, maxLati);
    s.base = f.base;
    s.altezza = f.altezza;
    s.spessoreSup = f.spessoreSup;
    s.nVertici = f.nVertici;
    s.contorno.resize(std::max(s.nVertici, 1));
    for (int i = 0; i < s.nVertici; ++i)
        s.contorno[i] = {f.vertici[i].x, f.vertici[i].y};

    std::vector<const Punto2D*> v;
    for (const Punto2D& p : s.contorno)
        v.push_back(&p);
    calcAreaBaricentro(v.data(), s.nVertici, &s.xg, &s.yg, &s.areaPoligono);
    calcMomentiInerzia(v.data(), s.nVertici, s.xg, s.yg, &s.ix, &s.iy, &s.ixy);
    s.alfa = angoloPrincipale(s.ix, s.iy, s.ixy);
    s.area = areaEsatta(s);
    return s;
}
