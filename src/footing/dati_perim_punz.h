#pragma once
// What the punching check hands to every perimeter routine for one combination: the
// column, base and depth a perimeter's geometry is built from, the actions and strengths
// it is checked with, and the perimeter being evaluated. Millimetres, N, MPa, N·mm.
#include "footing/perimetro_punzonamento.h"
#include "footing/reazione_terreno.h"
#include "footing/risul_punz.h"
#include "foundation/normativa.h"

#include <cstdint>

class Diagnostiche;
struct FormaPunzonamento;
class PerimetriTenuti;

// The terms of vRd,c that hold for every perimeter of one depth, concrete and
// reinforcement ratio, with what they were worked from.
struct TerminiResistenza {
    bool pronti = false;
    double d = 0, gammaC = 0, fck = 0, rhoL = 0;
    double kEcc = 0, cRdc = 0, vMin = 0;
    double radiceRho = 0;        // cbrt(100 rhoL fck)
};

struct DatiPerimPunz {
    uint8_t calcolaBeta = 1;     // 0: use betaDato
    double betaDato = 1;         // taken only above 1
    Normativa normativa = normativa::ntc2018; // the code the punching bars are sized by
    double rappDSr = 0;          // d/sr of the rows of punching bars
    double fywdEf = 0;           // MPa
    double alfa = 0;             // angle of the punching bars (radians)
    TipoSezione tipoPilastro = sezNessuna; // shape family of the column section
    double raggioPilastro = 0;   // circular column (mm)
    uint8_t modoU0 = 0;          // 1: the perimeter along the column (a = 0)
    Punti pilastro;              // column outline, closed, clockwise
    double cx = 0, cy = 0;       // column widths along x and y
    std::vector<uint8_t> bordiToccati; // the edges of base the column stands on or near
    // Per base edge, how far the column stands off it (pesoStaccato) on the footing's own
    // base, for a perimeter worked in a base of its own (u1 leaves the far edges out, and
    // with them the limit of the near edges); empty: worked on base.
    std::vector<double> pesiStaccato;
    int32_t indiceBordo = 0;
    int32_t posizione = pilastroInterno;
    double gammaC = 1.5;
    double mEdY = 0;             // moment with its eccentricity along y
    double mEdX = 0;             // moment with its eccentricity along x
    double vEd = 0;              // column action (N)
    ReazioneTerreno reazione;    // the soil's net reaction, deducted inside the perimeter
    double rhoL = 0;
    double fck = 0;
    double d = 0;                // mean effective depth
    Punti base;                  // base outline, closed, clockwise
    // The footing's whole base where base is one taken for the basic perimeter u1 (its far
    // edges moved out): the gaps to the side edges of an edge column come from it. Empty:
    // base.
    Punti baseIntera;
    // The base taken back to the column's face along the edges the column stands near, and
    // the edges the column touches on it: the outline u0 is measured in. Empty: base.
    Punti baseAlFilo;
    std::vector<uint8_t> bordiAlFilo;
    RisulPunz perimetro;         // the perimeter being evaluated
    VersoCandidato versoTenuto;  // which candidate it is (of twins, the worst)
    // Whether its beta records its readings (RisulPunz::letture): only for a perimeter the
    // check keeps, so that the searches' other perimeters cost nothing more.
    bool registraLetture = false;
    TerminiResistenza resistenza; // the last ones worked, kept for the next perimeter
    // What the calculation keeps for the column, base and depth above (the geometry they
    // were set from, its perimeters), if it keeps them: whoever changes those sets these
    // anew or clears them.
    FormaPunzonamento* forma = nullptr;
    PerimetriTenuti* perimetri = nullptr;
    Diagnostiche* diagnostiche = nullptr; // the calculation's messages, if it keeps them

    // The column's shape family: a rectangle or a circle, each solid or hollow; else a
    // polygon measured from its outline.
    bool pilastroRettangolare() const { return tipoPilastro == sezRettangolare || tipoPilastro == sezRettangolareCava; }
    bool pilastroCircolare() const { return tipoPilastro == sezCircolare || tipoPilastro == sezCircolareCava; }
};
