// A random tall footing's tie by hand: see plinti_casuali_tirante.h.
//
// The model (a strut-and-tie one): T z = max(l N / 8, M), l the base's length less the
// column's, N the largest ultimate axial load, M the face moment; z = d - a/2 from the
// centroid of the tie's bars (the straight ones and the bottom legs of closed stirrup-bars,
// the y ones on the straight x bars) to the node under the column, a = T / (b sigma), b the
// column across the tie, sigma the node's stress: (1 - fck/250) fcd by limit states under an
// Italian code (EN 1992-1-1 6.5.4(4)a, fck in MPa), 0.75 x 0.85 f'c under a foreign one (ACI
// 318M-08 A.5.2, A.5.2.1, 9.3.2.6), the allowable concrete stress by allowable stresses.
// Solved: a = q / (d + (d² - q)^0.5), q = 2 A / (b sigma); no root, z = d/2.
#include "plinti_casuali_tirante.h"

#include "data/armatura_direzione.h"
#include "footing/puntoni_nodi.h"
#include "footing/risul_quz.h"
#include "footing/tiranti_registrati.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

std::string cifre(double x)
{
    char t[40];
    std::snprintf(t, sizeof t, "%.10g", x);
    return t;
}

bool vicino(double a, double b, double relativo) { return std::fabs(a - b) <= relativo * std::max(1.0, std::fabs(b)); }

double areaBarre(int n, double d) { return n * std::numbers::pi * d * d / 400; }

// The tie's bars of direction k (0 x, 1 y) as the run left them.
struct BarreTirante {
    double As = 0, yc = 0;   // area and centroid above the base
    double copriferro = 0;   // the cover of their layer
    bool unDiametro = false; // the straight bars (at least two) and the closed legs of one diameter
    double diametro = 0;     // cm
    int dritti = 0;
};

BarreTirante barre(const PlintoCasuale& p, const EsitoLavoro& l, int k)
{
    const ArmaturaDirezione& a = l.armatura[k];
    BarreTirante b;
    b.copriferro = p.copriferro + (k == 1 ? l.armatura[0].diamDritti / 10 : 0);
    double momento = 0;
    auto strato = [&](int n, double d) {
        if (n <= 0 || d <= 0)
            return;
        b.As += areaBarre(n, d);
        momento += areaBarre(n, d) * (b.copriferro + d / 20);
    };
    strato(a.numDritti, a.diamDritti);
    if (p.chiusi)
        strato(a.numStaffoni, a.diamStaffoni);
    b.yc = b.As > 0 ? momento / b.As : b.copriferro;
    b.dritti = a.numDritti;
    b.diametro = a.diamDritti / 10;
    b.unDiametro = a.numDritti >= 2 && (!p.chiusi || a.numStaffoni == 0 || (a.numStaffoni >= 2 && a.diamStaffoni == a.diamDritti));
    return b;
}

struct Modello {
    double luce = 0, b = 0, d = 0, sigma = 0;
    double a = 0, z = 0, T = 0;
    bool nodoOk = true;
};

// The moment the tie balances; none where the base is no longer than the column, nor where
// the column pulls and no face moment sags.
double momentoTirante(const Modello& m, double N, double M)
{
    return m.luce > 0.1 ? std::max({m.luce * N / 8, M, 0.0}) : 0;
}

Modello tirante(const PlintoCasuale& p, const EsitoCasuale& e, int k, const BarreTirante& br)
{
    const RisulQuz& r = e.lavoro.risul;
    Modello m;
    m.luce = k == 0 ? p.As + p.Ad - p.pilX : p.Bs + p.Bg - p.pilY;
    m.b = k == 0 ? p.pilY : p.pilX;
    m.d = p.Htot - br.yc;
    m.sigma = p.metodo == 0 ? e.tensAmmCls : p.estera() ? 0.75 * 0.85 * e.fck : (1 - e.fck * 0.0981 / 250) * e.fcd;
    double N = -1e300;
    for (const PlintoCasuale::Comb& c : p.comb)
        if (c.tabella >= 2 && c.tabella <= 4)
            N = std::max(N, c.N);
    const double A = momentoTirante(m, N, (k == 0 ? r.risulDirX : r.risulDirY).momentoFilo);
    m.z = m.d;
    if (!(A > 0))
        return m;
    const double q = 2 * A / (m.b * m.sigma), disc = m.d * m.d - q;
    m.nodoOk = disc >= 0;
    m.a = m.nodoOk ? q / (m.d + std::sqrt(disc)) : m.d;
    m.z = m.d - m.a / 2;
    m.T = A / m.z;
    return m;
}

// The N of combination c (1-based) of table t.
double carico(const PlintoCasuale& p, int t, int c)
{
    int i = 0;
    for (const PlintoCasuale::Comb& k : p.comb)
        if (k.tabella == t && ++i == c)
            return k.N;
    return 0;
}

// The width the tie of force T opens, and its effective area's uncracked stress.
struct Fessura {
    double wk = 0, sigmaT = 0;
};

Fessura fessura(const PlintoCasuale& p, const EsitoCasuale& e, int k, const BarreTirante& br, const Modello& m, double T)
{
    Fessura f;
    if (!(T > 0))
        return f;
    const double W = k == 0 ? p.Bs + p.Bg : p.As + p.Ad, h = p.Htot, phi = br.diametro, c = br.copriferro;
    const double passo = (W - 2 * (p.copriferro + phi / 2)) / (br.dritti - 1);
    const double alfa = e.es / e.ec, sigmaS = T / br.As;
    if (!normativa::preNtc(Normativa(p.normativa))) {
        // EN 1992-1-1 7.3.2(3), 7.3.4 eqs. 7.8 to 7.11, 7.14.
        const double Ac = W * std::min({2.5 * br.yc, (h - m.a) / 3, h / 2}), rho = br.As / Ac;
        const double sr = passo > 5 * (c + phi / 2) ? 1.3 * (h - m.a) : 3.4 * c + 0.8 * 0.5 * 0.425 * phi / rho;
        const double eps = std::max((sigmaS - 0.4 * e.fctm / rho * (1 + alfa * rho)) / e.es, 0.6 * sigmaS / e.es);
        f.wk = sr * eps * 10;
        f.sigmaT = -T / (Ac + alfa * br.As);
        return f;
    }
    // D.M. 1996 4.3.1.7.1.4: Ac,eff up to 7 diameters above the bars, within half the
    // stretched depth; srm with k2 = 0.4, k3 = 0.125; zeta = 1 - 0.5 (fctm / sigma_t)², >= 0.4.
    const double Ac = W * std::min(br.yc + 7 * phi, (h - m.a) / 2), rho = br.As / Ac;
    const double srm = 2 * (c + std::min(14 * phi, passo) / 10) + 0.4 * 0.125 * phi / rho;
    f.sigmaT = -T / (Ac + alfa * br.As);
    const double zeta = std::max(1 - 0.5 * std::pow(e.fctm / f.sigmaT, 2), 0.4);
    f.wk = 1.7 * srm * sigmaS * zeta / e.es * 10;
    return f;
}

// Each crack check's governing combination: its width by hand, the tie cracked wherever it
// is stretched (its force is its bars' alone).
void fessureAMano(const PlintoCasuale& p, const EsitoCasuale& e, int k, const BarreTirante& br, const Modello& m,
                  std::vector<std::string>& v)
{
    const RisulDir& r = k == 0 ? e.lavoro.risul.risulDirX : e.lavoro.risul.risulDirY;
    const std::string n = k == 0 ? "x" : "y";
    const bool rare = p.ambiente == 2 && normativa::preNtc(Normativa(p.normativa));
    struct Insieme {
        size_t posizione, comb;
        int tabella;
    };
    for (const Insieme s : {Insieme{0, 5, 6}, rare ? Insieme{2, 3, 5} : Insieme{1, 4, 7}}) {
        const int c = r.combServizio[s.comb];
        if (c == 0)
            continue;
        const double T = momentoTirante(m, carico(p, s.tabella, c), r.momentiServizio[s.comb]) / m.z;
        const Fessura f = fessura(p, e, k, br, m, T);
        const double wk = r.aperturaFess[s.posizione];
        const std::string cosa = "tirante " + n + ", fessure della tabella " + std::to_string(s.tabella) + ": ";
        if (!vicino(wk, f.wk, 1e-6))
            v.push_back(cosa + "wk " + cifre(wk) + " mm, a mano " + cifre(f.wk));
    }
}

// The struts and the nodes of the model by hand (a rectangular column c x b, the base L
// along the tie and B across it): x = 2 l / 8, theta = atan(z / x), C = T / cos(theta);
// the strut's ends C / (((c/2) sin + a cos) b) and C / ((lb sin + u cos) B), lb = L/2 the
// half base under its foot, u = 2 (h - d); the faces that bear 2 C sin / (c b) and C sin /
// (lb B). Limits: EN 1992-1-1 6.5.2 and 6.5.4 (0.6, 1 and 0.85 nu' fcd), ACI 318M-08 A.3.2.2(b)
// and A.5.2 (phi 0.85 f'c by 0.60, 1.0 and 0.80, phi 0.75), by allowable stresses the
// allowable concrete stress by the same ratios as EN. The names of what fails.
std::vector<std::string> puntoniNodiFalliti(const PlintoCasuale& p, const EsitoCasuale& e, int k, const Modello& m)
{
    std::vector<std::string> f;
    if (!(m.T > 0))
        return f;
    const double c = k == 0 ? p.pilX : p.pilY, L = k == 0 ? p.As + p.Ad : p.Bs + p.Bg, B = k == 0 ? p.Bs + p.Bg : p.As + p.Ad;
    const double x = 2 * m.luce / 8, th = std::atan2(m.z, x), C = m.T / std::cos(th);
    const double lb = L / 2, u = 2 * (p.Htot - m.d);
    const double puntone = C / ((c / 2 * std::sin(th) + m.a * std::cos(th)) * m.b);
    const double puntone2 = C / ((lb * std::sin(th) + u * std::cos(th)) * B);
    const double nodo = 2 * C * std::sin(th) / (c * m.b), nodo2 = C * std::sin(th) / (lb * B);
    const double r[3] = {0.6, 1, 0.85}, aci[3] = {0.6, 1, 0.8};
    auto limite = [&](int i) { return p.estera() ? 0.75 * 0.85 * aci[i] * e.fck : r[i] * m.sigma; };
    // The node of struts alone is the one the tie's depth takes: its stress is m.sigma.
    const double lPuntone = std::min(limite(0), limite(2)), lNodo = m.sigma;
    if (puntone > lPuntone * (1 + 1e-9))
        f.push_back("puntone al nodo sotto il pilastro " + cifre(puntone) + " > " + cifre(lPuntone));
    if (puntone2 > lPuntone * (1 + 1e-9))
        f.push_back("puntone al nodo del tirante " + cifre(puntone2) + " > " + cifre(lPuntone));
    if (nodo > lNodo * (1 + 1e-9))
        f.push_back("nodo sotto il pilastro " + cifre(nodo) + " > " + cifre(lNodo));
    if (nodo2 > limite(2) * (1 + 1e-9))
        f.push_back("nodo del tirante " + cifre(nodo2) + " > " + cifre(limite(2)));
    return f;
}

}  // namespace

void tiranteAMano(const PlintoCasuale& p, const EsitoCasuale& e, std::vector<std::string>& v)
{
    const EsitoLavoro& l = e.lavoro;
    if (!l.risultati || l.risul.quzetoAlto != 1)
        return;
    const bool italianaSL = p.metodo == 1 && !p.estera();
    for (int k = 0; k < 2; ++k) {
        const RisulDir& r = k == 0 ? l.risul.risulDirX : l.risul.risulDirY;
        const std::string n = k == 0 ? "x" : "y";
        const BarreTirante br = barre(p, l, k);
        const Modello m = tirante(p, e, k, br);
        if (!vicino(r.tiro, m.T, 1e-6))
            v.push_back("tirante " + n + ": T " + cifre(r.tiro) + " kg, a mano " + cifre(m.T) + " (z " + cifre(m.z) + ")");
        // A positive verdict with a strut or a node of the model that fails by hand; a tie
        // whose struts and nodes the results do not record as checked.
        for (const std::string& c : puntoniNodiFalliti(p, e, k, m))
            if (e.positivo)
                v.push_back("tirante " + n + ": verdetto positivo con " + c);
        const auto registrati = puntoniNodiDi(l.risul);
        if (m.T > 0 && (!registrati || !(*registrati)[static_cast<size_t>(k)].fatto))
            v.push_back("tirante " + n + ": puntoni e nodi non verificati");
        // The tie the report prints is the one the run recorded; a foreign code's report its
        // anchorage as recorded.
        const auto tiranti = tirantiDi(l.risul);
        const Tirante* t = tiranti ? &(*tiranti)[static_cast<size_t>(k)].tirante : nullptr;
        if (m.T > 0 && (!t || !vicino(t->T, m.T, 1e-6) || !vicino(t->z, m.z, 1e-6)))
            v.push_back("tirante " + n + ": modello registrato " + (t ? cifre(t->T) + " kg" : std::string("assente")) +
                        ", a mano " + cifre(m.T));
        if (p.estera() && p.metodo == 1 && !ancoraggiDi(l.risul))
            v.push_back("tirante " + n + ": ancoraggio non registrato");
        if (br.As > 0 && !vicino(std::fabs(r.tensAcciaio), m.T / br.As, 1e-6))
            v.push_back("tirante " + n + ": tensione " + cifre(r.tensAcciaio) + ", a mano " + cifre(m.T / br.As));
        if (!italianaSL || !p.sle)
            continue;
        // The rare steel check's tie: its combination's on the model's z, the largest.
        if (const int c = r.combServizio[2]; c != 0) {
            const double T = momentoTirante(m, carico(p, 5, c), r.momentiServizio[2]) / m.z;
            if (!vicino(r.tiroServizio, T, 1e-6))
                v.push_back("tirante " + n + ": T di esercizio " + cifre(r.tiroServizio) + " kg, a mano " + cifre(T));
            for (const PlintoCasuale::Comb& k5 : p.comb)
                if (k5.tabella == 5 && momentoTirante(m, k5.N, 0) / m.z > r.tiroServizio * (1 + 1e-6) + 1e-6)
                    v.push_back("tirante " + n + ": una combinazione rara tira più di quella stampata");
        }
        // Where the node cannot balance the tie, or reaches down to its bars' effective area,
        // the bars may lie outside that area: not worked by hand.
        const double altezzaEff = normativa::preNtc(Normativa(p.normativa)) ? (p.Htot - m.a) / 2 : (p.Htot - m.a) / 3;
        if (!p.tronco && br.unDiametro && m.nodoOk && altezzaEff > br.yc + br.diametro)
            fessureAMano(p, e, k, br, m, v);
    }
}
