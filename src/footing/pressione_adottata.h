#pragma once
// The allowable soil pressure a run checks the soil pressures against, as it took it: whether
// the run checks them at all (allowable stresses always, limit states where the job asks),
// and whether the pressure is the typed one, the smaller of the typed one and the one from
// the bearing capacity, or the bearing capacity's alone. Recorded where a pass evaluates the
// combinations, "PRESSIONE_ADOTTATA" among the results' lists (footing/risul_aggiunti.h),
// led by its version; the report compares each pressure with it, whatever the job's data
// became after the run. Results of an earlier version hold none. Stresses daN/cm².
#include "footing/lista_registrata.h"

#include <optional>

struct DatiCalcolo;
class RisulQuz;

struct PressioneAdottata {
    bool verificata = false;        // the run checks the soil pressures against it
    bool digitata = false;          // the typed pressure, not the bearing capacity's
    bool minimoPortanza = false;    // the smaller of the typed one and the bearing capacity's
    double tensione = 0;            // the typed pressure

    // The pressure of a record whose bearing capacity gives qamm.
    double limite(double qamm) const;
};

// "PRESSIONE_ADOTTATA".
struct ListaPressioneAdottata : Descrizione<"PRESSIONE_ADOTTATA", PressioneAdottata, 1> {
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        c(CAMPO(v.verificata)), c(CAMPO(v.digitata)), c(CAMPO(v.minimoPortanza)), c(CAMPO(v.tensione));
    }
};

// The allowable pressure of the run's data d.
PressioneAdottata pressioneAdottata(const DatiCalcolo& d);
void registraPressioneAdottata(RisulQuz& r, const DatiCalcolo& d);
// The one the results hold; none where they hold none (results of an earlier version) or
// hold it damaged.
std::optional<PressioneAdottata> pressioneAdottataDi(const RisulQuz& r);
