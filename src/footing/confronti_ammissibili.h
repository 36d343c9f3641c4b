#pragma once
// The allowable-stress checks of the two face sections and of the 45-degree cone: each stress
// against the limit of the material the check ran with (σc against σc amm, |σf| and |σf'|
// against σf amm, the shear τ against τc1 and τc0, the cone's τmax against τc1 and τc0). The
// check records each comparison beside its results, the list "AMMISSIBILI" of
// RisulQuz::aggiunti, led by its version; the report prints them as they were made, whatever
// the material became after the run. Results of an earlier version hold none.
// Stresses daN/cm².
#include "footing/confronto_registrato.h"

#include <array>
#include <optional>

class Materiale;
class RisulQuz;

// One face section: σc, σf, σf', τ against τc1, τ against τc0; each a stress against its
// limit, made or not, and whether it stays within (ok; equal passes). For τc0 and the cone's
// τc0 ok is "no bars needed".
struct ConfrontiSezioneTA {
    Confronto cls, acciaio, acciaioCompr, taglio, taglioSenzaArmatura;
};

// The sections of x ([0]) and y ([1]), and the cone's τmax against τc1 and τc0.
struct ConfrontiAmmissibili {
    std::array<ConfrontiSezioneTA, 2> sezioni;
    Confronto cono, conoSenzaArmatura;
};

// "AMMISSIBILI": the comparisons of x, of y, then of the cone, led by their version.
struct ListaAmmissibili : Descrizione<"AMMISSIBILI", ConfrontiAmmissibili, 1> {
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        for (auto& s : v.sezioni)
            for (auto* t : {&s.cls, &s.acciaio, &s.acciaioCompr, &s.taglio, &s.taglioSenzaArmatura})
                Confronto::campi(*t, c);
        for (auto* t : {&v.cono, &v.conoSenzaArmatura})
            Confronto::campi(*t, c);
    }
};

// An overhang that hogs, checked with its top bars: σc against σc amm and |σf| against
// σf amm, for x ([0]) and y ([1]); not made where no overhang hogs or has no top bars.
struct ConfrontiSbalzo {
    Confronto cls, acciaio;
};
using ConfrontiSbalzi = std::array<ConfrontiSbalzo, 2>;

// "SBALZI_AMMISSIBILI": the comparisons of x, then of y, led by their version.
struct ListaSbalziAmmissibili : Descrizione<"SBALZI_AMMISSIBILI", ConfrontiSbalzi, 1> {
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        for (auto& s : v)
            for (auto* t : {&s.cls, &s.acciaio})
                Confronto::campi(*t, c);
    }
};

// The stresses of the results r against the limits of the material m, the comparisons the
// report prints: a tall footing's sections compare the steel of the tie alone; σf' where the
// section has top bars in compression; the cone where a combination checked it.
ConfrontiAmmissibili confrontaAmmissibili(const RisulQuz& r, const Materiale& m);

// The hogging overhangs' stresses of the results r against the limits of m, as the check
// compared them.
ConfrontiSbalzi confrontaSbalzi(const RisulQuz& r, const Materiale& m);

// Those comparisons into the results' lists: the sections' and the cone's, then the
// overhangs' once their check has run.
void registraConfrontiAmmissibili(RisulQuz& r, const Materiale& m);
void registraConfrontiSbalzi(RisulQuz& r, const Materiale& m);
// The comparisons the results hold; none where they hold none (results of an earlier
// version) or hold them damaged.
std::optional<ConfrontiAmmissibili> confrontiAmmissibiliDi(const RisulQuz& r);
std::optional<ConfrontiSbalzi> confrontiSbalziDi(const RisulQuz& r);
