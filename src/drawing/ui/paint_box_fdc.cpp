#include "drawing/ui/paint_box_fdc.h"

#include "drawing/colori_grafici.h"

#include <QPainter>
#include <QResizeEvent>

PaintBoxFDC::PaintBoxFDC(QWidget* genitore) : QWidget(genitore), tela_(1, 1, coloreSfondoGrafico)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBoxFDC::paintEvent(QPaintEvent*)
{
    if (suDisegno)
        suDisegno();
    QPainter p(this);
    p.drawImage(0, 0, tela_.immagine());
}

void PaintBoxFDC::resizeEvent(QResizeEvent* evento)
{
    tela_.ridimensiona(evento->size().width(), evento->size().height(), coloreSfondoGrafico);
    if (suRidimensiona)
        suRidimensiona();
}
