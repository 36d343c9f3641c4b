#pragma once
// Places dialogs and windows on the screen: a dialog centred over the window it belongs
// to (on the screen before the main window is shown), a window at its stored place, both
// whole on the screen. A data dialog's last place is still stored (section "DIMDLG").
class QAbstractButton;
class QRect;
class QWidget;

// Captions the standard buttons (each may be null); the dialog is placed when it is first
// shown, once its layout has given it its real size.
void posizionaDialogo(QWidget* dialogo, QAbstractButton* ok, QAbstractButton* annulla,
                      QAbstractButton* aiuto);
void salvaPosizioneDialogo(const QWidget* dialogo);

// The rectangle moved (and shrunk, if need be) to lie whole inside the area.
QRect dentroArea(QRect posto, const QRect& area);
// Gives a window its client place (the geometry without the frame, as geometry() returns
// it, so that storing and restoring never moves it), kept whole on the screen's free area.
void collocaFinestra(QWidget* finestra, const QRect& posto);
