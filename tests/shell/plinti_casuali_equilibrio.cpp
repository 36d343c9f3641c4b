// The equilibrium of a random footing by hand: see plinti_casuali_equilibrio.h.
#include "plinti_casuali_equilibrio.h"

#include "data/dati_vari.h"
#include "footing/ribaltamento_bordi.h"
#include "footing/risul_quz.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string numero(double x)
{
    char t[40];
    std::snprintf(t, sizeof t, "%.10g", x);
    return t;
}

// ∫ f over [a, b] cut at the levels in tagli, each piece by two-point Gauss: exact where f is
// a polynomial of the third degree or less between two levels, as every plan area here is.
double integra(const std::function<double(double)>& f, double a, double b, std::vector<double> tagli)
{
    tagli.push_back(a);
    tagli.push_back(b);
    std::sort(tagli.begin(), tagli.end());
    double s = 0;
    const double g = 1 / std::sqrt(3.0);
    for (size_t i = 0; i + 1 < tagli.size(); ++i) {
        const double x0 = std::clamp(tagli[i], a, b), x1 = std::clamp(tagli[i + 1], a, b);
        if (x1 <= x0)
            continue;
        const double m = (x0 + x1) / 2, h = (x1 - x0) / 2;
        s += h * (f(m - g * h) + f(m + g * h));
    }
    return s;
}

// The rectangle of sides a and b whose sides go linearly from (a0, b0) at t = 0 to (a1, b1)
// at t = H, at t.
double areaLineare(double a0, double a1, double b0, double b1, double H, double t)
{
    const double s = H > 0 ? t / H : 0;
    return (a0 + (a1 - a0) * s) * (b0 + (b1 - b0) * s);
}

// The uplift factors of a family by its code's clause: NTC 2008/2018 Tab. 6.2.III (UPL) and
// EN 1990 Tab. A1.2(A) for the codes before them, 0.9 on the weights and 1.1 on the water;
// ACI 318-08 9.2.1 eq. (9-6), 0.9 D and 1.6 H, for the foreign ones; 1 and 1 by allowable
// stresses and in a seismic combination (NTC 2018 2.5.3 eq. (2.5.5)).
void fattoriUplift(const PlintoCasuale& p, FamigliaCarichi famiglia, double& pesi, double& acqua)
{
    pesi = acqua = 1;
    if (p.metodo == 0 || famiglia == FamigliaCarichi::slv)
        return;
    pesi = 0.9;
    acqua = p.estera() ? 1.6 : 1.1;
}

// One combination as a run evaluates it: its loads, family and group.
struct Valutata {
    const PlintoCasuale::Comb* c;
    int indice;            // 1-based in its table
    FamigliaCarichi famiglia;
    int gruppo;
};

// Every ultimate (or allowable-stress) combination the run evaluates, each with the family
// and group it is evaluated in: Approach 1 of the codes after 1996 sees the seismic table in
// both groups.
std::vector<Valutata> valutate(const PlintoCasuale& p)
{
    std::vector<Valutata> v;
    const bool quattro = p.metodo == 1 && p.normativa != 0 && p.approccio == 0;
    int indice[8] = {};
    for (const PlintoCasuale::Comb& c : p.comb) {
        const int i = ++indice[c.tabella];
        if (c.tabella > 4 || (c.tabella == 4 && !p.sismico))
            continue;
        if (std::fabs(c.N) < 0.1 && std::fabs(c.Mx) < 0.1 && std::fabs(c.My) < 0.1 && std::fabs(c.Tx) < 0.1 &&
            std::fabs(c.Ty) < 0.1)
            continue;
        if (c.tabella == 4) {
            v.push_back({&c, i, FamigliaCarichi::slv, 1});
            if (quattro)
                v.push_back({&c, i, FamigliaCarichi::slv, 2});
        } else {
            v.push_back({&c, i, p.metodo == 0 ? FamigliaCarichi::ta : FamigliaCarichi::slu, c.tabella == 3 ? 2 : 1});
        }
    }
    return v;
}

// The favourable factor of the weights of a family and group.
double fattoreFavorevole(const PlintoCasuale& p, const EsitoCasuale& e, FamigliaCarichi famiglia, int gruppo)
{
    if (p.metodo != 1 || famiglia != FamigliaCarichi::slu)
        return 1;
    return e.gammaGFav[p.normativa == 0 ? 0 : (p.approccio == 1 || gruppo == 1) ? 1 : 2];
}

// The factor of the water's pressure in the sliding of a family and group: the unfavourable
// weights' of the group by limit states, 1.6 in a foreign code, 1 by allowable stresses and
// in a seismic combination.
double acquaScorrimento(const PlintoCasuale& p, const EsitoCasuale& e, FamigliaCarichi famiglia, int gruppo)
{
    if (p.metodo != 1 || famiglia != FamigliaCarichi::slu)
        return 1;
    if (p.estera())
        return 1.6;
    return e.gammaG[p.normativa == 0 ? 0 : (p.approccio == 1 || gruppo == 1) ? 1 : 2];
}

// The overturning and sliding factors asked of a group: the 1996 code's and the foreign
// codes' by their options, the others' R1, R2 or R3 by approach and group; allowable
// stresses the options'.
void fattoriRichiesti(const PlintoCasuale& p, const EsitoCasuale& e, int gruppo, double& kr, double& ks)
{
    const EsitoCasuale::FattoriEquilibrio& f = e.equilibrio;
    if (p.metodo == 0 || p.normativa == 0 || p.estera()) {
        kr = f.kr;
        ks = f.ks;
        return;
    }
    const int r = p.approccio == 1 ? 2 : gruppo == 1 ? 0 : 1;
    kr = f.krR[r];
    ks = f.ksR[r];
}

// Overturning of one direction (0 x, 1 y) of a parallelepiped without socket by hand: about
// each edge, the weights with their arms and the uplift's factors (g on the weights, gU on
// the water) (the soil the footprint takes away at the column
// axis, the water's pressure off at the base centre), a column that presses, against the
// column's moment turning the footing towards the edge and its pull; about the edge at - and
// at + of the direction, none where nothing turns it, 0 where nothing presses it down.
std::array<std::optional<double>, 2> krBordiAMano(const PlintoCasuale& p, const PesiAMano& w, double g, double gU,
                                                  const PlintoCasuale::Comb& c, int dir)
{
    const double meno = dir == 0 ? p.As : p.Bg, piu = dir == 0 ? p.Ad : p.Bs;
    const double M = dir == 0 ? p.Htot * c.Tx + 100 * c.My : p.Htot * c.Ty - 100 * c.Mx;
    const double centro = (meno + piu) / 2;
    const bool preme = c.N + g * (w.cls + w.terra()) - gU * w.acqua > 0;
    std::array<std::optional<double>, 2> kr;
    int j = 0;
    for (const auto& [braccio, verso] : {std::pair{meno, -1.0}, std::pair{piu, 1.0}}) {
        const double rib = std::max(0.0, verso * M) + std::max(0.0, -c.N) * braccio;
        if (rib > (dir == 0 ? 0.1 : 1.0)) {
            const double stab = g * ((w.cls + w.terraBase) * centro - w.impronta * braccio) -
                                gU * w.acqua * centro + std::max(0.0, c.N) * braccio;
            kr[j] = preme ? std::max(0.0, stab) / rib : 0;
        }
        ++j;
    }
    return kr;
}

bool vicini(double a, double b, double tolleranza) { return std::fabs(a - b) <= tolleranza * std::max(1.0, std::fabs(b)); }

// Each edge's overturning the results keep against the one by hand, and a line printed for
// each edge of a direction where both are turned.
void bordiViolati(const RisulQuz& r, const std::string& riepilogo, const std::array<double, 4>& aMano,
                  std::vector<std::string>& v)
{
    const std::optional<RibaltamentoBordi> bordi = ribaltamentoBordiDi(r);
    if (r.risulDirX.krRichiesto == 0 || r.risulDirY.krRichiesto == 0)
        return;
    if (!bordi) {
        v.push_back("ribaltamento dei bordi non tenuto nei risultati");
        return;
    }
    const char* nomi[4] = {"x=-", "x=+", "y=-", "y=+"};
    for (int j = 0; j < 4; ++j) {
        const InviluppoRibaltamento& b = (*bordi)[j];
        if (b.combRibaltamento != 0 && !vicini(b.rapportoKrMin, aMano[j], 1e-6))
            v.push_back(std::string("ribaltamento attorno al bordo ") + nomi[j] + " diverso dal calcolo a mano: " +
                        numero(b.rapportoKrMin) + ", a mano " + numero(aMano[j]));
    }
    for (int k = 0; k < 2; ++k) {
        const bool entrambi = (*bordi)[2 * k].krRibaltamento != 1000 && (*bordi)[2 * k + 1].krRibaltamento != 1000;
        for (int j = 2 * k; entrambi && j < 2 * k + 2; ++j)
            if (riepilogo.find(std::string("attorno al bordo ") + nomi[j]) == std::string::npos)
                v.push_back(std::string("bordo ") + nomi[j] + " girato senza la sua riga di ribaltamento");
    }
}

}  // namespace

PesiAMano pesiAMano(const PlintoCasuale& p, const EsitoCasuale& e)
{
    PesiAMano w;
    const double X = p.As + p.Ad, Y = p.Bs + p.Bg, zt = p.quota, zb = p.quota + p.Htot;
    // The water's surface, above the ground (negative) where the table stands over it.
    const double zw = p.falda ? std::min(p.profFalda, zb) : zb;
    const double g = p.gammaTerra * 1e-6, gs = (p.falda ? p.gammaSat : p.gammaTerra) * 1e-6;
    // Depths from the ground: the footing's plan at depth z, then what stands on it.
    const double Hmin = p.tronco ? p.Hmin : p.Htot;
    auto cls = [&](double z) {
        if (z < zt)
            return 0.0;
        const double t = zb - z;
        if (t <= Hmin)
            return X * Y;
        return areaLineare(X, p.as + p.ad, Y, p.bs + p.bg, p.Htot - Hmin, t - Hmin);
    };
    const double He = p.bicchiere ? p.profonditaBicchiere : 0;
    auto sopra = [&](double z) {
        if (z >= zt)
            return 0.0;
        const double u = zt - z;
        if (u < He) {
            const double base = 2 * (p.pareti[0] + p.pareti[2]), cima = 2 * (p.pareti[1] + p.pareti[3]);
            return areaLineare(p.pilX + base, p.pilX + cima, p.pilY + base, p.pilY + cima, He, u);
        }
        return p.pilX * p.pilY;
    };
    auto peso = [&](double z) { return z < zw ? g : gs; };
    const std::vector<double> livelli = {zt, zw, zb - Hmin, zt - He};
    w.cls = e.gammaCls * integra(cls, zt, zb, livelli) + e.pesoBicchiere;
    // Water that stands over the ground weighs on the base, less the place of what stands in
    // it up to its surface: the socket up to its top, which may lie under the water's
    // surface, then the column.
    const double hw = std::max(0.0, -zw);
    w.terraBase = integra([&](double z) { return peso(z) * (X * Y - cls(z)); }, 0, zb, livelli) + 0.001 * hw * X * Y;
    w.impronta = integra([&](double z) { return peso(z) * sopra(z); }, 0, zt, livelli) +
                 0.001 * integra(sopra, -hw, 0, livelli);
    w.acqua = 0.001 * (zb - zw) * X * Y;
    w.sovraccarico = X * Y * e.equilibrio.sovraccarico * 1e-4;
    return w;
}

void leggiFattoriEquilibrio(const DatiVari& v, EsitoCasuale::FattoriEquilibrio& f)
{
    f.kr = v.coefSicRibalt;
    f.ks = v.coefSicSlitt;
    const double kr[3] = {v.cpSLURibR1, v.cpSLURibR2, v.cpSLURibR3}, ks[3] = {v.cpSLUScorR1, v.cpSLUScorR2, v.cpSLUScorR3};
    std::copy(kr, kr + 3, f.krR);
    std::copy(ks, ks + 3, f.ksR);
    f.tanPhiM[0] = v.cpTanfiM1;
    f.tanPhiM[1] = v.cpTanfiM2;
    f.coesM[0] = v.cpCoesM1;
    f.coesM[1] = v.cpCoesM2;
    f.aderenza = v.aderenzaTerrFond;
    f.sovraccarico = v.sovrSulFondazione;
}

void controlliEquilibrio(const PlintoCasuale& p, const EsitoCasuale& e, std::vector<std::string>& f)
{
    const RisulQuz& r = e.lavoro.risul;
    if (r.combSollevamento == 0)
        return;
    double pesi = 1, acqua = 1;
    fattoriUplift(p, r.idCombSollevamento.famiglia, pesi, acqua);
    if (r.sollevato(acqua))
        f.push_back("sollevamento");
}

std::vector<std::string> equilibrioViolato(const PlintoCasuale& p, const EsitoCasuale& e)
{
    std::vector<std::string> v;
    const EsitoLavoro& l = e.lavoro;
    if (!l.risultati)
        return v;
    const RisulQuz& r = l.risul;
    const PesiAMano w = pesiAMano(p, e);
    const std::string riga = "il plinto si solleva";
    const bool stampato = l.riepilogo.find(riga) != std::string::npos;

    // Uplift: what lifts against what holds down, each with its factor.
    bool solleva = false, forse = false;
    for (const Valutata& c : valutate(p)) {
        double fp = 1, fa = 1;
        fattoriUplift(p, c.famiglia, fp, fa);
        const double tiene = fp * (w.cls + w.terra()), spinge = -c.c->N + fa * w.acqua;
        solleva = solleva || tiene < spinge - 1e-6 * tiene;
        forse = forse || tiene <= spinge + 1e-6 * tiene;
    }
    if (solleva && !stampato)
        v.push_back("sollevamento senza la sua riga: nessuna \"" + riga + "\" nel riepilogo");
    if (solleva && e.positivo)
        v.push_back("sollevamento con verdetto positivo (a mano, pesi immersi)");
    if (stampato && !forse)
        v.push_back("riga di sollevamento dove nessuna combinazione solleva il plinto a mano");
    if (r.combSollevamento != 0) {
        if (!vicini(r.pesiSollevamento[0], w.cls, 1e-7) || !vicini(r.pesiSollevamento[1], w.terra(), 1e-7))
            v.push_back("pesi del sollevamento: " + numero(r.pesiSollevamento[0]) + " + " + numero(r.pesiSollevamento[1]) +
                        " kg, a mano " + numero(w.cls) + " + " + numero(w.terra()));
        if (!vicini(r.acquaSullaBase(), w.acqua, 1e-7))
            v.push_back("spinta dell'acqua sulla base: " + numero(r.acquaSullaBase()) + " kg, a mano " + numero(w.acqua));
    }

    // One water level in every check: the level the water's pressure on the base gives, and
    // the one the bearing capacity's pressure on its plane gives, are the level typed.
    if (p.falda) {
        const double zb = p.quota + p.Htot, livello = std::min(p.profFalda, zb);
        if (r.acquaSullaBase() > 0 && std::fabs(zb - r.acquaSullaBase() / (0.001 * (p.As + p.Ad) * (p.Bs + p.Bg)) - livello) > 1e-6)
            v.push_back("livello dell'acqua della spinta sulla base diverso da quello dato: U " + numero(r.acquaSullaBase()) + " kg");
        if (r.qwCarLim > 0 && std::fabs(r.dPiano - r.qwCarLim / 0.001 - p.profFalda) > 1e-6)
            v.push_back("livello dell'acqua del carico limite diverso da quello dato: qw " + numero(r.qwCarLim) + " kg/cm²");
    }

    // Overturning and sliding of every combination, the smallest over the required one
    // against the one kept; the arms by hand for a parallelepiped without socket.
    if (!p.equilibrioVerificabile())
        return v;
    double minKr[2] = {1500, 1500}, minKs = 1500;
    // Sliding only where the footing stands on the ground: a combination that lifts it by hand
    // has no sliding check; one within a part in a million of lifting leaves the sliding kept
    // unjudged. The combination kept is never a lifted one.
    // Overturning likewise: a combination that lifts the footing rests on no edge and has no
    // overturning check; one within a part in a million of lifting leaves it unjudged.
    bool scorrimentoIncerto = false, nessunaAppoggiata = true;
    int combinazioni = 0;
    std::array<double, 4> minBordi = {1500, 1500, 1500, 1500};
    for (const Valutata& c : valutate(p)) {
        const double g = fattoreFavorevole(p, e, c.famiglia, c.gruppo);
        double gEqu = 1, gU = 1;
        fattoriUplift(p, c.famiglia, gEqu, gU);
        double kr = 0, ks = 0;
        fattoriRichiesti(p, e, c.gruppo, kr, ks);
        const double tiene = gEqu * (w.cls + w.terra()), spinge = -c.c->N + gU * w.acqua;
        const bool sollevata = tiene < spinge - 1e-6 * tiene, incerta = !sollevata && tiene <= spinge + 1e-6 * tiene;
        for (int k = 0; k < 2; ++k) {
            if (kr == 0 || sollevata)
                continue;
            const std::array<std::optional<double>, 2> bordi = krBordiAMano(p, w, gEqu, gU, *c.c, k);
            for (int j = 0; j < 2; ++j)
                minBordi[2 * k + j] = std::min(minBordi[2 * k + j], bordi[j].value_or(1000) / kr);
            // The direction's edge of the smaller factor among those turned (a factor above
            // 1000 too), 1000 where nothing turns it.
            const double direzione = bordi[0] && bordi[1] ? std::min(*bordi[0], *bordi[1])
                                                          : bordi[0].value_or(bordi[1].value_or(1000));
            minKr[k] = std::min(minKr[k], direzione / kr);
        }
        const double H = std::hypot(c.c->Tx, c.c->Ty);
        scorrimentoIncerto = scorrimentoIncerto || incerta;
        nessunaAppoggiata = nessunaAppoggiata && (sollevata || incerta);
        ++combinazioni;
        if (sollevata && r.combScorr == c.indice && r.idCombScorr.famiglia == c.famiglia &&
            (c.famiglia != FamigliaCarichi::slu || r.idCombScorr.gruppo == c.gruppo))
            v.push_back("scorrimento dalla combinazione " + std::to_string(c.indice) + ", che solleva il plinto a mano");
        if (ks == 0 || sollevata)
            continue;
        // tan δ with γφ' of M2 in group 2 of Approach 1 past the 1996 code, M1 otherwise.
        const bool m2 = p.metodo == 1 && p.normativa != 0 && c.gruppo == 2;
        const double tanDelta = std::tan(p.delta * M_PI / 180) / (p.metodo == 1 && p.normativa != 0 ? e.equilibrio.tanPhiM[m2] : 1);
        const double V = c.c->N + g * (w.cls + w.terra()) - acquaScorrimento(p, e, c.famiglia, c.gruppo) * w.acqua;
        if (e.equilibrio.aderenza == 0)
            minKs = std::min(minKs, (H > 0.1 ? V * tanDelta / H : 1000) / ks);
    }
    for (int k = 0; k < 2 && !scorrimentoIncerto; ++k) {
        const RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
        if (d.krRichiesto != 0 && d.combRibaltamento != 0 && !vicini(d.rapportoKrMin, minKr[k], 1e-6))
            v.push_back(std::string("ribaltamento ") + (k == 0 ? "x" : "y") + " diverso dal calcolo a mano: Kr/Kr,rich " +
                        numero(d.rapportoKrMin) + ", a mano " + numero(minKr[k]));
    }
    if (!scorrimentoIncerto)
        bordiViolati(r, l.riepilogo, minBordi, v);
    if (!scorrimentoIncerto && r.ksScorrRichiesto != 0 && e.equilibrio.aderenza == 0 && !vicini(r.rapportoScorrMin, minKs, 1e-6))
        v.push_back("scorrimento diverso dal calcolo a mano: Ks/Ks,rich " + numero(r.rapportoScorrMin) + ", a mano " +
                    numero(minKs));
    // Every combination lifts the footing: no sliding is kept, and the summary says the check
    // was not made.
    if (combinazioni > 0 && nessunaAppoggiata && !scorrimentoIncerto) {
        if (r.combScorr != 0)
            v.push_back("scorrimento tenuto dove ogni combinazione solleva il plinto a mano: comb. " + std::to_string(r.combScorr));
        if (l.riepilogo.find("scorrimento non eseguita: il plinto si solleva in tutte le combinazioni") == std::string::npos &&
            l.riepilogo.find("scorrimento S.L.U. non eseguita: il plinto si solleva in tutte le combinazioni") == std::string::npos)
            v.push_back("ogni combinazione solleva il plinto a mano, senza la riga di scorrimento non eseguita");
        if (r.risulDirX.combRibaltamento != 0 || r.risulDirY.combRibaltamento != 0)
            v.push_back("ribaltamento tenuto dove ogni combinazione solleva il plinto a mano");
        if (l.riepilogo.find("Verifica al ribaltamento non eseguita: il plinto si solleva in tutte le combinazioni") ==
            std::string::npos)
            v.push_back("ogni combinazione solleva il plinto a mano, senza la riga di ribaltamento non eseguita");
    }
    return v;
}
