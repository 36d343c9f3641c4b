#pragma once
// The turned sections a domain search asks for, kept: the searches of one section turn it
// to the same few angles over and over (every combination starts at 0 and pi), and a
// section kept keeps the strip widths worked out on it. Each is kept with what it was
// turned from (outline, bars, centre and angle, bit for bit: a coordinate of -0 is not
// taken for 0), so that a section whose bars or outline moved is turned afresh.
#include "section_engine/contorno_tenuto.h"
#include "section_engine/sezione_ruotata.h"

#include <array>

class SezioniRuotate {
public:
    static constexpr int capienza = 8;

    // The place of the outline of n points and the nFerri bars turned by theta about
    // (xc, yc): that of the same section kept, or the oldest place turned now, which sets
    // *nuova.
    int ruota(int n, const Punto2D* const* contorno, int nFerri, const Punto2D* const* ferri, double xc,
              double yc, double theta, bool* nuova);
    SezioneRuotata& operator[](int k) { return voci[static_cast<size_t>(k)].sezione; }

private:
    struct Voce {
        bool usata = false;
        double theta = 0, xc = 0, yc = 0;
        ContornoTenuto contorno, ferri;   // as given
        SezioneRuotata sezione;
    };
    std::array<Voce, capienza> voci;
    int prossima = 0;
};
