/*
 * Checks what the program hands over to the system: a report to the word processor, folders to the
 * file manager, web pages and mails to their handlers. Boxes and launches end up in one ordered
 * event list, so each test can check both their number and their sequence. The update check also
 * keeps a date on file, and a table of cases covers when it asks and when it rewrites that date.
 */
#include "forma_prova.h"
#include "foundation/globali.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"
#include "shell/programmi_esterni.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

TEST(ProgrammiEsterni, TheWordProcessorGetsTheFileAsOneArgument)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaProva f(t);
    // The spaces and the semicolon would split this name if it passed through a shell command
    // line; it must arrive whole as the single element of the argument list.
    const std::string relazione = t / "relazione con spazi; rm -rf.rtf";
    f.pathElaboratoreTesti = t / "editor";
    EXPECT_EQ(f.apriConElaboratoreTesti(relazione), 0);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(10341));
    // With the editor now present, the next refusal concerns the report, which does not exist yet.
    // An empty file is enough, since the test needs only its presence.
    scriviByteFile(f.pathElaboratoreTesti, {});
    EXPECT_EQ(f.apriConElaboratoreTesti(relazione), 0);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(10344));
    scriviByteFile(relazione, {});
    // Drops the two earlier boxes, so the single event counted below is the launch.
    ui.pulisci();
    EXPECT_EQ(f.apriConElaboratoreTesti(relazione), 1);
    ASSERT_EQ(ui.eventi.size(), 1u);
    EXPECT_EQ(ui.ultimo()->genere, EventoUtente::Programma);
    EXPECT_EQ(ui.ultimo()->testo, f.pathElaboratoreTesti);
    EXPECT_EQ(ui.ultimo()->argomenti, std::vector<std::string>{relazione});
}

TEST(ProgrammiEsterni, TheFoldersGoToTheFileManager)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaProva f(t);
    f.dirDatiLavoro = t / "J.lav/";
    f.esploraCartellaProgramma();
    f.esploraCartellaLavoro();
    ASSERT_EQ(ui.eventi.size(), 2u);
    EXPECT_EQ(ui.eventi[0].testo, f.dirProgramma);
    EXPECT_EQ(ui.eventi[1].testo, f.dirDatiLavoro);
    EXPECT_EQ(ui.eventi[1].genere, EventoUtente::Indirizzo);

    // No file manager to show them: the box says a file manager is missing, not a browser.
    ui.pulisci();
    // Launches now report failure, so both commands must return 0 and show a box.
    ui.esitoAvvio = false;
    std::filesystem::create_directories(f.dirDatiLavoro);
    for (const std::string& cartella : {f.dirProgramma, f.dirDatiLavoro}) {
        ui.pulisci();
        EXPECT_EQ(cartella == f.dirProgramma ? f.esploraCartellaProgramma() : f.esploraCartellaLavoro(), 0);
        ASSERT_EQ(ui.contaBox(), 1) << cartella;
        EXPECT_EQ(ui.ultimo()->testo, "Il sistema non ha un programma per mostrare la cartella " + cartella +
                                          ": installare un gestore di file (ad esempio Nautilus, Dolphin, "
                                          "Thunar o PCManFM) e riprovare.");
    }
}

namespace {
// One row of the update check: the date file before the call, today's day number, and whether the
// question appears and the date is rewritten.
struct CasoAggiornamento {
    const char* nome;
    std::vector<uint8_t> file;  // empty vector with presente false: no file
    bool presente;
    int oggi;
    bool chiede;
    bool rinnova;
};

// The date file's format: a day number as the eight bytes of a double.
std::vector<uint8_t> giorno(double d)
{
    std::vector<uint8_t> b(8);
    std::memcpy(b.data(), &d, 8);  // little-endian host
    return b;
}
}

// The limit is strict: 45000 - 44970 = 30 days does not ask, 45000 - 44969 = 31 does. A missing
// file starts the count today without asking. An absurd date is replaced silently, even the
// negative one, which taken literally would be more than a million days old.
TEST(ProgrammiEsterni, UpdateCheckAsksAfterThirtyDaysAndRenewsTheDate)
{
    const CasoAggiornamento casi[] = {
        {"no file", {}, false, 45000, false, true},
        {"empty file is day 0", {}, true, 45000, true, true},
        {"exactly 30 days", giorno(44970), true, 45000, false, false},
        {"31 days", giorno(44969), true, 45000, true, true},
        {"absurd date", giorno(2e6), true, 45000, false, true},
        {"negative absurd date", giorno(-1e6), true, 45000, false, true},
    };
    for (const auto& c : casi) {
        CartellaTemporanea t;
        RegistratoreUtente ui;
        if (c.chiede)
            ui.risposte = {IDYES};
        FormaProva f(t);
        const std::string file = f.fileInstallazione("Prec_agg");
        if (c.presente)
            scriviByteFile(file, c.file);
        EXPECT_EQ(f.controllaAggiornamenti(c.oggi), 1);
        EXPECT_EQ(ui.contaBox(), c.chiede ? 1 : 0) << c.nome;
        // Where no renewal is expected, the file must keep the bytes it had.
        EXPECT_EQ(leggiByteFile(file), c.rinnova ? giorno(c.oggi) : c.file) << c.nome;
        if (c.chiede) {
            EXPECT_EQ(ui.eventi[0].testo, caricaTesto(10432));
            // Answering yes adds a second event after the question, the page to open.
            ASSERT_EQ(ui.eventi.size(), 2u);
            // rfind from position 0 finds only a match at the very start, so this is a prefix
            // test.
            EXPECT_EQ(ui.eventi[1].testo.rfind("https://www.quzeto.it/modquzeto.htm?utm_source=Quzeto&utm_medium=Reg", 0), 0u);
            EXPECT_NE(ui.eventi[1].testo.find("&utm_term=pag_modifiche&utm_content=ControllaAggiornamenti&"),
                      std::string::npos);
        }
    }
}

TEST(ProgrammiEsterni, HelpMenuPagesAndMails)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaProva f(t);
    comandoGuida(6, f);
    comandoGuida(12, f);
    comandoGuida(15, f);
    comandoGuida(2, f);  // no action
    // Three commands act, yet four events result: a page, a titled message and two mails.
    ASSERT_EQ(ui.eventi.size(), 4u);
    EXPECT_NE(ui.eventi[0].testo.find("/modquzeto.htm?utm_source=Quzeto&"), std::string::npos);
    EXPECT_NE(ui.eventi[0].testo.find("&utm_term=pag_Modifiche&utm_content=MenuHelp&"), std::string::npos);
    EXPECT_EQ(ui.eventi[1].titolo, caricaTesto(10287));
    EXPECT_EQ(ui.eventi[1].testo, caricaTesto(10285) + "\n" + caricaTesto(10286));
    EXPECT_EQ(ui.eventi[2].testo, "mailto:info@quzeto.it?subject=Quzeto%20-%20Segnalazione");
    EXPECT_EQ(ui.eventi[3].testo.rfind("mailto:?subject=Segnalazione%20%20programma&body=Ti%20segnalo", 0), 0u);
    // Position 60 lies past the & that introduces the body, at 43. From there a raw space, newline
    // or & would break the address or end the body early, so they must be escaped.
    EXPECT_EQ(ui.eventi[3].testo.find_first_of(" \n&", 60), std::string::npos);
}
