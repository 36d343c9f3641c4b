// One load combination, as both calculation paths evaluate it: loads at the base
// centre, overturning, sliding, soil stresses, punching and the actions at the faces.
#include "footing/calc_arma_quzeto.h"

#include "footing/risul_quz.h"

#include <algorithm>
#include <cmath>

void CalcArmaQuzeto::valutaCombinazione(double areaX, double areaY, double N, double Mx,
                                        double My, double Tx, double Ty, EsitoCombinazione& e)
{
    const Dimensioni& d = dimensioni;
    e.soll = calcSollevamento(N);
    e.base = riduciAlCentro(N, Mx, My, Tx, Ty);
    e.rib = calcRibaltamento(N, -Mx, My, Tx, Ty);
    e.scorr = calcScorrimento(N, Tx, Ty, e.base.Mx, e.base.My, d.As + d.Ad, d.Bs + d.Bg);
    e.area = 0;
    if (e.soll.solleva())
        return;
    const TensioniTerreno t = calcTensioniTerreno(e.base.Mx, e.base.My, e.base.N);
    diagnostiche.accoda(t.messaggi);
    e.tensMax = t.tensMax;
    std::copy(t.vertici, t.vertici + 5, e.vertici);
    e.nPunti = t.nPunti;
    std::copy(t.xPunti, t.xPunti + maxPuntiContatto, e.xPunti);
    std::copy(t.yPunti, t.yPunti + maxPuntiContatto, e.yPunti);
    e.area = t.area;
    if (e.area <= 0)
        return;
    if (punzonamentoSemplificato()) {
        e.esitoPunz = verificaPunzonamentoTA(N, e.punz);
        // The simplified check leaves its resistance and surface in the results every time.
        risul.forzaPunzRes = e.punz.forzaRes;
        risul.superficiePunz = e.punz.superficie;
    } else {
        e.punzDettagliato = punzonamentoDettagliato(areaX, areaY, N, Mx, My);
        e.esitoPunz = e.punzDettagliato.esito;
        diagnostiche.accoda(e.punzDettagliato.messaggi);
    }

    // Direction 1 is loaded by sides 1 and 3, direction 2 by sides 4 and 2.
    const int lati[2][2] = {{1, 3}, {4, 2}};
    for (int k = 0; k < 2; ++k) {
        e.forza[k] = -1e300;
        e.V[k] = e.M[k] = e.Mneg[k] = 0;
        e.latoNegativo[k] = 0;
        e.taglioNegativo[k] = false;
        for (int lato : lati[k]) {
            const AzioniFacciaSbalzo faccia = azioniFaccia(lato, e.vertici);
            const double M = faccia.M, V = faccia.V;
            const double* tab = faccia.taglio.data();
            // A hogging overhang bends the top of the section: the bottom bars see only the
            // sagging ones.
            if (M < e.Mneg[k]) {
                e.Mneg[k] = M;
                e.latoNegativo[k] = lato;
            }
            e.M[k] = std::max(e.M[k], M);
            // The section takes the larger shear of its two faces, a hogging overhang's as
            // much as a sagging one's.
            if (std::fabs(V) > e.V[k]) {
                e.V[k] = std::fabs(V);
                e.taglioNegativo[k] = M < 0;
            }
            double F = taglioPiegati(lato, tab, nStrisce);
            if (F > e.forza[k]) {
                e.forza[k] = F;
                e.latoForza[k] = lato;
                std::copy(tab, tab + nStrisce, e.taglio[k]);
            }
        }
    }
}

bool CalcArmaQuzeto::combinazioneVuota(const TabellaCarichi& t, int i)
{
    return std::fabs(t.N[i]) < 0.1 && std::fabs(t.Mx[i]) < 0.1 && std::fabs(t.My[i]) < 0.1 &&
           std::fabs(t.Tx[i]) < 0.1 && std::fabs(t.Ty[i]) < 0.1;
}

bool CalcArmaQuzeto::caricoLimiteCompleto()
{
    int st = verificaCaricoLimite();
    // A negative run has shown why; one that ended unusable has not.
    if (st == 0)
        diagnostiche.errore("caricoLimite", 20097);
    return st >= 1;
}

void CalcArmaQuzeto::registraNegativo(int k, const EsitoCombinazione& e, int indice, FamigliaCarichi famiglia,
                                      ApproccioGeotecnico approccio, int gruppo)
{
    RisulDir& r = risulDir(k + 1);
    if (!(e.Mneg[k] < r.momentoNegativo))
        return;
    r.momentoNegativo = e.Mneg[k];
    r.latoNegativo = e.latoNegativo[k];
    r.combNegativo = indice;
    r.idCombNegativo = {approccio, gruppo, famiglia};
}

void copiaSollevamento(RisulQuz& r, const EsitoSollevamento& s, int indice, const IdCombinazione& id)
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
}

void CalcArmaQuzeto::registraSollevamento(RisulQuz& R, const EsitoSollevamento& s, int indice,
                                          const IdCombinazione& id)
{
    copiaSollevamento(R, s, indice, id);
    if (s.acqua > 0)
        risul.spintaAcqua = s.acqua;
    if (!s.tira)
        return;
    // The one kept, with the factor of its own family.
    EsitoSollevamento tenuto;
    tenuto.tira = risul.combSollevamento != 0;
    tenuto.N = risul.nSollevamento;
    tenuto.pesoQuzeto = risul.pesiSollevamento[0];
    tenuto.pesoTerra = risul.pesiSollevamento[1];
    tenuto.fattore = risul.fattoreSollevamento;
    tenuto.acqua = risul.acquaSullaBase();
    tenuto.fattoreAcqua = fattoriSollevamento(dati.metodo, dati.normativa, risul.idCombSollevamento.famiglia).acqua;
    if (!tenuto.tira || s.rapporto() > tenuto.rapporto())
        copiaSollevamento(risul, s, indice, id);
}

bool governaRibaltamento(double rapporto, double M, const RisulDir& tenuto)
{
    return rapporto < tenuto.rapportoKrMin ||
           (rapporto == tenuto.rapportoKrMin && std::fabs(M) > std::fabs(tenuto.momentoRibaltante));
}

void copiaTensioniTerreno(RisulQuz& r, const EsitoCombinazione& e)
{
    r.areaTensTerr = e.area;
    r.nIntersezioniAsse = e.nPunti;
    for (int k = 0; k < 4; ++k)
        r.tensVertici[k] = e.vertici[k];
    if (e.nPunti == 1 || e.nPunti == 2)
        for (int k = 0; k < e.nPunti; ++k) {
            r.xAsseNeutro[k] = e.xPunti[k];
            r.yAsseNeutro[k] = e.yPunti[k];
        }
}

void copiaScorrimento(RisulQuz& r, const EsitoCombinazione& e, double Fsr, double delta, double ca,
                      double H)
{
    // A code that asks no sliding factor leaves the ratio uncomputed.
    r.rapportoScorrMin = Fsr != 0 ? e.scorr.fs / Fsr : 0;
    r.ksScorrRichiesto = Fsr;
    r.deltaScorr = delta;
    r.caScorr = ca;
    r.aEffScorr = e.scorr.areaEfficace;
    r.nTotScorr = e.scorr.nTot;
    r.ksScorr = e.scorr.fs;
    r.hScorr = H;
}
