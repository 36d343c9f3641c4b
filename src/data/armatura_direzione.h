#pragma once
// The bars placed in one direction of the footing, in four groups: shaped stirrups,
// straight bottom bars, bent shear bars and bent punching bars. Diameters in mm.
#include <cstdint>

class FileBin;

struct ArmaturaDirezione {
    static constexpr int dimensioneFile = 4864;

    int extraStaffoni = 0;
    int numStaffoni = 0;
    double diamStaffoni = 10;
    double tabStaffoni[100] = {};

    int extraDritti = 0;
    int numDritti = 0;
    double diamDritti = 10;
    double tabDritti[100] = {};

    int extraTaglio = 0;
    int numTaglio = 0;
    int numTaglioFlex = 0;         // bent shear bars that also count in bending
    int numPunzFlex = 0;           // bent punching bars that also count in bending
    double diamTaglio = 10;
    double tabTaglio1[50] = {};    // bend positions over the two overhangs, from the design
    double tabTaglio2[50] = {};
    double tabTaglio3[100] = {};

    int extraPunz = 0;
    double diamPunzonamento = 10;
    int numPunzonamento = 0;       // per row
    double tabPunz1[50] = {};      // row distances, from the design
    double tabPunz2[50] = {};
    double tabPunz3[100] = {};

    int extraFine = 0;

    void azzera() { *this = ArmaturaDirezione(); }
    // The 4,864-byte block; the two bending counts are not part of it.
    void scrivi(FileBin& f) const;
    void leggi(FileBin& f);
    // Counts that index the tables lie within them.
    bool contiValidi() const;
};
