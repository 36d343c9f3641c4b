#include "section_engine/sezione_ruotata.h"

#include "section_engine/geometria_sezione.h"
#include "section_engine/proprieta_contorno.h"

SezioneRuotata sezioneRuotata(int n, const Punto2D* const* contorno, int nFerri,
                              const Punto2D* const* ferri, double xc, double yc, double theta)
{
    SezioneRuotata s;
    s.theta = theta;
    s.vertici.resize(n);
    s.ferri.resize(nFerri > 0 ? nFerri : 0);
    for (Punto2D& p : s.vertici)
        s.pVertici.push_back(&p);
    for (Punto2D& p : s.ferri)
        s.pFerri.push_back(&p);
    ruotaPunti(n, contorno, xc, yc, theta, s.pVertici.data());
    ruotaPunti(nFerri, ferri, xc, yc, theta, s.pFerri.data());
    calcEstremiY(n, s.pVertici.data(), &nFerri, s.pFerri.data(), &s.yMin, &s.yMax, &s.yMinFerri,
                 &s.yMaxFerri);
    s.altezza = s.yMax - s.yMin;
    return s;
}
