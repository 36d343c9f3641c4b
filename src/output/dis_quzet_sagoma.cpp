// Concrete of the footing drawing: plans with lean concrete, column and section marks,
// and the two cross-sections.
#include "drawing/campi_quota.h"
#include "drawing/metriche_font.h"
#include "drawing/quota_ogl.h"
#include "foundation/testi.h"
#include "output/dis_quzet.h"

#include <cmath>

namespace {
const char* const sottoplinto = "SOTTOQUZETO";

// The first side is placed in absolute coordinates and the other three are pen offsets from its
// end, so nothing may move the pen in between. From (0,0) to (10,5) the pen goes to (10,0), then
// by (0,5), (-10,0) and (0,-5), back to the start.
void rettangolo(GestLineeOGL& l, double x1, double y1, double x2, double y2, const std::string& layer)
{
    l.inserisciLinea(float(x1), float(y1), float(x2), float(y1), layer);
    l.lineaRelativa(0, float(y2 - y1));
    l.lineaRelativa(float(x1 - x2), 0);
    l.lineaRelativa(0, float(y1 - y2));
}
}

// (x0, y0) is the lower left corner of the footing, not of the lean concrete, which reaches
// further out by the four projections.
void DisQuzet::disegnaPianta(double x0, double y0, bool conNome)
{
    GestLineeOGL& l = *d_.linee;
    GestQuoteOGL& q = *d_.quote;
    stileQuote(nomeLayer(1), 6, 6);
    const double* s = d_.sporgenza;   // left, right, top, bottom
    if (d_.sp > 0)
        rettangolo(l, x0 - s[0], y0 - s[3], x0 + L + s[1], y0 + B + s[2], sottoplinto);
    // Dimension lines are stepped outward from the edge of the lean concrete in multiples of h.
    // With y0 = 0, s[3] = 10 and h = 5 the footing's length runs at -20 and the lean concrete's at
    // -30.
    q.inserisciQuotaMisura(float(x0), float(y0 - s[3] - 2 * h), float(x0 + L), float(y0 - s[3] - 2 * h), 1);
    if (d_.sp > 0)
        q.inserisciQuotaMisura(float(x0 - s[0]), float(y0 - s[3] - 4 * h), float(x0 + L + s[1]),
                               float(y0 - s[3] - 4 * h), 1);
    q.inserisciQuotaMisura(float(x0 - s[0] - 1.5 * h), float(y0 + B), float(x0 - s[0] - 1.5 * h), float(y0), 1);
    if (d_.sp > 0)
        q.inserisciQuotaMisura(float(x0 - s[0] - 3.5 * h), float(y0 + B + s[2]), float(x0 - s[0] - 3.5 * h),
                               float(y0 - s[3]), 1);
    l.setLayerCorrente(nomeLayer(0));
    rettangolo(l, x0, y0, x0 + L, y0 + B, "");
    if (d_.forma == FormaPlinto::troncoPiramide) {
        // The top face is set out from the column point (As, Bg), with its own reach on each side.
        // With As = 100 and as = ad = 30 it runs from x0 + 70 to x0 + 130.
        double xs = x0 + d_.As - d_.as, ys = y0 + d_.Bg - d_.bg, xd = x0 + d_.As + d_.ad, yd = y0 + d_.Bg + d_.bs;
        rettangolo(l, xs, ys, xd, yd, "");
        l.inserisciLinea(float(x0), float(y0), float(xs), float(ys));
        l.inserisciLinea(float(x0 + L), float(y0), float(xd), float(ys));
        l.inserisciLinea(float(x0 + L), float(y0 + B), float(xd), float(yd));
        l.inserisciLinea(float(x0), float(y0 + B), float(xs), float(yd));
    }
    // The column goes before the section marks: its edges take the current layer, which
    // segniSezione changes.
    disegnaPilastro(x0, y0, conNome);
    segniSezione(x0, y0);
}

// The outline is stored in metres from the column point and drawn in centimetres, so 0.15 becomes
// 15. Its n points give n - 1 edges and no closing one is added: the last point has to repeat the
// first. yPil must hold at least as many points as xPil.
void DisQuzet::disegnaPilastro(double x0, double y0, bool conNome)
{
    const int n = int(d_.xPil.size());
    if (n == 0)
        return;
    std::vector<double> x(n), y(n);
    for (int i = 0; i < n; ++i) {
        x[i] = x0 + d_.As + 100 * d_.xPil[i];
        y[i] = y0 + d_.Bg + 100 * d_.yPil[i];
    }
    // Points count as equal when each coordinate differs by no more than 0.1 cm, which absorbs
    // rounding between the parts of an outline.
    auto uguali = [](double a, double b) { return std::fabs(a - b) <= 0.1; };
    // A seam that a composite outline runs twice is inside the column: only the contour shows.
    auto doppio = [&](int i) {
        for (int j = 0; j < n - 1; ++j) {
            if (j == i)
                continue;
            bool stesso = uguali(x[i], x[j]) && uguali(y[i], y[j]) && uguali(x[i + 1], x[j + 1]) &&
                          uguali(y[i + 1], y[j + 1]);
            bool opposto = uguali(x[i], x[j + 1]) && uguali(y[i], y[j + 1]) && uguali(x[i + 1], x[j]) &&
                           uguali(y[i + 1], y[j]);
            if (stesso || opposto)
                return true;
        }
        return false;
    };
    for (int i = 0; i < n - 1; ++i)
        if (!doppio(i))
            d_.linee->inserisciLinea(float(x[i]), float(y[i]), float(x[i + 1]), float(y[i + 1]));
    if (conNome && !d_.nomeSezione.empty())
        d_.quote->inserisciTesto(float(x0 + d_.As), float(y0 + d_.Bg), d_.nomeSezione);
    // The hatch takes the whole point list, seams included, unlike the contour above.
    d_.linee->tratteggia(0, x.data(), y.data(), n);
}

void DisQuzet::segniSezione(double x0, double y0)
{
    GestLineeOGL& l = *d_.linee;
    GestQuoteOGL& q = *d_.quote;
    const double* s = d_.sporgenza;
    const std::string testo1 = nomeLayer(5);
    l.setLayerCorrente(testo1);
    q.setStileQuota(testo1, 0, float(1.5 * h), float(1.5 * h), 6, 6);
    // Each mark is one pen path: a stroke along the cutting line, a longer one square to it in the
    // viewing direction, and one side of the arrowhead.
    auto freccia = [&](double px, double py, double ax, double ay, double bx, double by, double cx, double cy) {
        l.spostaPenna(float(px), float(py));
        l.lineaRelativa(float(ax), float(ay));
        l.lineaRelativa(float(bx), float(by));
        l.lineaRelativa(float(cx), float(cy));
    };
    // Components of a head stroke 3h long at 30 degrees: for h = 10 they are about 26 and 15.
    const double c = 3 * h * 0.866, m = 3 * h * 0.5;
    freccia(x0 + d_.As, y0 + B + s[2] + 2 * h, 0, 3 * h, -5 * h, 0, c, m);
    q.inserisciTesto(float(x0 + d_.As - 7 * h), float(y0 + B + s[2] + 6 * h), "B");
    // The lower and left marks start 5.5h out to clear the dimension lines that disegnaPianta sets
    // up to 4h below and 3.5h to the left. The other two sides carry no dimensions, so there the
    // marks start closer.
    freccia(x0 + d_.As, y0 - s[3] - 5.5 * h, 0, -3 * h, -5 * h, 0, c, m);
    q.inserisciTesto(float(x0 + d_.As - 7 * h), float(y0 - s[3] - 8.5 * h), "B");
    freccia(x0 - s[0] - 5.5 * h, y0 + d_.Bg, -3 * h, 0, 0, 5 * h, -m, -c);
    q.inserisciTesto(float(x0 - s[0] - 7 * h), float(y0 + d_.Bg + 4 * h), "A");
    freccia(x0 + L + s[1] + h, y0 + d_.Bg, 3 * h, 0, 0, 5 * h, -m, -c);
    q.inserisciTesto(float(x0 + L + s[1] + 5.5 * h), float(y0 + d_.Bg + 4 * h), "A");
}

// (x0, y0) is the left end of the footing's base, and e1 and e2 are the reaches to either side of
// the column line xc. The top edge is drawn from t1 and t2 inward, so for a footing without slopes
// they must equal e1 and e2 to meet the vertical sides.
void DisQuzet::disegnaSezione(int numero, double x0, double y0, double w, double e1, double e2, double t1,
                              double t2, bool quoteAltezza, double dosaggio, double sporg1, double sporg2,
                              double hBicchiere)
{
    GestLineeOGL& l = *d_.linee;
    GestQuoteOGL& q = *d_.quote;
    const double xc = x0 + e1, H = d_.Htot, sp = d_.sp;
    // The title goes on the side with the longer reach, where there is more room beside the
    // column; equal reaches put it on the right.
    q.setStileQuota(nomeLayer(5), 0, float(h), float(h), e1 > e2 ? 2 : 0, 6);
    const char* titolo = numero == 1 ? "Sezione A-A" : "Sezione B-B";
    q.inserisciTesto(float(e1 > e2 ? xc - w / 2 - 2 * h : xc + w / 2 + 2 * h), float(y0 + 1.5 * H), titolo);
    if (sp > 0 && dosaggio > 0) {
        // In the lean concrete when it holds the label with a margin; else under the
        // section's base dimensions, where no line runs (the label once ran across the
        // strip's ends and the bars above it).
        const std::string magrone = formatta("Magrone cem. %.0f kg/mc", dosaggio);
        const MetricheFont& m = metricheFont("Arial");
        // The font's width is scaled from its own cell to that of text of height h. With h = 5 a
        // label 90 wide needs lean concrete at least 7 thick and 100 long.
        const double larghezza = m.larghezza(magrone) * cellaTestoFont(h) / m.cella();
        const bool entra = sp >= 1.4 * h && larghezza + 2 * h <= e1 + e2 + sporg1 + sporg2;
        const double yMagrone = entra ? y0 - sp / 2 : y0 - sp - (d_.forma == FormaPlinto::troncoPiramide ? 6.2 : 4) * h;
        q.setStileQuota(nomeLayer(5), 0, float(h), float(h), 6, 6);
        q.inserisciTesto(float(x0 + (e1 + e2) / 2), float(yMagrone), magrone);
    }
    // The title and label above changed the dimension style, so it is set again before any
    // dimension is drawn.
    stileQuote(nomeLayer(1), 0, 6);
    if (sp > 0) {
        rettangolo(l, x0 - sporg1, y0 - sp, x0 + e1 + e2 + sporg2, y0, sottoplinto);
        if (numero == 1)
            q.inserisciQuotaMisura(float(x0 + e1 + e2 + 5 * h), float(y0), float(x0 + e1 + e2 + 5 * h),
                                   float(y0 - sp), 1);
    }
    l.setLayerCorrente(nomeLayer(0));
    auto quotaX = [&](double xa, double xb, double yq) {
        q.inserisciQuotaMisura(float(xa), float(yq), float(xb), float(yq), 1);
    };
    auto quotaY = [&](double xq, double ya, double yb) {
        q.inserisciQuotaMisura(float(xq), float(yb), float(xq), float(ya), 1);
    };
    // The column is cut off a little above the footing: h above the socket if there is one,
    // otherwise 6h above the top.
    const double cima = hBicchiere != 0 ? y0 + H + hBicchiere + h : y0 + H + 6 * h;
    const bool tronco = d_.forma == FormaPlinto::troncoPiramide;
    // A sloped footing has a second row, the top face's widths at 2h, so its base dimensions move
    // down to 5h.
    const double yQuoteBase = y0 - sp - (tronco ? 5 : 2) * h;
    l.inserisciLinea(float(x0), float(y0), float(xc), float(y0));
    quotaX(x0, xc, yQuoteBase);
    l.inserisciLinea(float(xc), float(y0), float(xc + e2), float(y0));
    quotaX(xc, xc + e2, yQuoteBase);
    const double hLato = tronco ? d_.Hmin : H;
    l.inserisciLinea(float(xc + e2), float(y0), float(xc + e2), float(y0 + hLato));
    l.inserisciLinea(float(x0), float(y0), float(x0), float(y0 + hLato));
    if (tronco) {
        l.inserisciLinea(float(xc - e1), float(y0 + d_.Hmin), float(xc - t1), float(y0 + H));
        l.inserisciLinea(float(xc + t2), float(y0 + H), float(xc + e2), float(y0 + d_.Hmin));
        quotaX(xc - t1, xc, y0 - sp - 2 * h);
        quotaX(xc, xc + t2, y0 - sp - 2 * h);
        if (quoteAltezza) {
            // With Hmin = 30 and H = 70 the inner line reads 30 and 40, and the outer one the full
            // 70.
            quotaY(xc + e2 + 5 * h, y0, y0 + d_.Hmin);
            quotaY(xc + e2 + 5 * h, y0 + d_.Hmin, y0 + H);
            quotaY(xc + e2 + 8 * h, y0, y0 + H);
        }
    } else if (quoteAltezza) {
        quotaY(xc + e2 + 5 * h, y0, y0 + H);
    }
    l.inserisciLinea(float(xc - t1), float(y0 + H), float(xc - w / 2), float(y0 + H));
    l.inserisciLinea(float(xc + t2), float(y0 + H), float(xc + w / 2), float(y0 + H));
    l.inserisciLinea(float(xc - w / 2), float(y0 + H), float(xc - w / 2), float(cima));
    l.inserisciLinea(float(xc + w / 2), float(y0 + H), float(xc + w / 2), float(cima));
    quotaX(xc - w / 2, xc + w / 2, y0 + H + (tronco ? 4 : 1) * h);
}
