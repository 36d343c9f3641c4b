#pragma once
// The ductility class of a seismic section: high, low, or none (the footing and the
// allowable-stress check, whose sections follow no ductility rule).
#include <cstdint>

enum class ClasseDuttilita : int32_t { nessuna = -1, alta = 0, bassa = 1 };
