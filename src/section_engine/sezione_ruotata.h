#pragma once
// The analysed section turned by an angle about its centroid: the outline and the bars in
// that frame, with the extremes the strain planes of the ultimate states pivot on, and the
// widths of the strips its height is divided into, worked out as they are first asked for.
#include "foundation/diagnostica.h"
#include "foundation/punto2d.h"

#include <vector>

struct SezioneRuotata {
    double theta = 0;
    std::vector<Punto2D> vertici, ferri;
    // The points of the two lists, as the outline functions take them.
    std::vector<Punto2D*> pVertici, pFerri;
    // The extremes of the outline and of the bars (1000000 and -1000000 without bars).
    double yMin = 0, yMax = 0, yMinFerri = 0, yMaxFerri = 0;
    double altezza = 0;

    // The level of the tension pivot of the domain: the lowest bar, the bottom fibre
    // without bars.
    double yTeso() const { return ferri.empty() ? yMin : yMinFerri; }

    // The height divided into strisce equal strips from yMin: the widths of another division
    // asked for before are dropped.
    void dividi(int strisce);
    // Width and centre of strip i of the division, at its level y, as calcB gives them; the
    // faults of the widths go into diagnostiche when given.
    void striscia(int i, double y, double& b, double& xc, Diagnostiche* diagnostiche)
    {
        if (strisce_ <= 0) {
            calcola(y, b, xc, diagnostiche);
            return;
        }
        const size_t k = static_cast<size_t>(i);
        if (!pronta_[k]) {
            calcola(y, larghezze_[k], centri_[k], diagnostiche);
            pronta_[k] = 1;
        }
        b = larghezze_[k];
        xc = centri_[k];
    }

    SezioneRuotata() = default;
    // The pointers point into the section's own lists: it moves, it is not copied.
    SezioneRuotata(SezioneRuotata&&) = default;
    SezioneRuotata& operator=(SezioneRuotata&&) = default;
    SezioneRuotata(const SezioneRuotata&) = delete;
    SezioneRuotata& operator=(const SezioneRuotata&) = delete;

private:
    friend void ruotaSezioneIn(int, const Punto2D* const*, int, const Punto2D* const*, double, double, double,
                               SezioneRuotata&);
    void calcola(double y, double& b, double& xc, Diagnostiche* diagnostiche) const;
    // The strips of the widths kept (0: none, every width worked out afresh) and the widths.
    int strisce_ = 0;
    std::vector<double> larghezze_, centri_;
    std::vector<char> pronta_;
};

// The outline of n points and the nFerri bars turned by theta about (xc, yc).
SezioneRuotata sezioneRuotata(int n, const Punto2D* const* contorno, int nFerri,
                              const Punto2D* const* ferri, double xc, double yc, double theta);
// The same into s, whose room it reuses: a search turning the section to many angles
// allocates once.
void ruotaSezioneIn(int n, const Punto2D* const* contorno, int nFerri, const Punto2D* const* ferri,
                    double xc, double yc, double theta, SezioneRuotata& s);
