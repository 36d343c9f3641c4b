#pragma once
// The detailed punching check of one load combination as a value: the column, the base,
// the bars that give its depth and reinforcement ratios, the material and the code in,
// with the combination's bottom bar areas and actions; its record out. The same inputs
// give the same record, whatever the checks made before it.
#include "footing/dati_calcolo.h"
#include "footing/reazione_terreno.h"
#include "footing/risul_quz.h"
#include "footing/taglio_bidirezionale.h"
#include "foundation/diagnostica.h"

class DatiArmaQuz;
class FormaSez;
class Materiale;
class MemoriaPerimetri;

// What the check takes from the job.
struct DatiPunzonamento {
    const FormaSez* sezPilastro = nullptr;  // none: no check
    double rotPilastro = 0;                 // degrees
    Dimensioni dimensioni;                  // the footing in work
    bool tronco = false;                    // a truncated pyramid: its top slopes down to Hmin
    // The slab under the socket's pocket is hi - he thinner (cm).
    double hiBicchiere = 0, heBicchiere = 0;
    const Materiale* materiale = nullptr;
    // The cover, the main diameter, the punching diameters offered and entered.
    const DatiArmaQuz* arma = nullptr;
    bool progetta = false;                  // a design picks the punching diameters
    // The code: how the punching bars share the stress with the concrete, and a foreign
    // code's design strength of the concrete.
    Normativa normativa = normativa::ntc2018;
    // Where the control perimeters of earlier checks are kept: their geometry depends on
    // the column, the base and the depth only, never on the loads. None builds each anew.
    MemoriaPerimetri* memoria = nullptr;
};

// One combination's check: 0 no punching bars needed or no check possible, 1 punching bars
// designed, 2 slab too thin at the column, or no perimeter or bar layout found.
struct PunzonamentoCombinazione {
    int esito = 0;
    // The check came to the footing's values (it has a column): the record holds them.
    bool valoriPlinto = false;
    // The combination's values (VEd, MEd in the column's frame, the perimeters u, u0, u_out
    // and u_Asw with beta and its terms, the rows and their bars per direction) and the
    // footing's it worked out on the way: base area, d, reinforcement ratios, vRd,max
    // (once the critical perimeter was found, 0 before) and whether u0 was too thin.
    RisulQuz record;
    // What the check has to tell the user.
    Diagnostiche messaggi;
    // A foreign code's own two-way shear at d/2 (taglio_bidirezionale.h), checked as well;
    // not made under the other codes.
    TaglioBidirezionale taglioEstero;
};

// The base outline (mm) in the column's frame turned by rot, clockwise from its top-left
// corner, as the control perimeters and the two-way shear take it.
Punti baseNelPilastro(const Dimensioni& D, double rot);

// N (kg), Mx, My (kg·m) at the column; bottom bar areas along x and y (cm²); the
// combination's soil pressures where they are known (else the soil inside a perimeter is
// taken at the column's mean pressure).
PunzonamentoCombinazione verificaPunzonamento(const DatiPunzonamento& dati, double areaX, double areaY,
                                              double N, double Mx, double My, const PianoTerreno* piano = nullptr);
