#pragma once
// Whether a run evaluates a load table.
#include "footing/dati_calcolo.h"

// Whether the run evaluates at least one combination of the table: one not empty
// (CalcArmaQuzeto::combinazioneVuota).
bool tabellaValutata(const TabellaCarichi& t);
