/*
 * Draws lines, shapes, fills and text on an image in memory, using a current pen, brush, font and
 * position as a desktop canvas does. The setters just store state, which the next drawing call
 * reads. One-pixel lines and border fills are worked out pixel by pixel here, to control dashes,
 * end points and hatches exactly; wide lines, ellipses, polygons and text go through a QPainter
 * opened for each call.
 */
#include "drawing/ui/tela_qt.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <cstdlib>
#include <vector>

namespace {
QRgb rgb(TColor c)
{
    // TColor keeps red in the low byte and blue in the third, the reverse of QRgb: 0x0000FF
    // becomes pure red.
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// On and off runs of the dashed pens, in pixels.
const std::vector<int>& motivo(int stile)
{
    // Runs alternate on and off, starting with on: dash-dot is 9 on, 6 off, 3 on, 6 off, a period
    // of 24. An empty list means a solid line.
    static const std::vector<int> tratteggio{18, 6}, punti{3, 3}, trattoPunto{9, 6, 3, 6},
        trattoPuntoPunto{9, 3, 3, 3, 3, 3}, pieno{};
    switch (stile) {
    case psDash: return tratteggio;
    case psDot: return punti;
    case psDashDot: return trattoPunto;
    case psDashDotDot: return trattoPuntoPunto;
    default: return pieno;
    }
}

Qt::BrushStyle stileQt(int stile)
{
    switch (stile) {
    case bsSolid: return Qt::SolidPattern;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}
}

TelaQt::TelaQt(int larghezza, int altezza, TColor sfondo)
{
    ridimensiona(larghezza, altezza, sfondo);
}

QColor TelaQt::colore(TColor c)
{
    return QColor(rgb(c));
}

void TelaQt::ridimensiona(int larghezza, int altezza, TColor sfondo)
{
    // At least one pixel each way, because a QImage of zero size is null and cannot be painted on.
    // The old picture is dropped, not scaled.
    immagine_ = QImage(std::max(larghezza, 1), std::max(altezza, 1), QImage::Format_RGB32);
    pulisci(sfondo);
}

void TelaQt::pulisci(TColor sfondo)
{
    immagine_.fill(colore(sfondo));
}

TColor TelaQt::pixel(int x, int y) const
{
    // Outside the image the answer is 0, which is also black; a caller that must tell them apart
    // has to check the bounds itself.
    if (!immagine_.valid(x, y))
        return 0;
    const QRgb p = immagine_.pixel(x, y);
    return static_cast<TColor>(qRed(p)) | (qGreen(p) << 8) | (qBlue(p) << 16);
}

RettangoloPixel TelaQt::rettangoloClient() const
{
    return {0, 0, immagine_.width(), immagine_.height()};
}

void TelaQt::setPenna(TColor colore, int stile, int larghezza)
{
    colorePenna_ = colore;
    stilePenna_ = stile;
    larghezzaPenna_ = larghezza;
}

void TelaQt::setPennello(TColor colore, int stile)
{
    pennello_ = colore;
    stilePennello_ = stile;
}

void TelaQt::puntoPenna(int x, int y)
{
    // This check does the clipping for lineaA, which may walk outside the image.
    if (!immagine_.valid(x, y))
        return;
    // Inverting the colour bits and leaving the alpha byte alone means that drawing the same line
    // again restores the picture.
    if (modo_ == ModoPenna::inverti)
        immagine_.setPixel(x, y, immagine_.pixel(x, y) ^ 0x00FFFFFF);
    else
        immagine_.setPixel(x, y, rgb(colorePenna_));
}

bool TelaQt::accesoNelMotivo(int passo) const
{
    const std::vector<int>& m = motivo(stilePenna_);
    if (m.empty())
        return true;
    int periodo = 0;
    for (int v : m)
        periodo += v;
    // With the dash 18, 6, step 20 gives r = 20; past the first run 2 is left, which falls in the
    // second run, so the pixel is off.
    int r = passo % periodo;
    for (size_t i = 0; i < m.size(); ++i) {
        if (r < m[i])
            return i % 2 == 0;
        r -= m[i];
    }
    return true;
}

void TelaQt::lineaA(int x, int y)
{
    // The position moves even with an invisible pen, so the next line starts from the right place.
    const PixelPunto da = penna_;
    penna_ = {x, y};
    if (stilePenna_ == psClear)
        return;
    // Wide lines are solid whatever the dash style. In invert mode the pen colour plays no part,
    // as the destination itself is negated.
    if (larghezzaPenna_ > 1) {
        QPainter p(&immagine_);
        if (modo_ == ModoPenna::inverti)
            p.setCompositionMode(QPainter::RasterOp_NotDestination);
        p.setPen(QPen(colore(colorePenna_), larghezzaPenna_, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(da.x, da.y, x, y);
        return;
    }
    // Bresenham from the start, leaving out the end pixel.
    int x0 = da.x, y0 = da.y;
    // dy is kept negative so that one error term serves both axes. From (0,0) to (3,1) the error
    // starts at 2 and the pixels drawn are (0,0), (1,0) and (2,1).
    const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    int errore = dx + dy;
    // With the end pixel left out, joined segments touch their shared point once, which matters
    // when inverting. A line of zero length draws nothing, and the dash pattern restarts with each
    // call.
    for (int passo = 0; !(x0 == x && y0 == y); ++passo) {
        if (accesoNelMotivo(passo))
            puntoPenna(x0, y0);
        const int e2 = 2 * errore;
        if (e2 >= dy) {
            errore += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            errore += dx;
            y0 += sy;
        }
    }
}

void TelaQt::preparaPittore(QPainter& p) const
{
    p.setRenderHint(QPainter::Antialiasing, false);
    if (stilePenna_ == psClear)
        p.setPen(Qt::NoPen);
    else
        p.setPen(QPen(colore(colorePenna_), std::max(larghezzaPenna_, 1) == 1 ? 0 : larghezzaPenna_));
    p.setBrush(QBrush(colore(pennello_), stileQt(stilePennello_)));
}

void TelaQt::ellisse(int x1, int y1, int x2, int y2)
{
    QPainter p(&immagine_);
    preparaPittore(p);
    // The desktop canvas keeps the outline within the box, right and bottom left out.
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TelaQt::poligono(const std::vector<PixelPunto>& punti)
{
    QPolygon poli;
    for (const PixelPunto& q : punti)
        poli << QPoint(q.x, q.y);
    QPainter p(&immagine_);
    preparaPittore(p);
    // The painter joins the last point to the first and fills by the odd-even rule, so areas
    // overlapped twice stay empty.
    p.drawPolygon(poli);
}

bool TelaQt::pixelDelPennello(int x, int y) const
{
    // Hatches are counted from the image's origin, not the shape's, so neighbouring areas filled
    // with the same style line up. Lines are 8 pixels apart.
    switch (stilePennello_) {
    case bsSolid: return true;
    case bsHorizontal: return y % 8 == 0;
    case bsVertical: return x % 8 == 0;
    case bsFDiagonal: return (x - y) % 8 == 0;
    case bsBDiagonal: return (x + y) % 8 == 0;
    case bsCross: return x % 8 == 0 || y % 8 == 0;
    case bsDiagCross: return (x - y) % 8 == 0 || (x + y) % 8 == 0;
    default: return false;
    }
}

void TelaQt::riempiBordo(int x, int y, TColor bordo)
{
    const int w = immagine_.width(), h = immagine_.height();
    if (!immagine_.valid(x, y) || stilePennello_ == bsClear)
        return;
    // The alpha byte is masked off on both sides, so the comparison is on colour alone.
    const QRgb limite = rgb(bordo) & 0x00FFFFFF;
    auto eBordo = [&](int px, int py) { return (immagine_.pixel(px, py) & 0x00FFFFFF) == limite; };
    if (eBordo(x, y))
        return;
    // The region is found first, then painted, so a hatch never stops the search.
    std::vector<uint8_t> visto(static_cast<size_t>(w) * h, 0);
    std::vector<PixelPunto> pila{{x, y}};
    std::vector<PixelPunto> regione;
    // Pixels are marked when stacked, not when taken off, so none can enter the stack twice.
    visto[static_cast<size_t>(y) * w + x] = 1;
    while (!pila.empty()) {
        const PixelPunto p = pila.back();
        pila.pop_back();
        regione.push_back(p);
        // Only the four side neighbours are followed, so a border that steps diagonally by one
        // pixel still holds the fill.
        const PixelPunto vicini[4] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
        for (const PixelPunto& v : vicini) {
            if (v.x < 0 || v.y < 0 || v.x >= w || v.y >= h)
                continue;
            uint8_t& segno = visto[static_cast<size_t>(v.y) * w + v.x];
            if (segno || eBordo(v.x, v.y))
                continue;
            segno = 1;
            pila.push_back(v);
        }
    }
    const QRgb c = rgb(pennello_);
    // Pixels between the hatch lines keep their colour.
    for (const PixelPunto& p : regione)
        if (pixelDelPennello(p.x, p.y))
            immagine_.setPixel(p.x, p.y, c);
}

QFont TelaQt::fontQt() const
{
    QFont f(QString::fromStdString(font_.nome));
    // Qt refuses point sizes of zero or less.
    f.setPointSize(std::max(font_.dimensione, 1));
    f.setBold(font_.stile & fsBold);
    f.setItalic(font_.stile & fsItalic);
    f.setUnderline(font_.stile & fsUnderline);
    f.setStrikeOut(font_.stile & fsStrikeOut);
    f.setStyleStrategy(QFont::PreferAntialias);
    if (font_.altezzaPixel > 0) {
        // A cell of that height: the pixel size is the em, the cell a little taller.
        f.setPixelSize(font_.altezzaPixel);
        const int cella = QFontMetrics(f, &immagine_).height();
        // Scales by the measured ratio: for a height of 20, if the cell measures 24, the em
        // becomes 20 * 20 / 24 = 16. The division rounds down, so the cell may end slightly short.
        if (cella > 0)
            f.setPixelSize(std::max(1, font_.altezzaPixel * font_.altezzaPixel / cella));
    }
    return f;
}

void TelaQt::metricheTesto(int& altezzaCella, int& larghezzaMedia) const
{
    // Measuring against the image applies its resolution, so the figures match what scriviTesto
    // draws.
    const QFontMetrics m(fontQt(), &immagine_);
    altezzaCella = m.height();
    larghezzaMedia = m.averageCharWidth();
}

int TelaQt::larghezzaTesto(const std::string& testo) const
{
    return QFontMetrics(fontQt(), &immagine_).horizontalAdvance(QString::fromStdString(testo));
}

void TelaQt::scriviTesto(int x, int y, const std::string& testo)
{
    const QString t = QString::fromStdString(testo);
    QPainter p(&immagine_);
    p.setFont(fontQt());
    const QFontMetrics m = p.fontMetrics();
    const int larghezza = m.horizontalAdvance(t);
    int dx = 0;
    // TA_CENTER serves as the mask because its bits include that of TA_RIGHT; TA_BASELINE does the
    // same for the vertical flags below.
    switch (allineamento_ & TA_CENTER) {
    case TA_RIGHT: dx = -larghezza; break;
    case TA_CENTER: dx = -larghezza / 2; break;
    default: break;
    }
    int baseline = 0;  // from the reference point, in the text's own frame
    switch (allineamento_ & TA_BASELINE) {
    case TA_BOTTOM: baseline = -m.descent(); break;
    case TA_BASELINE: baseline = 0; break;
    // By default the reference point is the top of the cell, so the baseline lies one ascent below
    // it.
    default: baseline = m.ascent(); break;
    }
    // Moving the origin before turning makes the text rotate about its reference point.
    p.translate(x, y);
    // Escapement turns counter-clockwise on a screen whose y grows downward.
    p.rotate(-font_.escapement / 10.0);
    // The background goes down before the text and in the same turned frame, so it follows slanted
    // writing.
    if (!trasparente_)
        p.fillRect(QRect(dx, baseline - m.ascent(), larghezza, m.height()), colore(pennello_));
    p.setPen(colore(coloreTesto_));
    p.drawText(dx, baseline, t);
}
