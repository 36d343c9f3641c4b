#pragma once
// Bars drawn as circles while the section engine places them.
#include "drawing/tela.h"
#include "foundation/punto2d.h"

class FDC;

// Every bar whose radius sqrt(area / pi) exceeds 0.01 cm becomes a circle in the given
// colour. Drawn in the background colour, the circles are filled with it too, so that
// they wipe the bars out.
void disegnaFerri(FDC* fdc, const Punto2D* const* coordFerri, const double* areeFerri, int nFerri,
                  TColor colore);
