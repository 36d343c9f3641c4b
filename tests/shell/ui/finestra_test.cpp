#include "foundation/testi.h"
#include "foundation/ui/posiziona_dialogo.h"
#include "materials/ui/dialoghi_materiali_qt.h"
#include "shell/tabella_comandi.h"
#include "shell/ui/finestra_prova.h"
#include "common/tasti_accesso.h"
#include "drawing/ui/tdlg_cad_esec_ogl.h"
#include "data/dati_soll.h"
#include "data/dati_dime.h"
#include "data/ui/dlg_dati_dime.h"
#include "footing/risul_quz.h"
#include "shell/impronta_risultati.h"
#include "output/ui/dlg_out_tens.h"

#include "shell/ui/lavoro_finestra.h"
#include <QComboBox>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <QRegularExpression>
#include <functional>
#include <map>
#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <cstdio>
#include "drawing/fdc.h"
#include "drawing/ui/cursori_schermo.h"
#include "drawing/ui/paint_box_fdc.h"
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QThread>
#include <QToolButton>
#include <QTimer>
#include <QToolBar>

TEST_F(Finestra, LaPrimaMostraApreSenzanomeEMostraLaVersione)
{
    EXPECT_TRUE(std::filesystem::is_directory(t / "inst/Senzanome.lav"));
    EXPECT_TRUE(esisteFile(t / "inst/chiusura.ok"));
    // The caption carries the version from the first show, and keeps it at the first command.
    EXPECT_EQ(f->windowTitle().toStdString(), "QUZETO - Ver. 5.5 - " + (t / "inst/Senzanome.quz"));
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
    EXPECT_TRUE(f->azione("MnDatiBicchiere")->isEnabled());
    EXPECT_TRUE(f->azione("MnCalcModif")->isEnabled());
    f->azione("MnCalcModif")->trigger();
    EXPECT_EQ(metodoCalcolo, MetodoCalcolo::tensioniAmmissibili);
    EXPECT_TRUE(f->comandi.abilitato(Menu::Calcoli, 432));
    EXPECT_FALSE(f->comandi.abilitato(Menu::Calcoli, 433));
}

TEST_F(Finestra, OgniVoceHaLaSuaAzione)
{
    // A row the main form shows with no action behind it would stay greyed for ever. The
    // program installs the materials dialogs before the main form, as here.
    installaDialoghiMateriali();
    f.reset();
    apri();
    std::vector<std::string> senza;
    for (const RigaComando& r : tabellaComandi())
        if (r.voce && std::string(r.voce) != "MnTBTemi" && !f->comandi.disponibile(r.menu, r.numero))
            senza.push_back(r.voce);
    EXPECT_TRUE(senza.empty()) << ::testing::PrintToString(senza);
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

TEST_F(Finestra, IComandiDeiRisultatiScrivonoEApronoIDocumenti)
{
    ui.pulisci();
    f->azione("MnRisulRelaz")->trigger();
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(10343));

    RisulQuz r;
    r.tensVertici = {1.0, 1.5, 2.0, 1.2};
    r.esitoCarLim = -1;
    ASSERT_TRUE(r.scriviFile(RisulQuz::nomeFile(f->dirDatiLavoro)));
    ASSERT_TRUE(impronta_risultati::registra(*f));
    ui.pulisci();
    f->azione("MnRisulRelaz")->trigger();
    ASSERT_TRUE(ui.ultimo());
    EXPECT_EQ(ui.ultimo()->genere, EventoUtente::Programma);
    EXPECT_EQ(ui.ultimo()->argomenti, std::vector<std::string>{f->dirDatiLavoro + "Relaz.rtf"});

    bool aperto = false;
    gancioTest::azzera();
    gancioTest::pilotaProssima([&](FormModale& d) {
        auto* t = dynamic_cast<TDlgOutTens*>(&d);
        aperto = t && t->ComboBoxCombi->count() == 1 && f->modoDisegno == 3;
    });
    f->azione("MnRisulTensTerr")->trigger();
    EXPECT_TRUE(aperto);

    EXPECT_EQ(f->modoDisegno, 1);
}

// Results older than the data: every results command says so once and opens nothing, from
// the menu as from its button; the same data again let them through. The validation
// examples, which ship with the program and are of no job, open all the same.
TEST_F(Finestra, IRisultatiPiuVecchiDeiDatiNonSiAprono)
{
    RisulQuz r;
    r.tensVertici = {1.0, 1.5, 2.0, 1.2};
    ASSERT_TRUE(r.scriviFile(RisulQuz::nomeFile(f->dirDatiLavoro)));
    ASSERT_TRUE(impronta_risultati::registra(*f));
    f->datiDime->As -= 40;
    const std::string validazione = f->dirProgramma + "Valid/ValidQuz.rtf";
    std::filesystem::create_directories(f->dirProgramma + "Valid");
    scriviByteFile(validazione, {'{', '}'});
    ui.pulisci();
    f->azione("MnRisulValid")->trigger();
    ASSERT_TRUE(ui.ultimo());
    EXPECT_EQ(ui.ultimo()->genere, EventoUtente::Programma);
    EXPECT_EQ(ui.ultimo()->argomenti, std::vector<std::string>{validazione});
    EXPECT_EQ(ui.contaBox(), 0);
    for (const char* nome : {"MnRisulInSucc", "MnRisulTensTerr", "MnRisulVediRis", "MnRisulRelaz",
                             "MnRisulDistinta", "MnRisulEsec", "ToolButtonRelaz", "ToolButtonEsec"}) {
        ui.pulisci();
        gancioTest::azzera();
        ASSERT_TRUE(f->azione(nome)->isEnabled()) << nome;
        f->azione(nome)->trigger();
        ASSERT_EQ(ui.contaBox(), 1) << nome;
        EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21400)) << nome;
        EXPECT_EQ(gancioTest::mostrate("TDlgOutTens") + gancioTest::mostrate("TDlgCadEsecOGL"), 0) << nome;
    }
    f->datiDime->As += 40;
    ui.pulisci();
    f->azione("MnRisulRelaz")->trigger();
    ASSERT_TRUE(ui.ultimo());
    EXPECT_EQ(ui.ultimo()->genere, EventoUtente::Programma);
}

TEST_F(Finestra, IlBicchiereSiApreDalMenuDatiEDalSuoPulsante)
{
    QAction* a = f->azione("MnDatiBicchiere");
    ASSERT_TRUE(a);
    EXPECT_EQ(f->azione("ToolButtonBicchiere"), a);
    EXPECT_TRUE(a->isEnabled());
    gancioTest::azzera();
    int abilitato = -1;
    gancioTest::pilotaProssima([&](FormModale& d) {
        abilitato = f->disegnoAbilitato;
        d.chiudiCon(mrOk);
    });
    a->trigger();
    EXPECT_EQ(gancioTest::mostrate("TDlgDatiBicchiereP"), 1);
    EXPECT_EQ(abilitato, 0);
    EXPECT_EQ(f->disegnoAbilitato, 1);
}

// The start registers the drawing cursors for every paint box and panel; the sketch shows
// the default one.
TEST_F(Finestra, TheStartRegistersTheDrawingCursors)
{
    for (int n = cursoreZoomDinamico; n <= cursoreCroce; ++n)
        EXPECT_EQ(cursoreSchermo(n).shape(), Qt::BitmapCursor) << n;
    EXPECT_EQ(cursoreSchermo(cursoreNormale).shape(), Qt::ArrowCursor);
    EXPECT_EQ(f->PaintBox1->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Finestra, ThePointerOverTheSketchShowsItsWorldPosition)
{
    ASSERT_TRUE(f->fdc && f->lavoroAperto);
    PixelPunto origine = f->fdc->mondoSchermo(0, 0);
    PixelPunto destra = f->fdc->mondoSchermo(10, -5);
    auto muovi = [this](PixelPunto p) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p.x, p.y), QPointF(p.x, p.y), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(f->PaintBox1, &e);
        return f->pannelloStato[1]->text().toStdString();
    };
    EXPECT_EQ(muovi(origine), "X= 0.00, Y= 0.00  ");
    double x = 0, y = 0;
    ASSERT_EQ(std::sscanf(muovi(destra).c_str(), "X= %lf, Y= %lf", &x, &y), 2);
    const double pixel = 1 / f->fdc->getScala();  // world length of one pixel
    EXPECT_NEAR(x, 10, pixel);
    EXPECT_NEAR(y, -5, pixel);
    QEvent uscita(QEvent::Leave);
    QApplication::sendEvent(f->PaintBox1, &uscita);
    EXPECT_TRUE(f->pannelloStato[1]->text().isEmpty());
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

// A design from the Calculation menu ends with the question; yes shows the soil-stress
// dialog, the report and the construction drawing, one after the other.
TEST_F(Finestra, ProgettoEVuoiVedereIRisultatiApreLeTensioniSulTerreno)
{
    DatiSoll& carichi = *f->datiSoll[2];
    carichi.numComb = 1;
    carichi.N[0] = 60000, carichi.Mx[0] = 2000, carichi.My[0] = 1000;
    std::filesystem::create_directories(t / "lavori");
    f->risposteFile = {t / "lavori/Plinto.quz"};   // the unnamed job is named first
    ui.rispostaDomanda = IDYES;
    ui.pulisci();
    gancioTest::azzera();
    int combinazioni = -1;
    gancioTest::pilotaProssima([&](FormModale& d) {
        if (auto* t = dynamic_cast<TDlgOutTens*>(&d))
            combinazioni = t->ComboBoxCombi->count();
    });
    // The construction drawing, before the report editor starts: the report comes last, in
    // front of it.
    bool editorGiaAvviato = true;
    gancioTest::pilotaProssima([&](FormModale&) {
        editorGiaAvviato = std::any_of(ui.eventi.begin(), ui.eventi.end(),
                                       [](const EventoUtente& e) { return e.genere == EventoUtente::Programma; });
    });
    ASSERT_TRUE(f->azione("MnCalcProgettoSL")->isEnabled());
    f->azione("MnCalcProgettoSL")->trigger();

    EXPECT_TRUE(std::any_of(ui.eventi.begin(), ui.eventi.end(), [](const EventoUtente& e) {
        return e.genere == EventoUtente::Box && e.testo.rfind("Calcoli eseguiti: ", 0) == 0;
    }));
    EXPECT_EQ(combinazioni, 1);   // the dialog opened on the one combination
    EXPECT_EQ(gancioTest::mostrate("TDlgCadEsecOGL"), 1);
    const bool relazioneAperta = std::any_of(ui.eventi.begin(), ui.eventi.end(), [&](const EventoUtente& e) {
        return e.genere == EventoUtente::Programma &&
               e.argomenti == std::vector<std::string>{f->dirDatiLavoro + "Relaz.rtf"};
    });
    EXPECT_TRUE(relazioneAperta);
    EXPECT_FALSE(editorGiaAvviato);
    for (const char* nome : {"risult.ris", "Relaz.rtf", "Ris.rtf", "Distinta.rtf", "Plinto.dxf"})
        EXPECT_TRUE(esisteFile(f->dirDatiLavoro + nome)) << nome;

    // No: the documents are written again but nothing is shown.
    std::filesystem::remove(f->dirDatiLavoro + "Relaz.rtf");
    ui.rispostaDomanda = IDNO;
    ui.pulisci();
    gancioTest::azzera();
    f->azione("MnCalcProgettoSL")->trigger();
    EXPECT_TRUE(esisteFile(f->dirDatiLavoro + "Relaz.rtf"));
    EXPECT_EQ(gancioTest::mostrate("TDlgCadEsecOGL"), 0);
    EXPECT_TRUE(std::none_of(ui.eventi.begin(), ui.eventi.end(),
                             [](const EventoUtente& e) { return e.genere == EventoUtente::Programma; }));
}

// The question after a design says what the report concludes: its checks all positive,
// with the information icon; or as many negative checks as the report prints "VERIFICA
// NEGATIVA", with the warning icon, and beside them as many checks not made as the report
// counts (a seismic site whose seismic table is empty: its checks are not made). Answering no
// then passes over no failed or unmade check unseen. (Before, a failed check dropped the
// count of those not made from the box.)
TEST_F(Finestra, LaDomandaDopoIlCalcoloDiceLEsitoDelleVerifiche)
{
    struct Caso {
        const char* nome;
        double N;  // kg, on a 200 x 200 cm base with an allowable soil pressure of 2.5 kg/cm²
        bool positive;
        bool sismico;
    };
    f->risposteFile = {t / "Esito.quz"};  // the unnamed job is named first
    for (const Caso& c : {Caso{"verifiche positive", 60000, true, false}, Caso{"carico limite superato", 200000, false, false},
                          Caso{"superato, sito sismico senza combinazioni sismiche", 200000, false, true}}) {
        SCOPED_TRACE(c.nome);
        lavoroCalcolabile(*f);
        f->datiSoll[2]->N[0] = c.N;
        f->datiSismici->inZonaSismica = c.sismico ? 1 : 0;
        ui.pulisci();
        ASSERT_TRUE(f->comandi.esegui(Menu::Calcoli, 433));
        std::ifstream in(f->dirDatiLavoro + "Relaz.rtf", std::ios::binary);
        const std::string relazione((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(relazione.empty());
        int negative = 0;
        for (auto p = relazione.find("VERIFICA NEGATIVA"); p != std::string::npos;
             p = relazione.find("VERIFICA NEGATIVA", p + 1))
            ++negative;
        int nonEseguite = 0;
        const size_t inoltre = relazione.find("Inoltre ");
        if (inoltre != std::string::npos)
            nonEseguite = std::atoi(relazione.c_str() + inoltre + 8);
        ASSERT_TRUE(ui.ultimo());
        const EventoUtente& domanda = *ui.ultimo();
        if (c.positive) {
            EXPECT_EQ(negative, 0);
            EXPECT_NE(relazione.find("VERIFICHE TUTTE POSITIVE"), std::string::npos);
            EXPECT_EQ(domanda.testo, caricaTesto(21422));
            EXPECT_EQ(domanda.tipoBox, TipoBox::DomandaInformazione);
        } else if (!c.sismico) {
            ASSERT_GT(negative, 0);
            EXPECT_EQ(nonEseguite, 0);
            EXPECT_NE(relazione.find("VERIFICHE NON TUTTE POSITIVE"), std::string::npos);
            EXPECT_EQ(domanda.testo, negative == 1 ? caricaTesto(21423) : caricaTesto(21424, negative));
            EXPECT_EQ(domanda.tipoBox, TipoBox::DomandaAvviso);
        } else {
            ASSERT_GT(negative, 0);
            EXPECT_GT(nonEseguite, 0) << relazione;
            EXPECT_EQ(domanda.testo, negative == 1 ? caricaTesto(21963, nonEseguite)
                                                   : caricaTesto(21964, negative, nonEseguite));
            EXPECT_EQ(domanda.tipoBox, TipoBox::DomandaAvviso);
        }
    }
}

// A report the engineer changed since the program wrote it (notes saved from the report
// editor) is never written over without a question, neither by a calculation nor by the
// report command: Sì (the default) keeps it under a dated name, Annulla leaves it and opens
// it as it is, only No writes over it. An unchanged report is written over with no question.
TEST_F(Finestra, LaRelazioneModificataNonSiSovrascriveSenzaChiedere)
{
    namespace fs = std::filesystem;
    lavoroCalcolabile(*f);
    f->risposteFile = {t / "Note.quz"};
    ui.pulisci();
    ASSERT_TRUE(f->comandi.esegui(Menu::Calcoli, 433));  // "vedere i risultati?" no
    const std::string relazione = f->dirDatiLavoro + "Relaz.rtf";
    auto leggi = [](const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string nota = "Nota dell'ingegnere";
    auto annota = [&] {
        std::string testo = leggi(relazione);
        ASSERT_FALSE(testo.empty());
        testo.insert(testo.rfind('}'), "\\par " + nota);
        std::ofstream(relazione, std::ios::binary) << testo;
    };
    auto datate = [&] {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(f->dirDatiLavoro)) {
            const std::string n = e.path().filename().string();
            if (n.rfind("Relaz 2", 0) == 0 && e.path().extension() == ".rtf")
                r.push_back(e.path().string());
        }
        return r;
    };
    auto domande = [&] {
        std::vector<const EventoUtente*> r;
        for (const EventoUtente& e : ui.eventi)
            if (e.genere == EventoUtente::Box && e.testo.rfind("Il file Relaz.rtf è stato modificato", 0) == 0)
                r.push_back(&e);
        return r;
    };
    auto aperta = [&] {
        return std::any_of(ui.eventi.begin(), ui.eventi.end(), [&](const EventoUtente& e) {
            return e.genere == EventoUtente::Programma && e.argomenti == std::vector<std::string>{relazione};
        });
    };

    // The calculation: its first box is the question, answered Sì.
    annota();
    ui.pulisci();
    ui.risposte = {IDYES};
    // Were the yes taken by "vedere i risultati?", its two windows close at once.
    for (int i = 0; i < 2; ++i)
        gancioTest::pilotaProssima([](FormModale& d) { d.chiudiCon(mrOk); });
    ASSERT_TRUE(f->comandi.esegui(Menu::Calcoli, 433));
    gancioTest::azzera();
    ASSERT_EQ(domande().size(), 1u);
    EXPECT_EQ(&ui.eventi[0], domande()[0]);
    EXPECT_EQ(domande()[0]->tipoBox, TipoBox::DomandaAnnulla);
    ASSERT_EQ(datate().size(), 1u);
    EXPECT_NE(leggi(datate()[0]).find(nota), std::string::npos);
    EXPECT_EQ(leggi(relazione).find(nota), std::string::npos);
    EXPECT_NE(leggi(relazione).find("VERIFICHE"), std::string::npos);
    const std::string primaCopia = datate()[0];

    // The report command on the report as the program wrote it: no question.
    ui.pulisci();
    f->azione("MnRisulRelaz")->trigger();
    EXPECT_TRUE(domande().empty());
    EXPECT_TRUE(aperta());

    // Annulla: opened as it is, the note kept.
    annota();
    ui.pulisci();
    ui.risposte = {IDCANCEL};
    f->azione("MnRisulRelaz")->trigger();
    ASSERT_EQ(domande().size(), 1u);
    EXPECT_NE(domande()[0]->testo.find("Annulla: lo apre così com'è"), std::string::npos);
    EXPECT_NE(leggi(relazione).find(nota), std::string::npos);
    EXPECT_TRUE(aperta());
    EXPECT_EQ(datate().size(), 1u);

    // Sì: kept under a second dated name, the new report written and opened.
    ui.pulisci();
    ui.risposte = {IDYES};
    f->azione("MnRisulRelaz")->trigger();
    ASSERT_EQ(domande().size(), 1u);
    ASSERT_EQ(datate().size(), 2u);
    for (const std::string& d : datate())
        EXPECT_NE(leggi(d).find(nota), std::string::npos) << d;
    EXPECT_EQ(leggi(relazione).find(nota), std::string::npos);
    EXPECT_TRUE(aperta());

    // No: written over, nothing kept.
    annota();
    ui.pulisci();
    ui.risposte = {IDNO};
    f->azione("MnRisulRelaz")->trigger();
    ASSERT_EQ(domande().size(), 1u);
    EXPECT_EQ(leggi(relazione).find(nota), std::string::npos);
    EXPECT_EQ(datate().size(), 2u);
    EXPECT_TRUE(fs::exists(primaCopia));
}

// A data change that leaves the results behind moves the documents of those results aside
// under a name that says so: the report, the summary, the bill and the DXF are no longer
// in the job's folder under their usual names. A report with the engineer's notes goes
// under a dated name of its own. A dialog closed with the same data moves nothing.
TEST_F(Finestra, IDocumentiDiRisultatiSuperatiSiSpostanoDaParte)
{
    namespace fs = std::filesystem;
    lavoroCalcolabile(*f);
    f->risposteFile = {t / "Superati.quz"};
    ASSERT_TRUE(f->comandi.esegui(Menu::Calcoli, 433));  // "vedere i risultati?" no
    const std::string dir = f->dirDatiLavoro;
    const std::vector<std::string> documenti = {"Relaz.rtf", "Ris.rtf", "Distinta.rtf", "Superati.dxf"};
    for (const std::string& d : documenti)
        ASSERT_TRUE(fs::exists(dir + d)) << d;
    auto dimensioni = [&](const char* as) { digitaLarghezza(*f, as); };

    dimensioni("100");  // the value it has: the results stay current
    for (const std::string& d : documenti)
        EXPECT_TRUE(fs::exists(dir + d)) << d;

    // The engineer's note in the report.
    {
        std::ofstream(dir + "Relaz.rtf", std::ios::app) << "Nota";
    }
    dimensioni("120");
    for (const char* d : {"Ris.rtf", "Distinta.rtf", "Superati.dxf"}) {
        EXPECT_FALSE(fs::exists(dir + d)) << d;
        const fs::path p(d);
        EXPECT_TRUE(fs::exists(dir + p.stem().string() + " - non aggiornato" + p.extension().string())) << d;
    }
    EXPECT_FALSE(fs::exists(dir + "Relaz.rtf"));
    int conNota = 0;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("Relaz - non aggiornato 2", 0) == 0)
            ++conNota;
    EXPECT_EQ(conNota, 1);

    // The report editor started from Utilities finds no old report under its usual name,
    // and the Results menu still refuses the out-of-date results.
    ui.pulisci();
    f->azione("MnRisulRelaz")->trigger();
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21400));
}

// The construction-drawing window's reinforcement command opens the bars as placed; OK
// tells the window to rebuild its drawing. The hook goes with the main window.
TEST_F(Finestra, LArmaturaSiModificaDalDisegnoEsecutivo)
{
    ASSERT_TRUE(TDlgCadEsecOGL::editorArmatura());
    gancioTest::azzera();
    gancioTest::pilotaProssima([](FormModale& d) { d.chiudiCon(mrOk); });
    EXPECT_TRUE(TDlgCadEsecOGL::editorArmatura()(f.get()));
    EXPECT_EQ(gancioTest::mostrate("TDlgDatiArmaVer"), 1);
    gancioTest::pilotaProssima([](FormModale& d) { d.chiudiCon(mrCancel); });
    EXPECT_FALSE(TDlgCadEsecOGL::editorArmatura()(f.get()));
    f.reset();
    EXPECT_FALSE(TDlgCadEsecOGL::editorArmatura());
}

// Loading the library names the view and ends any input; a rubber band on the sketch goes
// when the pointer leaves it.
TEST_F(Finestra, LaLibreriaNominaLaVistaEUscendoLElasticoSiCancella)
{
    ASSERT_TRUE(f->fdc && f->lavoroAperto);
    EXPECT_EQ(f->fdc->nomeVista, "vista3d");
    EXPECT_EQ(f->fdc->inputAttivo, 0);
    FDC& d = *f->fdc;
    d.inputAttivo = 1;
    d.tipoElastico = 1;
    d.pixelAncora = d.mondoSchermo(0, 0);
    d.pixelCorrente = d.mondoSchermo(10, 10);
    d.elasticoVisibile = 1;
    QEvent uscita(QEvent::Leave);
    QApplication::sendEvent(f->PaintBox1, &uscita);
    EXPECT_EQ(d.elasticoVisibile, 0);
    d.inputAttivo = 0;
    d.tipoElastico = 0;
}

// One access key a menu: Alt and a letter reach one item, never the first of two.
TEST_F(Finestra, OgniMenuHaTastiDiAccessoDistinti)
{
    EXPECT_EQ(tastiAccesso::collisioni(f->menuBar()), std::vector<std::string>{});
}

// The status bar names the method of calculation and the job's design code, and follows a
// change of either.
TEST_F(Finestra, LaBarraDiStatoMostraMetodoENormativa)
{
    auto testo = [&] { return f->pannelloMetodo->text().toStdString(); };
    f->setNormativa(normativa::ntc2018);
    f->aggiornaComandi();
    EXPECT_EQ(testo(), "Stati Limite · Norme tecniche 2018");
    EXPECT_TRUE(f->pannelloMetodo->isVisible());
    f->azione("MnCalcModif")->trigger();
    EXPECT_EQ(testo(), "Tensioni Ammissibili · Norme tecniche 2018");
    f->setNormativa(normativa::dm1996);
    f->aggiornaComandi();
    EXPECT_EQ(testo(), "Tensioni Ammissibili · D.M. 9/1/1996");
}

// "Opzioni dei disegni esecutivi" from the main window's menu belongs to the main window,
// which centres it over itself, as every other settings dialog; not to no window, which
// put it at the screen's centre, off a window that is not maximised.
TEST_F(Finestra, LeOpzioniDeiDisegniSiApronoSullaFinestraPrincipale)
{
    QWidget* sopra = nullptr;
    gancioTest::pilotaProssima([&sopra](FormModale& d) {
        sopra = d.parentWidget();
        d.chiudiCon(mrCancel);
    });
    f->azione("MnOpziCad")->trigger();
    EXPECT_EQ(gancioTest::mostrate("TDlgDatiCad"), 1);
    EXPECT_EQ(sopra, f.get());
}

// "Personalizza…" opens the bars' menu, once the menu that ran it has closed, with a
// labelled toggle for each of the four bars and nothing else; each bar style looks its own
// (raised buttons, flat ones, a shaded bar).
TEST_F(Finestra, PersonalizzaMostraLeBarreEGliStiliSiVedono)
{
    QString aperto;
    QStringList voci;
    QTimer::singleShot(50, [&] {
        if (QWidget* p = QApplication::activePopupWidget()) {
            aperto = p->objectName();
            for (QAction* a : p->actions())
                if (a->isVisible() && !a->isSeparator())
                    voci << a->text();
            p->close();
        }
    });
    QTimer::singleShot(2000, [] {   // never left open
        if (QWidget* p = QApplication::activePopupWidget())
            p->close();
    });
    f->azione("MnTBPersonalizza")->trigger();
    for (int i = 0; i < 20 && aperto.isEmpty(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20), QThread::msleep(10);
    EXPECT_EQ(aperto, "menuBarre");
    ASSERT_EQ(voci.size(), 4) << voci.join('|').toStdString();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(voci[i], f->barre[size_t(i)]->windowTitle());

    auto pulsante = [&] { return f->barre[0]->findChildren<QToolButton*>().value(0); };
    f->azione("MnTBTemiWin98")->trigger();
    ASSERT_TRUE(pulsante());
    EXPECT_FALSE(pulsante()->autoRaise());
    f->azione("MnTBTemiFlat")->trigger();
    EXPECT_TRUE(pulsante()->autoRaise());
    EXPECT_TRUE(f->barre[0]->styleSheet().isEmpty());
    f->azione("MnTBTemiOff2003")->trigger();
    EXPECT_FALSE(f->barre[0]->styleSheet().isEmpty());
}
