#pragma once
// The check of the job's data that comes before any calculation: a job is open, the first
// ultimate load table holds a combination of some weight, the method suits the design
// code, the materials exist in the archive, the ground is not below the footing's base
// and the concrete partial factor is the code's, or the user accepts the one entered.
#include "foundation/metodo_calcolo.h"

class Proprietario;
class Materiale;

// 1 when a calculation may start; 0 after the one message that says why.
int verificaDatiPerCalcolo(const Proprietario& lavoro, int lavoroAperto, MetodoCalcolo metodo);

// The footing's and the socket's material of the job, looked up by name in the material
// archive; nullptr when the archive does not hold it.
Materiale* materialeFondazione(const Proprietario& lavoro);
Materiale* materialeBicchiere(const Proprietario& lavoro);
