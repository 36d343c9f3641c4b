#pragma once
// Two limit-state comparisons the report prints as the pass made them, whatever the material
// or the code became after the run: a foreign code's one-way shear of each face section
// against phi Vc ("TAGLIO_ESTERO"), and a tall footing's tie stress against the stress it is
// designed with, fyd or phi fy ("TENSIONE_TIRANTE"). Each is recorded where a limit-state
// pass ends, among the results' lists (footing/risul_aggiunti.h), led by its version.
// Results of an earlier version hold neither. Forces kg, stresses daN/cm².
#include "footing/confronto_registrato.h"
#include "foundation/normativa.h"

#include <array>
#include <optional>

class Materiale;
class RisulQuz;

// A face section's shear by a foreign code (ACI 318 11.4.6.1): Vu against 0.5 phi Vc (up to
// it no shear bars) and against phi Vc (up to it the concrete carries it), with the phi the
// section engine took. Not made under the Italian codes and in a tall footing.
struct TaglioEstero {
    bool fatta = false;
    double phi = 0;
    Confronto senzaArmatura, resistente;
};

// "TAGLIO_ESTERO": x, then y.
struct ListaTaglioEstero : Descrizione<"TAGLIO_ESTERO", std::array<TaglioEstero, 2>, 1> {
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        for (auto& t : v) {
            c(CAMPO(t.fatta)), c(CAMPO(t.phi));
            Confronto::campi(t.senzaArmatura, c);
            Confronto::campi(t.resistente, c);
        }
    }
};

// A tall footing's tie: its stress |T/As| against fyd (the Italian codes) or phi fy (the
// foreign ones, ACI 318M-08 9.3.2.6), with the fy it took. Not made in a low footing.
struct TensioneTirante {
    Confronto tensione;
    double fy = 0;
};

// "TENSIONE_TIRANTE": x, then y.
struct ListaTensioneTirante : Descrizione<"TENSIONE_TIRANTE", std::array<TensioneTirante, 2>, 1> {
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        for (auto& t : v) {
            Confronto::campi(t.tensione, c);
            c(CAMPO(t.fy));
        }
    }
};

// The comparisons of the results r with the material m under the code codice, as a pass
// that ends with them makes them.
std::array<TaglioEstero, 2> confrontaTaglioEstero(const RisulQuz& r, const Materiale& m, Normativa codice);
std::array<TensioneTirante, 2> confrontaTensioneTirante(const RisulQuz& r, const Materiale& m, Normativa codice);

// Both into the results' lists, where a limit-state pass ends; an earlier pass's go where
// one starts.
void registraConfrontiSL(RisulQuz& r, const Materiale& m, Normativa codice);
void cancellaConfrontiSL(RisulQuz& r);
// The comparisons the results hold; none where they hold none (results of an earlier
// version) or hold them damaged.
std::optional<std::array<TaglioEstero, 2>> taglioEsteroDi(const RisulQuz& r);
std::optional<std::array<TensioneTirante, 2>> tensioneTiranteDi(const RisulQuz& r);
