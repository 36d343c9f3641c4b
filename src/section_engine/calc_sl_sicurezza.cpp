// Safety factor of an ultimate combination: the neutral-axis angle whose resisting
// moment points along the load, at constant axial force or along the load ray; the
// strains of the final plane and its neutral axis.
#include "section_engine/calc_sl.h"

#include "data/dati_soll.h"
#include "foundation/geometria_piana.h"
#include "foundation/normativa.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

using std::numbers::pi;

namespace {
double zeroSottoUno(double v) { return std::fabs(v) < 1 ? 0 : v; }
}

// The angle lies between -pi and pi. The zero-y case is settled before atan2, so (-5, -0.3) gives
// pi and not a value near -pi. A vector with both components cleared also gives pi, so callers
// deal with null moments first.
double angoloVettore(double x, double y)
{
    x = zeroSottoUno(x), y = zeroSottoUno(y);
    if (y == 0)
        return x > 0 ? 0 : pi;
    return std::atan2(y, x);
}

// Same direction measured from 0 up to 2 pi: (0, -10) gives 3 pi / 2 here and -pi / 2 in
// angoloVettore. Here the jump falls on the positive x axis instead of the negative one.
double angoloVettore2Pi(double x, double y)
{
    x = zeroSottoUno(x), y = zeroSottoUno(y);
    if (y == 0)
        return x > 0 ? 0 : pi;
    double a = std::atan2(y, x);
    return y < 0 ? a + 2 * pi : a;
}

// On the positive x axis 0 and 2 pi are the same direction. The previous angle rif picks the one
// that continues the scan: after 3 pi / 2 the answer is 2 pi, after pi / 2 it is 0.
double angoloVettore2PiRif(double x, double y, double rif)
{
    x = zeroSottoUno(x), y = zeroSottoUno(y);
    if (y == 0) {
        if (x <= 0)
            return pi;
        return (rif >= pi && rif < 2 * pi) ? 2 * pi : 0;
    }
    double a = std::atan2(y, x);
    return y < 0 ? a + 2 * pi : a;
}

// Here the ambiguous direction is the negative x axis: coming from an angle in [0, pi) it reads
// pi, otherwise -pi.
double angoloVettoreRif(double x, double y, double rif)
{
    x = zeroSottoUno(x), y = zeroSottoUno(y);
    if (y == 0) {
        if (x > 0)
            return 0;
        return (rif >= 0 && rif < pi) ? pi : -pi;
    }
    return std::atan2(y, x);
}

// Looks for the rotation t whose resisting moment, seen from (cx, cy), points along the target
// within toll. The scan runs once per angle measure, because a target next to the jump of one
// measure may be bracketed only in the other. A trial without a plane ends the whole search with
// nullopt.
template <class Piano>
std::optional<CalcSl::PuntoDominio> CalcSl::cercaAngolo(double obiettivo, double obiettivo2Pi,
                                                        double cx, double cy, double toll,
                                                        Piano piano)
{
    // Each trial leaves its angle here for the next one, so the order of the trials affects the
    // result on the axes.
    double rif = 0;
    std::optional<PuntoDominio> ultimo;   // the last trial that found a plane
    auto prova = [&](double t, bool giro, double* angolo) {
        std::optional<PuntoDominio> q = piano(t);
        if (!q)
            return false;
        ultimo = q;
        *angolo = giro ? angoloVettore2PiRif(q->mx - cx, q->my - cy, rif)
                       : angoloVettoreRif(q->mx - cx, q->my - cy, rif);
        rif = *angolo;
        return true;
    };
    double a = 0;
    // Zero comes last on purpose: the angle left in a is then the starting value of the first
    // scan.
    for (double t : {pi, 0.0}) {
        if (!prova(t, false, &a))
            return std::nullopt;
        if (std::fabs(a - obiettivo) < toll)
            return ultimo;
    }
    // Scan by quarter turns; the first pair of trials that brackets the target is halved.
    for (int giro = 0; giro < 2; ++giro) {
        bool g = giro == 1;
        double obj = g ? obiettivo2Pi : obiettivo;
        double prec = a;
        if (g) {
            // The second measure starts afresh from t = 0, without the memory of the first scan.
            rif = 0;
            if (!prova(0.0, true, &prec))
                return std::nullopt;
            if (std::fabs(prec - obj) < toll)
                return ultimo;
        }
        int iter = 0;
        // The bound is slightly above 2 pi, so that the fourth quarter turn is still tried despite
        // the rounding of the sums.
        for (double t = pi / 2; t < 6.286326899833176 && iter < 1000; t += pi / 2, ++iter) {
            double cur = 0;
            if (!prova(t, g, &cur))
                return std::nullopt;
            if (std::fabs(cur - obj) < toll)
                return ultimo;
            // Only a rising pair counts as a bracket; a drop such as 3.0 to -2.5 is the jump of
            // the measure, not a crossing.
            if (prec < obj && obj < cur) {
                // The halving starts from the upper end of the quarter and assumes that the angle
                // grows with t: a bracket ending at pi is tried next at 3 pi / 4, then pi / 8 to
                // either side.
                double passo = pi / 2, tt = t, ang = cur;
                for (int k = 0; k < 1000; ++k) {
                    passo /= 2;
                    if (ang < obj - toll)
                        tt += passo;
                    else if (ang > obj + toll)
                        tt -= passo;
                    if (!prova(tt, g, &ang))
                        return std::nullopt;
                    if (std::fabs(ang - obj) < toll)
                        return ultimo;
                }
                return std::nullopt;
            }
            prec = cur;
        }
    }
    return std::nullopt;
}

// Takes the largest bar strain, tension being positive. With phiC = 0.65, ey = 0.002 and a strain
// of 0.0035 the factor is 0.65 + 0.25 * 0.0015 / 0.003 = 0.775. deformFerri must hold a value for
// every bar.
double CalcSl::fattorePhi(const std::vector<double>& deformFerri) const
{
    if (normativa::italiana(opz.codiceNormativa))
        return 1.0;
    double epsMax = -1e10;
    for (int i = 0; i < *nFerri; ++i)
        epsMax = std::max(epsMax, deformFerri[i]);
    // The ACI factor (ACI 318-08 9.3.2.2, 10.3.3 and 10.3.4): 0.65 (0.75 spiral)
    // compression-controlled up to the yield strain, 0.9 from a net tensile strain of 0.005
    // (tension-controlled), linear between.
    double phiC = opz.spirale ? materiale->phiSpirale : materiale->phiCompressione;
    double ey = deformSnervamento;
    if (epsMax <= ey)
        return phiC;
    if (epsMax >= 0.005)
        return 0.9;
    // Past both tests ey < epsMax < 0.005, so the divisor is positive.
    return phiC + (0.9 - phiC) * (epsMax - ey) / (0.005 - ey);
}

// Turns a point of the domain into a full state. The section sr must be the one rotated by
// q.theta, since the strains depend only on its rotated y. The safety factor and the converge flag
// are left to the callers.
CalcSl::PianoUltimo CalcSl::pianoDelPunto(const PuntoDominio& q, const SezioneRuotata& sr) const
{
    PianoUltimo p;
    p.angolo = q.theta;
    p.regione = q.regione;
    p.nRes = q.n, p.mxRes = q.mx, p.myRes = q.my;
    p.deformVertici.resize(nVertici);
    for (int i = 0; i < nVertici; ++i)
        p.deformVertici[i] = q.piano.deformazione(sr.vertici[i].y);
    p.deformFerri.resize(std::max(numeroFerri(), 0));
    for (int i = 0; i < numeroFerri(); ++i)
        p.deformFerri[i] = q.piano.deformazione(sr.ferri[i].y);
    // Two points 1000 cm apart on the axis, back in the section frame.
    const RisulSez2& r = *risul;
    double c = std::cos(q.theta), s = std::sin(q.theta);
    double y0 = q.piano.yAsseNeutro();
    double x1 = -500 * c - y0 * s + r.xBaricentroSezione, y1 = -500 * s + y0 * c + r.yBaricentroSezione;
    double x2 = 500 * c - y0 * s + r.xBaricentroSezione, y2 = 500 * s + y0 * c + r.yBaricentroSezione;
    // The axis becomes a x + b y + c = 0, not normalised: (a, b) has length 1000, the distance
    // between the two points.
    p.a = y2 - y1;
    p.b = x1 - x2;
    p.c = x2 * y1 - x1 * y2;
    intersezioniAsseNeutro(p);
    return p;
}

// Edges join consecutive vertices only, so a closed outline has to repeat its first vertex. An
// axis through a vertex may yield the same point twice, once per edge. When no point is found,
// verifTaglioComb takes the section as having no compressed part.
void CalcSl::intersezioniAsseNeutro(PianoUltimo& p) const
{
    const double a = p.a, b = p.b, c = p.c;
    constexpr int massimo = 50;
    double x[massimo], y[massimo];
    int n = 0;
    for (int i = 0; i + 1 < nVertici && n < massimo; ++i) {
        const Punto2D& u = *vertici[i];
        const Punto2D& v = *vertici[i + 1];
        // Divided by both lengths, den is the sine of the angle between edge and axis, which makes
        // the threshold independent of size. A repeated vertex gives lung = 0 and is skipped
        // before the division.
        double den = a * (v.x - u.x) + b * (v.y - u.y);
        double lung = std::hypot(v.x - u.x, v.y - u.y) * std::hypot(a, b);
        if (lung == 0 || std::fabs(den) / lung < 1e-4)
            continue;   // parallel: not counted
        // Position along the edge, 0 at u and 1 at v: if the edge climbs from 20 below a
        // horizontal axis to 30 above it, t = 0.4.
        double t = -(a * u.x + b * u.y + c) / den;
        if (t < -1e-4 || t > 1 + 1e-4)
            continue;
        x[n] = u.x + t * (v.x - u.x);
        y[n] = u.y + t * (v.y - u.y);
        ++n;
    }
    p.xReagente.assign(x, x + n);
    p.yReagente.assign(y, y + n);
}

// The centre moves in proportion to n towards the moment that goes with the pure axial resistance:
// with nT = 1000, mxT = 200 and n = 250, cx = 50. With n or the resistance zero it stays at the
// origin.
void CalcSl::centroDominio(double n, double* cx, double* cy) const
{
    *cx = *cy = 0;
    const ResistenzeAssiali& a = assiali;
    if (n > 0 && a.nT != 0)
        *cx = n * a.mxT / a.nT, *cy = n * a.myT / a.nT;
    else if (n < 0 && a.nC != 0)
        *cx = n * a.mxC / a.nC, *cy = n * a.myC / a.nC;
}

std::optional<CalcSl::PianoUltimo> CalcSl::momentoResistenteN(double n, double obiettivo,
                                                              double obiettivo2Pi,
                                                              const PrecisioneDominio& prec)
{
    double cx = 0, cy = 0;
    centroDominio(n, &cx, &cy);
    const std::optional<PuntoDominio> q = cercaAngolo(
        obiettivo, obiettivo2Pi, cx, cy, 0.001, [&](double th) { return puntoDominioN(n, th, prec); });
    if (!q)
        return std::nullopt;
    return pianoDelPunto(*q, cache->ruotate[ruotataTenuta(q->theta)]);
}

// Tx and Ty are read only when the loads carry shear.
CalcSl::AzioniDominio CalcSl::azioniDominio(int i, double cotTheta) const
{
    const DatiSoll& t = *soll;
    return {t.N[i], t.Mx[i], t.My[i], t.conTaglio ? t.Tx[i] : 0, t.conTaglio ? t.Ty[i] : 0, cotTheta};
}

CalcSl::PianoUltimo CalcSl::pianoNCostante(int i, double cotTheta)
{
    return pianoNCostante(azioniDominio(i, cotTheta), precisioneDominio());
}

CalcSl::PianoUltimo CalcSl::pianoRadiale(int i, double cotTheta)
{
    return pianoRadiale(azioniDominio(i, cotTheta), precisioneDominio());
}

CalcSl::PianoUltimo CalcSl::pianoNCostante(const AzioniDominio& azioni, const PrecisioneDominio& prec)
{
    double n = azioni.n, mx = azioni.mx, my = azioni.my;
    momentiAggiunti(azioni, &mx, &my);
    double cx = 0, cy = 0;
    centroDominio(n, &cx, &cy);
    // Both components would be cleared by the angle functions, leaving no direction to search, so
    // the axial force alone decides.
    if (std::fabs(mx - cx) < 1 && std::fabs(my - cy) < 1) {
        PianoUltimo p = sicurezzaAssiale(n);
        p.cx = cx, p.cy = cy;
        return p;
    }
    double obiettivo = angoloVettore(mx - cx, my - cy);
    double obiettivo2Pi = angoloVettore2Pi(mx - cx, my - cy);
    if (normativa::estera(opz.codiceNormativa))
        return sicurezzaNCostanteEstera(n, mx - cx, my - cy, obiettivo, obiettivo2Pi, prec);
    std::optional<PianoUltimo> p = momentoResistenteN(n, obiettivo, obiettivo2Pi, prec);
    if (!p)
        return {};
    p->converge = true;
    p->cx = cx, p->cy = cy;
    // Both lengths start from the same centre: a resistance 300 away against a load 200 away gives
    // 1.5.
    p->sicurezza = modulo2D(p->mxRes - cx, p->myRes - cy) / modulo2D(mx - cx, my - cy);
    return std::move(*p);
}

// ACI 318-08 9.3.2 applies phi to the pair: the design strength at Pu is phi Mn found at
// Pn = Pu / phi, phi following the net tensile strain of that state (9.3.2.2, 10.3.3,
// 10.3.4). phi = phi(Pu / phi) is found by halving between the compression-controlled
// value and 0.9; phi Mn at Pn is a moment about the centre phi c(Pn) = c(Pu) of the load.
CalcSl::PianoUltimo CalcSl::sicurezzaNCostanteEstera(double n, double mx, double my,
                                                     double obiettivo, double obiettivo2Pi,
                                                     const PrecisioneDominio& prec)
{
    std::optional<PianoUltimo> trovato;   // the state of the last phi that had one
    // phi(Pu / phi) - phi: false when Pu / phi has no resisting state.
    auto scarto = [&](double phi, double* g) {
        // phi divides only the axial force; the target direction stays that of the load.
        std::optional<PianoUltimo> p = momentoResistenteN(n / phi, obiettivo, obiettivo2Pi, prec);
        if (!p)
            return false;
        trovato = std::move(p);
        *g = fattorePhi(trovato->deformFerri) - phi;
        return true;
    };
    double lo = opz.spirale ? materiale->phiSpirale : materiale->phiCompressione, hi = 0.9;
    double g = 0, phi = hi;
    if (!scarto(hi, &g))
        return {};
    // If the state at 0.9 returns a factor no smaller than 0.9, that value is kept and nothing is
    // halved.
    if (g < 0) {
        phi = lo;
        bool ok = scarto(lo, &g);
        if (!ok || g > 0) {
            // The fixed point lies between: a state past the domain asks for a larger phi.
            for (int k = 0; k < 60 && hi - lo > 1e-7; ++k) {
                // Throughout the loop hi is a phi with a state and a factor not above it, while lo
                // has failed one of the two conditions.
                phi = (lo + hi) / 2;
                (scarto(phi, &g) && g <= 0 ? hi : lo) = phi;
            }
            // The last trial may have been a rejected one, so the state is computed again at hi.
            phi = hi;
            if (!scarto(phi, &g))
                return {};
        }
    }
    // The nominal pair (Pn, Mn) stays in the state, its centre with it.
    PianoUltimo p = std::move(*trovato);
    p.converge = true;
    centroDominio(n / phi, &p.cx, &p.cy);
    p.sicurezza = phi * modulo2D(p.mxRes - p.cx, p.myRes - p.cy) / modulo2D(mx, my);
    return p;
}

// Compares n with the axial resistance of its own sign, on the unrotated section under a uniform
// extreme plane; zero counts as tension.
CalcSl::PianoUltimo CalcSl::sicurezzaAssiale(double n)
{
    bool trazione = n >= 0;
    PuntoDominio q;
    q.regione = trazione ? 1 : 3;
    double resistenza = trazione ? assiali.nT : risul->nLimiteCompressione;
    q.n = resistenza;
    SezioneRuotata s = ruotata(0);
    q.piano = pianoEstremo(s, q.regione, !trazione);
    PianoUltimo p = pianoDelPunto(q, s);
    p.converge = true;
    // With no axial force there is no ratio to take, so a very large factor is set before the
    // division by n.
    if (n == 0) {
        p.sicurezza = 1000000.0;
        return p;
    }
    // The compression limit of the foreign codes is a design value already (ACI 318-08
    // 10.3.6: 0.80 phi P0): its phi is not applied again.
    double phi = trazione ? fattorePhi(p.deformFerri) : 1.0;
    p.sicurezza = phi * std::fabs(resistenza / n);
    return p;
}

// Axial force and moments grow together here, so the angles are measured from the origin and not
// from the centre used at constant n.
CalcSl::PianoUltimo CalcSl::pianoRadiale(const AzioniDominio& azioni, const PrecisioneDominio& prec)
{
    double n = azioni.n, mx = azioni.mx, my = azioni.my;
    momentiAggiunti(azioni, &mx, &my);
    // Without moments the ray has no direction in the moment plane. The factor 0 is then no
    // result: momentiNulli tells the caller so, even though converge is true.
    if (std::fabs(mx) < 1 && std::fabs(my) < 1) {
        PianoUltimo p;
        p.sicurezza = 0;
        p.converge = true;
        p.momentiNulli = true;
        return p;
    }
    double obiettivo = angoloVettore(mx, my);
    double obiettivo2Pi = angoloVettore2Pi(mx, my);
    const std::optional<PuntoDominio> q =
        cercaAngolo(obiettivo, obiettivo2Pi, 0, 0, 0.01,
                    [&](double th) { return puntoDominioRaggio(n, mx, my, th, prec); });
    if (!q)
        return {};
    PianoUltimo p = pianoDelPunto(*q, cache->ruotate[ruotataTenuta(q->theta)]);
    p.converge = true;
    // The point lies on the load's ray, so the ratio of lengths is the load multiplier: (300, 0,
    // 400) against (150, 0, 200) is 500 / 250 = 2, then reduced by phi under the foreign codes.
    p.sicurezza = fattorePhi(p.deformFerri) * modulo3D(p.mxRes, p.myRes, p.nRes) / modulo3D(mx, my, n);
    return p;
}
