/*
 * Checks the wait panel, the name and currency inputs, the folder chooser and the version line of
 * the about box. For a modal form, a test first hands a lambda to gancioTest::pilotaProssima, then
 * makes the call that shows the form; the lambda works the widgets and closes it, and the test
 * reads the outcome from the dialog object afterwards. Tests that touch the disk work inside a
 * CartellaTemporanea.
 */
#include "common/fixtures.h"
#include "foundation/testi.h"
#include "shell/ui/about_box2.h"
#include "foundation/ui/dlg_input_nome.h"
#include "shell/ui/dlg_quadro.h"
#include "shell/ui/dlg_selez_dir.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QDateTime>
#include <filesystem>
#include <utime.h>
#include <gtest/gtest.h>
#include <QTimer>

TEST(DlgQuadro, LarghezzaDaiCaratteriDelMessaggio)
{
    TDlgQuadro q;
    // A width that mostra must replace: 40 characters give 40 times the average character width
    // plus 100, whatever was fixed before.
    q.setFixedWidth(900);
    q.Label1->setText(QString(40, 'x'));
    q.mostra(0);
    EXPECT_EQ(q.width(), 40 * QFontMetrics(q.font()).averageCharWidth() + 100);
    EXPECT_TRUE(q.isVisible());  // the caller hides it
    EXPECT_EQ(q.windowTitle(), "Quzeto Win");

    q.mostraMessaggio(10297, 0);
    EXPECT_EQ(q.Label1->text(), "Salvataggio e backup effettuati.");
    // The message has 32 characters, so the panel is sized again for each text.
    EXPECT_EQ(q.width(), 32 * QFontMetrics(q.font()).averageCharWidth() + 100);
}

// The window manager maps the panel after it is shown and asks then for its paint: the wait
// must go on delivering such events, or the panel stays an empty frame for its whole time.
TEST(DlgQuadro, DuranteLAttesaGliEventiArrivano)
{
    TDlgQuadro q;
    bool arrivato = false;
    // Due at 30 ms, well inside the 200 ms wait. A wait that only slept would return with arrivato
    // still false.
    QTimer::singleShot(30, &q, [&] { arrivato = true; });
    q.mostraMessaggio(10297, 200);
    EXPECT_TRUE(arrivato);
}

TEST(DlgInputNome, IlChiamanteLeggeEdit1DopoOk)
{
    TDlgInputNome d;
    d.setWindowTitle("Nome");
    d.Edit1->setText("vecchio");
    // Queued before ShowModal, which does not return until the lambda's click closes the form.
    gancioTest::pilotaProssima([](FormModale& f) {
        auto& n = static_cast<TDlgInputNome&>(f);
        n.Edit1->setText("Plinto 2");
        n.ButtonOk->click();
    });
    EXPECT_EQ(d.ShowModal(), mrOk);
    EXPECT_EQ(d.Edit1->text(), "Plinto 2");
    EXPECT_EQ(d.ButtonOk->text(), "OK");
    EXPECT_EQ(d.ButtonCancel->text(), "&Annulla");

    TDlgInputUM um;
    EXPECT_EQ(um.windowTitle(), QString::fromUtf8("Unità monetaria"));
    EXPECT_EQ(um.Label1->text(), QString::fromUtf8("Inserire il simbolo dell'unità monetaria:"));
    gancioTest::pilotaProssima([](FormModale& f) { static_cast<TDlgInputUM&>(f).ButtonCancel->click(); });
    EXPECT_EQ(um.ShowModal(), mrCancel);
}

TEST(DlgSelezDir, CartellaDiPartenzaEScelta)
{
    CartellaTemporanea t;
    std::filesystem::create_directories(t / "lavori/sotto");
    TDlgSelezDir d;
    EXPECT_EQ(d.windowTitle(), "Seleziona la cartella");
    EXPECT_EQ(d.Label3->text(), "Cercare, selezionare la cartella e premere OK.");
    d.impostaCartella(t / "lavori/");
    // The chosen folder keeps its final slash, while the edit box shows the same path without it.
    EXPECT_EQ(d.cartellaScelta(), t / "lavori/");
    EXPECT_EQ(d.EditCartella->text().toStdString(), t / "lavori");
    // The parent must be expanded, or the selected folder would be hidden in the tree.
    EXPECT_TRUE(d.DirectoryListBox1->isExpanded(d.DirectoryListBox1->currentIndex().parent()));
}

// The destination of an archived job: a folder made with the button, or a path typed.
TEST(DlgSelezDir, NuovaCartellaEPercorsoScritto)
{
    CartellaTemporanea t;
    std::filesystem::create_directories(t / "lavori");
    TDlgSelezDir d;
    d.impostaCartella(t / "lavori/");
    // This lambda drives the name dialog that ButtonNuova opens, not the chooser. The spaces
    // around the name must not reach the disk.
    gancioTest::pilotaProssima([](FormModale& f) {
        static_cast<TDlgInputNome&>(f).Edit1->setText(" Cantiere 7 ");
        f.chiudiCon(mrOk);
    });
    d.ButtonNuova->click();
    EXPECT_TRUE(std::filesystem::is_directory(t / "lavori/Cantiere 7"));
    EXPECT_EQ(d.cartellaScelta(), t / "lavori/Cantiere 7/");

    // Now the chooser itself is driven. Neither level of the typed path exists yet: OK creates
    // both.
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& s = static_cast<TDlgSelezDir&>(f);
        s.EditCartella->setText(QString::fromStdString(t / "altrove/progetti"));
        EXPECT_TRUE(s.chiudiCon(mrOk));
    });
    EXPECT_EQ(d.ShowModal(), mrOk);
    EXPECT_TRUE(std::filesystem::is_directory(t / "altrove/progetti"));
    EXPECT_EQ(d.cartellaScelta(), t / "altrove/progetti/");
}

TEST(AboutBox, RigaDellaVersioneConLaDataDelFile)
{
    CartellaTemporanea t;
    scriviByteFile(t / "quzeto", {});
    // Noon, local time, keeps the day clear of midnight; day and month are printed without leading
    // zeros.
    auto momento = static_cast<time_t>(QDateTime(QDate(2024, 3, 5), QTime(12, 0)).toSecsSinceEpoch());
    utimbuf tempi{momento, momento};
    ASSERT_EQ(::utime((t / "quzeto").c_str(), &tempi), 0);
    EXPECT_EQ(TAboutBox2::rigaVersione(t / "quzeto"), "Versione: 5.5.0  Build 0 - 5/3/2024");
}
