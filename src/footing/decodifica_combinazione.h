#pragma once
// Where one of the combinations a limit-state pass collects comes from.
#include "data/approccio_geotecnico.h"
#include "data/famiglia_carichi.h"

#include <optional>

// The geotechnical approach a code takes its ultimate tables by: Approach 1 in its two
// groups, Approach 2, or none (the D.M. 1996: one table without groups).
using ApproccioTabelle = std::optional<ApproccioGeotecnico>;

// The table, index, approach, group and family of the k-th (1-based) of the collected
// combinations: the first ultimate table's c1, the second's c2 (Approach 1), the seismic.
void decodificaCombinazione(bool sismico, ApproccioTabelle tabelle, int k, int c1, int c2, int& indice,
                            ApproccioGeotecnico& approccio, int& gruppo, FamigliaCarichi& famiglia);
