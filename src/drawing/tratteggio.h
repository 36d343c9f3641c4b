#pragma once
// 45-degree hatch segments inside a closed polygon (the first vertex repeated as the
// last, counted in n). The result grows as needed: a large or jagged outline is hatched
// whole, however many segments or crossings it gives.
#include <vector>

struct SegmentoTratteggio {
    double x1, y1, x2, y2;
};

// pendenza non-zero: lines of slope -1 from the lower-left corner; zero: slope +1 from
// the upper-left corner; lines 3.1 units apart on each axis.
std::vector<SegmentoTratteggio> segmentiTratteggio(int pendenza, const double* x, const double* y, int n);
