#pragma once
// Geometry of a reinforced-concrete section for the section engine. An outline is an
// array of n pointers to points (cm) with the first point repeated last; side i runs
// from point i to point i + 1. Outer outlines run clockwise with the y axis up, so the
// section lies to the right of every side; hollow shapes give the outer ring, then the
// inner one, and the number of outer sides apart. A bar set is a count, the bar
// positions and the bar areas (cm²). Diameters are in mm. The caller owns every array
// and every point; failures go as internal errors into the list given (none: not kept).
#include "foundation/diagnostica.h"
#include "foundation/punto2d.h"
#include "foundation/vettori.h"
#include "sections/forma_sez.h"

// Inward offset of the outline by d. The sides walked are n - 1 for the shape codes 2,
// 4, 6 and 8 to 15, otherwise m; *k receives that count. out[j] is the offset of point
// j + 1 for j = 0 .. k - 2, out[k - 1] that of point 0, and out[k] repeats out[0]; so
// out needs k + 1 points, and a caller wanting the outline's own order turns it by one
// place. Every side moves inward by exactly d. 0 after a message for a side of length
// 0 or a closing corner that folds back on itself, else 1.
int calcCopriferro(TipoSezione tipoSezione, double d, int n, int m, const Punto2D* const* contorno,
                   int* k, Punto2D* const* out, Diagnostiche* diagnostiche = nullptr);

// The axis of a stirrup of the given diameter wrapping the corner bars: as
// calcCopriferro, but each corner moves inward so that the stirrup touches the bar
// nearest to it; a corner whose nearest bar is farther than 3 c from the sides (or a
// section without bars) keeps the stirrup at the cover c.
int calcCopriferro2(TipoSezione tipoSezione, double diametroStaffa, double c, int n, int m,
                    const Punto2D* const* contorno, int nFerri, const Punto2D* const* coordFerri,
                    const double* areeFerri, int* k, Punto2D* const* out,
                    Diagnostiche* diagnostiche = nullptr);

// Width of the section at the level y0 and the abscissa of its middle (0 when the width
// is 0). Horizontal sides are skipped; a vertex on the level through which the outline
// passes from one side of the level to the other counts once.
void calcB(int n, const Punto2D* const* contorno, double y0, double* b, double* xc,
           Diagnostiche* diagnostiche = nullptr);
// Smallest and largest abscissa where the outline meets the level y0; both 0 when it
// does not.
void calcBxMinMax(int n, const Punto2D* const* contorno, double y0, double* xMin, double* xMax,
                  Diagnostiche* diagnostiche = nullptr);

// Lowest and highest ordinate of the outline and of the bars. Without a bar count (null)
// the bar extremes are 1000000 and -1000000.
void calcEstremiY(int n, const Punto2D* const* contorno, const int* nFerri,
                  const Punto2D* const* coordFerri, double* yMin, double* yMax,
                  double* yMinFerri, double* yMaxFerri);

// Room of the crossing arrays of calcSezioneReagente; crossings beyond it are dropped.
constexpr int maxIntersezioniReagente = 50;

// The six integrals of the reacting section. IntegraliSezione::y is the integral of y, yy of y²
// and so on; positive for clockwise outlines.
struct IntegraliSezione {
    double area = 0.0, y = 0.0, x = 0.0, yy = 0.0, xx = 0.0, xy = 0.0;
};

// The part of the outline where a x + b y + c > 0.0001, with the crossings of the line
// a x + b y + c = 0. Mode 2 integrates that part, any other mode the whole outline; every
// bar is added whole, times nh, when the bar count is given (not null). The clipped
// outline needs room for 2 n points; the crossing arrays for maxIntersezioniReagente.
void calcSezioneReagente(int modo, double a, double b, double c, int n,
                         const Punto2D* const* contorno, const int* nFerri,
                         const Punto2D* const* coordFerri, const double* areeFerri,
                         Punto2D* const* contornoReagente, double nh, IntegraliSezione* integrali,
                         int* nIntersezioni, double* xIntersezioni, double* yIntersezioni);

// Bars on a circle of radius R - c - phi/20 in a circular section of radius R: with
// s > 0 as many as fit at spacing s, with s < 0 exactly -s bars, none with s = 0. The
// first on the +y axis, the others clockwise, into the slots from *primo on.
void posizionaFerriCerchio(double raggio, double diametro, double passo, double copriferro,
                           const int* primo, int* nFerri, Punto2D* const* coordFerri);
