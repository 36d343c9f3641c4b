#pragma once
// A flat text button added to the end of a bar's row (the preview's and the find bar's).
#include <QHBoxLayout>
#include <QString>
#include <QToolButton>

inline QToolButton* pulsanteBarra(QWidget* genitore, QHBoxLayout* riga, const QString& didascalia)
{
    auto* b = new QToolButton(genitore);
    b->setText(didascalia);
    b->setAutoRaise(true);
    riga->addWidget(b);
    return b;
}
