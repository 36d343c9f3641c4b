// The load-independent part of one control perimeter: outline, cut by the base, lengths
// u and u* in closed form, enclosed area and centroid (clipped where the base cuts the
// region).
#include "footing/geometria_perimetro.h"

#include "footing/dati_perim_punz.h"
#include "footing/base_ridotta.h"
#include "footing/lati_base.h"
#include "footing/regione_al_bordo.h"
#include "footing/regioni_tratti.h"
#include "foundation/inviluppo_convesso.h"
#include "sections/forma_sez.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace {
constexpr double pi = std::numbers::pi;

bool rettangolo(const DatiPerimPunz& b)
{
    return b.tipoPilastro == sezRettangolare || b.tipoPilastro == sezRettangolareCava;
}

bool cerchio(const DatiPerimPunz& b)
{
    return b.tipoPilastro == sezCircolare || b.tipoPilastro == sezCircolareCava;
}

// The outline cut by the base; the stretches of the whole outline go into tutto.
void costruisci(double a, const DatiPerimPunz& b, const LatiBase& lati, GeometriaPerimetro& g, Tratti& tutto)
{
    if (cerchio(b)) {
        double xc, yc, area;
        baricentroPoligono(b.pilastro, xc, yc, area);
        g.contorno = contornoCircolare(a, xc, yc, b.raggioPilastro);
    } else {
        g.contorno = contornoControllo(b.modoU0, b.pilastro, a, b.diagnostiche);
    }
    tutto = trattiContorno(g.contorno);
    g.tratti = trattiInterni(tutto, b.base, lati.rette, g.tuttiInterni);
}

// Length of the perimeter inside the base cut short along the touched edges.
double lunghezzaNelTaglio(const Tratti& tutto, const Punti& tagliata)
{
    bool tutti;
    return lunghezzaTratti(trattiInterni(tutto, tagliata, tutti));
}

// The closed forms of an edge or corner column hold while the perimeter keeps clear of
// the edges the column does not stand on; one that reaches a further edge (a column near
// three edges, EN 1992-1-1 6.4.2(4), Fig. 6.15) is what the base leaves of it, measured.
// One that lies along a further edge, to the tolerance the measuring drops a stretch by,
// is measured too: the stretch on the edge is not counted, whichever side of it the
// rounding puts the perimeter.
bool liberoDaAltriBordi(double a, const DatiPerimPunz& b)
{
    if (a <= 0 || b.base.n() < 2)
        return true;
    for (int j = 0; j + 1 < b.base.n(); ++j) {
        bool toccato = j < static_cast<int>(b.bordiToccati.size()) && b.bordiToccati[j];
        if (!toccato && luceDalBordo(b.pilastro, b.base, j) <= a + tolleranzaTratti)
            return false;
    }
    return true;
}

// The column stands on every edge its class puts it at, to the tolerance the measuring
// drops a stretch by: the closed forms of an edge or corner column hold. A column near
// an edge, off it, has perimeters that run on to the edge: they are measured.
bool sulBordo(const DatiPerimPunz& b)
{
    for (int j = 0; j + 1 < b.base.n() && j < static_cast<int>(b.bordiToccati.size()); ++j)
        if (b.bordiToccati[j] && luceDalBordo(b.pilastro, b.base, j) > tolleranzaTratti)
            return false;
    return true;
}

// The two questions above for the perimeter at a, asked for it and again for each of its
// twins: each worked once a perimeter, when first asked.
class BordiDelPerimetro {
public:
    BordiDelPerimetro(double a, const DatiPerimPunz& b) : a(a), b(b) {}
    bool liberi()
    {
        if (!libero)
            libero = liberoDaAltriBordi(a, b);
        return *libero;
    }
    bool pilastroSulBordo()
    {
        if (!su)
            su = sulBordo(b);
        return *su;
    }

private:
    double a;
    const DatiPerimPunz& b;
    std::optional<bool> libero, su;
};

// u in closed form where the position allows it; -1 asks for the numeric length.
double lunghezzaChiusa(double a, const DatiPerimPunz& b, const GeometriaPerimetro& g, BordiDelPerimetro& bordi)
{
    double cx = b.cx, cy = b.cy, d = b.d, R = b.raggioPilastro;
    bool u0 = b.modoU0;
    switch (b.posizione) {
    case pilastroInterno:
        if (!g.tuttiInterni)
            return -1;
        if (rettangolo(b))
            return 2 * (cx + cy) + 2 * pi * a;
        if (cerchio(b))
            return 2 * pi * (R + a);
        return g.contorno.lunghezza;
    case pilastroBordo:
        if (!rettangolo(b) || !bordi.liberi() || (!u0 && !bordi.pilastroSulBordo()))
            return -1;
        return u0 ? std::min(2 * cy + cx, 3 * d + cx) : pi * a + 2 * cy + cx;
    case pilastroAngolo:
        if (!rettangolo(b) || !bordi.liberi() || (!u0 && !bordi.pilastroSulBordo()))
            return -1;
        return u0 ? std::min(cx + cy, 3 * d) : pi / 2 * a + cx + cy;
    case pilastroDueBordiOpposti:
        return rettangolo(b) ? 2 * cx : cerchio(b) ? 4 * R : -1;
    case pilastroTreBordi:
        return rettangolo(b) ? cx : cerchio(b) ? 2 * R : -1;
    case pilastroTuttiBordi:
        return 0;
    default:
        return -1;
    }
}

// u* of an edge or corner column (EN 1992-1-1 Fig. 6.20): the legs along the free edges
// reach at most min(1.5 d, c/2) from the inner face. 0 when the base needed no cut.
double lunghezzaRidotta(double a, const DatiPerimPunz& b, const Tratti& tutto, BordiDelPerimetro& bordi)
{
    const Punti* tagliata = baseRidotta(b);
    if (!tagliata)
        return 0;
    double cx = b.cx, cy = b.cy, d = b.d, R = b.raggioPilastro;
    bool rett = rettangolo(b), cerc = cerchio(b);
    bool chiusa = rett && bordi.liberi() && bordi.pilastroSulBordo();
    switch (b.posizione) {
    case pilastroBordo:
        if (chiusa)
            return pi * a + 2 * std::min(1.5 * d, 0.5 * cy) + cx;
        break;
    case pilastroAngolo:
        if (chiusa)
            return pi / 2 * a + std::min(1.5 * d, 0.5 * cy) + std::min(1.5 * d, 0.5 * cx);
        break;
    case pilastroDueBordiOpposti:
        if (rett || cerc)
            return rett ? 2 * cx : 4 * R;
        break;
    case pilastroTreBordi:
        if (rett || cerc)
            return rett ? cx : 2 * R;
        break;
    case pilastroTuttiBordi:
        return 0;
    }
    return lunghezzaNelTaglio(tutto, *tagliata);
}

double lunghezzaNumerica(const DatiPerimPunz& b, const GeometriaPerimetro& g,
                         const Tratti& tutto)
{
    if (!b.modoU0)
        return lunghezzaTratti(g.tratti);
    Punti tagliata;
    tagliaBaseBordi(0, b.d, b.pilastro, b.base, b.bordiToccati, tagliata);
    return lunghezzaNelTaglio(tutto, tagliata);
}

// The region inside the perimeter lies whole inside the base when the whole perimeter
// does and no base corner reaches into the box round it (each arc's whole circle).
bool regioneIntera(const Tratti& tutto, const Punti& base, bool tuttiInterni)
{
    if (!tuttiInterni)
        return false;
    double xMin = 1e300, xMax = -1e300, yMin = 1e300, yMax = -1e300;
    auto includi = [&](double x, double y, double r) {
        xMin = std::min(xMin, x - r), xMax = std::max(xMax, x + r);
        yMin = std::min(yMin, y - r), yMax = std::max(yMax, y + r);
    };
    for (const TrattoPerimetro& t : tutto) {
        includi(t.x1, t.y1, 0);
        if (t.r > 0)
            includi(t.xc, t.yc, t.r);
    }
    for (int j = 0; j < base.n(); ++j)
        if (base.x[j] >= xMin && base.x[j] <= xMax && base.y[j] >= yMin && base.y[j] <= yMax)
            return false;
    return true;
}

// Area inside the perimeter and the base, over which the soil reaction is deducted, and
// its centroid: in closed form when the base leaves the region whole, else clipped.
void areaInterna(double a, const DatiPerimPunz& b, const LatiBase& lati, const Tratti& tutto, GeometriaPerimetro& g)
{
    double area = 0;
    g.baricentro = {0, 0};
    if (!regioneIntera(tutto, b.base, g.tuttiInterni)) {
        areaComune(tutto, b.base, lati, area, g.baricentro[0], g.baricentro[1]);
        g.area = area;
        return;
    }
    areaRegione(tutto, area, g.baricentro[0], g.baricentro[1]);
    if (b.posizione == pilastroInterno) {
        if (rettangolo(b))
            area = pi * a * a + b.cx * b.cy + 2 * b.cx * a + 2 * b.cy * a;
        else if (cerchio(b))
            area = pi * (b.raggioPilastro + a) * (b.raggioPilastro + a);
    }
    g.area = std::fabs(area);
}

// Unit normal of a closed polygon's side i (from point i to i + 1), pointing out of it.
void normaleUscente(const Punti& p, int i, double& nx, double& ny)
{
    double xG, yG, area;
    baricentroPoligono(p, xG, yG, area);
    // Clockwise (positive area here): the outside lies to the left of each side.
    const double verso = area < 0 ? -1 : 1;
    const double dx = p.x[i + 1] - p.x[i], dy = p.y[i + 1] - p.y[i], l = std::hypot(dx, dy);
    nx = l > 0 ? -dy / l * verso : 0;
    ny = l > 0 ? dx / l * verso : 0;
}

// u0 measured in a base: the column's outline within it, less what EN 1992-1-1 6.4.5(3)
// leaves out along the edges the column touches in it (the face on the edge, and beyond
// 1.5 d from its inner face). A straight face that looks towards such an edge counts by
// how little it faces it, 1 - cos of the angle between its outward normal and the one of
// the edge: nothing for a face along the edge, the whole of one across it; so that a
// rectangle turned by a small angle has the u0 of the one not turned, and no face counts
// for more than its length.
double u0Misurato(const DatiPerimPunz& b, const Punti& base)
{
    std::vector<uint8_t> bordi;
    int indice;
    posizionePilastro(b.pilastro, base, bordi, indice);
    GeometriaPerimetro g;
    Tratti tutto;
    DatiPerimPunz c = b;
    c.base = base;
    costruisci(0, c, latiBase(base), g, tutto);
    Punti tagliata;
    tagliaBaseBordi(0, b.d, b.pilastro, base, bordi, tagliata);
    bool tutti;
    double xG, yG, areaPilastro;
    baricentroPoligono(b.pilastro, xG, yG, areaPilastro);
    const double verso = areaPilastro < 0 ? -1 : 1;
    double u = 0;
    for (const TrattoPerimetro& t : trattiInterni(tutto, tagliata, tutti)) {
        double peso = 1;
        const double dx = t.x2 - t.x1, dy = t.y2 - t.y1, l = std::hypot(dx, dy);
        if (t.r == 0 && l > 0) {
            const double nx = -dy / l * verso, ny = dx / l * verso;
            for (int j = 0; j + 1 < base.n() && j < static_cast<int>(bordi.size()); ++j) {
                if (!bordi[j])
                    continue;
                double ex, ey;
                normaleUscente(base, j, ex, ey);
                peso *= 1 - std::max(0.0, nx * ex + ny * ey);
            }
        }
        u += peso * t.lunghezza();
    }
    return u;
}

// Along the column (EN 1992-1-1 6.4.5(3)) the strip between the column and an edge it stands
// on carries no shear: u0 is measured in the base taken back to the column along its near
// edges. A column off a near edge by the weight w of its gap (0 on the edge, 1 at the limit
// of the near edges) takes (1 - w) of that length and w of the one with the strip to that
// edge counted, edge by edge: from the edge column's u0 on the edge to the whole outline
// where the edge is no longer near, with no step between.
void perimetroU0(const DatiPerimPunz& b, GeometriaPerimetro& g)
{
    DatiPerimPunz alFilo = b;
    alFilo.base = b.baseAlFilo;
    alFilo.bordiToccati = b.bordiAlFilo;
    alFilo.baseAlFilo.svuota();
    costruisciGeometria(0, alFilo, g);
    // A rectangle along the frame's axes, or a circle, in closed form or measured as it
    // stands; any other outline by its faces.
    const bool misurato = !rettangolo(b) && !cerchio(b);
    if (misurato && g.u > 0)
        g.u = u0Misurato(b, b.baseAlFilo);
    if (b.base.n() != 5)
        return;
    std::vector<int> staccati;
    std::vector<double> pesi;
    for (int j = 0; j < 4; ++j) {
        const double w = pesoStaccato(b.pilastro, b.base, j, b.d);
        if (w > 0 && bordoVicino(luceDalBordo(b.pilastro, b.base, j), luceDalBordo(b.pilastro, b.base, (j + 2) % 4), b.d)) {
            staccati.push_back(j);
            pesi.push_back(w);
        }
    }
    if (staccati.empty() || !(g.u > 0))
        return;
    const unsigned tutti = (1u << staccati.size()) - 1;
    unsigned tuttiBordi = 0;
    for (int j : staccati)
        tuttiBordi |= 1u << j;
    double u = 0;
    std::vector<TermineU0> termini;
    for (unsigned s = 0; s <= tutti; ++s) {
        double peso = 1;
        unsigned bordi = 0;
        for (size_t k = 0; k < staccati.size(); ++k) {
            const bool indietro = s & (1u << k);
            peso *= indietro ? 1 - pesi[k] : pesi[k];
            if (indietro)
                bordi |= 1u << staccati[k];
        }
        if (!(peso > 0))
            continue;
        double l = g.u;
        if (s != tutti) {
            Punti base;
            baseSulPilastro(b.pilastro, b.base, b.d, base, bordi);
            l = u0Misurato(b, base);
        }
        u += peso * l;
        termini.push_back({tuttiBordi, bordi, peso, l});
    }
    g.u = u;
    g.terminiU0 = std::move(termini);
}

// The stretches inside the base in runs, each from the base outline back to it; a run
// that ends where the first one starts goes on into it (the outline is closed).
std::vector<Tratti> catene(const Tratti& tratti)
{
    constexpr double giunto = 1e-6;
    std::vector<Tratti> c;
    for (const TrattoPerimetro& t : tratti) {
        if (c.empty() || std::hypot(t.x1 - c.back().back().x2, t.y1 - c.back().back().y2) > giunto)
            c.emplace_back();
        c.back().push_back(t);
    }
    if (c.size() > 1 && std::hypot(c.front().front().x1 - c.back().back().x2,
                                   c.front().front().y1 - c.back().back().y2) <= giunto) {
        c.back().insert(c.back().end(), c.front().begin(), c.front().end());
        c.erase(c.begin());
    }
    return c;
}

// The base edge the point lies on (a run's end: where the base cut the outline, or where a
// stretch along an edge was left out), -1 none.
int latoDelPunto(const Punti& base, double x, double y)
{
    int lato = -1;
    double vicino = 2 * tolleranzaTratti;
    for (int j = 0; j + 1 < base.n(); ++j) {
        const double dx = base.x[j + 1] - base.x[j], dy = base.y[j + 1] - base.y[j], l2 = dx * dx + dy * dy;
        if (!(l2 > 0))
            continue;
        const double f = std::clamp(((x - base.x[j]) * dx + (y - base.y[j]) * dy) / l2, 0.0, 1.0);
        const double e = std::hypot(x - base.x[j] - f * dx, y - base.y[j] - f * dy);
        if (e < vicino)
            vicino = e, lato = j;
    }
    return lato;
}

// A control perimeter surrounds the column, or runs from one base edge to another round it
// (EN 1992-1-1 6.4.2, Fig. 6.13 and 6.15). A run of the outline from one base edge to the
// next that, with the two edges back to their common corner, closes a region without the
// column is a piece of it the base cuts off near that corner. Whether all that lies inside
// the base is such pieces: then there is no control perimeter at that distance, nor a
// length, beta or vEd an engineer could check.
bool soloPezziTagliati(const DatiPerimPunz& b, const Tratti& tratti)
{
    const int nLati = b.base.n() - 1;
    if (nLati < 3 || tratti.empty())
        return false;
    double xP, yP, areaP;
    baricentroPoligono(b.pilastro, xP, yP, areaP);
    for (const Tratti& c : catene(tratti)) {
        const TrattoPerimetro &primo = c.front(), &ultimo = c.back();
        const int l1 = latoDelPunto(b.base, primo.x1, primo.y1), l2 = latoDelPunto(b.base, ultimo.x2, ultimo.y2);
        int spigolo = -1;
        if (l1 >= 0 && l2 >= 0 && l1 != l2)
            spigolo = (l1 + 1) % nLati == l2 ? l2 : (l2 + 1) % nLati == l1 ? l1 : -1;
        if (spigolo < 0)
            return false;
        Tratti chiuso = c;
        const double xK = b.base.x[spigolo], yK = b.base.y[spigolo];
        for (TrattoPerimetro t : {TrattoPerimetro{ultimo.x2, ultimo.y2, xK, yK}, TrattoPerimetro{xK, yK, primo.x1, primo.y1}})
            if (t.lunghezza() > 0)
                chiuso.push_back(t);
        if (dentroRegione(chiuso, xP, yP))
            return false;
    }
    return true;
}

// The convex outline round the points, clockwise and closed; the points to a nanometre, so
// that a point and its projection that meet do not leave a side of no length.
Punti involucroConvesso(std::vector<Punto2D> q)
{
    for (Punto2D& v : q)
        v = {std::round(v.x * 1e6) / 1e6 + 0.0, std::round(v.y * 1e6) / 1e6 + 0.0};
    const std::vector<Punto2D> h = inviluppoConvesso(std::move(q));
    Punti p;
    p.x.reserve(h.size() + 1);
    p.y.reserve(h.size() + 1);
    if (h.size() < 3) {
        for (const Punto2D& v : h)
            p.aggiungi(v.x, v.y);
    } else {
        // Anticlockwise as built: read backwards.
        for (auto it = h.rbegin(); it != h.rend(); ++it)
            p.aggiungi(it->x, it->y);
    }
    p.chiudi();
    return p;
}

// What the control perimeter of EN 1992-1-1 Fig. 6.15 towards the given edges of the base
// (one, or two that meet) runs round, and how far from it: straight from the column's sides
// to each edge, round the column at a (6.4.2(4)), it is the outline at a round the column
// taken out to those edges, and to their corner; a circular column's is the outline at its
// radius plus a round its centre taken out alike.
struct NucleoFig615 {
    Punti involucro;
    double r = 0;
};

// None where an edge has no length.
std::optional<NucleoFig615> nucleoVersoIBordi(double a, const DatiPerimPunz& b, VersoCandidato verso)
{
    std::vector<Punto2D> q;
    // The column's points, their feet on each of two edges and the corner.
    q.reserve(3 * static_cast<size_t>(std::max(b.pilastro.n(), 1)) + 1);
    double r = a;
    if (cerchio(b)) {
        double xc, yc, area;
        baricentroPoligono(b.pilastro, xc, yc, area);
        q.push_back({xc, yc});
        r += b.raggioPilastro;
    } else {
        for (int k = 0; k + 1 < b.pilastro.n(); ++k)
            q.push_back({b.pilastro.x[k], b.pilastro.y[k]});
    }
    const size_t nPilastro = q.size();
    for (int j : {verso.primo, verso.secondo}) {
        if (j < 0)
            continue;
        const double x1 = b.base.x[j], y1 = b.base.y[j], dx = b.base.x[j + 1] - x1, dy = b.base.y[j + 1] - y1;
        const double l2 = dx * dx + dy * dy;
        if (!(l2 > 0))
            return std::nullopt;
        for (size_t k = 0; k < nPilastro; ++k) {
            const double f = ((q[k].x - x1) * dx + (q[k].y - y1) * dy) / l2;
            q.push_back({x1 + f * dx, y1 + f * dy});
        }
    }
    // Two edges: their common corner, where the second begins.
    if (verso.secondo >= 0)
        q.push_back({b.base.x[verso.secondo], b.base.y[verso.secondo]});
    return NucleoFig615{involucroConvesso(std::move(q)), r};
}

// That perimeter; none where an edge has no length.
Tratti trattiVersoIBordi(double a, const DatiPerimPunz& b, VersoCandidato verso)
{
    const std::optional<NucleoFig615> n = nucleoVersoIBordi(a, b, verso);
    return n ? trattiAttornoConvesso(n->involucro, n->r) : Tratti{};
}

// One of the clause's candidates: its runs inside the base, its whole outline, its length.
struct Candidato {
    VersoCandidato verso;
    Tratti interni, tutto;
    double u = 0;
};

Candidato candidatoFig615(double a, const DatiPerimPunz& b, VersoCandidato verso)
{
    Candidato c;
    c.verso = verso;
    c.tutto = trattiVersoIBordi(a, b, verso);
    bool tutti;
    c.interni = trattiInterni(c.tutto, b.base, tutti);
    c.u = soloPezziTagliati(b, c.interni) ? 0 : lunghezzaTratti(c.interni);
    return c;
}

// How much longer than the shortest a perimeter may be and still be as short: to the
// millimetre the outline is measured to (tolleranzaTratti).
double fasciaPari(double minimo)
{
    return std::max(1e-9 * minimo, tolleranzaTratti);
}

// The candidates of one perimeter asked for so far: the outlines they run round, and the
// shortest length (not positive: none yet).
struct CandidatiChiesti {
    std::vector<Punti> involucri;
    double minimo = 0;
};

// The perimeter of Fig. 6.15 towards the given edges, where it goes round the column.
// One round the same outline as a candidate before it, to the last bit, is that candidate
// again (a column on an edge: towards that edge and the next the outline is the one towards
// the next edge alone): as short, it is neither kept before it nor a twin of its own, being
// the one kept or its twin already. One longer than the shortest so far by more than the
// band is longer still than the shortest of all (the band does not widen as the shortest
// falls): it is neither kept nor a twin, and whether it goes round the column at all (the
// costly test of its pieces) is not asked.
void aggiungiFig615(double a, const DatiPerimPunz& b, const LatiBase& lati, VersoCandidato verso,
                    std::vector<Candidato>& candidati, CandidatiChiesti& chiesti)
{
    std::optional<NucleoFig615> nucleo = nucleoVersoIBordi(a, b, verso);
    if (!nucleo)
        return;
    for (const Punti& p : chiesti.involucri)
        if (stessiBit(p, nucleo->involucro))
            return;
    Candidato c;
    c.verso = verso;
    c.tutto = trattiAttornoConvesso(nucleo->involucro, nucleo->r);
    chiesti.involucri.push_back(std::move(nucleo->involucro));
    double& minimo = chiesti.minimo;
    bool tutti;
    c.interni = trattiInterni(c.tutto, b.base, lati.rette, tutti);
    const double u = lunghezzaTratti(c.interni);
    if (minimo > 0 && u - minimo > fasciaPari(minimo))
        return;
    c.u = soloPezziTagliati(b, c.interni) ? 0 : u;
    if (!(c.u > 0))
        return;
    if (!(minimo > 0) || c.u < minimo)
        minimo = c.u;
    candidati.push_back(std::move(c));
}

// The edges of the base towards which Fig. 6.15's perimeter at a is asked for: those the
// column stands on or near, and every edge near in EN 1992-1-1 6.4.2(1) and (4): one the
// basic control perimeter at 2d crosses, or, for a perimeter farther out, its own outline
// at a. Every such edge, whatever lies across the base from it: of two candidates the
// shorter is taken, and a footing and its mirror image have the same candidates. Gaps to
// the micrometre; an edge at a or 2d off touches the outline, not crosses it.
std::vector<uint8_t> bordiAttraversati(double a, const DatiPerimPunz& b)
{
    const int nLati = b.base.n() - 1;
    std::vector<uint8_t> bordi(static_cast<size_t>(std::max(nLati, 0)), 0);
    const double limite = std::round(std::max(2 * b.d, a) * 1e3);
    for (int j = 0; j < nLati; ++j) {
        const bool vicino = j < static_cast<int>(b.bordiToccati.size()) && b.bordiToccati[j];
        bordi[static_cast<size_t>(j)] = vicino || std::round(luceDalBordo(b.pilastro, b.base, j) * 1e3) < limite;
    }
    return bordi;
}

// EN 1992-1-1 6.4.2(4) takes Fig. 6.15's perimeter for a column near an edge or a corner
// where it is the shorter: the candidates are the basic outline cut by the base (already
// in g), Fig. 6.15's towards each near edge and towards each corner whose two edges are
// both near. The shortest is kept; those as short as it, to the millimetre the outline is
// measured to (tolleranzaTratti), are its twins: no footing tells them apart, and a hair
// off a footing's symmetry does not drop the worse of a mirrored pair. The basic outline
// among them is the one kept (on an edge the perimeter towards it is the outline itself,
// and the closed form stays). The whole outline of the one kept goes into tutto, of each
// twin into its region. Whether one of Fig. 6.15's was taken.
bool presoIlPiuCortoFig615(double a, const DatiPerimPunz& b, const LatiBase& lati, GeometriaPerimetro& g,
                           Tratti& tutto)
{
    const int nLati = b.base.n() - 1;
    const std::vector<uint8_t> vicini = bordiAttraversati(a, b);
    auto vicino = [&](int j) { return vicini[static_cast<size_t>(j)] != 0; };
    std::vector<Candidato> candidati;
    CandidatiChiesti chiesti;
    chiesti.minimo = g.u;
    for (int j = 0; j < nLati; ++j) {
        const int k = (j + 1) % nLati;
        if (vicino(j))
            aggiungiFig615(a, b, lati, {j, -1}, candidati, chiesti);
        if (vicino(j) && vicino(k))
            aggiungiFig615(a, b, lati, {j, k}, candidati, chiesti);
    }
    double minimo = g.u;
    Candidato* corto = nullptr;
    for (Candidato& c : candidati)
        if (!(minimo > 0) || c.u < minimo)
            minimo = c.u, corto = &c;
    if (!(minimo > 0))
        return false;
    auto pari = [&](double u) { return u > 0 && u - minimo <= fasciaPari(minimo); };
    // The basic outline among the shortest: kept, Fig. 6.15's as short are its twins.
    const bool preso = !pari(g.u) && corto;
    if (preso) {
        g.u = corto->u;
        g.verso = corto->verso;
        g.tratti = std::move(corto->interni);
        g.tuttiInterni = false;
        tutto = std::move(corto->tutto);
        corto->u = 0;
    }
    for (Candidato& c : candidati) {
        if (!pari(c.u))
            continue;
        GeometriaPerimetro gemello;
        gemello.verso = c.verso;
        gemello.u = c.u;
        gemello.tratti = std::move(c.interni);
        gemello.regione = std::move(c.tutto);
        g.gemelli.push_back(std::move(gemello));
    }
    return preso;
}
} // namespace

void costruisciGeometria(double a, const DatiPerimPunz& b, GeometriaPerimetro& g)
{
    if (b.modoU0 && b.baseAlFilo.n() > 0) {
        perimetroU0(b, g);
        return;
    }
    g = GeometriaPerimetro{};
    // The base's sides' lines, for every cut of this perimeter and its candidates by it.
    const LatiBase lati = latiBase(b.base);
    Tratti tutto;
    costruisci(a, b, lati, g, tutto);
    // Only the perimeters that can come apart at a base corner: a column on two opposite
    // edges or more has every perimeter run across the base, in closed form.
    const bool vicinoAiBordi = a > 0 && !b.modoU0 && b.posizione <= pilastroAngolo;
    const bool pezzi = vicinoAiBordi && !g.tuttiInterni && soloPezziTagliati(b, g.tratti);
    BordiDelPerimetro bordi(a, b);
    g.u = pezzi ? 0 : lunghezzaChiusa(a, b, g, bordi);
    if (g.u < 0)
        g.u = lunghezzaNumerica(b, g, tutto);
    // Where Fig. 6.15's perimeter is the shorter, u*, the soil inside and beta follow it.
    const bool misurato = vicinoAiBordi && presoIlPiuCortoFig615(a, b, lati, g, tutto);
    g.uRidotto = lunghezzaRidotta(a, b, misurato ? g.tratti : tutto, bordi);
    if (g.u > 0) {
        g.regione = g.tuttiInterni ? std::move(tutto) : regioneFinoAlBordo(tutto, lati);
        areaInterna(a, b, lati, g.regione, g);
    }
    for (GeometriaPerimetro& t : g.gemelli) {
        t.regione = regioneFinoAlBordo(t.regione, lati);
        areaInterna(a, b, lati, t.regione, t);
    }
    // Fig. 6.15's towards an edge the column stands on is the outline itself: no twin.
    const double scala = std::max(g.area, 1.0);
    std::erase_if(g.gemelli, [&](const GeometriaPerimetro& t) {
        return std::fabs(t.area - g.area) <= 1e-9 * scala &&
               std::hypot(t.baricentro[0] - g.baricentro[0], t.baricentro[1] - g.baricentro[1]) <= 1e-6;
    });
    // Only the twins that stay take the rest of a perimeter.
    for (GeometriaPerimetro& t : g.gemelli) {
        t.contorno = g.contorno;
        t.uRidotto = lunghezzaRidotta(a, b, t.tratti, bordi);
    }
}

bool candidatoSenzaPerimetro(double a, const DatiPerimPunz& b, VersoCandidato verso)
{
    if (verso.primo >= 0)
        return !(candidatoFig615(a, b, verso).u > 0);
    GeometriaPerimetro g;
    Tratti tutto;
    costruisci(a, b, latiBase(b.base), g, tutto);
    return !g.tuttiInterni && (g.tratti.empty() || soloPezziTagliati(b, g.tratti));
}
