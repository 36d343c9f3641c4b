#pragma once
// How long a foreign code's bars run along the base in the construction drawing (and so in
// its sections and in the bill, which take the drawing's bars): each direction's development
// length as the check recorded it with the results (regole_registrate.h), where it was
// worked on these very bars. Bars no check recorded there (no results, results of an
// earlier version, bars changed after the run, which the drawing's window says it shows
// unchecked) take the length the check would work on them.
#include "footing/regole_estere.h"

#include <array>

class DatiArmaQuz;
class Materiale;
class RisulQuz;

// Of the x bars (direction 1) and of the y bars (direction 2).
using SviluppiBarre = std::array<SviluppoBarre, 2>;

// The bars of arma in the footing d by the results r (null: none), their straight bars laid
// by bande (the drawing's, bande_disegno.h); m the footing's material, codice the job's
// design code.
SviluppiBarre sviluppiDisegno(const RisulQuz* r, const Dimensioni& d, const DatiArmaQuz& arma, const Materiale& m,
                              Normativa codice, const BandeDritti& bande);
