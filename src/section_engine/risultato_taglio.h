#pragma once
// The outcome of the shear check of one ultimate combination, whichever code computed it:
// the NTC and Eurocodes (taglioNtc), the D.M. 1996 and NTC 2005, or ACI 318 and its
// family. Forces kg, lengths cm, stresses kg/cm², shear reinforcement cm²/m.

// The resistance of a member without shear reinforcement: NTC 2018 eq. 4.1.23 and 4.1.24
// (NTC 2008 eq. 4.1.14), or D.M. 1996 4.2.2.2 with its factor r.
struct ResistenzaSenzaArmatura {
    double areaTesa = 0, rhoL = 0, k = 0;
    double vMin = 0;   // v_min in kg/mm² (its MPa through the N-to-kg factor)
    double vRdc1 = 0, vRdc2 = 0, vRdc = 0;
    double coeffR = 0;   // D.M. 1996: r = 1.6 - d (m), at least 1
};

// ACI 318 11.2 and 11.4: the concrete share by the detailed formula and the steel share.
struct DettaglioTaglioAci {
    double momentoUlt = 0, momentoMod = 0;   // Mu and Mm of eq. 11-5 and 11-6, kg cm
    double vcDettaglio = 0, vcMax = 0;       // Vc of eq. 11-5 / 11-6 and its limit 11-7, N
    double vsRich = 0, vsMax = 0;            // Vs = Vu / phi - Vc and its limit 11.4.7.9
    bool senzaStaffe = false;                // Vu <= 0.5 phi Vc (11.4.6.1)
    bool oltreVsMax = false;                 // Vs beyond its limit: the section is too small
};

// The steps a combination did not reach say so by their flags.
struct RisultatoTaglio {
    double delta = 1000;   // the axial-force coefficient of the record
    double scp = 0, alfaC = 1;
    bool conVRdc = false;
    ResistenzaSenzaArmatura cls;
    // The strut resistance the strut rule compares: VRd,max at cot theta 1 (0 when the
    // check stopped before it); VRd2 of the D.M. 1996; Vc of ACI 318.
    double vRdMax45 = 0;
    bool conBielle = false;
    double vRdMax25 = 0, cotTheta = 2.5;
    int testoEquazione = 0;   // the strut equation had no roots: the message to show
    // The resistance the record keeps as the concrete's: VRd,max at the chosen strut
    // inclination; Vcd of the D.M. 1996; Vc of ACI 318.
    double vRdMax = 0;
    double armStaffe = 0, armPiegati = 0, armTot = 0, armCalc = 0, armRich = 0;
    bool conResistenzaDate = false;
    double vRdStaffe = 0, vRdPiegati = 0;
    DettaglioTaglioAci aci;
};

// Folds a combination's outcome into the last one: a step the combination did not reach
// keeps the values of the last combination that reached it, as the record stores them.
void aggiornaTaglio(RisultatoTaglio& ultimo, const RisultatoTaglio& nuovo);
