/*
 * Finds the hazard of a site by searching a grid of nodes held in memory. pericolositaDaCoordinate
 * starts from the nearest node, steps to its neighbours to build up to four cells, and hands each
 * complete one to interpolaMaglia. There each corner is interpolated in the return period first,
 * and the four results are then averaged by inverse distance. Islands skip the search and use one
 * record directly. Nodes are passed around as indices into the same vector, with -1 for a missing
 * one, so the vector must not change during a search.
 */
#include "seismic/pericolosita_sito.h"

#include "foundation/geometria_piana.h"
#include "foundation/testi.h"
#include "foundation/testo_numeri.h"

#include <algorithm>
#include <cmath>

// The position in this list is the island's index: idIsola keeps a parallel table, so both must be
// reordered or extended together.
const char* const nomiIsole[20] = {
    "Sardegna", "Arcipelago Toscano", "Isole Egadi", "Pantelleria", "Lampedusa",
    "Linosa", "Ponza", "Palmarola", "Zannone", "Ventotene", "Santo Stefano", "Ustica",
    "Tremiti", "Alicudi", "Filicudi", "Panarea", "Stromboli", "Lipari", "Vulcano", "Salina"};

namespace {

constexpr double raggioTerra = 6350.0;
// Larger than half the circumference of the sphere (about 19950 km), so the first node compared
// replaces it.
constexpr double distanzaIniziale = 1000000.0;
constexpr double scostamentoMassimo = 2.0;  // km off the meridian or parallel of C
// About 0.11 km along a meridian; it serves both as the match with a node and as the margin of the
// cell test.
constexpr double toleranzaNodo = 0.001;     // degrees

double radianti(double gradi) { return gradi * M_PI / 180.0; }

// Linear scan with <=, so the later of two equally near nodes wins; an empty grid gives -1.
int nodoPiuVicino(const std::vector<NodoReticolo>& nodi, double lon, double lat)
{
    int migliore = -1;
    double minima = distanzaIniziale;
    for (size_t i = 0; i < nodi.size(); ++i) {
        double d = distanzaGeografica(lon, lat, nodi[i].longitudine, nodi[i].latitudine);
        if (d <= minima) {
            minima = d;
            migliore = static_cast<int>(i);
        }
    }
    return migliore;
}

// The nearest node that passes the offset and direction test.
template <class Passa>
bool cercaVicino(int nodo, const std::vector<NodoReticolo>& nodi, int& indice, Passa passa)
{
    // nodo must be a valid index, since it is used unchecked; callers test for -1 first.
    const NodoReticolo& c = nodi[nodo];
    indice = -1;
    double minima = distanzaIniziale;
    for (size_t i = 0; i < nodi.size(); ++i) {
        // The node itself is left out, otherwise its distance of 0 could make it its own
        // neighbour.
        if (static_cast<int>(i) == nodo || !passa(c, nodi[i]))
            continue;
        double d = distanzaGeografica(c.longitudine, c.latitudine, nodi[i].longitudine,
                                      nodi[i].latitudine);
        if (d <= minima) {
            minima = d;
            indice = static_cast<int>(i);
        }
    }
    return indice >= 0;
}

} // namespace

// Spherical law of cosines; a longitude difference above 180° is taken the short way round, so
// 179° and -179° are 2° apart.
double distanzaGeografica(double lon1, double lat1, double lon2, double lat2)
{
    double l1 = radianti(lon1), f1 = radianti(lat1), l2 = radianti(lon2), f2 = radianti(lat2);
    double dl = std::fabs(l1 - l2);
    if (dl > M_PI)
        dl = 2 * M_PI - dl;
    double c = std::cos(dl) * std::cos(f1) * std::cos(f2) + std::sin(f1) * std::sin(f2);
    // For coincident points rounding can push the cosine just above 1, where acos gives NaN; the
    // cap makes the distance 0.
    return raggioTerra * std::acos(std::min(c, 1.0));
}

double calcolaPeriodoRiferimento(double vitaNominale, double coeffCU, int classeUso,
                                 bool rimuoviLimiti, double& vrMin)
{
    static const double minimi[3][4] = {{35, 35, 35, 35}, {35, 50, 75, 100}, {70, 100, 150, 200}};
    double vr = vitaNominale * coeffCU;
    vrMin = 0.0;
    if (!rimuoviLimiti) {
        // The row depends on the nominal life: below 50, from 50 to below 100, from 100 up. With
        // VN 50, CU 1.5 and class 2 the product is 75 and so is the minimum; with VN 30 and CU 1
        // the 30 is raised to 35.
        int riga = vitaNominale < 50 ? 0 : vitaNominale < 100 ? 1 : 2;
        // The lowest row is the same for every class, so it applies even with no class chosen; in
        // the other rows a missing class leaves the minimum at 0.
        if (riga == 0)
            vrMin = 35;
        else if (classeUso >= 0 && classeUso <= 3)
            vrMin = minimi[riga][classeUso];
    }
    return std::max(vr, vrMin);
}

std::string calcolaTR(const std::string& testoPvr, double vr, bool rimuoviLimiti)
{
    double x = valoreCampo(testoPvr);   // the percentage as typed: a comma is the decimal point
    // Above 100 the logarithm would have a negative argument, so 0 is used to select the fixed 30
    // below. At exactly 100 it is minus infinity and TR becomes 0, which the limits raise to 30.
    double l = x > 100 ? 0.0 : std::log(1 - x / 100);
    // PVR 10 with VR 50 gives 50 / 0.10536 = 474.6, shown as "475".
    double tr = l != 0 ? -vr / l : 30.0;
    if (!rimuoviLimiti)
        tr = std::clamp(tr, 30.0, 2475.0);
    return formatta("%0.0f", tr);
}

bool cercaNodoNordSud(int nodo, int direzione, const std::vector<NodoReticolo>& nodi, int& indice)
{
    return cercaVicino(nodo, nodi, indice, [direzione](const NodoReticolo& c, const NodoReticolo& n) {
        // The second point takes the longitude of n but the latitude of C, so only the sideways
        // offset is measured, not the step north or south.
        if (distanzaGeografica(c.longitudine, c.latitudine, n.longitudine, c.latitudine) >
            scostamentoMassimo)
            return false;
        return direzione == 0 ? n.latitudine > c.latitudine : n.latitudine < c.latitudine;
    });
}

bool cercaNodoEstOvest(int nodo, int direzione, const std::vector<NodoReticolo>& nodi, int& indice)
{
    return cercaVicino(nodo, nodi, indice, [direzione](const NodoReticolo& c, const NodoReticolo& n) {
        // Here the longitude of C is kept, so only the offset from its parallel counts.
        if (distanzaGeografica(c.longitudine, c.latitudine, c.longitudine, n.latitudine) >
            scostamentoMassimo)
            return false;
        return direzione == 2 ? n.longitudine < c.longitudine : n.longitudine > c.longitudine;
    });
}

double interpolaLogaritmica(double p1, double p2, double TR1, double TR2, double TR)
{
    // A straight line between the two points on log-log axes: TR1 returns p1 and TR2 returns p2.
    // Values 1 and 4 at 100 and 400 years give 2 at 200 years. Values and periods must be positive
    // and the two periods different.
    double lp = std::log10(p1) + std::log10(p2 / p1) * std::log10(TR / TR1) / std::log10(TR2 / TR1);
    return std::pow(10.0, lp);
}

bool interpolaPeriodoRitorno(const NodoReticolo& nodo, double TR, double& ag, double& F0,
                             double& TCstar)
{
    // Written as a negation so that a NaN period is refused too; the upper bound also guarantees
    // that the loop below stops inside the table.
    if (!(TR >= periodiRitornoReticolo[0] && TR <= periodiRitornoReticolo[numeroPeriodiReticolo - 1]))
        return false;
    int k = 1;
    // A period equal to a table entry ends the loop there: 475 stops at k = 6, pair 201-475, and
    // yields the node's own value. 30 keeps k = 1.
    while (TR > periodiRitornoReticolo[k])
        ++k;
    double t1 = periodiRitornoReticolo[k - 1], t2 = periodiRitornoReticolo[k];
    ag = interpolaLogaritmica(nodo.ag[k - 1], nodo.ag[k], t1, t2, TR);
    F0 = interpolaLogaritmica(nodo.F0[k - 1], nodo.F0[k], t1, t2, TR);
    TCstar = interpolaLogaritmica(nodo.TCstar[k - 1], nodo.TCstar[k], t1, t2, TR);
    return true;
}

double mediaInversaDistanza(const double distanze[4], const double valori[4])
{
    // A corner at distance 0 would divide by zero below, so its value is returned as it is.
    for (int k = 0; k < 4; ++k)
        if (distanze[k] == 0)
            return valori[k];
    double somma = 0, pesi = 0;
    for (int k = 0; k < 4; ++k) {
        somma += valori[k] / distanze[k];
        pesi += 1 / distanze[k];
    }
    // Distances 2, 4, 4, 4 with values 1, 2, 2, 2 give 2 / 1.25 = 1.6.
    return somma / pesi;
}

// The return value speaks only of the position of the site. A return period outside the table
// still returns true and shows up in calcolato for that limit state alone.
bool interpolaMaglia(bool saltaTest, const int angoli[5], const std::vector<NodoReticolo>& nodi,
                     double lon, double lat, const std::array<double, 4>& TR,
                     PericolositaSito& esito)
{
    if (!saltaTest) {
        double x[4], y[4];
        for (int k = 0; k < 4; ++k) {
            x[k] = nodi[angoli[k]].longitudine;
            y[k] = nodi[angoli[k]].latitudine;
        }
        if (!puntoInPoligono(lon, lat, x, y, 4, toleranzaNodo))
            return false;
    }
    double d[4];
    for (int k = 0; k < 4; ++k) {
        const NodoReticolo& n = nodi[angoli[k]];
        d[k] = distanzaGeografica(lon, lat, n.longitudine, n.latitudine);
        esito.angoli[k] = {n.id, n.longitudine, n.latitudine, d[k]};
    }
    for (int s = 0; s < 4; ++s) {
        double ag[4], f0[4], tc[4];
        bool tutti = true;
        for (int k = 0; k < 4; ++k)
            tutti = interpolaPeriodoRitorno(nodi[angoli[k]], TR[s], ag[k], f0[k], tc[k]) && tutti;
        esito.calcolato[s] = tutti;
        esito.ag[s] = tutti ? mediaInversaDistanza(d, ag) : 0.0;
        esito.F0[s] = tutti ? mediaInversaDistanza(d, f0) : 0.0;
        esito.TCstar[s] = tutti ? mediaInversaDistanza(d, tc) : 0.0;
    }
    return true;
}

bool pericolositaDaCoordinate(const std::vector<NodoReticolo>& nodi, double lon, double lat,
                              const std::array<double, 4>& TR, PericolositaSito& esito)
{
    int c = nodoPiuVicino(nodi, lon, lat);
    if (c < 0)
        return false;
    if (std::fabs(lon - nodi[c].longitudine) <= toleranzaNodo &&
        std::fabs(lat - nodi[c].latitudine) <= toleranzaNodo) {
        // The node stands in for all four corners, so the mean returns its own values; the
        // containment test is skipped because such a cell has no area.
        const int angoli[5] = {c, c, c, c, c};
        return interpolaMaglia(true, angoli, nodi, lon, lat, TR, esito);
    }
    // The diagonal nodes start at -1 because their searches run only if the north or south node
    // exists; the other four are set by the searches in any case.
    int n, s, w, e, nw = -1, ne = -1, sw = -1, se = -1;
    cercaNodoNordSud(c, 0, nodi, n);
    cercaNodoNordSud(c, 1, nodi, s);
    cercaNodoEstOvest(c, 2, nodi, w);
    cercaNodoEstOvest(c, 3, nodi, e);
    if (n >= 0) {
        cercaNodoEstOvest(n, 2, nodi, nw);
        cercaNodoEstOvest(n, 3, nodi, ne);
    }
    if (s >= 0) {
        cercaNodoEstOvest(s, 2, nodi, sw);
        cercaNodoEstOvest(s, 3, nodi, se);
    }
    // Corners follow one another around the edge of each cell, as the polygon test needs.
    const int maglie[4][5] = {{n, nw, w, c, n}, {n, c, e, ne, n}, {c, w, sw, s, c}, {c, s, se, e, c}};
    bool trovato = false;
    for (const auto& m : maglie) {
        // The corners are checked before interpolaMaglia uses them as indices. A later cell that
        // contains the site overwrites esito; one that fails the test leaves the earlier result in
        // place.
        if (std::all_of(m, m + 4, [](int i) { return i >= 0; }) &&
            interpolaMaglia(false, m, nodi, lon, lat, TR, esito))
            trovato = true;
    }
    return trovato;
}

void pericolositaIsola(const NodoReticolo& nodo, const std::array<double, 4>& TR,
                       PericolositaSito& esito)
{
    esito.angoli = {};
    for (int s = 0; s < 4; ++s) {
        esito.calcolato[s] = interpolaPeriodoRitorno(nodo, TR[s], esito.ag[s], esito.F0[s],
                                                     esito.TCstar[s]);
        // A refused period writes nothing, so values left from an earlier call are cleared here.
        if (!esito.calcolato[s])
            esito.ag[s] = esito.F0[s] = esito.TCstar[s] = 0.0;
    }
}

int32_t idIsola(int indice)
{
    // Several islands share a record: indices 11 and 12, Ustica and Tremiti, both give 3.
    static const int32_t gruppi[20] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5};
    return indice >= 0 && indice < 20 ? gruppi[indice] : 0;
}
