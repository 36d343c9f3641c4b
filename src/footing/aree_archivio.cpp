/*
 * Multiplies each direction's stored bar counts by one bar's area, with x at index 0 and y at
 * index 1.
 */
#include "footing/aree_archivio.h"

#include "data/dati_arma_quz.h"
#include "footing/area_barra.h"

std::array<AreeDirezione, 2> areeDaArchivio(const DatiArmaQuz& barre)
{
    std::array<AreeDirezione, 2> aree;
    for (size_t k = 0; k < 2; ++k) {
        const ArmaturaDirezione& a = k == 0 ? barre.armaturaX : barre.armaturaY;
        AreeDirezione& r = aree[k];
        r.areaSup = a.numStaffoni * areaBarra(a.diamStaffoni);
        // Needs areaSup already set: with equal diameters, 5 straight bars and 4 closed
        // stirrup-bars give nine bar areas here.
        r.areaInf = a.numDritti * areaBarra(a.diamDritti) + (barre.staffoniChiusi ? r.areaSup : 0);
    }
    return aree;
}
