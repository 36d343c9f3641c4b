#include "common/ucciso.h"
#include "contenuto_cartella.h"
#include "forma_configurazione.h"
#include "forma_prova.h"
#include "foundation/globali.h"
#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"
#include "platform/profilo.h"
#include "platform/scrittura_sicura.h"
#include "shell/lista_recenti.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace fs = std::filesystem;

namespace {

struct Avvio : ::testing::Test {
    CartellaTemporanea t;
    RegistratoreUtente ui;
    void SetUp() override { setenv("XDG_CONFIG_HOME", (t / "config").c_str(), 1); }
    void TearDown() override { unsetenv("XDG_CONFIG_HOME"); }
    std::string inst() const { return t / "inst/"; }
    bool marcatore() const { return esisteFile(inst() + "chiusura.ok"); }
    // "Salva con nome" of a job into "lavori/<sotto>Nuovo", killed at each step.
    void salvaComeUcciso(const std::string& sotto);

    // A run that saves a named job, closes cleanly, and leaves the job as the last one.
    std::string lavoroSalvato()
    {
        FormaConfigurazione f{t};
        f.avvio();
        fs::create_directories(t / "lavori/Plinto.lav");
        f.fileLavoro = t / "lavori/Plinto.quz";
        f.dirLavoro = t / "lavori/";
        f.nomeLavoro = "Plinto";
        f.dirDatiLavoro = t / "lavori/Plinto.lav/";
        f.salvaDatiLavoro();
        scriviUltimoLavoro(f.fileInstallazione("Prec_nom"), f.fileLavoro);
        f.chiusuraProgramma();
        return f.fileLavoro;
    }
};

}  // namespace

TEST_F(Avvio, PrimoAvvioChiedeLaConfigurazioneELaScrive)
{
    int cad = 0;
    FormaConfigurazione f{t};
    DatiCad::impostaDialogo([&](DatiCad&) { ++cad; return 2; });
    f.avvio();
    EXPECT_EQ(f.configurazioni, 1);
    EXPECT_EQ(cad, 1);
    EXPECT_EQ(f.opzioniRelazione, 1);
    EXPECT_EQ(leggiByteFile(inst() + "Dati_cfg.qz2").size(), 2626u);
    EXPECT_EQ(f.timerImpostati, 1);
    EXPECT_EQ(f.nomeLavoro, "Senzanome");
    EXPECT_TRUE(esisteFile(inst() + "Senzanome.lav/dati.qz2"));
    EXPECT_TRUE(marcatore());
    EXPECT_EQ(f.avvioCompletato, 1);
    // The caption of the start-up already carries the version.
    EXPECT_EQ(f.titolo(), "QUZETO - Ver. 5.5 - " + inst() + "Senzanome.quz");

    f.chiusuraProgramma();
    EXPECT_FALSE(marcatore());
    FormaConfigurazione seconda{t};
    seconda.avvio();
    EXPECT_EQ(seconda.configurazioni, 0);
}

TEST_F(Avvio, RiapreLUltimoLavoroSenzaChiedereSoloDopoUnaChiusuraPulita)
{
    std::string plinto = lavoroSalvato();
    {
        FormaConfigurazione f{t};
        f.avvio();
        EXPECT_EQ(f.fileLavoro, plinto);
        EXPECT_EQ(f.nomeLavoro, "Plinto");
        EXPECT_TRUE(marcatore());
        // No clean end: the marker stays behind.
    }
    // The unnamed job opens; the last one is offered after the start, and "No" leaves it.
    FormaConfigurazione f{t};
    f.avvio();
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_EQ(f.nomeLavoro, "Senzanome");
    EXPECT_EQ(f.fileLavoro, inst() + "Senzanome.quz");
    EXPECT_TRUE(marcatore());
    ui.risposte = {IDNO};
    f.offriLavoroNonRiaperto();
    EXPECT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(f.nomeLavoro, "Senzanome");
    f.offriLavoroNonRiaperto();  // offered once
    EXPECT_EQ(ui.contaBox(), 1);
}

TEST_F(Avvio, IlParametroDiAvvioApreIlLavoroAncheSenzaPrecNom)
{
    std::string plinto = lavoroSalvato();
    fs::remove(inst() + "Prec_nom.qz2");
    scriviProfiloTesto("PARAMWINMAIN", "par", plinto, nomeFileIni);
    FormaConfigurazione f{t};
    f.avvio();
    EXPECT_EQ(f.fileLavoro, plinto);
    EXPECT_EQ(f.nomeLavoro, "Plinto");
}

TEST_F(Avvio, UnSenzanomeLasciatoVieneCancellatoPrimaDiTutto)
{
    fs::create_directories(inst() + "Senzanome.lav");
    scriviByteFile(inst() + "Senzanome.lav/vecchio.txt", {1, 2});
    scriviByteFile(inst() + "Senzanome.quz", {});
    FormaConfigurazione f{t};
    f.avvio();
    EXPECT_FALSE(esisteFile(inst() + "Senzanome.lav/vecchio.txt"));
    EXPECT_TRUE(esisteFile(inst() + "Senzanome.lav/dati.qz2"));
}

TEST_F(Avvio, LavoroIlleggibileAvvisaEApreSenzanome)
{
    std::string plinto = lavoroSalvato();
    scriviByteFile(t / "lavori/Plinto.lav/dati.qz2", {0, 0, 0xC0, 0x40});  // data version 6.0
    FormaConfigurazione f{t};
    f.avvio();
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, "Dati appartenenti ad una versione successiva. Installare la versione aggiornata.");
    EXPECT_EQ(f.nomeLavoro, "Senzanome");
    EXPECT_TRUE(esisteFile(inst() + "Senzanome.lav/dati.qz2"));
}

TEST_F(Avvio, PosizioneDellaFinestra)
{
    {
        FormaConfigurazione f{t};
        f.avvio();
        f.posizione = {11, 22, 333, 444};
        f.chiusuraProgramma();
    }
    // The top edge lives under "x", the left one under "y".
    EXPECT_EQ(leggiProfiloIntero("DIMWIN", "x", -1, nomeFileIni), 11);
    EXPECT_EQ(leggiProfiloIntero("DIMWIN", "y", -1, nomeFileIni), 22);
    EXPECT_EQ(leggiProfiloIntero("DIMWIN", "cy", -1, nomeFileIni), 333);
    EXPECT_EQ(leggiProfiloIntero("DIMWIN", "cx", -1, nomeFileIni), 444);
    {
        FormaConfigurazione f{t};
        f.avvio();
        EXPECT_EQ(f.posizione, (std::array<int, 4>{11, 22, 333, 444}));
        f.stato = 2;
        f.posizione = {1, 2, 3, 4};
        f.chiusuraProgramma();
    }
    EXPECT_EQ(leggiProfiloIntero("DIMWIN", "Winstato", -1, nomeFileIni), 2);
    EXPECT_EQ(leggiProfiloIntero("DIMWIN", "x", -1, nomeFileIni), 11);
    FormaConfigurazione f{t};
    f.avvio();
    EXPECT_EQ(f.stato, 2);
    EXPECT_EQ(f.posizione, (std::array<int, 4>{10, 20, 300, 400}));  // left as the form put it
}

namespace {

// A main form whose save dialog answers with the file given.
struct FormaSalvaCome : FormaConfigurazione {
    using FormaConfigurazione::FormaConfigurazione;
    std::string scegliFile(const DialogoFile&) override { return scelto; }
    std::string scelto;
};


}  // namespace

// "Salva con nome" of the open job "Plinto" as "Nuovo", the program killed before each change
// it makes on disk. The next start offers the job the last job's note names, and that job
// opens whole: the old one until the new one stands, then the new one. No job file or work
// folder of the new name is left without its data, nor any hidden folder of the save; nor,
// when the name asks for a folder not there yet ("Kill/Nuovo"), that folder without the job.
TEST_F(Avvio, KilledDuringSaveAsTheNextStartOffersAJobThatOpens)
{
    for (const std::string sotto : {"", "Kill/"}) {
        SCOPED_TRACE(sotto);
        salvaComeUcciso(sotto);
    }
}

void Avvio::salvaComeUcciso(const std::string& sotto)
{
    const std::string lavori = t / "lavori/", plinto = lavori + "Plinto.quz", nuovo = lavori + sotto + "Nuovo.quz";
    fs::remove_all(lavori);
    fs::remove_all(inst());
    {
        FormaConfigurazione f{t};
        f.avvio();
        f.intestazione.autore = "vecchio";
        ASSERT_EQ(creaLavoro(f, lavori, "Plinto"), plinto);
        scriviUltimoLavoro(f.fileInstallazione("Prec_nom"), f.fileLavoro);
        f.chiusuraProgramma();
    }
    const Contenuto installazione = contenuto(inst()), vecchio = contenuto(lavori);
    auto salvaCome = [&](FormaSalvaCome& f) {
        f.scelto = nuovo;
        f.intestazione.autore = "nuovo";
        f.salvaLavoroConNome(false);
    };
    int passi = 0;
    {
        FormaSalvaCome f{t};
        f.avvio();
        passoScrittura() = [&passi] { ++passi; };
        salvaCome(f);
        passoScrittura() = nullptr;
        ASSERT_EQ(f.fileLavoro, nuovo);
    }
    ASSERT_GE(passi, sotto.empty() ? 6 : 7);

    bool vistoVecchio = false, vistoNuovo = false;
    for (int k = 0; k < passi; ++k) {
        SCOPED_TRACE(k);
        ripristina(inst(), installazione);
        ripristina(lavori, vecchio);
        {
            FormaSalvaCome f{t};
            f.avvio();
            ASSERT_EQ(f.fileLavoro, plinto);
            ASSERT_TRUE(uccisoAlPasso(passoScrittura(), k, [&] { salvaCome(f); }));
        }
        ui.pulisci();
        FormaConfigurazione f{t};
        f.avvio();
        ui.risposte = {IDYES};
        f.offriLavoroNonRiaperto();
        ASSERT_EQ(ui.contaBox(), 1);
        const bool eNuovo = f.fileLavoro == nuovo;
        EXPECT_TRUE(eNuovo || f.fileLavoro == plinto) << f.fileLavoro;
        EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21444, f.fileLavoro));
        EXPECT_EQ(f.intestazione.autore, eNuovo ? "nuovo" : "vecchio");
        (eNuovo ? vistoNuovo : vistoVecchio) = true;
        // The old job as it was; the new one whole or not there at all.
        const Contenuto dopo = contenuto(lavori);
        for (const auto& [nome, byte] : vecchio)
            EXPECT_EQ(dopo.count(nome), 1u) << nome;
        const bool cartellaNuova = dopo.count(sotto + "Nuovo.lav") > 0, fileNuovo = dopo.count(sotto + "Nuovo.quz") > 0;
        EXPECT_EQ(cartellaNuova, fileNuovo);
        if (cartellaNuova) {
            EXPECT_TRUE(dopo.count(sotto + "Nuovo.lav/dati.qz2") && dopo.count(sotto + "Nuovo.lav/dati.dau"));
        }
        for (const auto& [nome, byte] : dopo) {
            const bool delNuovo = !sotto.empty() && nome.rfind(sotto.substr(0, sotto.size() - 1), 0) == 0;
            EXPECT_TRUE(nome.rfind("Plinto", 0) == 0 || nome.rfind("Nuovo", 0) == 0 || (delNuovo && cartellaNuova))
                << nome;
        }
        EXPECT_FALSE(esisteFile(f.fileInstallazione("salvataggio")));
    }
    EXPECT_TRUE(vistoVecchio && vistoNuovo);
}

// A "Salva con nome" into a folder that cannot be written: said with the folder and the
// cause, and the job open stays the one it was, with no file of the new name.
TEST_F(Avvio, SaveAsIntoAFolderThatCannotBeWrittenStaysOnTheJob)
{
    const std::string lavori = t / "lavori/", chiusa = t / "chiusa/";
    FormaSalvaCome f{t};
    f.avvio();
    creaLavoro(f, lavori, "Plinto");
    fs::create_directories(chiusa);
    fs::permissions(chiusa, fs::perms::owner_read | fs::perms::owner_exec);
    ui.pulisci();
    f.scelto = chiusa + "Nuovo.quz";
    EXPECT_EQ(f.salvaLavoroConNome(false), 0);
    fs::permissions(chiusa, fs::perms::owner_all);
    EXPECT_EQ(f.fileLavoro, lavori + "Plinto.quz");
    EXPECT_EQ(f.dirDatiLavoro, lavori + "Plinto.lav/");
    EXPECT_TRUE(fs::is_empty(chiusa));
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21621, chiusa));
}

// A second start on the install folder of a running program: the lock the running one holds
// tells it so, before anything of the folder changes. It names the job the running one has
// open and never offers it as the job of a run that did not end; and its end, had it made a
// form, leaves the running one's marker and window placement alone. Once the running program
// has ended, the folder is free again.
TEST_F(Avvio, ASecondStartFindsTheRunningProgramAndLeavesItsMarker)
{
    const std::string plinto = lavoroSalvato();
    auto inCorso = std::make_unique<FormaConfigurazione>(t);
    ASSERT_TRUE(prendiInstallazione(inst(), inCorso->bloccoInstallazione));
    inCorso->avvio();
    ASSERT_EQ(inCorso->fileLavoro, plinto);
    ASSERT_TRUE(marcatore());
    scriviProfiloIntero("DIMWIN", "cx", 777, nomeFileIni);

    ui.pulisci();
    BloccoFile secondo;
    EXPECT_FALSE(prendiInstallazione(inst(), secondo));
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21445, plinto));
    {
        FormaConfigurazione maiAvviata{t};
        maiAvviata.chiusuraProgramma();
    }
    EXPECT_TRUE(marcatore());
    EXPECT_EQ(leggiProfiloIntero("DIMWIN", "cx", -1, nomeFileIni), 777);

    // The job the running program turns to is the one named.
    inCorso->nuovoLavoro();
    ui.pulisci();
    EXPECT_FALSE(prendiInstallazione(inst(), secondo));
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21445, inst() + "Senzanome.quz"));

    inCorso->chiusuraProgramma();
    inCorso.reset();
    EXPECT_FALSE(marcatore());
    ui.pulisci();
    EXPECT_TRUE(prendiInstallazione(inst(), secondo));
    EXPECT_EQ(ui.contaBox(), 0);
}

// "Salva con nome" as "Kill/Plinto K" where "Kill" is not there yet: the folder is made and
// the job saved into it, its work folder with the permissions of one an ordinary save makes.
// Where the folders cannot be made the refusal names the folder and the real cause, and
// leaves no folder of the new name and the job open as it was.
TEST_F(Avvio, SaveAsIntoFoldersNotThereYetMakesThem)
{
    const std::string lavori = t / "lavori/";
    FormaSalvaCome f{t};
    f.avvio();
    creaLavoro(f, lavori, "Plinto");
    const auto permessi = [](const std::string& p) { return fs::status(p).permissions(); };

    f.scelto = lavori + "Kill/Sotto/Plinto K.quz";
    ui.pulisci();
    ASSERT_EQ(f.salvaLavoroConNome(false), 1);
    EXPECT_EQ(ui.contaBox(), 0) << ui.ultimo()->testo;
    EXPECT_EQ(f.fileLavoro, lavori + "Kill/Sotto/Plinto K.quz");
    EXPECT_TRUE(esisteFile(lavori + "Kill/Sotto/Plinto K.quz"));
    EXPECT_TRUE(esisteFile(lavori + "Kill/Sotto/Plinto K.lav/dati.qz2"));
    for (const std::string& c : {lavori + "Kill", lavori + "Kill/Sotto", lavori + "Kill/Sotto/Plinto K.lav"})
        EXPECT_EQ(permessi(c), permessi(lavori + "Plinto.lav")) << c;

    struct Caso {
        std::string scelto, cartella;
        int testo, causa;
    };
    fs::create_directories(t / "chiusa");
    scriviByteFile(t / "unFile", {1});
    const Caso casi[] = {
        {t / "chiusa/Kill/X.quz", t / "chiusa", 21621, 0},
        {t / "unFile/Kill/X.quz", t / "unFile/Kill", 21473, 21448},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.scelto);
        creaLavoro(f, lavori, "Plinto");
        f.scelto = c.scelto;
        fs::permissions(t / "chiusa", fs::perms::owner_read | fs::perms::owner_exec);
        const Contenuto prima = contenuto(t.percorso());
        ui.pulisci();
        EXPECT_EQ(f.salvaLavoroConNome(false), 0);
        fs::permissions(t / "chiusa", fs::perms::owner_all);
        ASSERT_EQ(ui.contaBox(), 1);
        EXPECT_EQ(ui.ultimo()->testo, c.causa ? caricaTesto(c.testo, c.cartella, caricaTesto(c.causa))
                                              : caricaTesto(c.testo, c.cartella));
        EXPECT_EQ(f.fileLavoro, lavori + "Plinto.quz");
        Contenuto dopo = contenuto(t.percorso());
        dopo.erase("lavori/Plinto.lav/isdirty.qz2");
        EXPECT_EQ(dopo, prima);
    }
}
