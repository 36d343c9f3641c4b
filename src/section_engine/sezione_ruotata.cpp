#include "section_engine/sezione_ruotata.h"

#include "section_engine/geometria_sezione.h"
#include "section_engine/proprieta_contorno.h"

#include <atomic>

namespace {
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

void ruotaSezioneIn(int n, const Punto2D* const* contorno, int nFerri, const Punto2D* const* ferri,
                    double xc, double yc, double theta, SezioneRuotata& s)
{
    s.theta = theta;
    prepara(s.vertici, s.pVertici, n);
    prepara(s.ferri, s.pFerri, nFerri);
    ruotaPunti(n, contorno, nFerri, ferri, xc, yc, theta, s.pVertici.data(), s.pFerri.data());
    calcEstremiY(n, s.pVertici.data(), &nFerri, s.pFerri.data(), &s.yMin, &s.yMax, &s.yMinFerri,
                 &s.yMaxFerri);
    s.altezza = s.yMax - s.yMin;
    static std::atomic<uint64_t> ultimaForma{0};
    s.forma = ++ultimaForma;
}

SezioneRuotata sezioneRuotata(int n, const Punto2D* const* contorno, int nFerri,
                              const Punto2D* const* ferri, double xc, double yc, double theta)
{
    SezioneRuotata s;
    ruotaSezioneIn(n, contorno, nFerri, ferri, xc, yc, theta, s);
    return s;
}
