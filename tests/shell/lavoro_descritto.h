#pragma once
// The test-side job runner: a job built from a small text description, run through the
// design or verification driver headless with every question answered yes, its work
// folder left in place for inspection.
//
// One item a line, '#' starts a comment:
//   metodo 1|0              limit states or allowable stresses
//   progetto 1|0            design then verify, or verify the stored bars
//   normativa C             codiceNormativa (0 D.M. 1996, 1 NTC 2005, 2 NTC 2008, 3 NTC 2018)
//   approccio A             0 Approach 1, 1 Approach 2
//   dimensioni As Ad Bs Bg Htot
//   tronco as ad bs bg Hmin a truncated pyramid with this top face and edge height
//   magrone sp st
//   terreno phi delta gamma tensAmm
//   quota Q                 depth of the footing top below the ground
//   comb T N Mx My Tx Ty    one combination appended to load table T (2 the first ultimate)
//   sismico 0|1             in a seismic zone
//   bicchiere 0|1           the footing carries a socket
//   barre x|y N D           straight bottom bars of a direction (count, diameter mm)
//   dxf 0|1                 the DXF of the construction drawing after every calculation
//   sle 0|1                 the service checks (load tables 5 rare, 6 frequent, 7 quasi-permanent)
//
// The run has the program's report writer and construction drawing (no windows): the
// report, the results summary, the bill of bars and the DXF are written as after a design
// in the program.
#include "forma_prova.h"
#include "footing/risul_bicc.h"
#include "footing/risul_quz.h"
#include "platform/interfaccia_utente.h"

#include <functional>
#include <string>
#include <vector>

class OutQuzetRtf;

struct EsitoLavoro {
    bool risultati = false;      // "risult.ris" written
    RisulQuz risul;              // its record, read back
    bool risultatiBicc = false;  // "risultBicc.ris" written
    RisulBicc risulBicc;         // its record, read back
    std::vector<EventoUtente> eventi;
    std::string cartella;        // the job's work folder
};

// Runs the described job in a new job under cartella; the program's own calculators.
// dopo, when given, gets the job's report writer after the calculation, with the job open.
EsitoLavoro eseguiLavoro(const std::string& descrizione, const std::string& cartella,
                         const std::function<void(OutQuzetRtf&)>& dopo = {});
