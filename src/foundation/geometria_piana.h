#pragma once
// Plane geometry on points and polygons, shared by the drawing, the section code, the
// footing calculation and the seismic site search. A polygon is two arrays x[], y[] of n
// vertices; unless said otherwise it is closed by repeating its first vertex as the
// last, and n counts that repetition. Coordinates are in the caller's unit (cm for
// sections). With the y axis up, clockwise polygons have a positive area.

// Lengths and distances. A component (difference) beyond 1e12 in magnitude is reported
// through the error-report dialog and gives 0.
double modulo2D(double dx, double dy);
double modulo3D(double dx, double dy, double dz);
double distanza2D(double x1, double y1, double x2, double y2);
double distanza3D(double x1, double y1, double z1, double x2, double y2, double z2);

// Signed area: positive for clockwise vertices, negative for counter-clockwise ones.
double areaPoligono(int n, const double* x, const double* y);
// Reverses the vertex order in place when the area is negative; returns |area|.
double orientaPoligono(int n, double* x, double* y);

// Value returned by interpolaLineare for an abscissa outside the table.
constexpr double fuoriTabella = -1000000.0;
// Linear interpolation in a table of n points ascending in xt; the first interval that
// holds x (ends included) gives the value; fuoriTabella when none does.
double interpolaLineare(const double* xt, const double* yt, int n, double x);

// The part of the polygon lying more than d to the right of the line directed from
// (x1, y1) to (x2, y2), as a closed polygon of *nOut points with the crossings added.
// A vertex exactly at distance d is kept where it bounds that part. *nOut is 0 when
// nothing lies beyond the line. xOut and yOut need room for 2 n points.
void tagliaPoligono(int n, const double* x, const double* y,
                    double x1, double y1, double x2, double y2, double d,
                    int* nOut, double* xOut, double* yOut);

// What a canvas shows of the plane: the box it covers, and the smallest step between
// hatch lines (measured as the hatch's own 3.1) that it can tell apart.
struct VistaTratteggio {
    double xMin, yMin, xMax, yMax;
    double passoMinimo;
};

// 45-degree hatching of a closed polygon: lines 3.1 apart on each axis from the corner
// of the bounding box, slope -1 when pendenzaNegativa is set, +1 otherwise, cut by the
// polygon into segments (xa, ya)-(xb, yb). At most capacita segments are written;
// *nSegmenti gives their number. A line through a vertex can give a segment of zero
// length; a line with an odd number of crossings, or more than eight, gives none.
// With a view only the lines crossing its box are made, and lines closer than its step
// are thinned to every k-th. The work is bounded whatever the outline: a coordinate that
// is not a finite number gives no line, and beyond maxLineeTratteggio lines the hatch is
// thinned the same way. Returns 1.
constexpr int maxLineeTratteggio = 100000;
int tratteggiaPoligono(int pendenzaNegativa, const double* x, const double* y, int n,
                       double* xa, double* ya, double* xb, double* yb, int* nSegmenti,
                       int capacita, const VistaTratteggio* vista = nullptr);

// The edges tested against the tolerance are i -> i + 1 for i < n - 1; the inside test
// (even-odd) takes the n vertices as a ring, so an open ring of corners works as well.
// 1 when the point lies inside the polygon or within the tolerance of one of its edges.
int puntoInPoligono(double px, double py, const double* x, const double* y, int n, double tolleranza);
// 1 when the point lies inside the polygon and not within the tolerance of an edge.
int puntoInternoPoligono(double px, double py, const double* x, const double* y, int n,
                         double tolleranza);
// The even-odd rule alone, the n vertices taken as a ring: 1 inside.
int dentroPariDispari(double px, double py, const double* x, const double* y, int n);
