// Both programs start on the X server and put their window on the screen.
#include "common/fixtures.h"
#include "shell/prog_quzeto.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <filesystem>

namespace {
// A configuration in the install folder, so that the start asks no settings.
void configurazioneGiaScritta(const std::string& installazione)
{
    std::filesystem::create_directories(installazione);
    ProgQuzeto forma;
    forma.dirProgramma = installazione;
    forma.fileConfig = installazione + "Dati_cfg.qz2";
    forma.configurazioneDefault();
    ASSERT_TRUE(forma.scriviConfigurazione());
}

void avviaEVedi(const char* eseguibile, const char* titolo, bool configurato = false)
{
    CartellaTemporanea casa;  // the program's own files stay out of the user's home
    if (configurato)
        configurazioneGiaScritta(casa / "data/quzeto/");
    QProcess programma;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("QUZ_ANNUNCIA_FINESTRA", "1");
    ambiente.insert("QT_QPA_PLATFORM", "xcb");
    ambiente.insert("XDG_CONFIG_HOME", QString::fromStdString(casa / "config"));
    ambiente.insert("XDG_DATA_HOME", QString::fromStdString(casa / "data"));
    programma.setProcessEnvironment(ambiente);
    programma.setProcessChannelMode(QProcess::SeparateChannels);
    programma.start(eseguibile, {});
    ASSERT_TRUE(programma.waitForStarted(10000)) << eseguibile;

    QByteArray uscita;
    while (!uscita.contains("\n") && programma.waitForReadyRead(15000))
        uscita += programma.readAllStandardOutput();
    // The caption begins with the title; Quzeto's goes on with the open job.
    EXPECT_EQ(uscita.trimmed().toStdString().rfind(std::string("finestra visibile: ") + titolo, 0), 0u)
        << uscita.toStdString() << programma.readAllStandardError().toStdString();
    // Still up two seconds later: the start did not end in a crash.
    EXPECT_FALSE(programma.waitForFinished(2000)) << programma.readAllStandardError().toStdString();
    programma.terminate();
    if (!programma.waitForFinished(5000))
        programma.kill();
    programma.waitForFinished(5000);
}
}

TEST(AvvioProgrammi, QuzetoShowsItsWindow)
{
    avviaEVedi(QUZ_ESEGUIBILE_QUZETO, "QUZETO - ", true);
}

TEST(AvvioProgrammi, PelmarexShowsItsWindow)
{
    avviaEVedi(QUZ_ESEGUIBILE_PELMAREX, "Senzanome");
}
