#pragma once
// Turning point lists between frames; theta in radians, counterclockwise. Both work in
// place (the output arrays may be the input ones) and return n.

// x' = x0 + x cos t - y sin t, y' = y0 + x sin t + y cos t.
int ruotaPuntiDiretta(int n, const double* x, const double* y, double x0, double y0,
                      double theta, double* xOut, double* yOut);
// The inverse: x' = (x - x0) cos t + (y - y0) sin t, y' = -(x - x0) sin t + (y - y0) cos t.
int ruotaPuntiInversa(int n, const double* x, const double* y, double x0, double y0,
                      double theta, double* xOut, double* yOut);
