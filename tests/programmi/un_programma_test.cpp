// The real programs started twice at once. The main program started again while it runs on
// the same install folder: the second start says that the program is open and on which job,
// and ends; it never offers that job as one of a run that did not end, never opens a second
// window on it, and leaves the running one's marker. Report editors started at the same
// moment on one document: one window shows it.
#include "common/fixtures.h"
#include "finestre_x.h"
#include "foundation/globali.h"
#include "foundation/testi.h"
#include "shell/lista_recenti.h"
#include "shell/forma_prova.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace {

QProcessEnvironment ambienteDi(const CartellaTemporanea& casa)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("QUZ_ANNUNCIA_FINESTRA", "1");
    ambiente.insert("QT_QPA_PLATFORM", "xcb");
    ambiente.insert("XDG_CONFIG_HOME", QString::fromStdString(casa / "config"));
    ambiente.insert("XDG_DATA_HOME", QString::fromStdString(casa / "data"));
    ambiente.insert("XDG_RUNTIME_DIR", QString::fromStdString(casa / "run"));
    return ambiente;
}

// An install folder a first start has set up, whose last job is "Plinto", saved and closed.
std::string installazioneConLavoro(const CartellaTemporanea& casa)
{
    const std::string installazione = casa / "data/quzeto/";
    fs::create_directories(installazione);
    fs::create_directories(casa / "run");
    fs::permissions(casa / "run", fs::perms::owner_all);
    ProgQuzeto forma;
    nomeProgramma = "Quzeto";
    forma.dirProgramma = installazione;
    forma.fileConfig = installazione + "Dati_cfg.qz2";
    forma.inizializza();
    forma.configurazioneDefault();
    EXPECT_TRUE(forma.scriviConfigurazione());
    forma.creaOggettiLavoro();
    forma.caricaLibreria();
    creaLavoro(forma, casa / "lavori/", "Plinto");
    scriviUltimoLavoro(forma.fileInstallazione("Prec_nom"), forma.fileLavoro);
    return installazione;
}

// What the process writes until a line starting with the text (the whole line), or empty
// when it ends or stays silent for the given time.
std::string rigaCheIniziaCon(QProcess& p, const std::string& inizio, QByteArray& letto, int millisecondi = 20000)
{
    QElapsedTimer tempo;
    tempo.start();
    for (;;) {
        for (const QByteArray& riga : letto.split('\n'))
            if (riga.startsWith(inizio.c_str()) && letto.contains(riga + "\n"))
                return riga.toStdString();
        if (tempo.elapsed() > millisecondi || !p.waitForReadyRead(500)) {
            if (p.state() == QProcess::NotRunning || tempo.elapsed() > millisecondi)
                return {};
            continue;
        }
        letto += p.readAllStandardOutput();
    }
}

void ferma(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(5000))
        p.kill();
    p.waitForFinished(5000);
}

}  // namespace

TEST(UnProgramma, UnSecondoAvvioTrovaIlProgrammaApertoELoLascia)
{
    CartellaTemporanea casa;
    const std::string installazione = installazioneConLavoro(casa);
    const std::string plinto = casa / "lavori/Plinto.quz";
    QProcess primo, secondo;
    for (QProcess* p : {&primo, &secondo}) {
        p->setProcessEnvironment(ambienteDi(casa));
        p->setProcessChannelMode(QProcess::SeparateChannels);
    }
    primo.start(QUZ_ESEGUIBILE_QUZETO, {});
    QByteArray uscitaPrimo;
    const std::string finestra = rigaCheIniziaCon(primo, "finestra visibile: ", uscitaPrimo);
    ASSERT_NE(finestra.find(plinto), std::string::npos) << finestra << primo.readAllStandardError().toStdString();
    ASSERT_TRUE(fs::exists(installazione + "chiusura.ok"));

    secondo.start(QUZ_ESEGUIBILE_QUZETO, {});
    QByteArray uscitaSecondo;
    const std::string box = rigaCheIniziaCon(secondo, "box mostrato: ", uscitaSecondo);
    EXPECT_EQ(box, "box mostrato: " + caricaTesto(21445, plinto)) << uscitaSecondo.toStdString();
    EXPECT_EQ(chiudiFinestreDi(pid_t(secondo.processId())), 1);
    ASSERT_TRUE(secondo.waitForFinished(10000));
    EXPECT_EQ(secondo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(secondo.exitCode(), 0);
    uscitaSecondo += secondo.readAllStandardOutput();
    EXPECT_FALSE(uscitaSecondo.contains("finestra visibile")) << uscitaSecondo.toStdString();

    // The first goes on, its marker in place; its clean end removes it.
    EXPECT_EQ(primo.state(), QProcess::Running);
    EXPECT_TRUE(fs::exists(installazione + "chiusura.ok"));
    EXPECT_EQ(chiudiFinestreDi(pid_t(primo.processId())), 1);
    EXPECT_TRUE(primo.waitForFinished(10000));
    EXPECT_FALSE(fs::exists(installazione + "chiusura.ok"));
    ferma(primo);
}

TEST(UnProgramma, EditorAvviatiInsiemeSuUnDocumentoApronoUnaFinestra)
{
    CartellaTemporanea casa;
    fs::create_directories(casa / "run");
    fs::permissions(casa / "run", fs::perms::owner_all);
    const std::string documento = casa / "Relaz.rtf";
    std::ofstream(documento) << "{\\rtf1 Relazione\\par}";
    constexpr int quanti = 4;
    std::vector<std::unique_ptr<QProcess>> editor;
    for (int i = 0; i < quanti; ++i) {
        editor.push_back(std::make_unique<QProcess>());
        editor.back()->setProcessEnvironment(ambienteDi(casa));
        editor.back()->setProcessChannelMode(QProcess::SeparateChannels);
    }
    for (auto& e : editor)
        e->start(QUZ_ESEGUIBILE_PELMAREX, {QString::fromStdString(documento)});
    // Each either shows its window or ends, leaving the document to the one that shows it.
    int finestre = 0, finiti = 0;
    std::vector<QByteArray> uscite(quanti);
    QElapsedTimer tempo;
    tempo.start();
    std::vector<bool> deciso(quanti, false);
    while (finestre + finiti < quanti && tempo.elapsed() < 30000) {
        for (int i = 0; i < quanti; ++i) {
            if (deciso[size_t(i)])
                continue;
            QProcess& e = *editor[size_t(i)];
            e.waitForReadyRead(50);
            uscite[size_t(i)] += e.readAllStandardOutput();
            if (uscite[size_t(i)].contains("finestra visibile: Relaz.rtf\n")) {
                deciso[size_t(i)] = true;
                ++finestre;
            } else if (e.state() == QProcess::NotRunning) {
                deciso[size_t(i)] = true;
                ++finiti;
                EXPECT_EQ(e.exitStatus(), QProcess::NormalExit);
                EXPECT_EQ(e.exitCode(), 0);
            }
        }
    }
    EXPECT_EQ(finestre, 1);
    EXPECT_EQ(finiti, quanti - 1);
    for (auto& e : editor)
        ferma(*e);
}
