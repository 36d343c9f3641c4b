#pragma once
// Shear of one ultimate combination by the NTC 2008 and 2018 and the Eurocodes
// (EN 1992-1-1 6.2): VRd,c of a member without shear reinforcement, the strut
// inclination between cot theta 1 and 2.5, the stirrups and bent bars it needs and the
// resistance of the given ones. Values in, values out: forces kg, lengths cm, stresses
// kg/cm², shear reinforcement cm²/m.
#include "section_engine/risultato_taglio.h"
#include "sections/tipo_elemento.h"

// The section across the shear direction.
struct GeometriaTaglio {
    double d = 0;             // effective depth
    double bw = 0;            // narrowest web between the extreme bars
    double areaSezione = 0;   // concrete area, for the mean axial stress
    double bRho = 0;          // width the tension bars spread over, for rho_l; below bw: bw
};

struct MaterialeTaglio {
    double fck = 0, fcd = 0, gammaC = 1.5;
    double fyd = 0;    // bent bars
    double fywd = 0;   // stirrups
};

struct ForzeTaglio {
    double vEd = 0;
    double n = 0;                    // axial force, negative in compression
    double areaTesa = 0;             // bars in tension under the combination, cm²
    bool asseNeutroInterno = false;  // the neutral axis crosses the section
};

// The given stirrups and bent bars whose resistance the check mode reports.
struct ArmatureTaglioDate {
    double diamStaffe = 0;      // mm
    double passoStaffe = 0;     // cm, 0 when none is given
    int nBracciStaffe = 0;
    int nPiegati = 0;
    double passoPiegati = 0;    // cm, 0 when none is given
    double areaPiegato = 0;     // the smallest bar of the section, cm²
};

struct OpzioniTaglioNtc {
    TipoElemento tipoElemento = TipoElemento::pilastro;   // a beam has minimum stirrups
    bool senzaArmatura = false;  // the member may do without shear reinforcement
    bool staffe = true, piegati = false;
    double alfaStaffe = 90, alfaPiegati = 45;      // degrees to the member axis
    double quotaStaffe = 100, quotaPiegati = 0;    // percent of the demand with both
    bool eurocodice = false;     // nu1 = 0.6 (1 - fck/250) in place of the NTC 0.5
    bool bielle45 = false;       // seismic beam of class A: cot theta = 1
    bool resistenzaDate = false; // the check mode: the resistance of the given bars
    ArmatureTaglioDate date;
};

// The cotangents and sines of the stirrups and bent bars; upright stirrups and 45-degree
// bent bars take their cotangents exactly.
struct AngoliArmatura {
    double cotA, sinA, cotB, sinB;
};
AngoliArmatura angoliArmatura(double alfaStaffe, double alfaPiegati);

RisultatoTaglio taglioNtc(const GeometriaTaglio& g, const MaterialeTaglio& m,
                          const ForzeTaglio& f, const OpzioniTaglioNtc& o);

// cot theta between 1 and 2.5 where VRd,max = VEd (a = 0.9 d bw alpha_c nu fcd), with
// the message of an equation without roots (0 for none).
struct Inclinazione {
    double cot = 1;
    int testoErrore = 0;
};
Inclinazione inclinazioneBielle(double a, double cotTermine, double vEd);
