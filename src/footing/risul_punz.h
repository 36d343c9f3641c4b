#pragma once
// One control perimeter of the detailed punching check (mm, N, N·mm, MPa): a 200-byte
// block of the footing results image.
#include "data/approccio_geotecnico.h"
#include "data/famiglia_carichi.h"
#include "footing/campo_nominato.h"
#include "footing/letture_beta.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class RisulPunz {
public:
    static constexpr size_t dimensione = 200;

    // Clears the values; beta, W1 and W2 become 1. The combination's family, approach and
    // group are kept.
    void azzera();
    // Takes the values (not the combination) of another perimeter, with its readings of beta.
    void copiaValori(const RisulPunz& da);
    void scriviIn(uint8_t* p) const;
    void leggiDa(const uint8_t* p);
    // Every field by name and value, in the order of the image.
    CampiNominati campiNominati() const;

    int32_t comb = 0;       // 1-based governing combination
    FamigliaCarichi famiglia = FamigliaCarichi::nessuna;
    ApproccioGeotecnico approccio = ApproccioGeotecnico::approccio1;
    int32_t gruppo = 0;
    double vEd = 0;         // vertical action of the column (N)
    // Mx, My of the column (N·mm) in the check's frame: the column's own, turned for an edge
    // or corner column into the frame of the edge (x along it, the base towards +y).
    std::array<double, 2> mEd = {};
    int32_t posizione = 0;  // where the column stands against the base (PosizionePilastro)
    double u = 0;           // perimeter length
    // u* of an edge or corner column (0 = not used); u0 keeps u1*, whose beta it takes.
    double uRidotto = 0;
    // Of the part inside the base, in the check's frame, whose origin is the column's
    // centroid; u0 keeps u1's.
    std::array<double, 2> baricentro = {};
    double area = 0;        // enclosed by that part (mm²)
    double vEdRid = 0;      // VEd less the soil reaction inside the perimeter
    double beta = 0;        // eccentricity amplification
    // k and W of eq. 6.39 along c1 and c2 (-1: beta takes no term there). For an edge or
    // corner column off its edges k is the edge reading's, and W (the perimeter's own) is
    // kept on every axis either of its two readings takes a term on.
    std::array<double, 2> k12 = {};
    std::array<double, 2> w12 = {};
    double kEcc = 0;
    double uBeta = 0;       // u0: the length of the basic perimeter u1 its beta comes from
    double cRdc = 0;
    double vMin = 0;
    double aSuD = 0;        // distance of the perimeter from the column over d
    double vEdTens = 0;     // beta VEd,rid / (u d)
    double resistenza = 0;  // vRd,c (vRd,max for u0)
    double rapporto = 0;    // vEd / resistance

    // Not in the image: the readings of beta the check weighed for this perimeter (u0 keeps
    // u1's), which the results keep beside the image (letture_registrate).
    LettureBeta letture;
    // u0: the lengths it weighed for a column off its near edges (none where it is one).
    std::vector<TermineU0> terminiU0;
};
