#pragma once
// Colours of the 2D views, from the colour settings; the defaults are those of a new
// configuration.
#include "drawing/tela.h"

extern TColor coloreSfondoGrafico;  // background of the 2D views
extern TColor coloreAssi;           // axes and grid of the 2D views
extern TColor coloreLineeCls;       // concrete outlines of the footing sketch
extern TColor coloreTratteggio;     // cantilever hatch of the footing sketch
extern TColor coloreTestoQuote;     // dimension texts
extern TColor coloreLineeQuote;     // dimension lines
extern TColor coloreSfondo;         // background of the construction-drawing window
extern TColor colorePuntatore;      // cross pointer
