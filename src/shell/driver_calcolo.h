#pragma once
// The calculation commands of the main form: pre-dimensioning, design or verification of
// the reinforcement followed by the socket and the results files, and the results shown
// in sequence. They reach the job through its records and the few steps of the main form
// below.
#include "footing/dati_calcolo.h"
#include "footing/verifica_dati.h"
#include "foundation/metodo_calcolo.h"

#include <string>
#include <vector>

class Proprietario;
class DatiArmaQuz;

// The closing verdict of the calculation just made, as its report gives it: its checks all
// positive, how many of them it prints negative, how many it could not make; and, when the
// engineer left documents as they were, what the box says of them and of those that hold
// these results.
struct EsitoVerifiche {
    bool noto = false;      // the report was made with its checks
    bool positive = false;  // "VERIFICHE TUTTE POSITIVE"
    int negative = 0;       // checks made and failed
    int nonEseguite = 0;    // checks not made
    bool eseguitePositive = false;   // every check made passed
    std::string notaDocumenti;       // the documents left and where these results are
};
// The question after a run, with its outcome: the text number (20051 when no verdict is
// known) with its count, whether the outcome is good, and the whole text.
struct DomandaRisultati {
    int testo = 20051;
    bool buona = true;
    int numero = 0;
    int nonEseguite = 0;  // beside failed checks, those not made
    std::string testoCompleto() const;
    std::string notaDocumenti;
};
DomandaRisultati domandaRisultati(const EsitoVerifiche& e);

// What the drivers ask of the main form besides its records.
class FormCalcolo {
public:
    virtual ~FormCalcolo() = default;
    virtual Proprietario& lavoro() = 0;
    // The method the configuration sets, read once at the command.
    virtual MetodoCalcolo metodo() const = 0;
    // The data check of the open job for a calculation by metodo on the bars barre: its
    // message, or its question, for the driver to show.
    virtual EsitoVerificaDati verificaDatiPerCalcolo(MetodoCalcolo metodo, BarreDelCalcolo barre) = 0;
    // Whether the job is the unnamed one, which is saved (or named) before a design.
    virtual bool senzaNome() const = 0;
    virtual int salvaLavoro() = 0;
    // Deletes the old report files and, unless the results file and the lists beside it are
    // the new ones already (risultatiNuovi), the old results file.
    virtual void cancellaRisultati(bool risultatiNuovi) = 0;
    // The fixed-dimensions dialog of the pre-dimensioning; true when closed with OK, with
    // the values edited.
    virtual bool chiediDimensioniFisse(DomandaDimensioniFisse& domanda) = 0;
    // The dimensions dialog in its mode for calculated dimensions; true when closed with OK.
    virtual bool mostraDimensioniCalcolate() = 0;
    // The construction drawing rebuilt from the job; it leaves the bar marks and lengths
    // in the reinforcement record.
    virtual void costruisciDisegno() = 0;
    // The results are written and the bars stored: what the calculation read is recorded
    // beside them, so that the results commands can tell results older than the data.
    virtual void risultatiScritti() {}
    // Writes the report, the results summary, the bill of bars and, with dxf, the DXF of the
    // construction drawing named after the job, without opening them, after one question
    // that names each the engineer changed since it was written; each shows its own message
    // when it cannot be written. Returns those not written, each as the closing question
    // names it ("il riepilogo dei risultati (Ris.rtf)").
    virtual std::vector<std::string> scriviDocumenti(bool dxf) = 0;
    // The verdict of the documents scriviDocumenti wrote.
    virtual EsitoVerifiche esitoVerifiche() const { return {}; }
    // The results in sequence: the soil-stress dialog, the construction drawing, the report.
    virtual void mostraTensioniTerreno() = 0;
    virtual void apriRelazione() = 0;
    virtual void mostraEsecutivo() = 0;
};

void predimensiona(FormCalcolo& form);
// progetto 1 designs the bars then verifies them; 0 verifies the stored bars, by the
// form's method.
void progettaVerifica(FormCalcolo& form, int progetto);
void mostraRisultati(FormCalcolo& form);
// Bottom bar area (cm²) of each direction: the straight bottom bars and, when closed
// stirrup-bars are used, the stirrup-bars, which also lie at the bottom.
void areeArmaturaInferiore(const DatiArmaQuz& arma, double& areaX, double& areaY);
