#pragma once
// Where a foreign code's straight bottom bars lie across the base, as the construction
// drawing lays them (and so its sections and the bill, which take the drawing's bars): the
// short direction's central band as the check recorded it with the results
// (regole_registrate.h), where it was worked on these very bars. Bars no check recorded
// there (no results, results of an earlier version, bars changed after the run, which the
// drawing's window says it shows unchecked and will not print or export) are laid as the
// check would lay them, on the need the results record (not known without one).
#include "footing/regole_estere.h"

class DatiArmaQuz;
class Materiale;
class RisulQuz;

// The straight bars of arma in the footing d of form forma by the results r (null: none);
// m the footing's material.
BandeDritti bandeDritti(const RisulQuz* r, const Dimensioni& d, FormaPlinto forma, const DatiArmaQuz& arma,
                        const Materiale& m);
