// Cancelling the file dialog of Open or of the DOS import, after "No" to saving the unnamed
// job, leaves that job as it was: open, modified, its files on disk and still written by the autosave.
#include "foundation/testi.h"
#include "shell/ui/finestra_prova.h"

#include <QAction>
#include <filesystem>

namespace fs = std::filesystem;

TEST_F(Finestra, CancellingOpenOrDosImportKeepsTheUnnamedJob)
{
    for (const char* azione : {"MnFileOpen", "MnUtilImportVerPre"}) {
        SCOPED_TRACE(azione);
        f->segnaModificato();
        f->salvaLavoroSenzaDialoghi();
        ASSERT_TRUE(esisteFile(t / "inst/Senzanome.quz"));
        ASSERT_TRUE(esisteFile(t / "inst/Senzanome.lav/dati.qz2"));
        const QString titolo = f->windowTitle();
        ui.pulisci();
        ui.risposte = {IDNO};
        f->azione(azione)->trigger();
        ASSERT_EQ(ui.contaBox(), 1);
        EXPECT_EQ(ui.ultimo()->testo, caricaTesto(10396));
        EXPECT_EQ(f->windowTitle(), titolo);
        EXPECT_TRUE(esisteFile(t / "inst/Senzanome.quz"));
        EXPECT_TRUE(esisteFile(t / "inst/Senzanome.lav/dati.qz2"));
        EXPECT_TRUE(f->leggiModificato());
        fs::remove(t / "inst/Senzanome.lav/dati.qz2");
        f->salvataggioAutomatico();
        EXPECT_TRUE(esisteFile(t / "inst/Senzanome.lav/dati.qz2"));
        EXPECT_EQ(ui.contaBox(), 1);  // no "cannot write"
    }
}
