// The recorder answers boxes from its queue and counts what it leaves unasked, so that
// the test listener can fail a test whose question never came.
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

namespace {

TEST(RegistratoreUtente, ContaLeRisposteNonUsate)
{
    RegistratoreUtente::prendiRisposteAvanzate();
    {
        RegistratoreUtente ui;
        ui.risposte = {IDYES, IDNO, IDCANCEL};
        EXPECT_EQ(interfacciaUtente().mostraBox(TipoBox::Domanda, "t", "primo?"), IDYES);
    }
    EXPECT_EQ(RegistratoreUtente::prendiRisposteAvanzate(), 2);
    EXPECT_EQ(RegistratoreUtente::prendiRisposteAvanzate(), 0);
    {
        RegistratoreUtente ui;
        ui.risposte = {IDNO};
        EXPECT_EQ(interfacciaUtente().mostraBox(TipoBox::Domanda, "t", "solo?"), IDNO);
        EXPECT_EQ(interfacciaUtente().mostraBox(TipoBox::Domanda, "t", "default?"), IDNO);
    }
    EXPECT_EQ(RegistratoreUtente::prendiRisposteAvanzate(), 0);
}

}  // namespace
