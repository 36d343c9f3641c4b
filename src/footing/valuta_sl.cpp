// Limit-state evaluation of an ultimate load table, combination by combination: each check
// folded into the envelopes the pass carries from table to table, and one record per
// combination for its file.
#include "footing/calc_arma_quzeto.h"

#include "footing/calcola_tirante.h"
#include "footing/equilibrio_registrato.h"
#include "footing/ribaltamento_bordi.h"
#include "footing/risul_quz.h"
#include "footing/tabella_valutata.h"
#include "footing/taglio_bidirezionale_plinto.h"
#include "foundation/normativa.h"

#include <cmath>
#include <utility>

namespace {

// Identifier of the combination being evaluated.
struct Id {
    int indice;
    IdCombinazione agf;
};

template <class R>
void tensioni(R& r, const EsitoCombinazione& e, const Id& id)
{
    r.combTensMax = id.indice;
    r.idCombTensMax = id.agf;
    copiaTensioniTerreno(r, e);
}

template <class R>
void ribaltamento(R& r, double F, double Fr, double M, const Id& id)
{
    r.rapportoKrMin = F / Fr;
    r.krRichiesto = Fr;
    r.krRibaltamento = F;
    r.momentoRibaltante = M;
    r.combRibaltamento = id.indice;
    r.idCombRibaltamento = id.agf;
}

// Overturning of direction k into the combination's record and, when it governs, into
// the envelope; a code that asks no factor leaves no check.
InviluppoRibaltamento ribaltamentoSL(int k, const EsitoCombinazione& e, double Fr, const Id& id, RisulDir& rc,
                                     InviluppoRibaltamento r)
{
    double F = k == 0 ? e.rib.fsX : e.rib.fsY;
    double Mr = k == 0 ? e.rib.MyRib : e.rib.MxRib;
    if (Fr == 0) {
        r.krRichiesto = rc.krRichiesto = 0;
        return r;
    }
    ribaltamento(rc, F, Fr, Mr, id);
    if (governaRibaltamento(F / Fr, Mr, r))
        ribaltamento(r, F, Fr, Mr, id);
    return r;
}

template <class R>
void scorrimento(R& r, const EsitoCombinazione& e, double Fsr, double delta, double ca, double H, const Id& id)
{
    copiaScorrimento(r, e.scorr, Fsr, delta, ca, H);
    r.combScorr = id.indice;
    r.idCombScorr = id.agf;
}

// The face moments of a combination folded into the directions' envelopes.
void piegaFacce(std::array<InviluppoFaccia, 2>& facce, const EsitoCombinazione& e, const Id& id)
{
    for (int k = 0; k < 2; ++k) {
        InviluppoFaccia& f = facce[k];
        f = piegaNegativo(f, e.Mneg[k], e.latoNegativo[k], id.indice, id.agf);
        if (e.M[k] > f.momentoFilo) {
            f.momentoFilo = e.M[k];
            f.idCombFlessione = {id.agf, id.indice};
        }
    }
}

// The face actions of a combination appended to the collected ones; nothing for an empty
// combination or one without soil equilibrium.
void raccogli(AzioniRaccolte* r, const EsitoCombinazione& e, double gammaPesi)
{
    if (!r)
        return;
    bool ok = e.area > 0;
    auto taglio = [&e, ok](int k) { return !ok ? 0 : e.taglioNegativo[k] ? -e.V[k] : e.V[k]; };
    r->M1.push_back(ok ? e.M[0] : 0);
    r->V1.push_back(taglio(0));
    r->M2.push_back(ok ? e.M[1] : 0);
    r->V2.push_back(taglio(1));
    r->pressioni.push_back(ok ? std::array<double, 4>{e.vertici[0], e.vertici[1], e.vertici[2], e.vertici[3]}
                              : std::array<double, 4>{});
    r->gammaPesi.push_back(ok ? gammaPesi : 0);
    r->pressioniAcqua.push_back(ok ? e.base.pressioneAcqua : 0);
    for (size_t k = 0; ok && k < 2; ++k)
        for (size_t j = 0; j < 2; ++j)
            r->momentiFacce[k][j] = std::max(r->momentiFacce[k][j], e.Mfacce[k][j]);
}

// The punching check of a combination into its record R, and the envelope with it: the
// simplified check's under D.M. 1996, with its resistance and surface; otherwise the
// detailed one's, which needs the bars (a first design pass keeps no punching values).
void registraCombinazione(RisulQuz& R, InviluppiSL& inv, const EsitoCombinazione& e, const Id& id,
                          bool semplificato, bool conBarre)
{
    if (semplificato) {
        inv.forzaPunzRes = e.punz.forzaRes;
        inv.superficiePunz = e.punz.superficie;
        registraPunzonamentoTA(R, e.punz, id.indice, id.agf);
        inv.punzonamento = piegaPunzonamentoTA(inv.punzonamento, e.punz, id.indice, id.agf);
        return;
    }
    if (!conBarre)
        return;
    registraPunzonamento(R, e.punzDettagliato, id.indice, id.agf);
    inv.punzonamento = piegaPunzonamento(inv.punzonamento, e.punzDettagliato, id.indice, id.agf);
    inv.taglioBidirezionale = piegaTaglioBidirezionale(inv.taglioBidirezionale, e.punzDettagliato.taglioEstero, id.indice, id.agf);
}

// Required safety factors of overturning (Fr) and sliding (Fsr) by code, approach and
// group; 0 where the code asks none.
std::pair<double, double> fattoriRichiesti(const DatiCalcolo& dati, int gruppo)
{
    // The foreign codes take the overturning and sliding factors their options dialog
    // edits, the same fields as the D.M. 1996.
    if (dati.normativa == normativa::dm1996 || normativa::estera(dati.normativa))
        return {dati.fsRibalt, dati.fsScorr};
    // The Italian codes from 2005 on by approach: R3 for Approach 2, R1 and R2 for the
    // two groups of Approach 1.
    if (dati.normativa == normativa::nt2005 || normativa::ntc(dati.normativa)) {
        const bool approccio1 = dati.tipoApproccio == ApproccioGeotecnico::approccio1;
        bool r1 = approccio1 && gruppo == 1, r3 = !approccio1;
        return {r3 ? dati.gRRibR3 : r1 ? dati.gRRibR1 : dati.gRRibR2,
                r3 ? dati.gRScorR3 : r1 ? dati.gRScorR1 : dati.gRScorR2};
    }
    return {0.0, 0.0};
}

}  // namespace

ValutazioneSL CalcArmaQuzeto::valutaTabelleSL(double areaX, double areaY, ApproccioTabelle tabelle)
{
    ValutazioneSL v;
    v.inviluppi = InviluppiSL::inizio();
    // The simplified check's cone is the footing's, whatever the combinations.
    if (dati.normativa == normativa::dm1996)
        v.inviluppi.superficiePunz = conoPunzonamento().superficie;
    v.inviluppi.ribaltamentoBordi = ribaltamentoBordiIniziali();
    // A table the run asks for and evaluates no combination of (empty, or rows without
    // actions) has the checks it governs not made: its bearing capacity, its soil pressure,
    // its sliding and overturning where the code asks a factor of them, and the structural
    // checks where its combinations enter them (raccogli, Approach 1's first group only).
    auto tabella = [&](const TabellaCarichi& tab, FamigliaCarichi famiglia, ApproccioGeotecnico approccio,
                       int gruppo, bool raccogli) {
        if (!tabellaValutata(tab)) {
            const auto [Fr, Fsr] = fattoriRichiesti(dati, gruppo);
            const bool strutturali = raccogli && !(approccio == ApproccioGeotecnico::approccio1 && gruppo == 2);
            v.gruppiVuoti.push_back({{approccio, gruppo, famiglia}, true, Fsr != 0, Fr != 0, strutturali, true});
        }
        if (v.esito < 0 || tab.numComb == 0)
            return;
        const PesiPropri pesi = pesiPropri(famiglia, approccio, gruppo);
        v.volumeQuzeto = pesi.volume;
        EsitoTabellaSL t = valutaTabellaSL(areaX, areaY, tab, {approccio, gruppo, famiglia}, pesi,
                                           std::move(v.inviluppi), raccogli ? &v.azioni : nullptr, &v.azioni.carichi);
        v.esito = t.esito;
        v.inviluppi = std::move(t.inviluppi);
    };
    const bool sismico = dati.inZonaSismica != 0;
    constexpr ApproccioGeotecnico a1 = ApproccioGeotecnico::approccio1;
    if (tabelle != a1) {
        tabella(dati.tabSlu, FamigliaCarichi::slu, tabelle.value_or(a1), 1, true);
        if (sismico)
            tabella(dati.tabSlv, FamigliaCarichi::slv, dati.tipoApproccio, 1, true);
    } else {
        tabella(dati.tabSlu, FamigliaCarichi::slu, a1, 1, true);
        tabella(dati.tabSlu2, FamigliaCarichi::slu, a1, 2, true);
        if (sismico) {
            tabella(dati.tabSlv, FamigliaCarichi::slv, a1, 1, true);
            tabella(dati.tabSlv, FamigliaCarichi::slv, a1, 2, false);
        }
    }
    return v;
}

void ValutazioneSL::scriviIn(RisulQuz& r) const
{
    inviluppi.scriviIn(r);
    scriviRibaltamentoBordi(inviluppi.ribaltamentoBordi, r);
    scriviEquilibrio(equilibrioRegistrato(inviluppi.ribaltamentoBordi, inviluppi.sollevateRibaltamento,
                                          inviluppi.verificateRibaltamento, inviluppi.sollevamento, inviluppi.scorrimento),
                     r);
    scriviEquilibriCombinazioni(inviluppi.equilibri, r);
    scriviTaglioBidirezionale(inviluppi.taglioBidirezionale, r);
    scriviGruppiVuoti(gruppiVuoti, r);
    if (volumeQuzeto)
        r.volumeQuzeto = *volumeQuzeto;
}

EsitoTabellaSL CalcArmaQuzeto::valutaTabellaSL(double areaX, double areaY, const TabellaCarichi& tab,
                                               const IdCombinazione& idTabella, const PesiPropri& pesi,
                                               InviluppiSL inv, AzioniRaccolte* raccolte,
                                               std::vector<CaricoTirante>* carichi)
{
    EsitoTabellaSL esito{0, std::move(inv)};
    InviluppiSL& v = esito.inviluppi;
    FileRisulComb file(tab.numComb);
    const auto [Fr, Fsr] = fattoriRichiesti(dati, idTabella.gruppo);
    const double delta = deltaProgetto(pesi), ca = aderenzaProgetto(pesi);
    const bool semplificato = dati.normativa == normativa::dm1996, conBarre = areaX != 0 || areaY != 0;

    for (int i = 0; i < tab.numComb; ++i) {
        const Id id{i + 1, idTabella};
        EsitoCombinazione e;
        if (combinazioneVuota(tab, i)) {
            raccogli(raccolte, e, pesi.gammaPesiSfav);
            continue;
        }
        RisulQuz R = RisulQuz::nuovo();
        valutaCombinazione(areaX, areaY, tab.N[i], tab.Mx[i], tab.My[i], tab.Tx[i], tab.Ty[i], pesi, e);
        if (carichi)
            carichi->push_back(caricoTirante(tab, i, {idTabella, id.indice}, e, altezzaLeva()));
        // The factor of the weights this combination's face actions took (favourable where
        // the column pulls).
        raccogli(raccolte, e, e.base.gammaPesi);
        // A footing the column lifts fails its uplift check; the other combinations go on.
        const bool sollevata = e.soll.solleva();
        if (!sollevata && e.area <= 0) {
            // No soil equilibrium: the combination cannot be carried and the pass fails.
            diagnostiche.errore("equilibrio", 20069, i + 1);
            R.areaTensTerr = e.area;
            file.scrivi(i, R);
            esito.esito = -1;
            break;
        }
        copiaSollevamento(R, e.soll, id.indice, id.agf);
        v.equilibri.push_back(equilibrioCombinazione(id.agf, id.indice, e.soll, e.scorr, e.rib));
        v.sollevamento = piegaSollevamento(v.sollevamento, e.soll, id.indice, id.agf, dati.metodo, dati.normativa);
        if (!sollevata) {
            tensioni(R, e, id);
            if (e.tensMax > v.terreno.tensMax) {
                tensioni(v.terreno, e, id);
                v.terreno.tensMax = e.tensMax;
            }
        }
        if (tab.N[i] > v.terreno.nMax) {
            v.terreno.nMax = tab.N[i];
            v.terreno.idNMax = {id.agf, id.indice};
        }
        piegaFacce(v.facce, e, id);
        // A footing the column or the water lifts rests on no edge: its uplift check fails
        // it, and it has no overturning check, nor governs one.
        if (sollevata) {
            ++v.sollevateRibaltamento;
        } else {
            ++v.verificateRibaltamento;
            for (int k = 0; k < 2; ++k)
                v.ribaltamento[k] = ribaltamentoSL(k, e, Fr, id, k == 0 ? R.risulDirX : R.risulDirY, v.ribaltamento[k]);
            piegaRibaltamentoBordi(v.ribaltamentoBordi, e.rib, Fr, id.indice, id.agf);
        }
        double H = std::hypot(tab.Tx[i], tab.Ty[i]);
        scorrimento(R, e, Fsr, delta, ca, H, id);
        // A footing off the ground does not slide on it: a lifted combination has no
        // sliding check and never governs one.
        if (!sollevata && Fsr != 0 && e.scorr.fs / Fsr < v.scorrimento.rapportoScorrMin)
            scorrimento(v.scorrimento, e, Fsr, delta, ca, H, id);

        if (!sollevata)
            registraCombinazione(R, v, e, id, semplificato, conBarre);
        file.scrivi(i, R);
    }
    fileCombinazioni.scrivi(nomeFileRisulComb(dati.cartellaLavoro, nomeRisultSigPunz, idTabella.famiglia,
                                              idTabella.gruppo),
                            file.prendiByte());
    return esito;
}
