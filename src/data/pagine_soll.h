#pragma once
// Which load tables the loads dialog shows, in which order and under which titles: the
// choice follows the calculation method, the design code, the geotechnical approach, the
// service checks and whether the site lies in a seismic zone.
#include "data/approccio_geotecnico.h"
#include "foundation/metodo_calcolo.h"
#include "foundation/normativa.h"

struct PagineSoll {
    static constexpr int numeroPagine = 6;
    int tabella[numeroPagine] = {-1, -1, -1, -1, -1, -1};   // index into the job's tables
    int titolo[numeroPagine] = {};                          // text numbers, 0 when unused
    bool nascondiImportaComb = false;   // no import from Trevalin files
    int conteggio() const;
};

PagineSoll pagineSollecitazioni(MetodoCalcolo metodo, Normativa codiceNormativa, ApproccioGeotecnico approccio,
                                bool verificheSLE, bool inZonaSismica);
