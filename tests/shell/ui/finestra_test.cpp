#include "foundation/testi.h"
#include "foundation/ui/posiziona_dialogo.h"
#include "shell/ui/finestra_prova.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QThread>
#include <QTimer>
#include <QToolBar>

TEST_F(Finestra, LaPrimaMostraApreSenzanomeEMostraLaVersione)
{
    EXPECT_TRUE(std::filesystem::is_directory(t / "inst/Senzanome.lav"));
    EXPECT_TRUE(esisteFile(t / "inst/chiusura.ok"));
    // The version joins the caption at its first update after start-up.
    EXPECT_EQ(f->windowTitle().toStdString(), "QUZETO - " + (t / "inst/Senzanome.quz"));
    f->azione("MnFileNew")->trigger();
    EXPECT_EQ(f->windowTitle().toStdString(), "QUZETO - Ver. 5.5 - " + (t / "inst/Senzanome.quz"));
    EXPECT_FALSE(f->PanelLato->isVisible());
    f.reset();  // a clean end removes the marker
    EXPECT_FALSE(esisteFile(t / "inst/chiusura.ok"));
}

TEST_F(Finestra, AzioniConNumeroDidascaliaESuggerimento)
{
    QAction* a = f->azione("MnCalcProgettoSL");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->data().toInt(), 433);
    EXPECT_EQ(a->text(), "Progetto armature e verifiche S.&L.");
    EXPECT_EQ(a->statusTip().toStdString(), caricaTesto(20191));
    EXPECT_EQ(f->azione("ToolButtonProgettoSL"), a);  // the item and its button share the action
    EXPECT_EQ(f->menu.at("MnFile")->title(), "&File");
    EXPECT_EQ(f->menuBar()->actions().size(), 7);
    ASSERT_EQ(f->barre.size(), 4u);
    EXPECT_EQ(f->barre[0]->objectName(), "ToolbarStandard");
    EXPECT_TRUE(f->barre[1]->actions().contains(f->azione("ToolButtonDimensioni")));
    EXPECT_FALSE(f->azione("ToolButtonNew")->icon().isNull());
    EXPECT_EQ(ui.contaSegnalazioni(), 0);
}

TEST_F(Finestra, AbilitazioneDelleAzioni)
{
    EXPECT_FALSE(f->azione("MnFileSaveAs")->isEnabled());  // the unnamed job
    EXPECT_TRUE(f->azione("MnFileSave")->isEnabled());
    EXPECT_TRUE(f->azione("MnFileExit")->isEnabled());
    EXPECT_FALSE(f->azione("MnDatiBicchiere")->isEnabled());  // its dialog is not part of the program yet
    EXPECT_TRUE(f->azione("MnCalcModif")->isEnabled());
    f->azione("MnCalcModif")->trigger();
    EXPECT_EQ(metodoCalcolo, 0);
    EXPECT_TRUE(f->comandi.abilitato(Menu::Calcoli, 432));
    EXPECT_FALSE(f->comandi.abilitato(Menu::Calcoli, 433));
}

TEST_F(Finestra, TemiESalvataggioAutomatico)
{
    QAction* office = f->azione("MnTBTemiOff2003");
    EXPECT_TRUE(office->isChecked());  // theme 3 of a new configuration
    f->azione("MnTBTemiFlat")->trigger();
    EXPECT_TRUE(f->azione("MnTBTemiFlat")->isChecked());
    EXPECT_EQ(f->temaGrafico, 1);
    f->applicaTema(7);
    EXPECT_TRUE(f->azione("MnTBTemiFlat")->isChecked());

    f->minutiSalvataggio = 0;
    f->impostaTimer();
    EXPECT_FALSE(f->TimerBackup->isActive());
    f->minutiSalvataggio = 10;
    f->impostaTimer();
    EXPECT_EQ(f->TimerBackup->interval(), 600000);
}

TEST_F(Finestra, IlSalvataggioAutomaticoSalvaUnLavoroModificato)
{
    std::filesystem::create_directories(t / "lavori/Plinto.lav");
    f->fileLavoro = t / "lavori/Plinto.quz";
    f->dirLavoro = t / "lavori/";
    f->nomeLavoro = "Plinto";
    f->dirDatiLavoro = t / "lavori/Plinto.lav/";
    std::filesystem::remove(t / "lavori/Plinto.lav/dati.qz2");
    f->segnaModificato();
    f->TimerBackup->start(10);
    for (int i = 0; i < 100 && !esisteFile(t / "lavori/Plinto.lav/dati.qz2"); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(50);
    }
    f->TimerBackup->stop();
    EXPECT_TRUE(esisteFile(t / "lavori/Plinto.lav/dati.qz2"));
    EXPECT_FALSE(f->leggiModificato());
}

TEST_F(Finestra, AnnullaAllaChiusuraLasciaApertoIlProgramma)
{
    f->segnaModificato();
    ui.risposte = {IDCANCEL};
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
    ui.risposte = {IDNO};
    EXPECT_TRUE(f->close());
    EXPECT_FALSE(std::filesystem::exists(t / "inst/Senzanome.lav"));
}

TEST_F(Finestra, RiapertaCinqueVolteRestaDovEra)
{
    f->setWindowState(Qt::WindowNoState);
    collocaFinestra(f.get(), QRect(30, 20, 500, 400));
    QApplication::processEvents();
    const QRect posto = f->geometry();
    EXPECT_EQ(posto.topLeft(), QPoint(30, 20));
    for (int volta = 0; volta < 5; ++volta) {
        f.reset();
        apri();
        EXPECT_EQ(f->geometry(), posto) << "restart " << volta + 1;
    }
}

TEST(CollocaFinestra, UnPostoFuoriSchermoTornaDentro)
{
    const QRect area(0, 0, 1000, 700);
    EXPECT_EQ(dentroArea(QRect(100, -40, 400, 300), area), QRect(100, 0, 400, 300));
    EXPECT_EQ(dentroArea(QRect(900, 650, 400, 300), area), QRect(600, 400, 400, 300));
    EXPECT_EQ(dentroArea(QRect(-10, 10, 1200, 900), area), QRect(0, 0, 1000, 700));
    EXPECT_EQ(dentroArea(QRect(10, 20, 30, 40), area), QRect(10, 20, 30, 40));
}
