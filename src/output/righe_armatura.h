#pragma once
// The report's lines on the footing bars: the groups per direction, the bar-spacing
// checks of a design run and the bent bars.
#include "foundation/metodo_calcolo.h"
#include "foundation/normativa.h"

class DatiArmaQuz;
class DatiDime;
class FileRtf;

struct ContestoArmatura {
    bool progetto = false;   // bars designed by the run, not entered to verify
    MetodoCalcolo metodoCalcolo = MetodoCalcolo::statiLimite;
    Normativa codiceNormativa = normativa::ntc2008;
    int fileArmPunz = 0;     // rows of punching bars
};

void scriviRigheArmatura(FileRtf* doc, const DatiArmaQuz& arma, const DatiDime& dime, const ContestoArmatura& c);
