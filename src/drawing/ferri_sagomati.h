#pragma once
// Bars that follow the outline of a concrete section at the cover: an open bar along
// its first sides, or a closed bar round all of them, closed by two hooks. The outline
// is given clockwise with its first vertex repeated at the end (n sides, n + 1 points),
// in cm and relative to (x0, y0); the bar axis lies cover + diameter/20 inside it.
// Corners are bent at 3 diameters, re-entrant corners prolonged by 20 diameters. The
// figures go on the lists' current layers and style; the outline is left unchanged.
// The result is the developed length: whole cm per run, bend allowances added.
class GestLineeOGL;
class GestArchiOGL;
class GestQuoteOGL;

struct ListeFerro {
    GestLineeOGL* linee = nullptr;
    GestArchiOGL* archi = nullptr;
    GestQuoteOGL* quote = nullptr;
};

// Follows the first 'lati' sides. tipi: one dimension kind per side, or null for 6.
// tipoGancio only chooses the bend allowance of prolongations (0: 135 degrees).
double disegnaFerroXY(double x0, double y0, int n, const double* x, const double* y, int lati, double diametro,
                      double copriferro, int tipoGancio, bool quote, bool disegna, const int* tipi,
                      const ListeFerro& liste);

// Closed round all sides; the hooks stand at corner 'chiusura' (1 or 2), unless the
// outline has a re-entrant corner, which leaves the bar without hooks.
double disegnaFerroPunti(double x0, double y0, int n, const double* x, const double* y, double diametro,
                         double copriferro, int chiusura, int tipoGancio, bool quote, bool disegna,
                         const ListeFerro& liste);
