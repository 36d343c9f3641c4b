#include "section_engine/sezione_ruotata.h"

#include "section_engine/geometria_sezione.h"
#include "section_engine/proprieta_contorno.h"

namespace {
// calcB reports an outline crossing a level 50 times or more; an outline with fewer sides
// cannot, so keeping its widths never drops a report.
constexpr int maxLatiTenuti = 48;

void prepara(std::vector<Punto2D>& punti, std::vector<Punto2D*>& p, int n)
{
    const size_t dimensione = n > 0 ? static_cast<size_t>(n) : 0;
    if (punti.size() == dimensione && p.size() == dimensione)
        return;   // the same room: the pointers still point into it
    punti.resize(dimensione);
    p.resize(dimensione);
    for (size_t i = 0; i < dimensione; ++i)
        p[i] = &punti[i];
}
} // namespace

void SezioneRuotata::dividi(int strisce)
{
    if (strisce == strisce_)
        return;
    strisce_ = 0;
    if (static_cast<int>(vertici.size()) - 1 > maxLatiTenuti || strisce <= 0)
        return;
    strisce_ = strisce;
    larghezze_.assign(static_cast<size_t>(strisce), 0.0);
    centri_.assign(static_cast<size_t>(strisce), 0.0);
    pronta_.assign(static_cast<size_t>(strisce), 0);
}

void SezioneRuotata::calcola(double y, double& b, double& xc, Diagnostiche* diagnostiche) const
{
    calcB(static_cast<int>(pVertici.size()), pVertici.data(), y, &b, &xc, diagnostiche);
}

void ruotaSezioneIn(int n, const Punto2D* const* contorno, int nFerri, const Punto2D* const* ferri,
                    double xc, double yc, double theta, SezioneRuotata& s)
{
    s.theta = theta;
    s.strisce_ = 0;   // the widths of the points it had
    prepara(s.vertici, s.pVertici, n);
    prepara(s.ferri, s.pFerri, nFerri);
    ruotaPunti(n, contorno, nFerri, ferri, xc, yc, theta, s.pVertici.data(), s.pFerri.data());
    calcEstremiY(n, s.pVertici.data(), &nFerri, s.pFerri.data(), &s.yMin, &s.yMax, &s.yMinFerri,
                 &s.yMaxFerri);
    s.altezza = s.yMax - s.yMin;
}

SezioneRuotata sezioneRuotata(int n, const Punto2D* const* contorno, int nFerri,
                              const Punto2D* const* ferri, double xc, double yc, double theta)
{
    SezioneRuotata s;
    ruotaSezioneIn(n, contorno, nFerri, ferri, xc, yc, theta, s);
    return s;
}
