// Bars of the footing in the sections and as schedules: straight bottom bars, shaped
// stirrups, L bars along the perimeter, starter bars, and the dots of the cut bars.
#include "data/dati_arma_quz.h"
#include "drawing/polilinea_raccordata.h"
#include "drawing/quota_ogl.h"
#include "foundation/geometria_piana.h"
#include "foundation/testi.h"
#include "materials/formule_aci.h"
#include "materials/formule_materiali.h"
#include "foundation/normativa.h"
#include "materials/materiale.h"
#include "materials/unita.h"
#include "output/dis_quzet.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// lb = diam fyd / (40 fbd) by limit states, diam sigma / (40 tau_b) by allowable
// stresses (D.M. 14/02/1992 5.3.3: anchorage by bond); a foreign code's the development
// length ld its check recorded for the direction's bars of this diameter (ACI 318M-08
// 12.2.2; its materials carry no fbd).
double lunghezzaAncoraggio(const Materiale* m, const SviluppoBarre& estera, double diam, double ammissibile,
                           MetodoCalcolo metodo, Normativa normativa)
{
    // This test has to precede the one on fbd: a foreign code's material has none and would fall
    // through to 0.
    if (m && metodo == MetodoCalcolo::statiLimite && normativa::estera(normativa))
        return estera.ld(diam);
    // The 40 is the formula's 4 times 10 mm per cm, so a diameter in mm gives a length in cm: 16
    // mm with fyd / fbd = 150 gives 60 cm.
    if (m && metodo == MetodoCalcolo::statiLimite && m->fbd > 0)
        return diam * m->fyd / (40 * m->fbd);
    if (m && metodo != MetodoCalcolo::statiLimite) {
        double tauB = calcTauB(ammissibile, m->tauC0, normativa, 1);
        return tauB > 0 ? diam * ammissibile / (40 * tauB) : 0;
    }
    // With no material or no bond strength the length is 0, and the minimum in dueLa decides.
    return 0;
}

// The length from the column axis, 2 la: la at least 2 diameters and 15 cm.
double dueLa(double lb, double diam)
{
    // diam is in mm and the result in cm, so 2 * diam amounts to twenty diameters: a 16 mm bar
    // needs at least 32 cm, returned as 64. Below 7.5 mm the 15 cm rule governs.
    return 2 * std::max(std::max(lb, 2 * diam), 15.0);
}
}

namespace {
// A bar of direction dir of the drawing d: its cover to the axis, its end leg of ancoraggio
// diameters, and 2 la by its allowable stress amm.
DisQuzet::Ancoraggio ancoraggioBarra(const DatiDisQuzet& d, int dir, double diam, double amm, double ancoraggio)
{
    const SviluppoBarre& estera = d.sviluppi[dir == 1 ? 0 : 1];
    // Millimetres become cm here: cover 3 and a 16 mm bar put the axis at 3.8, and a leg of 10
    // diameters is 16 cm. The radius is not set and stays 0.
    return {d.datiArma->copriferro + 0.05 * diam, ancoraggio * 0.1 * diam,
            dueLa(lunghezzaAncoraggio(d.materiale, estera, diam, amm, d.metodoCalcolo, d.normativa), diam)};
}
}  // namespace

DisQuzet::Ancoraggio DisQuzet::ancoraggioDritti(int dir, double diam) const
{
    const double gamba = d_.datiArma->ancorDritti;
    Ancoraggio a = ancoraggioBarra(d_, dir, diam, d_.materiale ? d_.materiale->tensAmmAcc : 0, gamba);
    // A foreign code's leg of 12 diameters or more is the standard hook its checks credit:
    // the bend of ACI 318M-08 7.2.1, then the leg beyond it (7.1.2(b)).
    if (normativa::estera(d_.normativa) && aci::GancioNormale::gancio(gamba)) {
        const aci::GancioNormale g = aci::gancioNormale(diam);
        a.g = g.salita(gamba);
        a.raggio = g.raggioAsse();
    }
    return a;
}

// Bent bars have their own allowable stress and leg length, and keep radius 0 under any code,
// since the standard hook is applied to straight bars only.
DisQuzet::Ancoraggio DisQuzet::ancoraggioPiegati(int dir, double diam) const
{
    return ancoraggioBarra(d_, dir, diam, d_.materiale ? d_.materiale->tensAmmAccPiegati : 0, d_.datiArma->ancorPiegati);
}

// Whole cm; a fraction of exactly one half goes down.
double DisQuzet::arrotonda(double l) const
{
    // Negative lengths also end up as 0. The margin above one half keeps rounding noise from
    // pushing 123.5 up to 124.
    if (l < 1e-6)
        return 0;
    double intera = std::floor(l);
    return l - intera >= 0.50000001 ? intera + 1 : intera;
}

// Places the left end in three steps: a vertical leg of length g, then a cut where it would leave
// the concrete, then a lengthening if the bar is still shorter than 2 la measured from the column
// axis. e1 is this side's overhang and e2 the opposite one.
DisQuzet::Estremo DisQuzet::estremoSinistro(double x0, double y0, double e1, double t1, double e2,
                                            const Ancoraggio& a) const
{
    const double r = a.r, g = a.g, la2 = a.dueLa;
    Estremo s{x0 + r, y0 + r, x0 + r, y0 + r + a.g, x0 + r, y0 + r + a.g};
    const double sl = d_.Htot - d_.Hmin, dl = e1 - t1;
    // Without a real slope theta is set to a right angle and the leg may rise to the top cover.
    const bool pendenza = dl > 0.1 && sl > 0;
    const double theta = pendenza ? std::atan2(sl, dl) : M_PI / 2;
    // Moving two faces inwards by r shifts their corner along the face by r over the tangent of
    // half the angle between them. On a 45 degree slope v is 0.41 r under the lower edge, and f is
    // 0.41 r past the upper one.
    const double v = pendenza ? r / std::tan((theta + M_PI / 2) / 2) : r;
    const double f = pendenza ? r / std::tan((M_PI - theta) / 2) : r;
    const double cima = pendenza ? y0 + d_.Hmin - v : y0 + d_.Htot - r;
    // The leg's rest runs along the slope, or along the top towards the column.
    auto prosegui = [&](double resto) {
        s.ex = s.tx + resto * (pendenza ? std::cos(theta) : 1.0);
        s.ey = s.ty + resto * (pendenza ? std::sin(theta) : 0.0);
    };
    bool tagliato = false;
    if (s.ty > cima) {
        s.ty = cima;
        // Uses s.ty after the cut, so the whole leg keeps its length g: of 40 cm with 30 free, the
        // last 10 follow the slope or the top.
        prosegui(g - (s.ty - s.cy));
        tagliato = true;
    }
    // Only the side with the shorter overhang is lengthened; with equal overhangs neither is.
    if ((e1 - r) + g >= la2 || e2 <= e1)
        return s;
    if (tagliato) {
        // Overwrites the end found above: the rest is now what 2 la leaves after the base run and
        // the vertical part.
        prosegui(la2 - ((e1 - r) + (s.ty - s.cy)));
        return s;
    }
    // With e1 = 60, r = 4 and 2 la = 100 the base run gives 56, so the leg becomes 44 high.
    s.ty = y0 + r + la2 - (e1 - r);
    s.ex = s.tx, s.ey = s.ty;
    if (s.ty <= cima)
        return s;
    s.ty = cima;
    if (!pendenza) {
        s.ex = s.tx, s.ey = s.ty;
        return s;
    }
    prosegui(la2 - ((e1 - r) + (s.ty - s.cy)));
    // The end may not climb past the top cover, so it stops at the knee where slope and top meet.
    if (s.ey > y0 + d_.Htot - r)
        s.ex = x0 + dl + f, s.ey = y0 + d_.Htot - r;
    return s;
}

DisQuzet::Estremo DisQuzet::estremoDestro(double x0, double y0, double e2, double t2, double e1,
                                          const Ancoraggio& a) const
{
    // Solves the mirrored case at origin 0 with the sides swapped, then reflects it: on a base of
    // 120 a corner at 4 lands at 116. Changes to the left end therefore reach the right one too.
    Estremo s = estremoSinistro(0, y0, e2, t2, e1, a);
    const double xd = x0 + e1 + e2;
    return {xd - s.cx, s.cy, xd - s.tx, s.ty, xd - s.ex, s.ey};
}

double DisQuzet::ferroDritto(double x0, double y0, double e1, double e2, double t1, double t2, int dir, int n,
                             double diam, int pos, bool inSezione)
{
    stileQuote(nomeLayer(4), 6, 6);
    d_.linee->setLayerCorrente(nomeLayer(3));
    const Ancoraggio a = ancoraggioDritti(dir, diam);
    const Estremo s = estremoSinistro(x0, y0, e1, t1, e2, a);
    const Estremo dx = estremoDestro(x0, y0, e2, t2, e1, a);
    std::vector<double> x, y;
    auto punto = [&](double px, double py) { x.push_back(px), y.push_back(py); };
    // Points run from the right end to the left one. An end without a bent rest has its last two
    // points coincident, and such tiny sides are left out of the polyline: under 5 cm at the tips,
    // under 1 cm elsewhere.
    if (distanza2D(dx.ex, dx.ey, dx.tx, dx.ty) >= 5)
        punto(dx.ex, dx.ey);
    if (distanza2D(dx.cx, dx.cy, dx.tx, dx.ty) >= 1)
        punto(dx.tx, dx.ty);
    if (distanza2D(s.cx, s.cy, dx.cx, dx.cy) >= 1)
        punto(dx.cx, dx.cy), punto(s.cx, s.cy);
    if (distanza2D(s.cx, s.cy, s.tx, s.ty) >= 1)
        punto(s.tx, s.ty);
    if (distanza2D(s.tx, s.ty, s.ex, s.ey) >= 5)
        punto(s.ex, s.ey);
    double l = disegnaPolilineaRaccordata(0, 0, int(x.size()), x.data(), y.data(), diam, !inSezione, true,
                                          nullptr, d_.linee, d_.archi, d_.quote, a.raggio);
    // Rounded before the label is written, so the sheet and the returned length agree.
    l = arrotonda(l);
    if (!inSezione)
        etichetta(x0, y0 - h, x0 + e1 + e2, formatta("%d@%.0f pos. %d  L=%.0f", n, diam, pos, l));
    return l;
}

double DisQuzet::staffone(double x0, double y0, double e1, double e2, double t1, double t2, int n, double diam,
                          int pos, bool inSezione)
{
    stileQuote(nomeLayer(4), 6, 6);
    d_.linee->setLayerCorrente(nomeLayer(3));
    const double sl = d_.Htot - d_.Hmin, dl = e1 - t1, dr = e2 - t2;
    // A slope narrower than 1 cm counts as vertical, which avoids a tiny side. The outline is that
    // of the concrete, closed back to its start: 4 sides for a prism, 6 with both slopes; the
    // cover is passed on separately.
    const bool pendS = dl > 1 && sl > 0, pendD = dr > 1 && sl > 0;
    std::vector<double> x{0}, y{0};
    auto punto = [&](double px, double py) { x.push_back(px), y.push_back(py); };
    punto(0, pendS ? d_.Hmin : d_.Htot);
    if (pendS)
        punto(dl, d_.Htot);
    if (pendD)
        punto(e1 + t2, d_.Htot);
    punto(e1 + e2, pendD ? d_.Hmin : d_.Htot);
    punto(e1 + e2, 0);
    punto(0, 0);
    const int lati = int(x.size()) - 1;
    const DatiArmaQuz& a = *d_.datiArma;
    double l = 0;
    double yEtichetta = y0 - 1.2 * h;
    if (a.staffoniChiusi) {
        l = disegnaFerroPunti(x0, y0, lati, x.data(), y.data(), diam, a.copriferro, pendS || pendD ? 2 : 1, 0,
                              !inSezione, true, liste());
    } else {
        l = disegnaFerroXY(x0, y0, lati, x.data(), y.data(), lati - 1, diam, a.copriferro, 0, !inSezione, true,
                           nullptr, liste());
        yEtichetta = y0 + d_.Htot / 2;
    }
    if (!inSezione)
        etichetta(x0, yEtichetta, x0 + e1 + e2, formatta("%d@%.0f pos. %d  L=%.0f", n, diam, pos, l));
    return l;
}

double DisQuzet::ferriL(double x0, double y0, double diam, int pos, bool inSezione, ElencoFerriSezione& elencoX,
                        ElencoFerriSezione& elencoY)
{
    stileQuote(nomeLayer(4), 6, 6);
    d_.linee->setLayerCorrente(nomeLayer(3));
    const DatiArmaQuz& a = *d_.datiArma;
    const double g = std::max(a.ancorFerriL * 0.1 * diam, 5.0);
    const double r = a.copriferro + 0.05 * diam;
    // Width of the strip that holds a bar: its end leg plus the axis cover on either side. Cover
    // 3, 12 mm and 10 diameters give 12 + 2 * 3.6 = 19.2 cm.
    const double k = 2 * r + g;
    // Each bar covers two sides; the outline is closed round the strip that holds it.
    const double x1[] = {0, 0, L, L, L - k, L - k, 0};
    const double y1[] = {B - k, B, B, 0, 0, B - k, B - k};
    const int tipi1[] = {4, 6, 6, 4};
    const double x2[] = {L, L, 0, 0, k, k, L};
    const double y2[] = {k, 0, 0, B, B, k, k};
    const int tipi2[] = {5, 6, 6, 5};
    // The two bars are shifted 2 cm in opposite directions, so that their ends stay apart at the
    // two corners they share.
    double l1 = disegnaFerroXY(x0 - 2, y0 + 2, 6, x1, y1, 4, diam, a.copriferro, 0, !inSezione, true, tipi1,
                               liste());
    double l2 = disegnaFerroXY(x0 + 2, y0 - 2, 6, x2, y2, 4, diam, a.copriferro, 0, !inSezione, true, tipi2,
                               liste());
    // The dots sit one diameter inside the bar's axis, at both ends of each section. They are
    // added whatever inSezione says, so the caller chooses which call fills the real lists.
    const double dentro = r + 0.1 * diam;
    elencoY.push_back({dentro, pos, diam});
    elencoY.push_back({L - dentro, pos, diam});
    elencoX.push_back({B - dentro, pos, diam});
    elencoX.push_back({dentro, pos, diam});
    const double l = (l1 + l2) / 2;
    if (!inSezione)
        etichetta(x0, y0 + r - 1.5 * h, x0 + L, formatta("2@%.0f pos. %d  L=%.0f", diam, pos, l));
    return l;
}

double DisQuzet::ferriRipresa(double asse, double base, double c, double diamSotto, int n, double diam,
                              bool inSezione)
{
    const DatiArmaQuz& a = *d_.datiArma;
    // Leaves before drawing anything or writing the bar count.
    if (a.sporgenzaFerriRipresa <= 0 || n <= 0 || diam <= 0)
        return 0;
    stileQuote(nomeLayer(4), 6, 6);
    d_.linee->setLayerCorrente(nomeLayer(3));
    const double s = a.copriferro;
    const double y1 = base + s + 0.05 * diamSotto;
    const double yTop = base + d_.Htot + a.sporgenzaFerriRipresa;
    const double an = a.ancorFerriRipresa;
    // 0.707 is the cosine of 45 degrees: in a section a top leg of 20 cm shows as 14.1. The detail
    // draws it in full, so the length to store is the detail's.
    const double at = inSezione ? an * 0.707 : an;
    const double xl = asse - c / 2 + s, xr = asse + c / 2 - s;
    // An odd number cannot be paired, so those bars are drawn as two separate shapes even when U
    // bars are asked for, and l is the mean of the two.
    const bool coppieU = a.ferriU && n % 2 == 0;
    auto barra = [&](std::vector<double> x, std::vector<double> y) {
        return disegnaPolilineaRaccordata(0, 0, int(x.size()), x.data(), y.data(), diam, !inSezione, true,
                                          nullptr, d_.linee, d_.archi, d_.quote);
    };
    double l = 0;
    if (coppieU)
        l = barra({xr - at, xr, xr, xl, xl, xl + at}, {yTop, yTop, y1, y1, yTop, yTop});
    else
        l = (barra({xl + an, xl, xl, xl + at}, {y1, y1, yTop, yTop}) +
             barra({xr - at, xr, xr, xr - an}, {yTop, yTop, y1, y1})) /
            2;
    if (!inSezione) {
        // U pairs are one bar each: the detail and the bill count the bars as cut.
        d_.datiArma->nFerriRipresa = coppieU ? n / 2 : n;
        d_.quote->inserisciTesto(float(asse), float(base - 3 * h), caricaTesto(20036));
        d_.quote->inserisciTesto(float(asse), float(base - 5 * h),
                                 formatta("%d@%.0f pos. %d  L=%.0f", d_.datiArma->nFerriRipresa, diam,
                                          d_.datiArma->posFerriRipresa, l));
    }
    return l;
}

void DisQuzet::puntiSezione(double x0, double y0, const ElencoFerriSezione& elenco, bool sezioneA)
{
    const DatiArmaQuz& a = *d_.datiArma;
    GestLineeOGL& l = *d_.linee;
    const std::string testo1 = nomeLayer(5);
    d_.cerchi->setLayerCorrente(nomeLayer(3));
    l.setLayerCorrente(testo1);
    const double H = d_.Htot, xFine = x0 - 3 * h;
    bool presenti[6] = {};
    auto richiamo = [&](double x, double y, double yl) {
        // The leader always slants to the left at 45 degrees, whether it goes up or down: from x =
        // 50, a rise of 36 reaches 14 and a drop of 6 reaches 44.
        double xl = x - (yl - y) * (y < yl ? 1 : -1);
        l.inserisciLinea(float(x), float(y), float(xl), float(yl));
        l.inserisciLinea(float(xl), float(yl), float(xFine), float(yl));
    };
    for (const FerroSezione& f : elenco) {
        const double x = x0 + f.posizione, dr = 0.1 * f.diametro, rc = a.copriferro + dr / 2;
        // Marks outside 1 to 4 share slot 5, which also keeps the index within presenti.
        const int pos = f.pos >= 1 && f.pos <= 4 ? f.pos : 5;
        presenti[pos] = true;
        if (pos <= 2) {
            // A stirrup is cut twice, at its bottom and top legs. disegna raises section A by one
            // y stirrup diameter, so taking off two here puts both dots equally far from the
            // faces: with cover 3 and 12 mm, 1.2 + 3.6 - 2.4 = 2.4 cm from the bottom and 2.4 from
            // the top.
            const double yb = sezioneA ? y0 + rc - 2 * dr : y0 + rc, yt = y0 + H - rc, yl = y0 + 0.8 * H;
            richiamo(x, yb, yl);
            richiamo(x, yt, yl);
            d_.cerchi->inserisciCerchio(float(x), float(yb), float(dr / 2));
            d_.cerchi->inserisciCerchio(float(x), float(yt), float(dr / 2));
        } else {
            const double yc = y0 + rc, yl = y0 + (pos <= 4 ? 0.2 : 0.5) * H;
            d_.cerchi->inserisciCerchio(float(x), float(yc), float(dr / 2));
            richiamo(x, yc, yl);
        }
    }
    d_.quote->setStileQuota(testo1, 0, float(h), float(h), 6, 6);
    // These fractions of the height must match the leaders' heights in the loop above, or the
    // labels leave their lines. Each mark present is written once, however many bars carry it.
    const double quota[6] = {0, 0.8, 0.8, 0.2, 0.2, 0.5};
    for (int pos = 1; pos <= 5; ++pos)
        if (presenti[pos])
            d_.quote->inserisciTesto(float(x0 - 7 * h), float(y0 + quota[pos] * H), formatta("pos. %d", pos));
}
