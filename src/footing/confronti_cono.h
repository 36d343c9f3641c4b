#pragma once
// The bent bars of each direction against the area the simplified punching check (the
// 45-degree cone from the column: D.M. 1996 and allowable stresses) asks of them, Afpx and
// Afpy. The bent bars serve shear and punching together; punching bars laid besides them,
// every row, count as well. The check compares the bars it ran with and records each
// comparison beside its results, the list "ARMATURA_CONO" of RisulQuz::aggiunti, led by its
// version; the report prints them as they were made. Results of an earlier version hold none.
// Areas cm², diameters mm.
#include "footing/confronto_registrato.h"

#include <array>
#include <optional>

class DatiArmaQuz;
class RisulQuz;

// One direction: the bars laid (bent shear bars, and punching bars of every row), and their
// area against the area asked for (equal passes).
struct ConfrontoCono {
    int barreTaglio = 0;
    double diametroTaglio = 0;
    int barrePunz = 0;
    double diametroPunz = 0;
    Confronto area;
};

// x ([0]) and y ([1]).
using ConfrontiCono = std::array<ConfrontoCono, 2>;

// "ARMATURA_CONO": the comparisons of x then y, led by their version; the list is there only
// where the check made them.
struct ListaArmaturaCono : Descrizione<"ARMATURA_CONO", ConfrontiCono, 1> {
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        for (auto& d : v) {
            c(CAMPO(d.barreTaglio)), c(CAMPO(d.diametroTaglio)), c(CAMPO(d.barrePunz)), c(CAMPO(d.diametroPunz));
            Confronto::campi(d.area, c, sottinteso);
        }
    }
};

// The comparisons of the bars arma with the areas the results r ask for; none where no
// combination checked the cone (no column pressing a cone within the base).
// The area of n bars of the diameter (cm², diameter in mm).
double areaBarre(int n, double diametro);
// A combination checked the cone: it pressed a cone whose foot stays within the base.
// Results of an earlier version folded in the combinations whose cone left the base (no
// surface) or whose column pulled (no force): those checked nothing.
bool conoVerificato(const RisulQuz& r);

std::optional<ConfrontiCono> confrontaArmaturaCono(const RisulQuz& r, const DatiArmaQuz& arma);

// Those comparisons into the results' lists, where they are made; the list goes otherwise.
void registraConfrontiCono(RisulQuz& r, const DatiArmaQuz& arma);
// The comparisons the results hold; none where they hold none (results of an earlier
// version, or no cone checked) or hold them damaged.
std::optional<ConfrontiCono> confrontiConoDi(const RisulQuz& r);
