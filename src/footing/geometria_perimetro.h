#pragma once
// What a control perimeter at a distance a from the column is for a given column, base
// and depth, whatever the loads: its outline, its part inside the base, its lengths, the
// area it encloses and its centroid. Millimetres.
#include "footing/area_nel_semipiano.h"
#include "footing/letture_beta.h"
#include "footing/perimetro_punzonamento.h"
#include "footing/tratti_perimetro.h"

#include <array>
#include <optional>
#include <vector>

struct DatiPerimPunz;

struct GeometriaPerimetro {
    VersoCandidato verso;           // the candidate it is
    ContornoRaccordato contorno;
    Tratti tratti;                  // the stretches inside the base
    bool tuttiInterni = false;      // the whole perimeter is inside the base
    double u = 0;                   // length; not positive: no usable perimeter
    double uRidotto = 0;            // u* of an edge or corner column, 0 when not used
    double area = 0;                // enclosed, over which the soil reaction is deducted
    std::array<double, 2> baricentro = {};
    // The outline round that area before the base cuts it: the soil under a base that lifts
    // in part is worked on it.
    Tratti regione;
    // The box that holds the region's part in the base (x from, to, y from, to), once worked
    // for a base that lifts in part: every combination asks which side of the grains' line
    // its corners lie.
    std::optional<std::array<double, 4>> scatola;
    // The outline of its part in the base, once worked for a base that lifts in part; empty
    // where it does not give that part's figures (the sampled ones were taken).
    std::optional<ContornoIntegrato> regioneInBase;
    // The last line the grains lift along (g0 + gx x + gy y = 0) that cut that part, and the
    // area and centroid it left in contact: a combination's searches come back to the same
    // perimeter with the same plane, and the cut is the costly step of its soil reaction.
    struct TaglioGrani {
        double g0 = 0, gx = 0, gy = 0;
        double area = 0, x = 0, y = 0;
    };
    std::optional<TaglioGrani> ultimoTaglio;
    // W about the axes along x and along y through the centroid, once computed.
    std::array<std::optional<double>, 2> wAssi;
    // u0 of a column off its near edges: the lengths it weighs; none where u0 is one length.
    std::vector<TermineU0> terminiU0;
    // The other candidates of the clause as short as this one (Fig. 6.15's towards two
    // corners of a column amid a small base, each the mirror of the other): the check holds
    // on each, and the worst governs.
    std::vector<GeometriaPerimetro> gemelli;
};

// The perimeter at a for the column, base and depth of b (a is 0 in u0 mode).
void costruisciGeometria(double a, const DatiPerimPunz& b, GeometriaPerimetro& g);
// Whether the candidate leaves no perimeter round the column at a: all it has inside the
// base lies along the edges or cuts off pieces at the base's corners.
bool candidatoSenzaPerimetro(double a, const DatiPerimPunz& b, VersoCandidato verso);
