#pragma once
// Parameters of the elastic response spectra of NTC 2008 (section 3.2.3) from the site
// hazard of one limit state: soil amplification Ss and coefficient Cc by soil category
// (0-4 = A-E), topographic amplification St (0-3 = T1-T4), and S, TB, TC, TD, Fv.

struct CcSs {
    double Cc = 0.0;
    double Ss = 0.0;
};

// ag in tenths of g. A category outside 0-4 gives 0 and 0; so does Cc of B-E while TC*
// is not positive (no hazard yet), where the power has no finite value.
CcSs calcolaCcSs(int categoria, double ag, double F0, double TCstar);

// St of the topographic category: T1 1.0, T2 and T3 1.2, T4 1.4; 0 outside 0-3.
double baseSt(int catTopogr);
// The base value scaled with the site's relative height: (base - 1) × h/H + 1.
double calcolaSt(int catTopogr, double hH);

struct ParametriSpettro {
    double S = 0.0, TB = 0.0, TC = 0.0, TD = 0.0, Fv = 0.0;
};

// Cc and Ss as the dialog shows them (three decimals): S = St × Ss, TC = Cc × TC*,
// TB = TC / 3, TD = 4 ag/g + 1.6, Fv = 1.35 F0 (ag/g)^0.5.
ParametriSpettro calcolaParametriSpettro(const CcSs& mostrati, double St, double ag,
                                         double F0, double TCstar);

// The value as a cell with three decimals shows it and reads it back.
double valoreMostrato3(double valore);

// eta = sqrt(10 / (5 + xi)), not below 0.55.
double fattoreSmorzamento(double xi);
