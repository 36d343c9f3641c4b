/*
 * Turns a concrete outline into a shaped reinforcing bar: it insets the outline to the bar axis,
 * puts straight runs, bends, prolongations and hooks into the caller's lists, and sums the
 * developed length. Ferro works in steps: side directions, corner angles and axis in the
 * constructor, then tangenti, which must run before a run, bend or hook is asked for. The two free
 * functions walk the sides and differ in how the bar ends, open or hooked. With disegna false the
 * lists are not touched, so the same walk yields the length alone.
 */
#include "drawing/ferri_sagomati.h"

#include "drawing/polilinea_raccordata.h"
#include "drawing/quota_ogl.h"
#include "foundation/geometria_piana.h"
#include "foundation/segmenti.h"
#include "foundation/testi.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {
struct P {
    double x = 0, y = 0;
};
P piu(P p, double l, double ang) { return {p.x + l * std::cos(ang), p.y + l * std::sin(ang)}; }

std::string intero(double v)
{
    char t[32];
    std::snprintf(t, sizeof t, "%d", int(v));
    return t;
}

std::string arrotondato(double v)
{
    char t[32];
    std::snprintf(t, sizeof t, "%.0f", v);
    return t;
}

// p_ holds the outline corners and q_ the matching axis corners; s_[i] and e_[i] bound the
// straight part of side i, which runs from corner i to i + 1. a_[i + 1] is that side's direction
// and beta_[i] the inner angle at corner i. An invalid bar leaves beta_ and q_ empty, so test
// valido() first.
class Ferro {
public:
    Ferro(double x0, double y0, int n, const double* x, const double* y, double diametro, double copriferro,
          int tipoGancio, bool quote, bool disegna, const ListeFerro& liste)
        : x0_(x0), y0_(y0), n_(n), r0_(0.1 * diametro), R_(3 * r0_), gancio_(tipoGancio), quote_(quote),
          disegna_(disegna), l_(liste)
    {
        for (int i = 0; i <= n; ++i)
            p_.push_back({x[i], y[i]});
        // Diameter 16 gives r0_ 1.6 and R_ 4.8, so the allowance is 5 with tipoGancio 0 (5.65 cut)
        // and 7 otherwise (7.54 cut).
        piega_ = std::trunc(0.5 * (gancio_ ? M_PI : 0.75 * M_PI) * R_);
        // A bar of no diameter is no bar: nothing drawn, no length, no bend of radius 0.
        valido_ = diametro > 0 && direzioni() && n > 0;
        if (!valido_)
            return;
        angoli();
        asse(copriferro);
    }

    bool valido() const { return valido_; }
    bool rientrante() const
    {
        for (int i = 0; i <= n_; ++i)
            if (beta_[i] > M_PI)
                return true;
        return false;
    }

    // Tangent points of the bends; corners from 'fine' on are not bent (the bar ends).
    void tangenti(int fine)
    {
        s_.assign(n_ + 1, {});
        e_.assign(n_ + 1, {});
        for (int i = 1; i <= n_; ++i) {
            // Distance from the corner to its tangent points: a right angle gives R_ / tan 45° =
            // R_. With 0 both points fall on the corner itself.
            double L = (beta_[i] / 2 == M_PI || i >= fine) ? 0 : R_ / std::tan(beta_[i] / 2);
            bool piegato = beta_[i] <= M_PI;
            e_[i - 1] = piegato ? piu(q_[i], -L, a_[i]) : q_[i];
            if (i < n_)
                s_[i] = piegato ? piu(q_[i], L, a_[i + 1]) : q_[i];
            else
                s_[0] = s_[n_] = piegato ? piu(q_[0], L, a_[1]) : q_[0];
        }
    }

    void tratto(int i) { linea(s_[i], e_[i]); }
    // At an unbent corner the two points coincide and inserisci_ adds nothing. No length is
    // returned, because lato already measures from corner to corner.
    void curva(int i)
    {
        if (disegna_)
            l_.archi->inserisci_(x0_ + e_[i].x, y0_ + e_[i].y, x0_ + s_[i + 1].x, y0_ + s_[i + 1].y, R_);
    }
    bool convesso(int i) const { return beta_[i] <= M_PI; }

    // Prolongation beyond a re-entrant corner, 20 diameters, stopped at the axis outline.
    double prolunga(P u, int i, double segno, int tipo)
    {
        // segno -1 runs backwards from the start of side i, 1 onwards from its end.
        P v = piu(u, segno * 20 * r0_, a_[i + 1]);
        taglia(u, v, q_);
        linea(u, v);
        double val = troncaCm(distanza2D(u.x, u.y, v.x, v.y) + piega_);
        if (quote_ && disegna_)
            quota(u, v, tipo, intero(val), 0);
        return val;
    }
    double prolungaInizio(int i, int tipo) { return prolunga(s_[i], i, -1, tipo); }
    double prolungaFine(int i, int tipo) { return prolunga(e_[i], i, 1, tipo); }

    // The hook turns to the right of the bar's direction, which is inwards for a clockwise
    // outline. The start hook is built backwards from side j0, the end hook forwards from side j0
    // - 1, so a pair needs j0 between 1 and n - 1.
    double gancio(int j0, bool inizio)
    {
        double a = inizio ? a_[j0 + 1] : a_[j0];
        P base = inizio ? s_[j0] : e_[j0 - 1];
        P h1, h2, h3;
        if (gancio_ == 0) {
            // m is the centre of the 135-degree bend; at h1 the bend ends and the 10-diameter tail
            // begins.
            P m = piu(base, R_, a - M_PI / 2);
            h1 = piu(m, R_, a - (inizio ? 0.75 : 0.25) * M_PI);
            h2 = piu(h1, 10 * r0_, a - (inizio ? 0.25 : 0.75) * M_PI);
        } else {
            // A half-circle bend sets the tail 2 R_ to the side, lying back along the run.
            h1 = piu(base, 2 * R_, a - M_PI / 2);
            h2 = piu(h1, (inizio ? 1 : -1) * 10 * r0_, a);
            h3 = piu(h2, -10 * r0_, a);
        }
        // Tails stop at the concrete outline p_, whereas prolongations stop at the axis q_.
        taglia(h1, h2, p_);
        linea(h1, h2);
        if (disegna_) {
            if (inizio)
                l_.archi->inserisci_(x0_ + h1.x, y0_ + h1.y, x0_ + base.x, y0_ + base.y, R_);
            else
                l_.archi->inserisci_(x0_ + base.x, y0_ + base.y, x0_ + h1.x, y0_ + h1.y, R_);
        }
        // Counts the full 10-diameter tail even if taglia shortened the drawn one: diameter 16 at
        // 135 degrees gives 5.65 + 16, cut to 21.
        double val = std::trunc(0.5 * (gancio_ ? M_PI : 0.75 * M_PI) * R_ + 10 * r0_);
        if (!inizio && quote_ && disegna_)
            quota(h1, gancio_ == 0 ? h2 : h3, gancio_ == 0 ? 4 : 6, intero(val), 0);
        return val;
    }

    double lato(int i, int tipo)
    {
        // The text shows the rounded length while the returned one goes through troncaCm, so the
        // figures on the drawing need not add up to the total.
        double l = distanza2D(q_[i].x, q_[i].y, q_[i + 1].x, q_[i + 1].y);
        if (quote_ && disegna_)
            quota(q_[i], q_[i + 1], tipo, arrotondato(l), 1);
        return troncaCm(l);
    }

private:
    // Brings each direction into one turn from 0; two equal consecutive points have no direction
    // and make the bar invalid.
    bool direzioni()
    {
        a_.assign(n_ + 1, 0);
        for (int i = 1; i <= n_; ++i) {
            double dx = p_[i].x - p_[i - 1].x, dy = p_[i].y - p_[i - 1].y;
            if (dx == 0 && dy == 0) {
                segnalaErrore(0, "atan2: dissez");
                return false;
            }
            a_[i] = std::atan2(dy, dx);
            if (a_[i] < 0)
                a_[i] += 2 * M_PI;
        }
        // Corner 0 is entered by the last side, so angoli can treat it like the others.
        a_[0] = a_[n_];
        return true;
    }

    void angoli()
    {
        beta_.assign(n_ + 1, M_PI);
        for (int i = 0; i < n_; ++i) {
            // Going right (0) and then down (3π/2), t is 3π/2 and the inner angle π/2; a left turn
            // of π/2 gives 3π/2, a re-entrant corner.
            double t = a_[i + 1] - a_[i];
            double b = t > M_PI ? t - M_PI : t + M_PI;
            beta_[i] = b < 0 ? b + 2 * M_PI : b;
        }
        beta_[n_] = beta_[0];
    }

    void asse(double copriferro)
    {
        q_.assign(n_ + 1, {});
        for (int i = 0; i < n_; ++i) {
            double m = a_[i] + beta_[i] / 2;
            double phi = m > M_PI ? m - M_PI : m + M_PI;
            // phi points inwards along the bisector, and dividing by the sine keeps both sides at
            // the same inset. Cover 3 and diameter 16 inset the sides by 3.8, so a right-angled
            // corner moves 5.37.
            q_[i] = piu(p_[i], (0.5 * r0_ + copriferro) / std::sin(beta_[i] / 2), phi);
        }
        q_[n_] = q_[0];
    }

    // Shortens u-v to its first crossing with the polygon's sides.
    void taglia(P u, P& v, const std::vector<P>& poli) const
    {
        // v moves with each hit, so later sides are tested against the shortened segment and the
        // nearest crossing wins whatever the order.
        for (int j = 0; j < n_; ++j) {
            double xi = 0, yi = 0;
            uint8_t parallele = 0;
            int esito = intersezioneSegmenti(u.x, u.y, v.x, v.y, poli[j].x, poli[j].y, poli[j + 1].x,
                                             poli[j + 1].y, &xi, &yi, &parallele);
            double det = (v.x - u.x) * (poli[j + 1].y - poli[j].y) - (v.y - u.y) * (poli[j + 1].x - poli[j].x);
            // Near-parallel sides are skipped, such as the one the segment lies along.
            if ((esito == 1 || esito == 2) && std::fabs(det) >= 0.0001)
                v = {xi, yi};
        }
    }

    void linea(P a, P b)
    {
        if (disegna_)
            l_.linee->inserisciLinea(x0_ + a.x, y0_ + a.y, x0_ + b.x, y0_ + b.y);
    }
    void quota(P a, P b, int tipo, const std::string& testo, int misurata)
    {
        l_.quote->inserisciQuota(x0_ + a.x, y0_ + a.y, x0_ + b.x, y0_ + b.y, tipo, testo, uint8_t(misurata));
    }

    double x0_, y0_;
    int n_;
    double r0_, R_;
    int gancio_;
    bool quote_, disegna_;
    ListeFerro l_;
    double piega_ = 0;
    bool valido_ = false;
    std::vector<P> p_, q_, s_, e_;
    std::vector<double> a_, beta_;
};
}

double disegnaFerroXY(double x0, double y0, int n, const double* x, const double* y, int lati, double diametro,
                      double copriferro, int tipoGancio, bool quote, bool disegna, const int* tipi,
                      const ListeFerro& liste)
{
    Ferro f(x0, y0, n, x, y, diametro, copriferro, tipoGancio, quote, disegna, liste);
    if (!f.valido())
        return 0;
    f.tangenti(lati);
    double lunghezza = 0;
    for (int i = 0; i < n && i < lati; ++i) {
        int tipo = tipi ? tipi[i] : 6;
        f.tratto(i);
        // The open bar simply starts at corner 0, so only later re-entrant corners get a backward
        // prolongation.
        if (i >= 1 && !f.convesso(i))
            lunghezza += f.prolungaInizio(i, tipo);
        if (f.convesso(i + 1))
            f.curva(i);
        else
            lunghezza += f.prolungaFine(i, tipo);
        lunghezza += f.lato(i, tipo);
    }
    return lunghezza;
}

double disegnaFerroPunti(double x0, double y0, int n, const double* x, const double* y, double diametro,
                         double copriferro, int chiusura, int tipoGancio, bool quote, bool disegna,
                         const ListeFerro& liste)
{
    Ferro f(x0, y0, n, x, y, diametro, copriferro, tipoGancio, quote, disegna, liste);
    if (!f.valido())
        return 0;
    f.tangenti(n + 1);
    const bool ganci = !f.rientrante();
    double lunghezza = 0;
    for (int i = 0; i < n; ++i) {
        f.tratto(i);
        // The closing corner takes two hooks in place of a bend: side chiusura - 1 ends in one and
        // side chiusura starts with the other.
        if (i == chiusura && ganci)
            lunghezza += f.gancio(chiusura, true);
        else if (!f.convesso(i))
            lunghezza += f.prolungaInizio(i, 6);
        if (i == chiusura - 1 && ganci)
            lunghezza += f.gancio(chiusura, false);
        else if (f.convesso(i + 1))
            f.curva(i);
        else
            lunghezza += f.prolungaFine(i, 6);
        lunghezza += f.lato(i, 6);
    }
    return lunghezza;
}
