// The pointer over the footing sketch: its world position in the second status panel,
// cleared, with any rubber band, when the pointer leaves the sketch.
#include "shell/ui/tquzeto2.h"

#include "drawing/fdc.h"
#include "drawing/ui/paint_box_fdc.h"
#include "foundation/testi.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

void TQuzeto2::seguiPuntatore()
{
    PaintBox1->setMouseTracking(true);
    PaintBox1->installEventFilter(this);
}

std::string TQuzeto2::testoPosizione(int px, int py) const
{
    double u = 0, v = 0;
    fdc_->schermoMondo(px, py, u, v);
    return formatta("X= %-.2f, Y= %-.2f  ", u, v);
}

bool TQuzeto2::eventFilter(QObject* oggetto, QEvent* e)
{
    if (oggetto == PaintBox1 && fdc_ && fdc_->abilitato && lavoroAperto) {
        if (e->type() == QEvent::MouseMove) {
            QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            pannelloStato[1]->setText(QString::fromStdString(testoPosizione(p.x(), p.y())));
        } else if (e->type() == QEvent::Leave) {
            // Off the sketch no rubber band is left behind.
            pannelloStato[1]->clear();
            fdc_->cancellaElastico();
        }
    }
    return QMainWindow::eventFilter(oggetto, e);
}
