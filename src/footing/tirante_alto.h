#pragma once
// The tie of a tall footing, worked alike by the calculation and by the report that prints
// it. In each direction two struts run from the node under the column down to the soil
// under the two halves of the base, and the bottom bars tie their feet. The struts carry
// the column's load N and its moment M as the model of footing/modello_puntoni.h shares
// them out: each side's load R, the soil's half, reaches its foot x out from its node, and
// the tie balances R x, the same on both sides (or the face moment M', where it is larger)
// on the lever arm z from the tie's bars to the node:
//   T z = max(R x, M'),   z = d - a/2,   a = T / (b sigma_Rd),
// d the depth of the tie's bars below the top face, a the depth of the node, b its width
// (the column across the tie) and sigma_Rd the stress the node takes:
//   - the Italian codes by limit states, EN 1992-1-1 6.5.4(4)a (a node where only struts
//     meet, k1 = 1): nu' fcd, nu' = 1 - fck/250 (eq. 6.57N, fck in MPa);
//   - the foreign codes, ACI 318M-08 and -05 Appendix A (CIRSOC 201-05 and NCh 430 by the
//     same numbers): phi 0.85 beta_n f'c, beta_n = 1.0 for a node of struts alone (A.5.2,
//     eq. A-8, A.5.2.1), phi = 0.75 (9.3.2.6);
//   - allowable stresses: the allowable concrete stress.
// The quadratic in T has a root while T z <= b sigma_Rd d² / 2; beyond that the node
// cannot balance the tie within the height: the tie is then taken on z = d/2 (a = d), the
// deepest the node can go, and the node's check fails.
// Lengths cm, forces kg, moments kg·cm, stresses kg/cm².
#include "footing/dati_calcolo.h"
#include "footing/pilastro_lungo_tirante.h"
#include "foundation/metodo_calcolo.h"
#include "foundation/normativa.h"

class FormaSez;
class Materiale;

struct DatiTirante {
    double luce = 0;      // l: the base's length less the column's, along the tie
    double d = 0;         // depth of the tie's bars (their centroid) below the top face
    double b = 0;         // width of the node across the tie
    double sigma = 0;     // sigma_Rd of the node
    // What its struts and nodes take (footing/modello_puntoni.h, footing/puntoni_nodi.h): the
    // column's real section along the tie, the base across it, the footing's height, and the
    // base from the column's axis to its edges along the tie: towards -x or -y (As, Bg),
    // towards +x or +y (Ad, Bs).
    PilastroLungoTirante pilastro;
    double larghezzaBase = 0, altezza = 0;
    double latoMeno = 0, latoPiu = 0;
};

struct Tirante {
    double A = 0;             // the moment the tie and the struts balance
    bool daMomento = false;   // the face moment gives it
    double a = 0;             // depth of the node
    double z = 0;             // lever arm
    double T = 0;
    bool nodoOk = true;       // the node balances the tie within the height
};

// The tie that balances the moment A on the lever arm its node leaves; daMomento as given.
Tirante tiranteSulMomento(double A, bool daMomento, const DatiTirante& d);

// The stress of the node by the code and the method (see above).
double tensioneNodo(const Materiale& m, Normativa codice, MetodoCalcolo metodo);
// The node's width: the column's mean width across the tie, its area over its extent along
// it (ingPilX, ingPilY its box as it stands): a rectangle's side, less for a turned or a
// round column. Without a section, the box's width.
double larghezzaNodo(const FormaSez* pilastro, double ingPilX, double ingPilY, int dir);
// The height above the base of the centroid of a direction's bars along the base as stored:
// the straight bars and the bottom legs of closed stirrup-bars, the y ones on the x bars.
double altezzaBarreTirante(const DatiArmaQuz& arma, int dir);
// What the model of direction dir (1 the x bars, 2 the y ones) takes from the footing, its
// column's section along the tie pilastro.
DatiTirante datiTirante(const Dimensioni& d, double ingPilX, double ingPilY, int dir, double altezzaBarre,
                        double larghezza, double sigma, PilastroLungoTirante pilastro);
