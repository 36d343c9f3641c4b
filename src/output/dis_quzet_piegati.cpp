// Bent bars of the footing: shear bars in rows of two and punching bars in rows, in the
// sections, as schedules and in their own plan.
#include "data/dati_arma_quz.h"
#include "drawing/polilinea_raccordata.h"
#include "drawing/quota_ogl.h"
#include "foundation/normativa.h"
#include "foundation/testi.h"
#include "output/dis_quzet.h"
#include "output/distinta.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
struct Punto {
    double x = 0, y = 0;
};

// Where the line through p with direction a meets the line through q with direction b.
Punto incontro(Punto p, double a, Punto q, double b)
{
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    const double det = ca * sb - sa * cb;
    if (std::fabs(det) < 1e-12)
        return p;
    const double t = ((q.x - p.x) * sb - (q.y - p.y) * cb) / det;
    return {p.x + t * ca, p.y + t * sa};
}

Punto piu(Punto p, double l, double a) { return {p.x + l * std::cos(a), p.y + l * std::sin(a)}; }
}

// The left end of a bent bar in a section whose left edge is at x0; the right end is the
// left end of the mirrored section. From the bend point B the bar rises at 135 degrees to
// the face or the top inset (T) and ends in its anchorage leg (E).
void DisQuzet::rampaPiegato(double x0, double y0, double e1, double e2, double t1, double t2, double bx,
                              double& tx, double& ty, double& ex, double& ey, const Ancoraggio& a) const
{
    const double r = a.r, g = a.g;
    const double sl = d_.Htot - d_.Hmin, dl = e1 - t1, dr = e2 - t2;
    const double top = y0 + d_.Htot - r, faccia = x0 + r;
    const bool pendenza = dl > 0.1 && sl > 0;
    auto inclinazione = [&](double run, double& th, double& v, double& f) {
        th = std::atan2(sl, run);
        v = r / std::tan((th + M_PI / 2) / 2);
        f = r / std::tan((M_PI - th) / 2);
    };
    double thL = M_PI / 2, vL = r, fL = r, thR = M_PI / 2, vR = r, fR = r;
    if (pendenza)
        inclinazione(dl, thL, vL, fL);
    if (dr > 0.1 && sl > 0)
        inclinazione(dr, thR, vR, fR);
    // The top inset ends where the far slope's inset meets it (or at the far face).
    const double fineTop = dr > 0.1 && sl > 0 ? x0 + e1 + t2 - fR : x0 + e1 + e2 - r;
    const Punto b{bx, y0 + r};
    const double salita = 0.75 * M_PI;
    auto sullaCima = [&]() { return Punto{b.x - (top - b.y), top}; };
    Punto T, E;
    if (!pendenza) {
        Punto I{faccia, b.y + (b.x - faccia)};
        if (I.y <= top) {
            T = I, E = {I.x, I.y - g};
            if (E.y < y0 + r)
                E = {I.x, I.y + g};
            if (E.y > top)
                E = {I.x + g, I.y};
        } else {
            T = sullaCima(), E = {T.x - g, T.y};
            if (E.x < faccia)
                E = {T.x + std::min(g, fineTop - T.x), T.y};
        }
    } else {
        Punto I = incontro(b, salita, Punto{faccia, y0 + d_.Hmin - vL}, thL);
        if (I.y <= top && I.x >= faccia) {
            T = I, E = piu(I, -g, thL);
            if (E.x < faccia)
                E = piu(I, g, thL);
            if (E.y > top)
                E = {I.x + g, I.y};
        } else if (I.y <= top) {
            T = {faccia, b.y + (b.x - faccia)}, E = {T.x, T.y - g};
            if (E.y < y0 + r)
                E = {T.x, T.y + g};
            if (E.y > y0 + d_.Hmin - vL)
                E = {T.x + g, T.y};
        } else {
            // The leg along the top stays on the top face.
            T = sullaCima(), E = {T.x + std::min(g, fineTop - T.x), T.y};
        }
    }
    tx = T.x, ty = T.y, ex = E.x, ey = E.y;
}

double DisQuzet::ferroPiegato(double x0, double y0, double e1, double e2, double t1, double t2, double xa,
                              double xb, int dir, int n, double diam, int pos, bool inSezione, double& xMax,
                              double& xMin)
{
    const Ancoraggio a = ancoraggioPiegati(dir, diam);
    const double soglia = d_.larghPilX / 2 + d_.Htot / 2;
    Estremo s, dx;
    if (soglia <= e1) {
        s.cx = x0 + e1 - xa, s.cy = y0 + a.r;
        rampaPiegato(x0, y0, e1, e2, t1, t2, s.cx, s.tx, s.ty, s.ex, s.ey, a);
    } else {
        s = estremoSinistro(x0, y0, e1, t1, e2, a);
    }
    if (soglia <= e2) {
        // The right end is the left end of the mirrored section.
        Estremo m;
        m.cx = e2 - xb, m.cy = y0 + a.r;
        rampaPiegato(0, y0, e2, e1, t2, t1, m.cx, m.tx, m.ty, m.ex, m.ey, a);
        const double xd = x0 + e1 + e2;
        dx = {xd - m.cx, m.cy, xd - m.tx, m.ty, xd - m.ex, m.ey};
    } else {
        dx = estremoDestro(x0, y0, e2, t2, e1, a);
    }
    std::vector<double> x, y;
    auto punto = [&](double px, double py) { x.push_back(px), y.push_back(py); };
    if (s.ex != s.tx || s.ey != s.ty)
        punto(s.ex, s.ey);
    if (s.tx != s.cx || s.ty != s.cy)
        punto(s.tx, s.ty);
    if (s.cx != dx.cx || s.cy != dx.cy)
        punto(s.cx, s.cy);
    punto(dx.cx, dx.cy);
    punto(dx.tx, dx.ty);
    if (dx.ex != dx.tx || dx.ey != dx.ty)
        punto(dx.ex, dx.ey);
    xMax = *std::max_element(x.begin(), x.end());
    xMin = *std::min_element(x.begin(), x.end());
    // The lengths along the top of each run, but those of the slopes under them: outside the
    // bar's V, where the two slopes' lengths cannot meet each other or the bottom run's.
    std::vector<int> tipi(x.size(), 6);
    for (std::size_t i = 0; i + 1 < x.size(); ++i)
        if (std::fabs(x[i + 1] - x[i]) > 0.01 && std::fabs(y[i + 1] - y[i]) > 0.01)
            tipi[i] = 7;
    tipi.front() = 5;
    if (x.size() >= 2)
        tipi[x.size() - 2] = 5;
    double l = disegnaPolilineaRaccordata(0, 0, int(x.size()), x.data(), y.data(), diam, !inSezione, true,
                                          tipi.data(), d_.linee, d_.archi, d_.quote);
    if (!inSezione) {
        pos = posizioneSagoma(l);
        righeScheda_.push_back({n, l, pos});
        // The label under the lengths of the slopes, which stand under them too.
        d_.quote->inserisciQuota(float(s.cx), float(s.cy), float(dx.cx), float(dx.cy), 8,
                                 formatta("%d@%.0f pos. %d L=%.0f", n, diam, pos, l), 0);
    }
    return l;
}

// A workshop cuts by mark: each bar shape of a group, a length as the bill rounds it, has
// a mark of its own; the rows of the schedule of one length share it.
int DisQuzet::posizioneSagoma(double lunghezza)
{
    const double l = arrotondaDistinta(lunghezza, 1);
    for (const DatiArmaQuz::SagomaPiegato& r : righeScheda_)
        if (arrotondaDistinta(r.lunghezza, 1) == l)
            return r.posizione;
    return ++contaFerri;
}

double DisQuzet::piegatiTaglio(double x0, double y0, double e1, double e2, double t1, double t2, double* x1,
                               double* x2, int dir, int n, double diam, int pos, bool inSezione, double& yFine,
                               EstremiFile& estremi)
{
    stileQuote(nomeLayer(4), 6, 6);
    d_.linee->setLayerCorrente(nomeLayer(3));
    x1[0] = x2[0] = 5;
    const int file = std::min((n + 1) / 2, fileMaxPiegati);
    double y = y0, totale = 0;
    for (int i = file; i >= 1; --i) {
        const int barre = (n % 2 == 1 && i == 1) ? 1 : 2;
        double l = ferroPiegato(x0, y, e1, e2, t1, t2, x1[i] + 5, x2[i] + 5, dir, barre, diam, pos, inSezione,
                                estremi.max[i], estremi.min[i]);
        totale += barre * l;
        if (!inSezione)
            y += passoFilaPiegati();
    }
    yFine = y;
    return totale;
}

double DisQuzet::piegatiPunzonamento(double x0, double y0, double e1, double e2, double t1, double t2, int file,
                                     const double* x1, const double* x2, int dir, int n, double diam, int pos,
                                     bool inSezione, double& yFine, EstremiFile& estremi)
{
    stileQuote(nomeLayer(4), 6, 6);
    d_.linee->setLayerCorrente(nomeLayer(3));
    double y = y0, totale = 0;
    for (int i = 0; i < std::min(file, 50); ++i) {
        double l = ferroPiegato(x0, y, e1, e2, t1, t2, x1[i], x2[i], dir, n, diam, pos, inSezione, estremi.max[i],
                                estremi.min[i]);
        totale += n * l;
        if (!inSezione)
            y += passoFilaPiegati();
    }
    yFine = y;
    return totale;
}

void DisQuzet::ferriPiegatiNelleSezioni(double xB, double yTaglio, double yPunz, double ySez, double xP)
{
    DatiArmaQuz& a = *d_.datiArma;
    ArmaturaDirezione& x = a.armaturaX;
    ArmaturaDirezione& y = a.armaturaY;
    EstremiFile estX, estY;
    double yFine = 0, yFineX = yTaglio, yFineY = yTaglio;
    for (int i = 0; i < 2; ++i)
        a.sagomeTaglio[i].clear(), a.sagomePunz[i].clear();
    // The schedule rows of one call, as their labels read, for the bill of bars; the
    // group's mark is its first shape's.
    auto scheda = [&](std::vector<DatiArmaQuz::SagomaPiegato>& sagome, int& posizione, double totale) {
        sagome = std::move(righeScheda_);
        righeScheda_.clear();
        posizione = sagome.empty() ? 0 : sagome.front().posizione;
        return totale;
    };
    // The marks are given as the schedules label the shapes, after the sections.
    if (x.numTaglio > 0) {
        x.posPiegTaglio = 0;
        piegatiTaglio(0, ySez, d_.As, d_.Ad, d_.as, d_.ad, x.tabTaglio1, x.tabTaglio2, 1, x.numTaglio, x.diamTaglio,
                      x.posPiegTaglio, true, yFine, estX);
    }
    if (y.numTaglio > 0) {
        y.posPiegTaglio = 0;
        piegatiTaglio(xB, ySez, d_.Bg, d_.Bs, d_.bg, d_.bs, y.tabTaglio1, y.tabTaglio2, 2, y.numTaglio, y.diamTaglio,
                      y.posPiegTaglio, true, yFine, estY);
    }
    if (x.numTaglio > 0)
        x.lungPiegTaglio = scheda(a.sagomeTaglio[0], x.posPiegTaglio,
                                  piegatiTaglio(0, yTaglio, d_.As, d_.Ad, d_.as, d_.ad, x.tabTaglio1, x.tabTaglio2, 1,
                                                x.numTaglio, x.diamTaglio, x.posPiegTaglio, false, yFineX, estX));
    if (y.numTaglio > 0)
        y.lungPiegTaglio = scheda(a.sagomeTaglio[1], y.posPiegTaglio,
                                  piegatiTaglio(xB, yTaglio, d_.Bg, d_.Bs, d_.bg, d_.bs, y.tabTaglio1, y.tabTaglio2, 2,
                                                y.numTaglio, y.diamTaglio, y.posPiegTaglio, false, yFineY, estY));
    if (x.numTaglio > 0 || y.numTaglio > 0) {
        const std::string titolo = d_.metodoCalcolo == MetodoCalcolo::statiLimite && d_.normativa != normativa::dm1996
                                       ? "Piegati a taglio  =>"
                                       : "Piegati a taglio e punzonamento =>";
        const double yMedio = (yTaglio + (y.numTaglio > 0 ? yFineY : yFineX)) / 2;
        etichetta(-(double(titolo.size()) + 2) * h, yMedio, 10, titolo);
        pianoPiegatiTaglio(-xP, 0, estX, estY, xB);
    }
    const int file = a.numFilePunz;
    if (x.numPunzonamento > 0) {
        x.posPiegPunz = 0;
        piegatiPunzonamento(0, ySez, d_.As, d_.Ad, d_.as, d_.ad, file, x.tabPunz1, x.tabPunz2, 1, x.numPunzonamento,
                            x.diamPunzonamento, x.posPiegPunz, true, yFine, estX);
    }
    if (y.numPunzonamento > 0) {
        y.posPiegPunz = 0;
        piegatiPunzonamento(xB, ySez, d_.Bg, d_.Bs, d_.bg, d_.bs, file, y.tabPunz1, y.tabPunz2, 2, y.numPunzonamento,
                            y.diamPunzonamento, y.posPiegPunz, true, yFine, estY);
    }
    if (x.numPunzonamento > 0)
        x.lungPiegPunz = scheda(a.sagomePunz[0], x.posPiegPunz,
                                piegatiPunzonamento(0, yPunz, d_.As, d_.Ad, d_.as, d_.ad, file, x.tabPunz1,
                                                    x.tabPunz2, 1, x.numPunzonamento, x.diamPunzonamento,
                                                    x.posPiegPunz, false, yFine, estX));
    if (y.numPunzonamento > 0)
        y.lungPiegPunz = scheda(a.sagomePunz[1], y.posPiegPunz,
                                piegatiPunzonamento(xB, yPunz, d_.Bg, d_.Bs, d_.bg, d_.bs, file, y.tabPunz1,
                                                    y.tabPunz2, 2, y.numPunzonamento, y.diamPunzonamento,
                                                    y.posPiegPunz, false, yFine, estY));
    if (x.numPunzonamento > 0 || y.numPunzonamento > 0) {
        const std::string titolo = "Piegati a punzonamento  =>";
        etichetta(-double(titolo.size()) * h, yPunz + h, 10, titolo);
        pianoPiegatiPunz(-xP, 0, estX, estY, xB);
    }
    if (x.numTaglio > 0 || y.numTaglio > 0 || x.numPunzonamento > 0 || y.numPunzonamento > 0)
        disegnaPianta(-xP, 0, false);   // the bent bars cross the column
}
