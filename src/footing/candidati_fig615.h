#pragma once
// The control perimeters of EN 1992-1-1 Fig. 6.15 for a column near an edge or a corner
// (6.4.2(4)): the candidates towards the near edges and their corners, the shortest kept and
// those as short its twins; and whether what lies inside the base of an outline is only
// pieces the base cuts off at its corners. Millimetres.
#include "footing/perimetro_punzonamento.h"
#include "footing/tratti_perimetro.h"

#include <optional>
#include <vector>

struct DatiPerimPunz;
struct LatiBase;

// A control perimeter surrounds the column, or runs from one base edge to another round it
// (EN 1992-1-1 6.4.2, Fig. 6.13 and 6.15): whether all of the stretches inside the base are
// pieces the base cuts off near a corner, which leave no control perimeter at that distance.
bool soloPezziTagliati(const DatiPerimPunz& b, const Tratti& tratti);
// The length inside the base of Fig. 6.15's perimeter at a towards the given edges; 0 where
// it goes round no column (only pieces cut off) or an edge has no length.
double lunghezzaCandidatoFig615(double a, const DatiPerimPunz& b, VersoCandidato verso);

// One of the clause's candidates: its runs inside the base, its whole outline, its length.
struct CandidatoFig615 {
    VersoCandidato verso;
    Tratti interni, tutto;
    double u = 0;
};
// Fig. 6.15's perimeter at a taken in place of the basic outline of length uBase, where it
// is the shorter, and those of Fig. 6.15 as short as the one kept (its twins), in the order
// they were asked for.
struct PiuCortiFig615 {
    std::optional<CandidatoFig615> preso;
    std::vector<CandidatoFig615> gemelli;
};
PiuCortiFig615 piuCortiFig615(double a, const DatiPerimPunz& b, const LatiBase& lati, double uBase);
