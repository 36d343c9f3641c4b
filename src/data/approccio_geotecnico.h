#pragma once
// The approach of the geotechnical checks under the NTC: Approach 1 (two groups, A1+M1+R1
// and A2+M2+R2) or Approach 2 (A1+M1+R3). The job record and the results records keep it
// as a number (0 Approach 1, 1 Approach 2); it becomes an approach where one of them is
// read and a number again where one is written.
#include <cstdint>

enum class ApproccioGeotecnico : int32_t {
    nessuno = -1,      // a combination the approaches do not name (the socket's)
    approccio1 = 0,
    approccio2 = 1,
};

// The number is kept as it is, also one no approach has: the checks that refuse it see it.
constexpr ApproccioGeotecnico approccioDaNumero(int32_t numero) { return static_cast<ApproccioGeotecnico>(numero); }
constexpr int32_t numeroApproccio(ApproccioGeotecnico a) { return static_cast<int32_t>(a); }
