#pragma once
// What holds a footing down and what lifts it, as the equilibrium checks (uplift,
// overturning, sliding) take them: the weights that are there, the soil under a water table
// at its saturated unit weight, and the water's pressure on the base.
#include "data/approccio_geotecnico.h"
#include "data/famiglia_carichi.h"
#include "footing/dati_calcolo.h"
#include "foundation/metodo_calcolo.h"
#include "foundation/normativa.h"

// Unit weight of water, kg/cm³ (1000 kg/m³, 9.81 kN/m³).
constexpr double gammaAcqua = 0.001;

// The unfactored weights (kg) that hold the footing down and the water's pressure that
// lifts it.
struct PesiEquilibrio {
    // The soil over the whole base, from the ground down to the base less the footing's
    // concrete below the ground, at the base centre: at its natural unit weight above the
    // water table, at its saturated one below; with the water that stands over the ground
    // (less the footing's concrete in it) where the water table is above it.
    double terraBase = 0;
    // Of it, the soil (and water) that is not there: the column's footprint (its socket's up
    // to the socket's top) from the footing up to the ground, or up to the water's surface
    // above it, at the column axis.
    double terraImpronta = 0;
    // The permanent surcharge on the footing, at the base centre. A non-structural permanent
    // load: where it would hold the footing down, uplift, overturning and sliding alike leave
    // it out (NTC 2018 Tab. 2.6.I and Tab. 6.2.III, γG2 = 0 where favourable); it presses the
    // soil.
    double sovraccarico = 0;
    // The water's pressure on the base: γw times the depth of the base below the water
    // table (the water's surface where it stands above the ground) times the base's area, at
    // the base centre; 0 with the water table at or below the base.
    double acqua = 0;
    // The soil that rests on the footing.
    double terra() const { return terraBase - terraImpronta; }
};

// The weights of the footing in dimensions d, from the job's soil, water table and column.
PesiEquilibrio pesiEquilibrio(const DatiCalcolo& dati, const Dimensioni& d);

// The volume (cm³) over the base of the footing in d between the depths zSopra and zSotto
// below the ground (negative above it), less the footing's concrete in it: the soil, or the
// water, that lies there; 0 where zSotto is not below zSopra.
double volumeSopraBase(const DatiCalcolo& dati, const Dimensioni& d, double zSopra, double zSotto);

// The footing's concrete that stands above the ground (cm³): 0 with its top at or below it.
double quzetoSopraTerra(const DatiCalcolo& dati, const Dimensioni& d);

// The water's pressure on the base of the footing in d (kg): 0 without a water table above
// the base.
double spintaAcqua(const DatiCalcolo& dati, const Dimensioni& d);

// The height (cm) of the water's surface above a base zBase cm below the ground: more than
// zBase where the water stands above the ground; 0 without a water table above the base.
double altezzaAcqua(const DatiCalcolo& dati, double zBase);

// The water's pressure (kg/cm²) on a plane D cm below the ground: γw times its depth below
// the water table (negative where it stands above the ground); 0 above the water table or
// without one.
double pressioneAcqua(const DatiCalcolo& dati, double D);

// The factors of the uplift check: on the weights that hold the footing down (favourable)
// and on the water's pressure on its base (destabilising).
struct FattoriSollevamento {
    double pesi = 1, acqua = 1;
};

// The uplift factors of a family of combinations in a code and method: the allowable
// stresses and the seismic combinations 1 and 1; the Italian codes' ultimate combinations
// 0.9 and 1.1; the foreign codes' 0.9 and 1.6. The overturning, a loss of equilibrium of
// the footing as a rigid body too, takes the same on its weights and on the water.
FattoriSollevamento fattoriSollevamento(MetodoCalcolo metodo, Normativa codice, FamigliaCarichi famiglia);

// The factor of the permanent actions (unfavourable, or favourable) of a static limit-state
// group, of the three given: the 1996 code's, or A1's (Approach 2, and group 1 of Approach 1)
// or A2's.
double fattorePesiGruppo(Normativa codice, ApproccioGeotecnico approccio, int gruppo, double dm1996,
                            double a1, double a2);

// The factor of the water's pressure on the base in the sliding check, where it takes its
// part off the vertical force that resists: gammaSfav, the factor of the unfavourable
// permanent actions of the family's group, by limit states in the Italian codes; 1.6 in the
// foreign codes; 1 by allowable stresses and in a seismic combination.
double fattoreAcquaScorrimento(MetodoCalcolo metodo, Normativa codice, FamigliaCarichi famiglia, double gammaSfav);
