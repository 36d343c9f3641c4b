#pragma once
// The governing values a limit-state pass keeps over its ultimate combinations, as one value
// folded a check at a time: the soil pressures, the face moments, the overturning of each
// direction, the sliding, the uplift and the punching. Each part is named as the results
// record names the places it is written to; each pass starts it afresh (InviluppiSL::inizio),
// whatever an earlier pass left in the results, and writes it back once (scriviIn).
#include "footing/base_calc.h"
#include "footing/equilibrio_combinazioni.h"
#include "footing/id_combinazione.h"
#include "footing/inviluppo_punzonamento.h"
#include "footing/taglio_bidirezionale_plinto.h"
#include "foundation/metodo_calcolo.h"
#include "foundation/normativa.h"

#include <array>
#include <cmath>
#include <cstdint>

class RisulQuz;
class RisulDir;

// The largest soil stress (tensMax, the pass's own) and where it is, and the largest N.
struct InviluppoTerreno {
    double tensMax = -1000.0;
    int32_t combTensMax = 0;
    IdCombinazione idCombTensMax;
    double areaTensTerr = 0;
    int32_t nIntersezioniAsse = 0;
    std::array<double, 4> tensVertici = {};
    std::array<double, 2> xAsseNeutro = {}, yAsseNeutro = {};
    double nMax = 0;
    IdCombinazioneNMax idNMax;

    void scriviIn(RisulQuz& r) const;
};

// Of one direction: the largest sagging face moment and the most negative hogging one.
struct InviluppoFaccia {
    double momentoFilo = 0;
    IdCombinazioneIndice idCombFlessione;
    double momentoNegativo = 0;
    int32_t latoNegativo = 0, combNegativo = 0;
    IdCombinazione idCombNegativo;
};

// Of one direction: the overturning of the smallest ratio Kr / Kr,required.
struct InviluppoRibaltamento {
    double rapportoKrMin = 0, krRichiesto = 0, krRibaltamento = 0, momentoRibaltante = 0;
    int32_t combRibaltamento = 0;
    IdCombinazione idCombRibaltamento;
    // The terms of Kr, kept about each edge (ribaltamento_bordi.h).
    TerminiRibaltamento termini;
};

// The sliding of the smallest ratio, over the combinations that leave the footing on the
// ground: one that lifts it has no sliding check. combScorr 0: no combination was checked.
struct InviluppoScorrimento {
    double rapportoScorrMin = 0, ksScorrRichiesto = 0, deltaScorr = 0, caScorr = 0;
    double aEffScorr = 0, nTotScorr = 0, ksScorr = 0, hScorr = 0;
    int32_t combScorr = 0;
    IdCombinazione idCombScorr;
    // The factors the check took on tan δ, on the adhesion and on the water's pressure.
    double gPhi = 1, gCoes = 1, gAcqua = 1;

    // The start of a pass: no combination kept, any ratio governs.
    static InviluppoScorrimento nessuno();
    void scriviIn(RisulQuz& r) const;
};

// The uplift nearest to lifting the footing, and the water's pressure on the base.
struct InviluppoSollevamento {
    double spintaAcqua = 0;
    int32_t combSollevamento = 0;
    IdCombinazione idCombSollevamento;
    double nSollevamento = 0;
    std::array<double, 2> pesiSollevamento = {};
    double fattoreSollevamento = 0;
    // The factor the water's pressure on the base took.
    double fattoreAcqua = 1;
    double acquaSullaBase() const { return spintaAcqua > 0 ? spintaAcqua : 0; }

    // The start of a pass: no combination lifts the footing, no water on the base (-1000).
    static InviluppoSollevamento nessuno();
    void scriviIn(RisulQuz& r) const;
};

struct InviluppiSL {
    InviluppoTerreno terreno;
    std::array<InviluppoFaccia, 2> facce;
    std::array<InviluppoRibaltamento, 2> ribaltamento;
    // About each edge, kept beside the results (ribaltamento_bordi.h, which starts it and
    // writes it: neither inizio nor scriviIn).
    std::array<InviluppoRibaltamento, 4> ribaltamentoBordi;
    // The combinations that lifted the footing, which have no overturning, and those checked.
    int sollevateRibaltamento = 0, verificateRibaltamento = 0;
    // The equilibrium checks of every combination checked, kept beside the results
    // (equilibrio_combinazioni.h: neither inizio nor scriviIn).
    EquilibriCombinazioni equilibri;
    InviluppoScorrimento scorrimento;
    InviluppoSollevamento sollevamento;
    InviluppoPunzonamento punzonamento;
    // A foreign code's own two-way shear, kept beside the results (taglio_bidirezionale_plinto.h,
    // which writes it: neither inizio nor scriviIn).
    InviluppoTaglioBidirezionale taglioBidirezionale;
    // The simplified punching check's resistance and surface, the last combination's.
    double forzaPunzRes = 0, superficiePunz = 0;

    // The start values of a pass: no governing combination of the soil, the face moments,
    // the overturning, the sliding, the uplift and the punching, and nothing of an earlier
    // pass; each value as a results record no check has written holds it but the folds'
    // sentinels (tensMax, nMax and momentoFilo -1000, rapportoKrMin and rapportoScorrMin 1500).
    static InviluppiSL inizio();
    void scriviIn(RisulQuz& r) const;
};

// The hogging moment Mneg of overhang lato folded into its direction's envelope when it is
// the most negative so far.
InviluppoFaccia piegaNegativo(InviluppoFaccia inv, double Mneg, int lato, int indice, const IdCombinazione& id);
// The overturning a direction of the results keeps, as an envelope holds it.
InviluppoRibaltamento ribaltamentoDi(const RisulDir& r);
void scriviFaccia(const InviluppoFaccia& f, RisulDir& r);
void scriviRibaltamento(const InviluppoRibaltamento& b, RisulDir& r);

// The uplift of a combination that something lifts, folded in when it comes nearest to
// lifting the footing so far (the one kept compared with the factor of its own family); the
// water's pressure on the base where there is any.
InviluppoSollevamento piegaSollevamento(InviluppoSollevamento inv, const EsitoSollevamento& s, int indice,
                                        const IdCombinazione& id, MetodoCalcolo metodo, Normativa codice);

// The uplift of a combination that something lifts (the column's pull, the water's pressure)
// into a record or an envelope, with the combination's index and identifier, and the water's
// pressure on the base where there is any; no uplift for one that nothing lifts.
template <class R>
void copiaSollevamento(R& r, const EsitoSollevamento& s, int indice, const IdCombinazione& id)
{
    if (s.acqua > 0)
        r.spintaAcqua = s.acqua;
    if (!s.tira)
        return;
    r.combSollevamento = indice;
    r.idCombSollevamento = id;
    r.nSollevamento = s.N;
    r.pesiSollevamento = {s.pesoQuzeto, s.pesoTerra};
    r.fattoreSollevamento = s.fattore;
    if constexpr (requires { r.fattoreAcqua; })
        r.fattoreAcqua = s.fattoreAcqua;
}

// Whether an overturning of ratio Kr/Kr,required and moment M governs the kept one: a
// smaller ratio, or the same with a larger moment (two footings that lift, Kr 0, or two
// without an overturning action, the one turned harder), so that the combinations' order
// decides nothing.
template <class R>
bool governaRibaltamento(double rapporto, double M, const R& tenuto)
{
    return rapporto < tenuto.rapportoKrMin ||
           (rapporto == tenuto.rapportoKrMin && std::fabs(M) > std::fabs(tenuto.momentoRibaltante));
}

// The sliding check of a combination into a record or an envelope, with the factor asked
// (Fsr), the friction angle δ and the adhesion of the base; a factor of 0 leaves the ratio
// at 0.
template <class R>
void copiaScorrimento(R& r, const EsitoScorrimento& s, double Fsr, double delta, double ca, double H)
{
    // A code that asks no sliding factor leaves the ratio uncomputed.
    r.rapportoScorrMin = Fsr != 0 ? s.fs / Fsr : 0;
    r.ksScorrRichiesto = Fsr;
    r.deltaScorr = delta;
    r.caScorr = ca;
    r.aEffScorr = s.areaEfficace;
    r.nTotScorr = s.nTot;
    r.ksScorr = s.fs;
    r.hScorr = H;
    if constexpr (requires { r.gPhi; }) {
        r.gPhi = s.gPhi;
        r.gCoes = s.gCoes;
        r.gAcqua = s.gAcqua;
    }
}
