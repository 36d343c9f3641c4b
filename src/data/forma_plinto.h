#pragma once
// The shape of a footing. The job record keeps it as a number (0 parallelepiped, 1
// truncated pyramid); the calculation's snapshot takes it as a shape where it is made
// from the record, and compares it only with the two names below.
#include <cstdint>

enum class FormaPlinto : int32_t { parallelepipedo = 0, troncoPiramide = 1 };

// The number is kept as it is, also one no shape has: the checks that refuse it see it.
constexpr FormaPlinto formaPlintoDaNumero(int32_t numero) { return static_cast<FormaPlinto>(numero); }
constexpr int32_t numeroFormaPlinto(FormaPlinto f) { return static_cast<int32_t>(f); }
