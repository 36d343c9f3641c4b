#pragma once
// The section as every check of the section engines reads it: the shape's outline, the
// constants of its concrete area and its principal frame, computed once from the shape.
// The bars are not part of it: a design moves and adds them while the section stays.
//
// Units: cm, cm², cm⁴; angles in radians.
#include <cstdint>
#include <vector>

#include "foundation/punto2d.h"
#include "sections/forma_sez.h"

struct SezioneAnalizzata {
    // --- the outline
    TipoSezione tipo = sezGenerica;  // family of the shape
    SottotipoTRovescia sottotipo = SottotipoTRovescia::aliAlteEntrambeInclinate;   // of an inverted T
    int32_t nLati = 0;             // sides of the outer outline, at most maxLati
    double base = 0, altezza = 0, spessoreSup = 0;   // the family's first three dimensions
    // The outline with its first point repeated last (see geometria_sezione.h): nVertici
    // points, and room for one at least.
    int32_t nVertici = 0;
    std::vector<Punto2D> contorno;

    // --- the constants
    // Signed area of the outline polygon (positive clockwise) and its centroid.
    double areaPoligono = 0, xg = 0, yg = 0;
    // The concrete area: the exact circle or ring for the round shapes, else areaPoligono.
    double area = 0;
    // Second moments of the outline about its centroid.
    double ix = 0, iy = 0, ixy = 0;

    // --- the frame
    // Angle of the principal axes to the x axis; 0 when the section has no preferred one.
    double alfa = 0;

    bool circolare() const;
};

// The analysed section of a shape, its outer outline held to maxLati sides.
SezioneAnalizzata analizzaSezione(const FormaSez& forma, int maxLati);
