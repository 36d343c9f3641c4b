/*
 * Tests of the error dialog, both built directly and reached through the program's interface. The
 * type given to the dialog chooses the explanation under the message, and its report button
 * prepares a mail without closing it. A missing text opens the same dialog from inside the call
 * that loads it, so the pilot that closes it must be registered first. Titles, support address and
 * interface are global and shape what the dialog shows.
 */
#include "foundation/globali.h"
#include "foundation/schermo.h"
#include "foundation/testi.h"
#include "foundation/ui/dlg_segn_errore.h"
#include "foundation/ui/interfaccia_programma.h"
#include "platform/interfaccia_utente.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(DlgSegnErrore, ShowsMessageAndExplanationByType)
{
    titoloErrore = testoGrezzo(10316);
    TDlgSegnErrore mancante(nullptr, 2, "Key=19999");
    EXPECT_EQ(mancante.windowTitle(), "Errore");
    EXPECT_EQ(mancante.Label1->text(), "Key=19999");
    EXPECT_EQ(mancante.Label2->text().toStdString(), testoGrezzo(10107));
    EXPECT_EQ(mancante.ButtonSegnala->text(), "&Segnala l'errore");
    EXPECT_EQ(mancante.ButtonOK->text(), "OK");
    // Types 0 and 1 share one explanation; type 2, used for missing texts, has its own.
    for (int tipo : {0, 1}) {
        TDlgSegnErrore interno(nullptr, tipo, "x");
        EXPECT_EQ(interno.Label2->text().toStdString(), testoGrezzo(10106));
    }
}

TEST(DlgSegnErrore, ReportButtonOpensTheMailAndTheDialogStays)
{
    RegistratoreUtente ui;
    indirizzoSupporto = "supporto@quzeto.it";
    int risultato = -1;
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = static_cast<TDlgSegnErrore&>(f);
        d.ButtonSegnala->click();
        // The report leaves the dialog open, so ShowModal returns only after the OK that follows.
        EXPECT_FALSE(d.chiusa());
        d.ButtonOK->click();
    });
    TDlgSegnErrore d(nullptr, 0, "Errore if sub Predim::vai");
    risultato = d.ShowModal();
    indirizzoSupporto.clear();
    EXPECT_EQ(risultato, mrOk);
    ASSERT_EQ(ui.eventi.size(), 1u);
    EXPECT_EQ(ui.ultimo()->genere, EventoUtente::Indirizzo);
    // Comparing with 0 requires the link to begin this way; the message itself is encoded, with
    // blanks as %20 and "::" as %3A%3A.
    EXPECT_EQ(ui.ultimo()->testo.rfind("mailto:supporto@quzeto.it?subject=Segnalazione%20%20errore", 0), 0u);
    EXPECT_NE(ui.ultimo()->testo.find("Errore%20if%20sub%20Predim%3A%3Avai."), std::string::npos);
}

TEST(DlgSegnErrore, ProgramInterfaceReportsMissingTextsThroughTheDialog)
{
    gancioTest::azzera();
    InterfacciaUtente* prima = &interfacciaUtente();
    installaInterfacciaQt();
    std::string etichetta1, etichetta2;
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = static_cast<TDlgSegnErrore&>(f);
        // The labels are copied out because the dialog no longer exists when they are compared.
        etichetta1 = d.Label1->text().toStdString();
        etichetta2 = d.Label2->text().toStdString();
        d.chiudiCon(mrOk);
    });
    // The dialog opens and closes within this call, which then still returns a usable text.
    std::string t = caricaTesto(19999);
    impostaInterfacciaUtente(prima);
    impostaFornitoreSchermo(nullptr);
    EXPECT_EQ(t, "Not Assigned");
    EXPECT_EQ(gancioTest::mostrate("TDlgSegnErrore"), 1);
    EXPECT_EQ(etichetta1, "Key=19999");
    EXPECT_EQ(etichetta2, testoGrezzo(10107));
    gancioTest::azzera();
}
