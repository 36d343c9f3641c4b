#pragma once
// Area, centroid and second moments of an outline, the turning of points into another
// frame and the line of two points in space. Outlines as in geometria_sezione.h.
#include "foundation/punto2d.h"

// Area and centroid of a closed outline (area positive when clockwise with y up); 0
// and a centroid (0, 0) when the area is below 1e-5 in magnitude.
int calcAreaBaricentro(const Punto2D* const* vertici, int n, double* xg, double* yg, double* area);
// Second moments of a closed outline about (xg, yg).
void calcMomentiInerzia(const Punto2D* const* vertici, int n, double xg, double yg, double* ix,
                        double* iy, double* ixy);
// The n points in the frame with origin (x0, y0) turned by the angle (radians).
int ruotaPunti(int n, const Punto2D* const* punti, double x0, double y0, double angolo,
               Punto2D* const* out);
// The same for two lists turned alike, the angle's cosine and sine worked out once.
void ruotaPunti(int n, const Punto2D* const* punti, int m, const Punto2D* const* altri, double x0, double y0,
                double angolo, Punto2D* const* out, Punto2D* const* altriOut);
// The line through two points as two planes a x + b y + c z + d = 0; 0 when the points
// coincide.
int calcPianiRetta(double x1, double y1, double z1, double x2, double y2, double z2, double* a1,
                   double* b1, double* c1, double* d1, double* a2, double* b2, double* c2,
                   double* d2);
