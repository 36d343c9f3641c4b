#pragma once
// The two-way shear of a foreign code's footing on its own critical section, at d/2 from
// the column (ACI 318M-08 11.11.1.2, 11.11.2.1; ACI 318M-05 11.12.1.2, 11.12.2.1, which
// CIRSOC 201-05 and NCh 430 adopt with the same numbers). The control perimeters of the
// footing's punching check take EN 1992-1-1's resistance, whose rho_l term lifts it above
// what these codes allow under heavy bottom steel: a foreign footing passes its punching
// only when both hold. On a sloped (truncated-pyramid) footing the section at d/2 takes the
// depth the slab has there, and every farther section on the slope is checked with its own
// (ACI 318M-08 15.9.1, 11.11.1.2). Values in, values out; mm, N, N·mm, MPa.
#include "footing/perimetro_punzonamento.h"
#include "footing/reazione_terreno.h"
#include "foundation/normativa.h"

#include <array>

// The slope of a truncated-pyramid footing: how much lower than at the column its top lies
// at a point of the column's frame. The base's and the top face's extents about the column's
// axis in the base's frame (mm), turned by rot into the column's frame; the top face
// stands calo over the edges. None: a slab of one height.
struct ProfiloTronco {
    bool presente = false;
    double rot = 0;
    double As = 0, Ad = 0, Bs = 0, Bg = 0;
    double as = 0, ad = 0, bs = 0, bg = 0;
    double calo = 0;
    // The top face over the point lies calo times how far down the slope it stands: each
    // sloped face a plane from the top face's side to the base's edge, the four meeting
    // along the lines from the top face's corners to the base's.
    double abbassamento(double x, double y) const;
};

struct DatiTaglioBidirezionale {
    Normativa codice = normativa::aci318_08;
    Punti pilastro;           // the column's outline, closed, in its own frame
    Punti base;               // the base's outline, closed and clockwise, in the same frame
    double d = 0;             // the slab's mean effective depth at the column
    ProfiloTronco tronco;
    double radiceFc = 0;      // sqrt(f'c), at most 8.3 where the material asks (11.1.2)
    double lambda = 1;        // lightweight concrete (318M-08 8.6.1; 318M-05 11.2)
    double phi = 0.75;        // shear (9.3.2.3)
    double vu = 0;            // the column's load
    // The column's moments about its frame's x and y axes.
    double mx = 0, my = 0;
    // The soil's net reaction: what it puts inside the critical section comes off the load,
    // as the control perimeters take it.
    ReazioneTerreno reazione;
};

// Per axis of the column's frame (0 the moment about x, which the section's y extent
// carries; 1 about y): the fraction of the moment taken by eccentric shear and the
// properties of the critical section it acts on (318M-08 11.11.7.1, 11.11.7.2, 13.5.3.2
// eq. 13-1; 318M-05 11.12.6.1, 11.12.6.2).
struct MomentoTrasferito {
    double m = 0;             // about the section's centroid, by statics: the column's moment,
                              // its load at its axis and the soil's reaction inside the
                              // section at the centroid of the area it acts on; 0 where
                              // they balance
    double b1 = 0, b2 = 0;    // the section's extent along the moment's span and across it
    double gammaV = 0;        // 1 - 1 / (1 + (2/3) sqrt(b1 / b2))
    double jc = 0;            // the section's polar moment, Jc
    double c = 0;             // the farthest point of the section from its centroid
    double tensione() const { return jc > 0 ? gammaV * m * c / jc : 0; }
};

struct TaglioBidirezionale {
    bool eseguita = false;    // a critical section lay in the base
    double b0 = 0;            // its length inside the base
    double area = 0;          // the base's area inside it (mm²)
    double areaBase = 0;
    double d = 0;             // the depth of the section checked
    double s = 0;             // its distance from the column's faces
    bool tronco = false;      // a sloped footing: the depth at s is the slope's
    bool oltre = false;       // a section farther than d/2 on the slope governs
    // The soil's reaction inside the section (N): the column's mean pressure times the area
    // (media), or the plane's pressure at the area's centroid less the weights, times it.
    double reazione = 0;
    bool media = true;
    double pressione = 0, pesi = 0;   // the plane's and the weights' (MPa)
    // Where the base lifts in part (parziale): the grains' pressure at the centroid of the
    // part of the area in contact and that part's area (mm²), the water's pressure; the
    // reaction is the grains' pressure times that part's area and the water's less the
    // weights' times the whole area.
    bool parziale = false;
    double pressioneContatto = 0, areaContatto = 0, acqua = 0;
    double betaC = 1;         // the column's long side over its short side
    int lati = 4;             // the section's sides the base keeps: 4 interior, 3 edge, 2 corner
    double alfaS = 40;        // 40, 30, 20 by those sides
    double radiceFc = 0, lambda = 1, phi = 0.75;
    // The three limits of the concrete's stress (MPa, with lambda sqrt(f'c)), the least
    // governing: (a) by beta_c, (b) by alpha_s d / b0, (c) the ceiling.
    std::array<double, 3> limiti = {};
    int governa = 0;
    double vc = 0;
    double vu = 0, vuRid = 0;  // Vu,rid = Vu - the reaction
    std::array<MomentoTrasferito, 2> momenti;
    double tensione = 0;      // vu = Vu,rid / (b0 d) + sum gamma_v M c / Jc
    double rapporto = 0;      // vu / (phi vc)
    bool ok() const { return eseguita && rapporto <= 1; }
};

TaglioBidirezionale taglioBidirezionale(const DatiTaglioBidirezionale& dati);

// The section s from the column: the column's convex outline offset by s, with square
// corners about a rectangular column (R11.11.1.2), round ones about any other (shorter, and
// so on the safe side). Closed, in the column's frame; the base cuts it where it is checked,
// and the sides that run along the base's edges are not part of it.
Punti sezioneCritica(const Punti& pilastro, double s);
