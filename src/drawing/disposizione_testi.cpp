#include "drawing/disposizione_testi.h"

#include <algorithm>
#include <cmath>

namespace {
// Shares under a millionth of the sizes count as touching, not covering.
constexpr double tolleranza = 1e-6;

struct Scatola {
    double xMin, yMin, xMax, yMax;
    bool separata(const Scatola& b) const
    {
        return xMax <= b.xMin || b.xMax <= xMin || yMax <= b.yMin || b.yMax <= yMin;
    }
};

Scatola scatola(const RettangoloTesto& r)
{
    const double ex = r.mezzaLunghezza * std::fabs(r.coseno) + r.mezzaAltezza * std::fabs(r.seno);
    const double ey = r.mezzaLunghezza * std::fabs(r.seno) + r.mezzaAltezza * std::fabs(r.coseno);
    return {r.cx - ex, r.cy - ey, r.cx + ex, r.cy + ey};
}

Scatola scatola(const LineaOstacolo& l)
{
    return {std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2), std::max(l.y1, l.y2)};
}

// Half the width of the rectangle seen along the axis (nx, ny).
double raggio(const RettangoloTesto& r, double nx, double ny)
{
    return r.mezzaLunghezza * std::fabs(r.coseno * nx + r.seno * ny) +
           r.mezzaAltezza * std::fabs(-r.seno * nx + r.coseno * ny);
}

double margine(const RettangoloTesto& r)
{
    return tolleranza * std::max({r.mezzaLunghezza, r.mezzaAltezza, 1e-9});
}
}  // namespace

RettangoloTesto RettangoloTesto::spostato(double dx, double dy) const
{
    RettangoloTesto r = *this;
    r.cx += dx;
    r.cy += dy;
    return r;
}

void RettangoloTesto::angoli(double x[4], double y[4]) const
{
    const double a[4] = {-mezzaLunghezza, mezzaLunghezza, mezzaLunghezza, -mezzaLunghezza};
    const double b[4] = {-mezzaAltezza, -mezzaAltezza, mezzaAltezza, mezzaAltezza};
    for (int i = 0; i < 4; ++i) {
        x[i] = cx + a[i] * coseno - b[i] * seno;
        y[i] = cy + a[i] * seno + b[i] * coseno;
    }
}

bool sovrapposti(const RettangoloTesto& a, const RettangoloTesto& b)
{
    // Separating axes: the two directions of each rectangle.
    const double assi[4][2] = {{a.coseno, a.seno}, {-a.seno, a.coseno}, {b.coseno, b.seno}, {-b.seno, b.coseno}};
    const double gioco = std::max(margine(a), margine(b));
    for (const auto& n : assi) {
        const double distanza = std::fabs((b.cx - a.cx) * n[0] + (b.cy - a.cy) * n[1]);
        if (distanza >= raggio(a, n[0], n[1]) + raggio(b, n[0], n[1]) - gioco)
            return false;
    }
    return true;
}

bool attraversa(const RettangoloTesto& r, double x1, double y1, double x2, double y2)
{
    // In the rectangle's own frame, the segment clipped to its inside (Liang-Barsky).
    auto locale = [&r](double x, double y, double& u, double& v) {
        u = (x - r.cx) * r.coseno + (y - r.cy) * r.seno;
        v = -(x - r.cx) * r.seno + (y - r.cy) * r.coseno;
    };
    double u1, v1, u2, v2;
    locale(x1, y1, u1, v1);
    locale(x2, y2, u2, v2);
    const double g = margine(r);
    const double L = r.mezzaLunghezza - g, H = r.mezzaAltezza - g;
    if (L <= 0 || H <= 0)
        return false;
    double t0 = 0, t1 = 1;
    const double du = u2 - u1, dv = v2 - v1;
    const double p[4] = {-du, du, -dv, dv};
    const double q[4] = {u1 + L, L - u1, v1 + H, H - v1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1)
            return false;
    }
    // A segment of no length inside counts too: a point of a tick in the text.
    return t0 <= t1;
}

namespace {
// The placing of one set of texts: where each stands now, and the search for a clear place.
class Disposizione {
public:
    Disposizione(const std::vector<TestoDaPosare>& testi, const std::vector<LineaOstacolo>& linee)
        : testi_(testi), linee_(linee), sp_(testi.size()), dove_(testi.size()), scatole_(testi.size())
    {
        for (const LineaOstacolo& l : linee)
            scatoleLinee_.push_back(scatola(l));
        for (std::size_t i = 0; i < testi.size(); ++i)
            metti(int(i), {0, 0, true});
    }

    // The texts and lines that text i would cover at r; with a list, the texts are named there.
    int conflitti(int i, const RettangoloTesto& r, std::vector<int>* quali = nullptr) const
    {
        const Scatola s = scatola(r);
        int c = 0;
        for (int j = 0; j < int(testi_.size()); ++j)
            if (j != i && !s.separata(scatole_[j]) && sovrapposti(r, dove_[j])) {
                ++c;
                if (quali)
                    quali->push_back(j);
            }
        for (std::size_t k = 0; k < linee_.size(); ++k) {
            const LineaOstacolo& l = linee_[k];
            if ((testi_[i].figura < 0 || l.figura != testi_[i].figura) && !s.separata(scatoleLinee_[k]) &&
                attraversa(r, l.x1, l.y1, l.x2, l.y2))
                ++c;
        }
        return c;
    }
    int conflitti(int i) const { return conflitti(i, dove_[i]); }

    // The places in the text's reach, nearest first: the place it was drawn at, then a step
    // each way, two steps each way, and on. The visit stops when it answers true.
    template <typename Visita>
    void perOgniPosto(int i, Visita visita) const
    {
        const TestoDaPosare& t = testi_[i];
        if (visita(0.0, 0.0))
            return;
        for (int passo = 1; passo <= t.passiMassimi; ++passo)
            for (const DirezioneTesto& d : t.direzioni)
                if ((d.portata <= 0 || passo * t.passo <= d.portata) &&
                    visita(passo * t.passo * d.x, passo * t.passo * d.y))
                    return;
    }

    // The nearest place in the text's reach where it covers nothing (libero), else the one
    // where it covers least, the place it stands now counting.
    SpostamentoTesto cerca(int i) const
    {
        int meno = conflitti(i);
        SpostamentoTesto migliore = sp_[i];
        migliore.libero = meno == 0;
        if (migliore.libero)
            return migliore;
        perOgniPosto(i, [&](double dx, double dy) {
            const int c = conflitti(i, testi_[i].rettangolo.spostato(dx, dy));
            if (c < meno || c == 0) {
                meno = c;
                migliore = {dx, dy, c == 0};
            }
            return c == 0;
        });
        return migliore;
    }

    // Places text i where, once the texts it would cover there have each gone to a clear
    // place of their own, it covers nothing; the nearest such place. False, and nothing
    // moved, when there is none: a line in the way or a text that cannot give way.
    bool faiPosto(int i)
    {
        bool fatto = false;
        perOgniPosto(i, [&](double dx, double dy) {
            const RettangoloTesto r = testi_[i].rettangolo.spostato(dx, dy);
            std::vector<int> coperti;
            const int c = conflitti(i, r, &coperti);
            if (c != int(coperti.size()) || coperti.size() > 2)
                return false;
            const std::vector<SpostamentoTesto> prima = sp_;
            metti(i, {dx, dy, true});
            for (int j : coperti) {
                const SpostamentoTesto altro = testi_[j].direzioni.empty() ? SpostamentoTesto{0, 0, false} : cerca(j);
                if (!altro.libero)
                    break;
                metti(j, altro);
            }
            fatto = conflitti(i) == 0;
            if (!fatto)
                for (int k = 0; k < int(prima.size()); ++k)
                    if (prima[k].dx != sp_[k].dx || prima[k].dy != sp_[k].dy)
                        metti(k, prima[k]);
            return fatto;
        });
        return fatto;
    }

    void metti(int i, SpostamentoTesto s)
    {
        sp_[i] = s;
        dove_[i] = testi_[i].rettangolo.spostato(s.dx, s.dy);
        scatole_[i] = scatola(dove_[i]);
    }
    const SpostamentoTesto& spostamento(int i) const { return sp_[i]; }
    std::vector<SpostamentoTesto> risultato() const { return sp_; }

private:
    const std::vector<TestoDaPosare>& testi_;
    const std::vector<LineaOstacolo>& linee_;
    std::vector<SpostamentoTesto> sp_;
    std::vector<RettangoloTesto> dove_;
    std::vector<Scatola> scatole_;
    std::vector<Scatola> scatoleLinee_;
};
}  // namespace

std::vector<SpostamentoTesto> disponiTesti(const std::vector<TestoDaPosare>& testi,
                                           const std::vector<LineaOstacolo>& linee)
{
    Disposizione d(testi, linee);
    const int n = int(testi.size());
    // A few rounds: a text moved may have left room for one before it.
    for (int giro = 0; giro < 3; ++giro) {
        bool mosso = false;
        for (int i = n - 1; i >= 0; --i) {
            if (testi[i].direzioni.empty() || d.conflitti(i) == 0)
                continue;
            const SpostamentoTesto prima = d.spostamento(i);
            const SpostamentoTesto s = d.cerca(i);
            // Hemmed in: the texts in its way give way, when they have room of their own.
            if (s.libero || !d.faiPosto(i))
                d.metti(i, s);
            mosso = mosso || d.spostamento(i).dx != prima.dx || d.spostamento(i).dy != prima.dy;
        }
        if (!mosso)
            break;
    }
    return d.risultato();
}
