#pragma once
// The family of a load table: which table a combination comes from, and so which partial
// factors its own weights take and how the report names it. The results records and the
// per-combination results files keep it as a number (their layouts fix 1, 2-4, 5, 100); it
// becomes a family where a record is read and a number again where one is written.
#include <cstdint>

enum class FamigliaCarichi : int32_t {
    nessuna = 0,              // a record slot no combination has filled
    slu = 1,                  // ultimate limit state
    sleRara = 2,              // service states: rare,
    sleFrequente = 3,         // frequent
    sleQuasiPermanente = 4,   // and quasi-permanent
    ta = 5,                   // allowable stresses
    slv = 100,                // seismic (life-safety) limit state
};
