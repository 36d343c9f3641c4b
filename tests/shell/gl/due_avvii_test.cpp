// Two runs of the main window with empty per-user folders: the first asks the settings
// and leaves a named job, the second reopens it; each clean end removes "chiusura.ok".
#include "utente_nuovo.h"
#include "common/fixtures.h"
#include "drawing/dati_cad.h"
#include "foundation/globali.h"
#include "platform/cartelle_utente.h"
#include "platform/ui/form_modale.h"
#include "shell/lista_recenti.h"
#include "shell/ui/dlg_conf_sez_quz.h"
#include "shell/ui/dlg_dati_cad.h"
#include "shell/ui/dlg_opzi_stam_rel.h"
#include "shell/ui/tquzeto2.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {
// Showing alone handles no queued events, so the loop is turned five times before the caller
// checks what the start has done.
void mostraEAttendi(TQuzeto2& f)
{
    f.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}
}

TEST(DueAvvii, IlSecondoRiapreIlLavoroDelPrimo)
{
    UtenteNuovo utente;
    const CartellaTemporanea& t = utente.t;
    std::string inst = ProgQuzeto::cartellaInstallazioneDaProfilo();
    std::filesystem::create_directories(inst);
    gancioTest::azzera();
    // The answers are queued before the window exists, because its start opens the dialogs. Their
    // order matters: each step casts the form it gets to a fixed type without a check.
    gancioTest::pilotaProssima([](FormModale& m) { static_cast<TDlgConfSezQuz&>(m).ButtonOk->click(); });
    gancioTest::pilotaProssima([](FormModale& m) {
        auto& d = static_cast<TDlgDatiCad&>(m);
        d.EditNomeCad->setText("/usr/bin/librecad");
        d.ButtonOk->click();
    });
    gancioTest::pilotaProssima([](FormModale& m) { static_cast<TDlgOpziStamRel&>(m).ButtonOk->click(); });
    {
        // The inner block ends the first run: the window's destruction is the clean end, so the
        // marker is looked for inside the block and again after it.
        TQuzeto2 f(inst);
        mostraEAttendi(f);
        EXPECT_EQ(gancioTest::mostrate("TDlgConfSezQuz"), 1);
        EXPECT_EQ(gancioTest::mostrate("TDlgDatiCad"), 1);
        EXPECT_EQ(gancioTest::mostrate("TDlgOpziStamRel"), 1);
        EXPECT_TRUE(esisteFile(inst + "chiusura.ok"));
        // The job is named by hand, with no save dialog, so its data folder has to exist before
        // the save.
        std::filesystem::create_directories(t / "lavori/Plinto.lav");
        f.fileLavoro = t / "lavori/Plinto.quz";
        f.dirLavoro = t / "lavori/";
        f.nomeLavoro = "Plinto";
        f.dirDatiLavoro = t / "lavori/Plinto.lav/";
        ASSERT_TRUE(f.salvaDatiLavoro());
        // Leaves the job's path in Prec_nom, where the second window finds what to reopen.
        scriviUltimoLavoro(f.fileInstallazione("Prec_nom"), f.fileLavoro);
    }
    EXPECT_FALSE(esisteFile(inst + "chiusura.ok"));
    EXPECT_EQ(leggiByteFile(inst + "Dati_cfg.qz2").size(), 2626u);
    {
        TQuzeto2 f(inst);
        mostraEAttendi(f);
        // The counts are not reset between the runs, so a total still at 1 means the second start
        // asked nothing.
        EXPECT_EQ(gancioTest::mostrate("TDlgConfSezQuz"), 1);  // no question the second time
        EXPECT_EQ(f.fileLavoro, t / "lavori/Plinto.quz");
        EXPECT_EQ(f.datiCad->nomeCad, "/usr/bin/librecad");
        EXPECT_TRUE(esisteFile(inst + "chiusura.ok"));
    }
    EXPECT_FALSE(esisteFile(inst + "chiusura.ok"));
    gancioTest::azzera();
}
