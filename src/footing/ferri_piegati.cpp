#include "footing/ferri_piegati.h"

#include "footing/risul_quz.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The table of bend positions keeps entry 0 clear, so 49 groups fit.
constexpr int maxGruppi = 49;

}  // namespace

bool gruppiTroppi(int gruppi)
{
    return gruppi > maxGruppi;
}

bool posizioniPiegati(double L, int n, double* P, bool)
{
    std::fill(P, P + 50, 0.0);
    if (std::fabs(50 * L) < 0.1 || n <= 0)
        return true;
    int m = (n + 1) / 2;
    if (gruppiTroppi(m))
        return false;
    // Groups of two bars, from the free edge, each taking an equal share of a shear
    // diagram that grows linearly to the face: the share up to q is (q/L)² of the whole.
    std::vector<double> q(m);
    for (int i = 0; i < m; ++i) {
        int cum = i < m - 1 ? 2 * (i + 1) : n;
        q[i] = i < m - 1 ? L * std::sqrt(static_cast<double>(cum) / n) : L;
    }
    for (int j = 1; j <= m - 1; ++j)
        P[j] = L - (q[m - j] + q[m - j - 1]) / 2;
    P[m] = L - 2.0 / 3.0 * q[0];
    return true;
}

void PiegatiSL::scriviIn(RisulQuz& r) const
{
    piegati.scriviIn(r);
    if (troppi)
        r.troppiPiegatiTaglio = 1;
}

void PiegatiTA::scriviIn(RisulQuz& r) const
{
    for (size_t k = 0; k < 2; ++k) {
        const Direzione& p = direzioni[k];
        RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
        d.numTaglio = 0;
        if (!p.posati)
            continue;
        d.diamTaglio = p.diam;
        d.numTaglio = p.num;
        d.tabTaglio1 = p.posizioni1;
        if (p.secondoSbalzo)
            d.tabTaglio2 = p.posizioni2;
    }
}
