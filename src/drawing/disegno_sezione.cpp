/*
 * Draws one outline, held as two parallel coordinate arrays that no method changes after
 * construction, through calls on an FDC context. Drawing and dimensioning ask the same edge test
 * which sides to skip, so both leave out the same ones. Fitting the window is a separate call that
 * the drawing methods don't make.
 */
#include "drawing/disegno_sezione.h"

#include "drawing/colori_grafici.h"
#include "drawing/fdc.h"
#include "drawing/quota.h"
#include "foundation/geometria_piana.h"
#include "foundation/testi.h"

#include <algorithm>
#include <cmath>

DisegnoSezione::DisegnoSezione(std::vector<double> x, std::vector<double> y) : x_(std::move(x)), y_(std::move(y))
{
    // Missing ordinates become 0 and extra ones are dropped, so an index below n() is valid in
    // both arrays.
    y_.resize(x_.size());
}

bool DisegnoSezione::latoCoincidente(const std::vector<double>& x, const std::vector<double>& y, int i)
{
    const int n = static_cast<int>(x.size());
    auto vicini = [&](int a, int b) { return distanza2D(x[a], y[a], x[b], y[b]) <= 0.1; };
    for (int j = 0; j + 1 < n; ++j) {
        if (j == i)
            continue;
        // Edges match in either direction: (0,0)-(10,0) is found on (10,0)-(0,0). Both ends must
        // meet within 0.1, so a partial overlap doesn't count.
        if ((vicini(i, j) && vicini(i + 1, j + 1)) || (vicini(i, j + 1) && vicini(i + 1, j)))
            return true;
    }
    return false;
}

void DisegnoSezione::disegna(FDC& fdc) const
{
    if (n() <= 0)
        return;
    fdc.setColorePenna(coloreLineeCls);
    fdc.spostaA(x_[0], y_[0]);
    for (int i = 0; i + 1 < n(); ++i) {
        // The pen still moves over a skipped side; otherwise the next line would start from the
        // wrong vertex.
        if (latoCoincidente(x_, y_, i))
            fdc.spostaA(x_[i + 1], y_[i + 1]);
        else
            fdc.lineaA(x_[i + 1], y_[i + 1]);
    }
}

void DisegnoSezione::disegnaSezione(FDC& fdc, double dx, double dy, double angolo) const
{
    if (n() < 1)
        return;
    std::vector<double> xr(n()), yr(n());
    const double c = std::cos(angolo), s = std::sin(angolo);
    // Turned about the origin first, shifted later: a quarter turn takes (1,0) to (0,1), then dx
    // and dy are added.
    for (int i = 0; i < n(); ++i) {
        xr[i] = x_[i] * c - y_[i] * s;
        yr[i] = x_[i] * s + y_[i] * c;
    }
    fdc.setColorePenna(coloreLineeCls);
    fdc.spostaA(xr[0] + dx, yr[0] + dy);
    for (int i = 0; i + 1 < n(); ++i) {
        if (latoCoincidente(xr, yr, i))
            fdc.spostaA(xr[i + 1] + dx, yr[i + 1] + dy);
        else
            fdc.lineaA(xr[i + 1] + dx, yr[i + 1] + dy);
    }
    // The hatch takes finished points, so the shift, until now added call by call, goes into the
    // arrays.
    for (int i = 0; i < n(); ++i) {
        xr[i] += dx;
        yr[i] += dy;
    }
    fdc.tratteggia(0, xr.data(), yr.data(), n());
}

void DisegnoSezione::adattaFinestra(FDC& fdc, int modo) const
{
    if (modo == 3)
        return;
    double xMin = 1e6, xMax = -1e6, yMin = 1e6, yMax = -1e6;
    for (int i = 0; i < n(); ++i) {
        xMin = std::min(xMin, x_[i]), xMax = std::max(xMax, x_[i]);
        yMin = std::min(yMin, y_[i]), yMax = std::max(yMax, y_[i]);
    }
    const double* f = fdc.finestraMondo;  // xMin, yMax, xMax, yMin
    // Without vertices the inverted starting limits could pass as inside the window, hence the
    // check on n().
    if (modo == 1 && n() >= 1 && xMin >= f[0] && yMin >= f[3] && xMax <= f[2] && yMax <= f[1])
        return;
    if (n() < 1 || (xMax == xMin && yMax == yMin)) {
        xMin = yMin = -60;
        xMax = yMax = 60;
    }
    // A tenth of the larger extent on all four sides: 300 by 500 gets a margin of 50.
    const float m = static_cast<float>(0.1 * std::max(xMax - xMin, yMax - yMin));
    fdc.impostaFinestra(xMax + m, xMin - m, yMax + m, yMin - m);
}

void DisegnoSezione::numeraVertici(FDC& fdc) const
{
    const int s = fdc.getDimensioneFont();
    fdc.setColoreTesto(coloreTestoQuote);
    for (int k = 1; k <= n(); ++k) {
        const int v = k - 1;
        fdc.spostaA(x_[v], y_[v]);
        bool ripetuto = false;
        // A vertex equal to an earlier one is numbered on the other side: in a closed square, 5
        // goes left of the point and 1 right.
        for (int j = 0; j < v && !ripetuto; ++j)
            ripetuto = x_[j] == x_[v] && y_[j] == y_[v];
        if (ripetuto) {
            fdc.spostaRelativo(-s, -s);
            fdc.setAllineamentoTesto(TA_BASELINE | TA_RIGHT);
        } else {
            fdc.spostaRelativo(s, -s);
            fdc.setAllineamentoTesto(TA_BASELINE);
        }
        fdc.scriviTesto(formatta("%d", k));
    }
    fdc.setAllineamentoTesto(TA_BOTTOM);
}

void DisegnoSezione::disegnaQuoteLati(FDC& fdc) const
{
    if (n() < 1)
        return;
    GestLayers layers(fdc.proprietario, &fdc);
    layers.nuovoLayer("QUOLATI", coloreTestoQuote, coloreTestoQuote, psSolid, 0);
    // Declared after the layers it points to, so it is destroyed before them.
    GestQuote quote(fdc.proprietario, &layers);
    double piuLungo = -1e6;
    // Skipped sides count here too, so a long bridge can set the text height.
    for (int j = 0; j + 1 < n(); ++j)
        piuLungo = std::max(piuLungo, distanza2D(x_[j], y_[j], x_[j + 1], y_[j + 1]));
    // Texts a twenty-fifth of the longest side.
    const float h = static_cast<float>(0.04 * piuLungo);
    quote.setStileQuota("QUOLATI", 0, h, h, TA_CENTER, TA_BOTTOM);
    fdc.setAllineamentoTesto(TA_CENTER);
    for (int j = 0; j + 1 < n(); ++j) {
        // The length on the left of the side as the outline runs: outside a clockwise one.
        if (!latoCoincidente(x_, y_, j))
            quote.inserisciQuota(float(x_[j]), float(y_[j]), float(x_[j + 1]), float(y_[j + 1]), 6, "");
    }
    quote.disegnaTutti(nullptr, 0);
}
