#include "foundation/ui/posiziona_dialogo.h"

#include "foundation/posizione_finestre.h"
#include "foundation/ui/controlli.h"
#include "platform/ui/finestra_sotto.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QRect areaLibera(const QRect& posto)
{
    QScreen* schermo = QGuiApplication::screenAt(posto.center());
    if (!schermo)
        schermo = QGuiApplication::primaryScreen();
    return schermo ? schermo->availableGeometry() : posto;
}

// Places the dialog at its first show: before it, its size is not yet the real one and a
// dialog on the right half would be moved by the wrong width.
class CollocaAllaMostra : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show) {
            auto* dialogo = static_cast<QWidget*>(oggetto);
            // Centred over the window it belongs to, whatever its size and wherever the
            // last one was left (a narrow dialog at a wide one's corner ended in the lower
            // half of the screen, below a window that is not maximised); on the screen when
            // that window is not shown yet. The place without the frame, as
            // salvaPosizioneDialogo stores it: before the window manager has framed it, a
            // move() of the frame lands on the client.
            QRect posto(0, 0, dialogo->width(), dialogo->height());
            QWidget* sotto = finestraSotto(dialogo);
            const QRect area = areaLibera(sotto ? sotto->geometry() : QRect(QCursor::pos(), QSize(1, 1)));
            posto.moveCenter(sotto ? sotto->geometry().center() : area.center());
            dialogo->setGeometry(dentroArea(posto, area));
            dialogo->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void posizionaDialogo(QWidget* dialogo, QAbstractButton* ok, QAbstractButton* annulla,
                      QAbstractButton* aiuto)
{
    impostaPulsantiStandard(ok, annulla, aiuto);
    dialogo->installEventFilter(new CollocaAllaMostra(dialogo));
}

void salvaPosizioneDialogo(const QWidget* dialogo)
{
    const QRect posto = dialogo->geometry();
    salvaPosizioneDialogoValori(posto.y(), posto.x(), posto.width());
}

QRect dentroArea(QRect posto, const QRect& area)
{
    posto.setWidth(std::min(posto.width(), area.width()));
    posto.setHeight(std::min(posto.height(), area.height()));
    posto.moveLeft(std::clamp(posto.left(), area.left(), area.left() + area.width() - posto.width()));
    posto.moveTop(std::clamp(posto.top(), area.top(), area.top() + area.height() - posto.height()));
    return posto;
}

void collocaFinestra(QWidget* finestra, const QRect& posto)
{
    finestra->setGeometry(dentroArea(posto, areaLibera(posto)));
}
