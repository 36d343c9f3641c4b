#pragma once
// The method a calculation follows. The configuration file, the results file and the
// results fingerprint keep the number (1 limit states, 0 allowable stresses); it becomes a
// method where one of them is read and a number again where one is written.
#include <cstdint>

enum class MetodoCalcolo : int32_t { tensioniAmmissibili = 0, statiLimite = 1 };

// Any number but 1 reads as allowable stresses, as the calculations took it.
constexpr MetodoCalcolo metodoCalcoloDaNumero(int numero)
{
    return numero == 1 ? MetodoCalcolo::statiLimite : MetodoCalcolo::tensioniAmmissibili;
}
constexpr int numeroMetodoCalcolo(MetodoCalcolo m) { return static_cast<int>(m); }
