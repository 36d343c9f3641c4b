#pragma once
// Torsion of one ultimate combination by the NTC 2008 and 2018 (NTC 2018 4.1.2.3.6): the
// resistance of the struts of the equivalent hollow section, its strut inclination and
// the stirrups and longitudinal bars it needs. Values in, values out: moments kg cm,
// lengths cm, stresses kg/cm², stirrups cm²/m per leg, longitudinal bars cm².

// The equivalent hollow section.
struct SezioneTorsione {
    double area = 0, perimetro = 0;          // A and u of the outline
    double areaNucleo = 0, perimNucleo = 0;  // Ak and uk on the line of the bar axes
    double spessore = 0;                     // t
};

struct MaterialeTorsione {
    double fcd = 0, fyd = 0, fywd = 0;
};

struct ForzeTorsione {
    double tEd = 0;
    double vEd = 0;              // the shear of the same combination
    double cotThetaTaglio = 0;   // and its strut inclination
};

struct RisultatoTorsioneNtc {
    SezioneTorsione sezione;
    double tRd45 = 0;        // TRcd at cot theta 1
    bool conBielle = false;  // the struts hold at some angle
    double tRd25 = 0, cotTheta = 0;
    int testoEquazione = 0;  // the strut equation had no roots: the message to show
    double tRd = 0;          // TRcd at the strut inclination
    double armStaffe = 0, armLong = 0;
    // A section whose core has no area divides by 0: the demand is 0 and these say so.
    bool staffeSenzaDivisore = false, longSenzaDivisore = false;
};

// senzaStaffe: a member that does without shear reinforcement takes no torsion stirrups.
RisultatoTorsioneNtc torsioneNtc(const SezioneTorsione& s, const MaterialeTorsione& m,
                                 const ForzeTorsione& f, bool senzaStaffe);

// Folds a combination's outcome into the last one: crushed struts keep the strut values
// of the last combination whose struts held, as the record stores them.
void aggiornaTorsioneNtc(RisultatoTorsioneNtc& ultimo, const RisultatoTorsioneNtc& nuovo);
