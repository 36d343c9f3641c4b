#pragma once
// A value a record holds outside the range its dialog lets through. A job saved by an
// older program may hold one: the job opens and lists it, and the calculation waits until
// the user has corrected it in that dialog. So does a value that is not a number, or a
// code the program does not know, where the record can hold it until it is corrected (a
// reader refuses those only where they would break the drawing of the job on screen).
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
    int motivo = 0;             // 0: out of the range; else the text that says what it is
};
constexpr int testoNonNumero = 21616;          // "non è un numero"
constexpr int testoInfinito = 21640;           // "infinito"
constexpr int testoNomeNonValido = 21643;      // "nome con caratteri di controllo"
constexpr int testoCodiceSconosciuto = 21617;  // "codice sconosciuto"
// A base edge the column or its socket passes: the reason with the least value (minimo).
constexpr int motivoPilastroFuoriBase = 21876;  // "il pilastro esce dalla base: almeno %s"
constexpr int motivoBicchiereFuoriBase = 21877; // "il bicchiere esce dalla base: almeno %s"
constexpr int motivoPilastroFuoriFaccia = 21883;  // "... dalla faccia superiore ...: almeno %s"
using ElencoFuoriIntervallo = std::vector<FuoriIntervallo>;

// Adds the value to the list when it lies outside [minimo, massimo] or is not a number.
void controllaIntervallo(ElencoFuoriIntervallo& elenco, const std::string& dialogo,
                         const std::string& campo, double valore, double minimo, double massimo,
                         int decimali);
// Adds the value to the list when it is not a number or is infinite (a value with no range
// of its own).
void controllaNumero(ElencoFuoriIntervallo& elenco, const std::string& dialogo, const std::string& campo,
                     double valore);
// Adds the value to the list when a record cannot hold it at all: not a number, infinite or
// beyond ±limite (misuraLimite, valoreLimite), listed with those bounds.
void controllaLimite(ElencoFuoriIntervallo& elenco, const std::string& dialogo, const std::string& campo,
                     double valore, double limite);
// Adds the code to the list when the program does not know it.
void controllaCodice(ElencoFuoriIntervallo& elenco, const std::string& dialogo, const std::string& campo,
                     int codice, bool noto);
// A field's caption with the column or group that tells it from its twins:
// "Diametro n. 1 (mm) (Diam. disponibili)".
std::string conColonna(const std::string& campo, const std::string& colonna);
// "Dimensioni, Htot (cm): 1200 (0.0 ÷ 1000.0)": the field as the dialog names it, the value
// with the digits it has, the range as the dialog's hint writes it; "Dati sismici, kh (SLV):
// non è un numero"; "Normativa e coefficienti, Normativa tecnica adottata: 99 (codice
// sconosciuto)"; "Dimensioni, As (cm): infinito".
std::string rigaFuoriIntervallo(const FuoriIntervallo& f);
// One line for each value, at most massimoRighe; then a line that says how many more.
constexpr size_t massimoRigheFuoriIntervallo = 25;
std::string testoFuoriIntervallo(const ElencoFuoriIntervallo& elenco);
