/*
 * Works out punching row positions per direction into a separate value, which scriviIn later
 * copies into the results.
 */
#include "footing/posizioni_punzonamento.h"

#include "footing/risul_quz.h"

#include <algorithm>

void posizioniFile(double mezzoPilastro, int file, double dP, double* tab1, double* tab2)
{
    // dP is in mm: 0.05 dP and 0.075 dP are half and three quarters of the depth in cm.
    std::fill(tab1, tab1 + 50, 0.0);
    std::fill(tab2, tab2 + 50, 0.0);
    // Rows past the 50 the tables hold are dropped. With mezzoPilastro 20 and dP 400 the rows fall
    // at 40, 70, 100 cm.
    for (int i = 0; i < std::min(file, 50); ++i)
        tab1[i] = tab2[i] = mezzoPilastro + 0.05 * dP + i * 0.075 * dP;
}

PosizioniPunz posizioniPunzonamento(const RisulQuz& r, double ingPilX, double ingPilY)
{
    PosizioniPunz p;
    for (size_t k = 0; k < 2; ++k) {
        p.posate[k] = (k == 0 ? r.risulDirX : r.risulDirY).numPunzonamento != 0;
        if (p.posate[k])
            posizioniFile((k == 0 ? ingPilX : ingPilY) / 2, r.nFilePunz, r.dPunz, p.tab1[k].data(), p.tab2[k].data());
    }
    return p;
}

void PosizioniPunz::scriviIn(RisulQuz& r) const
{
    for (size_t k = 0; k < 2; ++k) {
        // Skipping here keeps the all-zero tables of a direction without bars from overwriting the
        // positions r already has.
        if (!posate[k])
            continue;
        RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
        d.tabPunz1 = tab1[k];
        d.tabPunz2 = tab2[k];
    }
}
