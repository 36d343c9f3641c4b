// The checks of one sizing pass, combination by combination, and the allowable-stress
// sizing of the bending bars the pass prices and fits into the base.
#include "data/dati_arma_quz.h"
#include "footing/contatto_base.h"
#include "footing/predim.h"
#include "footing/risul_quz.h"
#include "foundation/globali.h"
#include "materials/materiale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr int nStrisce = 50;

bool vuota(const TabellaCarichi& t, int i)
{
    // A row of zeros is no load case: checked, it would judge the footing under its own weight
    // alone and replace the moments and codes of the last combination.
    return std::fabs(t.N[i]) < 0.1 && std::fabs(t.Mx[i]) < 0.1 && std::fabs(t.My[i]) < 0.1 &&
           std::fabs(t.Tx[i]) < 0.1 && std::fabs(t.Ty[i]) < 0.1;
}
}

void Predim::verificaCombinazioni(FamigliaCarichi famiglia, const TabellaCarichi& t, double gRib,
                                  double gScorr, EsitoPasso& e)
{
    if (t.numComb <= 0)
        return;
    const Dimensioni& d = dimensioni;
    const double dMax = *std::max_element(datiArma.diamBarre, datiArma.diamBarre + 6);
    const double abMax = std::numbers::pi * dMax * dMax / 400;
    const double c = datiArma.copriferro;
    // The table is recognised by its address, so tabSlu2 itself has to be passed: a copy would be
    // weighed as group 1.
    const int gruppo = &t == &dati.tabSlu2 ? 2 : 1;
    for (int j = 0; j < t.numComb; ++j) {
        if (vuota(t, j))
            continue;
        // The weights of the dimensions in work, which the sizing changes as it goes.
        const PesiPropri pesi = usaPesi(famiglia, dati.tipoApproccio, gruppo);
        const EsitoCombinazione r =
            verificaCombinazione(t.N[j], t.Mx[j], t.My[j], t.Tx[j], t.Ty[j], gRib, gScorr, pesi);
        // tipoModifica outlives the combination and the pass, so the k taken below may come from
        // an earlier combination when the worst one names no side.
        if (r.lati != 0)
            tipoModifica = r.lati;
        e.M1 = r.M1;
        e.M2 = r.M2;
        e.V = r.V;
        e.Pultimo = r.P;
        // K travels with the worst stress; a lower stress supplies its code only while K is 0.
        // Sigma 1.5 with K = 0, then 1.2 failing overturning with K = 2, leaves sigma = 1.5 and K
        // = 2.
        if (r.sigma > e.sigma) {
            e.sigma = r.sigma;
            e.K = r.K;
            e.k = tipoModifica;
        }
        if (e.K == 0 && r.K >= 1 && r.K <= 3)
            e.K = r.K;
        e.P = std::max(e.P, r.P);
        if (e.K == 0) {
            const double m = std::max({d.As, d.Ad, d.Bs, d.Bg});
            const double g = std::max({d.As - dati.ingPilX / 2, d.Ad - dati.ingPilX / 2,
                                       d.Bs - dati.ingPilY / 2, d.Bg - dati.ingPilY / 2});
            // A slender footing: its bending bars must fit the base at 5 cm below and
            // 3 cm above, with top bars no more than a tenth of the bottom ones.
            if (g > 0 && d.Htot / g < 1) {
                const double L = d.Bs + d.Bg, l = d.bs + d.bg, B = d.As + d.Ad, b = d.as + d.ad;
                double tL = 0, t1L = 0, tB = 0, t1B = 0;
                bool entra = calcArmaturaFlessione(L, l, r.M1, tL, t1L) &&
                             calcArmaturaFlessione(B, b, r.M2, tB, t1B);
                const double maxL = ((L - 2 * c) / 5 + 1) * abMax, maxB = ((B - 2 * c) / 5 + 1) * abMax;
                const double max1L = ((l - 2 * c) / 3 + 1) * abMax, max1B = ((b - 2 * c) / 3 + 1) * abMax;
                entra = entra && t1L >= 0 && t1B >= 0 && t1L <= 0.1 * tL && t1B <= 0.1 * tB &&
                        tL <= maxL && t1L <= max1L && tB <= maxB && t1B <= max1B;
                if (!(entra && 0.2 * m <= d.Htot)) {
                    if (0.25 * m > d.Htot)
                        dimensioni.Htot = std::max(d.Htot, 0.25 * m - 5);
                    e.F = 1;
                }
            }
        }
        if (r.V >= 1)
            e.F = 1;
    }
}

Predim::EsitoCombinazione Predim::verificaCombinazione(double N, double Mx, double My,
                                                       double Tx, double Ty, double gRib,
                                                       double gScorr, const PesiPropri& pesi)
{
    const Dimensioni& d = dimensioni;
    EsitoCombinazione r;
    // A footing the column pulls out of the ground grows, and its weight with it.
    if (calcSollevamento(N, pesi).solleva()) {
        r.K = 3;
        // 1000 is a mark rather than a stress: it outranks ordinary stresses in
        // verificaCombinazioni and stops famiglieCombinazioni from running further tables. Moments
        // and codes not yet worked out stay at 0.
        r.sigma = 1000;
        return r;
    }
    const AzioniBase base = riduciAlCentro(N, Mx, My, Tx, Ty, pesi);
    const EsitoRibaltamento rib = calcRibaltamento(N, -Mx, My, Tx, Ty, pesi);
    const EsitoScorrimento sc = calcScorrimento(N, Tx, Ty, base.Mx, base.My, d.As + d.Ad, d.Bs + d.Bg, pesi);
    const TensioniTerreno t = calcTensioniTerreno(base.Mx, base.My, base.N, base.pressioneAcqua);
    diagnostiche.accoda(t.messaggi);
    r.lati = t.lati;
    const double* vertici = t.vertici;
    const double area = t.area;
    r.K = t.codice;
    r.sigma = t.tensMax;
    if (r.K == 0) {
        // Overturning counts only where the soil stresses ask for nothing. With gRib = 1.5, fsX =
        // 1.3 and fsY = 2 give K = 1, growth mainly along x.
        if (rib.fsX < gRib && gRib <= rib.fsY)
            r.K = 1;
        else if (rib.fsY < gRib && gRib <= rib.fsX)
            r.K = 2;
        else if (rib.fsX < gRib && rib.fsY < gRib)
            r.K = 3;
    }
    if (area <= 0) {
        r.K = 3;
        r.sigma = 1000;
        return r;
    }
    // Punching without bars: sizing only asks whether the concrete alone will do.
    EsitoPunzonamentoTA ta;
    RisulQuz comb;
    r.P = punzonamento(0, 0, N, Mx, My, ta, comb);
    // Sliding has no code of its own: P = 2 makes the sizing loop raise the height, and the added
    // weight helps against sliding. A punching code already there is kept.
    if (r.P == 0 && sc.fs < gScorr)
        r.P = 2;
    double M[5] = {}, V[5] = {};
    for (int lato = 1; lato <= 4; ++lato) {
        const AzioniSbalzo a = sollecitazioniSezione(lato, vertici, nStrisce, 0, base.gammaPesi, base.pressioneAcqua);
        M[lato] = a.M;
        V[lato] = a.V;
    }
    // Sides 1 and 3 are the opposite overhangs that bend the section Bs + Bg wide, sides 2 and 4
    // those of As + Ad; the worse of each pair counts for both.
    r.M1 = std::max(M[1], M[3]);
    r.M2 = std::max(M[2], M[4]);
    // Sizing has no bars yet: their centre is taken 1 cm above the cover.
    const double e = datiArma.copriferro + 1;
    const int vY = verificaTaglioTA(std::max(V[1], V[3]), d.Bs + d.Bg, d.bs + d.bg, e).esito;
    const int vX = verificaTaglioTA(std::max(V[2], V[4]), d.As + d.Ad, d.as + d.ad, e + diametroStratoSotto()).esito;
    r.V = std::max(vX, vY);
    return r;
}

bool Predim::calcArmaturaFlessione(double B, double b, double M, double& as, double& as1) const
{
    const Dimensioni& d = dimensioni;
    double larghezza = B;
    // A sloping top narrows the compressed zone, so the width is a weighted mean: B = 200 and b =
    // 40 give 160. For the depth below, Hmin = 15, Htot = 45 and a cover of 4 give 15 + 20 - 5 =
    // 30.
    if (dati.formaQuzeto == FormaPlinto::troncoPiramide && d.Htot != d.Hmin)
        larghezza = (3 * B + b) / 4;
    const double utile = d.Hmin + (d.Htot - d.Hmin) * 2 / 3 - (datiArma.copriferro + 1);
    return progettaSezRettTA(larghezza, utile, M, as, as1);
}

bool Predim::progettaSezRettTA(double b, double d, double M, double& as, double& as1) const
{
    as = as1 = 0;
    const double n = dati.materiale ? dati.materiale->coeffOmog : 0;
    const double ss = dati.tensAmmAcciaio, scAmm = dati.materiale ? dati.materiale->tensAmmCls : 0;
    if (b <= 0 || d <= 0 || n <= 0 || ss <= 0)
        return false;
    // A zero moment is replaced by 10 kg·cm, since r = d / radice must stay finite.
    const double radice = M / b != 0 ? std::sqrt(std::fabs(M / b)) : std::sqrt(10 / b);
    const double r = d / radice;
    // Neutral-axis depth ratio of the cracked section: xi³ - 3 xi² + m xi - m = 0.
    const double m = -6 * n / (r * r * ss);
    const double B3 = -1.0;   // B/3 with B = -3
    const double p = m / 3 - B3 * B3;
    const double q = ((2 * B3 * B3 - m) * B3 - m) / 2;
    double delta = q * q + p * p * p;
    if (std::fabs(delta) < 1e-8)
        delta = 0;
    double xi = -1;
    const auto prendi = [&xi](double radiceEq) {
        if (radiceEq >= 0 && radiceEq <= 1)
            xi = radiceEq;
    };
    // m is negative, which makes q = -1 and p < -1, hence three real roots. For b = 100, d = 50, M
    // = 2121000, n = 15 and ss = 2200, m = -0.347 and the roots are 3.08, -0.38 and 0.30; only the
    // last lies inside the section.
    if (delta < 0) {
        const double phi = std::acos(q / (p * std::sqrt(-p))) / 3;
        for (int i = 0; i < 3; ++i)
            prendi(2 * std::sqrt(-p) * std::cos(phi + 2 * std::numbers::pi * i / 3) - B3);
    } else if (delta == 0) {
        prendi((p != 0 ? q / p : 0) - B3);
        prendi((p != 0 ? -q / (2 * p) : 0) - B3);
    } else {
        diagnostiche.errore("predimensionamento", 10322);
        return false;
    }
    if (xi < 0 || xi >= 1)
        return false;
    // The steel works at ss and plane sections give the concrete stress: xi = 0.30, ss = 2200 and
    // n = 15 give 660 / 10.5 = 62.9. Above scAmm the concrete governs and armdopp adds top bars.
    const double sc = xi * ss / ((1 - xi) * n);
    if (sc > scAmm)
        return armdopp(scAmm, ss, b, d, datiArma.copriferro, M, n, as, as1);
    as = b * radice / (ss * r * (1 - xi / 3));
    as1 = 0;
    return true;
}

bool Predim::armdopp(double sc, double ss, double b, double d, double c, double M, double n,
                     double& as, double& as1) const
{
    // Balanced section at both allowable stresses, then compression bars for the rest.
    const double xi = 1 / (ss / (n * sc) + 1), k = 1 - xi / 3;
    const double Q = 2 / (k * sc * xi);
    // The top bars are compressed only if they lie above the neutral axis, so xi * d must exceed
    // the cover; the division for as1 relies on it.
    if (!(Q > 0 && Q < 1e10) || d - c <= 0 || xi * d - c <= 0) {
        diagnostiche.avvisoErrore("predimensionamento", 20977);
        return false;
    }
    const double r = std::sqrt(Q);
    const double M1 = b * d * d / (r * r);
    const double radice = M / b != 0 ? std::sqrt(std::fabs(M / b)) : std::sqrt(10 / b);
    const double A1 = b * radice / (k * ss * r);
    const double dA = (M - M1) / (ss * (d - c));
    as = A1 + dA;
    // Top steel works at a stress in proportion to its distance from the neutral axis: with xi =
    // 0.367, d = 50 and c = 4, as1 is 31.65 / 14.35 = 2.2 times dA.
    as1 = dA * (d - xi * d) / (xi * d - c);
    return true;
}
