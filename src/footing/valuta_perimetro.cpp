// One control perimeter: length, reduced length, soil reaction inside it, shear stress
// and resistance without punching reinforcement.
#include "footing/valuta_perimetro.h"

#include "foundation/geometria_piana.h"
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

struct Geometria {
    ContornoRaccordato contorno;
    Punti punti;                  // the sampled perimeter
    Punti interno;                // its part inside the base
    std::vector<uint8_t> interni; // flags of the points of interno
    bool tuttiInterni = false;
};

// A sampled point clearly outside the base: the cut polygon then runs along the base
// outline, so not all of its points can lie strictly inside.
bool esceDallaBase(const Punti& p, const Punti& base)
{
    for (int i = 0; i < p.n(); ++i)
        if (!puntoInPoligono(p.x[i], p.y[i], base.x.data(), base.y.data(), base.n(), 0.01))
            return true;
    return false;
}

void taglia(const DatiPerimPunz& b, bool infittisci, Geometria& g)
{
    intersecaConBase(g.punti, b.base, g.interno);
    orientaPoligono(g.interno.n(), g.interno.x.data(), g.interno.y.data());
    if (infittisci) {
        Punti fitto;
        infittisciPoligonale(5, g.interno, fitto);
        g.interno = fitto;
    }
    g.tuttiInterni = puntiInterniBase(g.interno, b.base, g.interni);
}

// The cheap division serves a rectangle or a circle wholly inside the base, whose lengths
// and areas are then taken in closed form.
void costruisci(double a, const DatiPerimPunz& b, Geometria& g)
{
    if (cerchio(b)) {
        double xc, yc, area;
        baricentroPoligono(b.pilastro, xc, yc, area);
        g.contorno = contornoCircolare(a, xc, yc, b.raggioPilastro);
    } else {
        g.contorno = contornoControllo(b.modoU0, b.pilastro, a);
    }
    // Only the refined division serves other shapes and perimeters leaving the base:
    // cutting the first one as well would change nothing.
    bool semplice = rettangolo(b) || cerchio(b);
    if (semplice) {
        discretizzaContorno(2, 50, g.contorno, g.punti);
        if (!esceDallaBase(g.punti, b.base))
            taglia(b, false, g);
    }
    if (!g.tuttiInterni) {
        discretizzaContorno(100, 500, g.contorno, g.punti);
        taglia(b, true, g);
    }
}

// u in closed form where the position allows it; -1 asks for the numeric length.
double lunghezzaChiusa(double a, const DatiPerimPunz& b, const Geometria& g)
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
        if (!rettangolo(b))
            return -1;
        return u0 ? std::min(2 * cy + cx, 3 * d + cx) : pi * a + 2 * cy + cx;
    case pilastroAngolo:
        if (!rettangolo(b))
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
double lunghezzaRidotta(double a, const DatiPerimPunz& b, const Geometria& g)
{
    Punti tagliata;
    if (!tagliaBaseBordi(1, b.d, b.pilastro, b.base, b.bordiToccati, tagliata))
        return 0;
    double cx = b.cx, cy = b.cy, d = b.d, R = b.raggioPilastro;
    bool rett = rettangolo(b), cerc = cerchio(b);
    switch (b.posizione) {
    case pilastroBordo:
        if (rett)
            return pi * a + 2 * std::min(1.5 * d, 0.5 * cy) + cx;
        break;
    case pilastroAngolo:
        if (rett)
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
    return lunghezzaInternaTaglio(g.punti, tagliata);
}

double lunghezzaNumerica(const DatiPerimPunz& b, const Geometria& g)
{
    if (!b.modoU0)
        return lunghezzaInterna(g.interno, g.interni);
    Punti tagliata;
    tagliaBaseBordi(0, b.d, b.pilastro, b.base, b.bordiToccati, tagliata);
    return lunghezzaInternaTaglio(g.punti, tagliata);
}

// Area inside the perimeter, over which the soil reaction is deducted.
double areaInterna(double a, const DatiPerimPunz& b, const Geometria& g, RisulPunz& r)
{
    double area = 0;
    r.baricentro = {0, 0};
    baricentroPoligono(g.interno, r.baricentro[0], r.baricentro[1], area);
    if (b.posizione == pilastroInterno && g.tuttiInterni) {
        if (rettangolo(b))
            area = pi * a * a + b.cx * b.cy + 2 * b.cx * a + 2 * b.cy * a;
        else if (cerchio(b))
            area = pi * (b.raggioPilastro + a) * (b.raggioPilastro + a);
    }
    return std::fabs(area);
}

// EN 1992-1-1 6.4.4(2): footings take the resistance at a from the column times 2d/a.
void resistenza(double a, const DatiPerimPunz& b, RisulPunz& r)
{
    double d = b.d;
    r.kEcc = std::min(1 + std::sqrt(200 / d), 2.0);                       // eq. 6.47
    r.cRdc = 0.18 / b.gammaC;
    r.vMin = 0.035 * std::pow(r.kEcc, 1.5) * std::sqrt(b.fck);            // eq. 6.3N
    double vRdc = r.cRdc * r.kEcc * std::cbrt(100 * b.rhoL * b.fck) * 2 * d / a;  // eq. 6.50
    r.resistenza = std::max(vRdc, r.vMin * 2 * d / a);
    r.rapporto = r.vEdTens / r.resistenza;
}
} // namespace

int valutaPerimetro(double a, DatiPerimPunz& b)
{
    if (b.modoU0)
        a = 0;
    RisulPunz& r = b.perimetro;
    Geometria g;
    costruisci(a, b, g);

    double u = lunghezzaChiusa(a, b, g);
    r.uRidotto = lunghezzaRidotta(a, b, g);
    if (u < 0)
        u = lunghezzaNumerica(b, g);
    r.u = u;
    if (!(u > 0))
        return 0;

    r.area = areaInterna(a, b, g, r);
    r.vEdRid = b.vEd - r.area * b.pressioneMedia;
    if (r.vEdRid < 0) {
        r.vEdTens = 0;
        return 0;
    }
    if (b.calcolaBeta) {
        PerimetroW w{&g.contorno, &g.interno, &g.interni, b.tipoPilastro, b.raggioPilastro, a,
                     b.posizione, g.tuttiInterni};
        if (!calcBetaPunz(b, w))
            return 0;
    } else {
        r.beta = b.betaDato > 1 ? b.betaDato : 1.0;
    }
    r.vEdTens = r.beta * r.vEdRid / (u * b.d);                             // eq. 6.38
    if (!b.modoU0 && a != 0) {
        resistenza(a, b, r);
        // A resistance that is no number or not positive would let any stress pass.
        if (!(r.resistenza > 0) || !std::isfinite(r.rapporto))
            return 0;
    }
    return std::isfinite(r.vEdTens) ? 1 : 0;
}

double fattoreKPunz(double c1, double c2, int flag)
{
    if (flag == 0)
        return 0.6;
    double r = c1 / c2;
    if (r > 1)
        return std::min(0.6 + 0.1 * (r - 1), 0.8);
    return std::max(0.45 + 0.3 * (r - 0.5), 0.45);
}
