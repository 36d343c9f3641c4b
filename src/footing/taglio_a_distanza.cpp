// The one-way shear of the foreign codes on the section cut at d from the column face.
#include "footing/calc_arma_quzeto.h"

#include <algorithm>

namespace {
// The overhangs that load each direction: 1 and 3 the x bars, 4 and 2 the y bars.
constexpr int latiDirezione[2][2] = {{1, 3}, {4, 2}};
}  // namespace

bool CalcArmaQuzeto::sezioneUgualeADistanza(int dir, double d) const
{
    for (int lato : latiDirezione[dir - 1])
        if (d > lunghezzaPiana(lato))
            return false;
    return true;
}

std::vector<double> CalcArmaQuzeto::tagliADistanza(int dir, const AzioniRaccolte& racc, double d) const
{
    std::vector<double> V(racc.n(), 0.0);
    for (int i = 0; i < racc.n(); ++i) {
        if (racc.gammaPesi[i] == 0)
            continue;
        // The combination's weights as its face actions took them.
        double massimo = -1e300;
        for (int lato : latiDirezione[dir - 1])
            massimo = std::max(massimo, sollecitazioniSezione(lato, racc.pressioni[i].data(), nStrisce, d, racc.gammaPesi[i],
                                                                   racc.pressioniAcqua[i])
                                                 .V);
        V[i] = massimo;
    }
    return V;
}
