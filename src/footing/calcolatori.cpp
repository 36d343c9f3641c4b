#include "footing/calcolatori.h"

#include "footing/calc_arma_quzeto.h"
#include "footing/predim.h"
#include "footing/progetta_bicchieri.h"

#include <utility>

namespace {

class ArmaturaQuzeto : public PassiArmatura {
public:
    explicit ArmaturaQuzeto(const DatiCalcolo& dati) : calcolo_(dati) {}
    PassoArmatura calcolaSL(const DatiArmaQuz& barre, int progetto, double areaX, double areaY,
                            int verifica) override
    {
        calcolo_.datiArma = barre;
        return esito(calcolo_.calcolaSL(progetto, areaX, areaY, verifica));
    }
    PassoArmatura calcolaTA(const DatiArmaQuz& barre, int progetto, int verifica) override
    {
        calcolo_.datiArma = barre;
        return esito(calcolo_.calcolaTA(progetto, verifica));
    }

private:
    PassoArmatura esito(int codice)
    {
        return {codice, calcolo_.risul, calcolo_.datiArma, std::exchange(calcolo_.fileCombinazioni, {}),
                std::exchange(calcolo_.diagnostiche, {})};
    }

    CalcArmaQuzeto calcolo_;
};

// The socket design on the socket and bars of its input, or the check of the bar groups its
// starting results hold; 0 (not designable) keeps its results.
EsitoBicchiere progettaBicchiere(const DatiProgettoBicchiere& d)
{
    ParametriBicchiere par;
    par.metodo = d.metodo;
    par.metodoBicchiere = d.metodoBicchiere;
    par.codiceNormativa = d.normativa;
    par.tfond = d.Htot;
    // The high-ductility rules are kept for the frontal beam, as for the footing's sections.
    par.saltaRegoleDuttilita = 0;
    par.alfa = d.alfa;
    par.alfa1 = d.alfa1;
    par.alfa2 = d.alfa2;
    par.latoPilastroA = d.ingPilX;
    par.latoPilastroB = d.ingPilY;
    par.ambiente = d.ambiente;
    par.sensibArma = d.sensibArma;
    par.avvisiInterni = d.avvisiInterni;
    const CombinazioniBicchiere& c = d.combinazioni;
    EsitoBicchiere e;
    e.risul = d.risultati;
    if (!d.materiale) {
        e.esito = -1;
        return e;
    }
    e.esito = progettaBicchiereQuzeto(*d.materiale, d.barre, d.bicchiere, par, e.risul, d.soloVerifica,
                                      c.famiglia.data(), c.n(), c.N.data(), c.Mx.data(), c.My.data(),
                                      c.Tx.data(), c.Ty.data(), c.moltiplicatore.data(), e.diagnostiche);
    return e;
}

}  // namespace

Calcolatori calcolatoriProgramma()
{
    Calcolatori c;
    c.armatura = [](const DatiCalcolo& dati) { return std::make_unique<ArmaturaQuzeto>(dati); };
    c.predimensiona = predimensionaQuzeto;
    c.progettaBicchiere = progettaBicchiere;
    return c;
}

Calcolatori& calcolatori()
{
    static Calcolatori c = calcolatoriProgramma();
    return c;
}
