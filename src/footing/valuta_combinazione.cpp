// One load combination, as both calculation paths evaluate it: loads at the base
// centre, overturning, sliding, soil stresses, punching and the actions at the faces.
#include "footing/calc_arma_quzeto.h"

#include "footing/risul_quz.h"

#include <algorithm>
#include <cmath>

void CalcArmaQuzeto::valutaCombinazione(double areaX, double areaY, double N, double Mx, double My, double Tx,
                                        double Ty, const PesiPropri& pesi, EsitoCombinazione& e)
{
    const Dimensioni& d = dimensioni;
    e.soll = calcSollevamento(N, pesi);
    e.base = riduciAlCentro(N, Mx, My, Tx, Ty, pesi);
    e.rib = calcRibaltamento(N, -Mx, My, Tx, Ty, pesi);
    e.scorr = calcScorrimento(N, Tx, Ty, e.base.Mx, e.base.My, d.As + d.Ad, d.Bs + d.Bg, pesi);
    e.area = 0;
    if (e.soll.solleva())
        return;
    const TensioniTerreno t = calcTensioniTerreno(e.base.Mx, e.base.My, e.base.N, e.base.pressioneAcqua);
    diagnostiche.accoda(t.messaggi);
    e.tensMax = t.tensMax;
    std::copy(t.vertici, t.vertici + 5, e.vertici);
    e.nPunti = t.nPunti;
    std::copy(t.xPunti, t.xPunti + maxPuntiContatto, e.xPunti);
    std::copy(t.yPunti, t.yPunti + maxPuntiContatto, e.yPunti);
    e.area = t.area;
    if (e.area <= 0)
        return;
    // The soil under a perimeter or the cone's foot is that of the combination's plane: its
    // pressures with the water's, which carry the column's N and the weights the base
    // actions add to it.
    PianoTerreno piano;
    std::copy(e.vertici, e.vertici + 4, piano.vertici);
    piano.pesi = e.base.N + e.base.pressioneAcqua * (d.As + d.Ad) * (d.Bs + d.Bg) - N;
    piano.acqua = e.base.pressioneAcqua;
    if (punzonamentoSemplificato()) {
        e.esitoPunz = verificaPunzonamentoTA(N, e.punz, &piano);
    } else {
        e.punzDettagliato = punzonamentoDettagliato(areaX, areaY, N, Mx, My, &piano);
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
        for (int j = 0; j < 2; ++j) {
            const int lato = lati[k][j];
            const AzioniFacciaSbalzo faccia = azioniFaccia(lato, e.vertici, e.base.gammaPesi, e.base.pressioneAcqua);
            const double M = faccia.M, V = faccia.V;
            e.Mfacce[k][j] = M;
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
            double F = taglioPiegati(*this, lato, tab, nStrisce);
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
