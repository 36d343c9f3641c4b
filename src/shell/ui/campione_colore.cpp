/*
 * Paints a colour sample: each setter stores a colour and asks for a repaint, which fills the
 * background, then draws the optional bar and a grey border over it.
 */
#include "shell/ui/campione_colore.h"

#include <QPainter>

QColor coloreQt(uint32_t c)
{
    // Red is the low byte: 0xFF0000 gives blue.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

CampioneColore::CampioneColore(QWidget* genitore, bool conBarra) : QWidget(genitore), conBarra_(conBarra)
{
    setMinimumSize(48, 20);
}

void CampioneColore::impostaSfondo(uint32_t colore)
{
    sfondo_ = colore;
    update();
}

void CampioneColore::impostaBarra(uint32_t colore)
{
    barra_ = colore;
    update();
}

void CampioneColore::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), coloreQt(sfondo_));
    if (conBarra_)
        p.fillRect(QRect(4, height() / 2 - 1, width() - 8, 3), coloreQt(barra_));
    p.setPen(Qt::gray);
    // Pulled in by one pixel, or the right and bottom edges would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
