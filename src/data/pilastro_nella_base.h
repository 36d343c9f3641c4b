#pragma once
// Whether the column, and the socket's walls round it where the job has a socket, stand on
// the base. The dimensions As, Ad, Bs, Bg run from the centre of the column's box (its
// section turned as the job turns it) to the base's edges, and the socket stands about the
// same centre: the outline stays on the base when each distance is at least half the
// outline's extent across that edge; a truncated pyramid's column (without its socket)
// stands on its top face, whose distances as, ad, bs, bg are held to the same. A column off its base has no check of
// the footing that holds for it (punching would take the whole column, the overhangs a
// negative length): the dimensions dialog does not close on it, an opened or imported job
// lists it and every calculation waits until it is corrected.
#include "foundation/fuori_intervallo.h"

#include <string>
#include <vector>

class BicchiereElemQuze;
class DatiDime;
class DatiForm;

// An edge the outline passes: the dimension field (0 As, 1 Ad, 2 Bs, 3 Bg of the base, 4 as,
// 5 ad, 6 bs, 7 bg of a truncated pyramid's top face), its value and the least value that
// keeps the outline on it, rounded up to the dialog's 0.1 cm (cm).
struct LatoFuoriBase {
    int campo = 0;
    double valore = 0, minimo = 0;
    bool facciaSuperiore() const { return campo >= 4; }
};

struct PilastroNellaBase {
    bool bicchiere = false;                // a socket stands over the column: its walls count
    double larghezzaX = 0, larghezzaY = 0; // the outline's extents along x and y (cm)
    double pilastroX = 0, pilastroY = 0;   // the column's alone, which the top face holds (cm)
    std::vector<LatoFuoriBase> lati;       // in the dialog's order
    bool dentro() const { return lati.empty(); }
};

// The column's box from the record's section archive (a section it lacks sized as "30x30",
// which the calculation refuses by name); the socket only when bicchiere says it is there.
PilastroNellaBase pilastroNellaBase(const DatiDime& dime, const DatiForm& forma, const BicchiereElemQuze* bicchiere);
// The dimension field's name as the dialog labels it: "As" ... "Bg", "as" ... "bg".
const char* nomeLatoBase(int campo);
// "Il pilastro esce dalla base ...: As (cm) vale 10.0, almeno 20.0 ..." and the tail's text
// (what to do where it is said).
std::string testoPilastroFuoriBase(const PilastroNellaBase& p, int testoCoda);
// One line a field, for the list of the values the dialogs do not admit.
void elencaPilastroFuoriBase(const PilastroNellaBase& p, ElencoFuoriIntervallo& elenco);

// The tails: before a calculation, and in the dimensions dialog.
constexpr int testoPilastroFuoriCalcolo = 21874;
constexpr int testoPilastroFuoriDialogo = 21875;
