#pragma once
// A load spread along a line with no tension, as a linear law over the part that presses:
// a base's soil under the column's load, a column's section under its load. Per unit length
// p(x) from p0 at x0 to p1 at x1, nothing beyond; its forces and moments over any stretch in
// closed form.
#include <optional>

struct BloccoLineare {
    double x0 = 0, x1 = 0, p0 = 0, p1 = 0;

    // p at x, 0 outside the block.
    double valore(double x) const;
    // The force and the moment about x = 0 of the block over [u, v].
    double forza(double u, double v) const;
    double momento(double u, double v) const;
    // The cut u at which the block beyond it, [u, x1], carries F (0 <= F <= the whole).
    double taglioDaFine(double F) const;
};

// The linear law on [a, b] of a resultant N > 0 at e, with no tension: a trapezoid over the
// whole length while e stays within its middle third, otherwise a triangle over 3 (ℓ/2 - |e
// - m|) from the edge e leans to (ℓ = b - a, m = (a + b)/2). None where e is not inside the
// length, nor without a load.
std::optional<BloccoLineare> bloccoSenzaTrazione(double N, double e, double a, double b);
