#pragma once
// Roots of a t² + b t + c = 0. The solver opens no box: an equation without roots says
// which message its caller shows (10322 complex roots, 10323 null coefficients); a
// leading coefficient beyond 1e8 has no roots and no message.
struct RadiciEq2 {
    bool trovate = false;
    double t1 = 0, t2 = 0;   // t1 the non-negative one when the first is negative
    int testoErrore = 0;     // the message's text number, 0 for none
};
RadiciEq2 risolviEq2Grado(double a, double b, double c);
