#pragma once
// The soil's net reaction under a part of the base, as a punching perimeter or a foreign
// code's critical section deducts it from the column's load (EN 1992-1-1 6.4.4(2), ACI
// 318M-08 11.11 with 15.5.2): the soil pressure of the combination's plane less the weights
// the plane carries besides the column (the footing, the soil and the surcharge on it,
// spread evenly over the base, as the column's net pressure takes them), and never more
// than the column's load spread evenly, which holds where the plane would give more.
// Where the base lifts in part the grains press only where the plane compresses, the
// water's pressure everywhere: the reaction is the integral of that pressure over the part
// of the region in contact, as the soil stresses themselves take it.
// Values in, values out; mm, N, MPa, in the column's frame.
#include "footing/dati_calcolo.h"
#include "footing/perimetro_punzonamento.h"

// A combination's soil pressures as its evaluation finds them: the plane's values at the
// base's corners (kg/cm², in the order (-As, -Bg), (-As, Bs), (Ad, Bs), (Ad, -Bg), the water's
// pressure among them; a corner where the grains' plane pulls holds that plane's value there
// plus the water's), the weights they carry besides the column's N (kg) and the water's
// pressure on the base (kg/cm²).
struct PianoTerreno {
    double vertici[4] = {};
    double pesi = 0;
    double acqua = 0;
};

// The part of a region where the grains press: its area (mm²) and centroid.
struct ParteInContatto {
    double area = 0, x = 0, y = 0;
};

struct ReazioneTerreno {
    // The plane is known: else the column's mean pressure alone.
    bool piano = false;
    // The base frame (mm): x from -As to Lx - As, y from -Bg to Ly - Bg about the column's
    // axis, turned by rot (radians, set with ruota) into the column's frame.
    double rot = 0, As = 0, Bg = 0, Lx = 0, Ly = 0;
    // The plane's pressures at (-As, -Bg), (-As, Ly - Bg) and (Lx - As, -Bg) (MPa), the
    // fourth corner's following from them.
    double s00 = 0, s01 = 0, s10 = 0;
    double pesi = 0;    // the weights the plane carries besides the column, per mm² (MPa)
    double media = 0;   // the column's load over the base's area (MPa)
    // The grains' plane lifts off part of the base: the reaction under a region is then
    // worked on its part in contact (dentroParziale).
    bool parziale = false;
    double acqua = 0;   // the water's pressure, among the plane's (MPa)
    // rot's cosine and sine, worked once by ruota: the plane is read millions of times a run.
    double cosRot = 1, sinRot = 0;

    void ruota(double angolo);

    // The plane's pressure at a point of the column's frame: where the grains' plane pulls,
    // the water's alone.
    double pressione(double x, double y) const;
    // The grains' plane at a point, not cut where it pulls (MPa).
    double grani(double x, double y) const;
    // The grains' plane as g0 + gx x + gy y in the column's frame (MPa, mm).
    void pianoDeiGrani(double& g0, double& gx, double& gy) const;
    // The part of a closed polygon of the column's frame where the grains press: the
    // polygon cut by the line where their plane is nought.
    Punti inContatto(const Punti& poligono) const;
    // The net reaction per mm² under an area centred at (x, y), the whole base in contact:
    // the plane's, less the weights, at most the mean. The plane's mean over an area is its
    // value at the area's centroid.
    double netta(double x, double y) const;
    // The reaction under an area of the base (mm²) with its centroid at (x, y) (N), the
    // whole base in contact.
    double dentro(double area, double x, double y) const { return area * netta(x, y); }
    // The reaction under an area of the base (mm²) whose part in contact is c, the base
    // lifting in part (N): the grains' plane over c, which is linear there and so its value
    // at c's centroid times c's area, and the water's pressure less the weights over the
    // whole area; at most the mean. The mean alone where the plane is not known or the
    // column pulls.
    double dentroParziale(double area, const ParteInContatto& c) const;
    // The grains' part of it, before the mean caps it (N).
    double graniDentro(const ParteInContatto& c) const { return c.area * grani(c.x, c.y); }
    // Whether the mean caps the reaction under that area (or the plane is not known).
    bool allaMedia(double area, const ParteInContatto& c) const;
};

// The reaction of the column's N (kg) on the base D turned by rot (radians) into the
// column's frame, with the combination's plane where it is known (else the mean alone).
ReazioneTerreno reazioneTerreno(const Dimensioni& D, double rot, double N, const PianoTerreno* piano);
