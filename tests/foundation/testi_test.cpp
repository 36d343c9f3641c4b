/*
 * Checks the loading and formatting of numbered texts, the string helpers beside them and the
 * error reports they raise. A recorder object stands in for the user interface: it must exist
 * before the call under test, which then leaves its reports in the recorder for the assertions to
 * read.
 */
#include "common/fixtures.h"
#include "foundation/testi.h"
#include "foundation/una_segnalazione_per_causa.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(Testi, MissingTextReportsKeyAndYieldsNotAssigned)
{
    RegistratoreUtente ui;
    EXPECT_EQ(caricaTesto(19999), "Not Assigned");
    ASSERT_EQ(ui.eventi.size(), 1u);
    EXPECT_EQ(ui.eventi[0].genere, EventoUtente::Segnalazione);
    EXPECT_EQ(ui.eventi[0].tipoSpiegazione, 2);
    EXPECT_EQ(ui.eventi[0].testo, "Key=19999");
}

TEST(Testi, MissingTextInBoxes)
{
    RegistratoreUtente ui;
    erroreId(19999);
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_EQ(ui.ultimo()->testo, "Section=Errors; Key=19999");
    // The recorder would answer yes, yet the result is 7, the value of IDNO: a question whose text
    // is missing is never put and counts as refused.
    ui.rispostaDomanda = IDYES;
    EXPECT_EQ(domandaId(19998), 7);
    EXPECT_EQ(ui.ultimo()->testo, "Section=Warnings; Key=19998");
    EXPECT_EQ(ui.contaBox(), 0);
}

TEST(Testi, FormatsArguments)
{
    EXPECT_EQ(caricaTesto(10317, std::string("/x/y")).rfind("Impossibile scrivere il file: /x/y.", 0), 0u);
    // This text has no conversions, so the extra arguments leave it unchanged.
    EXPECT_EQ(caricaTesto(10316, 5, "z"), "Errore");
    EXPECT_EQ(formatta("%d%%", 5), "5%");
    EXPECT_EQ(formatta("100%%"), "100%");
}

TEST(Testi, StaticLoadersHoldTwoTexts)
{
    const char* a = caricaTestoStatico(10316);
    const char* b = caricaTestoStatico2(10395);
    // Both pointers are read after both calls, which shows that the second loader does not
    // overwrite the text of the first.
    EXPECT_STREQ(a, "Errore");
    EXPECT_STREQ(b, "Attenzione");
}

TEST(Testi, TogliAmpersand)
{
    std::string s = "&Uno && Due";
    // Both signs of a double && go too, leaving two spaces; no literal & is kept.
    EXPECT_EQ(togliAmpersand(s), "Uno  Due");
}

TEST(Testi, DuplicaStringa)
{
    // Null gives null, but an empty string gives a real allocation. The caller owns each copy and
    // frees it with delete[].
    EXPECT_EQ(duplicaStringa(nullptr), nullptr);
    char* vuota = duplicaStringa("");
    ASSERT_NE(vuota, nullptr);
    EXPECT_STREQ(vuota, "");
    const char originale[] = "Plinto";
    char* copia = duplicaStringa(originale);
    EXPECT_STREQ(copia, "Plinto");
    EXPECT_NE(copia, originale);
    delete[] vuota;
    delete[] copia;
}

TEST(Testi, MessaggioDebugOnlyWithItsMarkerFile)
{
    CartellaTemporanea t;
    auto prima = std::filesystem::current_path();
    // The marker file is looked up in the current folder, which the whole process shares.
    std::filesystem::current_path(t.percorso());
    RegistratoreUtente ui;
    EXPECT_EQ(messaggioDebug(1, "passo %d", 3), 0);
    EXPECT_TRUE(ui.eventi.empty());
    // An empty file is enough, and it is noticed by the next call although the one before found
    // none.
    scriviByteFile(t / "eseguiDebug.txt", {});
    EXPECT_EQ(messaggioDebug(1, "passo %d", 3), 1);
    // Restored before the ASSERT below, which would leave the test at once on failure and strand
    // later tests in the temporary folder.
    std::filesystem::current_path(prima);
    ASSERT_EQ(ui.contaSegnalazioni(), 1);
    EXPECT_EQ(ui.ultimo()->testo, "passo 3");
    EXPECT_EQ(ui.ultimo()->tipoSpiegazione, 1);
}

TEST(Testi, ErroreVirtualeReportsTheOperation)
{
    RegistratoreUtente ui;
    EXPECT_EQ(erroreVirtuale("BaseFile::scriviDati"), -1);
    EXPECT_EQ(ui.ultimo()->testo, "Virtual function called: BaseFile::scriviDati");
    EXPECT_EQ(ui.ultimo()->tipoSpiegazione, 0);
}

// Within one calculation a fault met many times is reported once; another fault, and the
// same one in the next calculation, are reported again.
TEST(Testi, OneReportPerCauseWhileACalculationRuns)
{
    RegistratoreUtente ui;
    {
        UnaSegnalazionePerCausa calcolo;
        for (int i = 0; i < 400; ++i)
            segnalaErrore(0, "Atan2 GestArchiOGL::inserisci_ %d", 1);
        {
            UnaSegnalazionePerCausa dentro;  // a step of the same calculation
            segnalaErrore(0, "Atan2 GestArchiOGL::inserisci_ %d", 1);
            segnalaErrore(0, "CalcSl::calcolaNrd()");
        }
        // The end of the inner object did not clear what was already reported, so this repeat is
        // silent and the count stays at two, one for each cause.
        segnalaErrore(0, "CalcSl::calcolaNrd()");
    }
    EXPECT_EQ(ui.contaSegnalazioni(), 2);
    // The outer object is gone, and with it the filter, so the same fault counts again.
    segnalaErrore(0, "CalcSl::calcolaNrd()");
    EXPECT_EQ(ui.contaSegnalazioni(), 3);
}
