/*
 * Resets the results of a section analysis and moves them to and from a binary body. One set of
 * templates, started by campi(), names the stored members in order; scriviDati() runs it with a
 * writing visitor and leggiDati() with a reading one, so the order of those calls is the file
 * format and the two directions cannot drift apart. Moving, adding or removing a call shifts what
 * follows it and makes bodies already stored unreadable. The arrays get their full size in the
 * constructor, and the reader relies on that size as the limit for each stored count.
 */
#include "sections/risul_sez2.h"

#include "platform/file_bin.h"

namespace {
// The body is a run of little-endian fields with no padding; each array follows its count
// and holds as many values as the count says. The two visitors below write and read it
// in the one order that campi() lists.
class ScriviCorpo {
public:
    // The member's declared type picks the overload and so the stored width: 4 bytes for int32_t
    // and TipoElemento, 1 for uint8_t, 8 for double. Changing the type of a stored member changes
    // the body.
    explicit ScriviCorpo(FileBin& f) : f_(f) {}
    void operator()(int32_t v) { f_.scriviInt32(v); }
    void operator()(uint8_t v) { f_.scriviUint8(v); }
    void operator()(double v) { f_.scriviDouble(v); }
    void operator()(TipoElemento v) { f_.scriviInt32(static_cast<int32_t>(v)); }
    // An int32 outcome stored as its low byte.
    void byteBasso(int32_t v) { f_.scriviInt8(static_cast<int8_t>(v)); }
    // The first n values of an array; a count beyond the array writes zeros past its end,
    // so that the body still holds as many values as its count says.
    void valori(const std::vector<double>& v, int32_t n)
    {
        // With a count of 60 and an array of 50, this writes 50 values and 10 zeros. The reader
        // would still refuse that count, because it is above the capacity.
        for (int32_t i = 0; i < n; ++i)
            f_.scriviDouble(i < static_cast<int32_t>(v.size()) ? v[i] : 0.0);
    }
    // Asked once after the last field, so a failure at any earlier point shows up here.
    int esito() const { return f_.fallito() ? 0 : 1; }
private:
    FileBin& f_;
};

// A short body reads its missing fields as 0. A count the array cannot hold is refused
// and cleared, and the fields after it keep their values.
class LeggiCorpo {
public:
    explicit LeggiCorpo(FileBin& f) : f_(f) {}
    // These take references, which bind only to the exact type. A stored member of another type,
    // such as float or bool, does not compile here even where the writer would convert it.
    void operator()(int32_t& v) { if (!rifiutato_) v = f_.int32(); }
    void operator()(uint8_t& v) { if (!rifiutato_) v = f_.uint8(); }
    void operator()(double& v) { if (!rifiutato_) v = f_.reale64(); }
    void operator()(TipoElemento& v) { if (!rifiutato_) v = static_cast<TipoElemento>(f_.int32()); }
    // The cast through int8_t restores the sign: an outcome of -1 is stored as 0xFF and comes back
    // as -1, not 255. Outcomes outside -128..127 do not survive the round trip.
    void byteBasso(int32_t& v) { if (!rifiutato_) v = static_cast<int8_t>(f_.uint8()); }
    void valori(std::vector<double>& v, int32_t& n)
    {
        if (rifiutato_)
            return;
        // The loop below writes without a bounds check, so the count is tested first. The array is
        // never resized: its size is the capacity, and elements from n onwards keep old values.
        if (n < 0 || n > static_cast<int32_t>(v.size())) {
            n = 0;
            // The values of the refused array are still unread in the stream, so every later field
            // would be taken from the wrong place. The flag turns all further reads into no-ops.
            rifiutato_ = true;
            return;
        }
        for (int32_t i = 0; i < n; ++i)
            v[i] = f_.reale64();
    }
    int esito() const { return rifiutato_ || f_.fallito() ? 0 : 1; }
private:
    FileBin& f_;
    bool rifiutato_ = false;
};

// The values of one set of crack-width combinations that lie together in the body.
template <class C, class S> void campiFessure(C& c, S& s)
{
    // Nine doubles and four int32 values, 88 bytes for each set. The combination, the width, the
    // smallest stress and the moments of a set are stored elsewhere.
    c(s.srm);
    c(s.epsSm);
    c(s.areaEff);
    c(s.areaFerriEff);
    c(s.diamMedio);
    c(s.interasse);
    c(s.tensMinGov);
    c(s.tensAcc);
    c(s.k2);
    c(s.k3);
    c(s.beta1);
    c(s.beta2);
    c(s.zeta);
}

// The outcomes, the section, the governing solution with its arrays, the bar-area extremes
// and the minimum reinforcement.
template <class C, class R> void campiVerifica(C& c, R& r)
{
    c(r.esitoRiservato);
    c(r.esitoPressoflessione);
    c(r.esitoTensioni);
    c(r.esitoDiametroStaffe);
    c(r.esitoTaglio);
    c(r.esitoTorsione);
    c(r.esitoRiservato2);
    c(r.esitoInterasseBarre);
    c(r.esitoArmaLongTors);
    c(r.esitoTaglioPiuTorsione);
    c(r.esitoDuttilita);
    c(r.esitoCompressioneCentrata);
    c(r.esitoCompressione);
    c(r.esitoTrazione);
    c(r.esitoCompressioneSismica);
    c(r.esitoArmaturaTaglio);
    c(r.esitoStaffe);
    c(r.esitoArmaAppoggio);
    c(r.regolaAppoggio);
    // Takes one byte although the member is an int32_t. A plain c() call would store four and
    // shift the rest of the body.
    c.byteBasso(r.esitoCalcoloStaffe);
    c(r.armaAppoggioRich);
    c(r.armaAppoggio);
    c(r.areaSezione);
    c(r.xBaricentroSezione);
    c(r.yBaricentroSezione);
    c(r.pianoA);
    c(r.pianoB);
    c(r.pianoC);
    c(r.angoloComb);
    c(r.areaReagente);
    c(r.sxReagente);
    c(r.syReagente);
    c(r.ixxReagente);
    c(r.iyyReagente);
    c(r.ixyReagente);
    // The count has to precede both arrays, because the reader uses the value just read to size
    // the two loops. If it is refused at the x array it becomes 0, and the y array is skipped.
    c(r.nVertPoligono);
    c.valori(r.xPoligono, r.nVertPoligono);
    c.valori(r.yPoligono, r.nVertPoligono);
    c(r.combEstremoTa);
    c(r.estremoTa);
    c(r.areaTesaMin);
    c(r.areaTesaMax);
    c(r.areaNonTesaMax);
    c(r.combAreaTesaMin);
    c(r.combAreaTesaMax);
    c(r.combAreaNonTesaMax);
    // The minimum follows the combination indices of the other extremes, not its own maximum.
    // Neighbouring fields of equal width can be swapped without any error on reading, so the order
    // needs care.
    c(r.areaNonTesaMin);
    c(r.combAreaNonTesaMin);
    c(r.flagDominio);
    c(r.nValVertici);
    c.valori(r.valVertici, r.nValVertici);
    c(r.nValPunti);
    c.valori(r.valPunti, r.nValPunti);
    c(r.combGovernante);
    c(r.combGovernante2);
    c(r.combGovernante3);
    c(r.nComb);
    c(r.mxComb);
    c(r.myComb);
    c(r.vxComb);
    c(r.vyComb);
    c(r.mxResistente);
    c(r.myResistente);
    c(r.nResistente);
    c(r.nRd);
    c(r.nRdTrazione);
    // The seven reserved slots are split over the body: 4 to 6 here, then 2 and 3, and last 0 and
    // 1 among the added values.
    c(r.riservatiGovernante[4]);
    c(r.riservatiGovernante[5]);
    c(r.riservatiGovernante[6]);
    c(r.coefficienteSicurezza);
    c(r.governanteIntero);
    c(r.angoloCombTaglio);
    c(r.altezzaUtileGovernante);
    c(r.rapportoAsseNeutro);
    c(r.armaturaMinima1);
    c(r.armaturaMinima2);
    c(r.larghezzaZonaTesa);
    c(r.altezzaUtile);
    c(r.riservatoGovernanteTa);
}

// The shear check and the stirrups.
template <class C, class R> void campiTaglio(C& c, R& r)
{
    c(r.combTaglio);
    c(r.nCombTaglio);
    c(r.mxCombTaglio);
    c(r.myCombTaglio);
    c(r.vxCombTaglio);
    c(r.vyCombTaglio);
    c(r.taglio.taglioSdGov);
    c(r.riservatiStaffe[0]);
    c(r.combStaffe);
    c(r.riservatiStaffe[1]);
    c(r.taglio.riservatiTa[0]);
    c(r.taglio.tauMax);
    c(r.taglio.riservatiTa[1]);
    c(r.taglio.riservatiTa[2]);
    c(r.combTaglio2);
    c(r.taglio.forzaTrazPrincipale);
    c(r.taglio.riservatiTa[3]);
    c(r.taglio.riservatiTa[4]);
    c(r.taglio.riservatiTa[5]);
    c(r.diamStaffeRis);
    c(r.nBracciStaffeRis);
    c(r.altezzaUtileTaglio);
    c(r.larghezzaTaglio);
    c(r.taglio.hTaglio);
    c(r.passoStaffeMax);
    c(r.passoPiegatiCalc);
    c(r.passoRegolaBase);
    c(r.larghezzaNucleo);
    c(r.taglio.deltaTaglio);
    // Stored here and once more further on. Both copies are part of the layout, so neither call
    // can be dropped as a duplicate.
    c(r.rappTaglioMin);
    c(r.riservatoRappMin);
    c(r.taglio.taglioRd2);
    c(r.taglio.taglioRd1);
    c(r.taglio.coeffR);
    c(r.taglio.rhoL);
    c(r.taglio.armTaglioRich);
    c(r.taglio.taglioCls);
    c(r.taglio.taglioResStaffe);
    c(r.taglio.taglioResPiegati);
    c(r.taglio.armTaglioCalc);
    c(r.taglio.armStaffeRich);
    c(r.taglio.areaTesaTaglio);
    c(r.taglio.armPiegatiRich);
    c(r.taglio.armTaglioTot);
    // the same two again: a reader keeps the second copy
    c(r.rappTaglioMin);
    c(r.riservatoRappMin);
    c(r.taglio.deltaStaffe);
    c(r.taglio.bwStaffe);
    c(r.taglio.dStaffe);
    c(r.taglio.hStaffe);
    c(r.taglio.taglioSdStaffe);
    c(r.taglio.momentoMod);
}

// The torsion check and the shear plus torsion design.
template <class C, class R> void campiTorsione(C& c, R& r)
{
    c(r.combTorsione);
    c(r.torsione.torsioneSd);
    c(r.torsione.riservatiTa[0]);
    c(r.torsione.areaNucleoTors);
    c(r.torsione.perimNucleoTors);
    c(r.torsione.armaLongTorsRichiesta);
    c(r.torsione.armStaffeTorsRich);
    c(r.torsione.dimTors);
    c(r.torsione.riservatoTaIntero);
    c(r.torsione.riservatiTa[2]);
    c(r.torsione.riservatiTa[3]);
    c(r.torsione.riservatiTa[4]);
    c(r.torsione.riservatiTa[5]);
    c(r.torsione.riservatiTa[6]);
    // Slot 1 comes after slot 6, and slot 0 stands near the start of the group. A loop over the
    // array would not reproduce this order.
    c(r.torsione.riservatiTa[1]);
    c(r.torsione.torsioneRd);
    c(r.torsione.torsioneRd45);
    c(r.torsione.riservato);
    c(r.torsione.dimNucleoTors);
    c(r.torsione.spessoreTors);
    c(r.torsione.torsioneRdc45);
    c(r.torsione.torsioneRdc25);
    c(r.torsione.areaTors);
    c(r.torsione.spessoreEff);
    c(r.torsione.perimTors);
    c(r.torsione.cotThetaTors);
    c(r.combTaglioTorsione);
    c(r.riservatiTaglioTorsione[0]);
    c(r.riservatiTaglioTorsione[1]);
    c(r.riservatiTaglioTorsione[2]);
    c(r.taglioSdTT);
    c(r.taglioRdTT);
    c(r.torsioneSdTT);
    c(r.torsioneRdTT);
    c(r.rappTaglioTors);
    c(r.staffeTaglioTors);
    c(r.armStaffeMinRich);
    c(r.armaturaPilastro);
}

// The service stresses and the crack widths.
template <class C, class R> void campiServizio(C& c, R& r)
{
    c(r.esitoSleTensioniRara);
    c(r.esitoSleTensioniQp);
    c(r.esitoSleTensioniAcciaio);
    c(r.combSleTensioniRara);
    c(r.combSleTensioniQp);
    c(r.combSleTensioniAcciaio);
    c(r.maxTensioneClsRara);
    c(r.maxTensioneClsQp);
    c(r.minTensioneAcciaio);
    // The order of the sets changes within this group: outcomes and combinations go rare,
    // quasi-permanent, frequent, while widths and stresses start with the frequent set.
    c(r.fessure[sleRara].esito);
    c(r.fessure[sleQuasiPermanente].esito);
    c(r.fessure[sleFrequente].esito);
    c(r.fessure[sleRara].comb);
    c(r.fessure[sleQuasiPermanente].comb);
    c(r.fessure[sleFrequente].comb);
    c(r.fessure[sleFrequente].apertura);
    c(r.fessure[sleRara].apertura);
    c(r.fessure[sleQuasiPermanente].apertura);
    c(r.fessure[sleFrequente].tensMin);
    c(r.fessure[sleRara].tensMin);
    c(r.fessure[sleQuasiPermanente].tensMin);
    // Follows the array index, so frequent, rare, quasi-permanent. Renumbering InsiemeSle would
    // change which set each of these three blocks belongs to.
    for (auto& s : r.fessure)
        campiFessure(c, s);
}

// The engine settings and the section rules.
template <class C, class R> void campiImpostazioni(C& c, R& r)
{
    c(r.legatureSismiche);
    c(r.passoMaxLegature);
    // Stored as an int32 and cast back on reading with no range check, so a value outside the
    // enumeration is kept as it is.
    c(r.tipoVerifica);
    // Side 2 is stored before side 1.
    c(r.latoArma2);
    c(r.latoArma1);
    c(r.rhoCompressaMin);
    c(r.riservatoImpostazioni);
    c(r.valoreControlliFinali);
    c(r.riservatoImpostazioniIntero);
    c(r.verRhoMax);
    c(r.verRhoMin);
    c(r.verRiservate[0]);
    c(r.verRiservate[1]);
    c(r.richiedeArmaCompressa);
    // The third slot is separated from the first two by richiedeArmaCompressa, so the array cannot
    // be stored in one run.
    c(r.verRiservate[2]);
    c(r.diamFerroMin);
    c(r.dimMinSez);
    c(r.dimMaxSez);
    c(r.larghezzaTrave);
    c(r.altezzaTrave);
    c(r.verDimMinPilastro);
    c(r.verRapportoLatiPilastro);
    c(r.verLarghezzaTrave);
    c(r.verRapportoTrave);
    c(r.verTerzaRegolaSezione);
}

// The values stored after the settings: the NTC shear resistances, the shear reversal, the
// ACI shear and torsion values, the tensile-strain rule, the last governing values, the
// final values of the verification driver and the moments of the three crack sets.
template <class C, class R> void campiAggiunti(C& c, R& r)
{
    c(r.taglio.coeffK);
    c(r.taglio.vMin);
    c(r.taglio.taglioRdc1);
    c(r.taglio.taglioRdc2);
    c(r.taglio.tensCompMedia);
    c(r.taglio.alfaCw);
    c(r.taglio.taglioRdMax25);
    c(r.taglio.cotThetaTaglio);
    c(r.taglioMinimo);
    c(r.taglioMassimo);
    c(r.taglioMassimoModulo);
    c(r.rapportoInversione);
    c(r.areaBarreInclinate);
    c(r.taglioLimiteInversione);
    c(r.barreInclinate);
    // One byte again, as for the stirrup outcome.
    c.byteBasso(r.esitoInversioneTaglio);
    c(r.riservatiGovernante[2]);
    c(r.riservatiGovernante[3]);
    c(r.taglio.vcDettaglio);
    c(r.taglio.vcMax);
    c(r.taglio.vsRich);
    c(r.taglio.vsMax);
    c(r.taglio.momentoUlt);
    c(r.torsione.senzaStaffe);
    c(r.taglio.riservato);
    c(r.torsione.torsioneConsiderata);
    c(r.torsione.torsioneSoglia);
    c(r.torsione.areaAcp);
    c(r.torsione.perimPcp);
    c(r.torsione.torsioneFess);
    c(r.torsione.torsioneSdACI);
    c(r.torsione.radiceFc);
    c(r.torsione.lambdaCls);
    c(r.torsione.tensLimiteACI);
    c(r.torsione.tensTotACI);
    c(r.torsione.areaAoh);
    c(r.torsione.perimPh);
    c(r.torsione.bwTors);
    c(r.torsione.dTors);
    c(r.torsione.taglioSdTors);
    c(r.torsione.vcTors);
    c(r.torsione.armaLongTorsMin);
    c(r.torsione.armaLongTorsCalc);
    c(r.torsione.formulaSezPiena);
    c(r.torsione.staffeTorsMin1);
    c(r.torsione.staffeTorsMin2);
    c(r.torsione.nTors);
    c(r.deformTrazPresente);
    c(r.verDeformTraz);
    c(r.combGenerale);
    c(r.deformTrazMax);
    c(r.diametroStaffeMinimo);
    c(r.flagTaglioPresente);
    c(r.areaBarreTese);
    c(r.riservatiGovernante[0]);
    c(r.riservatiGovernante[1]);
    c(r.nLimiteCompressione);
    c(r.eccMinimaAttiva);
    // In this pair and in the section dimensions after it, the member numbered 2 is stored before
    // the one numbered 1.
    c(r.eccMinima2);
    c(r.eccMinima1);
    c(r.dimSezione2);
    c(r.dimSezione1);
    // The moments use the order rare, quasi-permanent, frequent, unlike the loop that stores the
    // other crack values.
    c(r.fessure[sleRara].mx);
    c(r.fessure[sleRara].my);
    c(r.fessure[sleQuasiPermanente].mx);
    c(r.fessure[sleQuasiPermanente].my);
    c(r.fessure[sleFrequente].mx);
    c(r.fessure[sleFrequente].my);
}

// Every stored field once, in the order of the body. Members missing here (esitoDominio,
// valoreDominio, primoTaglioCls, primoTaglioRd2, dTorsStaffe, bwTorsStaffe, primoTorsione,
// nCombUlt) are working values of the engine and are not kept.
template <class C, class R> void campi(C& c, R& r)
{
    // The six groups follow one another with no marker or length between them, so their order is
    // as fixed as that of the fields inside them.
    campiVerifica(c, r);
    campiTaglio(c, r);
    campiTorsione(c, r);
    campiServizio(c, r);
    campiImpostazioni(c, r);
    campiAggiunti(c, r);
}
}

// Sizing the arrays here, with zeros, is what makes them readable: with an empty vector LeggiCorpo
// would refuse every count above 0.
RisulSez2::RisulSez2()
    : BaseFile(nullptr), xPoligono(capacitaPoligono), yPoligono(capacitaPoligono),
      valVertici(capacitaVertici), valPunti(capacitaPunti)
{
}

// Needed even on a new object, because several declared defaults differ from the values set here:
// areaTesaMin starts at 0, which no positive area could lower, and coefficienteSicurezza at 0
// instead of 1e6. Combination indices, counts and array contents are not touched, so they may
// still belong to an earlier verification.
void RisulSez2::azzera()
{
    esitoPressoflessione = 1;
    esitoTensioni = 1;
    esitoDiametroStaffe = 1;
    esitoTaglio = 1;
    esitoTorsione = 1;
    esitoRiservato2 = 1;
    esitoArmaLongTors = 1;
    esitoTaglioPiuTorsione = 1;
    esitoDuttilita = 1;
    esitoCompressione = 1;
    esitoTrazione = 1;
    esitoCompressioneSismica = 1;
    esitoCompressioneCentrata = 1;
    esitoArmaturaTaglio = 1;
    esitoInterasseBarre = 1;
    esitoStaffe = 1;
    esitoArmaAppoggio = 1;
    esitoInversioneTaglio = 1;
    esitoCalcoloStaffe = 1;
    esitoDominio = 1;
    valoreDominio = 0;
    regolaAppoggio = 0;
    verDeformTraz = 1;
    deformTrazPresente = 0;
    deformTrazMax = -1e10;
    // A minimum starts very high and a maximum very low, so the first real value replaces both: an
    // area of 12.5 is below 1e6 and above -1e6. A result still at its limit means that no value
    // was found.
    areaTesaMin = 1e6;
    areaTesaMax = -1e6;
    areaNonTesaMax = -1e6;
    areaNonTesaMin = 1e6;
    flagDominio = 0;
    coefficienteSicurezza = 1e6;
    rappTaglioMin = 1e6;
    riservatoRappMin = 1e6;
    governanteIntero = -1;
    armaturaMinima1 = 1e6;
    armaturaMinima2 = 1e6;
    taglio.taglioSdGov = 0;
    // The flags named primo... are raised again for each verification. They are not part of the
    // body, so reading one leaves them as they were.
    taglio.primoTaglioCls = 1;
    taglio.primoTaglioRd2 = 1;
    taglio.taglioRd2 = 0;
    taglio.taglioRd1 = 0;
    taglio.armTaglioCalc = -1e6;
    taglio.armStaffeRich = -1e6;
    taglio.armPiegatiRich = -1e6;
    taglio.armTaglioTot = -1e6;
    taglio.areaTesaTaglio = -1e6;
    torsione.senzaStaffe = 1;
    torsione.torsioneConsiderata = 0;
    torsione.torsioneFess = 0;
    torsione.torsioneSdACI = 0;
    // The shear limits start at 1e10 rather than 1e6, which leaves room for forces beyond a
    // million kg.
    taglioMinimo = 1e10;
    taglioMassimo = -1e10;
    taglioMassimoModulo = -1e10;
    rapportoInversione = 0;
    taglioLimiteInversione = 0;
    areaBarreInclinate = 0;
    barreInclinate = 0;
    torsione.primoTorsione = 1;
    torsione.torsioneSd = 0;
    torsione.torsioneRd = 0;
    rappTaglioTors = 0;
    esitoSleTensioniRara = 1;
    esitoSleTensioniQp = 1;
    esitoSleTensioniAcciaio = 1;
    // Only the outcome of each crack set is reset; its combination, width and stresses keep the
    // previous values until they are overwritten.
    for (auto& s : fessure)
        s.esito = 1;
    valoreControlliFinali = 1e6;
    verRhoMax = 1;
    verRhoMin = 1;
    verRiservate = {1, 1, 1};
    richiedeArmaCompressa = 0;
    verDimMinPilastro = 1;
    verRapportoLatiPilastro = 1;
    verTerzaRegolaSezione = 1;
    verLarghezzaTrave = 1;
    verRapportoTrave = 1;
}

// Returns 1 only if the file reports no failure once the last field is written; on 0 a partial
// body may already be in the file.
int RisulSez2::scriviDati(FileBin& f)
{
    ScriviCorpo s(f);
    campi(s, *this);
    return s.esito();
}

// Reads straight into this object with no temporary copy. After a 0 the members can be a mix of
// new values, zeros and old ones, so the caller has to test the result before using them.
int RisulSez2::leggiDati(FileBin& f)
{
    LeggiCorpo l(f);
    campi(l, *this);
    return l.esito();
}
