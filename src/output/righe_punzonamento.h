#pragma once
// The lines of the detailed punching check that say where the column stands against the
// base edges and how a perimeter's beta was worked: the formula of the column's position,
// the column's offset from the perimeter's centroid and the moment it makes, each number
// printed so that the line recomputes. The numbers are the readings footing/letture_beta.h
// works (ClasseLetta, LettureBeta); these lines only print them.
#include "output/righe_verifica.h"

#include <array>
#include <string>

class FileRtf;
struct ClasseLetta;
class RisulPunz;

// A perimeter whose beta is printed.
struct BetaStampato {
    const RisulPunz& p;
    const char* u;       // its name, "u" or "u1"
    const char* azione;  // the action's name, "VEd rid" or "VEd"
    double lunghezza;    // u (mm)
    double ridotto;      // u* (mm), 0 when not used
    double azioneN;      // the action beta was worked with (N)
    const char* rientro; // the lines' indent
    bool conRidotto;     // u and u* printed here (not on a line of their own)
    double a = 0;        // the perimeter's distance from the column (mm)
    double diametro = 0; // a circular column's diameter D (mm), 0 when not known
    // How far an edge or corner column stands off its edges, with the gap and limit each
    // comes from ("200.0/444.0"): [0] off the edge across c1 (an edge column's own), [1] off
    // a corner column's other edge, across c2; 0 on an edge or not known.
    std::array<double, 2> pesi = {};
    std::array<std::string, 2> pesiFormula;
    // The column's sides along x and y of the check's frame (mm; c2 along the edge, c1
    // across it), which give k of the inner reading of a column off its edges; 0 when
    // not known.
    double cx = 0, cy = 0;
    // A circular column whose perimeter the base leaves whole: the inner reading is eq. 6.42.
    bool cerchioIntero = false;
};

// The formula of beta with its value, and for each moment it takes the column's offset
// from the centroid and the moment about it, then k and W; for an edge or corner column
// where eq. 6.39 gives more than u/u*, a line that says so; for one off its edges the
// weights, and each reading it weighs (corner, edge, inner) with its formula and values.
void scriviBetaPunzonamento(FileRtf* doc, const BetaStampato& b, const verifica::Forze& fr);

// The weights of an edge or corner column off its edges as its class reading gives them,
// with the formula that gives each from the gap and limit the class line prints
// ("200.0/444.0").
std::array<double, 2> pesiStaccatoStampati(const ClasseLetta& c, std::array<std::string, 2>& formule);

// Which class the column is (inner, edge, corner, between two or on three edges) and
// why: its gaps to the base edges (mm; left, right, top, bottom) against the limit within
// which an edge is near, and the formula of u0 that goes with the class (EN 1992-1-1
// 6.4.5(3)); for a column off its edges the weights u0 takes its readings by, with their
// values where the column is a rectangle along the frame's axes (c, the class reading of
// those gaps).
void scriviPosizionePilastro(FileRtf* doc, int posizione, const double luci[4], const ClasseLetta& c);
