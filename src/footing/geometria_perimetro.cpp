// The load-independent part of one control perimeter: outline, cut by the base, lengths
// u and u* in closed form, enclosed area and centroid (clipped where the base cuts the
// region).
#include "footing/geometria_perimetro.h"

#include "footing/dati_perim_punz.h"
#include "sections/forma_sez.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
void costruisci(double a, const DatiPerimPunz& b, GeometriaPerimetro& g, Tratti& tutto)
{
    if (cerchio(b)) {
        double xc, yc, area;
        baricentroPoligono(b.pilastro, xc, yc, area);
        g.contorno = contornoCircolare(a, xc, yc, b.raggioPilastro);
    } else {
        g.contorno = contornoControllo(b.modoU0, b.pilastro, a, b.diagnostiche);
    }
    tutto = trattiContorno(g.contorno);
    g.tratti = trattiInterni(tutto, b.base, g.tuttiInterni);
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

// u in closed form where the position allows it; -1 asks for the numeric length.
double lunghezzaChiusa(double a, const DatiPerimPunz& b, const GeometriaPerimetro& g)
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
        if (!rettangolo(b) || !liberoDaAltriBordi(a, b) || (!u0 && !sulBordo(b)))
            return -1;
        return u0 ? std::min(2 * cy + cx, 3 * d + cx) : pi * a + 2 * cy + cx;
    case pilastroAngolo:
        if (!rettangolo(b) || !liberoDaAltriBordi(a, b) || (!u0 && !sulBordo(b)))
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
double lunghezzaRidotta(double a, const DatiPerimPunz& b, const Tratti& tutto)
{
    Punti tagliata;
    if (!tagliaBaseBordi(1, b.d, b.pilastro, b.base, b.bordiToccati, tagliata, b.pesiStaccato))
        return 0;
    double cx = b.cx, cy = b.cy, d = b.d, R = b.raggioPilastro;
    bool rett = rettangolo(b), cerc = cerchio(b);
    bool chiusa = rett && liberoDaAltriBordi(a, b) && sulBordo(b);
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
    return lunghezzaNelTaglio(tutto, tagliata);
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
void areaInterna(double a, const DatiPerimPunz& b, const Tratti& tutto, GeometriaPerimetro& g)
{
    double area = 0;
    g.baricentro = {0, 0};
    if (!regioneIntera(tutto, b.base, g.tuttiInterni)) {
        areaComune(tutto, b.base, area, g.baricentro[0], g.baricentro[1]);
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
} // namespace

void costruisciGeometria(double a, const DatiPerimPunz& b, GeometriaPerimetro& g)
{
    if (b.modoU0 && b.baseAlFilo.n() > 0) {
        // Along the column (EN 1992-1-1 6.4.5(3)) the strip between the column and an edge
        // it stands near carries no shear: u0 is measured in the base taken back to it.
        DatiPerimPunz alFilo = b;
        alFilo.base = b.baseAlFilo;
        alFilo.bordiToccati = b.bordiAlFilo;
        alFilo.baseAlFilo.svuota();
        costruisciGeometria(a, alFilo, g);
        return;
    }
    g = GeometriaPerimetro{};
    Tratti tutto;
    costruisci(a, b, g, tutto);
    g.u = lunghezzaChiusa(a, b, g);
    g.uRidotto = lunghezzaRidotta(a, b, tutto);
    if (g.u < 0)
        g.u = lunghezzaNumerica(b, g, tutto);
    if (g.u > 0)
        areaInterna(a, b, tutto, g);
}
