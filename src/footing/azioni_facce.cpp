// The face actions of a run: worked out by its first pass, read back by the later ones.
// They depend on the overhang, the soil pressures of the combination, the factor on the
// weights and the water's pressure on the base; the dimensions and unit weights are the calculator's own and the passes
// change only the bars, which the face actions do not see. Each pass asks for them in the
// same order (the tables of the code and approach, then the service tables), so the n-th
// request of a pass is the n-th of the first; a request that differs from the stored one
// (a pass that asked otherwise) is looked for among the stored ones, else worked out afresh,
// and stored in its place.
#include "footing/calc_arma_quzeto.h"
#include "foundation/stessi_bit.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

size_t chiaveFaccia(int lato, const double* sigma, double gammaPesi, double pressioneAcqua)
{
    size_t h = static_cast<size_t>(lato);
    auto mescola = [&h](double v) { h = h * 1099511628211u ^ std::bit_cast<uint64_t>(v); };
    for (int i = 0; i < 4; ++i)
        mescola(sigma[i]);
    mescola(gammaPesi);
    mescola(pressioneAcqua);
    return h;
}

}  // namespace

// A run of eight tables of 50 combinations asks for some 2,000 face actions (near 1 MB).
// Never destroyed, as calculators may outlive it at the program's exit.
Scorta<CalcArmaQuzeto::AzioniFaccia>& CalcArmaQuzeto::scortaFacce()
{
    static Scorta<AzioniFaccia>* scorta = new Scorta<AzioniFaccia>(16u << 20);
    return *scorta;
}

CalcArmaQuzeto::~CalcArmaQuzeto()
{
    scortaFacce().rendi(std::move(azioniFacce));
}

void CalcArmaQuzeto::iniziaAzioniFacce()
{
    prossimaFaccia = 0;
}

const CalcArmaQuzeto::AzioniFaccia* CalcArmaQuzeto::cercaFaccia(int lato, const double* sigma, double gammaPesi,
                                                                 double pressioneAcqua, size_t chiave) const
{
    const auto [primo, ultimo] = indiceFacce.equal_range(chiave);
    for (auto i = primo; i != ultimo; ++i) {
        const AzioniFaccia& a = azioniFacce[i->second];
        if (a.lato == lato && stessiBit(a.gammaPesi, gammaPesi) && stessiBit(a.pressioneAcqua, pressioneAcqua) &&
            std::equal(sigma, sigma + 4, a.sigma, [](double x, double y) { return stessiBit(x, y); }))
            return &a;
    }
    return nullptr;
}

CalcArmaQuzeto::AzioniFacciaSbalzo CalcArmaQuzeto::azioniFaccia(int lato, const double* sigma, double gammaPesi,
                                                                double pressioneAcqua)
{
    if (prossimaFaccia == azioniFacce.size())
        azioniFacce.emplace_back();
    const size_t posto = prossimaFaccia++;
    AzioniFaccia& a = azioniFacce[posto];
    const bool uguali = a.lato == lato && std::equal(sigma, sigma + 4, a.sigma) && a.gammaPesi == gammaPesi &&
                        a.pressioneAcqua == pressioneAcqua;
    if (!uguali) {
        const size_t chiave = chiaveFaccia(lato, sigma, gammaPesi, pressioneAcqua);
        // The slot's old values go from the index before it takes the new ones.
        if (a.lato != 0) {
            const size_t vecchia = chiaveFaccia(a.lato, a.sigma, a.gammaPesi, a.pressioneAcqua);
            const auto [primo, ultimo] = indiceFacce.equal_range(vecchia);
            for (auto i = primo; i != ultimo; ++i)
                if (i->second == posto) {
                    indiceFacce.erase(i);
                    break;
                }
        }
        if (const AzioniFaccia* fatta = cercaFaccia(lato, sigma, gammaPesi, pressioneAcqua, chiave)) {
            a = *fatta;
        } else {
            a.lato = lato;
            std::copy(sigma, sigma + 4, a.sigma);
            a.gammaPesi = gammaPesi;
            a.pressioneAcqua = pressioneAcqua;
            const AzioniSbalzo s = sollecitazioniSezione(lato, sigma, nStrisce, 0, gammaPesi, pressioneAcqua);
            a.azioni.M = s.M;
            a.azioni.V = s.V;
            std::copy_n(s.taglio.begin(), std::min<size_t>(s.strisce, a.azioni.taglio.size()), a.azioni.taglio.begin());
        }
        indiceFacce.emplace(chiave, posto);
    }
    return a.azioni;
}
