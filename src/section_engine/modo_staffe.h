#pragma once
// The stirrup rules a section check applies: the seismic ones of ductile members (the
// spacing of held bars for the ties of columns, cot theta 1 for beams, the shear raising the
// first face's minimum area), only the last of them, or none (what every caller asks).
#include <cstdint>

enum class ModoStaffe : int32_t { sismiche = 1, soloMinimoTaglio = 2, ordinarie = 3 };
