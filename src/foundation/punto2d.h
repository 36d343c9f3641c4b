#pragma once
// A point of a section outline or a bar position, in cm. Outlines and bar sets are
// arrays of pointers to points owned by the caller, as the section shapes keep them.

struct Punto2D {
    double x = 0.0;
    double y = 0.0;
};

// The 1-based index of the point nearest to (x, y) among the n points whose distance is
// not above the tolerance; on equal distances the later point wins. 0 when none is near
// enough.
int cercaPuntoVicino(double x, double y, const Punto2D* const* punti, int n, double tolleranza);
