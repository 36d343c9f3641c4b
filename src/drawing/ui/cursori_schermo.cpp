/*
 * Draws the cursors with a painter and keeps them in a map by number. Loading runs each drawing
 * function on a fresh transparent pixmap and stores the result; lookups then read the same map.
 * Loading needs the Qt application to exist already, since it makes pixmaps.
 */
#include "drawing/ui/cursori_schermo.h"

#include "drawing/tela.h"

#include <QPainter>
#include <QPixmap>

#include <array>
#include <map>

namespace {
std::map<int, QCursor>& registro()
{
    static std::map<int, QCursor> cursori;
    return cursori;
}

void lente(QPainter& g)
{
    g.drawEllipse(4, 4, 16, 16);
    g.drawLine(18, 18, 28, 28);
    g.drawLine(12, 8, 12, 16);
    g.drawLine(8, 12, 16, 12);
}

void frecciaCurva(QPainter& g)
{
    // Angles are in sixteenths of a degree: from 30 degrees through 300, leaving a 60-degree
    // opening on the right.
    g.drawArc(6, 6, 20, 20, 30 * 16, 300 * 16);
    g.drawLine(26, 10, 26, 16);
}

void quattroFrecce(QPainter& g)
{
    g.drawLine(16, 2, 16, 30);
    g.drawLine(2, 16, 30, 16);
    for (auto [x1, y1, x2, y2] : {std::array{16, 2, 12, 6}, {16, 2, 20, 6}, {16, 30, 12, 26}, {16, 30, 20, 26},
                                  {2, 16, 6, 12}, {2, 16, 6, 20}, {30, 16, 26, 12}, {30, 16, 26, 20}})
        g.drawLine(x1, y1, x2, y2);
}

// A thin white cross, which stays visible on the dark drawing backgrounds.
void croce(QPainter& g)
{
    g.setPen(QPen(Qt::white, 1));
    g.drawLine(16, 0, 16, 31);
    g.drawLine(0, 16, 31, 16);
}

// The black pen is set before the drawing function runs, so that croce can replace it.
QCursor disegnato(void (*tratti)(QPainter&))
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 2));
    tratti(g);
    // The painter must let go of the pixmap before the cursor is made from it; the active point is
    // the centre.
    g.end();
    return QCursor(p, 16, 16);
}

struct Risorsa {
    int numero;
    void (*tratti)(QPainter&);
};
}  // namespace

void caricaCursoriDisegno()
{
    static const Risorsa risorse[] = {
        {cursoreZoomDinamico, lente},  // ZOOMDIN
        {cursoreRuota, frecciaCurva},  // RUOTA
        {cursorePan1, quattroFrecce},  // PAN1
        {cursorePan2, quattroFrecce},  // PAN2
        {cursoreCroce, croce}};        // CROSS1
    // Loading again replaces the entries.
    for (const Risorsa& r : risorse)
        registro()[r.numero] = disegnato(r.tratti);
}

QCursor cursoreSchermo(int numero)
{
    auto i = registro().find(numero);
    return i == registro().end() ? QCursor(Qt::ArrowCursor) : i->second;
}
