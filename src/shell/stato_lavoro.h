#pragma once
// What the open job's data let the calculation commands do. Every calculation command asks
// it before it starts and stops at its one message. It asks the records each time: a value
// corrected in its dialog lets the calculation run at once, and nothing has to be kept in
// step with the data.
#include "foundation/fuori_intervallo.h"

class Proprietario;

class StatoLavoro {
public:
    explicit StatoLavoro(const Proprietario& lavoro) : lavoro_(lavoro) {}

    // The values of the job's records and of the materials it uses (the socket's only with
    // a socket; under every code with material formulas) outside the ranges of their
    // dialogs, as an older program may have saved them; values that are not numbers and
    // codes the program does not know.
    ElencoFuoriIntervallo fuoriIntervallo() const;
    // 1 when a calculation may start; otherwise 0 after the message that lists what stops it.
    int calcoloConsentito() const;
    // Once a job is opened or imported: the list, when there is one, and that the
    // calculation waits until it is corrected.
    void avvisaApertura() const;

private:
    const Proprietario& lavoro_;
};
