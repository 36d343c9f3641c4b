#pragma once
// Numeric helpers of the footing calculation. The segment tests and the array extremes
// it shares with the drawing and the section code live in the foundation and come in
// with this header.
#include "foundation/segmenti.h"
#include "foundation/vettori.h"

// 1 when a and b are equal within tol: relative to their mean magnitude when that
// exceeds 1, absolute otherwise.
int quasiUguali(double a, double b, double tol);
double valoreAssoluto(double x);
// The smallest power of two that still changes 1 in double arithmetic (2^-52).
double epsilonMacchina();
// The two steps of a bilinear interpolation, for a caller that keeps the first: the value
// at y along the side from a at 0 to b at Ly, and the value at x between two such values
// l at 0 and r at Lx (of one value, or of several side by side, each its own arithmetic).
inline double interpolaLato(double y, double Ly, double a, double b)
{
    return a + (b - a) * y / Ly;
}
template <class T>
inline T interpolaTraLati(T x, double Lx, T l, T r)
{
    return l + (r - l) * x / Lx;
}
// Bilinear interpolation over the rectangle [0, Lx] x [0, Ly] with the corner values A at
// (0, 0), B at (0, Ly), C at (Lx, Ly) and D at (Lx, 0).
inline double interpolaBilineare(double x, double y, double Lx, double Ly, double A, double B,
                                 double C, double D)
{
    return interpolaTraLati(x, Lx, interpolaLato(y, Ly, A, B), interpolaLato(y, Ly, D, C));
}
