#pragma once
// The punching bars of one combination: the perimeters that decide whether they are
// needed, the rows of 45-degree bent bars and their diameters and counts per direction
// (EN 1992-1-1 6.4.5 and 9.4.3). mm, N, MPa.
#include "footing/valuta_perimetro.h"

class RisulQuz;

struct DatiArmaturaPunz {
    bool progetto = true;             // a design picks the diameter for both directions
    double copriferro = 0;            // mm
    double fck = 0, fyk = 0;          // MPa
    const double* diametri = nullptr; // the six diameters offered (mm)
    double diamEntrati[2] = {};       // entered for x and y, 0 = not entered
    int latiX = 0, latiY = 0;         // free sides of the base along x and along y
    // The column's widths along the footing's x and y (mm): the bars of each direction
    // span their own, whichever edge the check's frame was turned to.
    double latoX = 0, latoY = 0;
};

struct FilePunz {
    int nFile = 1;
    double rappDSr = 0.6667;          // d / sr
};

// Rows between 0.5 d from the column and 1.5 d inside u_out, 0.75 d apart at most; a
// bar reaches d less the cover beyond its row.
FilePunz filePunzonamento(double d, double copriferro, double aOut);
// Along the column (EN 1992-1-1 6.4.5(3)): 0.4 nu fcd, nu = min(0.5, 0.6 (1 - fck/250)).
double vRdMaxPunzonamento(double fck, double fcd);
// EN 1992-1-1 6.4.5(1): fywd,ef = 250 + 0.25 d, at most fywd.
double fywdEfficace(double d, double fywd);

// The checks of the critical perimeter, u0 and u_out, then the bars. The block holds the
// combination in the frame of the check; the results go into comb, the footing's values
// (vRd,max, a slab too thin at u0) into risul: verificaPunzonamento hands its one record
// as both. Result as verificaPunzonamento.
int verificaPerimetri(DatiPerimPunz& b, double aMax, double fcd, double fywd,
                      const DatiArmaturaPunz& arm, RisulQuz& risul, RisulQuz& comb);

// Diameter, bars per row and tangential spacing of the rows for the area asw of one row;
// 1, or 2 when no diameter is offered.
int disponiBarrePunz(const DatiArmaturaPunz& a, double d, double asw, double sr, int nFile,
                     double cx, double cy, RisulQuz& comb);
