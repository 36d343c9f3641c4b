// The autosave and a job switch never overlap: the autosave never waits holding the window,
// so no switch comes inside it; an autosave tick that comes
// while a switch asks saves nothing; a backup named after a job holds that job.
#include "data/dati_prez.h"
#include "foundation/testi.h"
#include "shell/ui/finestra_prova.h"
#include "shell/zip_lavoro.h"

#include <QLabel>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs an action when the next box is shown, as a timer tick inside the box's own loop.
class RegistratoreConAzione : public RegistratoreUtente {
public:
    std::function<void()> durante;
    int mostraBox(TipoBox tipo, const std::string& titolo, const std::string& testo) override
    {
        if (durante) {
            auto azione = std::move(durante);
            durante = nullptr;
            azione();
        }
        return RegistratoreUtente::mostraBox(tipo, titolo, testo);
    }
};

struct SalvataggioAutomatico : Finestra {
    std::string a, b;
    void SetUp() override
    {
        Finestra::SetUp();
        fs::create_directories(t / "lavori");
        a = t / "lavori/A.quz";
        b = t / "lavori/B.quz";
        // B saved first under its name, then A, which stays open with its price on disk.
        f->risposteFile = {b};
        f->azione("MnFileSave")->trigger();
        f->risposteFile = {a};
        f->azione("MnFileSaveAs")->trigger();
        ASSERT_EQ(f->nomeLavoro, "A");
        f->datiPrez->prezzoCls = 100;
        f->azione("MnFileSave")->trigger();
        fs::remove_all(t / "lavori/A.lav/Backup");
        fs::remove_all(t / "lavori/B.lav/Backup");
        // The user changes a price: the job is modified.
        f->datiPrez->prezzoCls = 120;
        f->segnaModificato();
        ui.pulisci();
    }
    // The price A's data file holds, read back by opening A.
    double prezzoSuDisco()
    {
        if (f->leggiModificato())
            ui.risposte.push_back(IDNO);   // whatever is open is left unsaved
        f->apriLavoro(a);
        return f->datiPrez->prezzoCls;
    }
    bool haBackup(const std::string& lavoro) const { return !unicoBackup(lavoro).empty(); }
    // The one zip in the job's backup folder; empty when there is none (or more than one).
    std::string unicoBackup(const std::string& lavoro) const
    {
        std::vector<std::string> zip;
        std::error_code ec;
        for (fs::directory_iterator it(t / ("lavori/" + lavoro + ".lav/Backup"), ec), fine; !ec && it != fine;
             it.increment(ec))
            zip.push_back(it->path().string());
        return zip.size() == 1 ? zip[0] : std::string();
    }
};

}  // namespace

// The tick saves at once and shows its status text for two seconds without holding the
// window: a click made meanwhile is answered, never lost, and nothing comes between the
// check and the save (a queued job switch runs after it, on a saved job, asking nothing).
TEST_F(SalvataggioAutomatico, NonTrattieneLaFinestraEUnCambioDopoNonChiedeNulla)
{
    bool cambioDurante = false;
    QTimer::singleShot(0, f.get(), [&] {
        cambioDurante = f->nomeLavoro == "A" && f->leggiModificato();
        f->apriLavoro(b);
    });
    f->salvataggioAutomatico();
    // Still shown on return: the call came back before the text's two seconds ran out, so it
    // did not wait them out (a wait would have cleared it). No clock: a loaded machine is slow.
    EXPECT_EQ(f->pannelloStato[0]->text().toStdString(), caricaTesto(10283));
    EXPECT_TRUE(haBackup("A"));
    QApplication::processEvents();
    EXPECT_FALSE(cambioDurante);
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_EQ(f->nomeLavoro, "B");
    for (int i = 0; i < 150 && !f->pannelloStato[0]->text().isEmpty(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20), QThread::msleep(20);
    EXPECT_TRUE(f->pannelloStato[0]->text().isEmpty());
    EXPECT_EQ(prezzoSuDisco(), 120);
}

TEST_F(SalvataggioAutomatico, UnTickDurantELaDomandaDelCambioNonSalvaNulla)
{
    RegistratoreConAzione domande;
    domande.risposte.push_back(IDNO);
    domande.durante = [this] { f->salvataggioAutomatico(); };
    f->apriLavoro(b);
    ASSERT_EQ(domande.contaBox(), 1);   // only the question: no status wait, no save
    EXPECT_EQ(domande.eventi[0].testo, caricaTesto(10396));
    EXPECT_EQ(f->nomeLavoro, "B");
    EXPECT_FALSE(haBackup("A"));
    EXPECT_EQ(prezzoSuDisco(), 100);
}

TEST_F(SalvataggioAutomatico, SenzaCambiSalvaEFaIlBackupDelSuoLavoro)
{
    f->salvataggioAutomatico();
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_FALSE(f->leggiModificato());
    ASSERT_TRUE(haBackup("A"));
    fs::create_directories(t / "estratto");
    ASSERT_TRUE(estraiLavoro(unicoBackup("A"), t / "estratto").letto);
    EXPECT_TRUE(esisteFile(t / "estratto/A.quz"));
    EXPECT_EQ(prezzoSuDisco(), 120);
}

// Whatever runs while the backup shows its wait cursor, the zip named after the job holds
// that job: name, job file and work folder are taken together.
TEST_F(SalvataggioAutomatico, IlBackupDiUnLavoroContieneQuelLavoro)
{
    f->azione("MnFileSave")->trigger();
    fs::remove_all(t / "lavori/A.lav/Backup");
    QTimer::singleShot(0, f.get(), [this] { f->apriLavoro(b); });
    EXPECT_EQ(f->backupLavoro(), 1);
    EXPECT_EQ(f->nomeLavoro, "B");   // the switch did run inside
    fs::create_directories(t / "estratto");
    ASSERT_TRUE(estraiLavoro(unicoBackup("A"), t / "estratto").letto);
    EXPECT_TRUE(esisteFile(t / "estratto/A.quz"));
    EXPECT_FALSE(esisteFile(t / "estratto/B.quz"));
}
