#pragma once
// The equilibrium of a random footing worked by hand: the weights that hold it down (its
// concrete and socket, the soil on it without the column's or socket's footprint, saturated
// under the water table) and the water's pressure on its base, by slices of the footing
// between the levels where its plan changes; then uplift, overturning and sliding of every
// combination its run evaluates, held to what the run printed and kept.
#include "plinti_casuali.h"

class DatiVari;

// The weights (kg) of a random footing and the water's pressure on its base.
struct PesiAMano {
    double cls = 0;        // concrete and the socket's walls
    double terraBase = 0;  // the soil over the whole base, at the base centre
    double impronta = 0;   // of it, the soil where the column or its socket stands, at the column axis
    double acqua = 0;      // the water's pressure on the base, at the base centre
    double sovraccarico = 0;
    double terra() const { return terraBase - impronta; }
};
PesiAMano pesiAMano(const PlintoCasuale& p, const EsitoCasuale& e);

// The equilibrium factors of the job, once the run has made it.
void leggiFattoriEquilibrio(const DatiVari& v, EsitoCasuale::FattoriEquilibrio& f);

// The checks of equilibrium of the record that fail: the uplift ("sollevamento").
void controlliEquilibrio(const PlintoCasuale& p, const EsitoCasuale& e, std::vector<std::string>& f);

// The invariants of equilibrium a run breaks, one line each: a combination that lifts the
// footing by hand without the summary's uplift line, the line where none does, the weights and
// the water's pressure of the uplift line, the overturning and sliding factors kept against
// those by hand of every combination (parallelepipeds without a socket).
std::vector<std::string> equilibrioViolato(const PlintoCasuale& p, const EsitoCasuale& e);
