// The struts and the nodes of a tall footing's model: see puntoni_nodi.h.
#include "footing/puntoni_nodi.h"

#include "footing/risul_quz.h"
#include "materials/formule_aci.h"
#include "materials/formule_materiali.h"
#include "materials/materiale.h"
#include "materials/unita.h"

#include <algorithm>
#include <cmath>

namespace {

// A node's and a strut's ratios to the node of struts alone: EN 1992-1-1 eq. 6.56 (0.6)
// and eq. 6.61 (k2 = 0.85); ACI 318M-08 A.3.2.2(b) (0.60) and A.5.2.2 (0.80).
constexpr double puntoneEn = 0.6, nodoTiranteEn = 0.85;
constexpr double betaSAci = 0.60, betaNTiranteAci = 0.80;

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

double PuntoniNodi::rapporto() const
{
    auto r = [](double s, double l) { return l > 0 ? s / l : INFINITY; };
    return std::max({r(sPuntone, limiti.puntone), r(sPuntone2, limiti.puntone), r(sNodo, limiti.nodoPuntoni),
                     r(sNodo2, limiti.nodoTirante)});
}

PuntoniNodi puntoniNodi(const ModelloPuntoni& m, int lato, const DatiTirante& d, const LimitiPuntoni& l)
{
    PuntoniNodi p;
    p.limiti = l;
    p.lato = lato;
    const Tirante& t = m.tirante;
    const LatoPuntone& s = m.lati[static_cast<size_t>(lato)];
    p.T = t.T, p.z = t.z, p.a = t.a, p.R = s.R, p.x = s.x;
    if (!m.fatto() || !(t.T > 0) || !(t.z > 0) || !(s.x > 0) || !(s.R > 0))
        return p;
    p.fatto = true;
    p.theta = std::atan2(t.z, s.x);
    const double sn = std::sin(p.theta), co = std::cos(p.theta);
    p.C = t.T / co;
    // Under the column: the part of its real section that carries the side's load.
    p.c = s.c, p.b = s.b;
    p.w = p.c * sn + t.a * co;
    p.sPuntone = p.w * p.b > 0 ? p.C / (p.w * p.b) : INFINITY;
    p.sNodo = p.c * p.b > 0 ? p.R / (p.c * p.b) : INFINITY;
    // Over the tie: the soil under the strut's foot, centred on it within the half base.
    p.piede = s.p + s.x;
    p.meta = lato == 0 ? d.latoMeno : d.latoPiu;
    p.h = d.altezza, p.d = d.d, p.B = d.larghezzaBase;
    p.u = std::max(2 * (p.h - p.d), 0.0);
    p.lb = std::max(2 * std::min(p.piede, p.meta - p.piede), 0.0);
    p.w2 = p.lb * sn + p.u * co;
    p.sPuntone2 = p.w2 * p.B > 0 ? p.C / (p.w2 * p.B) : INFINITY;
    p.sNodo2 = p.lb * p.B > 0 ? p.R / (p.lb * p.B) : INFINITY;
    return p;
}

PuntoniCombinazione puntoniCombinazione(const ModelloPuntoni& m, const DatiTirante& d, const LimitiPuntoni& l)
{
    PuntoniCombinazione r;
    r.modello = m;
    r.puntoni.limiti = l;
    if (!m.fatto())
        return r;
    // The heavier side first, so that it stays where the two come alike to the rounding of
    // the numbers (a column's outline as the archive keeps it is symmetric to 1e-8).
    const int pesante = m.pesante();
    double peggiore = -1;
    for (int lato : {pesante, 1 - pesante}) {
        const PuntoniNodi p = puntoniNodi(m, lato, d, l);
        if (p.fatto && p.rapporto() > peggiore * (1 + 1e-9)) {
            peggiore = p.rapporto();
            r.puntoni = p;
        }
    }
    return r;
}

PuntoniDirezione puntoniDirezione(const std::vector<ModelloPuntoni>& m, const DatiTirante& d, const LimitiPuntoni& l)
{
    PuntoniDirezione r;
    for (const ModelloPuntoni& k : m)
        if (k.compresso)
            r.combinazioni.push_back(puntoniCombinazione(k, d, l));
    return r;
}

bool PuntoniDirezione::falliti() const
{
    return std::any_of(combinazioni.begin(), combinazioni.end(),
                       [](const PuntoniCombinazione& c) { return c.falliti(); });
}

bool PuntoniDirezione::nonVerificati() const
{
    return std::any_of(combinazioni.begin(), combinazioni.end(),
                       [](const PuntoniCombinazione& c) { return !c.verificati(); });
}

const PuntoniCombinazione* PuntoniDirezione::governante() const
{
    const PuntoniCombinazione* g = nullptr;
    for (const PuntoniCombinazione& c : combinazioni)
        if (c.verificati() && (!g || c.puntoni.rapporto() > g->puntoni.rapporto()))
            g = &c;
    return g;
}

void scriviPuntoniNodi(const std::array<PuntoniDirezione, 2>& p, RisulQuz& r)
{
    std::vector<PuntoniRegistrati> v;
    for (size_t k = 0; k < 2; ++k)
        for (const PuntoniCombinazione& c : p[k].combinazioni)
            v.push_back({static_cast<int32_t>(k) + 1, c});
    lista_registrata::scrivi<ListaPuntoniNodi>(r.aggiunti, v);
}

std::optional<std::array<PuntoniDirezione, 2>> puntoniNodiDi(const RisulQuz& r)
{
    const auto v = lista_registrata::leggi<ListaPuntoniNodi>(r.aggiunti);
    if (!v)
        return std::nullopt;
    std::array<PuntoniDirezione, 2> p;
    for (const PuntoniRegistrati& e : *v)
        p[static_cast<size_t>(e.direzione - 1)].combinazioni.push_back(e.puntoni);
    return p;
}

std::array<PuntoniDirezione, 2> registraPuntoniNodi(RisulQuz& r, const std::array<std::vector<ModelloPuntoni>, 2>& m,
                                                    const std::array<DatiTirante, 2>& d, const LimitiPuntoni& l)
{
    const std::array<PuntoniDirezione, 2> p = {puntoniDirezione(m[0], d[0], l), puntoniDirezione(m[1], d[1], l)};
    scriviPuntoniNodi(p, r);
    return p;
}
