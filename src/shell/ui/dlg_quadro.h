#pragma once
// The info panel: a short text shown for a moment while the program does nothing else.
// It stays visible until its caller hides it.
#include <QDialog>

class QLabel;

class TDlgQuadro : public QDialog {
    Q_OBJECT
public:
    explicit TDlgQuadro(QWidget* genitore = nullptr);
    // Shows text N for the given milliseconds.
    void mostraMessaggio(int numeroTesto, int millisecondi);
    void mostra(int millisecondi);
    QLabel* Label1;
};

// Lets the given milliseconds pass with the user's input held back but painting going on:
// a plain sleep leaves a window that the window manager maps afterwards unpainted.
void attendiDipingendo(int millisecondi);
