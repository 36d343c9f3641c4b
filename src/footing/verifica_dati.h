#pragma once
// The check of the job's data that comes before any calculation: a job is open, the first
// ultimate load table holds a combination of some weight, the method suits the design
// code, the materials exist in the archive, the column and its socket stand on the base,
// the footing holds its covers and bottom bars, the ground is not below the footing's base
// and the concrete partial factor is the code's, or the user accepts the one entered.
// The check says what it found; the driver shows its message and asks its question.
#include "footing/vista_lavoro.h"
#include "foundation/diagnostica.h"
#include "foundation/metodo_calcolo.h"

class Materiale;

struct EsitoVerificaDati {
    bool valido = false;         // false: diagnostiche holds the one message that says why
    Diagnostiche diagnostiche;
    // The material's concrete partial factor where the code takes another (valoreNorma > 0):
    // the calculation starts only when the user accepts it (text 10423).
    double gammaC = 0, gammaCNorma = 0;
    bool chiedeGammaC() const { return gammaCNorma > 0; }
};

// The bottom bars the run works on: those it lays (a design, the pre-dimensioning), chosen
// from the job's list of diameters, or those the job holds (a verification).
enum class BarreDelCalcolo { posate, date };

EsitoVerificaDati verificaDatiPerCalcolo(const VistaLavoro& lavoro, int lavoroAperto, MetodoCalcolo metodo,
                                         BarreDelCalcolo barre);

// The footing's and the socket's material of the job, looked up by name in the material
// archive; nullptr when the archive does not hold it.
Materiale* materialeFondazione(const VistaLavoro& lavoro);
Materiale* materialeBicchiere(const VistaLavoro& lavoro);
