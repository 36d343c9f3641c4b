#pragma once
// The limit-state design of a section as a function of values: the shape, the material, the
// load combinations and the options in; the results, the messages and the laid bars out.
// Nothing the caller holds is changed.
//
// Units as in the engine: cm, cm², kg, kg·cm, kg/cm²; N negative in compression.
#include <vector>

#include "data/dati_soll.h"
#include "section_engine/calc_sl.h"
#include "section_engine/verifica_sezione.h"
#include "sections/forma_sez.h"

// What a design gives: its outcome (esito 1 when the bars it laid pass every check they can
// cure, 0 when it gave up, -1 when a larger section, not more bars, would cure what still
// fails), the record, messages and last shear and torsion outcomes of its last trial, the
// bars it laid and, side by side from side 0 (none for a circle), the area of the
// intermediate bars of each side and of the bar at its first corner.
struct ProgettoSezione {
    EsitoSezione esito;
    Barre barre;
    std::vector<double> areeLati, areeSpigoli;
};

ProgettoSezione progettaSezione(const FormaSez& forma, const MaterialeSezione& materiale,
                                CombinazioniSezione combinazioni, const OpzioniCalcSl& opzioniSl,
                                const OpzioniCalcComm& opzioni);

// The combinations of a section bent about its x axis, one for each moment (kg·cm, positive
// when it stretches the bottom fibre) with the shear along y at the same index, if any.
DatiSoll combinazioniFlessione(const std::vector<double>& momenti,
                               const std::vector<double>& tagli = {});
