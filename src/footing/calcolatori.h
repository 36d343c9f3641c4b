#pragma once
// The calculators the drivers hand a job to, reached through one table so that the
// drivers run headless in tests with recorders in their place.
#include "data/famiglia_carichi.h"
#include "data/metodo_bicchiere.h"
#include "footing/dati_calcolo.h"
#include "footing/file_combinazioni.h"
#include "data/misure_bicchiere.h"
#include "footing/risul_bicc.h"
#include "footing/risul_quz.h"
#include "foundation/diagnostica.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>


// What a pass of the reinforcement calculator gives back: its code (negative when it
// failed), the results record (moved out of the pass: the last pass's is the run's) and the
// bar record as the pass left them, the per-combination files it made, and what it has to
// tell the user, in order.
struct PassoArmatura {
    int esito = 0;
    RisulQuz risul;
    DatiArmaQuz barre{nullptr};
    FileRisultatiCombinazioni file;
    Diagnostiche diagnostiche;
};

// The passes of the footing reinforcement calculator the design driver runs, each on the
// bar record the driver hands it (the job's, or with the bars of the design pass before).
// Each pass starts new results, with the few values of the pass before that it takes
// (footing/consegna_risultati.h), which the passes hand on among themselves.
class PassiArmatura {
public:
    virtual ~PassiArmatura() = default;
    // Limit states: design flag, given bottom areas (cm², 0 none), verification flag.
    virtual PassoArmatura calcolaSL(const DatiArmaQuz& barre, int progetto, double areaX, double areaY,
                                    int verifica) = 0;
    // Allowable stresses: design flag, verification flag.
    virtual PassoArmatura calcolaTA(const DatiArmaQuz& barre, int progetto, int verifica) = 0;
};

// The load combinations the socket is designed for, one entry per combination: the family
// of its table, index in its own table, the actions and the multiplier of the actions.
struct CombinazioniBicchiere {
    std::vector<FamigliaCarichi> famiglia;
    std::vector<int> indice;
    std::vector<double> N, Mx, My, Tx, Ty, moltiplicatore;
    int n() const { return static_cast<int>(N.size()); }
};

// What the socket design works on, copied from the job at the command.
struct DatiProgettoBicchiere {
    // The socket material, in the archive the command looked it up in; read only.
    const Materiale* materiale = nullptr;
    // The job's bar record: the socket's diameters, cover and spacings; in a verification
    // the bar groups the results below start with.
    DatiArmaQuz barre{nullptr};
    MisureBicchiere bicchiere;
    // The results the run starts from: the concrete volume and, to be checked, the stored
    // bar groups.
    RisulBicc risultati;
    // CNR 10025/84 coefficients, environment class and bar sensitivity of the job's options.
    double alfa = 0, alfa1 = 0, alfa2 = 0;
    int32_t ambiente = 0, sensibArma = 0;
    // The section engine names its internal faults (the program folder holds the marker).
    bool avvisiInterni = false;
    MetodoCalcolo metodo = MetodoCalcolo::statiLimite;
    MetodoBicchiere metodoBicchiere = MetodoBicchiere::cnr84;
    Normativa normativa = normativa::dm1996;
    double Htot = 0;
    double ingPilX = 0, ingPilY = 0;
    CombinazioniBicchiere combinazioni;
    // 1: check the bar groups the results already hold (the job's stored bars) instead of
    // designing them.
    int soloVerifica = 0;
};

// What the socket design gives back: 1 designed (or checked), 0 not designable (the
// results kept for the report), -1 when it could not run; the results, and what it has to
// tell the user.
struct EsitoBicchiere {
    int esito = 1;
    RisulBicc risul;
    Diagnostiche diagnostiche;
};

struct Calcolatori {
    std::function<std::unique_ptr<PassiArmatura>(const DatiCalcolo& dati)> armatura;
    // Sizes the footing with the fixed dimensions the user confirmed and gives the sizes
    // back. Its messages go into the list, for the driver to show.
    std::function<EsitoPredimensionamento(const DatiCalcolo& dati, const DimensioniFisse& dimFisse,
                                          Diagnostiche& diagnostiche)>
        predimensiona;
    // Designs the socket, or checks the bars its starting results hold.
    std::function<EsitoBicchiere(const DatiProgettoBicchiere& dati)> progettaBicchiere;
};

// The table in use; the program's own calculators until something else is installed.
Calcolatori& calcolatori();
// The program's own calculators.
Calcolatori calcolatoriProgramma();
