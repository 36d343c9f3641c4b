/*
 * Folds combinations one at a time into envelopes and copies the governing values into the
 * results. A pass starts from sentinels that the first real value beats, takes each fold's
 * returned envelope in place of the old one, and writes everything out at the end. The field pairs
 * are listed once per check, and the functor passed in decides which side is assigned. A field
 * without a pair stays in the envelope and never reaches the results through these lists.
 */
#include "footing/inviluppi_sl.h"

#include "footing/risul_dir.h"
#include "footing/risul_quz.h"

namespace {

// Each value of an envelope beside its place in the results, listed once for both ways.
template <class I, class R, class F>
void coppieTerreno(I& inv, R& r, F f)
{
    // tensMax has no pair, so it serves the pass's comparisons and is not written from here.
    f(inv.combTensMax, r.combTensMax);
    f(inv.idCombTensMax, r.idCombTensMax);
    f(inv.areaTensTerr, r.areaTensTerr);
    f(inv.nIntersezioniAsse, r.nIntersezioniAsse);
    f(inv.tensVertici, r.tensVertici);
    f(inv.xAsseNeutro, r.xAsseNeutro);
    f(inv.yAsseNeutro, r.yAsseNeutro);
    f(inv.nMax, r.nMax);
    f(inv.idNMax, r.idNMax);
}

template <class I, class R, class F>
void coppieFaccia(I& inv, R& r, F f)
{
    f(inv.momentoFilo, r.momentoFilo);
    f(inv.idCombFlessione, r.idCombFlessione);
    f(inv.momentoNegativo, r.momentoNegativo);
    f(inv.latoNegativo, r.latoNegativo);
    f(inv.combNegativo, r.combNegativo);
    f(inv.idCombNegativo, r.idCombNegativo);
}

// The terms of Kr (termini) are left out, so an envelope read back from the results holds them at
// their defaults.
template <class I, class R, class F>
void coppieRibaltamento(I& inv, R& r, F f)
{
    f(inv.rapportoKrMin, r.rapportoKrMin);
    f(inv.krRichiesto, r.krRichiesto);
    f(inv.krRibaltamento, r.krRibaltamento);
    f(inv.momentoRibaltante, r.momentoRibaltante);
    f(inv.combRibaltamento, r.combRibaltamento);
    f(inv.idCombRibaltamento, r.idCombRibaltamento);
}

// gPhi, gCoes and gAcqua have no pair and stay with the envelope.
template <class I, class R, class F>
void coppieScorrimento(I& inv, R& r, F f)
{
    f(inv.rapportoScorrMin, r.rapportoScorrMin);
    f(inv.ksScorrRichiesto, r.ksScorrRichiesto);
    f(inv.deltaScorr, r.deltaScorr);
    f(inv.caScorr, r.caScorr);
    f(inv.aEffScorr, r.aEffScorr);
    f(inv.nTotScorr, r.nTotScorr);
    f(inv.ksScorr, r.ksScorr);
    f(inv.hScorr, r.hScorr);
    f(inv.combScorr, r.combScorr);
    f(inv.idCombScorr, r.idCombScorr);
}

template <class I, class R, class F>
void coppieSollevamento(I& inv, R& r, F f)
{
    f(inv.spintaAcqua, r.spintaAcqua);
    f(inv.combSollevamento, r.combSollevamento);
    f(inv.idCombSollevamento, r.idCombSollevamento);
    f(inv.nSollevamento, r.nSollevamento);
    f(inv.pesiSollevamento, r.pesiSollevamento);
    f(inv.fattoreSollevamento, r.fattoreSollevamento);
}

// The envelope is the first argument in every pair, so leggi fills it and scrivi empties it into
// the results; swapping the arguments of a pair would reverse the copy.
constexpr auto leggi = [](auto& a, const auto& b) { a = b; };
constexpr auto scrivi = [](const auto& a, auto& b) { b = a; };

}  // namespace

InviluppoRibaltamento ribaltamentoDi(const RisulDir& r)
{
    InviluppoRibaltamento b;
    coppieRibaltamento(b, r, leggi);
    return b;
}

void scriviFaccia(const InviluppoFaccia& f, RisulDir& r)
{
    coppieFaccia(f, r, scrivi);
}

void scriviRibaltamento(const InviluppoRibaltamento& b, RisulDir& r)
{
    coppieRibaltamento(b, r, scrivi);
}

void InviluppoTerreno::scriviIn(RisulQuz& r) const
{
    coppieTerreno(*this, r, scrivi);
}

void InviluppoSollevamento::scriviIn(RisulQuz& r) const
{
    coppieSollevamento(*this, r, scrivi);
}

InviluppoScorrimento InviluppoScorrimento::nessuno()
{
    InviluppoScorrimento s;
    // Folds keep the smaller ratio, so the start lies far above: a first ratio of 1.3 replaces
    // 1500.
    s.rapportoScorrMin = 1500.0;
    return s;
}

void InviluppoScorrimento::scriviIn(RisulQuz& r) const
{
    coppieScorrimento(*this, r, scrivi);
}

InviluppoSollevamento InviluppoSollevamento::nessuno()
{
    InviluppoSollevamento s;
    // Negative stands for no water: acquaSullaBase turns it into 0, while scriviIn writes the
    // -1000 itself.
    s.spintaAcqua = -1000.0;
    return s;
}

InviluppiSL InviluppiSL::inizio()
{
    InviluppiSL v;
    // Maxima start far below and minimum ratios far above. The hogging moment keeps its default 0,
    // since only a negative one counts.
    v.terreno.nMax = -1000.0;
    for (int k = 0; k < 2; ++k) {
        v.facce[k].momentoFilo = -1000.0;
        v.ribaltamento[k].rapportoKrMin = 1500.0;
    }
    v.scorrimento = InviluppoScorrimento::nessuno();
    v.sollevamento = InviluppoSollevamento::nessuno();
    v.punzonamento = InviluppoPunzonamento::inizio();
    return v;
}

void InviluppiSL::scriviIn(RisulQuz& r) const
{
    terreno.scriviIn(r);
    for (int k = 0; k < 2; ++k) {
        // Index 0 is direction X and 1 is Y, in facce and ribaltamento alike.
        RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
        scriviFaccia(facce[k], d);
        coppieRibaltamento(ribaltamento[k], d, scrivi);
    }
    scorrimento.scriviIn(r);
    sollevamento.scriviIn(r);
    r.forzaPunzRes = forzaPunzRes;
    r.superficiePunz = superficiePunz;
    punzonamento.scriviIn(r);
}

InviluppoFaccia piegaNegativo(InviluppoFaccia inv, double Mneg, int lato, int indice, const IdCombinazione& id)
{
    // Strictly less, so a tie keeps the earlier combination and a NaN moment is refused: with -40
    // kept, -55 replaces it, while -40 and -30 do not.
    if (!(Mneg < inv.momentoNegativo))
        return inv;
    inv.momentoNegativo = Mneg;
    inv.latoNegativo = lato;
    inv.combNegativo = indice;
    inv.idCombNegativo = id;
    return inv;
}

InviluppoSollevamento piegaSollevamento(InviluppoSollevamento inv, const EsitoSollevamento& s, int indice,
                                        const IdCombinazione& id, MetodoCalcolo metodo, Normativa codice)
{
    // Taken before the test on tira, so the water's pressure is recorded even for a combination
    // that nothing lifts.
    if (s.acqua > 0)
        inv.spintaAcqua = s.acqua;
    if (!s.tira)
        return inv;
    // The one kept, with the factor of its own family.
    EsitoSollevamento tenuto;
    // Index 0 marks an envelope with nothing kept, so combinations must be numbered from 1.
    tenuto.tira = inv.combSollevamento != 0;
    tenuto.N = inv.nSollevamento;
    tenuto.pesoQuzeto = inv.pesiSollevamento[0];
    tenuto.pesoTerra = inv.pesiSollevamento[1];
    tenuto.fattore = inv.fattoreSollevamento;
    tenuto.acqua = inv.acquaSullaBase();
    // The water's factor is looked up again from the kept combination's family, as the results do
    // not carry it.
    tenuto.fattoreAcqua = fattoriSollevamento(metodo, codice, inv.idCombSollevamento.famiglia).acqua;
    // The first lifted combination enters without a comparison; later ones need a strictly larger
    // ratio, so 0.8 replaces 0.6 but a second 0.8 changes nothing.
    if (!tenuto.tira || s.rapporto() > tenuto.rapporto())
        copiaSollevamento(inv, s, indice, id);
    return inv;
}
