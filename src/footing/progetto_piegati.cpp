// The bent bars of a pass, laid on what the calculator holds (footing/ferri_piegati.h):
// their diameter and count from its bar list, their bends from its overhangs and the depth
// of its bottom bars.
#include "footing/area_barra.h"
#include "footing/calc_arma_quzeto.h"
#include "footing/confronti_taglio.h"
#include "footing/ferri_piegati.h"
#include "footing/risul_quz.h"

#include <algorithm>
#include <cmath>

namespace {

// Bent bars of direction dir for the area A (raised to the bars chosen), their diameter and
// count in diam and num, and the two overhangs they cross; true for an odd count.
bool scegliPiegati(const CalcArmaQuzeto& c, int dir, double& A, double dMin, double& L1, double& L2, double& diam,
                   int32_t& num)
{
    L1 = c.lunghezzaSbalzo(dir == 1 ? 1 : 4);
    L2 = c.lunghezzaSbalzo(dir == 1 ? 3 : 2);
    const Dimensioni& d = c.dimensioni;
    double W = dir == 1 ? d.Bs + d.Bg : d.As + d.Ad;
    c.scegliFerri(W, A, 0, false, 15, std::max(1.5 * c.datiArma.distMaxBarre, 2000.0), dMin, 0, diam, num);
    A = num * areaBarra(diam);
    return num % 2 == 1;
}

PiegatiTA::Direzione piegatiDirezioneSL(const CalcArmaQuzeto& c, int dir, double A, double dMin)
{
    PiegatiTA::Direzione p;
    p.posati = true;
    double L1 = 0, L2 = 0;
    const bool dispari = scegliPiegati(c, dir, A, dMin, L1, L2, p.diam, p.num);
    p.secondoSbalzo = posizioniPiegati(L1, p.num, p.posizioni1.data(), dispari);
    if (p.secondoSbalzo)
        posizioniPiegati(L2, p.num, p.posizioni2.data(), dispari);
    return p;
}

// Too many groups on either overhang set troppi.
PiegatiTA::Direzione piegatiDirezioneTA(const CalcArmaQuzeto& c, int dir, const DomandaPiegatiTA& domanda, int n,
                                        bool& troppi)
{
    PiegatiTA::Direzione p;
    p.posati = true;
    double A = domanda.area, L1 = 0, L2 = 0;
    const bool dispari = scegliPiegati(c, dir, A, domanda.diamMin, L1, L2, p.diam, p.num);
    p.secondoSbalzo =
        posizioniPiegatiTA(c, dir, domanda.forza, domanda.taglio, L1, p.num, p.posizioni1.data(), dispari, n);
    troppi = troppi || !p.secondoSbalzo;
    if (p.secondoSbalzo &&
        !posizioniPiegatiTA(c, dir, domanda.forza, domanda.taglio, L2, p.num, p.posizioni2.data(), dispari, n))
        troppi = true;
    return p;
}

}  // namespace

bool posizioniPiegatiTA(const CalcArmaQuzeto& c, int dir, double F, const double* taglio, double L, int nBarre,
                        double* P, bool dispari, int n)
{
    std::fill(P, P + 50, 0.0);
    if (nBarre <= 0)
        return true;
    const Dimensioni& d = c.dimensioni;
    const double a = L / n, b = (d.Htot - d.Hmin) / n, f = F / nBarre;
    // The strip's depth down to the bottom bars of the direction, where they lie.
    const double eInf = c.baricentroInferiore(dir);
    // Both overhangs take the governing overhang's strip shears over their own length: on
    // a longer one they sum past the force F the bars were counted for, which no overhang
    // carries (F is the larger of the two overhangs' own). Once every bar is placed the
    // excess asks for groups without bars, not for more groups.
    const int gruppi = (nBarre + 1) / 2;
    int j = 0;
    double D = 0;
    for (int i = 0; i < n && j < gruppi; ++i) {
        double capacita = j == 0 ? 0 : dispari ? (2 * j - 1) * f : 2 * j * f;
        double G = dispari && j == 0 ? f : 2 * f;
        double di = d.Hmin - eInf + (n - i) * b * 2 / 3;
        D += taglio[i] * a / (0.9 * di);
        if (D - capacita >= G / 2) {
            if (gruppiTroppi(j + 1))
                return false;
            P[++j] = i * a;
        }
    }
    return true;
}

double lunghezzaPiegati(const CalcArmaQuzeto& c, int dir)
{
    return std::max(c.lunghezzaSbalzo(dir == 1 ? 1 : 4), c.lunghezzaSbalzo(dir == 1 ? 3 : 2)) / 100;
}

double taglioPiegati(const CalcArmaQuzeto& c, int lato, const double* taglio, int n)
{
    const double a = c.lunghezzaSbalzo(lato);
    if (a < 10)
        return 0;
    const Dimensioni& d = c.dimensioni;
    // Overhangs 1 and 3 load the x bars, 2 and 4 the y bars, which lie on the x bars: each
    // strip's lever arm 0.9 d reaches the bars of its own direction.
    const double eInf = c.baricentroInferiore(lato == 1 || lato == 3 ? 1 : 2);
    double F = 0;
    for (int i = 0; i < n; ++i) {
        double di = d.Hmin - eInf + (d.Htot - d.Hmin) / n * (n - i) * 2 / 3;
        F += a / n * taglio[i] / (0.9 * di);
    }
    return F;
}

PiegatiSL progettaPiegatiSL(const CalcArmaQuzeto& c, double A1, double A2, const RisulQuz& r)
{
    PiegatiSL p;
    const double A[2] = {A1, A2};
    const double dMin[2] = {r.risulDirX.diamDritti, r.risulDirY.diamDritti};
    for (size_t k = 0; k < 2; ++k) {
        if (!chiedePiegati(A[k]))
            continue;
        PiegatiTA::Direzione& d = p.piegati.direzioni[k];
        d = piegatiDirezioneSL(c, static_cast<int>(k) + 1, A[k], dMin[k]);
        p.troppi = p.troppi || gruppiTroppi((d.num + 1) / 2);
    }
    if (p.troppi && !r.troppiPiegatiTaglio)
        c.diagnostiche.errore("ferriPiegati", 20085);
    return p;
}

PiegatiSL progettaPiegatiTA(const CalcArmaQuzeto& c, const std::array<DomandaPiegatiTA, 2>& domanda, int n)
{
    PiegatiSL p;
    for (size_t k = 0; k < 2; ++k)
        if (domanda[k].area != 0)
            p.piegati.direzioni[k] = piegatiDirezioneTA(c, static_cast<int>(k) + 1, domanda[k], n, p.troppi);
    if (p.troppi && !c.risul.troppiPiegatiTaglio)
        c.diagnostiche.errore("ferriPiegati", 20085);
    return p;
}
