/*
 * Paints a 420 by 240 picture in memory with no image file, from back to front: gradient, footing
 * and column, bar, then the texts.
 */
#include "shell/ui/immagine_programma.h"

#include "foundation/globali.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

QPixmap immagineProgramma()
{
    QPixmap p(420, 240);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sfondo(0, 0, 0, 240);
    sfondo.setColorAt(0, QColor(20, 50, 90));
    sfondo.setColorAt(1, QColor(5, 15, 35));
    g.fillRect(p.rect(), sfondo);
    // A footing with its column, in section.
    g.setPen(QPen(QColor(230, 230, 230), 2));
    g.setBrush(QColor(150, 150, 150));
    // The base spans x 250 to 390 and the top 295 to 345; the column below, 30 wide from 305,
    // shares their centre at 320 and ends on the top at y 150.
    g.drawPolygon(QPolygonF({{250, 200}, {390, 200}, {390, 175}, {345, 150}, {295, 150}, {250, 175}}));
    g.drawRect(QRectF(305, 60, 30, 90));
    g.setPen(QPen(QColor(200, 60, 40), 3));
    g.drawLine(QPointF(258, 193), QPointF(382, 193));
    g.setPen(QColor(255, 255, 255));
    QFont titolo("Arial", 30, QFont::Bold);
    g.setFont(titolo);
    // The main window's constructor sets the global name, so a picture painted earlier can still
    // find it empty.
    g.drawText(QRectF(20, 60, 240, 50), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(nomeProgramma.empty() ? std::string("Quzeto") : nomeProgramma));
    g.setFont(QFont("Arial", 11));
    g.drawText(QRectF(20, 110, 240, 60), Qt::AlignLeft | Qt::TextWordWrap,
               QString::fromUtf8("Plinti isolati in cemento armato"));
    return p;
}
