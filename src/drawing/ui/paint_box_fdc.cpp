/*
 * Keeps a drawing in an image as large as the widget and copies it to the screen. A normal paint
 * first lets the owner redraw into the image; mostraImmagine skips that step for one paint. Mouse
 * events and resizes pass on to whichever hooks are set, and an unset hook is ignored.
 */
#include "drawing/ui/paint_box_fdc.h"

#include "drawing/colori_grafici.h"
#include "drawing/ui/cursori_schermo.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

PaintBoxFDC::PaintBoxFDC(QWidget* genitore) : QWidget(genitore), tela_(1, 1, coloreSfondoGrafico)
{
    // Qt then leaves the background unpainted, as the image covers the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    tela_.suCursore = [this](int numero) { setCursor(cursoreSchermo(numero)); };
}

void PaintBoxFDC::mostraImmagine()
{
    // The flag must be set before repaint(), which paints at once; paintEvent clears it again.
    soloImmagine_ = true;
    repaint();
}

void PaintBoxFDC::paintEvent(QPaintEvent*)
{
    if (suDisegno && !soloImmagine_)
        suDisegno();
    soloImmagine_ = false;
    QPainter p(this);
    p.drawImage(0, 0, tela_.immagine());
}

void PaintBoxFDC::resizeEvent(QResizeEvent* evento)
{
    // The image takes its new size first, so the hook can fit the context to it.
    tela_.ridimensiona(evento->size().width(), evento->size().height(), coloreSfondoGrafico);
    if (suRidimensiona)
        suRidimensiona();
}

namespace {
int pulsante(Qt::MouseButton b)
{
    return b == Qt::RightButton ? 1 : b == Qt::MiddleButton ? 2 : 0;
}
}

void PaintBoxFDC::mousePressEvent(QMouseEvent* e)
{
    if (suMouseGiu)
        suMouseGiu(pulsante(e->button()), int(e->modifiers()), e->position().x(), e->position().y());
}

void PaintBoxFDC::mouseMoveEvent(QMouseEvent* e)
{
    if (suMouseMuovi)
        suMouseMuovi(int(e->modifiers()), e->position().x(), e->position().y());
}

void PaintBoxFDC::mouseReleaseEvent(QMouseEvent* e)
{
    if (suMouseSu)
        suMouseSu(pulsante(e->button()), int(e->modifiers()), e->position().x(), e->position().y());
}

void PaintBoxFDC::leaveEvent(QEvent*)
{
    if (suUscita)
        suUscita();
}
