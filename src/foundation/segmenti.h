#pragma once
// Tolerance tests of points against segments, used by the point-in-polygon tests, the
// bent-bar drawing and the punching perimeters. Coordinates are doubles in the caller's
// unit; the tolerances are in the same unit.
#include <cstdint>

// x inside (lo, hi), or within tol of lo or of hi; every comparison in single precision.
bool inIntervalloTol(float x, float lo, float hi, float tol);

// The point lies on the segment within the tolerance, tested per axis in single
// precision: on an axis where the segment's extent is below tol the coordinate must lie
// within tol of the start and counts as the middle; otherwise its position along the
// segment must lie in [0, 1] within tol. The two positions are not compared with each
// other, so this is a box test along the segment, not a distance test.
bool puntoSuSegmento(double x, double y, double x1, double y1, double x2, double y2, float tol);

// 1 when the point p lies on the segment a-b: within 1e-4 of its line and within its
// extent (1e-5). The out point is p, or the nearer end when p lies on the line beyond the
// segment (result 0 then). A segment shorter than 1e-5 on both axes is a point.
int puntoSuSegmentoTol(double px, double py, double ax, double ay, double bx, double by,
                       double* xOut, double* yOut);

// Crossing of the segments P1-P2 and Q1-Q2: 0 none; 1 inside both; 2 at an end of the
// first; 3 at an end of the second (within 1e-5, tested first). Crossing lines write
// their crossing point to the outs even when it lies outside the segments. Parallel
// lines set *parallele to 1 and give 1 when an end of one segment lies on the other
// (that end goes to the outs), else 0.
int32_t intersezioneSegmenti(double p1x, double p1y, double p2x, double p2y,
                             double q1x, double q1y, double q2x, double q2y,
                             double* x, double* y, uint8_t* parallele);
