#pragma once
// The rules of the foreign codes the footing checks take by their own clauses. Code 108
// follows ACI 318M-08; code 105 follows ACI 318M-05, which CIRSOC 201-05 (200) and NCh 430
// Of.2008 (300) adopt with the same numbers where these rules stand. Lengths cm, stresses
// kg/cm² given and returned unless a name says MPa.
#include "foundation/normativa.h"

class Materiale;

namespace aci {

// The code follows the text of ACI 318M-08 (else that of ACI 318M-05).
constexpr bool testo2008(Normativa codice) { return codice == normativa::aci318_08; }

// The factors of the concrete's and the reinforcement's shear, f'c in MPa: Vc = v λ
// √f'c bw d (318M-08 11.2.1.1 eq. 11-3: v = 0.17; 318M-05 11.3.1.1 eq. 11-3: v = 1/6, its
// lightweight concrete reducing √f'c by 11.2), Vs at most w √f'c bw d (318M-08 11.4.7.9:
// 0.66; 318M-05: 2/3), and the detailed formula's u, t, o (eqs. 11-5 and 11-8: 0.29, 17,
// 0.16; 0.3, 120/7, 1/7). The 2005 texts print them as the fractions they are.
struct CostantiTaglio {
    double v, w, u, t, o;
    const char* testoV;   // "0.17", "(1/6)"
    const char* testoW;   // "0.66", "(2/3)"
    // The critical section of a footing's one-way shear, d from the column face (318M-08
    // 11.11.1.1(a), 318M-05 11.12.1.1(a)).
    const char* sezioneCritica;
};
CostantiTaglio costantiTaglio(Normativa codice);

// What a foreign code's checks read of a material, whatever code it was made under (a job's
// material made under an Italian code keeps fyd = fyk/γs, εcu 0.0035 and Es 206,000 MPa):
// the specified yield strengths of the bars and of the stirrups and bent bars, fy = fyk and
// fyt = fyks (318M-08 3.5.3.1, 9.3.1: the strength is reduced by φ, not divided by a partial
// factor), in kg/cm².
double fy(const Materiale& m);
double fyt(const Materiale& m);
// Es = 200,000 MPa (8.5.2), in kg/cm².
double moduloAcciaio();
// The concrete's strains at failure and of its parabola by f'c (kg/cm²): εcu = 0.003 (10.2.3)
// up to about 49 MPa (500 kg/cm²), above it the strains of the higher classes.
struct DeformazioniCls {
    double epsCu, epsC2, esponente;
};
DeformazioniCls deformazioniCls(double fc);

// φ of strut-and-tie models, their struts, ties and nodes (9.3.2.6 of both editions).
constexpr double phiPuntoniTiranti = 0.75;

// Net tensile strain at nominal strength of a non-prestressed flexural member, or one
// with an axial compression below 0.10 f'c Ag (10.3.5 of both editions).
constexpr double epsTMinimo = 0.004;

// Smallest ratio As / (b h) of the flexural bars of a footing of uniform thickness
// (10.5.4 with 7.12.2.1): 0.0020 below Grade 420, 0.0018 at 420 MPa, 0.0018·420/fy above
// (at least 0.0014); fy in MPa.
double rapportoMinimoFlessione(double fyMpa);
// The line of 7.12.2.1 a grade takes: (a) below Grade 420, (b) Grade 420, (c) above it, and
// the floor 0.0014 of (c).
enum class RigaMinima { fino350, grado420, oltre420, limite };
RigaMinima rigaMinimaFlessione(double fyMpa);
// Their largest spacing (10.5.4): three times the thickness h, at most 45 cm.
double passoMassimoFlessione(double h);

// Development length (cm) of a bottom, uncoated bar in tension (12.2.2, ψt = ψe = 1):
// ld = fy db / (k λ √f'c), k = 2.1 for No. 19 and smaller bars, 1.7 for No. 22 and larger,
// when the clear spacing is at least 2 db and the clear cover at least db (else 1.4 and
// 1.1); √f'c at most 8.3 MPa (12.1.2), ld at least 30 cm (12.2.1). fy and fc kg/cm², db mm,
// λ the shear's (8.6.1; 318M-05 12.2.4(d), λ = √f'c / (1.8 fct) ≥ 1 dividing the same).
// No. 19 is 19.1 mm (19.05, 3/4 in): of the program's bars Ø6 to Ø18, No. 10 to No. 19
// (soft-metric 10 to 19) take the first line; Ø20 and larger, No. 22 and larger, the second.
double lunghezzaSviluppo(double fy, double fc, double lambda, double db, bool spaziatura2db);
// Its k of the bar's line and spacing, and the √f'c both lengths take (MPa, at most 8.3).
double divisoreSviluppo(double db, bool spaziatura2db);
double radiceLimitata(double fc);
// Whether a bar of db mm is No. 19 or smaller (12.2.2's first line).
bool barraFinoA19(double db);
// Development length (cm) of a bar ending in a standard hook (12.5.2, 7.1.2): ldh = 0.24 fy
// db / (λ √f'c), at least 8 db and 15 cm.
double lunghezzaUncino(double fy, double fc, double lambda, double db);

// The standard hook a bar of db mm ends in, as the checks credit it and the construction
// drawing and the bill lay it: a 90° bend whose inside diameter is 6 db for No. 10 to No. 25,
// 8 db for No. 29 to No. 36 and 10 db above (7.2.1, Table 7.2), then a straight extension of
// at least 12 db beyond the bend (7.1.2(b)). Lengths cm.
struct GancioNormale {
    static constexpr double gambaMinima = 12;   // the extension, in diameters
    double db = 0;                 // the bar's diameter (cm)
    double diametriPiega = 0;      // the bend's inside diameter, in diameters
    double diametroPiega() const { return diametriPiega * db; }
    // The bend's radius at the bar's axis.
    double raggioAsse() const { return (diametriPiega + 1) * db / 2; }
    // Whether an end leg of gamba diameters beyond the bend is a standard hook's extension.
    static bool gancio(double gamba) { return gamba >= gambaMinima; }
    // How far the hook rises from the axis of the bar it ends to the end of an extension of
    // gamba diameters: the bend's radius at the axis, then the extension.
    double salita(double gamba) const { return raggioAsse() + gamba * db; }
};
GancioNormale gancioNormale(double db);

}  // namespace aci
