// The face actions of a run: worked out by its first pass, read back by the later ones.
// They depend on the overhang, the soil pressures of the combination and the factor on
// the weights; the dimensions and unit weights are the calculator's own and the passes
// change only the bars, which the face actions do not see. Each pass asks for them in the
// same order (the tables of the code and approach, then the service tables), so the n-th
// request of a pass is the n-th of the first; a request that differs from the stored one
// (a pass that asked otherwise) is worked out afresh and stored in its place.
#include "footing/calc_arma_quzeto.h"

#include <algorithm>

void CalcArmaQuzeto::iniziaAzioniFacce()
{
    prossimaFaccia = 0;
}

void CalcArmaQuzeto::azioniFaccia(int lato, double& M, double* taglio, double& V, const double* sigma)
{
    if (prossimaFaccia == azioniFacce.size())
        azioniFacce.emplace_back();
    AzioniFaccia& a = azioniFacce[prossimaFaccia++];
    const bool uguali = a.lato == lato && std::equal(sigma, sigma + 4, a.sigma) && a.gammaPesi == gammaPesiSfav;
    if (!uguali) {
        a.lato = lato;
        std::copy(sigma, sigma + 4, a.sigma);
        a.gammaPesi = gammaPesiSfav;
        sollecitazioniSezione(lato, a.M, a.taglio, a.V, sigma, nStrisce);
    }
    M = a.M;
    V = a.V;
    std::copy(a.taglio, a.taglio + nStrisce, taglio);
}
