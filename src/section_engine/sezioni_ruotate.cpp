#include "section_engine/sezioni_ruotate.h"

#include <bit>

int SezioniRuotate::ruota(int n, const Punto2D* const* contorno, int nFerri, const Punto2D* const* ferri,
                          double xc, double yc, double theta, bool* nuova)
{
    const uint64_t t = std::bit_cast<uint64_t>(theta), x = std::bit_cast<uint64_t>(xc),
                   y = std::bit_cast<uint64_t>(yc);
    for (int k = 0; k < capienza; ++k) {
        const Voce& v = voci[static_cast<size_t>(k)];
        if (v.usata && v.theta == t && v.xc == x && v.yc == y && v.contorno.stesso(n, contorno) &&
            v.ferri.stesso(nFerri, ferri)) {
            *nuova = false;
            return k;
        }
    }
    const int k = prossima;
    prossima = (prossima + 1) % capienza;
    Voce& v = voci[static_cast<size_t>(k)];
    v.usata = true;
    v.theta = t, v.xc = x, v.yc = y;
    v.contorno.tieni(n, contorno);
    v.ferri.tieni(nFerri, ferri);
    ruotaSezioneIn(n, contorno, nFerri, ferri, xc, yc, theta, v.sezione);
    *nuova = true;
    return k;
}
