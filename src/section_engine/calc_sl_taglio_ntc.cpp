// The NTC and Eurocode shear of a combination in the engine: its geometry, material,
// forces and options go to taglioNtc, whose outcome is the shear outcome of the
// combination; the governing values go to the record.
#include "section_engine/calc_sl.h"

#include "sections/risul_sez2.h"

#include <algorithm>

RisultatoTaglio CalcSl::calcTaglioNTC2008(const TaglioInLavoro& c, double n)
{
    const MaterialeSezione& m = *materiale;
    const GeometriaTaglio g{c.dTaglio, c.bwTaglio, risul->areaSezione, c.bRhoTaglio};
    const MaterialeTaglio mt{m.fck, m.fcd, m.gammaC, m.fyd, m.fywd};
    const ForzeTaglio f{c.taglioSd, n, c.areaTesaTaglioComb, c.conParteCompressa};
    const RisultatoTaglio t = taglioNtc(g, mt, f, opzioniTaglioNtc());
    if (t.testoEquazione)
        diagnostiche.errore("taglio", t.testoEquazione);
    return t;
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
    o.resistenzaDate = esitoComb.modo == ModoVerifica::armaturaData;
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

bool CalcSl::bielle45Sismiche() const
{
    return ntc() && regoleTraveSismicaA();
}
