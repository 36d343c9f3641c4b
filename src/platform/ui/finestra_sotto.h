#pragma once
// The window a dialog opens over and is centred on.
class QWidget;

// The dialog's parent window, else the program's main window (a dialog opened by a record,
// with no parent, still belongs to it), when it is on the screen; none before it is (the
// first-start dialogs run while the main window is being shown for the first time, not yet
// laid out nor exposed).
QWidget* finestraSotto(const QWidget* dialogo);
