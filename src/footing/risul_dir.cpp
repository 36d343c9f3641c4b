#include "footing/risul_dir.h"

#include "footing/immagine_record.h"

namespace {
template <class V, class R> void campi(V& c, R& r)
{
    c(8, r.areaInf);
    c(16, r.areaSup);
    c(24, r.tensCls);
    c(32, r.tensAcciaio);
    c(40, r.tensAcciaioCompr);
    c(48, r.verPressoflessione);
    c(56, r.taglioFilo);
    c(64, r.sicMin);
    c(72, r.combTaglio);
    c(80, r.taglioFiloMax);
    c(88, r.vEd);
    c(96, r.tensTaglio);
    c(104, r.altezzaUtile);
    c(112, r.verTaglio);
    c(116, r.statoArmTaglio);
    c(120, r.areaTesaMin);
    c(128, r.altezzaUtileTaglio);
    c(136, r.bwTaglio);
    c(144, r.passoStaffeMax);
    c(152, r.deltaTaglio);
    c(160, r.taglioRd2);
    c(168, r.taglioRd1);
    c(176, r.coeffR);
    c(184, r.rhoL);
    c(192, r.coeffK);
    c(200, r.tensCompMedia);
    c(208, r.vMin);
    c(216, r.taglioRdc1);
    c(224, r.taglioRdc2);
    c(232, r.alfaC);
    c(240, r.cotThetaTaglio);
    c(248, r.armTaglioCalc);
    c(256, r.taglioCls);
    c(264, r.combPiegati);
    c(272, r.forzaPiegati);
    c(280, r.armTaglioRich);
    c(292, r.numStaffoni);
    c(296, r.diamStaffoni);
    c(316, r.numDritti);
    c(320, r.diamDritti);
    c(340, r.numTaglio);
    c(344, r.diamTaglio);
    c(360, r.tabTaglio1);
    c(760, r.tabTaglio2);
    c(1168, r.diamPunzonamento);
    c(1176, r.numPunzonamento);
    c(1180, r.latiPunz);
    c(1184, r.tabPunz1);
    c(1584, r.tabPunz2);
    c(1992, r.totPunzonamento);
    c(2000, r.areaPunzSempl);
    c(2008, r.tiro);
    c(2016, r.momentoFilo);
    c(2024, r.idCombFlessione);
    c(2040, r.idCombTaglio);
    c(2052, r.famigliaPiegati);
    c(2056, r.combRibaltamento);
    c(2064, r.krRibaltamento);
    c(2072, r.krRichiesto);
    c(2080, r.rapportoKrMin);
    c(2088, r.idCombRibaltamento);
    c(2104, r.momentoRibaltante);
    c(2112, r.momentiServizio);
    c(2160, r.combServizio);
    c(2184, r.verTensioni);
    c(2200, r.tensServizio);
    c(2224, r.tensMinServizio);
    c(2248, r.verFess);
    c(2264, r.aperturaFess);
    c(2288, r.fessFreq);
    c(2392, r.fessQP);
    c(2496, r.fessRara);
}
}

void RisulDir::azzera()
{
    const double area = areaInf;
    const auto ribaltamento = idCombRibaltamento;
    *this = RisulDir{};
    areaInf = area;
    idCombRibaltamento = ribaltamento;
    verPressoflessione = -1000;
}

void RisulDir::scriviIn(uint8_t* p) const
{
    ScriviImmagine s(p);
    campi(s, *this);
}

void RisulDir::leggiDa(const uint8_t* p)
{
    LeggiImmagine l(p);
    campi(l, *this);
}
