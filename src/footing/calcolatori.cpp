#include "footing/calcolatori.h"

#include "footing/calc_arma_quzeto.h"
#include "footing/predim.h"
#include "footing/progetta_bicchieri.h"

#include <memory>
#include <optional>
#include <utility>

namespace {

// Each pass runs on a calculator of its own, from the bar record the driver hands it and
// what the pass before handed on (CalcArmaQuzeto::Seguito), its results new but for the
// values named there (ConsegnaRisultati): no pass finds another's state but what it was
// handed.
class ArmaturaQuzeto : public PassiArmatura {
public:
    explicit ArmaturaQuzeto(const DatiCalcolo& dati) : dati_(dati) {}
    PassoArmatura calcolaSL(const DatiArmaQuz& barre, int progetto, double areaX, double areaY,
                            int verifica) override
    {
        const std::unique_ptr<CalcArmaQuzeto> c = calcolatore(barre);
        const int codice = c->calcolaSL(progetto, areaX, areaY, verifica);
        return esito(codice, *c);
    }
    PassoArmatura calcolaTA(const DatiArmaQuz& barre, int progetto, int verifica) override
    {
        const std::unique_ptr<CalcArmaQuzeto> c = calcolatore(barre);
        const int codice = c->calcolaTA(progetto, verifica);
        return esito(codice, *c);
    }

private:
    std::unique_ptr<CalcArmaQuzeto> calcolatore(const DatiArmaQuz& barre)
    {
        std::unique_ptr<CalcArmaQuzeto> c = seguito_ ? std::make_unique<CalcArmaQuzeto>(dati_, std::move(*seguito_))
                                                     : std::make_unique<CalcArmaQuzeto>(dati_);
        seguito_.reset();
        c->datiArma = barre;
        return c;
    }
    // What the next pass takes is handed on first; the results record then goes to the
    // driver by move.
    PassoArmatura esito(int codice, CalcArmaQuzeto& c)
    {
        seguito_ = c.seguito();
        return PassoArmatura{codice, std::move(c.risul), c.datiArma, std::exchange(c.fileCombinazioni, {}),
                             std::exchange(c.diagnostiche, {})};
    }

    const DatiCalcolo dati_;
    std::optional<CalcArmaQuzeto::Seguito> seguito_;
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
