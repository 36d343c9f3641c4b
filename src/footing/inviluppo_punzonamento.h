#pragma once
// The punching values a limit-state pass keeps over its ultimate combinations, as one value
// folded a combination at a time: envelope and one combination's check in, envelope out.
// Each governing value is the largest (the farthest u_out) of those folded, so the order
// of the combinations changes none but between exact ties, where the first stays.
#include "footing/id_combinazione.h"
#include "footing/risul_punz.h"

#include <array>
#include <cstdint>

class RisulQuz;
struct EsitoPunzonamentoTA;
struct PunzonamentoCombinazione;

// Named as the results record names the places it is written to.
struct InviluppoPunzonamento {
    // The footing's values of the last detailed check, the same for every combination of a
    // pass, and whether any found the slab too thin at the column.
    double areaBasePunz = 0, dPunz = 0, vRdMaxPunz = 0, rhoLPunz = 0;
    std::array<double, 2> rhoPunz = {};
    uint8_t spessoreInsuffPunz = 0;
    // The governing perimeters: u by its ratio, u0 by its stress, the farthest u_out, and
    // the perimeter of the largest area of one row per unit of radial spacing.
    RisulPunz punzU, punzU0, punzUout, punzUAsw;
    // The rows of the combination that gives punzUAsw.
    double aswTrovata = 0, aswFila = 0, aswMin = 0, angoloPunz = 0, aswTotale = 0, fywdEff = 0;
    double srPunz = 0, stPunz = 0;
    int32_t nFilePunz = 0;
    std::array<double, 2> latiPilastroPunz = {};
    // Per direction (0 x, 1 y): the rows' bars, and the bent-bar area of the simplified check.
    struct Direzione {
        double diamPunzonamento = 0;
        int32_t numPunzonamento = 0, latiPunz = 0, totPunzonamento = 0;
        double areaPunzSempl = 0;
    };
    std::array<Direzione, 2> direzioni;
    // The simplified check (D.M. 1996): the largest punching force FSu and its combination.
    double forzaPunz = 0;
    int32_t combPunzTA = 0;
    IdCombinazione idCombPunzTA;

    // The values the results hold.
    static InviluppoPunzonamento di(const RisulQuz& r);
    // A pass starts with no governing perimeter, no row area, no force and none of the
    // footing's values: nothing of an earlier pass.
    static InviluppoPunzonamento inizio();
    void scriviIn(RisulQuz& r) const;
};

// The footing's values of a detailed check that came to them.
InviluppoPunzonamento conValoriPlinto(InviluppoPunzonamento inv, const PunzonamentoCombinazione& c);
// A combination's detailed check (indice in its table, id its table's) folded in.
InviluppoPunzonamento piegaPunzonamento(InviluppoPunzonamento inv, const PunzonamentoCombinazione& c, int indice,
                                        const IdCombinazione& id);
// A combination's simplified check folded in.
InviluppoPunzonamento piegaPunzonamentoTA(InviluppoPunzonamento inv, const EsitoPunzonamentoTA& t, int indice,
                                          const IdCombinazione& id);

// The punching values of a combination into its own record R, for its file.
void registraPunzonamento(RisulQuz& R, const PunzonamentoCombinazione& c, int indice, const IdCombinazione& id);
void registraPunzonamentoTA(RisulQuz& R, const EsitoPunzonamentoTA& t, int indice, const IdCombinazione& id);
