// One control perimeter: length, reduced length, soil reaction inside it, shear stress
// and resistance without punching reinforcement.
#include "footing/valuta_perimetro.h"

#include "footing/memoria_perimetri.h"
#include "footing/tratti_perimetro.h"
#include "foundation/stessi_bit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {
// EN 1992-1-1 6.4.4(2): footings take the resistance at a from the column times 2d/a.
// The terms that do not depend on a, worked again only when d, gammaC, fck or rhoL
// change (compared bit for bit).
const TerminiResistenza& terminiResistenza(DatiPerimPunz& b)
{
    TerminiResistenza& t = b.resistenza;
    if (t.pronti && stessiBit(t.d, b.d) && stessiBit(t.gammaC, b.gammaC) && stessiBit(t.fck, b.fck) &&
        stessiBit(t.rhoL, b.rhoL))
        return t;
    t = {true, b.d, b.gammaC, b.fck, b.rhoL};
    t.kEcc = std::min(1 + std::sqrt(200 / b.d), 2.0);                     // eq. 6.47
    t.cRdc = 0.18 / b.gammaC;
    t.vMin = 0.035 * std::pow(t.kEcc, 1.5) * std::sqrt(b.fck);            // eq. 6.3N
    t.radiceRho = std::cbrt(100 * b.rhoL * b.fck);
    return t;
}

void resistenza(double a, DatiPerimPunz& b, RisulPunz& r)
{
    double d = b.d;
    const TerminiResistenza& t = terminiResistenza(b);
    r.kEcc = t.kEcc;
    r.cRdc = t.cRdc;
    r.vMin = t.vMin;
    double vRdc = r.cRdc * r.kEcc * t.radiceRho * 2 * d / a;              // eq. 6.50
    r.resistenza = std::max(vRdc, r.vMin * 2 * d / a);
    r.rapporto = r.vEdTens / r.resistenza;
}

// EN 1992-1-1 6.4.4(2): the soil's net reaction under the area the perimeter encloses in
// the base; where the base lifts in part, the grains' on the part of that area in contact
// (the region cut by the base where the grains press).
// The box that holds the region's part in the base: the region's box (an arc's whole
// circle's) within the base's.
std::array<double, 4> scatolaInBase(const Tratti& regione, const Punti& base)
{
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const TrattoPerimetro& t : regione) {
        const double r = t.r > 0 ? t.r : 0;
        const double xa = t.r > 0 ? t.xc : std::min(t.x1, t.x2), xb = t.r > 0 ? t.xc : std::max(t.x1, t.x2);
        const double ya = t.r > 0 ? t.yc : std::min(t.y1, t.y2), yb = t.r > 0 ? t.yc : std::max(t.y1, t.y2);
        x0 = std::min(x0, xa - r), x1 = std::max(x1, xb + r), y0 = std::min(y0, ya - r), y1 = std::max(y1, yb + r);
    }
    const auto [bx0, bx1] = std::minmax_element(base.x.begin(), base.x.end());
    const auto [by0, by1] = std::minmax_element(base.y.begin(), base.y.end());
    return {std::max(x0, *bx0), std::min(x1, *bx1), std::max(y0, *by0), std::min(y1, *by1)};
}

// Where the line the grains lift along misses the region's part in the base, that part is
// wholly in contact or wholly lifted: the plane, linear, has the same sign at the four
// corners of a box that holds it, and no region needs cutting (the cut is the costly step).
bool tuttaDaUnLato(const ReazioneTerreno& t, GeometriaPerimetro& g, const Punti& base, ParteInContatto& c)
{
    if (g.regione.empty() || base.n() == 0)
        return false;
    if (!g.scatola)
        g.scatola = scatolaInBase(g.regione, base);
    const auto& s = *g.scatola;
    int premono = 0, sollevati = 0;
    for (double x : {s[0], s[1]})
        for (double y : {s[2], s[3]})
            (t.grani(x, y) >= 0 ? premono : sollevati)++;
    if (premono == 4)
        c = {g.area, g.baricentro[0], g.baricentro[1]};
    return premono == 4 || sollevati == 4;
}

// The outline of the region's part in the base, worked once a perimeter: kept where its
// figures are the perimeter's own (to rounding), else empty.
const ContornoIntegrato& regioneInBase(const Punti& base, GeometriaPerimetro& g)
{
    if (g.regioneInBase)
        return *g.regioneInBase;
    ContornoIntegrato c = integra(contornoComune(g.regione, base));
    Integrali somma;
    for (const TrattoIntegrato& s : c)
        somma.aggiungi(s.g);
    const double area = somma.a / 2;
    const bool suo = std::fabs(area - g.area) <= 1e-6 * g.area && area > 0 &&
                     std::hypot(somma.mx / somma.a - g.baricentro[0], somma.my / somma.a - g.baricentro[1]) <= 1e-3;
    return *(g.regioneInBase = suo ? std::move(c) : ContornoIntegrato{});
}

// The part of the region's part in the base where the grains press, cut by their plane's
// line; the last cut kept on the perimeter is handed back for the same line, bit for bit.
ParteInContatto parteTagliata(const ContornoIntegrato& inBase, const ReazioneTerreno& t, GeometriaPerimetro& g)
{
    double g0, gx, gy;
    t.pianoDeiGrani(g0, gx, gy);
    const auto& k = g.ultimoTaglio;
    if (k && stessiBit(k->g0, g0) && stessiBit(k->gx, gx) && stessiBit(k->gy, gy))
        return {k->area, k->x, k->y};
    ParteInContatto c;
    areaNelSemipiano(inBase, g0, gx, gy, c.area, c.x, c.y);
    g.ultimoTaglio = GeometriaPerimetro::TaglioGrani{g0, gx, gy, c.area, c.x, c.y};
    return c;
}

double reazioneDentro(const DatiPerimPunz& b, GeometriaPerimetro& g)
{
    const ReazioneTerreno& t = b.reazione;
    if (!t.parziale)
        return t.dentro(g.area, g.baricentro[0], g.baricentro[1]);
    // The grains press at least their plane's integral over the whole region, which counts
    // where the plane pulls too: where that alone reaches the mean, the mean caps the
    // reaction whatever part lifts, and no part need be found.
    ParteInContatto c{g.area, g.baricentro[0], g.baricentro[1]};
    if (t.allaMedia(g.area, c))
        return t.dentroParziale(g.area, c);
    c = {};
    if (tuttaDaUnLato(t, g, b.base, c) || g.regione.empty())
        return t.dentroParziale(g.area, c);
    // The part in the base cut by the line the grains lift along: the part in the base is
    // the perimeter's, so only the line's cut is worked each combination.
    if (const ContornoIntegrato& inBase = regioneInBase(b.base, g); !inBase.empty()) {
        c = parteTagliata(inBase, t, g);
        return t.dentroParziale(g.area, c);
    }
    const Punti contatto = t.inContatto(b.base);
    if (contatto.n() > 0)
        areaComune(g.regione, contatto, c.area, c.x, c.y);
    return t.dentroParziale(g.area, c);
}

// The perimeter kept by the calculation, or built into locale when nothing is kept (made
// only then: a perimeter is asked for hundreds of thousands of times a run).
GeometriaPerimetro& geometria(double a, const DatiPerimPunz& b, std::optional<GeometriaPerimetro>& locale)
{
    if (b.perimetri)
        return b.perimetri->perimetro(a, b);
    costruisciGeometria(a, b, locale.emplace());
    return *locale;
}
} // namespace

namespace {
// The perimeter g at a into b.perimetro.
int valutaSu(double a, DatiPerimPunz& b, GeometriaPerimetro& g)
{
    RisulPunz& r = b.perimetro;
    r.uRidotto = g.uRidotto;
    r.u = g.u;
    r.terminiU0 = b.modoU0 ? g.terminiU0 : std::vector<TermineU0>{};
    if (!(g.u > 0))
        return 0;

    r.area = g.area;
    r.baricentro = g.baricentro;
    r.vEdRid = b.vEd - reazioneDentro(b, g);
    if (r.vEdRid < 0) {
        r.vEdTens = 0;
        return 0;
    }
    if (b.calcolaBeta) {
        PerimetroW w{&g.tratti, b.tipoPilastro, b.raggioPilastro, a, b.posizione,
                     g.tuttiInterni, &g.wAssi};
        if (!calcBetaPunz(b, w))
            return 0;
    } else {
        r.beta = b.betaDato > 1 ? b.betaDato : 1.0;
    }
    r.vEdTens = r.beta * r.vEdRid / (g.u * b.d);                           // eq. 6.38
    if (!b.modoU0 && a != 0) {
        resistenza(a, b, r);
        // A resistance that is no number or not positive would let any stress pass.
        if (!(r.resistenza > 0) || !std::isfinite(r.rapporto))
            return 0;
    }
    return std::isfinite(r.vEdTens) ? 1 : 0;
}
} // namespace

namespace {
// What evaluating a twin may change of the perimeter kept, to put back where the twin does
// not govern: the figures from u on, the lengths u0 weighed, and the readings of beta. Where
// the check records no readings beta sets only whether they were recorded and the edge or
// corner column's formula, and the rest of them (some 900 bytes, a copy asked for each twin
// of each perimeter a search evaluates) is left where it lies.
class PerimetroTenuto {
public:
    PerimetroTenuto(RisulPunz& r, bool conLetture)
        : u(r.u), uRidotto(r.uRidotto), area(r.area), vEdRid(r.vEdRid), beta(r.beta), kEcc(r.kEcc),
          uBeta(r.uBeta), cRdc(r.cRdc), vMin(r.vMin), aSuD(r.aSuD), vEdTens(r.vEdTens),
          resistenza(r.resistenza), rapporto(r.rapporto), baricentro(r.baricentro), k12(r.k12), w12(r.w12),
          registrate(r.letture.registrate), betaA(r.letture.betaA), terminiU0(std::move(r.terminiU0))
    {
        if (conLetture)
            letture = r.letture;
    }
    // The stress of the one kept, which a twin's must pass to govern.
    double tensione() const { return vEdTens; }
    void ripristina(RisulPunz& r)
    {
        r.u = u, r.uRidotto = uRidotto, r.area = area, r.vEdRid = vEdRid, r.beta = beta, r.kEcc = kEcc;
        r.uBeta = uBeta, r.cRdc = cRdc, r.vMin = vMin, r.aSuD = aSuD, r.vEdTens = vEdTens;
        r.resistenza = resistenza, r.rapporto = rapporto;
        r.baricentro = baricentro, r.k12 = k12, r.w12 = w12;
        r.terminiU0 = std::move(terminiU0);
        if (letture) {
            r.letture = *letture;
        } else {
            r.letture.registrate = registrate;
            r.letture.betaA = betaA;
        }
    }

private:
    double u, uRidotto, area, vEdRid, beta, kEcc, uBeta, cRdc, vMin, aSuD, vEdTens, resistenza, rapporto;
    std::array<double, 2> baricentro, k12, w12;
    bool registrate;
    double betaA;
    std::vector<TermineU0> terminiU0;
    std::optional<LettureBeta> letture;
};
} // namespace

int valutaPerimetro(double a, DatiPerimPunz& b)
{
    if (b.modoU0)
        a = 0;
    std::optional<GeometriaPerimetro> locale;
    GeometriaPerimetro& g = geometria(a, b, locale);
    int esito = valutaSu(a, b, g);
    b.versoTenuto = g.verso;
    // The candidates as short as the one kept: the check holds on each, the worst stress
    // governs (the resistance at a is the same), whichever of them came first.
    for (GeometriaPerimetro& gemello : g.gemelli) {
        PerimetroTenuto tenuto(b.perimetro, b.registraLetture);
        const int altro = valutaSu(a, b, gemello);
        if (altro && (!esito || b.perimetro.vEdTens > tenuto.tensione())) {
            esito = altro;
            b.versoTenuto = gemello.verso;
        } else {
            tenuto.ripristina(b.perimetro);
        }
    }
    return esito;
}

int perimetroBetaU0(double aMax, const DatiPerimPunz& b, RisulPunz& u1)
{
    DatiPerimPunz c = b;
    c.modoU0 = 0;
    c.calcolaBeta = 1;
    c.registraLetture = true;
    // A base of its own, kept by the calculation beside the check's; how far the column
    // stands off its near edges is the footing's, as for every other perimeter.
    c.forma = nullptr;
    c.perimetri = b.forma ? &b.forma->perimetriU1 : nullptr;
    if (c.pesiStaccato.empty())
        c.pesiStaccato = b.forma ? b.forma->pesiU1 : pesiStaccato(b.pilastro, b.base, b.d);
    if (c.baseIntera.n() == 0)
        c.baseIntera = b.base;
    c.base = b.forma ? b.forma->baseU1 : baseDeiBordiToccati(b.base, b.bordiToccati, b.d, b.cx, b.cy);
    for (double a : {2 * b.d, aMax}) {
        std::optional<GeometriaPerimetro> locale;
        GeometriaPerimetro& g = geometria(a, c, locale);
        if (!(g.u > 0))
            continue;
        RisulPunz& r = c.perimetro;
        r.u = g.u;
        r.uRidotto = g.uRidotto;
        r.area = g.area;
        r.baricentro = g.baricentro;
        r.aSuD = a / b.d;
        // Eq. 6.39 with the column's MEd / VEd: the soil under u1 is not deducted here.
        r.vEdRid = b.vEd;
        PerimetroW w{&g.tratti, c.tipoPilastro, c.raggioPilastro, a, c.posizione,
                     g.tuttiInterni, &g.wAssi};
        if (!calcBetaPunz(c, w))
            return 0;
        u1 = r;
        // Of candidates as short, the largest beta.
        for (GeometriaPerimetro& t : g.gemelli) {
            r.u = t.u;
            r.uRidotto = t.uRidotto;
            r.area = t.area;
            r.baricentro = t.baricentro;
            PerimetroW wt{&t.tratti, c.tipoPilastro, c.raggioPilastro, a, c.posizione, t.tuttiInterni, &t.wAssi};
            if (calcBetaPunz(c, wt) && r.beta > u1.beta)
                u1 = r;
        }
        return 1;
    }
    return 0;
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
