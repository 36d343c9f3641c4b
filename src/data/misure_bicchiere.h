#pragma once
// The sizes of a socket (cm) and the finish of its inner faces: what its design and checks
// work on, copied from the job's socket at the calculation command.
#include <cstdint>

struct MisureBicchiere {
    int32_t superfici = 0;       // 0 smooth, 1 rough
    double He = 50, Hi = 50;     // outer height, depth of the pocket
    double Aes = 70, Ais = 50, Bes = 60, Bis = 40; // sides at the top, outer and inner
    double Aei = 80, Aii = 45, Bei = 70, Bii = 35; // sides at the base
    double SpazioSotto = 0;      // space under the column inside the pocket
};
