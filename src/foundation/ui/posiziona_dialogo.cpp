#include "foundation/ui/posiziona_dialogo.h"

#include "foundation/posizione_finestre.h"
#include "foundation/ui/controlli.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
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

// The window a dialog opens over: its parent's, else the program's main window (a dialog
// opened by a record, with no parent, still belongs to it); none when there is none.
QWidget* finestraSotto(QWidget* dialogo)
{
    if (QWidget* genitore = dialogo->parentWidget())
        return genitore->window();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != dialogo && w->isVisible() && qobject_cast<QMainWindow*>(w))
            return w;
    return nullptr;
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
            int top = 0, left = 0;
            posizioneDialogo(dialogo->width(), dialogo->height(), top, left);
            // The place without the frame, as salvaPosizioneDialogo stores it: before the
            // window manager has framed it, a move() of the frame lands on the client.
            QRect posto(left, top, dialogo->width(), dialogo->height());
            // The first data dialog of a user opens over the window it belongs to; later
            // ones where the last one was closed.
            QWidget* sotto = finestraSotto(dialogo);
            if (sotto && !posizioneDialogoSalvata())
                posto.moveCenter(sotto->geometry().center());
            dialogo->setGeometry(dentroArea(posto, areaLibera(posto)));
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
