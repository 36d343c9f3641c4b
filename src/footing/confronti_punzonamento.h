#pragma once
// The punching bars of a footing against what the control-perimeter check asks of them:
// the area of one row, the number of rows, the smallest diameter (Asw1,min, EN 1992-1-1
// eq. 9.11) and the bent bars a row in each direction. The check makes each comparison on
// the bars it ran with and records it beside its results, the list "ARMATURA_PUNZONAMENTO"
// of RisulQuz::aggiunti, led by its version; the report prints them as they were made.
// Results of an earlier version hold none. Areas cm², diameters mm.
#include "footing/confronto_registrato.h"

#include <array>
#include <optional>

class DatiArmaQuz;
class RisulQuz;

struct ConfrontiArmaturaPunz {
    // Area of one row: the bars laid in it, against Asw of eq. 6.52.
    Confronto area;
    // Rows of bars laid, against those the perimeter u_out asks for.
    ConfrontoConteggio file;
    // Each direction's diameter against the smallest of one bar, made only where the
    // spacings sr and st of the rows are known.
    std::array<double, 2> diametri = {};
    double diametroMinimo = 0, aswMinimo = 0;
    bool diametroFatto = false, diametroOk = false;
    // Bent bars a row in x ([0]) and y ([1]), laid against those needed.
    std::array<ConfrontoConteggio, 2> barre;

    bool tutteOk() const;
};

// "ARMATURA_PUNZONAMENTO": the comparisons, led by their version; the list is there only
// where the check made them (all but the diameter's, which says whether it was made).
struct ListaArmaturaPunz : Descrizione<"ARMATURA_PUNZONAMENTO", ConfrontiArmaturaPunz, 1> {
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        Confronto::campi(v.area, c, sottinteso);
        ConfrontoConteggio::campi(v.file, c, sottinteso);
        c(CAMPO(v.diametri)), c(CAMPO(v.diametroMinimo)), c(CAMPO(v.aswMinimo));
        c(CAMPO(v.diametroFatto)), c(CAMPO(v.diametroOk));
        for (auto& b : v.barre)
            ConfrontoConteggio::campi(b, c, sottinteso);
    }
};

// The comparisons of the rows the results r ask for with the bars arma: none where r asks
// for no row (no u_out within the base, or no row laid out).
std::optional<ConfrontiArmaturaPunz> confrontaArmaturaPunz(const RisulQuz& r, const DatiArmaQuz& arma);

// Those comparisons into the results' lists, where they are made; the list goes otherwise.
// The cone's comparisons go with them (registraConfrontiCono), where a code checks the cone.
void registraConfrontiPunz(RisulQuz& r, const DatiArmaQuz& arma);
// The comparisons the results hold; none where they hold none (results of an earlier
// version, or no row asked for) or hold them damaged.
std::optional<ConfrontiArmaturaPunz> confrontiPunzDi(const RisulQuz& r);
