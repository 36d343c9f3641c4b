#pragma once
// The main form as the calculation drivers see it: its records, the data check, the
// unnamed job's save, the deletion of old results, the dimensions dialog, and the report
// writer and construction drawing the window supplies (done in prog_quzeto_calcoli.cpp).
#include "shell/driver_calcolo.h"

class ProgQuzeto;

class CalcoliLavoro : public FormCalcolo {
public:
    explicit CalcoliLavoro(ProgQuzeto& form) : form_(form) {}
    Proprietario& lavoro() override;
    MetodoCalcolo metodo() const override;
    EsitoVerificaDati verificaDatiPerCalcolo(MetodoCalcolo metodo, BarreDelCalcolo barre) override;
    bool senzaNome() const override;
    int salvaLavoro() override;
    void cancellaRisultati(bool risultatiNuovi) override;
    bool chiediDimensioniFisse(DomandaDimensioniFisse& domanda) override;
    bool mostraDimensioniCalcolate() override;
    void risultatiScritti() override;
    void costruisciDisegno() override;
    std::vector<std::string> scriviDocumenti(bool dxf) override;
    EsitoVerifiche esitoVerifiche() const override;
    void mostraTensioniTerreno() override;
    void apriRelazione() override;
    void mostraEsecutivo() override;

private:
    ProgQuzeto& form_;
    // What the last calculation's closing box says of the documents the engineer left as
    // they were.
    std::string notaDocumenti_;
};
