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
// Bilinear interpolation over the rectangle [0, Lx] x [0, Ly] with the corner values A at
// (0, 0), B at (0, Ly), C at (Lx, Ly) and D at (Lx, 0).
// Inline: the soil-stress integration calls it for every cell of every overhang.
inline double interpolaBilineare(double x, double y, double Lx, double Ly, double A, double B,
                                 double C, double D)
{
    double l = A + (B - A) * y / Ly;
    double r = D + (C - D) * y / Ly;
    return l + (r - l) * x / Lx;
}
