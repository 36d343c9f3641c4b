#pragma once
// The readings of beta of a stored perimeter, worked from its record and the footing's
// geometry values alone (mm, N, N·mm): where the column stands against the base edges and
// why, how far off each edge it stands, each reading beta weighs (corner, edge, inner)
// with the terms of eq. 6.39 it takes, the moments and offsets about the perimeter's
// centroid. What the report prints of beta is this record.
#include <array>
#include <cmath>

class RisulPunz;

// The column against the base edges: the nearest edge and the nearest across it, the
// weights an edge or corner column off its edges takes and the readings of u0 they weigh.
// Gaps in the order left, right, top, bottom.
struct ClasseLetta {
    int vicino = 0, altro = -1;                // the nearest edge, the nearest across it
    double limiteVicino = 0, limiteAltro = 0;  // within them an edge is near
    // Off the edge across c1 ([0]) and across c2 ([1], a corner column's other edge): the
    // weight, the gap and the limit it comes from; 0 on an edge or not near.
    std::array<double, 2> pesi = {}, luce = {}, limite = {};
    std::array<bool, 2> conPeso = {};
    // The column's sides along x and y of the frame of an edge or corner column (c2 along
    // the edge, c1 across it).
    double cx = 0, cy = 0;
    // The readings of u0 of a rectangle along the frame's axes (lati): with the strips to
    // both edges left out, to the edge across c1 only, to the one across c2 only, the whole
    // outline, and u0 as the weights give it, with each reading's weight.
    bool lati = false;
    double u0Angolo = 0, u0Bordo1 = 0, u0Bordo2 = 0, u0Intero = 0;
    std::array<double, 4> pesiU0 = {};
    double u0Bordo = 0, u0Staccato = 0;
};

// The class reading of a column of class posizione at the gaps luci from the base edges,
// d the effective depth, lx and ly its outline along the base's x and y (0 when its u0
// readings have no closed form).
ClasseLetta classeDaiBordi(int posizione, const double luci[4], double d, double lx = 0, double ly = 0);

// The footing's geometry a perimeter's beta readings take.
struct GeometriaBeta {
    double lunghezza = 0;  // u (mm)
    double ridotto = 0;    // u* (mm), 0 when not used
    double azioneN = 0;    // the action beta was worked with (N)
    double a = 0;          // the perimeter's distance from the column (mm)
    double diametro = 0;   // a circular column's D (mm), 0 when not known
    std::array<double, 2> pesi = {};  // as ClasseLetta::pesi
    double cx = 0, cy = 0;            // as ClasseLetta::cx, cy; 0 when not known
    bool cerchioIntero = false;       // a circular column whose perimeter the base leaves whole
};

// Whether the perimeter at a of a circular column of radius raggio stays whole in a base
// whose overhangs from the column's axis are sbalzi (mm): its inner reading is then eq. 6.42.
bool cerchioIntero(double raggio, double a, const std::array<double, 4>& sbalzi);

// The terms k M u / (V W) of eq. 6.39 of one reading along c1 ([0]) and c2 ([1]): the
// moment each axis takes (none below 1e-4 N·mm), k of Table 6.1 and the sides it comes
// from (c1 halved for an edge reading). Not noti when a W or a side it needs is not known.
struct TerminiBeta {
    bool noti = false;
    std::array<bool, 2> presi = {};
    std::array<double, 2> M = {}, k = {}, c1 = {}, c2 = {}, t = {};
};

// One reading beta weighs: its weight, its value and terms, or the value the stored beta
// leaves it (ricavata) where a W or a side it needs is not known.
struct LetturaBeta {
    double peso = 0;
    double valore = NAN;
    bool ricavata = false;
    TerminiBeta termini;
    bool circolare = false;  // eq. 6.42 of a circular column, e its eccentricity
    double e = 0;
};

// Which reading of beta the column's class and the weights lead to.
enum class FormaBeta { traDueBordi, circolare, senzaMomenti, bordoStaccato, angoloStaccato, formula };

struct LettureBeta {
    FormaBeta forma = FormaBeta::formula;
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
};

// k M u / (V W) of EN 1992-1-1 eq. 6.39 along one axis (M the moment about the
// perimeter's centroid, u its length, W its integral about that axis), as the check and its
// readings take it.
double termineEq639(double k, double M, double u, double V, double W);
// EN 1992-1-1 eq. 6.42 of a circular column of diameter D whose perimeter at a the base
// leaves whole: 1 + 0.6 pi e / (D + 2a), e the resultant of the moments M over V.
double betaEq642(const std::array<double, 2>& M, double V, double D, double a, double& e);

// Every reading of the perimeter p's beta on the geometry g.
LettureBeta lettureBeta(const RisulPunz& p, const GeometriaBeta& g);
