#pragma once
// The test-side job runner: a job built from a small text description, run through the
// design or verification driver headless with every question answered yes, its work
// folder left in place for inspection.
//
// One item a line, '#' starts a comment. The numbers go into the records as they stand, in
// the records' own units whatever the unit system (cm, kg, kg/cm², kg/m³; the load tables'
// moments kg·m):
//   unita 0|1               the program's unit system, 1 technical units, 0 SI (the one in
//                           force when not given); set before the job is made, as the
//                           configuration is
//   metodo 1|0              limit states or allowable stresses
//   progetto 1|0            design then verify, or verify the stored bars
//   normativa C             codiceNormativa (0 D.M. 1996, 1 NTC 2005, 2 NTC 2008, 3 NTC 2018,
//                           105, 108 ACI 318, 200 CIRSOC 201, 300 NCh 430)
//   approccio A             0 Approach 1, 1 Approach 2
//   pilastro B H            a rectangular column B (along x) by H (along y), made in the
//                           section archive as "BxH" and chosen for the job
//   cerchio R               a circular column of radius R, made as "ØR" and chosen for the job
//   rotazione A             the column turned in plan by A degrees, counter-clockwise
//   impronta 0|1            the overhangs' load read on the trapezoidal cantilever footprint
//   dimensioni As Ad Bs Bg Htot
//   tronco as ad bs bg Hmin a truncated pyramid with this top face and edge height
//   magrone sp st
//   cls RCK                 the footing's concrete of the class with this Rck (MPa), made in
//                           the material archive from the built-in material as the materials
//                           form does, on the job's design code whatever the item's place
//   estero FC ACC           the footing's concrete of a foreign code: f'c (MPa) and the bar
//                           steel type (20-22, 40-45, 60-62), a new archive material with
//                           the defaults of the job's code
//   fct FCT                 that concrete's splitting strength fct (MPa) typed over its
//                           fctd, the lightweight-concrete factor to follow from it
//   gammac G                that concrete's partial factor (the materials form's 1.5 when
//                           not given)
//   terreno phi delta gamma tensAmm
//   tensamm MANO LIMMIN     allowable soil stress typed, and taken as the smaller of the typed
//                           one and the one from the bearing capacity (0|1 each)
//   ridecc 0|1              bearing capacity on the reduced (effective) base
//   coesione C [CU CA]      effective cohesion, undrained cohesion and the base's adhesion
//                           (kg/cm², 0 those not given); a friction angle of 0 makes the
//                           soil undrained
//   falda P GSAT            a water table P below the ground, the saturated unit weight
//   sigtsl 0|1              the allowable soil stress checked by limit states too
//   quota Q                 depth of the footing top below the ground
//   comb T N Mx My Tx Ty    one combination appended to load table T (2 the first ultimate,
//                           3 the second, 4 seismic, 5 rare, 6 frequent, 7 quasi-permanent)
//   sismico 0|1             in a seismic zone
//   kh K Z                  kh of the SLV and the stored factors zc = zq = zg
//   sito LON LAT CAT        a seismic site by its coordinates and soil category (0-4, A-E)
//                           on flat ground (T1): its hazard from the shipped grid at the
//                           record's return periods, the spectrum parameters and the
//                           pseudo-static coefficients with the friction angle of the soil
//                           (give terreno first), stored as the seismic dialogs store them
//   bicchiere 0|1           the footing carries a socket
//   pareti GI GS SI SS      the socket's sides follow the column (after pilastro): gaps
//                           between wall and column and wall thicknesses, at the base and
//                           at the top, as the socket dialog sets them
//   altezze He Hi           the socket's outer height and its hole's depth (cm), its sides
//                           as they are
//   copriferro C            cover of the footing's bars
//   diametri D1 [D2 ...]    the diameters a design may lay in the footing (mm, at most five)
//   ancoraggio L            the leg that ends the straight bottom bars, in diameters
//   barre x|y N D           straight bottom bars of a direction (count, diameter mm)
//   staffoni x|y N D        closed stirrup-bars (top bars) of a direction (count, diameter mm)
//   chiusi 0|1              closed stirrup-bars used
//   piegati x|y N D NF      bent shear bars of a direction, NF of them counted in bending
//   bicch He Hi Aes Ais Bes Bis Aei Aii Bei Bii   the socket's heights and sides (cm), which
//                           then no longer follow the column
//   dxf 0|1                 the DXF of the construction drawing after every calculation
//   sle 0|1                 the service limit-state checks
//   ambiente A              environment: 0 slightly, 1 moderately, 2 very aggressive
//   sensibile 0|1           bars sensitive to corrosion
//   cnr 0|1                 the socket by CNR 10025/84 or CNR 10025/98
//   kn 0|1                  forces and moments of the documents in kN (t), not N (kg)
//
// The run has the program's report writer and construction drawing (no windows): the
// report, the results summary, the bill of bars and the DXF are written as after a design
// in the program.
#include "data/armatura_bicchiere.h"
#include "data/armatura_direzione.h"
#include "forma_prova.h"
#include "footing/risul_bicc.h"
#include "footing/risul_quz.h"
#include "platform/interfaccia_utente.h"
#include "seismic/membri_sismici.h"

#include <functional>
#include <string>
#include <vector>

struct EsitoLavoro {
    bool risultati = false;      // "risult.ris" written
    RisulQuz risul;              // its record, read back
    bool risultatiBicc = false;  // "risultBicc.ris" written
    RisulBicc risulBicc;         // its record, read back
    std::vector<EventoUtente> eventi;
    std::string cartella;        // the job's work folder
    // The job's bars after the run: footing directions x and y, socket directions A and B
    // with the socket's common bars.
    ArmaturaDirezione armatura[2];
    double ancorDritti = 0;      // the leg the straight bottom bars end in, in diameters
    ArmaturaBicchiere barreBicc[2];
    DatiBicc datiBicc;
    MembriSismici sismici;       // the job's seismic values after the run
    std::string riepilogo;       // the text of the results summary "Ris.rtf", when written

    // Whether a box with this text was shown.
    bool mostrato(const std::string& testo) const;
    bool nelRiepilogo(const std::string& testo) const { return riepilogo.find(testo) != std::string::npos; }
};

// The description of a job kept among the tests, tests/shell/<cartella>/<nome>.job; empty
// when there is none.
std::string lavoroDiProva(const std::string& cartella, const std::string& nome);

// Runs the described job in a new job under cartella; the program's own calculators.
// prima, when given, changes the job after its description (the engineer's typing) just
// before the run; dopo sees the job and its report writer once the run is over.
EsitoLavoro eseguiLavoro(const std::string& descrizione, const std::string& cartella,
                         const std::function<void(FormaProva&)>& prima = {},
                         const std::function<void(FormaProva&)>& dopo = {});

// A job of the fault reports as it came, tests/shell/<cartella>/<nome>.job of the source
// tree; empty where there is none.
std::string lavoroRiprodotto(const std::string& cartella, const std::string& nome);
