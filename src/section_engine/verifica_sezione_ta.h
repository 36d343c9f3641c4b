#pragma once
// The allowable-stress verification and design of a section as functions of values: the
// shape, the bars, the material and the load combinations in, the results record, the
// messages and the laid bars out. Nothing the caller holds is changed.
//
// Units as in the engine: cm, cm², kg, kg·cm, kg/cm²; N negative in compression, as the
// limit-state engine takes it (the allowable-stress engine turns it on its own copy).
#include <vector>

#include "data/dati_soll.h"
#include "section_engine/calc_comm.h"
#include "section_engine/verifica_sezione.h"
#include "sections/forma_sez.h"

// What a design gives: the outcome and results of its last verification (esito 1 when the
// stresses and the mean compression passed, not above 0 when the design gave up), the bars
// it laid and, side by side from side 0 (none for a circle), the area of the intermediate
// bars of each side and of the bar at its first corner.
struct ProgettoSezioneTa {
    EsitoSezione esito;
    Barre barre;
    std::vector<double> areeLati, areeSpigoli;
};

EsitoSezione verificaSezioneTa(const FormaSez& forma, const Barre& barre,
                               const MaterialeSezione& materiale, DatiSoll combinazioni,
                               const OpzioniCalcComm& opzioni);

ProgettoSezioneTa progettaSezioneTa(const FormaSez& forma, const MaterialeSezione& materiale,
                                    DatiSoll combinazioni, const OpzioniCalcComm& opzioni);
