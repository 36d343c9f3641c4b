// The shape's drawings, through the outline drawing of the 2D context.
#include "drawing/disegno_sezione.h"
#include "drawing/fdc.h"
#include "sections/forma_sez.h"

#include <algorithm>
#include <vector>

namespace {
// Copies at most maxVerticiSezione vertices, and none when nVertici is negative, into separate x
// and y lists, so the drawing works on a snapshot taken at the call.
DisegnoSezione contornoDi(const FormaSez& f)
{
    const int n = std::max(0, std::min<int>(f.nVertici, maxVerticiSezione));
    std::vector<double> x(n), y(n);
    for (int i = 0; i < n; ++i)
        x[i] = f.vertici[i].x, y[i] = f.vertici[i].y;
    return {x, y};
}
}

void FormaSez::disegna()
{
    if (fdc)
        contornoDi(*this).disegna(*fdc);
}

void FormaSez::disegnaSezione(FDC* contesto, double dx, double dy, double angolo)
{
    // Stored before the test, because disegna, adattaFinestra, numeraVertici and disegnaQuoteLati
    // draw on this same pointer later; passing null turns them into no-ops.
    fdc = contesto;
    if (fdc)
        contornoDi(*this).disegnaSezione(*fdc, dx, dy, angolo);
}

void FormaSez::adattaFinestra(int modo)
{
    if (fdc)
        contornoDi(*this).adattaFinestra(*fdc, modo);
}

void FormaSez::numeraVertici()
{
    if (fdc)
        contornoDi(*this).numeraVertici(*fdc);
}

void FormaSez::disegnaQuoteLati()
{
    if (fdc)
        contornoDi(*this).disegnaQuoteLati(*fdc);
}
