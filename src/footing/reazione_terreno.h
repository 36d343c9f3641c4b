#pragma once
// The soil's net reaction under a part of the base, as a punching perimeter or a foreign
// code's critical section deducts it from the column's load (EN 1992-1-1 6.4.4(2), ACI
// 318M-08 11.11 with 15.5.2): the soil pressure of the combination's plane less the weights
// the plane carries besides the column (the footing, the soil and the surcharge on it,
// spread evenly over the base, as the column's net pressure takes them), and never more
// than the column's load spread evenly, which holds where the plane would give more.
// Values in, values out; mm, N, MPa, in the column's frame.
#include "footing/dati_calcolo.h"

// A combination's soil pressures as its evaluation finds them: the plane's values at the
// base's corners (kg/cm², in the order (-As, -Bg), (-As, Bs), (Ad, Bs), (Ad, -Bg), the water's
// pressure among them), and the weights they carry besides the column's N (kg).
struct PianoTerreno {
    double vertici[4] = {};
    double pesi = 0;
};

struct ReazioneTerreno {
    // The plane is known and the whole base in contact: else the column's mean pressure alone.
    bool piano = false;
    // The base frame (mm): x from -As to Lx - As, y from -Bg to Ly - Bg about the column's
    // axis, turned by rot (radians) into the column's frame.
    double rot = 0, As = 0, Bg = 0, Lx = 0, Ly = 0;
    // The plane's pressures at (-As, -Bg), (-As, Ly - Bg) and (Lx - As, -Bg) (MPa), the
    // fourth corner's following from them.
    double s00 = 0, s01 = 0, s10 = 0;
    double pesi = 0;    // the weights the plane carries besides the column, per mm² (MPa)
    double media = 0;   // the column's load over the base's area (MPa)

    // The plane's pressure at a point of the column's frame, none where it would pull.
    double pressione(double x, double y) const;
    // The net reaction per mm² under an area centred at (x, y): the plane's, less the
    // weights, at most the mean. The plane's mean over an area is its value at the area's
    // centroid; where it pulls over part of the area, taking none at the centroid gives less
    // than the pressure there, and so less reaction: on the safe side.
    double netta(double x, double y) const;
    // The reaction under an area of the base (mm²) with its centroid at (x, y) (N).
    double dentro(double area, double x, double y) const { return area * netta(x, y); }
};

// The reaction of the column's N (kg) on the base D turned by rot (radians) into the
// column's frame, with the combination's plane where it is known (else the mean alone).
ReazioneTerreno reazioneTerreno(const Dimensioni& D, double rot, double N, const PianoTerreno* piano);
