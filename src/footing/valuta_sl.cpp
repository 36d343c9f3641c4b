// Limit-state evaluation of an ultimate load table, combination by combination, with the
// governing values kept in the results record and one record per combination for its file.
#include "footing/calc_arma_quzeto.h"

#include "footing/risul_quz.h"
#include "foundation/normativa.h"
#include "platform/file_bin.h"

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
    if (F / Fr < r.rapportoKrMin)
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
    r->M1.push_back(ok ? e.M[0] : 0);
    r->V1.push_back(ok ? e.V[0] : 0);
    r->M2.push_back(ok ? e.M[1] : 0);
    r->V2.push_back(ok ? e.V[1] : 0);
    r->pressioni.push_back(ok ? std::array<double, 4>{e.vertici[0], e.vertici[1], e.vertici[2], e.vertici[3]}
                              : std::array<double, 4>{});
    r->gammaPesi.push_back(ok ? gammaPesi : 0);
}

// One perimeter of the combination with its identifier, and the column's VEd, Mx and My
// that the check worked it with, with where the column stands.
void perimetro(RisulPunz& a, const RisulPunz& da, const Id& id, const RisulQuz& S)
{
    a.copiaValori(da);
    a.vEd = S.vEdPunz;
    a.mEd = da.mEd;
    a.posizione = da.posizione;
    a.comb = id.indice;
    a.famiglia = id.famiglia;
    a.approccio = id.approccio;
    a.gruppo = id.gruppo;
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
    risul.nMax = -1000.0;
    for (RisulDir* r : {&risul.risulDirX, &risul.risulDirY}) {
        r->rapportoKrMin = 1500.0;
        r->momentoFilo = -1000.0;
    }
    for (RisulDir* r : {&risul.risulDirX, &risul.risulDirY})
        r->momentoNegativo = 0;
    // The detailed punching check keeps its governing perimeters per pass.
    for (RisulPunz* p : {&risul.punzU, &risul.punzU0, &risul.punzUout, &risul.punzUAsw})
        p->azzera();
    risul.aswTotale = risul.aswFila = risul.srPunz = 0;
}

int CalcArmaQuzeto::valutaTabellaSL(double areaX, double areaY, const TabellaCarichi& tab,
                                    FamigliaCarichi famiglia, ApproccioGeotecnico approccio, int gruppo,
                                    AzioniRaccolte* raccolte, double& tensMax)
{
    if (tab.numComb == 0)
        return 0;
    pesiPropri(famiglia, approccio, gruppo);
    FileBin file = fileRisulCombInMemoria(tab.numComb);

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
        RisulQuz R, S;
        R.azzera();
        S.azzera();
        valutaCombinazione(areaX, areaY, tab.N[i], tab.Mx[i], tab.My[i], tab.Tx[i], tab.Ty[i], e, S);
        raccogli(raccolte, e, gammaPesiSfav);
        if (e.area <= 0) {
            // No soil equilibrium: the combination cannot be carried and the pass fails.
            diagnostiche.errore("equilibrio", 20069, i + 1);
            R.areaTensTerr = e.area;
            scriviRisulComb(file, i, R);
            esito = -1;
            break;
        }
        tensioni(R, e, id);
        if (e.tensMax > tensMax) {
            tensioni(risul, e, id);
            tensMax = e.tensMax;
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

        registraPunzonamento(R, S, e, id.indice, famiglia, approccio, gruppo, areaX, areaY);
        scriviRisulComb(file, i, R);
    }
    fileCombinazioni.scrivi(nomeFileRisulComb(dati.cartellaLavoro, nomeRisultSigPunz, famiglia, gruppo),
                           std::move(file).prendiByte());
    return esito;
}

void CalcArmaQuzeto::registraPunzonamento(RisulQuz& R, const RisulQuz& S,
                                          const EsitoCombinazione& e, int indice, FamigliaCarichi famiglia,
                                          ApproccioGeotecnico approccio, int gruppo, double areaX, double areaY)
{
    const Id id{indice, famiglia, approccio, gruppo};
    if (dati.normativa == normativa::dm1996) {
        R.forzaPunz = e.punz.forzaPunz;
        R.risulDirX.areaPunzSempl = e.punz.areaX;
        R.risulDirY.areaPunzSempl = e.punz.areaY;
        R.idCombPunzTA = id.agf();
        R.combPunzTA = indice;
        if (e.punz.forzaPunz > risul.forzaPunz) {
            risul.forzaPunz = e.punz.forzaPunz;
            risul.risulDirX.areaPunzSempl = e.punz.areaX;
            risul.risulDirY.areaPunzSempl = e.punz.areaY;
            risul.idCombPunzTA = id.agf();
            risul.combPunzTA = indice;
        }
        return;
    }
    // The detailed check needs the bars: a first design pass keeps no punching values.
    if (areaX == 0 && areaY == 0)
        return;
    R.vEdPunz = S.vEdPunz;
    R.mEdPunz = S.mEdPunz;
    perimetro(R.punzU, S.punzU, id, S);
    perimetro(R.punzU0, S.punzU0, id, S);
    perimetro(R.punzUout, S.punzUout, id, S);
    perimetro(R.punzUAsw, S.punzUAsw, id, S);
    if (S.punzU.rapporto > risul.punzU.rapporto)
        perimetro(risul.punzU, S.punzU, id, S);
    if (S.punzU0.vEdTens > risul.punzU0.vEdTens)
        perimetro(risul.punzU0, S.punzU0, id, S);
    // At every u_out vEd / vRd,c is 1 within the search's tolerance: the one kept is the
    // farthest from the column, which the rows must reach (the larger ratio of two equally
    // far). The bars follow the largest area of one row per unit of radial spacing, the
    // measure that does not depend on the rows a combination's own u_out gave it; the rows
    // are laid to the farthest u_out once every combination is in.
    // Distances equal within rounding are one (perimeters at the base's far edge, reached
    // along different paths, or in a mirrored footing): there the larger ratio is kept, a
    // combination's that needs bars up to the edge before another's that just stops there.
    const RisulPunz &uo = S.punzUout, &uoMax = risul.punzUout;
    const bool pari = std::fabs(uo.aSuD - uoMax.aSuD) <= 1e-9 * uoMax.aSuD;
    if (uo.u > 0 && ((!pari && uo.aSuD > uoMax.aSuD) || (pari && uo.rapporto > uoMax.rapporto)))
        perimetro(risul.punzUout, S.punzUout, id, S);
    auto perPasso = [](const RisulQuz& q) { return q.srPunz > 0 ? q.aswFila / q.srPunz : 0.0; };
    if (S.aswTotale > 0 && perPasso(S) > perPasso(risul)) {
        perimetro(risul.punzUAsw, S.punzUAsw, id, S);
        risul.aswTrovata = S.aswTrovata;
        risul.aswFila = S.aswFila;
        risul.aswMin = S.aswMin;
        risul.nFilePunz = S.nFilePunz;
        risul.angoloPunz = S.angoloPunz;
        risul.aswTotale = S.aswTotale;
        risul.fywdEff = S.fywdEff;
        risul.srPunz = S.srPunz;
        risul.stPunz = S.stPunz;
        // The rows laid later to the farthest u_out are spread over the same column sides.
        risul.latiPilastroPunz = S.latiPilastroPunz;
        for (int k = 0; k < 2; ++k) {
            RisulDir& r = risulDir(k + 1);
            const RisulDir& s = k == 0 ? S.risulDirX : S.risulDirY;
            r.diamPunzonamento = s.diamPunzonamento;
            r.numPunzonamento = s.numPunzonamento;
            r.latiPunz = s.latiPunz;
            r.totPunzonamento = S.nFilePunz * s.numPunzonamento;
            r.areaPunzSempl = 0;
        }
    }
}
