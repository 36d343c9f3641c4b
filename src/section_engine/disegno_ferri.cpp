/*
 * Draws each bar as a circle of equal area, with pen and fill set once before the loop.
 */
#include "section_engine/disegno_ferri.h"

#include "drawing/colori_grafici.h"
#include "drawing/fdc.h"

#include <cmath>
#include <numbers>

void disegnaFerri(FDC* fdc, const Punto2D* const* coordFerri, const double* areeFerri, int nFerri,
                  TColor colore)
{
    fdc->setColorePenna(colore);
    if (colore == coloreSfondoGrafico)
        fdc->setPennello(coloreSfondoGrafico, bsSolid);
    for (int i = 0; i < nFerri; ++i) {
        double raggio = std::sqrt(areeFerri[i] / std::numbers::pi);
        // A negative area has a root that is not a number, which fails this test too.
        if (raggio > 0.01)
            fdc->cerchio(coordFerri[i]->x, coordFerri[i]->y, raggio);
    }
}
