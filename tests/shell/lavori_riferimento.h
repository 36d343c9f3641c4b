#pragma once
// The reference jobs: small jobs run end to end through the design driver, with the
// numbers the program gives (compared field by field by the tests) and the values worked
// independently by hand that the validation report sets beside them.
//
// Units: kg, cm; moments kg·cm; stresses kg/cm².
#include "lavoro_descritto.h"

#include <array>
#include <string>
#include <vector>

// One key result checked against a value worked independently of the program.
struct ControlloIndipendente {
    const char* grandezza;                      // what is compared, with its unit
    double (*programma)(const EsitoLavoro&);    // the program's value in the run
    double valore;                              // the independent value
    const char* calcolo;                        // how it was worked, and from what
    double scarto = 0;                          // relative gap allowed, 0: scartoAmmesso
};

struct Riferimento {
    const char* nome;
    const char* lavoro;
    int testoFinale;                     // a box the run shows
    std::array<double, 4> vertici;       // soil stresses at the corners (kg/cm²)
    double momento[2];                   // face moment, directions x and y
    double areaInf[2];                   // bottom bar area (cm²)
    int dritti[2];                       // straight bottom bars, all Ø10
    double sicurezza[2];                 // limit states: smallest safety factor
    const char* descrizione;             // what the job exercises
    std::vector<ControlloIndipendente> controlli;
};

const std::vector<Riferimento>& lavoriRiferimento();

// A limit-state job with the service checks and a combination in each service table
// (rare, frequent, quasi-permanent): its report prints the service blocks.
extern const char* const lavoroServizio;
// An ACI 318-08 footing (foreign code 108), verified by limit states.
extern const char* const lavoroEstero;

// One run whose documents are kept: a reference job or the service-check job in one unit
// system, with the construction drawing's DXF.
struct LavoroDocumenti {
    std::string cartella;      // "<job>/<unit system>": "ntc_2018/si", "servizio/tecniche"
    std::string descrizione;
};

// Every reference job, the service-check job and the jobs of the further roads
// (lavori_strade.h), each in SI and in technical units.
std::vector<LavoroDocumenti> lavoriDocumenti();

// The largest relative gap allowed between a key result and its independent value: the
// hand values are worked to five or six significant digits.
constexpr double scartoAmmesso = 1e-4;
