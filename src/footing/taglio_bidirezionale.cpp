#include "footing/taglio_bidirezionale.h"

#include "foundation/geometria_piana.h"
#include "foundation/inviluppo_convesso.h"
#include "materials/formule_aci.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using Punto = Punto2D;

// The convex hull of the outline, counter-clockwise, without repeating its first point.
std::vector<Punto> inviluppoPilastro(const Punti& p)
{
    std::vector<Punto> q;
    for (int i = 0; i < p.n(); ++i)
        q.push_back({p.x[i], p.y[i]});
    return inviluppoConvesso(std::move(q));
}

// A hull of four sides each along an axis of the frame: a rectangular column.
bool rettangoloAssi(const std::vector<Punto>& h)
{
    if (h.size() != 4)
        return false;
    for (size_t i = 0; i < 4; ++i) {
        const Punto &a = h[i], &b = h[(i + 1) % 4];
        if (std::fabs(a.x - b.x) > 1e-9 && std::fabs(a.y - b.y) > 1e-9)
            return false;
    }
    return true;
}

struct Scatola {
    double xMin = 1e300, xMax = -1e300, yMin = 1e300, yMax = -1e300;
    void aggiungi(double x, double y)
    {
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }
};

Scatola scatola(const Punti& p)
{
    Scatola s;
    for (int i = 0; i < p.n(); ++i)
        s.aggiungi(p.x[i], p.y[i]);
    return s;
}

// The polygon cut by each edge of the clockwise base, keeping what lies inside it.
Punti tagliataDallaBase(Punti p, const Punti& base)
{
    for (int j = 0; j + 1 < base.n() && p.n() > 0; ++j) {
        Punti parte;
        parte.x.resize(2 * p.n() + 2);
        parte.y.resize(2 * p.n() + 2);
        int n = 0;
        tagliaPoligono(p.n(), p.x.data(), p.y.data(), base.x[j], base.y[j], base.x[j + 1], base.y[j + 1], 0, &n,
                       parte.x.data(), parte.y.data());
        parte.x.resize(n);
        parte.y.resize(n);
        p = parte;
    }
    return p;
}

double distanzaDallaRetta(double px, double py, double x1, double y1, double x2, double y2)
{
    const double l = std::hypot(x2 - x1, y2 - y1);
    return l > 0 ? std::fabs((x2 - x1) * (py - y1) - (y2 - y1) * (px - x1)) / l : std::hypot(px - x1, py - y1);
}

// The base edge a piece of the cut outline runs along, -1 for a piece of the section.
int bordoDelTratto(double x1, double y1, double x2, double y2, const Punti& base)
{
    constexpr double tolleranza = 1e-6;
    for (int j = 0; j + 1 < base.n(); ++j)
        if (distanzaDallaRetta(x1, y1, base.x[j], base.y[j], base.x[j + 1], base.y[j + 1]) < tolleranza &&
            distanzaDallaRetta(x2, y2, base.x[j], base.y[j], base.x[j + 1], base.y[j + 1]) < tolleranza)
            return j;
    return -1;
}

struct Tratto {
    double x1, y1, x2, y2;
    double lunghezza() const { return std::hypot(x2 - x1, y2 - y1); }
};

// ACI 318M-08 11.11.7.2 (318M-05 11.12.6.2): the section's Jc about its centroidal axis
// across the span (coordinate u of each piece): d times the second moment of its length,
// and each piece's projection on the span times d³/12 (the faces along the span).
// The moment about the section's centroid by statics (N·mm): the column's, its load vu at
// its axis (the frame's origin) and the reaction upwards at the centroid of the area it acts
// on (coordinate centroArea along the span). A moment with its eccentricity along x (My, the
// load moved to +x) takes a load at x with x; one along y (Mx, the load moved to -y) with -y.
MomentoTrasferito momento(const std::vector<Tratto>& t, double d, double mColonna, double vu, double reazione,
                          double centroArea, bool lungoX)
{
    MomentoTrasferito r;
    double lunghezza = 0, somma = 0;
    Scatola s;
    for (const Tratto& p : t) {
        const double l = p.lunghezza();
        lunghezza += l;
        somma += l * (lungoX ? p.x1 + p.x2 : p.y1 + p.y2) / 2;
        s.aggiungi(p.x1, p.y1);
        s.aggiungi(p.x2, p.y2);
    }
    const double centro = lunghezza > 0 ? somma / lunghezza : 0;
    for (const Tratto& p : t) {
        const double a = (lungoX ? p.x1 : p.y1) - centro, b = (lungoX ? p.x2 : p.y2) - centro;
        r.jc += d * p.lunghezza() * (a * a + a * b + b * b) / 3 + std::fabs(b - a) * d * d * d / 12;
        r.c = std::max({r.c, std::fabs(a), std::fabs(b)});
    }
    r.b1 = lungoX ? s.xMax - s.xMin : s.yMax - s.yMin;
    r.b2 = lungoX ? s.yMax - s.yMin : s.xMax - s.xMin;
    // 13.5.3.2 eq. 13-1: gamma_f = 1 / (1 + (2/3) sqrt(b1/b2)); the rest goes by shear. A
    // section with no width b2 across the span (a straight cut, as a frustum's far section
    // left by the base on one side) takes the equation's limit, gamma_v = 1: the same as a
    // width of a rounding, which a mirror image of the footing may leave in its place.
    r.gammaV = r.b2 > 0 ? 1 - 1 / (1 + 2.0 / 3 * std::sqrt(r.b1 / r.b2)) : r.b1 > 0 ? 1 : 0;
    const double verso = lungoX ? 1 : -1;
    const double m = mColonna + verso * (vu * (0 - centro) - reazione * (centroArea - centro));
    // What is left of terms that balance is rounding: no moment.
    const double scala = (std::fabs(mColonna) + std::fabs(vu) * (r.b1 + r.b2)) * 1e-12;
    r.m = std::fabs(m) > scala ? std::fabs(m) : 0;
    if (!(r.m > 0))
        r = {};
    return r;
}

}  // namespace

Punti sezioneCritica(const Punti& pilastro, double a)
{
    const std::vector<Punto> h = inviluppoPilastro(pilastro);
    Punti p;
    if (rettangoloAssi(h)) {
        const Scatola s = scatola(pilastro);
        p.aggiungi(s.xMin - a, s.yMax + a);
        p.aggiungi(s.xMax + a, s.yMax + a);
        p.aggiungi(s.xMax + a, s.yMin - a);
        p.aggiungi(s.xMin - a, s.yMin - a);
        p.chiudi();
        return p;
    }
    if (h.size() < 3)
        return p;
    // Round corners: each hull side moved out by a, an arc about each vertex between them,
    // in chords no longer than 5 degrees (inside the arc: a shorter section).
    const size_t n = h.size();
    auto normale = [&](size_t i) {
        const Punto &u = h[i], &v = h[(i + 1) % n];
        const double l = std::hypot(v.x - u.x, v.y - u.y);
        return Punto{(v.y - u.y) / l, -(v.x - u.x) / l};
    };
    for (size_t i = 0; i < n; ++i) {
        const Punto v = h[i], n0 = normale((i + n - 1) % n), n1 = normale(i);
        const double a0 = std::atan2(n0.y, n0.x);
        double giro = std::atan2(n1.y, n1.x) - a0;
        while (giro < 0)
            giro += 2 * std::numbers::pi;
        const int passi = std::max(1, static_cast<int>(std::ceil(giro / (5 * std::numbers::pi / 180))));
        for (int k = 0; k <= passi; ++k) {
            const double t = a0 + giro * k / passi;
            p.aggiungi(v.x + a * std::cos(t), v.y + a * std::sin(t));
        }
    }
    p.chiudi();
    return p;
}

double ProfiloTronco::abbassamento(double x, double y) const
{
    if (!presente || !(calo > 0))
        return 0;
    // Into the base's frame, as ReazioneTerreno::pressione.
    const double c = std::cos(rot), s = std::sin(rot);
    const double xb = x * c - y * s, yb = x * s + y * c;
    // How far up each slope the point stands: 1 over the top face, 0 at the base's edge.
    auto salita = [](double v, double basso, double alto, double cima, double bordo) {
        if (v < basso)
            return std::clamp((v - bordo) / (basso - bordo), 0.0, 1.0);
        if (v > alto)
            return std::clamp((cima - v) / (cima - alto), 0.0, 1.0);
        return 1.0;
    };
    const double tx = As > as || Ad > ad ? salita(xb, -as, ad, Ad, -As) : 1;
    const double ty = Bg > bg || Bs > bs ? salita(yb, -bg, bs, Bs, -Bg) : 1;
    return calo * (1 - std::min(tx, ty));
}

namespace {

// The centroid of a closed polygon, and its area.
void baricentro(const Punti& p, double& x, double& y, double& area)
{
    double a = 0, sx = 0, sy = 0;
    for (int i = 0; i + 1 < p.n(); ++i) {
        const double c = p.x[i] * p.y[i + 1] - p.x[i + 1] * p.y[i];
        a += c;
        sx += (p.x[i] + p.x[i + 1]) * c;
        sy += (p.y[i] + p.y[i + 1]) * c;
    }
    area = std::fabs(a / 2);
    x = a != 0 ? sx / (3 * a) : 0;
    y = a != 0 ? sy / (3 * a) : 0;
}

// ACI 318M-08 11.11 (318M-05 11.12) Vu: the soil's net reaction inside the section (of
// centroid xA, yA), into r with the figures the report prints.
void reazioneDentro(const ReazioneTerreno& t, const Punti& sezione, double xA, double yA, TaglioBidirezionale& r)
{
    r.pesi = t.pesi;
    if (!t.parziale) {
        r.reazione = t.dentro(r.area, xA, yA);
        r.media = !t.piano || !(t.netta(xA, yA) < t.media);
        r.pressione = t.pressione(xA, yA);
        return;
    }
    // The base lifts in part: the grains press on the part of the section in contact.
    ParteInContatto c;
    const Punti contatto = t.inContatto(sezione);
    if (contatto.n() > 0)
        baricentro(contatto, c.x, c.y, c.area);
    r.parziale = true;
    r.areaContatto = c.area;
    r.pressioneContatto = c.area > 0 ? t.grani(c.x, c.y) : 0;
    r.acqua = t.acqua;
    r.reazione = t.dentroParziale(r.area, c);
    r.media = t.allaMedia(r.area, c);
}

// The section s from the column, checked with the depth d.
TaglioBidirezionale sezioneA(const DatiTaglioBidirezionale& dati, double s, double d)
{
    TaglioBidirezionale r;
    r.d = d;
    r.s = s;
    r.tronco = dati.tronco.presente;
    r.radiceFc = dati.radiceFc;
    r.lambda = dati.lambda;
    r.phi = dati.phi;
    r.vu = dati.vu;
    const Punti sezione = tagliataDallaBase(sezioneCritica(dati.pilastro, s), dati.base);
    std::vector<Tratto> tratti;
    bool bordi[8] = {};
    for (int i = 0; i + 1 < sezione.n(); ++i) {
        const Tratto t{sezione.x[i], sezione.y[i], sezione.x[i + 1], sezione.y[i + 1]};
        if (!(t.lunghezza() > 0))
            continue;
        const int j = bordoDelTratto(t.x1, t.y1, t.x2, t.y2, dati.base);
        if (j < 0)
            tratti.push_back(t);
        else if (j < 8)
            bordi[j] = true;
    }
    for (const Tratto& t : tratti)
        r.b0 += t.lunghezza();
    double xA = 0, yA = 0;
    if (sezione.n() > 0)
        baricentro(sezione, xA, yA, r.area);
    r.areaBase = std::fabs(areaPoligono(dati.base.n(), dati.base.x.data(), dati.base.y.data()));
    // ACI 318M-08 11.11 (318M-05 11.12) Vu: the column's load less the soil's net reaction
    // inside the section.
    reazioneDentro(dati.reazione, sezione, xA, yA, r);
    r.vuRid = dati.vu - r.reazione;
    const int tagliati = static_cast<int>(std::count(std::begin(bordi), std::end(bordi), true));
    r.lati = 4 - std::min(tagliati, 2);
    // 318M-08 11.11.2.1(b): 40 for interior columns, 30 for edge, 20 for corner ones.
    r.alfaS = r.lati == 4 ? 40 : r.lati == 3 ? 30 : 20;
    const Scatola box = scatola(dati.pilastro);
    const double lx = box.xMax - box.xMin, ly = box.yMax - box.yMin;
    r.betaC = std::min(lx, ly) > 0 ? std::max(lx, ly) / std::min(lx, ly) : 1;
    if (!(r.b0 > 0)) {
        // Nothing to carry where the section holds the whole base; else no check.
        r.eseguita = !(r.vuRid > 1e-9 * std::fabs(dati.vu));
        return r;
    }
    r.eseguita = true;
    // 318M-08 11.11.2.1 (a), (b), (c): 0.17 (1 + 2/beta_c), 0.083 (alpha_s d/b0 + 2), 0.33
    // lambda sqrt(f'c); 318M-05 11.12.2.1: 1/6, 1/12, 1/3.
    const bool testo2008 = aci::testo2008(dati.codice);
    const double k[3] = {testo2008 ? 0.17 : 1.0 / 6, testo2008 ? 0.083 : 1.0 / 12, testo2008 ? 0.33 : 1.0 / 3};
    const double radice = dati.lambda * dati.radiceFc;
    r.limiti = {k[0] * (1 + 2 / r.betaC) * radice, k[1] * (r.alfaS * d / r.b0 + 2) * radice, k[2] * radice};
    r.governa = static_cast<int>(std::min_element(r.limiti.begin(), r.limiti.end()) - r.limiti.begin());
    r.vc = r.limiti[static_cast<size_t>(r.governa)];
    if (!(r.vuRid > 0))
        return r;
    // The reaction at the centroid of the section's area, whether the base lifts in part or
    // not: the grains' part at the centroid of the part in contact would mostly take off
    // moment, the column's own moment having pushed them there.
    r.momenti = {momento(tratti, d, dati.mx, dati.vu, r.reazione, yA, false),
                 momento(tratti, d, dati.my, dati.vu, r.reazione, xA, true)};
    r.tensione = r.vuRid / (r.b0 * d) + r.momenti[0].tensione() + r.momenti[1].tensione();
    r.rapporto = r.vc > 0 ? r.tensione / (dati.phi * r.vc) : 1e9;
    return r;
}

// The depth of the section s from the column on a sloped footing: the column's less the most
// the top lies lower at any corner of the section within the base (along each side the top
// is lowest at an end, the slopes being planes that meet in ridges).
double altezzaSezione(const DatiTaglioBidirezionale& dati, double s)
{
    const Punti sezione = tagliataDallaBase(sezioneCritica(dati.pilastro, s), dati.base);
    double calo = 0;
    for (int i = 0; i < sezione.n(); ++i)
        calo = std::max(calo, dati.tronco.abbassamento(sezione.x[i], sezione.y[i]));
    return dati.d - calo;
}

}  // namespace

TaglioBidirezionale taglioBidirezionale(const DatiTaglioBidirezionale& dati)
{
    if (!(dati.d > 0) || dati.pilastro.n() < 3 || dati.base.n() < 4) {
        TaglioBidirezionale r;
        r.d = dati.d;
        r.radiceFc = dati.radiceFc;
        r.lambda = dati.lambda;
        r.phi = dati.phi;
        r.vu = dati.vu;
        return r;
    }
    if (!dati.tronco.presente)
        return sezioneA(dati, dati.d / 2, dati.d);
    // ACI 318M-08 15.9.1 with 11.11.1.2: on the slope the section stands at half the depth
    // it has there, s = d(s)/2. d(s) falls as s grows: s - d(s)/2 rises from -d/2 at the
    // column to at least 0 at s = d/2, and halving finds where it crosses 0.
    double basso = 0, alto = dati.d / 2;
    for (int i = 0; i < 60; ++i) {
        const double s = (basso + alto) / 2;
        (s < altezzaSezione(dati, s) / 2 ? basso : alto) = s;
    }
    const double s0 = alto, d0 = altezzaSezione(dati, s0);
    TaglioBidirezionale r = sezioneA(dati, s0, d0);
    if (!r.eseguita || !(d0 > 0))
        return r;
    // Every farther section on the slope, thinner than the critical one, with its own depth:
    // the one farthest from passing governs.
    double lontano = 0;
    for (int j = 0; j + 1 < dati.base.n(); ++j)
        lontano = std::max(lontano, std::hypot(dati.base.x[j], dati.base.y[j]));
    constexpr int passi = 48;
    for (int k = 1; k <= passi; ++k) {
        const double s = s0 + (lontano - s0) * k / passi, d = altezzaSezione(dati, s);
        if (!(d > 0))
            break;
        if (!(d < d0))
            continue;
        TaglioBidirezionale t = sezioneA(dati, s, d);
        if (!t.eseguita || !(t.b0 > 0))
            break;
        if (t.rapporto > r.rapporto) {
            r = t;
            r.oltre = true;
        }
    }
    return r;
}
