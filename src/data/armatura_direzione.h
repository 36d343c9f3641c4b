#pragma once
// The bars placed in one direction of the footing, in four groups: shaped stirrups,
// straight bottom bars, bent shear bars and bent punching bars. Diameters in mm.
#include <cstdint>

class FileBin;

struct ArmaturaDirezione {
    static constexpr int dimensioneFile = 4864;
    // The most bars of one group of a direction: a design that needs more stirrup-bars or
    // straight bars refuses ("Troppe barre"), so every job it saves opens again.
    static constexpr int maxBarre = 1000;

    // Each group's mark and cut length are left by the construction drawing; the length
    // is one bar's for stirrups and straight bars, all the direction's bars of the group
    // for bent bars.
    int posStaffoni = 0;
    int numStaffoni = 0;
    double diamStaffoni = 10;
    double lungStaffoni = 0;
    double tabStaffoni[99] = {};

    int posDritti = 0;
    int numDritti = 0;
    double diamDritti = 10;
    double lungDritti = 0;
    double tabDritti[99] = {};

    int posPiegTaglio = 0;
    int numTaglio = 0;
    int numTaglioFlex = 0;         // bent shear bars that also count in bending
    int numPunzFlex = 0;           // bent punching bars that also count in bending
    double diamTaglio = 10;
    double tabTaglio1[50] = {};    // bend positions over the two overhangs, from the design
    double tabTaglio2[50] = {};
    double lungPiegTaglio = 0;
    double tabTaglio3[99] = {};

    int posPiegPunz = 0;
    double diamPunzonamento = 10;
    int numPunzonamento = 0;       // per row
    double tabPunz1[50] = {};      // row distances, from the design
    double tabPunz2[50] = {};
    double lungPiegPunz = 0;
    double tabPunz3[99] = {};

    // The smallest count of the bottom layer the last bar design used; never saved.
    int extraFine = 0;

    void azzera() { *this = ArmaturaDirezione(); }
    // The 4,864-byte block; the two bending counts are not part of it.
    void scrivi(FileBin& f) const;
    void leggi(FileBin& f);
    // Counts that index the tables lie within them.
    bool contiValidi() const;
};
