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

// Draws the 2D context's lines, circles, hatches, texts and dimensions by turning plane
// coordinates into pixels and handing them to the canvas tela. The pen's colour, style and width
// are held here too, because the canvas takes them together and a change of one has to repeat the
// others. Dimension labels are written at once, or, after iniziaEtichette, collected with the
// lines of their dimensions until posaEtichette moves them clear and writes them. Drawing calls
// therefore have to fall between those two for the labels to be arranged.
void FDC::coloreCanvasPenna(TColor colore)
{
    pennaColore_ = colore;
    tela->setPenna(pennaColore_, pennaStile_, pennaLarghezza_);
}

// colorePenna is the lasting choice, while pennaColore_ is what the canvas holds now. lineaA puts
// the lasting colour back before drawing, so the colour used by puntoColore does not leak into
// later lines.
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
    // Colour and style stay in the pen members. The next lineaA restores the colour, but the style
    // lasts until it is set again.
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
    // Rounds up only above one half, and a radius of zero or less still gives 1, so a tiny circle
    // remains visible.
    if (r - k > 0.5)
        ++k;
    return k <= 0 ? 1 : k;
}

void FDC::cerchio(double a, double b, double raggio)
{
    const int R = raggioPixel(raggio, scalaPixel);
    const PixelPunto p = pianoSchermo(a, b);
    // One radius serves both axes, so the circle is round on screen even when the plane is seen at
    // a slant.
    tela->ellisse(p.x - R, p.y - R, p.x + R, p.y + R);
}

void FDC::riempi(double a, double b, TColor bordo)
{
    const PixelPunto p = pianoSchermo(a, b);
    tela->riempiBordo(p.x, p.y, bordo);
}

// The canvas's client rectangle in in-plane coordinates (the box of its corners) and the
// plane length of a pixel; false when the plane is seen edge-on or the view is not finite.
bool FDC::vistaSulPiano(VistaTratteggio& v) const
{
    auto pixel = [this](double a, double b, double& px, double& py) {
        const double t = terzaCoordinata;
        double u = 0, w = 0;
        if (piano == 1)
            proietta(a, t, b, u, w);
        else if (piano == 2)
            proietta(t, a, b, u, w);
        else
            proietta(a, b, t, u, w);
        px = origineSchermoX + u * scalaPixel;
        py = origineSchermoY - w * scalaPixel;
    };
    // pixel = p0 + M (a, b): M from the images of the unit steps, inverted for the corners.
    double x0, y0, xa, ya, xb, yb;
    // The images of the origin and of one unit along each axis are enough to fix the whole
    // mapping, provided the projection is affine.
    pixel(0, 0, x0, y0);
    pixel(1, 0, xa, ya);
    pixel(0, 1, xb, yb);
    const double m00 = xa - x0, m10 = ya - y0, m01 = xb - x0, m11 = yb - y0;
    const double det = m00 * m11 - m01 * m10;
    if (!std::isfinite(det) || det == 0 || !std::isfinite(x0 + y0))
        return false;
    // The determinant is the area in pixels of a unit square: at 4 pixels a unit it is 16, and a
    // pixel measures 0.25 units. The bounds start inverted so that the first corner replaces them.
    v = {HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL, 1 / std::sqrt(std::fabs(det))};
    const RettangoloPixel& r = rettangoloClient;
    for (double px : {double(r.left), double(r.right)})
        for (double py : {double(r.top), double(r.bottom)}) {
            const double dx = px - x0, dy = py - y0;
            const double a = (m11 * dx - m01 * dy) / det, b = (m00 * dy - m10 * dx) / det;
            v.xMin = std::min(v.xMin, a), v.xMax = std::max(v.xMax, a);
            v.yMin = std::min(v.yMin, b), v.yMax = std::max(v.yMax, b);
        }
    return std::isfinite(v.xMin + v.xMax + v.yMin + v.yMax);
}

// Only the hatch lines that cross the canvas, at most one a pixel: the work and the room
// are set by the canvas, not by the outline, which may be a coordinate of any size.
int FDC::tratteggia(int pendenza, const double* x, const double* y, int n)
{
    if (n < 2)
        return 1;
    VistaTratteggio vista;
    if (!vistaSulPiano(vista))
        return 1;
    // The canvas's diagonal over the line spacing bounds the number of lines. For 300 by 400 units
    // and a pixel of 0.25, 500 / 3.1 + 2 is about 163, and the capacity is 656. The limit is
    // applied before the conversion to int, which a huge view would overflow.
    const double lineeMassime = std::hypot(vista.xMax - vista.xMin, vista.yMax - vista.yMin)
        / std::max(vista.passoMinimo, 3.1) + 2;
    const int capacita = 4 * static_cast<int>(std::min(lineeMassime, double(maxLineeTratteggio))) + 4;
    std::vector<double> xa(capacita), ya(capacita), xb(capacita), yb(capacita);
    int m = 0;
    tratteggiaPoligono(pendenza, x, y, n, xa.data(), ya.data(), xb.data(), yb.data(), &m, capacita,
                       &vista);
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
    // Radians become tenths of a degree with the sign turned, then half a turn is added or removed
    // to stay within -900 and 900. An angle of 2 gives -1145 and so 655.
    int e = static_cast<int>(-angolo * 1800 / std::numbers::pi);
    if (e > 900)
        e -= 1800;
    else if (e < -900)
        e += 1800;
    return e;
}

void FDC::scriviTestoRuotato(int px, int py, double angolo, const std::string& testo)
{
    // Starts from the canvas's present font, so size and style carry over. The rotated font and
    // the clear brush stay set afterwards; scriviTesto applies its own font again.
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

// For example, a height of 3 units at 4 pixels a unit gives 9 points, while 10 units would give 30
// and is held at 12.
int FDC::dimensioneTestoQuote() const
{
    if (altezzaTestoQuote <= 0)
        return dimensioneFont;
    // Points at 96 pixels an inch; small enough for a crowded sketch, large enough to read.
    return std::clamp(static_cast<int>(std::lround(altezzaTestoQuote * scalaPixel * 0.75)), 7, 12);
}

namespace {
// Parallel to the line and readable from below or from the right: the screen angle
// (clockwise, y down) is kept within [-90, 90) degrees.
double angoloEtichetta(PixelPunto p1, PixelPunto p2)
{
    // Two points on the same pixel have no direction and count as vertical. A line drawn from
    // right to left at 180 degrees becomes 0, one at 135 becomes -45, and exactly 90 becomes -90.
    double angolo = (p1.x == p2.x && p1.y == p2.y) ? -90 : std::atan2(p2.y - p1.y, p2.x - p1.x) * 180 / std::numbers::pi;
    if (angolo >= 90)
        angolo -= 180;
    else if (angolo < -90)
        angolo += 180;
    return angolo;
}

// Pixels between a label and its line.
constexpr double scostaEtichetta = 2;
}  // namespace

void FDC::fontEtichetta(PixelPunto p1, PixelPunto p2)
{
    FontTela f;
    f.nome = nomeFont;
    f.dimensione = dimensioneTestoQuote();
    f.stile = stileFont;
    f.setCaratteri = setCaratteri;
    f.escapement = static_cast<int>(std::lround(-angoloEtichetta(p1, p2) * 10));
    tela->setFont(f);
}

void FDC::scriviEtichettaQuota(PixelPunto p1, PixelPunto p2, const std::string& etichetta)
{
    scriviEtichettaSpostata({p1, p2, etichetta, coloreTesto}, 0, 0);
}

void FDC::scriviEtichettaSpostata(const EtichettaInAttesa& e, double dx, double dy)
{
    fontEtichetta(e.p1, e.p2);
    tela->setSfondoTrasparente(true);
    tela->setAllineamento(TA_BOTTOM | TA_CENTER);
    tela->setColoreTesto(e.colore);
    // Beside the line, on the side the text's top faces, clear of the line.
    const double r = angoloEtichetta(e.p1, e.p2) * std::numbers::pi / 180;
    // The point given is the bottom centre of the text. On a horizontal line it lies 2 pixels
    // above the middle; on a vertical one, at -90 degrees, 2 pixels to the left.
    tela->scriviTesto(static_cast<int>(std::lround((e.p1.x + e.p2.x) / 2.0 + scostaEtichetta * std::sin(r) + dx)),
                      static_cast<int>(std::lround((e.p1.y + e.p2.y) / 2.0 - scostaEtichetta * std::cos(r) + dy)),
                      e.testo);
    tela->setColoreTesto(coloreTesto);
    tela->setAllineamento(allineamentoTesto);
}

// Must use the same font and offset as scriviEtichettaSpostata, or the labels would be arranged by
// boxes that differ from the written text. With a cell of 16 pixels the box's centre lies 2 + 8 =
// 10 pixels off the line. The font is left set on the canvas.
RettangoloTesto FDC::rettangoloEtichetta(PixelPunto p1, PixelPunto p2, const std::string& etichetta)
{
    fontEtichetta(p1, p2);
    int cella = 0, media = 0;
    tela->metricheTesto(cella, media);
    const double larghezza = tela->larghezzaTesto(etichetta);
    const double r = angoloEtichetta(p1, p2) * std::numbers::pi / 180;
    // Its bottom on the point beside the line, its top a cell above, along the line.
    const double suX = std::sin(r), suY = -std::cos(r), dal = scostaEtichetta + cella / 2.0;
    RettangoloTesto t;
    t.cx = (p1.x + p2.x) / 2.0 + dal * suX;
    t.cy = (p1.y + p2.y) / 2.0 + dal * suY;
    t.coseno = std::cos(r);
    t.seno = std::sin(r);
    t.mezzaLunghezza = larghezza / 2;
    t.mezzaAltezza = cella / 2.0;
    return t;
}

double FDC::altezzaEtichetta()
{
    const FontTela prima = tela->font();
    fontEtichetta({0, 0}, {1, 0});
    int cella = 0, media = 0;
    tela->metricheTesto(cella, media);
    // Measuring needs the label font on the canvas, so the caller's font is put back.
    tela->setFont(prima);
    return scalaPixel > 0 ? (cella + scostaEtichetta) / scalaPixel : 0;
}

void FDC::iniziaEtichette()
{
    inAttesa_ = true;
    etichette_.clear();
    lineeQuote_.clear();
}

void FDC::posaEtichette()
{
    if (!inAttesa_)
        return;
    inAttesa_ = false;
    std::vector<TestoDaPosare> testi;
    for (std::size_t i = 0; i < etichette_.size(); ++i) {
        const EtichettaInAttesa& e = etichette_[i];
        TestoDaPosare t;
        t.rettangolo = rettangoloEtichetta(e.p1, e.p2, e.testo);
        // A pixel of room round its letters.
        t.rettangolo.mezzaLunghezza += 1;
        t.rettangolo.mezzaAltezza += 1;
        const double c = t.rettangolo.coseno, s = t.rettangolo.seno;
        // Along its line either way, or a little off it on the side its top faces.
        t.direzioni = {{c, s}, {-c, -s}, {s, -c, t.rettangolo.mezzaAltezza}};
        t.passo = 2;
        const double lunghezza = std::hypot(e.p2.x - e.p1.x, e.p2.y - e.p1.y);
        // Enough steps to slide past the end of the line: for a line of 100 pixels and a half
        // length of 21, 50 + 42 + 10 is 102, or 51 steps of 2.
        t.passiMassimi = static_cast<int>(std::ceil((lunghezza / 2 + 2 * t.rettangolo.mezzaLunghezza + 10) / t.passo));
        t.figura = static_cast<int>(i);
        testi.push_back(t);
    }
    // The displacements are read back by index, so testi must keep the order of etichette_.
    const std::vector<SpostamentoTesto> sp = disponiTesti(testi, lineeQuote_);
    posate_.clear();
    for (std::size_t i = 0; i < etichette_.size(); ++i) {
        scriviEtichettaSpostata(etichette_[i], sp[i].dx, sp[i].dy);
        posate_.push_back(testi[i].rettangolo.spostato(sp[i].dx, sp[i].dy));
    }
    etichette_.clear();
    lineeQuote_.clear();
}

void FDC::disegnaQuota(double a1, double b1, double a2, double b2, const std::string& testo,
                       int estensione, int modo)
{
    if (modo == -1)
        return;
    const double da = a2 - a1, db = b2 - b1;
    const std::string etichetta = modo == 1 ? formatta("%.*f", decimaliQuote, modulo2D(da, db)) : testo;
    double t = std::atan2(db, da);
    // A dimension of almost no length has no usable direction and is treated as vertical.
    if (std::fabs(da) < 1e-5 && std::fabs(db) < 1e-5)
        t = db > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    const double ma = (a1 + a2) / 2, mb = (b1 + b2) / 2;
    spostaA(ma, mb);
    // The font size in pixels is turned into plane units, so the marks keep their size on screen
    // at any zoom: 12 at 4 pixels a unit gives 3.
    const double d = dimensioneFont / scalaPixel;

    setPennello(coloreSfondoGrafico, bsSolid);
    const TColor pennaSalvata = colorePenna, testoSalvato = coloreTesto;
    setColorePenna(coloreLineeQuote);
    setColoreTesto(coloreTestoQuote);

    // Its lines keep the waiting labels of the other dimensions off them.
    const int figura = static_cast<int>(etichette_.size());
    // figura is the index this dimension's label will get, so it has to be taken before the label
    // is added below. posaEtichette gives the label the same number, which ties it to its own
    // lines.
    auto tratto = [&](double xa, double ya, double xb, double yb) {
        linea(xa, ya, xb, yb);
        if (inAttesa_) {
            const PixelPunto pa = pianoSchermo(xa, ya), pb = pianoSchermo(xb, yb);
            lineeQuote_.push_back({double(pa.x), double(pa.y), double(pb.x), double(pb.y), figura});
        }
    };
    const double seno = std::sin(t), coseno = std::cos(t);
    const double ct = std::cos(t + std::numbers::pi / 4), st = std::sin(t + std::numbers::pi / 4);
    const std::pair<double, double> estremi[2] = {{a1, b1}, {a2, b2}};
    for (const auto& [pa, pb] : estremi) {
        if (estensione == 1) {
            tratto(pa, pb, pa - d * seno, pb + d * coseno);
            tratto(pa, pb, pa + d * seno, pb - d * coseno);
        }
    }
    // A slanting tick of length d through each end, at 45 degrees to the line: with d 2 on a
    // horizontal line it reaches about 0.71 each way along both axes.
    for (const auto& [pa, pb] : estremi)
        tratto(pa - d / 2 * ct, pb - d / 2 * st, pa + d / 2 * ct, pb + d / 2 * st);
    tratto(a1, b1, a2, b2);

    // The colour is stored with the label because coloreTesto is restored below, before a waiting
    // label is written.
    if (inAttesa_)
        etichette_.push_back({pianoSchermo(a1, b1), pianoSchermo(a2, b2), etichetta, coloreTesto});
    else
        scriviEtichettaQuota(pianoSchermo(a1, b1), pianoSchermo(a2, b2), etichetta);

    setColorePenna(pennaSalvata);
    setColoreTesto(testoSalvato);
}
