/*
 * Picks the window a dialog is placed over, accepting only one that is already exposed. A dialog
 * with a parent gets that parent's window or none, without trying the main windows.
 */
#include "platform/ui/finestra_sotto.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>
#include <QWindow>

namespace {
bool sulloSchermo(const QWidget* w)
{
    return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
}
}  // namespace

QWidget* finestraSotto(const QWidget* dialogo)
{
    if (QWidget* genitore = dialogo->parentWidget())
        return sulloSchermo(genitore->window()) ? genitore->window() : nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != dialogo && qobject_cast<QMainWindow*>(w) && sulloSchermo(w))
            return w;
    return nullptr;
}
