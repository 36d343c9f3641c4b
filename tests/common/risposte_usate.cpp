#include "common/risposte_usate.h"

#include "platform/interfaccia_utente.h"

void ControlloRisposteUsate::OnTestStart(const ::testing::TestInfo&)
{
    RegistratoreUtente::prendiRisposteAvanzate();
}

void ControlloRisposteUsate::OnTestEnd(const ::testing::TestInfo&)
{
    // The test's recorders are gone by now: its fixture has been destroyed.
    if (int n = RegistratoreUtente::prendiRisposteAvanzate(); n > 0)
        ADD_FAILURE() << n << " queued answer(s) left unused: the box they answer never showed";
}
