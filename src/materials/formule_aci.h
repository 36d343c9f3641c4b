#pragma once
// The rules of the foreign codes the footing checks take by their own clauses. Code 108
// follows ACI 318M-08; code 105 follows ACI 318M-05, which CIRSOC 201-05 (200) and NCh 430
// Of.2008 (300) adopt with the same numbers where these rules stand. Lengths cm, stresses
// kg/cm² given and returned unless a name says MPa.
#include "foundation/normativa.h"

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
};
CostantiTaglio costantiTaglio(Normativa codice);

// φ of strut-and-tie models, their struts, ties and nodes (9.3.2.6 of both editions).
constexpr double phiPuntoniTiranti = 0.75;

// Net tensile strain at nominal strength of a non-prestressed flexural member, or one
// with an axial compression below 0.10 f'c Ag (10.3.5 of both editions).
constexpr double epsTMinimo = 0.004;

// Smallest ratio As / (b h) of the flexural bars of a footing of uniform thickness
// (10.5.4 with 7.12.2.1): 0.0020 below Grade 420, 0.0018 at 420 MPa, 0.0018·420/fy above
// (at least 0.0014); fy in MPa.
double rapportoMinimoFlessione(double fyMpa);
// Their largest spacing (10.5.4): three times the thickness h, at most 45 cm.
double passoMassimoFlessione(double h);

// Development length (cm) of a bottom, uncoated bar in tension (12.2.2, ψt = ψe = 1):
// ld = fy db / (k λ √f'c), k = 2.1 for bars up to 20 mm (No. 19 and smaller), 1.7 above,
// when the clear spacing is at least 2 db and the clear cover at least db (else 1.4 and
// 1.1); √f'c at most 8.3 MPa (12.1.2), ld at least 30 cm (12.2.1). fy and fc kg/cm², db mm,
// λ the shear's (8.6.1; 318M-05 12.2.4(d), λ = √f'c / (1.8 fct) ≥ 1 dividing the same).
double lunghezzaSviluppo(double fy, double fc, double lambda, double db, bool spaziatura2db);
// Development length (cm) of a bar ending in a standard hook (12.5.2, 7.1.2): ldh = 0.24 fy
// db / (λ √f'c), at least 8 db and 15 cm.
double lunghezzaUncino(double fy, double fc, double lambda, double db);

}  // namespace aci
