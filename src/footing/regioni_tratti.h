#pragma once
// Where a closed outline made of a control perimeter's stretches (and others) lies: whether
// it holds a point. Millimetres.
#include "footing/tratti_perimetro.h"

// Whether the closed outline made of the stretches winds round the point (a point on it is
// not inside).
bool dentroRegione(const Tratti& contorno, double x, double y);
