#pragma once
// Green's theorem along a stretch of a region's outline: the area and first moments of a
// region are the sums of its outline's stretches' integrals. Millimetres.
#include "footing/tratti_perimetro.h"

// Twice the signed area and the doubled first moments swept along a stretch (A = 1/2 ∮ x dy
// - y dx, ∫x dA = 1/2 ∮ x² dy, ∫y dA = -1/2 ∮ y² dx; positive anticlockwise).
struct Integrali {
    double a = 0, mx = 0, my = 0;

    void aggiungi(const Integrali& g, double verso = 1)
    {
        a += verso * g.a, mx += verso * g.mx, my += verso * g.my;
    }
};

Integrali green(const TrattoPerimetro& t);
