// The struts and the nodes of a tall footing's model: see puntoni_nodi.h.
#include "footing/puntoni_nodi.h"

#include "footing/risul_aggiunti.h"
#include "footing/risul_quz.h"
#include "materials/formule_aci.h"
#include "materials/formule_materiali.h"
#include "materials/materiale.h"
#include "materials/unita.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* nomeLista = "PUNTONI_NODI";
constexpr double versione = 1;
constexpr size_t valoriDirezione = 30;

// A node's and a strut's ratios to the node of struts alone: EN 1992-1-1 eq. 6.56 (0.6)
// and eq. 6.61 (k2 = 0.85); ACI 318M-08 A.3.2.2(b) (0.60) and A.5.2.2 (0.80).
constexpr double puntoneEn = 0.6, nodoTiranteEn = 0.85;
constexpr double betaSAci = 0.60, betaNTiranteAci = 0.80;

// The fields of one direction in the list's order.
template <typename P, typename F>
void campi(P& p, F&& f)
{
    f(p.T), f(p.z), f(p.a), f(p.luce), f(p.k), f(p.x), f(p.theta), f(p.C), f(p.N), f(p.c), f(p.b), f(p.w);
    f(p.h), f(p.d), f(p.u), f(p.lb), f(p.B), f(p.w2), f(p.sPuntone), f(p.sPuntone2), f(p.sNodo), f(p.sNodo2);
    f(p.limiti.fc), f(p.limiti.nu), f(p.limiti.puntone), f(p.limiti.nodoPuntoni), f(p.limiti.nodoTirante);
}

}  // namespace

LimitiPuntoni limitiPuntoni(const Materiale& m, Normativa codice, MetodoCalcolo metodo)
{
    LimitiPuntoni l;
    l.nodoPuntoni = tensioneNodo(m, codice, metodo);
    if (metodo == MetodoCalcolo::tensioniAmmissibili) {
        l.regola = RegolaPuntoni::ammissibili;
        l.fc = m.tensAmmCls;
        l.puntone = puntoneEn * l.fc;
        l.nodoTirante = nodoTiranteEn * l.fc;
    } else if (normativa::estera(codice)) {
        // ACI 318M-08 A.3.2 eq. and A.5.2 eq., phi 9.3.2.6.
        l.regola = RegolaPuntoni::aci;
        l.fc = m.fck;
        l.nu = calcLambdaACI(m.fctSpecificato, m.fctd, m.fck, m.lambdaCls, codice);
        l.puntone = aci::phiPuntoniTiranti * 0.85 * betaSAci * l.nu * l.fc;
        l.nodoTirante = aci::phiPuntoniTiranti * 0.85 * betaNTiranteAci * l.fc;
    } else {
        // EN 1992-1-1 eqs. 6.56, 6.57N, 6.61.
        l.regola = RegolaPuntoni::eurocodice;
        l.fc = m.fcd;
        l.nu = 1 - convKgcm2MpaEsatta(m.fck) / 250;
        l.puntone = puntoneEn * l.nu * l.fc;
        l.nodoTirante = nodoTiranteEn * l.nu * l.fc;
    }
    // A strut's end takes the smaller of its own stress and its node's (ACI 318M-08 A.3.2).
    l.puntone = std::min({l.puntone, l.nodoPuntoni, l.nodoTirante});
    return l;
}

PuntoniNodi puntoniNodi(const Tirante& t, const DatiTirante& d, const LimitiPuntoni& l)
{
    PuntoniNodi p;
    p.limiti = l;
    p.T = t.T, p.z = t.z, p.a = t.a, p.luce = d.luce, p.k = d.k;
    p.daMomento = t.daMomento;
    p.x = d.k > 0 ? 2 * d.luce / d.k : 0;
    if (!(t.T > 0) || !(t.z > 0) || !(p.x > 0))
        return p;
    p.fatto = true;
    p.theta = std::atan2(t.z, p.x);
    const double s = std::sin(p.theta), co = std::cos(p.theta);
    p.C = t.T / co;
    p.N = 2 * p.C * s;
    // Under the column.
    p.c = d.lunghezzaPilastro, p.b = d.b;
    p.w = p.c / 2 * s + t.a * co;
    p.sPuntone = p.w * p.b > 0 ? p.C / (p.w * p.b) : INFINITY;
    p.sNodo = p.c * p.b > 0 ? p.N / (p.c * p.b) : INFINITY;
    // Over the tie: the soil under the strut's foot, centred on it within the half base.
    const double piede = p.c / 4 + p.x;
    p.h = d.altezza, p.d = d.d, p.B = d.larghezzaBase;
    p.u = std::max(2 * (p.h - p.d), 0.0);
    p.lb = std::max(2 * std::min(piede, d.lunghezzaBase / 2 - piede), 0.0);
    p.w2 = p.lb * s + p.u * co;
    p.sPuntone2 = p.w2 * p.B > 0 ? p.C / (p.w2 * p.B) : INFINITY;
    p.sNodo2 = p.lb * p.B > 0 ? p.C * s / (p.lb * p.B) : INFINITY;
    return p;
}

void scriviPuntoniNodi(const std::array<PuntoniNodi, 2>& p, RisulQuz& r)
{
    std::vector<double> v{versione};
    for (const PuntoniNodi& q : p) {
        v.insert(v.end(), {double(q.fatto), double(q.daMomento), double(static_cast<int>(q.limiti.regola))});
        campi(q, [&](double x) { v.push_back(x); });
    }
    r.aggiunti[nomeLista] = std::move(v);
}

std::optional<std::array<PuntoniNodi, 2>> puntoniNodiDi(const RisulQuz& r)
{
    const auto l = r.aggiunti.find(nomeLista);
    if (l == r.aggiunti.end() || l->second.size() != 1 + 2 * valoriDirezione || l->second[0] != versione)
        return std::nullopt;
    std::array<PuntoniNodi, 2> p;
    const double* x = l->second.data() + 1;
    for (PuntoniNodi& q : p) {
        int32_t fatto = 0, momento = 0, regola = 0;
        if (!risul_aggiunti::intero(x[0], 0, 1, fatto) || !risul_aggiunti::intero(x[1], 0, 1, momento) ||
            !risul_aggiunti::intero(x[2], 0, static_cast<int32_t>(RegolaPuntoni::ammissibili), regola))
            return std::nullopt;
        q.fatto = fatto != 0;
        q.daMomento = momento != 0;
        q.limiti.regola = static_cast<RegolaPuntoni>(regola);
        size_t i = 3;
        campi(q, [&](double& y) { y = x[i++]; });
        x += valoriDirezione;
    }
    return p;
}

std::array<bool, 2> registraPuntoniNodi(RisulQuz& r, const std::array<Tirante, 2>& t,
                                        const std::array<DatiTirante, 2>& d, const LimitiPuntoni& l)
{
    const std::array<PuntoniNodi, 2> p = {puntoniNodi(t[0], d[0], l), puntoniNodi(t[1], d[1], l)};
    scriviPuntoniNodi(p, r);
    return {!p[0].ok(), !p[1].ok()};
}
