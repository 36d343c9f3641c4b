#pragma once
// The job's data a run may start on, held on the random footings: no run has results where
// the column, or the socket's walls round it, stand past an edge of the base (or the column
// past an edge of a truncated pyramid's top face), nor where a verification's bottom bars do
// not fit under the covers; a design lays none that do not. On a sample: the same footing
// with one edge of its base, or of a truncated pyramid's top face, 1 mm inside the column's
// (or, at the base, the socket's) face, and a verification made as thin as its covers and
// bars, are refused before the run with the fields named; and on a square base, its
// effective base not reduced, each combination's horizontal load turned about the vertical
// (its size kept) leaves the bearing capacity as it was (EN 1997-1 D.4: H the resultant, m
// from its angle, mB = mL).
#include "plinti_casuali.h"

#include <string>
#include <vector>

// The invariants of the data a run breaks, one line each.
std::vector<std::string> datiViolati(const PlintoCasuale& p, const EsitoCasuale& e);

// The metamorphic runs (cartella: a folder of their own).
// (Each on a footing that computes: one refused for another reason is refused for that first.)
void pilastroOltreIlBordo(const PlintoCasuale& p, const EsitoCasuale& e, const std::string& cartella,
                          std::vector<std::string>& v);
void spessoreAlLimite(const PlintoCasuale& p, const EsitoCasuale& e, const std::string& cartella,
                      std::vector<std::string>& v);
void orizzontaleRuotata(const PlintoCasuale& p, const std::string& cartella, std::vector<std::string>& v);
