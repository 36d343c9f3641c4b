#pragma once
// The bent bars of each direction against the area the one-way shear of the face section
// asks of them (AfpNec, AfTgNec). Under the NTC 2008 and 2018 the punching bars of every
// row count beside the bent shear bars (piegati_nel_taglio.h); elsewhere the bent shear
// bars alone. The check compares the bars it ran with and records each comparison beside
// its results, the list "ARMATURA_TAGLIO" of RisulQuz::aggiunti, led by its version, where a
// direction asks for bars; the report prints them as they were made. Results of an earlier
// version hold none. Areas cm², diameters mm.
#include "footing/confronto_registrato.h"

#include <array>
#include <optional>

class DatiArmaQuz;
class RisulQuz;

// One direction: the bent shear bars, the punching bars (rows of barrePunz, none where they
// do not count), and their area against the area asked for (equal passes).
struct ConfrontoTaglio {
    int barreTaglio = 0;
    double diametroTaglio = 0;
    int filePunz = 0, barrePunz = 0;
    double diametroPunz = 0;
    Confronto area;
};

// x ([0]) and y ([1]).
using ConfrontiTaglio = std::array<ConfrontoTaglio, 2>;

// "ARMATURA_TAGLIO": the comparisons of x then y, led by their version; the list is there
// only where the check made them.
struct ListaArmaturaTaglio : Descrizione<"ARMATURA_TAGLIO", ConfrontiTaglio, 1> {
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        for (auto& d : v) {
            c(CAMPO(d.barreTaglio)), c(CAMPO(d.diametroTaglio)), c(CAMPO(d.filePunz)), c(CAMPO(d.barrePunz));
            c(CAMPO(d.diametroPunz));
            Confronto::campi(d.area, c, sottinteso);
        }
    }
};

// Whether a face section's shear asks for bent bars: wherever it asks for any area. The shear
// the concrete does not carry goes to steel however small it is (ACI 318-08 eq. 11-2, Vs =
// Vu/phi - Vc; NTC 2018 4.1.2.3.5.2, VRsd >= VEd): no area is too small to lay, nor to check
// against the bars laid.
inline bool chiedePiegati(double area) { return area > 0; }

// The comparisons of the bars arma with the areas the results r ask for, the punching bars
// counted where conPunzonamento; none where neither direction asks for bars, or the footing
// is tall (a tie).
std::optional<ConfrontiTaglio> confrontaArmaturaTaglio(const RisulQuz& r, const DatiArmaQuz& arma, bool conPunzonamento);

// Those comparisons into the results' lists, where they are made; the list goes otherwise.
void registraConfrontiTaglio(RisulQuz& r, const DatiArmaQuz& arma, bool conPunzonamento);
// The comparisons the results hold; none where they hold none (results of an earlier
// version, or no bar asked for) or hold them damaged.
std::optional<ConfrontiTaglio> confrontiTaglioDi(const RisulQuz& r);
