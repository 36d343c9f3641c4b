#include "footing/calcolatori.h"

#include "footing/calc_arma_quzeto.h"
#include "foundation/testi.h"

namespace {

class ArmaturaQuzeto : public PassiArmatura {
public:
    ArmaturaQuzeto(Proprietario* form, const DatiCalcolo& dati, bool sle, int ambiente, int sensibArma)
        : calcolo_(form, dati, sle, ambiente, sensibArma)
    {
    }
    void impostaTabelleSLE(const TabellaCarichi& rara, const TabellaCarichi& frequente,
                           const TabellaCarichi& quasiPermanente) override
    {
        calcolo_.impostaTabelleSLE(rara, frequente, quasiPermanente);
    }
    int calcolaSL(int progetto, double areaX, double areaY, int verifica) override
    {
        return calcolo_.calcolaSL(progetto, areaX, areaY, verifica);
    }
    int calcolaTA(int progetto, int verifica) override { return calcolo_.calcolaTA(progetto, verifica); }

private:
    CalcArmaQuzeto calcolo_;
};

// The pre-dimensioning and the socket design are not part of this build yet.
int predimensionamentoAssente(Proprietario*, const DatiCalcolo&)
{
    erroreId(20960);
    return -1;
}

int bicchiereAssente(Proprietario*, const DatiProgettoBicchiere&, RisulBicc&)
{
    erroreId(20961);
    return -1;
}

}  // namespace

Calcolatori calcolatoriProgramma()
{
    Calcolatori c;
    c.armatura = [](Proprietario* form, const DatiCalcolo& dati, bool sle, int ambiente, int sensibArma) {
        return std::make_unique<ArmaturaQuzeto>(form, dati, sle, ambiente, sensibArma);
    };
    c.predimensiona = predimensionamentoAssente;
    c.progettaBicchiere = bicchiereAssente;
    return c;
}

Calcolatori& calcolatori()
{
    static Calcolatori c = calcolatoriProgramma();
    return c;
}
