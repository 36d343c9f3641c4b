#pragma once
// Contact stresses under a rectangular base that takes no tension. The stress is a plane
// sigma = s0 + sx x + sy y over the part of the base where it is positive, and that part
// alone carries the load: its integrals of sigma, sigma x and sigma y equal N, My and Mx.
// Frame: origin at the base centre, y up; stresses kg/cm², positive in compression.

// Room for the crossings of the neutral axis with the outline.
constexpr int maxPuntiContatto = 50;

struct ContattoBase {
    bool equilibrio = false;
    double s0 = 0, sx = 0, sy = 0;    // the stress plane
    // Stresses at (-a,-b), (-a,b), (a,b), (a,-b) and the first corner again; negative on a
    // lifted corner (the plane's value there).
    double vertici[5] = {};
    // Where the neutral axis crosses the outline; none when the whole base reacts.
    int nPunti = 0;
    double xPunti[maxPuntiContatto] = {};
    double yPunti[maxPuntiContatto] = {};
};

// a, b: half sides along x and y; N: load (kg, compression positive); Mx = integral of
// sigma y, My = integral of sigma x (kg·cm). No equilibrium when N is not a compression
// or its resultant does not fall strictly inside the base. Loads all below 1 are no load:
// equilibrium with no stress, as the allowable-stress section engine finds it.
ContattoBase risolviContattoBase(double a, double b, double N, double Mx, double My);
