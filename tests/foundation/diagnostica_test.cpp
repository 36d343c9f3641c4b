#include "common/fixtures.h"
#include "foundation/diagnostica.h"
#include "foundation/globali.h"
#include "foundation/una_segnalazione_per_causa.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

// A list keeps what was appended as data, opens nothing, and shows it afterwards as the
// boxes the calculation used to open: same kinds, same texts, same order.
TEST(Diagnostiche, KeptAsDataThenShownInOrder)
{
    RegistratoreUtente ui;
    Diagnostiche d;
    d.errore("equilibrio", 20069, 3);
    d.avviso("azioni", 20050);
    d.erroreInterno("atan2: dissez");
    d.errore("bicchiere", 20989, "FS1 cls in sommità", std::string("A"));
    d.testoPronto(Gravita::errore, "armatura", "Profilo con vertici coincidenti");
    d.avvisoErrore("predimensionamento", 20973);
    d.erroreInterno("atan2: dissez");
    EXPECT_TRUE(ui.eventi.empty());

    // The same internal fault met again is kept once.
    ASSERT_EQ(d.size(), 6u);
    EXPECT_EQ(d[0].gravita, Gravita::errore);
    EXPECT_EQ(d[0].testo, 20069);
    EXPECT_EQ(d[0].verifica, "equilibrio");
    ASSERT_EQ(d[0].argomenti.size(), 1u);
    EXPECT_EQ(std::get<int>(d[0].argomenti[0]), 3);
    EXPECT_EQ(d[2].gravita, Gravita::erroreInterno);
    EXPECT_EQ(d[2].messaggio, "atan2: dissez");
    EXPECT_EQ(std::get<std::string>(d[3].argomenti[1]), "A");

    mostraDiagnostiche(d);
    ASSERT_EQ(ui.eventi.size(), 6u);
    const struct {
        EventoUtente::Genere genere;
        TipoBox tipo;
        const char* testo;
    } attesi[] = {
        {EventoUtente::Box, TipoBox::Errore, "Equilibrio impossibile con la combinazione di carico 3."},
        {EventoUtente::Box, TipoBox::Avviso, "Le azioni sollecitanti sono troppo piccole"},
        {EventoUtente::Segnalazione, TipoBox::Errore, "atan2: dissez"},
        {EventoUtente::Box, TipoBox::Errore,
         "Bicchiere non progettabile: con le armature progettate la verifica FS1 cls in sommità della "
         "direzione A non è soddisfatta."},
        {EventoUtente::Box, TipoBox::Errore, "Profilo con vertici coincidenti"},
        {EventoUtente::Box, TipoBox::Avviso, "Quzeto non predimensionabile, modificare i dati"},
    };
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ui.eventi[i].genere, attesi[i].genere);
        if (attesi[i].genere == EventoUtente::Box)
            EXPECT_EQ(ui.eventi[i].tipoBox, attesi[i].tipo);
        else
            EXPECT_EQ(ui.eventi[i].tipoSpiegazione, 0);
        EXPECT_EQ(ui.eventi[i].testo, attesi[i].testo);
        EXPECT_EQ(d[i].testoMostrato(), attesi[i].testo);
    }
    EXPECT_EQ(ui.eventi[1].titolo, titoloAvviso);
    EXPECT_EQ(ui.eventi[5].titolo, titoloErrore);
}

// A text the table lacks is reported as a box by number is; an internal fault met twice in
// one run is reported once, as when the calculation reported it itself: the section
// engine's list handed on after each section keeps it once, and so does the display.
TEST(Diagnostiche, MissingTextAndOneReportPerCause)
{
    RegistratoreUtente ui;
    Diagnostiche d, altre, terza;
    d.errore("prova", 19999, 2);
    d.erroreInterno("CalcSl::calcolaNrd()");
    altre.erroreInterno("CalcSl::calcolaNrd()");
    altre.avviso("prova", 19998);
    d.accoda(altre);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[2].testo, 19998);
    terza.erroreInterno("CalcSl::calcolaNrd()");
    {
        UnaSegnalazionePerCausa unaPerCausa;
        mostraDiagnostiche(d);
        mostraDiagnostiche(terza);
    }
    EXPECT_EQ(ui.contaBox(), 0);
    ASSERT_EQ(ui.eventi.size(), 3u);
    EXPECT_EQ(ui.eventi[0].testo, "Section=Errors; Key=19999");
    EXPECT_EQ(ui.eventi[1].testo, "CalcSl::calcolaNrd()");
    EXPECT_EQ(ui.eventi[2].testo, "Section=Warnings; Key=19998");
}
