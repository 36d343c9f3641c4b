#pragma once
// Multiple stirrups and straight ties in a rectangle R0 .. R3 (R4 = R0, clockwise):
// per side of the rectangle (0 from R0 to R1, 1 from R1 to R2, 2 from R2 to R3, 3 from
// R3 to R0) the points where they meet it, on the line of the bar axes.
#include "foundation/diagnostica.h"
#include "foundation/punto2d.h"

#include <array>
#include <vector>

using ListeRettangolo = std::array<std::vector<Punto2D>, 4>;

// Stirrups: nx along R1-R2, ny along R0-R1, two points per stirrup and side; phi the
// bar diameter (mm), c the cover (cm); staffeAffiancate 0 = overlapping by half. A
// rectangle without its second side gives nothing, with an internal error into
// diagnostiche when given.
void drawStaffeMultiple_(const Punto2D R[5], double phi, double c, int staffeAffiancate, int nx,
                         int ny, ListeRettangolo& liste, Diagnostiche* diagnostiche = nullptr);
// Ties: by count (modo 0: nx across the second side, ny across the first) or by
// spacing (modo 1: sx, sy); each tie is one point in each of two opposite lists.
void drawSpillMultiple(const Punto2D R[5], double c, int modo, int nx, int ny, double sx,
                       double sy, ListeRettangolo& liste, Diagnostiche* diagnostiche = nullptr);
