// Limit-state evaluation of an ultimate load table, combination by combination, with the
// governing values kept in the results record (the punching ones folded into an envelope
// the pass carries) and one record per combination for its file.
#include "footing/calc_arma_quzeto.h"

#include "footing/risul_quz.h"
#include "foundation/normativa.h"

#include <cmath>
#include <utility>

namespace {

// Identifier of the combination being evaluated.
struct Id {
    int indice;
    FamigliaCarichi famiglia;
    ApproccioGeotecnico approccio;
    int gruppo;
    IdCombinazione agf() const { return {approccio, gruppo, famiglia}; }
};

void tensioni(RisulQuz& r, const EsitoCombinazione& e, const Id& id)
{
    r.combTensMax = id.indice;
    r.idCombTensMax = id.agf();
    copiaTensioniTerreno(r, e);
}

void ribaltamento(RisulDir& r, double F, double Fr, double M, const Id& id)
{
    r.rapportoKrMin = F / Fr;
    r.krRichiesto = Fr;
    r.krRibaltamento = F;
    r.momentoRibaltante = M;
    r.combRibaltamento = id.indice;
    r.idCombRibaltamento = id.agf();
}

// Overturning of direction k into the combination's record and, when it governs, into
// the results; a code that asks no factor leaves no check.
void ribaltamentoSL(int k, const EsitoCombinazione& e, double Fr, const Id& id, RisulDir& rc,
                    RisulDir& r)
{
    double F = k == 0 ? e.rib.fsX : e.rib.fsY;
    double Mr = k == 0 ? e.rib.MyRib : e.rib.MxRib;
    if (Fr == 0) {
        r.krRichiesto = rc.krRichiesto = 0;
        return;
    }
    ribaltamento(rc, F, Fr, Mr, id);
    if (governaRibaltamento(F / Fr, Mr, r))
        ribaltamento(r, F, Fr, Mr, id);
}

void scorrimento(RisulQuz& r, const EsitoCombinazione& e, double Fsr, double delta, double ca,
                 double H, const Id& id)
{
    copiaScorrimento(r, e, Fsr, delta, ca, H);
    r.combScorr = id.indice;
    r.idCombScorr = id.agf();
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
}

// The punching check of a combination into its record R, and the envelope with it: the
// simplified check's under D.M. 1996; otherwise the detailed one's, which needs the bars
// (a first design pass keeps no punching values).
InviluppoPunzonamento registraCombinazione(RisulQuz& R, InviluppoPunzonamento inv, const EsitoCombinazione& e,
                                           const Id& id, bool semplificato, bool conBarre)
{
    if (semplificato) {
        registraPunzonamentoTA(R, e.punz, id.indice, id.agf());
        return piegaPunzonamentoTA(inv, e.punz, id.indice, id.agf());
    }
    if (!conBarre)
        return inv;
    registraPunzonamento(R, e.punzDettagliato, id.indice, id.agf());
    return piegaPunzonamento(inv, e.punzDettagliato, id.indice, id.agf());
}

}  // namespace

void CalcArmaQuzeto::fattoriRichiesti(int gruppo, double& Fr, double& Fsr) const
{
    Fr = Fsr = 0;
    // The foreign codes take the overturning and sliding factors their options dialog
    // edits, the same fields as the D.M. 1996.
    if (dati.normativa == normativa::dm1996 || normativa::estera(dati.normativa)) {
        Fr = dati.fsRibalt;
        Fsr = dati.fsScorr;
        return;
    }
    // The Italian codes from 2005 on by approach: R3 for Approach 2, R1 and R2 for the
    // two groups of Approach 1.
    if (dati.normativa == normativa::nt2005 || normativa::ntc(dati.normativa)) {
        const bool approccio1 = dati.tipoApproccio == ApproccioGeotecnico::approccio1;
        bool r1 = approccio1 && gruppo == 1, r3 = !approccio1;
        Fr = r3 ? dati.gRRibR3 : r1 ? dati.gRRibR1 : dati.gRRibR2;
        Fsr = r3 ? dati.gRScorR3 : r1 ? dati.gRScorR1 : dati.gRScorR2;
    }
}

void CalcArmaQuzeto::iniziaMassimiSL()
{
    risul.forzaPunz = -1000.0;
    risul.rapportoScorrMin = 1500.0;
    risul.combSollevamento = 0;
    risul.nMax = -1000.0;
    for (RisulDir* r : {&risul.risulDirX, &risul.risulDirY}) {
        r->rapportoKrMin = 1500.0;
        r->momentoFilo = -1000.0;
    }
    for (RisulDir* r : {&risul.risulDirX, &risul.risulDirY})
        r->momentoNegativo = 0;
    InviluppoPunzonamento::inizio(risul).scriviIn(risul);
}

ValutazioneSL CalcArmaQuzeto::valutaTabelleSL(double areaX, double areaY, int modo)
{
    iniziaMassimiSL();
    ValutazioneSL v;
    v.punzonamento = InviluppoPunzonamento::di(risul);
    double tensMax = -1000.0;
    auto tabella = [&](const TabellaCarichi& tab, FamigliaCarichi famiglia, ApproccioGeotecnico approccio,
                       int gruppo, bool raccogli) {
        if (v.esito >= 0)
            v.esito = valutaTabellaSL(areaX, areaY, tab, famiglia, approccio, gruppo,
                                      raccogli ? &v.azioni : nullptr, tensMax, v.punzonamento);
    };
    const bool sismico = dati.inZonaSismica != 0;
    constexpr ApproccioGeotecnico a1 = ApproccioGeotecnico::approccio1;
    if (modo == 1 || modo == 3) {
        tabella(dati.tabSlu, FamigliaCarichi::slu, modo == 1 ? a1 : dati.tipoApproccio, 1, true);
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

int CalcArmaQuzeto::valutaTabellaSL(double areaX, double areaY, const TabellaCarichi& tab,
                                    FamigliaCarichi famiglia, ApproccioGeotecnico approccio, int gruppo,
                                    AzioniRaccolte* raccolte, double& tensMax)
{
    InviluppoPunzonamento punz = InviluppoPunzonamento::di(risul);
    const int esito = valutaTabellaSL(areaX, areaY, tab, famiglia, approccio, gruppo, raccolte, tensMax, punz);
    punz.scriviIn(risul);
    return esito;
}

int CalcArmaQuzeto::valutaTabellaSL(double areaX, double areaY, const TabellaCarichi& tab,
                                    FamigliaCarichi famiglia, ApproccioGeotecnico approccio, int gruppo,
                                    AzioniRaccolte* raccolte, double& tensMax, InviluppoPunzonamento& punz)
{
    if (tab.numComb == 0)
        return 0;
    pesiPropri(famiglia, approccio, gruppo);
    FileRisulComb file(tab.numComb);

    double Fr = 0, Fsr = 0;
    fattoriRichiesti(gruppo, Fr, Fsr);

    int esito = 0;
    for (int i = 0; i < tab.numComb; ++i) {
        const Id id{i + 1, famiglia, approccio, gruppo};
        EsitoCombinazione e;
        if (combinazioneVuota(tab, i)) {
            raccogli(raccolte, e, gammaPesiSfav);
            continue;
        }
        RisulQuz R = RisulQuz::nuovo();
        valutaCombinazione(areaX, areaY, tab.N[i], tab.Mx[i], tab.My[i], tab.Tx[i], tab.Ty[i], e);
        // The factor of the weights this combination's face actions took (favourable where
        // the column pulls).
        raccogli(raccolte, e, gammaPesi);
        // A footing the column lifts fails its uplift check; the other combinations go on.
        const bool sollevata = e.soll.solleva();
        if (!sollevata && e.area <= 0) {
            // No soil equilibrium: the combination cannot be carried and the pass fails.
            diagnostiche.errore("equilibrio", 20069, i + 1);
            R.areaTensTerr = e.area;
            file.scrivi(i, R);
            esito = -1;
            break;
        }
        registraSollevamento(R, e.soll, id.indice, id.agf());
        if (!sollevata) {
            tensioni(R, e, id);
            if (e.tensMax > tensMax) {
                tensioni(risul, e, id);
                tensMax = e.tensMax;
            }
        }
        if (tab.N[i] > risul.nMax) {
            risul.nMax = tab.N[i];
            risul.idNMax = {id.agf(), id.indice};
        }
        for (int k = 0; k < 2; ++k) {
            RisulDir& r = risulDir(k + 1);
            registraNegativo(k, e, id.indice, famiglia, approccio, gruppo);
            if (e.M[k] > r.momentoFilo) {
                r.momentoFilo = e.M[k];
                r.idCombFlessione = {id.agf(), id.indice};
            }
            ribaltamentoSL(k, e, Fr, id, k == 0 ? R.risulDirX : R.risulDirY, r);
        }
        double H = std::hypot(tab.Tx[i], tab.Ty[i]);
        scorrimento(R, e, Fsr, deltaProgetto(), aderenzaProgetto(), H, id);
        if (Fsr != 0 && e.scorr.fs / Fsr < risul.rapportoScorrMin)
            scorrimento(risul, e, Fsr, deltaProgetto(), aderenzaProgetto(), H, id);

        if (!sollevata)
            punz = registraCombinazione(R, punz, e, id, dati.normativa == normativa::dm1996,
                                        areaX != 0 || areaY != 0);
        file.scrivi(i, R);
    }
    fileCombinazioni.scrivi(nomeFileRisulComb(dati.cartellaLavoro, nomeRisultSigPunz, famiglia, gruppo),
                           file.prendiByte());
    return esito;
}
