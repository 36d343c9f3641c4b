#pragma once
// One control perimeter of the detailed punching check evaluated at a distance a from the
// column (u, u*, beta, vEd, vRd,c after EN 1992-1-1 6.4 as NTC 2018 takes
// it), and the searches over a/d that use it. Millimetres, N, MPa, N·mm.
#include "footing/dati_perim_punz.h"

#include <array>

// 1 done, 0 no usable perimeter (zero length, soil reaction above the action, a failed
// or unbounded beta). In u0 mode a is 0 and vRd,c is left to the caller.
int valutaPerimetro(double a, DatiPerimPunz& b);
// The perimeter whose beta the check along the column takes (EN 1992-1-1 6.4.5(3)): the
// basic control perimeter u1 at 2d, or the widest one the critical search takes (aMax)
// where the base ends within 2d all round, with the column's VEd unreduced. 0 when
// neither has a length or its beta fails.
int perimetroBetaU0(double aMax, const DatiPerimPunz& b, RisulPunz& u1);
// Eccentricity factor beta (EN 1992-1-1 6.4.3) of the perimeter just built.
int calcBetaPunz(DatiPerimPunz& b, const PerimetroW& perimetro);
// How far an edge or corner column stands off its edges, 0 on them to 1 at the limit of
// the near edges: [0] off the edge across c1 (along x in its frame), [1] off the edge
// across c2 (a corner column's other edge); the weights beta moves by from the edge or
// corner column's reading to those without the edge. 0 for any other class or edge. Kept
// with the block's perimeters where they are kept, as the column's centroid.
std::array<double, 2> pesiStaccatoPilastro(const DatiPerimPunz& b);
// A weight below this is the rounding of a column on its edge, whose gap the turn into the
// edge's frame leaves at some 1e-13 mm (a gap of a few nanometres at the largest limit, 2d):
// its readings are those of a column on the edge, which beta's value is to its last digits.
constexpr double pesoSulBordo = 1e-9;
// The edges of base (closed, in the frame of an edge or corner column) among bordiToccati
// whose weights beta takes: [0] the one along x (across c1), [1] the one along y (across
// c2); -1 none.
std::array<int, 2> bordiDeiPesi(const Punti& base, const std::vector<uint8_t>& bordiToccati);
// k M u / (V W) of EN 1992-1-1 eq. 6.39 along one axis (M the moment about the
// perimeter's centroid, u its length, W its integral about that axis).
double termineEq639(double k, double M, double u, double V, double W);
// EN 1992-1-1 eq. 6.42 of a circular column of diameter D whose perimeter at a the base
// leaves whole: 1 + 0.6 pi e / (D + 2a), e the resultant of the moments M over V.
double betaEq642(const std::array<double, 2>& M, double V, double D, double a, double& e);
// The moments about a perimeter's centroid that its beta takes in eq. 6.39 (N·mm), along
// c1 (the eccentricity along y) and along c2 (along x), in the check's frame: the
// column's own (mEdY, mEdX) and vEd times the column's offset (ex, ey) from the centroid,
// wherever an edge or the column's shape puts the centroid off the column (an offset below
// a micrometre is none). An inner column takes them either way; an edge column (the base
// towards +y) the one across the edge outwards only, an inward one giving u/u* instead; a
// corner column (the base towards +x and +y) both outwards only. Not positive: no term.
std::array<double, 2> momentiBeta(int posizione, double ex, double ey, double mEdY, double mEdX,
                                  double vEd);
// k of EN 1992-1-1 Table 6.1 for c1 / c2; 0.6 for a circle (flag 0).
double fattoreKPunz(double c1, double c2, int flag);

// Value a searched function returns for a perimeter that could not be evaluated.
constexpr double sentinellaPerimetro = 12345.12345;
using FunzionePerimetro = double (*)(double aSuD, DatiPerimPunz& b);
// vEd / vRd,c at a/d.
double rapportoPerimetro(double aSuD, DatiPerimPunz& b);
// Whether eq. 6.52 takes 0.75 vRd,c off the stress the bars carry (NTC 2018 and the
// Eurocodes); the other codes size them on the whole stress.
bool calcestruzzoConArmatura(Normativa codice);
// Minus the area of one row of punching bars the perimeter at a/d needs (EN 1992-1-1
// eq. 6.52 solved for Asw); 0 where no bars are needed.
double aswPerimetro(double aSuD, DatiPerimPunz& b);

// Grid search in ten intervals narrowed round the best point, at most ten passes. 0 when
// the value found is exactly 0 or no point could be evaluated.
int massimoGriglia(bool massimizza, double lo, double hi, double tolleranza, FunzionePerimetro f,
                   DatiPerimPunz& b, double& x, double& valore);
// Brent's minimisation without derivatives, at most 500 steps. 0 when an evaluation
// failed, gave no number, or the steps ran out.
int minimoBrent(double lo, double hi, double tolleranza, FunzionePerimetro f, DatiPerimPunz& b,
                double& x, double& minimo);

// The perimeter with the largest vEd / vRd,c for a/d in [0.1, min(amax/d, 2)].
int cercaPerimetroCritico(DatiPerimPunz& b, double aMax);
// Where vEd / vRd,c rises through 1 between a/d 0.05 and the critical one; when it cannot
// be found the critical a/d is left in the block and 0 returned.
int cercaInizioArmatura(DatiPerimPunz& b, double aSuDCritico);
// The perimeter u_out beyond which vEd / vRd,c stays below 1 up to the base's edge at
// amax (the farthest crossing of 1, just past it); 0 when the ratio is not below 1 there,
// the block left on the perimeter at the edge.
int cercaPerimetroUout(DatiPerimPunz& b, double aSuDCritico, double aMax);
// The perimeter needing the largest area of one row of punching bars (mm²), between the
// a/d left in the block and the critical one.
int cercaAswMassima(DatiPerimPunz& b, double aSuDCritico, double& asw);
