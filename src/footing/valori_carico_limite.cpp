#include "footing/valori_carico_limite.h"

#include "footing/risul_quz.h"

namespace {

// Each place of the results with the value it holds, one list for reading and writing.
template <typename Risul, typename Valori, typename F>
void coppie(Risul& r, Valori& v, F f)
{
    auto& a = v.ammissibile;
    f(r.qlimQamm, a.qlimQamm);
    f(r.combQamm, a.combQamm);
    f(r.qamm, a.qamm);
    f(r.idCombQamm, a.idCombQamm);
    auto& c = v.caso;
    f(r.esitoCarLim, c.esitoCarLim);
    f(r.combCarLim, c.combCarLim);
    f(r.idCombCarLim, c.idCombCarLim);
    f(r.fattoreSicurezza, c.fattoreSicurezza);
    f(r.rapportoCarLim, c.rapportoCarLim);
    f(r.caricoLimite, c.caricoLimite);
    f(r.qlim, c.qlim);
    f(r.deformazionePiana, c.deformazionePiana);
    f(r.betaCarLim, c.betaCarLim);
    f(r.carichiCarLim, c.carichiCarLim);
    f(r.bCarLim, c.bCarLim);
    f(r.lCarLim, c.lCarLim);
    f(r.hCarLim, c.hCarLim);
    f(r.vCarLim, c.vCarLim);
    f(r.dPiano, c.dPiano);
    f(r.eccB, c.eccB);
    f(r.eccL, c.eccL);
    f(r.bEff, c.bEff);
    f(r.lEff, c.lEff);
    f(r.gammaSatCarLim, c.gammaSatCarLim);
    f(r.gammaCarLim, c.gammaCarLim);
    f(r.gammaNgamma, c.gammaNgamma);
    f(r.qwCarLim, c.qwCarLim);
    f(r.coesioneCarLim, c.coesioneCarLim);
    f(r.coesioneNDreCarLim, c.coesioneNDreCarLim);
    f(r.phiCarLim, c.phiCarLim);
    f(r.qDrenato, c.qDrenato);
    f(r.qNonDrenato, c.qNonDrenato);
    f(r.inclCarico, c.inclCarico);
    f(r.thetaH, c.thetaH);
    f(r.esponentiM, c.esponentiM);
    f(r.kpGamma, c.kpGamma);
    f(r.rGamma, c.rGamma);
    f(r.fattoriC, c.fattoriC);
    f(r.fattoriQ, c.fattoriQ);
    f(r.fattoriGamma, c.fattoriGamma);
    f(r.fattoriSismici, c.fattoriSismici);
    f(r.dimEffNegative, v.dimEffNegative);
}

}  // namespace

ValoriCaricoLimite ValoriCaricoLimite::di(const RisulQuz& r)
{
    ValoriCaricoLimite v;
    coppie(r, v, [](const auto& posto, auto& valore) { valore = posto; });
    return v;
}

void ValoriCaricoLimite::scriviIn(RisulQuz& r) const
{
    coppie(r, *this, [](auto& posto, const auto& valore) { posto = valore; });
}

ValoriCaricoLimite piegaCaricoLimite(ValoriCaricoLimite e, const ValoriCaricoLimite& c)
{
    const bool fallito = c.dimEffNegative == 1 || c.caso.esitoCarLim < 1;
    if (c.dimEffNegative == 1)
        e.dimEffNegative = 1;
    // A refusal the envelope already holds governs: the outcome and the values stay
    // together, so a later case that computes can neither clear the refusal nor leave its
    // placeholder values under a computed outcome.
    const bool rifiutoTenuto = e.caso.esitoCarLim < 1 && e.caso.combCarLim > 0;
    if (fallito || e.ammissibile.qamm > c.ammissibile.qamm)
        e.ammissibile = c.ammissibile;
    if (rifiutoTenuto || (!fallito && !(e.caso.rapportoCarLim < c.caso.rapportoCarLim)))
        return e;
    e.caso = c.caso;
    return e;
}
