#pragma once
// Pseudo-static seismic coefficients of a foundation (NTC 2008, 7.11.6) and the seismic
// correction factors of the bearing capacity, from the site hazard and the spectrum.
class DatiSismici2;

// Beta of table 7.11.I: x = ag / c with ag in tenths of g and c = g in m/s².
double calcolaBeta(int catSottosuolo, double ag, double c);

// Fills amax, betaS, kh, kv of the four limit states and zc, zq, zg from the SLV kh and
// the soil's friction angle in degrees.
void calcolaCoefficienti(DatiSismici2& dati, double attritoGradi);

// zq = zg = (1 - kh / tan phi)^0.35; 0 when kh reaches tan phi, where the soil can no
// longer carry the seismic thrust.
double fattoreCorrezioneZq(double kh, double attritoGradi);
