/*
 * Stores and restores the results of one footing direction as a fixed block of bytes, names its
 * fields for listing, and resets them between calculations. Writing, reading and listing all run
 * the same offset table, campi, each with its own visitor. The table follows the block and not the
 * order of the class members, because some later quantities sit in slots between older ones.
 * Resetting is separate from the table and works on the whole object, apart from two values it
 * carries over.
 */
#include "footing/risul_dir.h"

#include "footing/immagine_record.h"

namespace {
template <class V, class R> void campi(V& c, R& r)
{
    // Declared last in the class but first in the block, so a listing begins with it.
    c(0, CAMPO(r.tiroServizio));
    c(8, CAMPO(r.areaInf));
    c(16, CAMPO(r.areaSup));
    c(24, CAMPO(r.tensCls));
    c(32, CAMPO(r.tensAcciaio));
    c(40, CAMPO(r.tensAcciaioCompr));
    c(48, CAMPO(r.verPressoflessione));
    c(56, CAMPO(r.taglioFilo));
    c(64, CAMPO(r.sicMin));
    c(72, CAMPO(r.combTaglio));
    c(76, CAMPO(r.taglioADistanza));
    c(80, CAMPO(r.taglioFiloMax));
    c(88, CAMPO(r.vEd));
    c(96, CAMPO(r.tensTaglio));
    c(104, CAMPO(r.altezzaUtile));
    c(112, CAMPO(r.verTaglio));
    c(116, CAMPO(r.statoArmTaglio));
    c(120, CAMPO(r.areaTesaMin));
    c(128, CAMPO(r.altezzaUtileTaglio));
    c(136, CAMPO(r.bwTaglio));
    c(144, CAMPO(r.passoStaffeMax));
    c(152, CAMPO(r.deltaTaglio));
    c(160, CAMPO(r.taglioRd2));
    c(168, CAMPO(r.taglioRd1));
    c(176, CAMPO(r.coeffR));
    c(184, CAMPO(r.rhoL));
    c(192, CAMPO(r.coeffK));
    c(200, CAMPO(r.tensCompMedia));
    c(208, CAMPO(r.vMin));
    c(216, CAMPO(r.taglioRdc1));
    c(224, CAMPO(r.taglioRdc2));
    c(232, CAMPO(r.alfaC));
    c(240, CAMPO(r.cotThetaTaglio));
    c(248, CAMPO(r.armTaglioCalc));
    c(256, CAMPO(r.taglioCls));
    c(264, CAMPO(r.combPiegati));
    c(272, CAMPO(r.forzaPiegati));
    c(280, CAMPO(r.armTaglioRich));
    c(288, CAMPO(r.esitoNegativo));
    c(292, CAMPO(r.numStaffoni));
    c(296, CAMPO(r.diamStaffoni));
    // This identifier has the 12 bytes from 304 to 315, since numDritti follows at 316.
    c(304, CAMPO(r.idCombNegativo));
    c(316, CAMPO(r.numDritti));
    c(320, CAMPO(r.diamDritti));
    c(328, CAMPO(r.momentoNegativo));
    c(336, CAMPO(r.combNegativo));
    c(340, CAMPO(r.numTaglio));
    c(344, CAMPO(r.diamTaglio));
    c(352, CAMPO(r.sicNegativo));
    // Fifty doubles take 400 bytes, so 360 + 400 = 760 is where the second table starts; a longer
    // array would run into it.
    c(360, CAMPO(r.tabTaglio1));
    c(760, CAMPO(r.tabTaglio2));
    c(1160, CAMPO(r.latoNegativo));
    c(1168, CAMPO(r.diamPunzonamento));
    c(1176, CAMPO(r.numPunzonamento));
    c(1180, CAMPO(r.latiPunz));
    c(1184, CAMPO(r.tabPunz1));
    c(1584, CAMPO(r.tabPunz2));
    c(1984, CAMPO(r.tensClsNegativo));
    c(1992, CAMPO(r.totPunzonamento));
    c(2000, CAMPO(r.areaPunzSempl));
    c(2008, CAMPO(r.tiro));
    c(2016, CAMPO(r.momentoFilo));
    c(2024, CAMPO(r.idCombFlessione));
    c(2040, CAMPO(r.idCombTaglio));
    c(2052, CAMPO(r.famigliaPiegati));
    c(2056, CAMPO(r.combRibaltamento));
    c(2064, CAMPO(r.krRibaltamento));
    c(2072, CAMPO(r.krRichiesto));
    c(2080, CAMPO(r.rapportoKrMin));
    c(2088, CAMPO(r.idCombRibaltamento));
    c(2104, CAMPO(r.momentoRibaltante));
    c(2112, CAMPO(r.momentiServizio));
    c(2160, CAMPO(r.combServizio));
    c(2184, CAMPO(r.verTensioni));
    c(2200, CAMPO(r.tensServizio));
    c(2224, CAMPO(r.tensMinServizio));
    c(2248, CAMPO(r.verFess));
    c(2264, CAMPO(r.aperturaFess));
    c(2288, CAMPO(r.fessFreq));
    c(2392, CAMPO(r.fessQP));
    // Thirteen doubles take 104 bytes, and 2496 + 104 = 2600 ends the block with no room after it.
    c(2496, CAMPO(r.fessRara));
}
}

void RisulDir::azzera()
{
    // Both values must be copied out first, because the assignment below replaces the whole object
    // with defaults.
    const double area = areaInf;
    const auto ribaltamento = idCombRibaltamento;
    *this = RisulDir{};
    areaInf = area;
    idCombRibaltamento = ribaltamento;
    // Under limit states 0 means a safety factor below 1, so a reset flag left at the default 0
    // would look like a failed check.
    verPressoflessione = -1000;
}

// Inlined whole, the writer knows every field's offset and each gap is a store of zeros.
[[gnu::flatten]] void RisulDir::scriviIn(uint8_t* p) const
{
    ScriviImmagine s(p);
    campi(s, *this);
    s.fino(dimensione);
}

// Needs dimensione readable bytes at p; the two values that azzera preserves are overwritten here
// like the others.
void RisulDir::leggiDa(const uint8_t* p)
{
    LeggiImmagine l(p);
    campi(l, *this);
}

CampiNominati RisulDir::campiNominati() const
{
    CampiNominati v;
    ElencaCampi e(v);
    campi(e, *this);
    return v;
}
