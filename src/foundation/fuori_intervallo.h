#pragma once
// A value a record holds outside the range its dialog lets through. A job saved by an
// older program may hold one: the job opens and lists it, and the calculation waits until
// the user has corrected it in that dialog. A value no dialog could ever hold (not a
// number, beyond any footing) is not this list's concern: the reader refuses the file.
#include <string>
#include <vector>

// Beyond these no value is a footing's, whatever program saved it: a reader refuses it.
constexpr double misuraLimite = 1e6;   // a length in cm: 10 km, the bound of a section's coordinates
constexpr double valoreLimite = 1e9;   // any other number: the bound of a load in kg

struct FuoriIntervallo {
    std::string dialogo;        // the dialog's caption
    std::string campo;          // the field's caption in it
    double valore = 0;          // as the dialog shows it (units of the display)
    double minimo = 0, massimo = 0;
    int decimali = 2;           // of the range, as the dialog's hint writes it
};
using ElencoFuoriIntervallo = std::vector<FuoriIntervallo>;

// Adds the value to the list when it lies outside [minimo, massimo].
void controllaIntervallo(ElencoFuoriIntervallo& elenco, const std::string& dialogo,
                         const std::string& campo, double valore, double minimo, double massimo,
                         int decimali);
// A field's caption with the column or group that tells it from its twins:
// "Diametro n. 1 (mm) (Diam. disponibili)".
std::string conColonna(const std::string& campo, const std::string& colonna);
// "Dimensioni, Htot (cm): 1200 (0.0 ÷ 1000.0)": the field as the dialog names it, the value
// with the digits it has, the range as the dialog's hint writes it.
std::string rigaFuoriIntervallo(const FuoriIntervallo& f);
// One line for each value, at most massimoRighe; then a line that says how many more.
constexpr size_t massimoRigheFuoriIntervallo = 25;
std::string testoFuoriIntervallo(const ElencoFuoriIntervallo& elenco);
