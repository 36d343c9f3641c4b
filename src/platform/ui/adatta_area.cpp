#include "platform/ui/adatta_area.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {
// Room for the window manager's frame and title around a form.
constexpr int cornice = 16, titolo = 40;

// Whether the layout item holds push buttons (a form's row of OK, Cancel and Help).
bool rigaPulsanti(QLayoutItem* item)
{
    QLayout* l = item ? item->layout() : nullptr;
    if (!l)
        return false;
    for (int i = 0; i < l->count(); ++i)
        if (qobject_cast<QPushButton*>(l->itemAt(i)->widget()))
            return true;
    return false;
}
}  // namespace

void adattaAllArea(QWidget& forma, const QRect& area)
{
    QLayout* vecchio = forma.layout();
    if (!vecchio || forma.findChild<QScrollArea*>("scorrimentoForma"))
        return;
    const QSize voluta = vecchio->totalSizeHint().expandedTo(vecchio->totalMinimumSize());
    const int larghezzaLibera = area.width() - cornice, altezzaLibera = area.height() - titolo;
    if (voluta.width() <= larghezzaLibera && voluta.height() <= altezzaLibera)
        return;
    // The row of buttons stays below the scrolled contents.
    QLayout* pulsanti = nullptr;
    if (auto* colonna = qobject_cast<QBoxLayout*>(vecchio);
        colonna && colonna->direction() == QBoxLayout::TopToBottom && rigaPulsanti(colonna->itemAt(colonna->count() - 1))) {
        pulsanti = colonna->takeAt(colonna->count() - 1)->layout();
        pulsanti->setParent(nullptr);
    }
    auto* contenuto = new QWidget;
    contenuto->setLayout(vecchio);   // takes the layout off the form, with its widgets
    auto* scorrimento = new QScrollArea;
    scorrimento->setObjectName("scorrimentoForma");
    scorrimento->setFrameShape(QFrame::NoFrame);
    scorrimento->setWidgetResizable(true);
    // The Tab key goes through the controls, the area scrolling to each: the area itself is
    // no stop of its own, where a reader would find a control with no name.
    scorrimento->setFocusPolicy(Qt::NoFocus);
    scorrimento->setWidget(contenuto);
    auto* nuovo = new QVBoxLayout(&forma);
    nuovo->setContentsMargins(0, 0, 0, 0);
    nuovo->addWidget(scorrimento, 1);
    if (pulsanti) {
        pulsanti->setContentsMargins(vecchio->contentsMargins());
        nuovo->addLayout(pulsanti);
    }
    forma.setMinimumSize(0, 0);
    forma.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const int barra = forma.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int altezzaPulsanti = pulsanti ? pulsanti->sizeHint().height() : 0;
    forma.resize(std::min(voluta.width() + barra, larghezzaLibera),
                 std::min(voluta.height() + altezzaPulsanti, altezzaLibera));
}

