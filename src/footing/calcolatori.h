#pragma once
// The calculators the drivers hand a job to, reached through one table so that the
// drivers run headless in tests with recorders in their place.
#include "data/famiglia_carichi.h"
#include "data/metodo_bicchiere.h"
#include "footing/dati_calcolo.h"
#include "footing/risul_quz.h"
#include "foundation/diagnostica.h"

#include <functional>
#include <memory>
#include <vector>

class BicchiereElemQuze;
class DatiSismici2;
class DatiVari;
class Proprietario;
class RisulBicc;

// What a pass of the reinforcement calculator gives back: its code (negative when it
// failed), the results record and the bar record as the pass left them, and what it has
// to tell the user, in order.
struct PassoArmatura {
    int esito = 0;
    RisulQuz risul;
    DatiArmaQuz barre{nullptr};
    Diagnostiche diagnostiche;
};

// The passes of the footing reinforcement calculator the design driver runs, each on the
// bar record the driver hands it (the job's, or with the bars of the design pass before).
// The results record carries on from pass to pass within one calculator.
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

struct DatiProgettoBicchiere {
    Materiale* materiale = nullptr;
    DatiArmaQuz* datiArma = nullptr;
    BicchiereElemQuze* bicchiere = nullptr;
    const DatiVari* datiVari = nullptr;
    const DatiSismici2* datiSismici = nullptr;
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

struct Calcolatori {
    std::function<std::unique_ptr<PassiArmatura>(Proprietario* form, const DatiCalcolo& dati)> armatura;
    // Sizes the footing and gives the sizes back. Its messages go into the list, for the
    // driver to show.
    std::function<EsitoPredimensionamento(Proprietario* form, const DatiCalcolo& dati,
                                          Diagnostiche& diagnostiche)>
        predimensiona;
    // Designs the socket into the results record, or checks the bars it holds: 1 done, 0
    // not designable (the results are kept for the report), -1 when the job has no socket.
    std::function<int(Proprietario* form, const DatiProgettoBicchiere& dati, RisulBicc& risul,
                      Diagnostiche& diagnostiche)>
        progettaBicchiere;
};

// The table in use; the program's own calculators until something else is installed.
Calcolatori& calcolatori();
// The program's own calculators.
Calcolatori calcolatoriProgramma();
