#pragma once
// The snapshot one footing calculation starts from, gathered from the job's records: the
// dimensions with their addresses, the column section and its box, the footing material,
// soil data, options and partial factors, the ultimate and service load tables, the seismic
// factors, the socket values and a copy of the bar record.
#include "footing/dati_calcolo.h"
#include "footing/vista_lavoro.h"
#include "foundation/diagnostica.h"

class DatiDime;
class DatiSoll;

// The sizes a calculation gives back, into the job's dimension record.
void scriviDimensioni(const Dimensioni& d, DatiDime& dime);

// A copy of the combinations a load table of the job holds (none for a missing table);
// shears missing from the record are 0.
TabellaCarichi tabellaCarichi(const DatiSoll* tabella);

// Fills the snapshot for a calculation of the job by the method given. false, with its
// message in diagnostiche, when the column section (10379) or the footing material (10386)
// is not in its archive.
bool raccogliDatiCalcolo(const VistaLavoro& lavoro, MetodoCalcolo metodo, uint8_t progetto, DatiCalcolo& d,
                         Diagnostiche& diagnostiche);
