#pragma once
// The lines of the detailed punching check that say where the column stands against the
// base edges and how a perimeter's beta was worked: the formula of the column's position,
// the column's offset from the perimeter's centroid and the moment it makes, each number
// printed so that the line recomputes. The numbers are the readings the check recorded as
// it weighed them (footing/letture_beta.h, kept with each perimeter's record); these lines
// only print them.
#include "output/righe_verifica.h"

class FileRtf;
struct ClasseLetta;
class RisulPunz;

// A perimeter whose beta is printed, with the readings it keeps (RisulPunz::letture).
struct BetaStampato {
    const RisulPunz& p;
    const char* u;       // its name, "u" or "u1"
    const char* azione;  // the action's name, "VEd rid" or "VEd"
    const char* rientro; // the lines' indent
    bool conRidotto;     // u and u* printed here (not on a line of their own)
};

// The formula of beta with its value, and for each moment it takes the column's offset
// from the centroid and the moment about it, then k and W; for an edge or corner column
// where eq. 6.39 gives more than u/u*, a line that says so; for one off its edges the
// weights, and each reading it weighs (corner, edge, inner) with its formula and values.
void scriviBetaPunzonamento(FileRtf* doc, const BetaStampato& b, const verifica::Forze& fr);

// Which class the column is (inner, edge, corner, between two or on three edges) and
// why: its gaps to the base edges (mm; left, right, top, bottom) against the limit within
// which an edge is near, and the formula of u0 that goes with the class (EN 1992-1-1
// 6.4.5(3)); for a column off its edges the weights u0 takes its readings by, with their
// values where the column is a rectangle along the frame's axes (c, the class reading the
// check recorded).
void scriviPosizionePilastro(FileRtf* doc, int posizione, const ClasseLetta& c);
