#pragma once
// The outcome of the torsion check of one ultimate combination, whichever code computed it:
// the D.M. 1996, the NTC (torsioneNtc), or ACI 318 and its family. Moments kg cm, lengths
// cm, stirrups cm²/m per leg, longitudinal bars cm²; the ACI detail in N, mm and MPa as its
// formulas take them.
#include "section_engine/torsione_ntc.h"

// The shear of the same combination as the torsion reads it: VEd (kg), d and bw (cm), the
// strut inclination and the stirrup legs.
struct TaglioDellaTorsione {
    double vEd = 0, d = 0, bw = 0, cotTheta = 2.5;
    int nBracci = 0;
};

// ACI 318 11.5: the threshold and cracking torsions, the stress of shear plus torsion on
// the stirrup line against its limit, the reinforcement with its minimums.
struct DettaglioTorsioneAci {
    double radiceFc = 0, lambda = 0;            // sqrt(f'c) MPa and the light-concrete factor
    double areaAcp = 0, perimPcp = 0;           // the outline, mm² and mm
    double areaAoh = 0, perimPh = 0;            // inside the stirrup line, mm² and mm
    double soglia = 0, fessurazione = 0, tu = 0;   // Tth, Tcr and Tu, N mm
    bool considerata = false;                   // Tu reaches Tth
    double vEd = 0, vc = 0;                     // the shear and its Vc, kg
    double bw = 0, d = 0;                       // cm
    double tensLimite = 0, tensTot = 0;         // MPa
    int formulaSezPiena = 1;                    // 0: the hollow section's sum of stresses
    double staffeMin1 = 0, staffeMin2 = 0;      // minimum stirrups per leg, cm²/m
    double armLongCalc = 0, armLongMin = 0;     // Al from At / s and its minimum, cm²
};

// Which code's check made the outcome; nessuna when the combination's member takes none.
enum class CodiceTorsione { nessuna, dm96, ntc, aci };

// A step the combination did not reach keeps the values of the last combination that
// reached it, as the record stores them.
struct RisultatoTorsione {
    CodiceTorsione codice = CodiceTorsione::nessuna;
    double tEd = 0;                             // |TEd|
    double tRd45 = 0, tRd = 0;                  // at cot theta 1 and at the strut inclination
    double areaNucleo = 0, perimNucleo = 0;     // Ak and uk on the line of the bar axes
    double dimNucleo = 0, spessore = 0, dim = 0;   // D.M. 1996: D - 2c, t and the wall
    double armStaffe = 0, armLong = 0;
    RisultatoTorsioneNtc ntc;
    DettaglioTorsioneAci aci;
};
