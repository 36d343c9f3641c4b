#include "footing/risultati_sezione_sl.h"

#include "sections/risul_sez2.h"

#include <array>
#include <bit>

namespace {

// The crack values of one service set in the results' order: Ac,eff, As,eff, spacing,
// mean diameter, k2, k3, srm, zeta, smallest uncracked concrete stress, steel stress,
// beta1, beta2, eps_sm. The engine keeps the four factors as single-precision bits.
std::array<double, 13> valoriFessure(const RisulSez2::FessureSle& s)
{
    auto f = [](int32_t bit) { return static_cast<double>(std::bit_cast<float>(bit)); };
    return {s.areaEff, s.areaFerriEff, s.interasse, s.diamMedio, f(s.k2), f(s.k3), s.srm, s.zeta,
            s.tensMinGov, s.tensAcc, f(s.beta1), f(s.beta2), s.epsSm};
}

// Where the crack check of one service set lands in a direction's results: its load table
// among the service tables (rare, frequent, quasi-permanent), its slot in the arrays kept
// frequent, quasi-permanent, rare, its slot among the six service combinations and its
// array of crack values.
struct DestinazioneFessure {
    InsiemeSle insieme;
    int tabella;
    int posizione;
    int posizioneComb;
    std::array<double, 13> RisulDir::*valori;
};
constexpr DestinazioneFessure destinazioniFessure[] = {
    {sleRara, 0, 2, 3, &RisulDir::fessRara},
    {sleQuasiPermanente, 2, 1, 4, &RisulDir::fessQP},
    {sleFrequente, 1, 0, 5, &RisulDir::fessFreq},
};

}  // namespace

void copiaTaglioSL(const RisulSez2& rs, RisulDir& r)
{
    r.vEd = rs.taglio.taglioSdGov;
    r.passoStaffeMax = rs.passoStaffeMax;
    r.areaTesaMin = rs.areaTesaMin;
    r.altezzaUtileTaglio = rs.altezzaUtileTaglio;
    r.bwTaglio = rs.larghezzaTaglio;
    r.deltaTaglio = rs.taglio.deltaTaglio;
    r.taglioRd2 = rs.taglio.taglioRd2;
    r.taglioRd1 = rs.taglio.taglioRd1;
    r.coeffR = rs.taglio.coeffR;
    r.rhoL = rs.taglio.rhoL;
    r.coeffK = rs.taglio.coeffK;
    r.tensCompMedia = rs.taglio.tensCompMedia;
    r.vMin = rs.taglio.vMin;
    r.taglioRdc1 = rs.taglio.taglioRdc1;
    r.taglioRdc2 = rs.taglio.taglioRdc2;
    r.alfaC = rs.taglio.alfaCw;
    r.cotThetaTaglio = rs.taglio.cotThetaTaglio;
    r.armTaglioCalc = rs.taglio.armTaglioCalc;
    r.taglioCls = rs.taglio.taglioCls;
}

void copiaServizioSL(const RisulSez2& rs, const std::vector<double>* servizio, RisulDir& r)
{
    // Face moment of a service combination by the engine's 1-based index in its table.
    auto momento = [&](int t, int k) {
        const std::vector<double>& m = servizio[t];
        return k >= 1 && k <= static_cast<int>(m.size()) ? m[k - 1] : 0.0;
    };
    if (!servizio[0].empty()) {
        r.combServizio[0] = rs.combSleTensioniRara;
        r.combServizio[2] = rs.combSleTensioniAcciaio;
        r.momentiServizio[0] = momento(0, rs.combSleTensioniRara);
        r.momentiServizio[2] = momento(0, rs.combSleTensioniAcciaio);
        r.verTensioni[0] = rs.esitoSleTensioniRara;
        r.verTensioni[2] = rs.esitoSleTensioniAcciaio;
        r.tensServizio[0] = rs.maxTensioneClsRara;
        r.tensServizio[1] = rs.minTensioneAcciaio;
    }
    if (!servizio[2].empty()) {
        r.combServizio[1] = rs.combSleTensioniQp;
        r.momentiServizio[1] = momento(2, rs.combSleTensioniQp);
        r.verTensioni[1] = rs.esitoSleTensioniQp;
        r.tensServizio[2] = rs.maxTensioneClsQp;
    }
    for (const DestinazioneFessure& d : destinazioniFessure) {
        if (servizio[d.tabella].empty())
            continue;
        const RisulSez2::FessureSle& s = rs.fessure[d.insieme];
        r.combServizio[d.posizioneComb] = s.comb;
        r.momentiServizio[d.posizioneComb] = momento(d.tabella, s.comb);
        r.tensMinServizio[d.posizione] = s.tensMin;
        r.verFess[d.posizione] = s.esito;
        r.aperturaFess[d.posizione] = s.apertura;
        r.*d.valori = valoriFessure(s);
    }
}
