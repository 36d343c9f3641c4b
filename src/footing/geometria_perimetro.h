#pragma once
// What a control perimeter at a distance a from the column is for a given column, base
// and depth, whatever the loads: its outline, its part inside the base, its lengths, the
// area it encloses and its centroid. Millimetres.
#include "footing/perimetro_punzonamento.h"

#include <array>
#include <optional>
#include <vector>

struct DatiPerimPunz;

struct GeometriaPerimetro {
    ContornoRaccordato contorno;
    Punti interno;                  // the sampled perimeter's part inside the base
    std::vector<uint8_t> interni;   // flags of the points of interno
    bool tuttiInterni = false;
    double u = 0;                   // length; not positive: no usable perimeter
    double uRidotto = 0;            // u* of an edge or corner column, 0 when not used
    double area = 0;                // enclosed, over which the soil reaction is deducted
    std::array<double, 2> baricentro = {};
    // W about the axes along x and along y through the centroid, once computed.
    std::array<std::optional<double>, 2> wAssi;
};

// The perimeter at a for the column, base and depth of b (a is 0 in u0 mode).
void costruisciGeometria(double a, const DatiPerimPunz& b, GeometriaPerimetro& g);
