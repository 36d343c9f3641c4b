// Pen, brush, font and the drawing primitives of the 2D context.
#include "drawing/colori_grafici.h"
#include "drawing/fdc.h"
#include "foundation/geometria_piana.h"
#include "foundation/globali.h"
#include "foundation/testi.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

void FDC::coloreCanvasPenna(TColor colore)
{
    pennaColore_ = colore;
    tela->setPenna(pennaColore_, pennaStile_, pennaLarghezza_);
}

void FDC::setColorePenna(TColor colore)
{
    colorePenna = colore;
    coloreCanvasPenna(colore);
}

void FDC::setStileLinea(int stile, int larghezza)
{
    tela->setSfondoTrasparente(true);
    pennaStile_ = stile;
    pennaLarghezza_ = larghezza;
    tela->setPenna(pennaColore_, pennaStile_, pennaLarghezza_);
}

void FDC::setPennello(TColor colore, int stile)
{
    tela->setSfondoTrasparente(true);
    tela->setPennello(colore, stile);
}

void FDC::applicaFont()
{
    FontTela f;
    f.nome = nomeFont;
    f.dimensione = dimensioneFont;
    f.stile = stileFont;
    f.setCaratteri = setCaratteri;
    tela->setFont(f);
    tela->setSfondoTrasparente(testoTrasparente != 0);
    tela->setAllineamento(allineamentoTesto);
}

void FDC::setAllineamentoTesto(int flag)
{
    allineamentoTesto = flag;
    tela->setAllineamento(flag);
}

void FDC::setColoreTesto(TColor colore)
{
    coloreTesto = colore;
    tela->setColoreTesto(colore);
}

void FDC::spostaA(double a, double b)
{
    const PixelPunto p = pianoSchermo(a, b);
    tela->spostaA(p.x, p.y);
}

void FDC::lineaA(double a, double b)
{
    coloreCanvasPenna(colorePenna);
    const PixelPunto p = pianoSchermo(a, b);
    tela->lineaA(p.x, p.y);
}

void FDC::linea(double a1, double b1, double a2, double b2)
{
    spostaA(a1, b1);
    lineaA(a2, b2);
}

void FDC::spostaRelativo(int dx, int dy)
{
    const PixelPunto p = tela->posizionePenna();
    tela->spostaA(p.x + dx, p.y + dy);
}

void FDC::puntoColore(double a, double b, TColor colore)
{
    coloreCanvasPenna(colore);
    const PixelPunto p = pianoSchermo(a, b);
    tela->spostaA(p.x, p.y);
    tela->lineaA(p.x + 1, p.y);
}

void FDC::lineaConEstremo(double u1, double v1, double u2, double v2, TColor colore, int stile)
{
    const PixelPunto da = mondoSchermo(u1, v1), a = mondoSchermo(u2, v2);
    pennaColore_ = colore;
    pennaStile_ = stile;
    tela->setPenna(colore, stile, pennaLarghezza_);
    tela->spostaA(da.x, da.y);
    tela->lineaA(a.x, a.y);
    tela->lineaA(a.x + 1, a.y);
}

int FDC::raggioPixel(double raggio, double scala)
{
    const double r = raggio * scala;
    int k = pixelLimitato(r);
    if (r - k > 0.5)
        ++k;
    return k <= 0 ? 1 : k;
}

void FDC::cerchio(double a, double b, double raggio)
{
    const int R = raggioPixel(raggio, scalaPixel);
    const PixelPunto p = pianoSchermo(a, b);
    tela->ellisse(p.x - R, p.y - R, p.x + R, p.y + R);
}

void FDC::riempi(double a, double b, TColor bordo)
{
    const PixelPunto p = pianoSchermo(a, b);
    tela->riempiBordo(p.x, p.y, bordo);
}

int FDC::tratteggia(int pendenza, const double* x, const double* y, int n)
{
    if (n < 2)
        return 1;
    // Room for every segment the outline can give (at most four per hatch line), so a
    // large outline is hatched whole rather than cut at a fixed count.
    double xmin = x[0], ymin = y[0], xmax = x[0], ymax = y[0];
    for (int i = 1; i < n; ++i) {
        xmin = std::min(xmin, x[i]), xmax = std::max(xmax, x[i]);
        ymin = std::min(ymin, y[i]), ymax = std::max(ymax, y[i]);
    }
    const int capacita = 4 * static_cast<int>(std::hypot(xmax - xmin, ymax - ymin) / 3) + 4;
    std::vector<double> xa(capacita), ya(capacita), xb(capacita), yb(capacita);
    int m = 0;
    tratteggiaPoligono(pendenza, x, y, n, xa.data(), ya.data(), xb.data(), yb.data(), &m, capacita);
    for (int i = 0; i < m; ++i)
        linea(xa[i], ya[i], xb[i], yb[i]);
    return 1;
}

void FDC::scriviTesto(const std::string& testo)
{
    applicaFont();
    tela->setColoreTesto(coloreTesto);
    const PixelPunto p = tela->posizionePenna();
    tela->scriviTesto(p.x, p.y, testo);
}

int FDC::escapement(double angolo)
{
    int e = static_cast<int>(-angolo * 1800 / std::numbers::pi);
    if (e > 900)
        e -= 1800;
    else if (e < -900)
        e += 1800;
    return e;
}

void FDC::scriviTestoRuotato(int px, int py, double angolo, const std::string& testo)
{
    FontTela f = tela->font();
    f.nome = nomeFont;
    f.escapement = escapement(angolo);
    tela->setFont(f);
    tela->setPennello(tela->colorePennello(), bsClear);
    tela->scriviTesto(px, py, testo);
}

void FDC::scriviTestoSegmento(double a1, double b1, double a2, double b2, const std::string& testo)
{
    const double angolo = std::atan2(b2 - b1, a2 - a1);
    const PixelPunto p = pianoSchermo((a1 + a2) / 2, (b1 + b2) / 2);
    scriviTestoRuotato(p.x, p.y, angolo, testo);
}

int FDC::dimensioneTestoQuote() const
{
    if (altezzaTestoQuote <= 0)
        return dimensioneFont;
    // Points at 96 pixels an inch; small enough for a crowded sketch, large enough to read.
    return std::clamp(static_cast<int>(std::lround(altezzaTestoQuote * scalaPixel * 0.75)), 7, 12);
}

void FDC::scriviEtichettaQuota(PixelPunto p1, PixelPunto p2, const std::string& etichetta)
{
    // Parallel to the line and readable from below or from the right: the screen angle
    // (clockwise, y down) is kept within [-90, 90) degrees.
    double angolo = (p1.x == p2.x && p1.y == p2.y) ? -90 : std::atan2(p2.y - p1.y, p2.x - p1.x) * 180 / std::numbers::pi;
    if (angolo >= 90)
        angolo -= 180;
    else if (angolo < -90)
        angolo += 180;
    FontTela f;
    f.nome = nomeFont;
    f.dimensione = dimensioneTestoQuote();
    f.stile = stileFont;
    f.setCaratteri = setCaratteri;
    f.escapement = static_cast<int>(std::lround(-angolo * 10));
    tela->setFont(f);
    tela->setSfondoTrasparente(true);
    tela->setAllineamento(TA_BOTTOM | TA_CENTER);
    // Beside the line, on the side the text's top faces, clear of the line.
    const double r = angolo * std::numbers::pi / 180, scosta = 2;
    tela->scriviTesto(static_cast<int>(std::lround((p1.x + p2.x) / 2.0 + scosta * std::sin(r))),
                      static_cast<int>(std::lround((p1.y + p2.y) / 2.0 - scosta * std::cos(r))), etichetta);
    tela->setAllineamento(allineamentoTesto);
}

void FDC::disegnaQuota(double a1, double b1, double a2, double b2, const std::string& testo,
                       int estensione, int modo)
{
    if (modo == -1)
        return;
    const double da = a2 - a1, db = b2 - b1;
    const std::string etichetta = modo == 1 ? formatta("%.*f", decimaliQuote, modulo2D(da, db)) : testo;
    double t = std::atan2(db, da);
    if (std::fabs(da) < 1e-5 && std::fabs(db) < 1e-5)
        t = db > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    const double ma = (a1 + a2) / 2, mb = (b1 + b2) / 2;
    spostaA(ma, mb);
    const double d = dimensioneFont / scalaPixel;

    setPennello(coloreSfondoGrafico, bsSolid);
    const TColor pennaSalvata = colorePenna, testoSalvato = coloreTesto;
    setColorePenna(coloreLineeQuote);
    setColoreTesto(coloreTestoQuote);

    const double seno = std::sin(t), coseno = std::cos(t);
    const double ct = std::cos(t + std::numbers::pi / 4), st = std::sin(t + std::numbers::pi / 4);
    const std::pair<double, double> estremi[2] = {{a1, b1}, {a2, b2}};
    for (const auto& [pa, pb] : estremi) {
        if (estensione == 1) {
            linea(pa, pb, pa - d * seno, pb + d * coseno);
            linea(pa, pb, pa + d * seno, pb - d * coseno);
        }
    }
    for (const auto& [pa, pb] : estremi)
        linea(pa - d / 2 * ct, pb - d / 2 * st, pa + d / 2 * ct, pb + d / 2 * st);
    linea(a1, b1, a2, b2);

    scriviEtichettaQuota(pianoSchermo(a1, b1), pianoSchermo(a2, b2), etichetta);

    setColorePenna(pennaSalvata);
    setColoreTesto(testoSalvato);
}
