#pragma once
// Where the punching check's column stands against the base edges and why, as beta weighs
// it: the class reading the report prints (ClasseLetta).
#include "footing/letture_beta.h"

struct FormaPunzonamento;

// The class reading of the check's column and base (the frame of its nearest edge), as its
// perimeters take it, with the column's gaps luci to the base edges (left, right, top,
// bottom, mm).
ClasseLetta classeDelPilastro(const FormaPunzonamento& f, const std::array<double, 4>& luci);
