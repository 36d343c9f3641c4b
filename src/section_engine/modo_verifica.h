#pragma once
// What a section verification checks against: the reinforcement given (its stirrups'
// resistance, their spacing) or the reinforcement the combinations require (the design and
// the footing's checks).
#include <cstdint>

enum class ModoVerifica : int32_t { armaturaData = 0, armaturaRichiesta = 1 };
