#pragma once
// The analysed section turned by an angle about its centroid: the outline and the bars in
// that frame, with the extremes the strain planes of the ultimate states pivot on.
#include "foundation/punto2d.h"

#include <cstdint>
#include <vector>

struct SezioneRuotata {
    double theta = 0;
    std::vector<Punto2D> vertici, ferri;
    // The points of the two lists, as the outline functions take them.
    std::vector<Punto2D*> pVertici, pFerri;
    // The extremes of the outline and of the bars (1000000 and -1000000 without bars).
    double yMin = 0, yMax = 0, yMinFerri = 0, yMaxFerri = 0;
    double altezza = 0;
    // A number of the points as ruotaSezioneIn last wrote them, given once in the process
    // (0: none written): what is worked from the outline may be kept under it.
    uint64_t forma = 0;

    // The level of the tension pivot of the domain: the lowest bar, the bottom fibre
    // without bars.
    double yTeso() const { return ferri.empty() ? yMin : yMinFerri; }

    SezioneRuotata() = default;
    // The pointers point into the section's own lists: it moves, it is not copied.
    SezioneRuotata(SezioneRuotata&&) = default;
    SezioneRuotata& operator=(SezioneRuotata&&) = default;
    SezioneRuotata(const SezioneRuotata&) = delete;
    SezioneRuotata& operator=(const SezioneRuotata&) = delete;
};

// The outline of n points and the nFerri bars turned by theta about (xc, yc).
SezioneRuotata sezioneRuotata(int n, const Punto2D* const* contorno, int nFerri,
                              const Punto2D* const* ferri, double xc, double yc, double theta);
// The same into s, whose room it reuses: a search turning the section to many angles
// allocates once.
void ruotaSezioneIn(int n, const Punto2D* const* contorno, int nFerri, const Punto2D* const* ferri,
                    double xc, double yc, double theta, SezioneRuotata& s);
