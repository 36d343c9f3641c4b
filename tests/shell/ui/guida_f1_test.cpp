// F1 in a dialog, and in the main window's menus, opens the help page of its topic.
#include "foundation/globali.h"
#include "materials/ui/dialoghi_materiali_qt.h"
#include "seismic/ui/dialoghi_sismici_qt.h"
#include "foundation/testi.h"
#include "shell/ui/avvio_programma.h"
#include "shell/ui/finestra_prova.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>

namespace {
struct GuidaF1 : Finestra {
    void SetUp() override
    {
        installaDialoghiMateriali();
        installaDialoghiSismici();
        Finestra::SetUp();
        cartellaGuida = std::string(QUZ_SOURCE_DATA_DIR) + "/help/";
    }
    // Opens the command's dialog, presses F1 in it and cancels; the address opened.
    std::string f1Nel(const char* voce)
    {
        bool pilotato = false;
        gancioTest::pilotaProssima([&pilotato](FormModale& d) {
            pilotato = true;
            d.show();
            d.activateWindow();
            // F1 goes to the active window, as the user's key does.
            EXPECT_TRUE(QTest::qWaitFor([&d] { return QApplication::activeWindow() == &d; }));
            QTest::keyClick(&d, Qt::Key_F1);
            d.chiudiCon(mrCancel);
        });
        ui.pulisci();
        f->azione(voce)->trigger();
        EXPECT_TRUE(pilotato) << voce;
        for (const EventoUtente& e : ui.eventi)
            if (e.genere == EventoUtente::Indirizzo)
                return e.testo;
        return {};
    }
};
}

TEST_F(GuidaF1, EachDialogOpensItsOwnPage)
{
    const std::string guida = cartellaGuida;
    EXPECT_EQ(f1Nel("MnOpziConf"), guida + "128.html");
    EXPECT_EQ(f1Nel("MnOpziColori"), guida + "131.html");
    EXPECT_EQ(f1Nel("MnDatiNorma"), guida + "141.html");
    EXPECT_EQ(f1Nel("MnDatiAltri"), guida + "100.html");
    // The data dialogs whose buttons carry their topic; the last three set their buttons'
    // captions twice (made, then placed), which must leave F1 working.
    EXPECT_EQ(f1Nel("MnDatiArmaProg"), guida + "101.html");
    EXPECT_EQ(f1Nel("MnDatiPrezzi"), guida + "103.html");
    EXPECT_EQ(f1Nel("MnDatiSoll"), guida + "104.html");
    EXPECT_EQ(f1Nel("MnDatiDimensioni"), guida + "108.html");
    EXPECT_EQ(f1Nel("MnDatiForma"), guida + "109.html");
    EXPECT_EQ(f1Nel("MnDatiBicchiere"), guida + "109.html");
}

TEST_F(GuidaF1, HelpRowsOpenTheirPages)
{
    ui.pulisci();
    for (const char* voce : {"MnFileGui", "MnCalcGui", "MnRisulGui", "MnUtilGui", "MnOpziGui", "MnHelpGui", "MnHelpSomm_1"})
        f->azione(voce)->trigger();
    std::vector<std::string> aperti;
    for (const EventoUtente& e : ui.eventi)
        aperti.push_back(e.testo.substr(cartellaGuida.size()));
    EXPECT_EQ(aperti, (std::vector<std::string>{"126.html", "105.html", "106.html", "115.html", "127.html", "107.html", "index.html"}));
}

TEST_F(GuidaF1, F1InTheMainWindowOpensTheContents)
{
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == f.get(); }));
    ui.pulisci();
    QTest::keyClick(f.get(), Qt::Key_F1);
    ASSERT_EQ(ui.eventi.size(), 1u);
    EXPECT_EQ(ui.eventi[0].testo, cartellaGuida + "index.html");
}

TEST_F(GuidaF1, WithoutABrowserF1AndTheHelpButtonSaySo)
{
    ui.esitoAvvio = false;  // the desktop has no handler for the page
    f->activateWindow();
    QTest::qWaitFor([this] { return QApplication::activeWindow() == f.get(); });
    ui.pulisci();
    QTest::keyClick(f.get(), Qt::Key_F1);
    ASSERT_EQ(ui.eventi.size(), 2u);
    EXPECT_EQ(ui.eventi[1].genere, EventoUtente::Box);
    EXPECT_EQ(ui.eventi[1].testo, "Il sistema non ha un programma per aprire " + cartellaGuida +
                                      "index.html: installare un browser web o un lettore PDF e riprovare.");
    // The help of a dialog, and a page of the maker's site, the same.
    EXPECT_EQ(f1Nel("MnOpziConf"), cartellaGuida + "128.html");
    EXPECT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(11930, cartellaGuida + "128.html"));
    ui.pulisci();
    f->azione("MnHelpWebHome")->trigger();
    EXPECT_EQ(ui.contaBox(), 1);
}

TEST_F(GuidaF1, TheManualMadeFromTheHelpPagesOpensFromTheHelpMenu)
{
    ui.pulisci();
    f->azione("MnHelpUsoGuida")->trigger();
    ASSERT_EQ(ui.contaBox(), 1);  // not there before the install is prepared
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(11900, f->dirProgramma + "man_quz_pdf.pdf"));

    preparaInstallazione(f->dirProgramma);
    ui.pulisci();
    f->azione("MnHelpUsoGuida")->trigger();
    ASSERT_EQ(ui.eventi.size(), 1u);
    EXPECT_EQ(ui.eventi[0].genere, EventoUtente::Indirizzo);
    const std::string manuale = f->dirProgramma + "man_quz_pdf.pdf";
    EXPECT_EQ(ui.eventi[0].testo, manuale);
    // A PDF reader's view of it: the title, a sheet for each of the 41 help pages and the
    // cover, and the pages' own words.
    std::string info = esegui({"/usr/bin/pdfinfo", manuale});
    EXPECT_NE(info.find("Title:           Manuale di Quzeto"), std::string::npos) << info;
    auto p = info.find("Pages:");
    ASSERT_NE(p, std::string::npos) << info;
    EXPECT_GE(std::stoi(info.substr(p + 6)), 42) << info;
    std::string testo = esegui({"/usr/bin/pdftotext", manuale, "-"});
    for (const char* parole : {"Sommario", "Disegni esecutivi", "Come usare la guida"})
        EXPECT_NE(testo.find(parole), std::string::npos) << parole;
}

TEST_F(GuidaF1, TheBarsComeBackAsTheyWereLeft)
{
    QToolBar* dati = f->barre[BarraDati];
    ASSERT_TRUE(dati->isVisible());
    dati->hide();
    ASSERT_TRUE(f->close());
    EXPECT_TRUE(esisteFile(t / "inst/quzeto14.qz2"));
    f.reset();
    apri();
    EXPECT_FALSE(f->barre[BarraDati]->isVisible());
    EXPECT_TRUE(f->barre[BarraStandard]->isVisible());
}
