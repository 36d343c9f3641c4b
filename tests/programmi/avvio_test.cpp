// Both programs start on the X server and put their window on the screen.
#include "common/fixtures.h"
#include "platform/canale_documento.h"
#include "shell/prog_quzeto.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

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

// Starts the program and waits for its window on the screen; the caption it shows, with
// the window still open when `mentreAperta` runs.
void avviaEVedi(const char* eseguibile, const char* titolo, bool configurato = false,
                const std::function<void(const std::string& didascalia)>& mentreAperta = {})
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
    const std::string annuncio = "finestra visibile: ";
    if (mentreAperta && uscita.trimmed().startsWith(annuncio.c_str()))
        mentreAperta(uscita.trimmed().toStdString().substr(annuncio.size()));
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

// The report editor is an ordinary window: the window manager is never asked to keep it
// above the others, so the main program's dialogs and questions open in front of it.
TEST(AvvioProgrammi, PelmarexNonStaSopraLeAltreFinestre)
{
    bool vista = false;
    avviaEVedi(QUZ_ESEGUIBILE_PELMAREX, "Senzanome", false, [&](const std::string& didascalia) {
        const std::string stato = esegui({"/usr/bin/xprop", "-name", didascalia, "_NET_WM_STATE", "WM_NAME"});
        vista = stato.find("WM_NAME") != std::string::npos;
        EXPECT_EQ(stato.find("_NET_WM_STATE_ABOVE"), std::string::npos) << stato;
        EXPECT_EQ(stato.find("_NET_WM_STATE_STAYS_ON_TOP"), std::string::npos) << stato;
    });
    EXPECT_TRUE(vista);
}

// One editor to a file: a second start on a document an editor shows ends at once, with no
// window of its own, and the first one stays; the first one gone (killed, its socket left
// behind), nobody answers for the document any more.
TEST(AvvioProgrammi, UnSecondoPelmarexSulloStessoFileLasciaIlPrimo)
{
    CartellaTemporanea casa;
    const std::string documento = casa / "Ris.rtf";
    std::ofstream(documento) << "{\\rtf1 Riepilogo\\par}";
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("QUZ_ANNUNCIA_FINESTRA", "1");
    ambiente.insert("QT_QPA_PLATFORM", "xcb");
    ambiente.insert("XDG_CONFIG_HOME", QString::fromStdString(casa / "config"));
    QProcess primo, secondo;
    for (QProcess* p : {&primo, &secondo}) {
        p->setProcessEnvironment(ambiente);
        p->setProcessChannelMode(QProcess::SeparateChannels);
    }
    primo.start(QUZ_ESEGUIBILE_PELMAREX, {QString::fromStdString(documento)});
    QByteArray uscita;
    while (!uscita.contains("finestra visibile: ") && primo.waitForReadyRead(15000))
        uscita += primo.readAllStandardOutput();
    while (!uscita.endsWith("\n") && primo.waitForReadyRead(15000))
        uscita += primo.readAllStandardOutput();
    ASSERT_TRUE(uscita.split('\n').contains("finestra visibile: Ris.rtf"))
        << uscita.toStdString() << primo.readAllStandardError().toStdString();

    secondo.start(QUZ_ESEGUIBILE_PELMAREX, {QString::fromStdString(documento)});
    ASSERT_TRUE(secondo.waitForFinished(10000));
    EXPECT_EQ(secondo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(secondo.exitCode(), 0);
    EXPECT_TRUE(secondo.readAllStandardOutput().isEmpty());
    EXPECT_FALSE(primo.waitForFinished(500));
    EXPECT_TRUE(mostraDocumentoAperto(documento));

    primo.kill();
    primo.waitForFinished(5000);
    EXPECT_FALSE(mostraDocumentoAperto(documento));
}
