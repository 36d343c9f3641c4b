/*
 * Looks for a turned section among the kept places by its exact inputs and, on a miss, turns it
 * into the next place in rotation.
 */
#include "section_engine/sezioni_ruotate.h"

#include "foundation/stessi_bit.h"

int SezioniRuotate::ruota(int n, const Punto2D* const* contorno, int nFerri, const Punto2D* const* ferri,
                          double xc, double yc, double theta, bool* nuova)
{
    for (int k = 0; k < capienza; ++k) {
        const Voce& v = voci[static_cast<size_t>(k)];
        if (v.usata && stessiBit(v.theta, theta) && stessiBit(v.xc, xc) && stessiBit(v.yc, yc) &&
            v.contorno.stesso(n, contorno) && v.ferri.stesso(nFerri, ferri)) {
            *nuova = false;
            return k;
        }
    }
    const int k = prossima;
    // A hit leaves prossima alone, so places are replaced by age, not last use: the ninth miss
    // overwrites place 0.
    prossima = (prossima + 1) % capienza;
    Voce& v = voci[static_cast<size_t>(k)];
    v.usata = true;
    v.theta = theta, v.xc = xc, v.yc = yc;
    v.contorno.tieni(n, contorno);
    v.ferri.tieni(nFerri, ferri);
    ruotaSezioneIn(n, contorno, nFerri, ferri, xc, yc, theta, v.sezione);
    *nuova = true;
    return k;
}
