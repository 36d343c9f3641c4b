#pragma once
// One numeric edit box of a dialog bound to its caption, unit, range and decimals: it
// shows the value and checks what the user typed, naming the field and the range.
// Held by value in the dialog; it does not own the controls.
#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;

struct CampoEdit {
    QLineEdit* edit = nullptr;
    QLabel* etichetta = nullptr;       // names the field in messages (may be null)
    QLabel* etichettaUnita = nullptr;  // appended to the name in messages (may be null)
    double minimo = 0;
    double massimo = 0;
    double valore = 0;                 // the value given at binding
    int32_t lunghezzaMassima = 0;
    int32_t decimali = 0;
    bool intero = false;               // read with leggiIntero: a fraction is refused

    void collega(QLineEdit* edit, QLabel* etichetta, double valore, double minimo,
                 double massimo, int lunghezzaMassima, int decimali);
    void collegaConUnita(QLineEdit* edit, QLabel* etichetta, QLabel* etichettaUnita,
                         double valore, double minimo, double massimo, int lunghezzaMassima,
                         int decimali);
    // Writes the value with the field's decimals; the stored value is not changed.
    void mostraValore(double v);
    // True when the text is a number within [minimo, massimo] (a whole one for an intero
    // field); otherwise an error box
    // names the field and what is allowed, and the result is false.
    bool controlla() const;
    double leggiDouble() const;
    int32_t leggiIntero() const;
};
