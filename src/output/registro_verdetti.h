#pragma once
// The verdicts of a report's checks, one record for each check as its lines are written:
// made and passed, made and failed, or not made and why. The closing verdict and its totals
// count these records, never the text the report prints.
#include <cstddef>
#include <string>
#include <vector>

enum class EsitoVerifica { positiva, negativa, nonEseguita };

struct VerdettoVerifica {
    EsitoVerifica esito = EsitoVerifica::positiva;
    std::string motivo;      // why the check was not made, as the report says it
    bool dettaglio = false;  // a single combination's, detailing a governing check
};

class RegistroVerdetti {
public:
    void registra(EsitoVerifica esito, std::string motivo = {});

    // The single combinations detail the checks the governing ones stand for: their verdicts
    // are recorded as detail, which no total counts.
    void dettaglio(bool si) { dettaglio_ = si; }

    // A check written over several lines, each with its verdict (overturning about every
    // edge), is one check: the verdicts recorded since `inizio` become one, failed if any
    // failed, else not made if any was not made.
    size_t inizio() const { return verdetti_.size(); }
    void unisci(size_t inizio);

    // The checks of the governing combinations with this outcome.
    int conta(EsitoVerifica esito) const;
    int negative() const { return conta(EsitoVerifica::negativa); }
    int nonEseguite() const { return conta(EsitoVerifica::nonEseguita); }

    const std::vector<VerdettoVerifica>& verdetti() const { return verdetti_; }

private:
    std::vector<VerdettoVerifica> verdetti_;
    bool dettaglio_ = false;
};
