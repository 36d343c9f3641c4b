/*
 * Runs the two reinforcement dialogs, design data and placed bars, without a user. Each test hands
 * pilotaProssima a function that will drive the next form, then calls the input function, which
 * opens the dialog and returns once that function has closed it. The tests then look at the
 * record, at the owner's count of changes and at the messages caught by RegistratoreUtente. They
 * cover what OK refuses, what it stores and how the taller dialog fits a screen.
 */
#include "data/dati_arma_quz.h"
#include "data/ui/dlg_dati_arma_prog.h"
#include "data/ui/dlg_dati_arma_ver.h"
#include "data/ui/proprietario_dialoghi.h"
#include "foundation/globali.h"
#include "platform/interfaccia_utente.h"
#include "platform/ui/adatta_area.h"

#include <QApplication>
#include <QGroupBox>
#include <QScreen>
#include <QScrollArea>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// The cast to a reference throws if another kind of form was opened, so a test cannot go on with
// the wrong dialog.
TDlgDatiArmaProg& progetto(FormModale& f) { return dynamic_cast<TDlgDatiArmaProg&>(f); }
TDlgDatiArmaVer& verifica(FormModale& f) { return dynamic_cast<TDlgDatiArmaVer&>(f); }

// Fills the fields from the first one on. A list shorter than five leaves the rest as they were; a
// longer one would run past the array.
void diametri(QLineEdit* const edit[5], std::initializer_list<const char*> valori)
{
    int i = 0;
    for (const char* v : valori)
        edit[i++]->setText(v);
}

// Sets the global calculation method for one test. prima is initialised before the constructor
// body overwrites the global, and the destructor puts it back even when an ASSERT leaves the test
// early.
struct MetodoImpostato {
    MetodoCalcolo prima = metodoCalcolo;
    explicit MetodoImpostato(MetodoCalcolo m) { metodoCalcolo = m; }
    ~MetodoImpostato() { metodoCalcolo = prima; }
};
}

TEST(TDlgDatiArmaProg, DiametersAreSortedAndSmallOnesDropped)
{
    ProprietarioDialoghi p;
    DatiArmaQuz arma(&p);
    // The driver must be in place before the input call below, which does not return until the
    // form is closed.
    gancioTest::pilotaProssima([](FormModale& f) {
        auto& d = progetto(f);
        diametri(d.EditDiamBarr, {"16", "0", "12", "8", "0"});
        diametri(d.EditDiamBic, {"8", "10", "0", "0", "0"});
        EXPECT_TRUE(f.chiudiCon(mrOk));
    });
    inputDatiArmaProg(arma);
    EXPECT_EQ(arma.numDiamBarre, 2);
    EXPECT_EQ((std::vector<double>(arma.diamBarre, arma.diamBarre + 5)),
              (std::vector<double>{12, 16, 0, 0, 0}));
    EXPECT_EQ(arma.numDiamBicc, 2);
    EXPECT_EQ((std::vector<double>(arma.diamBicc, arma.diamBicc + 5)),
              (std::vector<double>{8, 10, 0, 0, 0}));
    // One accepted OK counts as one change, however many fields differ.
    EXPECT_EQ(p.modifiche, 1);

    // The same diameters in another order are no change.
    gancioTest::pilotaProssima([](FormModale& f) {
        // The list is sorted before it is compared: 16, 12 becomes 12, 16, which is what the
        // record already holds.
        diametri(progetto(f).EditDiamBarr, {"16", "12", "0", "0", "0"});
        f.chiudiCon(mrOk);
    });
    inputDatiArmaProg(arma);
    EXPECT_EQ(p.modifiche, 1);
}

TEST(TDlgDatiArmaProg, AGroupWithoutAUsableDiameterIsRefused)
{
    ProprietarioDialoghi p;
    DatiArmaQuz arma(&p);
    RegistratoreUtente ui;
    for (bool punzonamento : {true, false}) {
        // Capturing by reference works because the driver runs inside the input call of the same
        // turn of the loop.
        gancioTest::pilotaProssima([&](FormModale& f) {
            auto& d = progetto(f);
            if (punzonamento)
                diametri(d.EditDiamPunz, {"0", "0", "0", "0", "0"});
            else
                diametri(d.EditDiamBic, {"8", "0", "0", "0", "0"});
            EXPECT_FALSE(f.chiudiCon(mrOk));
            EXPECT_EQ(ui.ultimo()->testo, "Diametri non validi, ripetere l'inserimento");
            // The fields show the stored values again.
            EXPECT_EQ(d.EditDiamPunz[0]->text().toStdString(), "10.0");
            EXPECT_EQ(d.EditDiamBic[0]->text().toStdString(), "8.0");
            // A refused OK leaves the form open, so the driver has to cancel it for the input call
            // to return.
            f.chiudiCon(mrCancel);
        });
        inputDatiArmaProg(arma);
    }
    EXPECT_EQ(p.modifiche, 0);
}

TEST(TDlgDatiArmaProg, RangesAndSaveAsDefault)
{
    ProprietarioDialoghi p;
    DatiArmaQuz arma(&p);
    RegistratoreUtente ui;
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = progetto(f);
        QLineEdit* distanzaMinima = d.altriCampi[1];
        // 1 is below the lower limit of 2, so OK refuses it and the record keeps its 2.
        distanzaMinima->setText("1");
        EXPECT_FALSE(f.chiudiCon(mrOk));
        EXPECT_NE(ui.ultimo()->testo.find("(2.0 ÷ 300.0)"), std::string::npos);
        d.ButtonSalvaDef->click();
        f.chiudiCon(mrCancel);
    });
    inputDatiArmaProg(arma);
    EXPECT_EQ(arma.distMinBarre, 2);
    // A new record reads the defaults file, which took the typed 1 from the button; the open
    // record and the count of changes are untouched.
    EXPECT_EQ(DatiArmaQuz(&p).distMinBarre, 1);
    EXPECT_EQ(p.modifiche, 0);
}

TEST(TDlgDatiArmaVer, AllowableStressesHidePunchingAndKeepIt)
{
    // The method is set before the dialog opens, since it decides whether the punching group is
    // shown.
    MetodoImpostato m(MetodoCalcolo::tensioniAmmissibili);
    ProprietarioDialoghi p;
    DatiArmaQuz arma(&p);
    arma.armaturaX.numPunzonamento = 3;
    arma.armaturaX.diamPunzonamento = 14;
    arma.numFilePunz = 2;
    gancioTest::pilotaProssima([](FormModale& f) {
        auto& d = verifica(f);
        EXPECT_FALSE(d.gruppoPunzonamento());
        EXPECT_TRUE(d.GroupBoxPunz->isHidden());
        EXPECT_EQ(d.GroupBoxTaglio->title().toStdString(), "Piegati a punzonamento e taglio");
        // The hidden field is empty although the record holds 3. OK must therefore skip the group,
        // or it would replace the 3 with nothing.
        EXPECT_EQ(d.EditNumPunzX->text().toStdString(), "");
        EXPECT_TRUE(f.chiudiCon(mrOk));
    });
    EXPECT_EQ(inputDatiArmaVer(arma), mrOk);
    EXPECT_EQ(arma.armaturaX.numPunzonamento, 3);
    EXPECT_EQ(arma.armaturaX.diamPunzonamento, 14);
    EXPECT_EQ(arma.numFilePunz, 2);
    EXPECT_EQ(p.modifiche, 0);
}

TEST(TDlgDatiArmaVer, OnlyWhatACountAsksForIsChecked)
{
    MetodoImpostato m(MetodoCalcolo::statiLimite);
    ProprietarioDialoghi p;
    p.normativa = normativa::ntc2018;
    DatiArmaQuz arma(&p);
    // Six straight bars in x make their diameter a checked field; y keeps no bars, so its diameter
    // may be left empty.
    arma.armaturaX.numDritti = 6;
    RegistratoreUtente ui;
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = verifica(f);
        EXPECT_EQ(d.GroupBoxTaglio->title().toStdString(), "Piegati a taglio");
        d.EditDiamDriY->setText("");      // no straight bars in y: not checked
        d.EditCoprif->setText("80");      // the cover is never checked
        d.EditDiamDriX->setText("50");    // bars in x: their diameter is
        EXPECT_FALSE(f.chiudiCon(mrOk));
        EXPECT_NE(ui.ultimo()->testo.find("(6 ÷ 40)"), std::string::npos);
        d.EditDiamDriX->setText("16");
        // From here each refusal comes from a field that a typed count has brought into play:
        // first the rows, then the anchorage.
        d.EditNumPunzY->setText("2");     // punching bars in y ask for their rows
        // The record's tables hold 50 rows: a 51st could never be read back.
        for (const char* file : {"0", "51"}) {
            d.EditNumFilePunz->setText(file);
            EXPECT_FALSE(f.chiudiCon(mrOk));
            EXPECT_NE(ui.ultimo()->testo.find("(1 ÷ 50)"), std::string::npos);
        }
        d.EditNumFilePunz->setText("3");
        // The bent bars just typed ask for their anchorage, though the record has none yet.
        d.EditAncorFP->setText("500");
        EXPECT_FALSE(f.chiudiCon(mrOk));
        EXPECT_NE(ui.ultimo()->testo.find("(0.0 ÷ 200.0)"), std::string::npos);
        d.EditAncorFP->setText("40");
        EXPECT_TRUE(f.chiudiCon(mrOk));
    });
    inputDatiArmaVer(arma);
    // The empty, unchecked field is stored as 0.
    EXPECT_EQ(arma.armaturaY.diamDritti, 0);
    EXPECT_EQ(arma.copriferro, 80);
    EXPECT_EQ(arma.armaturaX.diamDritti, 16);
    EXPECT_EQ(arma.armaturaY.numPunzonamento, 2);
    EXPECT_EQ(arma.numFilePunz, 3);
    // The refused attempts before the accepted OK count for nothing.
    EXPECT_EQ(p.modifiche, 1);

    // Opening and confirming again must change nothing, so the stored values have to survive being
    // written as text and read back.
    gancioTest::pilotaProssima([](FormModale& f) { f.chiudiCon(mrOk); });
    EXPECT_EQ(inputDatiArmaVer(arma), mrOk);
    EXPECT_EQ(p.modifiche, 1);
}

TEST(DatiArmatura, UnConteggioConDecimaliERifiutatoNonTroncato)
{
    MetodoImpostato m(MetodoCalcolo::statiLimite);
    ProprietarioDialoghi p;
    DatiArmaQuz arma(&p);
    arma.armaturaX.numDritti = 6;
    arma.numFerriRipresa = 4;
    RegistratoreUtente ui;
    // ".5" (two characters, as the fields allow) would have been read as 0; each field is
    // put back as it was, then OK closes.
    bool aperto = false;
    // Spoils one field at a time and restores it before the next, so each message can come only
    // from the field just changed. The last OK, with all of them restored, must be accepted.
    auto rifiuta = [&](FormModale& f, std::initializer_list<QLineEdit*> campi, const char* atteso) {
        // The checks live inside the driver; without this flag a dialog that did not open would
        // skip them and the test would pass.
        aperto = true;
        for (QLineEdit* e : campi) {
            QString prima = e->text();
            e->setText(".5");
            EXPECT_FALSE(f.chiudiCon(mrOk));
            EXPECT_NE(ui.ultimo()->testo.find(atteso), std::string::npos) << ui.ultimo()->testo;
            e->setText(prima);
        }
        EXPECT_TRUE(f.chiudiCon(mrOk));
    };
    // Minimum closed stirrups and starter bars of the design data.
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = progetto(f);
        rifiuta(f, {d.altriCampi[3], d.altriCampi[7]}, "il valore deve essere un numero intero compreso");
    });
    inputDatiArmaProg(arma);
    ASSERT_TRUE(aperto);
    // Reset, so that the second dialog has to prove by itself that it opened.
    aperto = false;
    // The counts of the placed bars.
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = verifica(f);
        // A heading the rows of a box share ("N") is named with the box and the row.
        const QString prima = d.EditNumDriY->text();
        d.EditNumDriY->setText(".5");
        EXPECT_FALSE(f.chiudiCon(mrOk));
        // Only the message's first line is compared here, up to the line break; it names the
        // field.
        EXPECT_EQ(ui.ultimo()->testo.substr(0, ui.ultimo()->testo.find('\n')),
                  "Nella casella \"Barre dritte inferiori, Direzione Y, N\",");
        d.EditNumDriY->setText(prima);
        rifiuta(f, {d.EditNumDriX, d.EditNumFerRip, d.EditNumTaglioCollAFlexA}, "(0 ÷ 99)");
    });
    inputDatiArmaVer(arma);
    ASSERT_TRUE(aperto);
    EXPECT_EQ(arma.armaturaX.numDritti, 6);
    EXPECT_EQ(arma.numFerriRipresa, 4);
}

// The verification bars' dialog is taller than a 1366 x 768 screen: on it the contents
// scroll and OK and Cancel stay in sight below them. On the screen the tests run on
// (offscreen, 800 x 600) ShowModal fits it the same way.
TEST(TDlgDatiArmaVer, EntraInUnoSchermoDa1366x768ConOkInVista)
{
    MetodoImpostato m(MetodoCalcolo::statiLimite);
    ProprietarioDialoghi p;
    DatiArmaQuz arma(&p);
    // Shared by both parts below. The dialog is shown and its events processed first, because
    // sizes and positions are final only after the layout has run.
    auto controlla = [](TDlgDatiArmaVer& d, const QRect& area) {
        d.show();
        QApplication::processEvents();
        // The 40 and 16 pixels leave room for the window's title bar and borders.
        EXPECT_LE(d.height(), area.height() - 40);
        EXPECT_LE(d.width(), area.width() - 16);
        auto* scorrimento = d.findChild<QScrollArea*>("scorrimentoForma");
        ASSERT_TRUE(scorrimento);
        for (QPushButton* b : {d.ButtonOk, d.ButtonCancel}) {
            // A button inside the scroll area could be scrolled out of sight, so both must lie
            // outside it.
            EXPECT_FALSE(scorrimento->isAncestorOf(b));
            EXPECT_TRUE(b->isVisible());
            // The button's lower edge, converted to the dialog's coordinates, must not fall below
            // the dialog.
            EXPECT_LE(b->mapTo(&d, QPoint(0, b->height())).y(), d.height());
        }
        // Every field can still be reached and typed.
        EXPECT_TRUE(scorrimento->isAncestorOf(d.EditNumPunzX));
    };
    {
        // Built directly, without the modal call, so that it can be fitted to an area other than
        // the real screen's.
        TDlgDatiArmaVer d(nullptr, &arma);
        // Were the dialog small enough already, the checks would pass without any fitting.
        ASSERT_GT(d.sizeHint().height(), 768 - 40) << "the dialog fits: the test shows nothing";
        const QRect area(0, 0, 1366, 768 - 40);   // a task bar of 40 px
        adattaAllArea(d, area);
        controlla(d, area);
    }
    gancioTest::pilotaProssima([&](FormModale& f) {
        // Here the modal call has already fitted the form, so it is measured against the screen it
        // is really on.
        controlla(verifica(f), f.screen()->availableGeometry());
        f.chiudiCon(mrCancel);
    });
    inputDatiArmaVer(arma);
}
