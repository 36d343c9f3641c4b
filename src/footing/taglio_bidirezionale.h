#pragma once
// The two-way shear of a foreign code's footing on its own critical section, at d/2 from
// the column (ACI 318M-08 11.11.1.2, 11.11.2.1; ACI 318M-05 11.12.1.2, 11.12.2.1, which
// CIRSOC 201-05 and NCh 430 adopt with the same numbers). The control perimeters of the
// footing's punching check take EN 1992-1-1's resistance, whose rho_l term lifts it above
// what these codes allow under heavy bottom steel: a foreign footing passes its punching
// only when both hold. Values in, values out; mm, N, N·mm, MPa.
#include "footing/perimetro_punzonamento.h"
#include "foundation/normativa.h"

#include <array>

struct DatiTaglioBidirezionale {
    Normativa codice = normativa::aci318_08;
    Punti pilastro;           // the column's outline, closed, in its own frame
    Punti base;               // the base's outline, closed and clockwise, in the same frame
    double d = 0;             // the slab's mean effective depth
    double radiceFc = 0;      // sqrt(f'c), at most 8.3 where the material asks (11.1.2)
    double lambda = 1;        // lightweight concrete (318M-08 8.6.1; 318M-05 11.2)
    double phi = 0.75;        // shear (9.3.2.3)
    double vu = 0;            // the column's load
    // The column's moments about its frame's x and y axes.
    double mx = 0, my = 0;
    // The soil's mean pressure under the base, the load over the base's area: the reaction
    // inside the critical section comes off the load, as the control perimeters take it.
    double pressione = 0;
};

// Per axis of the column's frame (0 the moment about x, which the section's y extent
// carries; 1 about y): the fraction of the moment taken by eccentric shear and the
// properties of the critical section it acts on (318M-08 11.11.7.1, 11.11.7.2, 13.5.3.2
// eq. 13-1; 318M-05 11.12.6.1, 11.12.6.2).
struct MomentoTrasferito {
    double m = 0;             // about the section's centroid: the column's plus Vu,rid times
                              // the centroid's distance from the column's axis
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
    double d = 0;
    double betaC = 1;         // the column's long side over its short side
    int lati = 4;             // the section's sides the base keeps: 4 interior, 3 edge, 2 corner
    double alfaS = 40;        // 40, 30, 20 by those sides
    double radiceFc = 0, lambda = 1, phi = 0.75;
    // The three limits of the concrete's stress (MPa, with lambda sqrt(f'c)), the least
    // governing: (a) by beta_c, (b) by alpha_s d / b0, (c) the ceiling.
    std::array<double, 3> limiti = {};
    int governa = 0;
    double vc = 0;
    double vu = 0, vuRid = 0;
    std::array<MomentoTrasferito, 2> momenti;
    double tensione = 0;      // vu = Vu,rid / (b0 d) + sum gamma_v M c / Jc
    double rapporto = 0;      // vu / (phi vc)
    bool ok() const { return eseguita && rapporto <= 1; }
};

TaglioBidirezionale taglioBidirezionale(const DatiTaglioBidirezionale& dati);

// The critical section at d/2 from the column, cut by the base: the column's convex outline
// offset by d/2, with square corners about a rectangular column (R11.11.1.2), round ones
// about any other (shorter, and so on the safe side); the sides of the cut section that run
// along the base's edges are not part of it. Closed, in the column's frame.
Punti sezioneCriticaADMezzi(const Punti& pilastro, double d);
