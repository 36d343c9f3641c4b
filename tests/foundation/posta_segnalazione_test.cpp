/*
 * Checks the mailto link built for an error report from the support address, program name, edition
 * and fault text. The first three are globals, set by a small guard object that must stay alive
 * while the link is built.
 */
#include "foundation/globali.h"
#include "foundation/posta_segnalazione.h"

#include <gtest/gtest.h>

namespace {
struct Globali {
    Globali(const char* indirizzo, const char* programma, int ed)
    {
        indirizzoSupporto = indirizzo;
        nomeProgramma = programma;
        edizione = ed;
    }
    ~Globali()
    {
        // Resetting here keeps one test's address, name and edition from reaching the next, even
        // when an assertion leaves the test early.
        indirizzoSupporto.clear();
        nomeProgramma.clear();
        edizione = 0;
    }
};
}

TEST(PostaSegnalazione, ItalianLinkFillsTheFourFields)
{
    Globali g("supporto@quzeto.it", "Quzeto", 0);
    std::string link = collegamentoSegnalazione("Key=10999");
    // A result of 0 from rfind with position 0 means that the link starts with this text.
    EXPECT_EQ(link.rfind("mailto:supporto@quzeto.it?subject=Segnalazione%20%20errore&body="
                         "%20%20Program=Quzeto%20%20Ver.5.5.0.0;%20%20Key%3D10999."
                         "%20%20%20%20%20%20%20Per meglio rintracciare l'errore,", 0),
              0u)
        << link;
    EXPECT_NE(link.find("In che momento e' avvenuto l'errore?"), std::string::npos);
}

TEST(PostaSegnalazione, SpanishEditionTakesItsTemplate)
{
    Globali g("a@b.es", "Quzeto", 1);
    EXPECT_EQ(collegamentoSegnalazione("x").rfind("mailto:a@b.es?subject=Identificación%20%20error", 0), 0u);
}

TEST(PostaSegnalazione, FieldsCannotAddHeadersOrConversions)
{
    Globali g("x@y.it&cc=z@w.it", "Q%s", 0);
    std::string link = collegamentoSegnalazione("100% & più?\nfine");
    // Reserved characters inside a field are percent-encoded, so the & and = of the address cannot
    // open a new mail header; the @ stays as it is.
    EXPECT_EQ(link.rfind("mailto:x@y.it%26cc%3Dz@w.it?subject=", 0), 0u) << link;
    EXPECT_NE(link.find("Program=Q%25s%20%20Ver."), std::string::npos) << link;
    // Encoding goes byte by byte: ù is two bytes in UTF-8 and gives %C3%B9.
    EXPECT_NE(link.find(";%20%20100%25%20%26%20pi%C3%B9%3F%0Afine."), std::string::npos) << link;
}
