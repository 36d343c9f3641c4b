// How the two struts of a tall footing's direction share a combination's load: see
// modello_puntoni.h.
#include "footing/modello_puntoni.h"

#include <algorithm>
#include <cmath>

namespace {

// The centric model where the struts' cannot be made: T z = max(N l / 8, M').
void tiranteCentrato(ModelloPuntoni& m, const DatiTirante& d)
{
    const double centrato = d.luce * m.N / 8;
    m.tirante = tiranteSulMomento(std::max(centrato, m.Mfaccia), m.Mfaccia > centrato, d);
}

// A strut whose foot leaves its half of the base: neither the struts' model nor the centric
// one holds all the loads, and the tie takes the larger, T z = max(R x, N l / 8, M'), so that
// no model gives a smaller tie than the one the struts would need (R x the heavier side's,
// before a face moment leans it).
void tiranteSulLatoSicuro(ModelloPuntoni& m, double Rx, const DatiTirante& d)
{
    const double centrato = d.luce * m.N / 8, A = std::max({Rx, centrato, m.Mfaccia});
    m.tirante = tiranteSulMomento(A, m.Mfaccia > std::max(Rx, centrato), d);
}

// The side's load from the soil's half and the part of the column above it, the column's
// cut at u: the side towards + from u to the compressed part's end x1, the side towards -
// from its start x0 to u; their resultants out from the axis (verso +1 or -1).
LatoPuntone lato(const BloccoLineare& terreno, const PressioniPilastro& pilastro, const PilastroLungoTirante& sezione,
                 double u, double mezzaBase, double verso)
{
    LatoPuntone l;
    const double t0 = verso > 0 ? 0 : -mezzaBase, t1 = verso > 0 ? mezzaBase : 0;
    l.R = terreno.forza(t0, t1);
    const double p0 = verso > 0 ? u : pilastro.x0, p1 = verso > 0 ? pilastro.x1 : u;
    const double parte = pilastro.forza(p0, p1);
    if (l.R > 0)
        l.s = verso * terreno.momento(t0, t1) / l.R;
    if (parte > 0)
        l.p = verso * pilastro.momento(p0, p1) / parte;
    l.c = p1 - p0;
    l.b = l.c > 0 ? sezione.areaTra(p0, p1) / l.c : 0;
    l.sigmaInterno = pilastro.sigma(u);
    l.sigmaEsterno = pilastro.sigma(verso > 0 ? pilastro.x1 : pilastro.x0);
    return l;
}

}  // namespace

std::array<double, 2> momentiPilastro(double Mx, double My, double Tx, double Ty, double h)
{
    return {h * Tx + 100 * My, h * Ty - 100 * Mx};
}

ModelloPuntoni modelloPuntoni(const CaricoTirante& c, int dir, const DatiTirante& d)
{
    ModelloPuntoni m;
    const size_t k = dir == 1 ? 0 : 1;
    m.id = c.id;
    m.N = c.N;
    m.M = c.M[k];
    m.Mfaccia = c.Mfaccia[k];
    if (!(d.luce > 0.1))
        return m;
    if (!(m.N > 0)) {
        // No column load to carry: the tie takes the face moment where it sags.
        const double A = std::max(m.Mfaccia, 0.0);
        m.tirante = tiranteSulMomento(A, A > 0, d);
        return m;
    }
    m.compresso = true;
    if (!(d.pilastro.area > 0)) {
        m.mancante = ModelloMancante::sezioneIgnota;
        tiranteCentrato(m, d);
        return m;
    }
    const auto terreno = bloccoSenzaTrazione(m.N, m.e(), -d.latoMeno, d.latoPiu);
    const auto pilastro = pressioniSenzaTrazione(d.pilastro, m.N, m.e());
    if (!terreno || !pilastro) {
        m.mancante = !pilastro ? ModelloMancante::pilastroAperto : ModelloMancante::fuoriBase;
        tiranteCentrato(m, d);
        return m;
    }
    m.terreno = *terreno;
    m.pilastro = {pilastro->x0, pilastro->x1, pilastro->sigma(pilastro->x0), pilastro->sigma(pilastro->x1)};
    // The column's part under the side towards + carries that side's soil, from its edge.
    const double Rpiu = terreno->forza(0, d.latoPiu);
    const double u = pilastro->taglioDaFine(std::min(Rpiu, m.N));
    m.lati[0] = lato(*terreno, *pilastro, d.pilastro, u, d.latoMeno, -1);
    m.lati[1] = lato(*terreno, *pilastro, d.pilastro, u, d.latoPiu, 1);
    // Each foot under its soil's resultant: the model in equilibrium at the section through
    // the column's axis (EN 1992-1-1 5.6.4; ACI 318M-08 A.2).
    for (LatoPuntone& l : m.lati)
        l.x = l.s - l.p;
    const LatoPuntone& forte = m.lati[static_cast<size_t>(m.pesante())];
    // A column on the base's edge whose stresses and the soil's are one triangle from that
    // edge (the same length 3 (c/2 - e)) has s = p on both sides: the struts do not lean
    // out, and the rounding alone would put x either side of 0, a footing and its mirror
    // image one with a tie of nothing and one on the centric model.
    const double dritto = 1e-9 * (d.latoMeno + d.latoPiu);
    if (!(m.lati[0].R > 0) || !(m.lati[1].R > 0))
        m.mancante = ModelloMancante::unSoloLato;
    else if (!(m.lati[0].x > dritto) || !(m.lati[1].x > dritto))
        m.mancante = ModelloMancante::piedeInterno;
    if (m.mancante != ModelloMancante::nessuno) {
        tiranteCentrato(m, d);
        return m;
    }
    // The heavier side's R x, which the lighter side's equals.
    const double Rx = forte.R * forte.x;
    m.tirante = tiranteSulMomento(std::max(Rx, m.Mfaccia), m.Mfaccia > Rx, d);
    if (m.tirante.daMomento && m.tirante.z > 0)
        for (LatoPuntone& l : m.lati)
            l.x = m.tirante.T * m.tirante.z / l.R;
    // Each foot stands on its own half of the base.
    const double meta[2] = {d.latoMeno, d.latoPiu};
    for (size_t i = 0; i < 2; ++i) {
        const double piede = m.lati[i].p + m.lati[i].x;
        if (!(piede > 0 && piede < meta[i])) {
            m.mancante = ModelloMancante::piedeFuori;
            tiranteSulLatoSicuro(m, Rx, d);
            break;
        }
    }
    return m;
}

std::vector<ModelloPuntoni> modelliPuntoni(const std::vector<CaricoTirante>& c, int dir, const DatiTirante& d)
{
    std::vector<ModelloPuntoni> m;
    m.reserve(c.size());
    for (const CaricoTirante& k : c)
        m.push_back(modelloPuntoni(k, dir, d));
    return m;
}

const ModelloPuntoni* tiranteMassimo(const std::vector<ModelloPuntoni>& m)
{
    const ModelloPuntoni* g = nullptr;
    for (const ModelloPuntoni& k : m)
        if (!g || k.tirante.T > g->tirante.T)
            g = &k;
    return g;
}
