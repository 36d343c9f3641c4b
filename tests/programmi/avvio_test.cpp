// Both programs start on the X server and put their window on the screen.
#include "common/fixtures.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {
void avviaEVedi(const char* eseguibile, const char* titolo)
{
    CartellaTemporanea casa;  // the program's own files stay out of the user's home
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
    avviaEVedi(QUZ_ESEGUIBILE_QUZETO, "QUZETO - ");
}

TEST(AvvioProgrammi, PelmarexShowsItsWindow)
{
    avviaEVedi(QUZ_ESEGUIBILE_PELMAREX, "Senzanome");
}
