#pragma once
// Bar sizes, bar weights, the bill-of-bars summary and two small section formulas.

// The eleven standard diameters (mm) with their imperial numbers and soft-metric sizes.
double diamDaNumeroBarra(int numero);          // 0 with text 10346 when not in the table
int numeroBarraDaDiam(double diametro);        // 0 with text 10348 when no size is within 0.01 mm
double diamDaMisuraMetrica(int misura);        // 0 with text 10347
int misuraMetricaDaDiam(double diametro);      // 0 with text 10349
// The nearest standard diameter; 0 for exactly 0 or for a value farther than 100 mm.
double diamBarraPiuVicino(double diametro);

// Weight in kg of n bars of diameter d (mm, a foreign size's own: 15.875) and length L (cm).
double calcPesoBarre(int numero, double diametro, double lunghezza);

// The bill summary: 18 rows of mark, diameter (mm) and total length. A row is free when
// its diameter is 0 or its mark -1. Adds numero x lunghezza to the row of (segno,
// diametro), or to the first free row; nothing when numero <= 0 or every row is taken.
constexpr int righeDistinta = 18;
void sommaBarreDistinta(int segni[righeDistinta], int diametri[righeDistinta],
                        double lunghezze[righeDistinta], int segno, int diametro, int numero,
                        double lunghezza);

// Stresses of a cracked, doubly reinforced rectangle b x h under the moment M: tension
// steel As at depth h - c, compression steel As' at depth c, modular ratio n. The caller
// guarantees positive b, As + As' and M.
void calcTensSezRettFess(double b, double h, double c, double as, double as1, double n,
                         double m, double& sigmaC, double& sigmaS, double& sigmaS1);

// The closed outline of a b x h rectangle centred on the origin: five (x, y) points.
void creaPoligonoRett(double b, double h, double vertici[5][2]);
