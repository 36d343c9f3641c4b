// The column's real section under a tall footing's struts: see pilastro_lungo_tirante.h.
#include "footing/pilastro_lungo_tirante.h"

#include "sections/forma_sez.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Simpson's rule over [a, b]: exact on a polynomial of the third degree.
template <class G>
double simpson(double a, double b, G g)
{
    return b > a ? (b - a) / 6 * (g(a) + 4 * g((a + b) / 2) + g(b)) : 0;
}

double larghezzaNelTratto(const TrattoLarghezza& k, double t)
{
    return k.t1 > k.t0 ? k.w0 + (k.w1 - k.w0) * (t - k.t0) / (k.t1 - k.t0) : k.w0;
}

// The width across at t of the outline's edges (pairs of points along and across the tie):
// what lies inside by the even-odd rule.
double larghezzaContorno(const std::vector<std::array<double, 4>>& lati, double t)
{
    std::vector<double> q;
    for (const auto& [ta, qa, tb, qb] : lati)
        if ((ta <= t && t < tb) || (tb <= t && t < ta))
            q.push_back(qa + (t - ta) / (tb - ta) * (qb - qa));
    std::sort(q.begin(), q.end());
    double w = 0;
    for (size_t i = 0; i + 1 < q.size(); i += 2)
        w += q[i + 1] - q[i];
    return w;
}

PilastroLungoTirante daiTratti(std::vector<TrattoLarghezza> tratti)
{
    PilastroLungoTirante p;
    p.tratti = std::move(tratti);
    if (p.tratti.empty())
        return p;
    p.meno = -p.tratti.front().t0;
    p.piu = p.tratti.back().t1;
    p.area = p.areaTra(-p.meno, p.piu);
    return p;
}

}  // namespace

double PilastroLungoTirante::larghezza(double t) const
{
    for (const TrattoLarghezza& k : tratti)
        if (t >= k.t0 && t <= k.t1)
            return larghezzaNelTratto(k, t);
    return 0;
}

double PilastroLungoTirante::areaTra(double u, double v) const
{
    double a = 0;
    for (const TrattoLarghezza& k : tratti) {
        const double s = std::max(u, k.t0), e = std::min(v, k.t1);
        if (e > s)
            a += (larghezzaNelTratto(k, s) + larghezzaNelTratto(k, e)) / 2 * (e - s);
    }
    return a;
}

PilastroLungoTirante pilastroRettangolare(double c, double b)
{
    if (!(c > 0) || !(b > 0))
        return {};
    return daiTratti({{-c / 2, c / 2, b, b}});
}

PilastroLungoTirante pilastroLungoTirante(const std::vector<double>& x, const std::vector<double>& y, double gradi,
                                          int dir)
{
    const size_t n = std::min(x.size(), y.size());
    if (n < 3)
        return {};
    const double a = gradi * std::numbers::pi / 180, co = std::cos(a), si = std::sin(a);
    std::vector<double> t(n), q(n);
    for (size_t i = 0; i < n; ++i) {
        const double xr = x[i] * co - y[i] * si, yr = x[i] * si + y[i] * co;
        t[i] = dir == 1 ? xr : yr;
        q[i] = dir == 1 ? yr : xr;
    }
    // The edges one vertex to the next, and back to the first where the outline does not.
    std::vector<std::array<double, 4>> lati;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = i + 1 < n ? i + 1 : 0;
        if (i + 1 == n && t[i] == t[0] && q[i] == q[0])
            break;
        if (t[i] != t[j])
            lati.push_back({t[i], q[i], t[j], q[j]});
    }
    std::vector<double> posti = t;
    std::sort(posti.begin(), posti.end());
    posti.erase(std::unique(posti.begin(), posti.end()), posti.end());
    // The width is linear between two places: read a third and two thirds of the way.
    std::vector<TrattoLarghezza> tratti;
    for (size_t i = 0; i + 1 < posti.size(); ++i) {
        const double t0 = posti[i], t1 = posti[i + 1], h = t1 - t0;
        const double wa = larghezzaContorno(lati, t0 + h / 3), wb = larghezzaContorno(lati, t0 + 2 * h / 3);
        tratti.push_back({t0, t1, std::max(2 * wa - wb, 0.0), std::max(2 * wb - wa, 0.0)});
    }
    PilastroLungoTirante p = daiTratti(std::move(tratti));
    return p.area > 0 ? p : PilastroLungoTirante{};
}

PilastroLungoTirante pilastroDaSezione(const FormaSez& s, double gradi, int dir)
{
    std::vector<double> x, y;
    for (int i = 0; i < std::min<int>(s.nVertici, maxVerticiSezione); ++i) {
        x.push_back(s.vertici[static_cast<size_t>(i)].x);
        y.push_back(s.vertici[static_cast<size_t>(i)].y);
    }
    return pilastroLungoTirante(x, y, gradi, dir);
}

template <class F>
double PressioniPilastro::integra(double u, double v, F f) const
{
    double somma = 0;
    for (const TrattoLarghezza& k : sezione->tratti) {
        const double a = std::max({u, k.t0, x0}), b = std::min({v, k.t1, x1});
        somma += simpson(a, b, [&](double t) { return (alfa + beta * t) * larghezzaNelTratto(k, t) * f(t); });
    }
    return somma;
}

double PressioniPilastro::sigma(double t) const
{
    return t < x0 || t > x1 ? 0 : std::max(alfa + beta * t, 0.0);
}

double PressioniPilastro::forza(double u, double v) const
{
    return integra(u, v, [](double) { return 1.0; });
}

double PressioniPilastro::momento(double u, double v) const
{
    return integra(u, v, [](double t) { return t; });
}

double PressioniPilastro::taglioDaFine(double F) const
{
    if (!(F > 0))
        return x1;
    double lo = x0, hi = x1;
    for (int i = 0; i < 200 && hi - lo > 1e-14 * (x1 - x0); ++i) {
        const double u = (lo + hi) / 2;
        (forza(u, x1) > F ? lo : hi) = u;
    }
    return (lo + hi) / 2;
}

std::optional<PressioniPilastro> pressioniSenzaTrazione(const PilastroLungoTirante& s, double N, double e)
{
    if (!(N > 0) || !(s.area > 0) || !(e > -s.meno && e < s.piu))
        return std::nullopt;
    PressioniPilastro p;
    p.sezione = &s;
    p.x0 = -s.meno;
    p.x1 = s.piu;
    // The linear law over the whole section: alfa A + beta S = N, alfa S + beta I = N e.
    p.alfa = 1, p.beta = 0;
    const double A = s.area, S = p.momento(p.x0, p.x1), I = p.integra(p.x0, p.x1, [](double t) { return t * t; });
    const double det = A * I - S * S;
    if (!(det > 0))
        return std::nullopt;
    p.alfa = N * (I - e * S) / det;
    p.beta = N * (e * A - S) / det;
    const double s0 = p.alfa + p.beta * p.x0, s1 = p.alfa + p.beta * p.x1;
    if (s0 >= -1e-12 * std::fabs(s1) && s1 >= -1e-12 * std::fabs(s0))
        return p;
    // Open: sigma = verso (t - tn) on the side e leans to, its resultant at e; the resultant
    // moves towards + as tn does, on either side.
    const double verso = s1 > s0 ? 1 : -1, meno = -s.meno, piu = s.piu;
    auto aperta = [&](double tn) {
        p.alfa = -verso * tn, p.beta = verso;
        p.x0 = verso > 0 ? tn : meno;
        p.x1 = verso > 0 ? piu : tn;
    };
    double lo = meno, hi = piu;
    for (int i = 0; i < 200 && hi - lo > 1e-14 * (piu - meno); ++i) {
        const double tn = (lo + hi) / 2;
        aperta(tn);
        // An empty part's resultant is its end, tn.
        const double F = p.forza(p.x0, p.x1), r = F > 0 ? p.momento(p.x0, p.x1) / F : tn;
        (r < e ? lo : hi) = tn;
    }
    aperta((lo + hi) / 2);
    const double F = p.forza(p.x0, p.x1);
    if (!(F > 0))
        return std::nullopt;
    p.alfa *= N / F;
    p.beta *= N / F;
    return p;
}
