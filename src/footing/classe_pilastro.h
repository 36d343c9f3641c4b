#pragma once
// Where the punching check's column stands against the base edges and why, as beta weighs
// it: the class reading the report prints (ClasseLetta).
#include "footing/letture_beta.h"

#include <vector>

struct FormaPunzonamento;

// The class reading of the check's column and base (the frame of its nearest edge), as its
// perimeters take it, with the column's gaps luci to the base edges (left, right, top,
// bottom, mm).
ClasseLetta classeDelPilastro(const FormaPunzonamento& f, const std::array<double, 4>& luci);
// Into c (the class reading of f) u0's readings as the check measured and weighed them,
// termini, and u0 itself, in place of the rectangle's: each length where the edges it took
// back place it. Where the check weighed one length, or lengths of an edge the class does
// not weigh, the rectangle's stay.
void lettureMisurateU0(ClasseLetta& c, const FormaPunzonamento& f, const std::vector<TermineU0>& termini, double u0);
