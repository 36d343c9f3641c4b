/*
 * Runs the path, folder, copy and help-page functions on real files in a temporary folder, while a
 * RegistratoreUtente records the messages and addresses that would reach the user. Results are
 * codes that differ by function: creating a folder gives 1 or -1, copying gives 1 or 0, and
 * emptying a tree gives 0 on success. The help test also sets cartellaGuida, which outlives the
 * test and is therefore cleared at its end.
 */
#include "common/fixtures.h"
#include "foundation/file_cartelle.h"
#include "foundation/globali.h"
#include "foundation/parti_percorso.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

// Only spaces count as blank: a lone tab makes the string non-empty.
TEST(FileCartelle, StringaVuota)
{
    EXPECT_TRUE(stringaVuota(""));
    EXPECT_TRUE(stringaVuota("   "));
    EXPECT_FALSE(stringaVuota("\t"));
    EXPECT_FALSE(stringaVuota(" a "));
}

TEST(FileCartelle, CreaAlberoMakesEveryLevelWithOrWithoutFinalSeparator)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    // The working folder belongs to the whole process, so making a tree must leave it unchanged or
    // later relative paths would point elsewhere.
    auto prima = fs::current_path();
    EXPECT_EQ(creaAlberoCartelle(t / "a/b/c"), 1);
    EXPECT_EQ(esisteCartella(t / "a/b/c"), 1);
    EXPECT_EQ(creaAlberoCartelle(t / "d/e/f/"), 1);
    EXPECT_EQ(esisteCartella(t / "d/e/f/"), 1);
    EXPECT_EQ(creaAlberoCartelle(t / "a/b/c/"), 1);  // already there
    // The parent g does not exist yet, so creaCartella has to make both levels.
    EXPECT_EQ(creaCartella(t / "g/h"), 1);
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_EQ(fs::current_path(), prima);
}

TEST(FileCartelle, CreaAlberoNamesTheLevelThatCannotBeMade)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    scriviByteFile(t / "file", {1});  // a file where a level should be
    // The first level already fails, so the message names "file" rather than the full path, and
    // the levels below it add no boxes of their own.
    EXPECT_EQ(creaAlberoCartelle(t / "file/x/y/"), -1);
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, "Impossibile creare la directory: " + t / "file");
    EXPECT_EQ(creaCartella(t / "file/x"), -1);
    EXPECT_EQ(esisteCartella(t / "file"), 0);
}

TEST(FileCartelle, CancellaAlberoEmptiesTheTreeAndKeepsTheTop)
{
    CartellaTemporanea t;
    fs::create_directories(t / "lav/Backup/vecchi");
    scriviByteFile(t / "lav/dati.qz2", {1});
    scriviByteFile(t / "lav/senza_estensione", {1});
    scriviByteFile(t / "lav/.nascosto", {1});
    scriviByteFile(t / "lav/Backup/vecchi/a.zip", {1});
    // Here "*.*" matches every name, including one without a dot and one that starts with a dot,
    // unlike a shell pattern. The top folder itself stays.
    EXPECT_EQ(cancellaAlbero(t / "lav/", "*.*"), 0);
    EXPECT_TRUE(fs::is_directory(t / "lav"));
    EXPECT_TRUE(fs::is_empty(t / "lav"));
}

TEST(FileCartelle, CancellaAlberoNeverFollowsALink)
{
    CartellaTemporanea t;
    fs::create_directories(t / "fuori");
    scriviByteFile(t / "fuori/prezioso.quz", {7});
    fs::create_directories(t / "lav");
    // One link to a folder and one to a file: both links must go while what they point to stays,
    // so a link to a folder must be removed as an entry and not entered.
    fs::create_directory_symlink(t / "fuori", t / "lav/collegamento");
    fs::create_symlink(t / "fuori/prezioso.quz", t / "lav/file_collegato");
    cancellaAlbero(t / "lav", "*.*");
    EXPECT_TRUE(fs::is_empty(t / "lav"));
    EXPECT_EQ(leggiByteFile(t / "fuori/prezioso.quz"), std::vector<uint8_t>{7});
}

TEST(FileCartelle, CancellaAlberoFollowsThePattern)
{
    CartellaTemporanea t;
    fs::create_directories(t / "lav/sub.ZIP");
    fs::create_directories(t / "lav/altro");
    scriviByteFile(t / "lav/a.zip", {1});
    scriviByteFile(t / "lav/b.txt", {1});
    scriviByteFile(t / "lav/sub.ZIP/c.zip", {1});
    scriviByteFile(t / "lav/altro/d.zip", {1});
    // The pattern applies to folders as well and ignores case: sub.ZIP matches and goes with its
    // contents, while altro does not match and is not searched.
    cancellaAlbero(t / "lav/", "*.zip");
    EXPECT_FALSE(esisteFile(t / "lav/a.zip"));
    EXPECT_FALSE(esisteFile(t / "lav/sub.ZIP"));
    EXPECT_TRUE(esisteFile(t / "lav/b.txt"));
    EXPECT_TRUE(esisteFile(t / "lav/altro/d.zip"));  // its folder does not match
}

TEST(FileCartelle, CopiaFile)
{
    CartellaTemporanea t;
    scriviByteFile(t / "dest", {9, 9});
    // The source has to be checked before the destination is opened for writing, or a failed copy
    // would empty the old file.
    EXPECT_EQ(copiaFile(t / "manca", t / "dest"), 0);
    EXPECT_EQ(leggiByteFile(t / "dest"), (std::vector<uint8_t>{9, 9}));
    EXPECT_EQ(copiaFile(t.percorso(), t / "dest"), 0);  // a folder is no file
    EXPECT_EQ(leggiByteFile(t / "dest"), (std::vector<uint8_t>{9, 9}));

    // Large enough that a copy made in blocks is likely to need several. The values wrap at 256,
    // for example 37 * 7 = 259 is stored as 3, so misplaced bytes tend to show.
    std::vector<uint8_t> grande(200000);
    for (size_t i = 0; i < grande.size(); ++i)
        grande[i] = static_cast<uint8_t>(i * 7);
    scriviByteFile(t / "sorg", grande);
    EXPECT_EQ(copiaFile(t / "sorg", t / "dest"), 1);
    EXPECT_EQ(leggiByteFile(t / "dest"), grande);
    // A missing destination folder is not created; the copy fails instead.
    EXPECT_EQ(copiaFile(t / "sorg", t / "manca/dest"), 0);
}

TEST(FileCartelle, PathParts)
{
    // The folder keeps its final separator and the extension its dot, so the three parts joined
    // give the path back. The extension starts at the last dot of the file name, and a dot in a
    // folder name, as in b.c, does not count.
    struct { const char* percorso; const char* cartella; const char* nome; const char* est; } casi[] = {
        {"/home/u/lavori/Plinto.quz", "/home/u/lavori/", "Plinto", ".quz"},
        {"/a/b.c/nome", "/a/b.c/", "nome", ""},
        {"archivio.tar.gz", "", "archivio.tar", ".gz"},
        {"/a/b/", "/a/b/", "", ""},
    };
    for (auto c : casi) {
        EXPECT_EQ(cartellaDiFile(c.percorso), c.cartella) << c.percorso;
        EXPECT_EQ(nomeDiFile(c.percorso), c.nome) << c.percorso;
        EXPECT_EQ(estensioneDiFile(c.percorso), c.est) << c.percorso;
    }
}

TEST(FileCartelle, MostraGuidaOpensThePageOrSaysItIsMissing)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    // The final separator is needed, because the page name is appended directly to this string.
    cartellaGuida = t / "help/";
    fs::create_directories(cartellaGuida);
    // An empty page is enough: it only has to exist.
    scriviByteFile(cartellaGuida + "113.html", {});
    mostraGuida(113);
    ASSERT_EQ(ui.eventi.size(), 1u);
    EXPECT_EQ(ui.ultimo()->genere, EventoUtente::Indirizzo);
    EXPECT_EQ(ui.ultimo()->testo, cartellaGuida + "113.html");
    mostraGuida(114);
    EXPECT_EQ(ui.contaBox(), 1);
    EXPECT_NE(ui.ultimo()->testo.find(cartellaGuida + "114.html"), std::string::npos);
    cartellaGuida.clear();
}

// No program opened the address: a message (the error report's, the maker's address) asks
// for a mail program and names its recipient, never the encoded message; a page or a manual
// asks for a browser or a PDF reader, a folder for a file manager.
TEST(FileCartelle, WhatNoProgramOpenedNamesTheProgramItNeeds)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    struct Caso {
        std::string indirizzo, testo;
    };
    // The page is not created here, so its message cannot depend on the file being there.
    const std::string pagina = t / "index.html";
    for (const Caso& c : {
             Caso{"mailto:supporto@quzeto.it?subject=Segnalazione%20%20errore&body=%20%20Program=QUZETO",
                  "Il sistema non ha un programma di posta elettronica per scrivere il messaggio a supporto@quzeto.it: "
                  "impostare un programma di posta (per esempio Thunderbird o Evolution) come programma di posta del "
                  "desktop e riprovare, oppure scrivere a quell'indirizzo da un altro programma."},
             Caso{"mailto:?subject=Segnalazione%20%20programma&body=x", caricaTesto(21954)},
             Caso{pagina, "Il sistema non ha un programma per aprire " + pagina +
                              ": installare un browser web o un lettore PDF e riprovare."},
             Caso{t.percorso(), caricaTesto(21802, t.percorso())},
         }) {
        SCOPED_TRACE(c.indirizzo);
        // One recorder serves all the cases, so it is emptied before each to keep the count at one
        // box.
        ui.pulisci();
        avvisaNonAperto(c.indirizzo);
        ASSERT_EQ(ui.contaBox(), 1);
        EXPECT_EQ(ui.ultimo()->testo, c.testo);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (c.indirizzo.rfind("mailto:", 0) == 0) {
            EXPECT_EQ(ui.ultimo()->testo.find("browser"), std::string::npos);
        }
    }
}
