// The Utilities rows reach their commands: the zip of the job, its import through the folder
// chooser, the DOS import through the job dialog.
#include "drawing/dati_cad.h"
#include "foundation/testi.h"
#include "shell/ui/finestra_prova.h"

#include <QAction>
#include <cstdlib>
#include <filesystem>

TEST_F(Finestra, UtilitiesZipAndImportRowsRunTheirCommands)
{
    f->risposteFile = {t / "lavoro.zip"};
    ui.pulisci();
    f->azione("MnUtilZippa")->trigger();
    EXPECT_TRUE(esisteFile(t / "lavoro.zip"));
    // The user is told that the zip was written, and where.
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21405, t / "lavoro.zip"));
    EXPECT_EQ(ui.ultimo()->tipoBox, TipoBox::Informazione);

    bool scelta = false;
    gancioTest::pilotaProssima([&scelta](FormModale& d) {
        scelta = true;
        d.chiudiCon(mrCancel);
    });
    f->risposteFile = {t / "lavoro.zip"};
    f->azione("MnUtilUnZippa")->trigger();
    EXPECT_TRUE(scelta);
    EXPECT_EQ(gancioTest::mostrate("TDlgSelezDir"), 1);

    scriviByteFile(t / "Dati_cfg.quz", {0, 0, 0, 0});
    f->risposteFile = {t / "Dati_cfg.quz"};
    ui.pulisci();
    ui.rispostaDomanda = IDNO;
    f->azione("MnUtilImportVerPre")->trigger();
    ASSERT_NE(ui.ultimo(), nullptr);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(20068));
}

TEST_F(Finestra, TheCadRowAndTheCalculatorSayWhenTheyCannotStart)
{
    // No CAD ever set: the box names the option that sets it, not a missing file.
    f->datiCad->nomeCad.clear();
    ui.pulisci();
    f->azione("MnUtilOpenCad")->trigger();
    ASSERT_EQ(ui.eventi.size(), 1u);
    EXPECT_EQ(ui.eventi[0].testo,
              "Nessun programma CAD indicato: sceglierlo in Opzioni > Disegni esecutivi, alla voce \"Percorso Cad\".");

    f->datiCad->nomeCad = t / "acad/acad.exe";
    ui.pulisci();
    f->azione("MnUtilOpenCad")->trigger();
    ASSERT_EQ(ui.eventi.size(), 1u);
    EXPECT_EQ(ui.eventi[0].testo, "CAD non trovato nella cartella indicata nella configurazione.");

    std::filesystem::create_directories(t / "acad");
    scriviByteFile(f->datiCad->nomeCad, {});
    ui.pulisci();
    f->azione("MnUtilOpenCad")->trigger();
    ASSERT_EQ(ui.eventi.size(), 1u);
    EXPECT_EQ(ui.eventi[0].genere, EventoUtente::Programma);
    EXPECT_EQ(ui.eventi[0].testo, f->datiCad->nomeCad);

    // A calculator that does not start, or none on the path: the user is told.
    ui.esitoAvvio = false;
    ui.pulisci();
    f->azione("MnUtilCalc")->trigger();
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21406));
    const std::string percorso = std::getenv("PATH");
    ::setenv("PATH", (t / "vuota").c_str(), 1);
    ui.esitoAvvio = true;
    ui.pulisci();
    f->azione("MnUtilCalc")->trigger();
    ::setenv("PATH", percorso.c_str(), 1);
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21406));
}
