#pragma once
// The readings of beta the punching check weighed for a perimeter, recorded as it works
// them (mm, N, N·mm): where the column stands against the base edges and why, how far off
// each edge it stands, each reading beta weighs (corner, edge, inner) with the terms of
// eq. 6.39 it takes, the moments and offsets about the perimeter's centroid. What the
// report prints of beta is this record; it works none of it again.
#include <array>
#include <cstdint>

// The column against the base edges: its gaps to them, the nearest edge and the nearest
// across it, the weights an edge or corner column off its edges takes and the readings of
// u0 they weigh. Gaps in the order left, right, top, bottom.
struct ClasseLetta {
    bool registrata = false;
    std::array<double, 4> luci = {};
    int32_t vicino = 0, altro = -1;            // the nearest edge, the nearest across it
    double limiteVicino = 0, limiteAltro = 0;  // within them an edge is near
    // Off the edge across c1 ([0]) and across c2 ([1], a corner column's other edge): the
    // weight beta and u* take, the gap and the limit it comes from; 0 on an edge or not near.
    std::array<double, 2> pesi = {}, luce = {}, limite = {};
    std::array<bool, 2> conPeso = {};
    // Off that edge by more than the rounding of a column on it (pesoSulBordo).
    std::array<bool, 2> staccato = {};
    // The readings of u0 of a rectangle along the frame's axes (lati; cx along the edge, cy
    // across it): with the strips to both edges left out, to the edge across c1 only, to
    // the one across c2 only, the whole outline, and u0 as the weights give it, with each
    // reading's weight. Those the check measured and weighed where it weighed several
    // (lettureMisurateU0); a reading it did not weigh keeps the rectangle's closed form.
    bool lati = false;
    double cx = 0, cy = 0;
    double u0Angolo = 0, u0Bordo1 = 0, u0Bordo2 = 0, u0Intero = 0;
    std::array<double, 4> pesiU0 = {};
    double u0Bordo = 0, u0Staccato = 0;
};

// One length u0 of a column off its near edges weighs (perimetroU0): the edges the column
// stands off of the base (bit j: base edge j), those of them the base was taken back to the
// column along for it, its weight and the length as measured.
struct TermineU0 {
    unsigned staccati = 0, indietro = 0;
    double peso = 0, u = 0;
};

// The terms k M u / (V W) of eq. 6.39 of one reading along c1 ([0]) and c2 ([1]): the
// moment each axis takes (none below 1e-4 N·mm), k of Table 6.1 and the column's sides it
// comes from (c1 halved for an edge reading).
struct TerminiBeta {
    std::array<bool, 2> presi = {};
    std::array<double, 2> M = {}, k = {}, c1 = {}, c2 = {}, t = {};
};

// One reading beta weighs: its weight, its value and terms, or eq. 6.42 of a circular
// column with its eccentricity e.
struct LetturaBeta {
    double peso = 0;
    double valore = 0;
    TerminiBeta termini;
    bool circolare = false;
    double e = 0;
};

// Which reading of beta the column's class and the weights lead to.
enum class FormaBeta : int32_t { traDueBordi, circolare, senzaMomenti, bordoStaccato, angoloStaccato, formula };

struct LettureBeta {
    bool registrate = false;  // false: results of an earlier version, which kept none
    FormaBeta forma = FormaBeta::formula;
    // The perimeter as beta took it: u, u* (0 when not used), the action, the distance a
    // from the column and a circular column's D.
    double lunghezza = 0, ridotto = 0, azione = 0, a = 0, diametro = 0;
    std::array<bool, 2> usato = {};          // beta took a term along c1, c2
    std::array<double, 2> M = {};            // the moments of the column's class
    std::array<double, 2> termine = {};      // k M u / (V W) of each, as beta took it
    double rapporto = 1;                     // u/u* (1 without u*)
    double betaA = 0;                        // the edge or corner column's formula
    double eCerchio = 0;                     // a circular inner column's e
    // The column's offset from the centroid along c1, c2 with the sense eq. 6.39 takes it,
    // whether the moment is taken outwards only, and whether its line is printed.
    std::array<double, 2> e = {};
    std::array<bool, 2> fuori = {}, conMomento = {};
    // Off its edges: the edge reading's weight (edge column), or the corner, edge 1, edge
    // 2 and inner readings (corner column); the inner reading of an edge column.
    std::array<LetturaBeta, 4> letture;
    // Near its edges: the offset taken as an eccentricity, 1 + the terms of eq. 6.39.
    double eq639 = 0;
    bool eq639Oltre = false;
    ClasseLetta classe;
};
