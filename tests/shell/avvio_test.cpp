#include "forma_configurazione.h"
#include "foundation/globali.h"
#include "platform/interfaccia_utente.h"
#include "platform/profilo.h"
#include "shell/lista_recenti.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

struct Avvio : ::testing::Test {
    CartellaTemporanea t;
    RegistratoreUtente ui;
    void SetUp() override { setenv("XDG_CONFIG_HOME", (t / "config").c_str(), 1); }
    void TearDown() override { unsetenv("XDG_CONFIG_HOME"); }
    std::string inst() const { return t / "inst/"; }
    bool marcatore() const { return esisteFile(inst() + "chiusura.ok"); }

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
