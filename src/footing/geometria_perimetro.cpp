// The load-independent part of one control perimeter: outline, cut by the base, lengths
// u and u* in closed form, enclosed area and centroid (clipped where the base cuts the
// region).
#include "footing/geometria_perimetro.h"

#include "footing/dati_perim_punz.h"
#include "footing/base_ridotta.h"
#include "footing/candidati_fig615.h"
#include "footing/lati_base.h"
#include "footing/regione_al_bordo.h"
#include "sections/forma_sez.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace {
constexpr double pi = std::numbers::pi;

// The outline cut by the base; the stretches of the whole outline go into tutto.
void costruisci(double a, const DatiPerimPunz& b, const LatiBase& lati, GeometriaPerimetro& g, Tratti& tutto)
{
    if (b.pilastroCircolare()) {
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
        if (b.pilastroRettangolare())
            return 2 * (cx + cy) + 2 * pi * a;
        if (b.pilastroCircolare())
            return 2 * pi * (R + a);
        return g.contorno.lunghezza;
    case pilastroBordo:
        if (!b.pilastroRettangolare() || !bordi.liberi() || (!u0 && !bordi.pilastroSulBordo()))
            return -1;
        return u0 ? std::min(2 * cy + cx, 3 * d + cx) : pi * a + 2 * cy + cx;
    case pilastroAngolo:
        if (!b.pilastroRettangolare() || !bordi.liberi() || (!u0 && !bordi.pilastroSulBordo()))
            return -1;
        return u0 ? std::min(cx + cy, 3 * d) : pi / 2 * a + cx + cy;
    case pilastroDueBordiOpposti:
        return b.pilastroRettangolare() ? 2 * cx : b.pilastroCircolare() ? 4 * R : -1;
    case pilastroTreBordi:
        return b.pilastroRettangolare() ? cx : b.pilastroCircolare() ? 2 * R : -1;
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
    bool rett = b.pilastroRettangolare(), cerc = b.pilastroCircolare();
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
        if (b.pilastroRettangolare())
            area = pi * a * a + b.cx * b.cy + 2 * b.cx * a + 2 * b.cy * a;
        else if (b.pilastroCircolare())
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
    const bool misurato = !b.pilastroRettangolare() && !b.pilastroCircolare();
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

// Where Fig. 6.15's perimeter at a is the shorter it is taken into g, its whole outline into
// tutto; those as short are g's twins, each with its whole outline as its region. Whether
// one of Fig. 6.15's was taken.
bool presoIlPiuCortoFig615(double a, const DatiPerimPunz& b, const LatiBase& lati, GeometriaPerimetro& g,
                           Tratti& tutto)
{
    PiuCortiFig615 corti = piuCortiFig615(a, b, lati, g.u);
    if (corti.preso) {
        CandidatoFig615& c = *corti.preso;
        g.u = c.u;
        g.verso = c.verso;
        g.tratti = std::move(c.interni);
        g.tuttiInterni = false;
        tutto = std::move(c.tutto);
    }
    for (CandidatoFig615& c : corti.gemelli) {
        GeometriaPerimetro gemello;
        gemello.verso = c.verso;
        gemello.u = c.u;
        gemello.tratti = std::move(c.interni);
        gemello.regione = std::move(c.tutto);
        g.gemelli.push_back(std::move(gemello));
    }
    return corti.preso.has_value();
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
        return !(lunghezzaCandidatoFig615(a, b, verso) > 0);
    GeometriaPerimetro g;
    Tratti tutto;
    costruisci(a, b, latiBase(b.base), g, tutto);
    return !g.tuttiInterni && (g.tratti.empty() || soloPezziTagliati(b, g.tratti));
}
