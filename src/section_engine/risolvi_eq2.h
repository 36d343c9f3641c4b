#pragma once
// Roots of a t² + b t + c = 0: 1 with the roots in t1, t2 (t1 the non-negative one when
// the first is negative), 0 when there are none; complex roots and null coefficients
// are reported to the user.
int risolviEq2Grado(double a, double b, double c, double* t1, double* t2);
