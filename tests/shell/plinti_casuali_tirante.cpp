// A random tall footing's tie by hand: see plinti_casuali_tirante.h.
//
// The model (a strut-and-tie one in equilibrium with each ultimate combination's N and the
// column's moment M about the base through its axis, M = h Tx + 100 My along x, h Ty - 100
// Mx along y): the soil under the base and the column's section (c x b) each carry N at e =
// M/N with no tension, a trapezoid while e is within the middle third and a triangle 3 (L/2 -
// |e - m|) long beyond it; the base split at the column's axis gives each side its load R
// and resultant s, the part of the column from that side's edge that carries R (found here
// by halving) its resultant p; the strut runs x = s - p, and the tie T z = R x, the heavier
// side's; where a face moment is larger the run's tie is larger (never smaller). z = d - a/2
// from the centroid of the tie's bars (the straight ones and the bottom legs of closed
// stirrup-bars, the y ones on the straight x bars) to the node under the column, a = T / (b
// sigma), b the column across the tie, sigma the node's stress: (1 - fck/250) fcd by limit
// states under an Italian code (EN 1992-1-1 6.5.4(4)a, fck in MPa), 0.75 x 0.85 f'c under a
// foreign one (ACI 318M-08 A.5.2, A.5.2.1, 9.3.2.6), the allowable concrete stress by
// allowable stresses. Solved: a = q / (d + (d² - q)^0.5), q = 2 A / (b sigma); no root, z =
// d/2. A combination whose column's section opens past c/2, or whose soil leaves the base or
// a half of it, has no model: the run sizes its tie on the centric N l / 8. One whose strut's
// foot falls beyond its half of the base has none either, and its tie is the larger of the
// struts' and the centric one (worked by hand where it governs).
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
    int staffoni = 0;        // closed stirrup-bars' bottom legs in the layer (0 when open)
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
    b.staffoni = p.chiusi ? a.numStaffoni : 0;
    b.diametro = a.diamDritti / 10;
    b.unDiametro = a.numDritti >= 2 && (!p.chiusi || a.numStaffoni == 0 || (a.numStaffoni >= 2 && a.diamStaffoni == a.diamDritti));
    return b;
}

// The no-tension law along [a, b] of N at e: p from p0 at x0 to p1 at x1; none where e is not
// inside.
struct Legge {
    bool ok = false;
    double x0 = 0, x1 = 0, p0 = 0, p1 = 0;
    double p(double x) const { return x1 > x0 ? p0 + (p1 - p0) * (x - x0) / (x1 - x0) : p0; }
    // The force over [u, v] and its resultant's place, by the trapezoid's area and centroid.
    double forza(double u, double v) const
    {
        const double a = std::max(u, x0), b = std::min(v, x1);
        return b > a ? (p(a) + p(b)) / 2 * (b - a) : 0;
    }
    double baricentro(double u, double v) const
    {
        const double a = std::max(u, x0), b = std::min(v, x1), pa = p(a), pb = p(b);
        return pa + pb > 0 ? a + (b - a) * (pa + 2 * pb) / (3 * (pa + pb)) : (a + b) / 2;
    }
};

Legge legge(double N, double e, double a, double b)
{
    Legge l;
    const double L = b - a, f = e - (a + b) / 2;
    if (!(N > 0) || !(std::fabs(f) < L / 2))
        return l;
    l.ok = true;
    if (std::fabs(f) <= L / 6) {
        l.x0 = a, l.x1 = b;
        l.p0 = N / L * (1 - 6 * f / L), l.p1 = N / L * (1 + 6 * f / L);
    } else {
        const double t = 3 * (L / 2 - std::fabs(f));
        l.x0 = f > 0 ? b - t : a, l.x1 = f > 0 ? b : a + t;
        l.p0 = f > 0 ? 0 : 2 * N / t, l.p1 = f > 0 ? 2 * N / t : 0;
    }
    return l;
}

// One side's strut (0 towards -, 1 towards +).
struct Lato {
    double R = 0, s = 0, p = 0, c = 0, x = 0;
};

struct Ripartizione {
    bool compresso = false, fatto = false;
    std::array<Lato, 2> lati;
    int pesante = 1;
    double Rx = 0;
};

// The struts of N and M on the base from -meno to +piu, the column c long.
Ripartizione ripartizione(double N, double M, double meno, double piu, double c)
{
    Ripartizione r;
    if (!(N > 0))
        return r;
    r.compresso = true;
    const Legge t = legge(N, M / N, -meno, piu), q = legge(N, M / N, -c / 2, c / 2);
    if (!t.ok || !q.ok)
        return r;
    // The column's cut u: the part beyond it carries the + side's soil.
    const double Rpiu = t.forza(0, piu);
    double lo = q.x0, hi = q.x1;
    for (int i = 0; i < 200; ++i) {
        const double u = (lo + hi) / 2;
        (q.forza(u, q.x1) > Rpiu ? lo : hi) = u;
    }
    const double u = (lo + hi) / 2;
    r.lati[1] = {Rpiu, t.baricentro(0, piu), q.baricentro(u, q.x1), q.x1 - u, 0};
    r.lati[0] = {t.forza(-meno, 0), -t.baricentro(-meno, 0), -q.baricentro(q.x0, u), u - q.x0, 0};
    for (Lato& l : r.lati)
        l.x = l.s - l.p;
    r.pesante = r.lati[0].R > r.lati[1].R ? 0 : 1;
    // A strut whose run is the rounding's (s = p, the column on the edge with the soil's
    // triangle and its own alike) does not lean out.
    const double dritto = 1e-9 * (meno + piu);
    r.fatto = r.lati[0].R > 0 && r.lati[1].R > 0 && r.lati[0].x > dritto && r.lati[1].x > dritto;
    const Lato& f = r.lati[static_cast<size_t>(r.pesante)];
    r.Rx = f.R * f.x;
    return r;
}

struct Modello {
    double luce = 0, b = 0, d = 0, sigma = 0;
    double a = 0, z = 0, T = 0;
    bool nodoOk = true;
};

// The tie of the moment A on its lever arm.
Modello sulMomento(Modello m, double A)
{
    m.z = m.d;
    m.a = 0;
    m.T = 0;
    m.nodoOk = true;
    if (!(A > 0))
        return m;
    const double q = 2 * A / (m.b * m.sigma), disc = m.d * m.d - q;
    m.nodoOk = disc >= 0;
    m.a = m.nodoOk ? q / (m.d + std::sqrt(disc)) : m.d;
    m.z = m.d - m.a / 2;
    m.T = A / m.z;
    return m;
}

// What the tie of direction k takes from the footing, and a combination's model there.
struct Direzione {
    double meno = 0, piu = 0, c = 0, B = 0, h = 0;
    Ripartizione di(const PlintoCasuale::Comb& q, int k) const
    {
        const double M = k == 0 ? h * q.Tx + 100 * q.My : h * q.Ty - 100 * q.Mx;
        return ripartizione(q.N, M, meno, piu, c);
    }
    // The moment the tie balances without a face moment: the heavier side's R x, or the
    // centric N l / 8 where the model cannot be made.
    double momento(const Ripartizione& r, const Modello& m, double N) const
    {
        return r.fatto ? r.Rx : r.compresso ? m.luce * N / 8 : 0;
    }
};

Direzione direzione(const PlintoCasuale& p, int k)
{
    Direzione d;
    d.meno = k == 0 ? p.As : p.Bg;
    d.piu = k == 0 ? p.Ad : p.Bs;
    d.c = k == 0 ? p.pilX : p.pilY;
    d.B = k == 0 ? p.Bs + p.Bg : p.As + p.Ad;
    // The shears act at the socket's height of actions above the base: He by CNR 10025/84,
    // He - Hi/4 by CNR 10025/98 (the hole's depth is its height, nothing left under it).
    d.h = p.Htot + (p.bicchiere ? (p.cnr == 1 ? 0.75 : 1) * p.profonditaBicchiere : 0);
    return d;
}

// The ultimate combinations the run evaluates.
bool ultima(const PlintoCasuale::Comb& c) { return c.tabella >= 2 && c.tabella <= 4; }

// The tie of direction k: the largest over the ultimate combinations, their face moments
// left out.
Modello tirante(const PlintoCasuale& p, const EsitoCasuale& e, int k, const BarreTirante& br)
{
    Modello m;
    m.luce = k == 0 ? p.As + p.Ad - p.pilX : p.Bs + p.Bg - p.pilY;
    m.b = k == 0 ? p.pilY : p.pilX;
    m.d = p.Htot - br.yc;
    m.sigma = p.metodo == 0 ? e.tensAmmCls : p.estera() ? 0.75 * 0.85 * e.fck : (1 - e.fck * 0.0981 / 250) * e.fcd;
    const Direzione dir = direzione(p, k);
    double A = 0;
    for (const PlintoCasuale::Comb& c : p.comb)
        if (ultima(c) && m.luce > 0.1)
            A = std::max(A, dir.momento(dir.di(c, k), m, c.N));
    return sulMomento(m, A);
}

// The service combination c (1-based) of table t.
const PlintoCasuale::Comb* combinazione(const PlintoCasuale& p, int t, int c)
{
    int i = 0;
    for (const PlintoCasuale::Comb& k : p.comb)
        if (k.tabella == t && ++i == c)
            return &k;
    return nullptr;
}

// The tie of a service combination of face moment Mf on the lever arm of the ultimate one.
double tiroServizio(const PlintoCasuale& p, int k, const Modello& m, const PlintoCasuale::Comb* c, double Mf)
{
    if (!c || !(m.luce > 0.1))
        return 0;
    const Direzione dir = direzione(p, k);
    const Ripartizione rip = dir.di(*c, k);
    // A strut whose foot the face moment (or its own run) puts out of its half has no model:
    // the tie on the safe side, max(R x, N l / 8, M'), as for an ultimate combination.
    const double meta[2] = {dir.meno, dir.piu};
    bool fuori = false;
    for (size_t i = 0; rip.fatto && i < 2; ++i) {
        const Lato& l = rip.lati[i];
        const double piede = l.p + (Mf > rip.Rx ? Mf / l.R : l.x);
        fuori = fuori || !(piede > 0 && piede < meta[i]);
    }
    if (fuori)
        return std::max({rip.Rx, m.luce * c->N / 8, Mf}) / m.z;
    return std::max(dir.momento(rip, m, c->N), Mf) / m.z;
}

// The width the tie of force T opens, and its effective area's uncracked stress.
struct Fessura {
    double wk = 0, sigmaT = 0;
};

Fessura fessura(const PlintoCasuale& p, const EsitoCasuale& e, int k, const BarreTirante& br, double T)
{
    Fessura f;
    if (!(T > 0))
        return f;
    const double W = k == 0 ? p.Bs + p.Bg : p.As + p.Ad, h = p.Htot, phi = br.diametro, c = br.copriferro;
    // The spacing is the nearest bar's to the first: each row (the straight bars, the closed
    // legs) spreads evenly over the same width from the same end, so the denser row's.
    const double largo = W - 2 * (p.copriferro + phi / 2);
    const double passo = largo / (std::max(br.dritti, br.staffoni) - 1);
    const double alfa = e.es / e.ec, sigmaS = T / br.As;
    if (!normativa::preNtc(Normativa(p.normativa))) {
        // EN 1992-1-1 7.3.2(3) Fig. 7.1 c) and 7.3.4 eqs. 7.8 to 7.11, 7.14, a member in
        // tension: hc,ef = min(2.5 (h - d), h/2), k2 = 1.0, no compressed depth.
        const double Ac = W * std::min(2.5 * br.yc, h / 2), rho = br.As / Ac;
        const double sr = passo > 5 * (c + phi / 2) ? 1.3 * h : 3.4 * c + 0.8 * 1.0 * 0.425 * phi / rho;
        const double eps = std::max((sigmaS - 0.4 * e.fctm / rho * (1 + alfa * rho)) / e.es, 0.6 * sigmaS / e.es);
        f.wk = sr * eps * 10;
        f.sigmaT = -T / (Ac + alfa * br.As);
        return f;
    }
    // D.M. 1996 4.3.1.7.1.4, a member in tension: Ac,eff up to 7 diameters above the bars,
    // within half the depth; srm with k2 = 0.4, k3 = 0.25; zeta = 1 - 0.5 (fctm / sigma_t)², >= 0.4.
    const double Ac = W * std::min(br.yc + 7 * phi, h / 2), rho = br.As / Ac;
    const double srm = 2 * (c + std::min(14 * phi, passo) / 10) + 0.4 * 0.25 * phi / rho;
    f.sigmaT = -T / (Ac + alfa * br.As);
    const double zeta = std::max(1 - 0.5 * std::pow(e.fctm / f.sigmaT, 2), 0.4);
    f.wk = 1.7 * srm * sigmaS * zeta / e.es * 10;
    return f;
}

// Each crack check's governing combination: its width by hand, the tie cracked wherever it
// is stretched (its force is its bars' alone), on the run's lever arm.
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
        const double T = tiroServizio(p, k, m, combinazione(p, s.tabella, c), r.momentiServizio[s.comb]);
        const Fessura f = fessura(p, e, k, br, T);
        const double wk = r.aperturaFess[s.posizione];
        const std::string cosa = "tirante " + n + ", fessure della tabella " + std::to_string(s.tabella) + ": ";
        if (!vicino(wk, f.wk, 1e-6))
            v.push_back(cosa + "wk " + cifre(wk) + " mm, a mano " + cifre(f.wk));
    }
}

// A tie is a member in tension: every crack block of its cracks takes k2 = 1.0 (EN 1992-1-1
// 7.3.4(3)) or k3 = 0.25 (D.M. 1996 4.3.1.7.1.4), recorded and printed.
void fessureTese(const PlintoCasuale& p, const EsitoCasuale& e, int k, std::vector<std::string>& v)
{
    const RisulDir& r = k == 0 ? e.lavoro.risul.risulDirX : e.lavoro.risul.risulDirY;
    const bool ntc = !normativa::preNtc(Normativa(p.normativa));
    const std::array<double, 13>* valori[3] = {&r.fessFreq, &r.fessQP, &r.fessRara};
    for (size_t i = 0; i < 3; ++i)
        if (r.aperturaFess[i] > 0 && (*valori[i])[ntc ? 4 : 5] != (ntc ? 1.0 : 0.25))
            v.push_back(std::string("tirante ") + (k == 0 ? "x" : "y") + ": fessure registrate con " + (ntc ? "k2 " : "k3 ") +
                        cifre((*valori[i])[ntc ? 4 : 5]));
    for (size_t i = p.bicchiere ? std::string::npos : e.relazione.find("k1=0.8; k2="); i != std::string::npos;
         i = e.relazione.find("k1=0.8; k2=", i + 1))
        if (e.relazione.compare(i + 11, 6, "1.0000") != 0)
            v.push_back("tirante: fessure stampate con " + e.relazione.substr(i, 17));
}

// The struts and the nodes of combination c's model by hand (a rectangular column c x b,
// each side's part c_i of it, the base B across the tie), on the tie of its own R x: theta =
// atan(z / x), C = T / cos(theta); the strut's ends C / ((c_i sin + a cos) b) and C / ((lb sin
// + u cos) B), lb = 2 min(p + x, half - (p + x)) the base under its foot within its half, u =
// 2 (h - d); the faces that bear R / (c_i b) and R / (lb B). Limits: EN 1992-1-1 6.5.2 and
// 6.5.4 (0.6, 1 and 0.85 nu' fcd), ACI 318M-08 A.3.2.2(b) and A.5.2 (phi 0.85 f'c by 0.60,
// 1.0 and 0.80, phi 0.75), by allowable stresses the allowable concrete stress by the same
// ratios as EN. The names of what fails, the heavier side first.
std::vector<std::string> puntoniNodiFalliti(const PlintoCasuale& p, const EsitoCasuale& e, int k, const Modello& m0,
                                            const Ripartizione& rip)
{
    std::vector<std::string> f;
    const Modello m = sulMomento(m0, rip.Rx);
    if (!(m.T > 0))
        return f;
    const Direzione dir = direzione(p, k);
    const double r[3] = {0.6, 1, 0.85}, aci[3] = {0.6, 1, 0.8};
    auto limite = [&](int i) { return p.estera() ? 0.75 * 0.85 * aci[i] * e.fck : r[i] * m.sigma; };
    // The node of struts alone is the one the tie's depth takes: its stress is m.sigma.
    const double lPuntone = std::min(limite(0), limite(2)), lNodo = m.sigma;
    for (int lato : {rip.pesante, 1 - rip.pesante}) {
        const Lato& s = rip.lati[static_cast<size_t>(lato)];
        const double th = std::atan2(m.z, s.x), C = m.T / std::cos(th);
        const double piede = s.p + s.x, meta = lato == 0 ? dir.meno : dir.piu;
        const double lb = std::max(2 * std::min(piede, meta - piede), 0.0), u = 2 * (p.Htot - m.d);
        const double puntone = C / ((s.c * std::sin(th) + m.a * std::cos(th)) * m.b);
        const double puntone2 = C / ((lb * std::sin(th) + u * std::cos(th)) * dir.B);
        const double nodo = s.R / (s.c * m.b), nodo2 = s.R / (lb * dir.B);
        const std::string nome = std::string(lato == rip.pesante ? "lato più caricato" : "lato meno caricato") + ", ";
        if (puntone > lPuntone * (1 + 1e-9))
            f.push_back(nome + "puntone al nodo sotto il pilastro " + cifre(puntone) + " > " + cifre(lPuntone));
        if (puntone2 > lPuntone * (1 + 1e-9))
            f.push_back(nome + "puntone al nodo del tirante " + cifre(puntone2) + " > " + cifre(lPuntone));
        if (nodo > lNodo * (1 + 1e-9))
            f.push_back(nome + "nodo sotto il pilastro " + cifre(nodo) + " > " + cifre(lNodo));
        if (nodo2 > limite(2) * (1 + 1e-9))
            f.push_back(nome + "nodo del tirante " + cifre(nodo2) + " > " + cifre(limite(2)));
    }
    return f;
}

// The ultimate combination the run names by its identifier.
const PlintoCasuale::Comb* ultimaDi(const PlintoCasuale& p, const IdCombinazioneIndice& id)
{
    const int t = id.famiglia == FamigliaCarichi::slv ? 4 : id.gruppo == 2 ? 3 : 2;
    return combinazione(p, t, id.indice);
}

// A governing model whose strut's foot leaves its half of the base, by hand from its
// combination and its recorded face moment M': each strut runs x = s - p out, or leans to x
// = M' / R where M' is larger than R x; a foot beyond its half (p + x not within 0 and the
// half's length) leaves a model the struts still need, and the tie is the larger of theirs
// and the centric one, T z = max(R x, N l / 8, M'). No positive verdict on it.
void piedeFuoriAMano(const PlintoCasuale& p, const EsitoCasuale& e, int k, const ModelloPuntoni& t, const Modello& mano,
                     std::vector<std::string>& v)
{
    const std::string n = "tirante " + std::string(k == 0 ? "x" : "y") + ": piede fuori, ";
    if (e.positivo)
        v.push_back(n + "verdetto positivo");
    const PlintoCasuale::Comb* c = ultimaDi(p, t.id);
    if (!c)
        return;
    const Direzione dir = direzione(p, k);
    const Ripartizione rip = dir.di(*c, k);
    if (!rip.fatto) {
        v.push_back(n + "modello che a mano non si costruisce");
        return;
    }
    // A foot within a micrometre of its half's ends may fall either side by the rounding.
    const double meta[2] = {dir.meno, dir.piu};
    bool dentro = true;
    for (size_t i = 0; i < 2; ++i) {
        const Lato& l = rip.lati[i];
        const double piede = l.p + (t.Mfaccia > rip.Rx ? t.Mfaccia / l.R : l.x);
        dentro = dentro && piede > 1e-4 && piede < meta[i] - 1e-4;
    }
    if (dentro)
        v.push_back(n + "ma a mano i piedi stanno nelle loro metà");
    const double atteso = std::max({rip.Rx, mano.luce * c->N / 8, t.Mfaccia});
    if (!vicino(t.tirante.A, atteso, 1e-6))
        v.push_back(n + "T•z " + cifre(t.tirante.A) + ", a mano max(R•x; N•l/8; M') " + cifre(atteso));
}

// Each combination's struts on its own: every combination of the first ultimate table whose
// column presses has its record, and every recorded one whose model the hand makes (and no
// face moment can have leant out of its half) is checked, whatever another combination's
// model lacks.
void puntoniDiOgniCombinazione(const PlintoCasuale& p, int k, const PuntoniDirezione& r, std::vector<std::string>& v)
{
    const std::string n = "tirante " + std::string(k == 0 ? "x" : "y") + ": ";
    const Direzione dir = direzione(p, k);
    const double luce = k == 0 ? p.As + p.Ad - p.pilX : p.Bs + p.Bg - p.pilY;
    std::vector<const PlintoCasuale::Comb*> registrate;
    bool senzaModello = false;
    for (const PuntoniCombinazione& c : r.combinazioni) {
        const PlintoCasuale::Comb* q = ultimaDi(p, c.modello.id);
        registrate.push_back(q);
        senzaModello = senzaModello || !c.verificati();
    }
    for (size_t i = 0; i < r.combinazioni.size(); ++i) {
        const PuntoniCombinazione& c = r.combinazioni[i];
        if (!registrate[i] || c.verificati())
            continue;
        const Ripartizione rip = dir.di(*registrate[i], k);
        if (rip.fatto && !(c.modello.Mfaccia > rip.Rx))
            v.push_back(n + "combinazione " + std::to_string(c.modello.id.indice) +
                        " senza puntoni verificati, ma il suo modello a mano si costruisce" +
                        (senzaModello ? " (un'altra combinazione non ha modello)" : ""));
    }
    if (!(luce > 0.1))
        return;
    int indice = 0;
    for (const PlintoCasuale::Comb& c : p.comb) {
        if (c.tabella != 2)
            continue;
        ++indice;
        if (dir.di(c, k).compresso && std::find(registrate.begin(), registrate.end(), &c) == registrate.end())
            v.push_back(n + "combinazione " + std::to_string(indice) + " che preme senza puntoni registrati");
    }
}

}  // namespace

void tiranteAMano(const PlintoCasuale& p, const EsitoCasuale& e, std::vector<std::string>& v)
{
    const EsitoLavoro& l = e.lavoro;
    if (!l.risultati || l.risul.quzetoAlto != 1)
        return;
    const bool italianaSL = p.metodo == 1 && !p.estera();
    const auto tiranti = tirantiDi(l.risul);
    const auto registrati = puntoniNodiDi(l.risul);
    // Every checked combination's strut printed, one line each under the column.
    if (registrati && !e.relazione.empty()) {
        size_t verificate = 0, stampate = 0;
        for (const PuntoniDirezione& d : *registrati)
            for (const PuntoniCombinazione& c : d.combinazioni)
                verificate += c.verificati() ? 1 : 0;
        for (size_t i = e.relazione.find("Puntone al nodo sotto il pilastro: "); i != std::string::npos;
             i = e.relazione.find("Puntone al nodo sotto il pilastro: ", i + 1))
            ++stampate;
        if (stampate != verificate)
            v.push_back("puntoni: " + std::to_string(verificate) + " combinazioni verificate, " +
                        std::to_string(stampate) + " stampate");
    }
    for (int k = 0; k < 2; ++k) {
        const RisulDir& r = k == 0 ? l.risul.risulDirX : l.risul.risulDirY;
        const std::string n = "tirante " + std::string(k == 0 ? "x" : "y") + ": ";
        const BarreTirante br = barre(p, l, k);
        const Modello mano = tirante(p, e, k, br);
        const ModelloPuntoni* t = tiranti ? &(*tiranti)[static_cast<size_t>(k)].modello : nullptr;
        if (!t) {
            if (r.tiro > 0)
                v.push_back(n + "modello non registrato");
            continue;
        }
        // The run's tie is the hand's, or larger where a face moment gives it or a strut's
        // foot leaves its half; on the moment it recorded, its force and lever arm by hand.
        const double A = t->tirante.A, Amano = mano.T * mano.z;
        const bool piedeFuori = t->mancante == ModelloMancante::piedeFuori;
        if (piedeFuori)
            piedeFuoriAMano(p, e, k, *t, mano, v);
        // The column's box as its section stores it, to a few 1e-7 cm, moves the struts' run
        // x, and R x with it, by R times that: where the column is pressed nearly evenly, x is
        // a fraction of a millimetre (seed 88103 no. 488: x = 0.129 cm, R = 23,716 kg, T z
        // 3067.8251 against 3067.8282 kg·cm by hand, 1.3e-7 cm of box).
        const double scarto = 1e-6 * std::max(A, Amano) + 1e-6 * std::max(t->lati[0].R, t->lati[1].R);
        // Whatever footprint the job reads its overhangs with, the tie holds at least the
        // statics at the section through the column's axis.
        if (A < Amano - scarto - 1e-6)
            v.push_back(n + "T•z " + cifre(A) + " sotto la statica alla sezione per l'asse del pilastro " +
                        cifre(Amano) + (p.impronta ? " (impronta trapezia)" : ""));
        else if (!t->tirante.daMomento && !piedeFuori && !(std::fabs(A - Amano) <= scarto))
            v.push_back(n + "T•z " + cifre(A) + ", a mano " + cifre(Amano));
        if (t->tirante.daMomento && t->Mfaccia > r.momentoFilo * (1 + 1e-9) + 1e-6)
            v.push_back(n + "momento al filo " + cifre(t->Mfaccia) + " oltre l'inviluppo " + cifre(r.momentoFilo));
        const Modello m = sulMomento(mano, A);
        if (!vicino(r.tiro, m.T, 1e-6) || !vicino(t->tirante.T, m.T, 1e-6) || !vicino(t->tirante.z, m.z, 1e-6))
            v.push_back(n + "T " + cifre(r.tiro) + " kg (registrato " + cifre(t->tirante.T) + "), a mano " + cifre(m.T) +
                        " (z " + cifre(m.z) + ")");
        // The governing combination's struts as the hand shares its loads out.
        if (const PlintoCasuale::Comb* c = ultimaDi(p, t->id); c && t->fatto()) {
            const Ripartizione rip = direzione(p, k).di(*c, k);
            for (size_t i = 0; i < 2; ++i)
                if (!rip.fatto || !vicino(t->lati[i].R, rip.lati[i].R, 1e-6) || !vicino(t->lati[i].s, rip.lati[i].s, 1e-6) ||
                    !vicino(t->lati[i].p, rip.lati[i].p, 1e-6) || !vicino(t->lati[i].c, rip.lati[i].c, 1e-6))
                    v.push_back(n + "lato " + std::to_string(i) + " R " + cifre(t->lati[i].R) + " s " + cifre(t->lati[i].s) +
                                " p " + cifre(t->lati[i].p) + ", a mano " + cifre(rip.lati[i].R) + " " + cifre(rip.lati[i].s) +
                                " " + cifre(rip.lati[i].p));
        }
        // No positive verdict with a combination whose struts fail by hand, on either side,
        // where no face moment can have leant them (the largest face moment within R x), nor
        // with one whose model cannot be made; the struts recorded where any column presses.
        bool compresso = false;
        for (const PlintoCasuale::Comb& c : p.comb) {
            if (!ultima(c) || !(mano.luce > 0.1))
                continue;
            const Ripartizione rip = direzione(p, k).di(c, k);
            compresso = compresso || rip.compresso;
            if (rip.compresso && !rip.fatto && e.positivo)
                v.push_back(n + "verdetto positivo con un modello dei puntoni che non si costruisce (N " + cifre(c.N) + ")");
            if (!rip.fatto || r.momentoFilo > rip.Rx || !e.positivo)
                continue;
            for (const std::string& f : puntoniNodiFalliti(p, e, k, mano, rip))
                v.push_back(n + "verdetto positivo con " + f + " (N " + cifre(c.N) + ")");
        }
        if (compresso && (!registrati || !(*registrati)[static_cast<size_t>(k)].fatto()))
            v.push_back(n + "puntoni e nodi non verificati");
        if (registrati)
            puntoniDiOgniCombinazione(p, k, (*registrati)[static_cast<size_t>(k)], v);
        if (p.estera() && p.metodo == 1 && !ancoraggiDi(l.risul))
            v.push_back(n + "ancoraggio non registrato");
        if (br.As > 0 && !vicino(std::fabs(r.tensAcciaio), r.tiro / br.As, 1e-6))
            v.push_back(n + "tensione " + cifre(r.tensAcciaio) + ", a mano " + cifre(r.tiro / br.As));
        if (!italianaSL || !p.sle)
            continue;
        fessureTese(p, e, k, v);
        // The rare steel check's tie: its combination's on the model's z, the largest.
        if (const int c = r.combServizio[2]; c != 0) {
            // As for T z above, the column's box to a few 1e-7 cm moves R x by R times that:
            // a tie of a few kg under loads of tonnes (seed 88144 no. 677: T 4.79816 kg against
            // 4.79817 by hand, N 6,812 kg) is known to N 1e-6 / z.
            double N = 0;
            for (const PlintoCasuale::Comb& k5 : p.comb)
                if (k5.tabella == 5)
                    N = std::max(N, std::fabs(k5.N));
            const double scartoServizio = m.z > 0 ? 1e-6 * N / m.z : 0;
            const double T = tiroServizio(p, k, m, combinazione(p, 5, c), r.momentiServizio[2]);
            if (!(std::fabs(r.tiroServizio - T) <= 1e-6 * std::max(1.0, std::fabs(T)) + scartoServizio))
                v.push_back(n + "T di esercizio " + cifre(r.tiroServizio) + " kg, a mano " + cifre(T));
            for (const PlintoCasuale::Comb& k5 : p.comb)
                if (k5.tabella == 5 && tiroServizio(p, k, m, &k5, 0) > r.tiroServizio * (1 + 1e-6) + 1e-6 + scartoServizio)
                    v.push_back(n + "una combinazione rara tira più di quella stampata");
        }
        // A tie whose bars lie outside half the depth is not worked by hand.
        if (!p.tronco && br.unDiametro && m.nodoOk && p.Htot / 2 > br.yc + br.diametro)
            fessureAMano(p, e, k, br, m, v);
    }
}
