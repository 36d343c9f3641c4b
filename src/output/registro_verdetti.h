#pragma once
// The verdicts of a report's checks, one record for each check as its lines are written:
// made and passed, made and failed, or not made and why. The closing verdict and its totals
// count these records, never the text the report prints. Each record names its check, the
// face section it is of, and the combinations it stands for, so that a report can be held
// to make each check its job asks for exactly once.
#include "data/famiglia_carichi.h"

#include <cstddef>
#include <string>
#include <vector>

enum class EsitoVerifica { positiva, negativa, nonEseguita };

// The checks the report makes.
enum class NomeVerifica {
    nessuna,              // a verdict written outside any check
    pressioni,            // soil pressure against the allowable one
    caricoLimite,         // vertical bearing capacity
    ribaltamento,         // overturning
    sollevamento,         // uplift
    scorrimento,          // sliding
    equilibrio,           // overturning, uplift and sliding of results that did not record them
    tabelle,              // the load tables' checks, of results that did not record which are empty
    strutturali,          // the structural checks of a load table without combinations
    flessione,            // a face section's bending (allowable stresses: its stresses)
    taglio,               // a face section's shear, with the bent bars it asks
    sbalzo,               // a lifted overhang's hogging bending
    tirante,              // a tall footing's tie on its lever arm and its node
    puntoni,              // the tie model's struts and nodes
    tensioneTirante,      // the tie's stress against the design one
    ancoraggio,           // the tie's anchorage past the node
    regoleEstere,         // a foreign code's net strain, central band and least bars of a section
    deformazioneNetta,    // a foreign code's net tensile strain of a bent section
    sviluppo,             // a foreign code's development of the bottom bars past the column face
    tensioniSle,          // the service stresses of a section
    fessure,              // the cracks of a section
    punzonamento,         // punching, with the bars it asks
    taglioBidirezionale,  // a foreign code's two-way shear at d/2 from the column
    bicchiere,            // the socket
    valoriNumerici,       // the results hold values that are not numbers
};

// The name of a check as the random footings and the tests print it.
const char* nomeVerifica(NomeVerifica v);

// The combinations a check's verdict stands for: the governing ones of every table, those of
// one load table (a table the job asks for and that has none), or a single combination of a
// table (the single combinations' detail, or a check the report makes on each combination's
// own model, as the tie's struts).
struct CombinazioneVerdetto {
    enum Ambito { governanti, tabella, singola };
    Ambito ambito = governanti;
    FamigliaCarichi famiglia = FamigliaCarichi::nessuna;
    int gruppo = 0;
    int numero = 0;  // 1-based, a single combination's
    bool operator==(const CombinazioneVerdetto&) const = default;
};

struct VerdettoVerifica {
    EsitoVerifica esito = EsitoVerifica::positiva;
    std::string motivo;      // why the check was not made, as the report says it
    bool dettaglio = false;  // a single combination's, detailing a governing check
    // The verdict's own words ("VERIFICA POSITIVA", "VERIFICA NEGATIVA") printed for it; a
    // check whose lines say it passed in their own words has none.
    bool detto = true;
    NomeVerifica verifica = NomeVerifica::nessuna;
    int sezione = -1;  // the face section orthogonal to x (0) or y (1); -1: the footing's
    CombinazioneVerdetto combinazione;
};

class RegistroVerdetti {
public:
    // A verdict of the check open now.
    void registra(EsitoVerifica esito, std::string motivo = {}, bool detto = true);

    // The single combinations detail the checks the governing ones stand for: their verdicts
    // are recorded as detail, which no total counts.
    void dettaglio(bool si) { dettaglio_ = si; }
    // The combinations the verdicts recorded from now on stand for.
    void combinazione(const CombinazioneVerdetto& c) { combinazione_ = c; }
    const CombinazioneVerdetto& combinazione() const { return combinazione_; }

    // A check written over several lines, each with its verdict (overturning about every
    // edge, a section's stresses), is one check: the verdicts recorded between apri and
    // chiudi become one, failed if any failed, else not made if any was not made. A check
    // opened inside another is its own; closing it gives the outer one back.
    void apri(NomeVerifica verifica, int sezione = -1);
    void apri(NomeVerifica verifica, int sezione, const CombinazioneVerdetto& c);
    void chiudi();

    // The checks of the governing combinations with this outcome.
    int conta(EsitoVerifica esito) const;
    int negative() const { return conta(EsitoVerifica::negativa); }
    int nonEseguite() const { return conta(EsitoVerifica::nonEseguita); }

    const std::vector<VerdettoVerifica>& verdetti() const { return verdetti_; }

private:
    struct Aperta {
        NomeVerifica verifica;
        int sezione;
        CombinazioneVerdetto combinazione;
        size_t inizio;
    };
    std::vector<VerdettoVerifica> verdetti_;
    std::vector<Aperta> aperte_;
    CombinazioneVerdetto combinazione_;
    bool dettaglio_ = false;
};
