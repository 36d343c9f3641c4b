// The report editor left open on the job's report while the engineer changes the data and
// calculates again, as on the desk: the editor is the real program, the main window runs
// here with its calculation, its data dialog and its results sequence. The window always
// names the file whose text it shows, and the window the results sequence brings forward as
// the report shows the report of the results just worked out.
#include "common/fixtures.h"
#include "editor/ui/annuncio_documento.h"
#include "editor/ui/file_documento.h"
#include "shell/tabella_comandi.h"
#include "shell/ui/finestra_prova.h"
#include "shell/ui/lavoro_finestra.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTextDocument>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The fingerprint of the text the editor shows for a rich-text file, worked the editor's way.
std::string improntaDelFile(const std::string& percorso)
{
    QTextDocument d;
    EXPECT_TRUE(caricaRtf(d, percorso)) << percorso;
    return improntaTestoMostrato(d);
}

struct RelazioneAperta : Finestra {
    QProcess editor;
    QByteArray uscita;
    size_t righeViste = 0;
    std::string dir;

    void SetUp() override
    {
        Finestra::SetUp();
        // The editor's channel and this process's requests meet in the test's own folder.
        fs::create_directories(t / "run");
        fs::permissions(t / "run", fs::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", (t / "run").c_str(), 1);
        lavoroCalcolabile(*f);
        f->risposteFile = {t / "Aperta.quz"};
        calcola(433, false);
        dir = f->dirDatiLavoro;
        ASSERT_TRUE(fs::exists(dir + "Relaz.rtf"));
    }
    void TearDown() override
    {
        if (editor.state() != QProcess::NotRunning) {
            editor.kill();
            editor.waitForFinished(5000);
        }
        unsetenv("XDG_RUNTIME_DIR");
        Finestra::TearDown();
    }
    // A calculation (433 design, 438 verification); "Vuoi vedere i risultati?" answered as
    // given, and the soil stresses and the drawing of the results sequence closed.
    void calcola(int comando, bool vedere)
    {
        ui.pulisci();
        ui.risposte = {vedere ? IDYES : IDNO};
        if (vedere)
            for (int i = 0; i < 2; ++i)
                gancioTest::pilotaProssima([](FormModale& d) { d.chiudiCon(mrOk); });
        ASSERT_TRUE(f->comandi.esegui(Menu::Calcoli, comando));
        gancioTest::azzera();
    }
    void avviaEditor(const std::string& documento)
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("QUZ_ANNUNCIA_FINESTRA", "1");
        // The job lies in the home folder, as the user's do: the title names its folder "~".
        ambiente.insert("HOME", QString::fromStdString(t.percorso()));
        editor.setProcessEnvironment(ambiente);
        editor.setProcessChannelMode(QProcess::SeparateChannels);
        editor.start(QUZ_ESEGUIBILE_PELMAREX, {QString::fromStdString(documento)});
        ASSERT_TRUE(editor.waitForStarted(10000));
    }
    // Waits for the editor to say that it shows this text under this title; the lines it
    // wrote meanwhile are passed.
    bool mostra(const std::string& titolo, const std::string& impronta, int millisecondi = 10000)
    {
        const std::string atteso = "documento mostrato: " + titolo + "\t" + impronta;
        QElapsedTimer tempo;
        tempo.start();
        for (;;) {
            const QList<QByteArray> righe = uscita.split('\n');
            for (; righeViste + 1 < size_t(righe.size()); ++righeViste)
                if (righe[qsizetype(righeViste)].toStdString() == atteso) {
                    ++righeViste;
                    return true;
                }
            if (tempo.elapsed() > millisecondi)
                return false;
            editor.waitForReadyRead(100);
            uscita += editor.readAllStandardOutput();
            QCoreApplication::processEvents();
        }
    }
    // Whether the main window started an editor on the file (its start recorded here).
    bool avviatoSu(const std::string& p) const
    {
        return std::any_of(ui.eventi.begin(), ui.eventi.end(), [&](const EventoUtente& e) {
            return e.genere == EventoUtente::Programma && e.argomenti == std::vector<std::string>{p};
        });
    }
};

}  // namespace

// The data change sets the report aside as "non aggiornato": the window follows its text
// there. The next calculation's results sequence finds no window on the new report and
// starts an editor on it; the window left open never claims to be the report.
TEST_F(RelazioneAperta, LaFinestraSegueLaRelazioneMessaDaParteELaNuovaSiApreAParte)
{
    const std::string relazione = dir + "Relaz.rtf", superata = dir + "Relaz - non aggiornato.rtf";
    const std::string vecchia = improntaDelFile(relazione);
    avviaEditor(relazione);
    ASSERT_TRUE(mostra("Relaz.rtf - Aperta (~)", vecchia)) << uscita.toStdString();

    digitaLarghezza(*f, "120");
    ASSERT_TRUE(fs::exists(superata));
    EXPECT_TRUE(mostra("Relaz - non aggiornato.rtf - Aperta (~)", vecchia)) << uscita.toStdString();

    calcola(433, true);
    const std::string nuova = improntaDelFile(relazione);
    ASSERT_NE(nuova, vecchia);
    EXPECT_TRUE(avviatoSu(relazione));
    EXPECT_EQ(editor.state(), QProcess::Running);
}

// With the data as they were, the next calculation writes the report again where the window
// shows it: the window, holding no edit of its own, shows the new report and is the one the
// results sequence brings forward.
TEST_F(RelazioneAperta, LaRelazioneRiscrittaSiRicaricaNellaFinestraPortataAvanti)
{
    const std::string relazione = dir + "Relaz.rtf";
    const std::string progetto = improntaDelFile(relazione);
    avviaEditor(relazione);
    ASSERT_TRUE(mostra("Relaz.rtf - Aperta (~)", progetto)) << uscita.toStdString();

    calcola(438, true);
    const std::string verifica = improntaDelFile(relazione);
    ASSERT_NE(verifica, progetto);
    EXPECT_TRUE(mostra("Relaz.rtf - Aperta (~)", verifica)) << uscita.toStdString();
    EXPECT_FALSE(avviatoSu(relazione));
}
