#pragma once
// The program's stroke font: each character a polyline on a grid of sixths of its cell,
// x across and y up from the lower-left corner. A point with x = penna lifts the pen.
#include <vector>

struct PuntoGlifo {
    double x, y;
};

constexpr double pennaSollevata = 1000000;

// The glyph of a character; the box for characters the font lacks.
const std::vector<PuntoGlifo>& glifoTratti(char carattere);
