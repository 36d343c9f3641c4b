#pragma once
// The standard a socket is designed and checked by. The job's records keep its number
// (DatiVari::normaBicchiere, the order of the options dialog's buttons).
#include <cstdint>

enum class MetodoBicchiere : int32_t { cnr84 = 0, cnr98 = 1 };   // CNR 10025/84, CNR 10025/98

// One of the two standards; a job holding any other number is refused on reading.
constexpr bool metodoBicchiereNoto(MetodoBicchiere m) { return m == MetodoBicchiere::cnr84 || m == MetodoBicchiere::cnr98; }
constexpr MetodoBicchiere metodoBicchiereDaNumero(int numero) { return static_cast<MetodoBicchiere>(numero); }
constexpr int numeroMetodoBicchiere(MetodoBicchiere m) { return static_cast<int>(m); }
