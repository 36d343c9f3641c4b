// The NTC and Eurocode shear of a combination in the engine: its geometry, material,
// forces and options go to taglioNtc, its outcome to the work values the stirrup,
// torsion and outcome rules share, and the governing values to the record.
#include "section_engine/calc_sl.h"

#include "foundation/testi.h"
#include "sections/risul_sez2.h"

#include <algorithm>

void CalcSl::calcTaglioNTC2008(double n)
{
    const MaterialeSezione& m = *materiale;
    const GeometriaTaglio g{dTaglio, bwTaglio, risul->areaSezione};
    const MaterialeTaglio mt{m.fck, m.fcd, m.gammaC, m.fyd, m.fywd};
    const ForzeTaglio f{taglioSd, n, areaTesaTaglioComb, nIntersezioniAsseLav > 0};
    const RisultatoTaglioNtc t = taglioNtc(g, mt, f, opzioniTaglioNtc());
    if (t.testoEquazione)
        erroreId(t.testoEquazione);
    aggiornaTaglioNtc(taglioNtcLav, t);
    deltaTaglio = t.delta;
    taglioRd2 = t.vRdMax45;
    taglioCls = t.vRdMax;
    if (t.conVRdc) {
        areaTesaTaglio = t.cls.areaTesa;
        rhoL = t.cls.rhoL;
        taglioRd1 = t.cls.vRdc;
    }
    if (t.conBielle)
        cotTheta = t.cotTheta;
    armStaffeRich = t.armStaffe;
    armPiegatiRich = t.armPiegati;
    armTaglioTot = t.armTot;
    armTaglioCalc = t.armCalc;
    armTaglioRich = t.armRich;
}

OpzioniTaglioNtc CalcSl::opzioniTaglioNtc() const
{
    OpzioniTaglioNtc o;
    o.tipoElemento = opz.tipoElemento;
    o.senzaArmatura = senzaArmaturaTaglio();
    o.staffe = opz.conStaffe != 0;
    o.piegati = opz.conPiegati != 0;
    o.alfaStaffe = opz.alfaStaffe;
    o.alfaPiegati = opz.alfaPiegati;
    o.quotaStaffe = opz.quotaStaffe;
    o.quotaPiegati = opz.quotaPiegati;
    o.eurocodice = !ntc();
    o.bielle45 = bielle45Sismiche();
    o.resistenzaDate = modoVerifica == 0;
    ArmatureTaglioDate& d = o.date;
    d.diamStaffe = opz.diamStaffe;
    d.passoStaffe = opz.passoStaffe;
    d.nBracciStaffe = opz.nBracciStaffe;
    d.nPiegati = opz.nPiegati;
    d.passoPiegati = opz.passoPiegati;
    // The bent bars are counted at the smallest bar of the section.
    if (*nFerri > 0)
        d.areaPiegato = *std::min_element(areeFerri, areeFerri + *nFerri);
    return o;
}

// The NTC values of the governing combination.
void CalcSl::copiaTaglioNtc(const RisultatoTaglioNtc& t, RisulSez2& r)
{
    r.taglio.coeffK = t.cls.k;
    r.taglio.vMin = t.cls.vMin;
    r.taglio.taglioRdc1 = t.cls.vRdc1;
    r.taglio.taglioRdc2 = t.cls.vRdc2;
    r.taglio.tensCompMedia = t.scp;
    r.taglio.alfaCw = t.alfaC;
    r.taglio.taglioRdMax25 = t.vRdMax25;
}

bool CalcSl::bielle45Sismiche() const
{
    return ntc() && regoleTraveSismicaA();
}
