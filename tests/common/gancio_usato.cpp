/*
 * Turns what the form hook recorded during a test into failures of that test; emptying the hook
 * before each test keeps leftovers from being charged to the next one.
 */
#include "common/gancio_usato.h"

#include "platform/ui/form_modale.h"

void verificaGancioUsato()
{
    const int inattesi = gancioTest::inattesi();
    if (inattesi > 0)
        ADD_FAILURE() << inattesi << " test pilot(s) left unused: the expected form never opened";
    for (const std::string& difetto : gancioTest::difetti())
        ADD_FAILURE() << difetto;
    gancioTest::azzera();
}

void ControlloGancioUsato::OnTestStart(const ::testing::TestInfo&)
{
    gancioTest::azzera();
}

void ControlloGancioUsato::OnTestEnd(const ::testing::TestInfo&)
{
    verificaGancioUsato();
}
