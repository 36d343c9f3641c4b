#pragma once
// The limit-state verification of a section as a function of values: the shape, its bars,
// the material and the load combinations in, the results record and the messages out.
// Nothing the caller holds is changed.
//
// Units as in the engine: cm, cm², kg, kg·cm, kg/cm²; N negative in compression.
#include <optional>
#include <vector>

#include "data/dati_soll.h"
#include "foundation/diagnostica.h"
#include "foundation/punto2d.h"
#include "section_engine/calc_sl.h"
#include "sections/forma_sez.h"
#include "sections/risul_sez2.h"

// The bars of a section, one entry each: the position (cm) and the area (cm²).
struct Barre {
    std::vector<Punto2D> posizioni;
    std::vector<double> aree;

    // The first n bars of a design's arrays.
    static Barre prime(int n, const Punto2D* const* posizioni, const double* aree);
};

// The combinations a section is verified against, in the frame of its shape: the ultimate
// ones, and the rare, frequent and quasi-permanent service ones; without all three service
// tables the service checks are not made.
struct CombinazioniSezione {
    DatiSoll ultime;
    std::optional<DatiSoll> rare, frequenti, quasiPermanenti;
};

// What a verification gives: 1 when it ran to its end, 0 when a combination found no
// plane or the bar rules stopped it; the results, the messages for the user in order.
struct EsitoSezione {
    int esito = 0;
    RisulSez2 risultati;
    Diagnostiche messaggi;
};

EsitoSezione verificaSezione(const FormaSez& forma, const Barre& barre,
                             const MaterialeSezione& materiale, CombinazioniSezione combinazioni,
                             const OpzioniCalcSl& opzioniSl, const OpzioniCalcComm& opzioni);
