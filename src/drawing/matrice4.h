#pragma once
// 4 x 4 matrices stored column-major, as OpenGL keeps them, for the view's projection.
#include <array>

using Matrice4 = std::array<double, 16>;

Matrice4 identita4();
Matrice4 prodotto4(const Matrice4& a, const Matrice4& b);
Matrice4 ortogonale4(double l, double r, double b, double t, double n, double f);
Matrice4 traslazione4(double x, double y, double z);
// About a coordinate axis (0 x, 1 y, 2 z), in degrees, counterclockwise.
Matrice4 rotazione4(double gradi, int asse);
// False when the matrix cannot be inverted.
bool inversa4(const Matrice4& m, Matrice4& inv);
// m times the column (x, y, z, w).
std::array<double, 4> applica4(const Matrice4& m, double x, double y, double z, double w);
