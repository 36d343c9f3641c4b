#pragma once
// The shape of a footing. The job record and the DOS job keep it as a number (0
// parallelepiped, 1 truncated pyramid); it becomes a shape where one of them is read and a
// number again where the record is written, and is compared only with the two names below.
#include <cstdint>

enum class FormaPlinto : int32_t { parallelepipedo = 0, troncoPiramide = 1 };

// The number is kept as it is, also one no shape has: the checks that refuse it see it.
constexpr FormaPlinto formaPlintoDaNumero(int32_t numero) { return static_cast<FormaPlinto>(numero); }
constexpr int32_t numeroFormaPlinto(FormaPlinto f) { return static_cast<int32_t>(f); }
