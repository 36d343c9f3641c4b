// The allowable-stress path: the static and seismic tables evaluated combination by
// combination, the sections of the two directions designed or taken from the stored
// bars, the bent bars laid out and the stresses of both sections computed.
#include "footing/calc_arma_quzeto.h"

#include "data/dati_arma_quz.h"
#include "data/dati_soll.h"
#include "footing/aree_archivio.h"
#include "footing/calcola_tirante.h"
#include "footing/confronti_ammissibili.h"
#include "footing/confronti_cono.h"
#include "footing/confronti_taglio.h"
#include "footing/equilibrio_registrato.h"
#include "footing/pressione_adottata.h"
#include "footing/puntoni_nodi.h"
#include "footing/ribaltamento_bordi.h"
#include "footing/risul_quz.h"
#include "footing/tabella_valutata.h"
#include "footing/tiranti_registrati.h"
#include "foundation/vettori.h"
#include "materials/materiale.h"
#include "section_engine/verifica_sezione_ta.h"
#include "sections/forma_sez.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

// The allowable-stress shear of the face section of direction k (0 x, 1 y) under V, on the
// depth of the bars the stress checks take (the y bars lie on the x bars): the stress and
// the depth and width it is worked on, which the report prints.
TaglioTA taglioFaccia(const BaseCalc& c, int k, double V)
{
    const Dimensioni& d = c.dimensioni;
    // Widths of the section at the face and at the top of a truncated pyramid.
    const double b = k == 0 ? d.Bs + d.Bg : d.As + d.Ad, b2 = k == 0 ? d.bs + d.bg : d.as + d.ad;
    return c.verificaTaglioTA(V, b, b2, c.baricentroInferiore(k + 1));
}

template <class R>
void scriviTaglioFaccia(const TaglioTA& t, R& r)
{
    r.tensTaglio = t.tau;
    r.altezzaUtileTaglio = t.d;
    r.bwTaglio = t.b;
}

// The soil pressures of one combination, in its own record of the per-combination file
// that the report's "Combinazioni TA" and the soil-stress dialog read.
void tensioniCombinazione(RisulQuz& r, const EsitoCombinazione& e, int indice, FamigliaCarichi famiglia)
{
    r.combTensMax = indice;
    r.idCombTensMax.famiglia = famiglia;
    copiaTensioniTerreno(r, e);
}

// The one combination a section of the footing takes: the face moment M, positive when it
// stretches the base (as a negative Mx does).
DatiSoll tabellaMomento(double M)
{
    DatiSoll t(nullptr, 0, 0, 2);
    t.numComb = 1;
    t.Mx[0] = -M;
    return t;
}

// The overturning check of direction k (0: x) of a combination, under the factor asked
// (fsRibalt), into its record or an envelope.
template <class R>
void ribaltamentoTA(R& d, const EsitoCombinazione& e, int k, int indice, FamigliaCarichi famiglia, double fsRibalt)
{
    const double F = k == 0 ? e.rib.fsX : e.rib.fsY;
    d.rapportoKrMin = F / fsRibalt;
    d.krRichiesto = fsRibalt;
    d.krRibaltamento = F;
    d.combRibaltamento = indice;
    d.momentoRibaltante = k == 0 ? e.rib.MyRib : e.rib.MxRib;
    d.idCombRibaltamento.famiglia = famiglia;
}

// The soil pressures of a combination on the ground folded in when its largest stress is the
// largest so far.
void piegaTerrenoTA(InviluppoTerreno& t, const EsitoCombinazione& e, int indice, FamigliaCarichi famiglia)
{
    if (!(e.tensMax > t.tensMax))
        return;
    t.tensMax = e.tensMax;
    t.combTensMax = indice;
    t.idCombTensMax.famiglia = famiglia;
    copiaTensioniTerreno(t, e);
}

// The simplified punching of a combination on the ground folded in when it is the largest
// stress so far; only a combination whose column presses a cone within the base is checked.
void piegaPunzonamentoSemplificato(InviluppoPunzonamentoTA& p, const EsitoPunzonamentoTA& t, int indice,
                                   FamigliaCarichi famiglia)
{
    if (!t.verificata || !(t.tau > p.tauPunzMax))
        return;
    p.tauPunzMax = t.tau;
    p.forzaPunz = t.forzaPunz;
    p.superficiePunz = t.superficie;
    p.areaPunzSempl = {t.areaX, t.areaY};
    p.combPunzTA = indice;
    p.idCombPunzTA.famiglia = famiglia;
}

// The areas a tall footing's tie of force t.T needs at the allowable stress f: all of it
// below (none without a stress), none on top.
AreeDirezione areeTirante(const Tirante& t, double f)
{
    return {f > 0 ? t.T / f : 0, 0, t.T};
}

// Each direction's areas a pass starts its bars from: its section's, below a tall footing's
// tie's; in order until a section that could not be designed, which has none (fatte: the
// sections designed).
struct AreeIniziali {
    std::array<AreeDirezione, 2> aree;
    int fatte = 0;
    void scriviIn(RisulQuz& r) const
    {
        for (int k = 0; k < std::min(fatte + 1, 2); ++k)
            aree[static_cast<size_t>(k)].scriviIn(k == 0 ? r.risulDirX : r.risulDirY);
    }
};

AreeIniziali areeIniziali(CalcArmaQuzeto& c, int progetto, bool alto)
{
    AreeIniziali a;
    for (; a.fatte < 2; ++a.fatte) {
        const int dir = a.fatte + 1;
        const std::optional<AreeDirezione> s = c.sezioneTA(progetto, dir, c.risulDir(dir).momentoFilo);
        if (!s)
            break;
        a.aree[static_cast<size_t>(dir - 1)] = *s;
    }
    for (int dir = 1; dir <= 2 && alto && a.fatte == 2; ++dir)
        a.aree[static_cast<size_t>(dir - 1)] = areeTirante(c.verificaTiranteDir(dir, 0, nullptr).tirante, c.dati.tensAmmAcciaio);
    return a;
}

using Archivio = std::optional<std::array<AreeDirezione, 2>>;

// The areas each direction ends the pass on: the stored bars' (archivio, a verification's),
// or those the design laid, as the results hold them.
std::array<AreeDirezione, 2> areeFinali(const RisulQuz& r, const Archivio& archivio)
{
    return archivio ? *archivio : AreeDirezione::delRecord(r);
}

// The end of a tall footing's pass on the results as they stand: each direction's tie on its
// final areas.
ChiusuraAltaTA chiusuraAltaTA(const RisulQuz& r, const Archivio& archivio)
{
    ChiusuraAltaTA c;
    c.aree = areeFinali(r, archivio);
    for (size_t k = 0; k < 2; ++k) {
        const RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
        // The bottom area already holds the bottom legs of closed stirrup-bars; their top legs
        // are no part of the tie. A direction without overhang has no tie and no steel to
        // stress.
        c.tensAcciaio[k] = c.aree[k].areaInf > 0 ? -d.tiro / c.aree[k].areaInf : 0;
    }
    return c;
}

// The end of a low footing's pass: each direction's section stressed on its final areas, in
// order until one the engine could not verify.
ChiusuraBassaTA chiusuraBassaTA(CalcArmaQuzeto& c, const Archivio& archivio)
{
    ChiusuraBassaTA f;
    f.aree = areeFinali(c.risul, archivio);
    for (; f.verificate < 2; ++f.verificate) {
        const int dir = f.verificate + 1;
        const AreeDirezione& a = f.aree[static_cast<size_t>(dir - 1)];
        const std::optional<TensioniTA> t = c.verificaSezioneTA(dir, c.risulDir(dir).momentoFilo, a.areaInf, a.areaSup);
        if (!t)
            break;
        f.tensioni[static_cast<size_t>(dir - 1)] = *t;
    }
    return f;
}

void scriviTensioni(const TensioniTA& t, RisulDir& r)
{
    r.tensCls = t.cls;
    r.tensAcciaio = t.accMin;
    r.tensAcciaioCompr = t.accMax;
}

// Overturning and sliding of one combination into its own record, as the governing ones are
// kept; none where the code asks no factor. H: the resultant of its shears.
void sicurezzeCombinazione(const BaseCalc& c, RisulQuz& r, const EsitoCombinazione& e, int indice,
                           FamigliaCarichi famiglia, double H, const PesiPropri& pesi)
{
    const DatiCalcolo& dati = c.dati;
    for (int k = 0; k < 2 && dati.fsRibalt != 0; ++k)
        ribaltamentoTA(k == 0 ? r.risulDirX : r.risulDirY, e, k, indice, famiglia, dati.fsRibalt);
    if (dati.fsScorr == 0)
        return;
    copiaScorrimento(r, e.scorr, dati.fsScorr, c.deltaProgetto(pesi), c.aderenzaProgetto(pesi), H);
    r.combScorr = indice;
    r.idCombScorr.famiglia = famiglia;
}

// The governing values of direction k (0: x) folded in from a combination: overturning
// (where asked: a combination that lifts the footing has none), face moment, face shear
// and its stress, bent-bar force with its strip shears.
void registraDirezioneTA(const BaseCalc& c, InviluppoDirezioneTA& r, int k, const EsitoCombinazione& e, int indice,
                         FamigliaCarichi famiglia, bool ribaltamento)
{
    const DatiCalcolo& dati = c.dati;
    const double F = k == 0 ? e.rib.fsX : e.rib.fsY;
    if (ribaltamento && dati.fsRibalt != 0 &&
        governaRibaltamento(F / dati.fsRibalt, k == 0 ? e.rib.MyRib : e.rib.MxRib, r.ribaltamento))
        ribaltamentoTA(r.ribaltamento, e, k, indice, famiglia, dati.fsRibalt);
    r.faccia = piegaNegativo(r.faccia, e.Mneg[k], e.latoNegativo[k], indice,
                             {ApproccioGeotecnico::approccio1, 1, famiglia});
    if (e.M[k] > r.faccia.momentoFilo) {
        r.faccia.momentoFilo = e.M[k];
        r.faccia.idCombFlessione.indice = indice;
        r.faccia.idCombFlessione.famiglia = famiglia;
    }
    if (e.V[k] > r.taglioFiloMax) {
        scriviTaglioFaccia(taglioFaccia(c, k, e.V[k]), r);
        r.taglioFiloMax = e.V[k];
        r.combTaglio = indice;
        r.idCombTaglio.famiglia = famiglia;
    }
    if (e.forza[k] > r.forzaPiegati) {
        r.forzaPiegati = e.forza[k];
        // The bent bars work at 45 degrees.
        r.armTaglioRich = e.forza[k] / (std::sqrt(2.0) * dati.tensAmmStaffe);
        r.combPiegati = indice;
        r.famigliaPiegati = famiglia;
        r.latoPiegati = e.latoForza[k];
        std::copy(e.taglio[k], e.taglio[k] + r.strisce.size(), r.strisce.begin());
    }
}

// The shear stress and the bent bars' force of direction k (0: x) worked again on the
// depth of the bars a design laid, from the governing face shear and the strip shears of
// its envelope.
TaglioBarrePosate taglioSulleBarrePosate(const CalcArmaQuzeto& c, int k, const InviluppoDirezioneTA& inv)
{
    TaglioBarrePosate t;
    if (inv.taglioFiloMax > -1000.0)
        t.faccia = taglioFaccia(c, k, inv.taglioFiloMax);
    if (inv.latoPiegati != 0 && inv.forzaPiegati > 0) {
        t.forzaPiegati = taglioPiegati(c, inv.latoPiegati, inv.strisce.data(), CalcArmaQuzeto::nStrisce);
        t.armTaglioRich = *t.forzaPiegati / (std::sqrt(2.0) * c.dati.tensAmmStaffe);
    }
    return t;
}

}  // namespace

void AreeDirezione::scriviIn(RisulDir& r) const
{
    r.areaInf = areaInf;
    r.areaSup = areaSup;
    if (tiro)
        r.tiro = *tiro;
}

std::array<AreeDirezione, 2> AreeDirezione::delRecord(const RisulQuz& r)
{
    return {AreeDirezione{r.risulDirX.areaInf, r.risulDirX.areaSup, std::nullopt},
            AreeDirezione{r.risulDirY.areaInf, r.risulDirY.areaSup, std::nullopt}};
}

void ChiusuraAltaTA::scriviIn(RisulQuz& r) const
{
    for (size_t k = 0; k < 2; ++k) {
        RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
        aree[k].scriviIn(d);
        d.armTaglioRich = d.areaPunzSempl = 0;
        d.totPunzonamento = 0;
        d.tensAcciaio = tensAcciaio[k];
    }
    r.forzaPunz = 0;
}

void ChiusuraBassaTA::scriviIn(RisulQuz& r) const
{
    for (size_t k = 0; k < 2; ++k) {
        RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
        aree[k].scriviIn(d);
        // The section that could not be verified has no stresses; those after it none written.
        if (static_cast<int>(k) <= verificate)
            scriviTensioni(tensioni[k], d);
    }
}

void InviluppoDirezioneTA::scriviIn(RisulDir& r) const
{
    scriviFaccia(faccia, r);
    scriviRibaltamento(ribaltamento, r);
    r.taglioFiloMax = taglioFiloMax;
    r.tensTaglio = tensTaglio;
    r.altezzaUtileTaglio = altezzaUtileTaglio;
    r.bwTaglio = bwTaglio;
    r.combTaglio = combTaglio;
    r.idCombTaglio = idCombTaglio;
    r.forzaPiegati = forzaPiegati;
    r.armTaglioRich = armTaglioRich;
    r.combPiegati = combPiegati;
    r.famigliaPiegati = famigliaPiegati;
}

InviluppiTA InviluppiTA::inizio(double superficiePunz)
{
    InviluppiTA v;
    v.terreno.nMax = -1000.0;
    for (InviluppoDirezioneTA& d : v.direzioni) {
        d.faccia.momentoFilo = -1000.0;
        d.ribaltamento.rapportoKrMin = 1500.0;
    }
    v.scorrimento = InviluppoScorrimento::nessuno();
    v.punzonamento.superficiePunz = superficiePunz;
    v.sollevamento = InviluppoSollevamento::nessuno();
    v.ribaltamentoBordi = ribaltamentoBordiIniziali();
    return v;
}

void InviluppiTA::scriviIn(RisulQuz& r) const
{
    terreno.scriviIn(r);
    direzioni[0].scriviIn(r.risulDirX);
    direzioni[1].scriviIn(r.risulDirY);
    scorrimento.scriviIn(r);
    const InviluppoPunzonamentoTA& p = punzonamento;
    r.tauPunzMax = p.tauPunzMax;
    r.forzaPunz = p.forzaPunz;
    r.superficiePunz = p.superficiePunz;
    r.risulDirX.areaPunzSempl = p.areaPunzSempl[0];
    r.risulDirY.areaPunzSempl = p.areaPunzSempl[1];
    r.combPunzTA = p.combPunzTA;
    r.idCombPunzTA = p.idCombPunzTA;
    sollevamento.scriviIn(r);
    scriviRibaltamentoBordi(ribaltamentoBordi, r);
    scriviEquilibrio(equilibrioRegistrato(ribaltamentoBordi, sollevateRibaltamento, verificateRibaltamento,
                                          sollevamento, scorrimento),
                     r);
    scriviEquilibriCombinazioni(equilibri, r);
}

int CalcArmaQuzeto::valutaTabellaTA(const TabellaCarichi& tab, FamigliaCarichi famiglia, const PesiPropri& pesi,
                                    InviluppiTA& inviluppi)
{
    // The static and the seismic table keep one record per combination on file, for the
    // soil-stress list; made whole at the end, as far as it got. A table without
    // combinations (the seismic one of a job on a seismic site that has none) has nothing
    // to list: its file of an earlier run goes and none is written.
    const bool famigliaSuFile = (famiglia == FamigliaCarichi::ta || famiglia == FamigliaCarichi::slv) &&
                                !dati.cartellaLavoro.empty();
    const std::string percorso = famigliaSuFile ? nomeFileRisulComb(dati.cartellaLavoro, nomeRisultSigPunz, famiglia, 1)
                                                : std::string();
    const bool suFile = famigliaSuFile && tab.numComb > 0;
    if (famigliaSuFile && !suFile)
        fileCombinazioni.togli(percorso);
    FileRisulComb file(suFile ? tab.numComb : 0);
    auto salva = [&] {
        if (suFile)
            fileCombinazioni.scrivi(percorso, file.prendiByte());
    };
    // The overturning about the edges enters the envelopes with its table whole.
    RibaltamentoBordi bordi = inviluppi.ribaltamentoBordi;
    for (int i = 0; i < tab.numComb; ++i) {
        if (combinazioneVuota(tab, i))
            continue;
        const int indice = i + 1;
        EsitoCombinazione e;
        RisulQuz R = RisulQuz::nuovo();
        valutaCombinazione(10, 10, tab.N[i], tab.Mx[i], tab.My[i], tab.Tx[i], tab.Ty[i], pesi, e);
        inviluppi.carichiTirante.push_back(
            caricoTirante(tab, i, {{ApproccioGeotecnico::approccio1, 1, famiglia}, indice}, e, altezzaLeva()));
        // A footing the column lifts fails its uplift check; the other combinations go on.
        const bool sollevata = e.soll.solleva();
        if (!sollevata && e.area <= 0) {
            diagnostiche.errore("equilibrio", 20069, indice);
            R.areaTensTerr = e.area;
            file.scrivi(i, R);
            salva();
            return -1;
        }
        const IdCombinazione id{ApproccioGeotecnico::approccio1, 1, famiglia};
        copiaSollevamento(R, e.soll, indice, id);
        inviluppi.sollevamento =
            piegaSollevamento(inviluppi.sollevamento, e.soll, indice, id, dati.metodo, dati.normativa);
        if (!sollevata)
            tensioniCombinazione(R, e, indice, famiglia);
        sicurezzeCombinazione(*this, R, e, indice, famiglia, std::hypot(tab.Tx[i], tab.Ty[i]), pesi);
        inviluppi.equilibri.push_back(equilibrioCombinazione(id, indice, e.soll, e.scorr, e.rib));
        // A footing the column or the water lifts rests on no edge: no overturning of its own.
        if (sollevata) {
            ++inviluppi.sollevateRibaltamento;
        } else {
            ++inviluppi.verificateRibaltamento;
            piegaRibaltamentoBordi(bordi, e.rib, dati.fsRibalt, indice, id);
        }
        file.scrivi(i, R);
        if (!sollevata)
            piegaTerrenoTA(inviluppi.terreno, e, indice, famiglia);
        if (tab.N[i] > inviluppi.terreno.nMax) {
            inviluppi.terreno.nMax = tab.N[i];
            inviluppi.terreno.idNMax.indice = indice;
            inviluppi.terreno.idNMax.famiglia = famiglia;
        }
        // A footing off the ground does not slide on it: a lifted combination has no
        // sliding check and never governs one.
        InviluppoScorrimento& scorr = inviluppi.scorrimento;
        if (!sollevata && dati.fsScorr != 0 && e.scorr.fs / dati.fsScorr < scorr.rapportoScorrMin) {
            copiaScorrimento(scorr, e.scorr, dati.fsScorr, deltaProgetto(pesi), aderenzaProgetto(pesi),
                             std::hypot(tab.Tx[i], tab.Ty[i]));
            scorr.combScorr = indice;
            scorr.idCombScorr.famiglia = famiglia;
        }
        if (!sollevata)
            piegaPunzonamentoSemplificato(inviluppi.punzonamento, e.punz, indice, famiglia);
        for (int k = 0; k < 2; ++k)
            registraDirezioneTA(*this, inviluppi.direzioni[k], k, e, indice, famiglia, !sollevata);
    }
    inviluppi.ribaltamentoBordi = bordi;
    salva();
    return 0;
}

void TaglioBarrePosate::scriviIn(RisulDir& r) const
{
    if (faccia)
        scriviTaglioFaccia(*faccia, r);
    if (forzaPiegati)
        r.forzaPiegati = *forzaPiegati;
    if (armTaglioRich)
        r.armTaglioRich = *armTaglioRich;
}

ValutazioneTA CalcArmaQuzeto::valutaCombinazioniTA(const PesiPropri& pesi)
{
    // Nothing of an earlier pass is folded in; the results take the envelopes as far as the
    // tables got.
    ValutazioneTA v{0, InviluppiTA::inizio(conoPunzonamento().superficie)};
    v.esito = valutaTabellaTA(dati.tabSlu, FamigliaCarichi::ta, pesi, v.inviluppi);
    if (v.esito >= 0 && dati.inZonaSismica)
        v.esito = valutaTabellaTA(dati.tabSlv, FamigliaCarichi::slv, pesi, v.inviluppi);
    v.inviluppi.scriviIn(risul);
    registraPressioneAdottata(risul, dati);
    // On a seismic site a seismic table without an evaluated combination (empty, or rows
    // without actions) has the checks it governs not made. The bearing capacity of an
    // allowable-stress run takes the static table alone, so it is not one of them.
    GruppiVuoti vuoti;
    if (dati.inZonaSismica && !tabellaValutata(dati.tabSlv))
        vuoti.push_back({{ApproccioGeotecnico::approccio1, 1, FamigliaCarichi::slv}, false, dati.fsScorr != 0,
                         dati.fsRibalt != 0, true, true});
    scriviGruppiVuoti(vuoti, risul);
    v.esito = v.esito < 0 ? -1 : 0;
    return v;
}

std::optional<AreeDirezione> CalcArmaQuzeto::sezioneTA(int progetto, int dir, double M)
{
    AreeDirezione a;
    // A verification reads nothing back: the stored bars give the areas afterwards.
    if (!progetto)
        return a;
    FormaSez forma;
    int esito = 0;
    if (iniVertSezQuz(dir, forma)) {
        forma.base = 30;
        const ProgettoSezioneTa p =
            progettaSezioneTa(forma, materialeSezione(), tabellaMomento(M), opzioniSezione(dir, false));
        esito = p.esito.esito;
        diagnostiche.accoda(p.esito.messaggi);
        if (esito > 0)
            leggiAreeSezione(p.areeLati, p.areeSpigoli, a.areaInf, a.areaSup);
    }
    if (esito <= 0) {
        diagnostiche.errore("sezione", 20098, dir);
        return std::nullopt;
    }
    return a;
}

std::optional<TensioniTA> CalcArmaQuzeto::verificaSezioneTA(int dir, double M, double areaInf, double areaSup,
                                                            bool negativo)
{
    BarreSezione barre;
    barreDaAree(dir, areaInf, areaSup, barre, negativo);
    FormaSez forma;
    EsitoSezione v;
    if (iniVertSezQuz(dir, forma)) {
        v = verificaSezioneTa(forma, Barre::prime(barre.n, barre.pPos.data(), barre.area.data()),
                              materialeSezione(), tabellaMomento(M), opzioniSezione(dir, true));
        diagnostiche.accoda(v.messaggi);
    }
    // A section whose equilibrium cannot be found (no bars in tension) has no stresses:
    // its check is not made, and zeros would read as a check passed.
    if (v.esito != 1) {
        diagnostiche.errore("sezione", 20098, dir);
        return std::nullopt;
    }
    // Without bars, or without a moment, the section has no steel stress to report.
    const RisulSez2& rs = v.risultati;
    TensioniTA t;
    t.cls = massimoVettore(rs.valVertici.data(), std::min<int>(rs.nValVertici, rs.valVertici.size()));
    int nb = std::min<int>(rs.nValPunti, rs.valPunti.size());
    t.accMin = minimoVettore(rs.valPunti.data(), nb);
    t.accMax = massimoVettore(rs.valPunti.data(), nb);
    return t;
}

int CalcArmaQuzeto::calcolaTA(int progetto, int verifica)
{
    passoVerifica = !progetto;
    risul.metodo = 0;
    // The comparisons are recorded where the pass ends; none is left from an earlier one.
    risul.aggiunti.erase(ListaAmmissibili::nome);
    iniziaAzioniFacce();
    if (dati.formaQuzeto == FormaPlinto::parallelepipedo)
        dimensioni.Hmin = dimensioni.Htot;
    const PesiPropri pesi = usaPesi(FamigliaCarichi::ta, ApproccioGeotecnico::approccio1, 1);
    if (verifica && !caricoLimiteCompleto())
        return -1;
    const ValutazioneTA tabelle = valutaCombinazioniTA(pesi);
    carichiTirante = tabelle.inviluppi.carichiTirante;
    const std::array<InviluppoDirezioneTA, 2>& direzioni = tabelle.inviluppi.direzioni;
    if (tabelle.esito < 0) {
        risul.areaTensTerr = -1.0;
        return -1;
    }
    RisulDir& rx = risul.risulDirX;
    RisulDir& ry = risul.risulDirY;
    const bool alto = risul.quzetoAlto == 1;
    // A section that could not be designed ends the pass with the areas found so far.
    const AreeIniziali iniziali = areeIniziali(*this, progetto, alto);
    iniziali.scriviIn(risul);
    if (iniziali.fatte < 2)
        return -1;
    if (progetto) {
        const std::array<AreeDirezione, 2>& a = iniziali.aree;
        const ArmatureProgettate barre =
            progettaArmaturePosabili(a[0].areaInf, a[0].areaSup, a[1].areaInf, a[1].areaSup);
        // The checks that follow read the bars of the calculator's record, as a
        // verification does.
        if (!barre.posaIn(risul, datiArma))
            return -1;
        // From here the design checks the bars it laid, where they lie.
        passoVerifica = true;
        if (verificaProgettoTA(alto, barre, direzioni) < 0)
            return -1;
        // The combinations were worked before the bars were chosen, on the main diameter:
        // the shear and the bent bars take the depth of the bars laid, which the
        // verification that follows checks them on.
        for (int k = 0; k < 2; ++k)
            taglioSulleBarrePosate(*this, k, direzioni[static_cast<size_t>(k)]).scriviIn(risulDir(k + 1));
    }
    for (RisulDir* r : {&rx, &ry})
        if (r->tensTaglio < dati.materiale->tauC0)
            r->armTaglioRich = 0;

    // The end of the pass: the cone's and the face sections' bent bars checked against the
    // areas asked for, as the report prints them (the shear counts the bent shear bars
    // alone), the stresses against the limits of the material the pass ran with, then the
    // hogging overhangs, checked and recorded.
    const auto chiudiPasso = [this] {
        registraConfrontiCono(risul, datiArma);
        registraConfrontiTaglio(risul, datiArma, false);
        registraConfrontiAmmissibili(risul, *dati.materiale);
        const bool sbalzi = verificaSbalziNegativi();
        registraConfrontiSbalzi(risul, *dati.materiale);
        return sbalzi ? 0 : -1;
    };
    if (alto) {
        // A verification stresses the stored bars, not the area the tie would need.
        chiusuraAltaTA(risul, progetto ? Archivio{} : Archivio{areeDaArchivio(datiArma)}).scriviIn(risul);
        // The model's struts and nodes on the ties as they stand; a design says which
        // direction no bar cures.
        const EsitoTirante t[2] = {verificaTiranteDir(1, 0, nullptr), verificaTiranteDir(2, 0, nullptr)};
        const std::array<PuntoniDirezione, 2> puntoni =
            registraPuntoniNodi(risul, {t[0].modelli, t[1].modelli}, {t[0].modello, t[1].modello},
                                limitiPuntoni(*dati.materiale, dati.normativa, MetodoCalcolo::tensioniAmmissibili));
        scriviTiranti({{{t[0].modello, t[0].governante}, {t[1].modello, t[1].governante}}}, risul);
        if (progetto)
            dicePuntoni(puntoni, diagnostiche);
        // A tall footing checks no cone and no face section: an earlier pass's comparisons go.
        return chiudiPasso();
    }
    const std::array<DomandaPiegatiTA, 2> domanda = {
        {{std::max(rx.armTaglioRich, rx.areaPunzSempl), rx.forzaPiegati, rx.diamDritti, direzioni[0].strisce.data()},
         {std::max(ry.armTaglioRich, ry.areaPunzSempl), ry.forzaPiegati, ry.diamDritti, direzioni[1].strisce.data()}}};
    progettaPiegatiTA(*this, domanda, nStrisce).scriviIn(risul);
    // A section the engine could not verify ends the pass.
    const ChiusuraBassaTA fine = chiusuraBassaTA(*this, progetto ? Archivio{} : Archivio{areeDaArchivio(datiArma)});
    fine.scriviIn(risul);
    if (fine.verificate < 2)
        return -1;
    return chiudiPasso();
}
