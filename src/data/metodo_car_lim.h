#pragma once
// The bearing-capacity methods. The job's records keep the number (DatiVari::metodoCarl, the
// order of the options dialog's list); it becomes a method where a record is read.
#include <cstdint>

enum class MetodoCarLim : int32_t { terzaghi = 0, meyerhof = 1, hansen = 2, brinchHansen = 3, vesic = 4, ec7 = 5 };

// A number the records may hold.
constexpr bool metodoCarLimNoto(int numero) { return numero >= 0 && numero <= 5; }
constexpr MetodoCarLim metodoCarLimDaNumero(int numero) { return static_cast<MetodoCarLim>(numero); }
constexpr int numeroMetodoCarLim(MetodoCarLim m) { return static_cast<int>(m); }

// Terzaghi (1943) and Meyerhof (1963): no factors for a sloping ground or a tilted base and
// no load-inclination exponents.
constexpr bool metodoClassico(MetodoCarLim m) { return m == MetodoCarLim::terzaghi || m == MetodoCarLim::meyerhof; }
