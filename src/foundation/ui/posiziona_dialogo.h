#pragma once
// Places a data dialog where the last one was left (section "DIMDLG" of the profile file).
class QAbstractButton;
class QWidget;

// Captions the standard buttons (each may be null), then moves the dialog.
void posizionaDialogo(QWidget* dialogo, QAbstractButton* ok, QAbstractButton* annulla,
                      QAbstractButton* aiuto);
void salvaPosizioneDialogo(const QWidget* dialogo);
