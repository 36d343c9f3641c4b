#pragma once
// What holds a footing down and what lifts it, as the equilibrium checks (uplift,
// overturning, sliding) take them: the weights that are there, the soil under a water table
// at its saturated unit weight, and the water's pressure on the base.
#include "data/famiglia_carichi.h"
#include "footing/dati_calcolo.h"
#include "foundation/metodo_calcolo.h"
#include "foundation/normativa.h"

// Unit weight of water, kg/cm³ (1000 kg/m³, 9.81 kN/m³).
constexpr double gammaAcqua = 0.001;

// The unfactored weights (kg) that hold the footing down and the water's pressure that
// lifts it.
struct PesiEquilibrio {
    // The soil over the whole base, from the ground down to the footing, at the base centre:
    // at its natural unit weight above the water table, at its saturated one below.
    double terraBase = 0;
    // Of it, the soil that is not there: the column's footprint (its socket's up to the
    // socket's top) from the footing up to the ground, at the column axis.
    double terraImpronta = 0;
    // The permanent surcharge on the footing, at the base centre.
    double sovraccarico = 0;
    // The water's pressure on the base: γw times the depth of the base below the water
    // table times the base's area, at the base centre; 0 with the water table at or below
    // the base.
    double acqua = 0;
    // The soil that rests on the footing.
    double terra() const { return terraBase - terraImpronta; }
};

// The weights of the footing in dimensions d, from the job's soil, water table and column.
PesiEquilibrio pesiEquilibrio(const DatiCalcolo& dati, const Dimensioni& d);

// The water's pressure on the base of the footing in d (kg): 0 without a water table above
// the base.
double spintaAcqua(const DatiCalcolo& dati, const Dimensioni& d);

// The factors of the uplift check: on the weights that hold the footing down (favourable)
// and on the water's pressure on its base (destabilising).
struct FattoriSollevamento {
    double pesi = 1, acqua = 1;
};

// The uplift factors of a family of combinations in a code and method: the allowable
// stresses and the seismic combinations 1 and 1; the Italian codes' ultimate combinations
// 0.9 and 1.1; the foreign codes' 0.9 and 1.6.
FattoriSollevamento fattoriSollevamento(MetodoCalcolo metodo, Normativa codice, FamigliaCarichi famiglia);
