/*
 * Runs the fixed-dimensions dialog with no user present: a test sets up a question, hands over a
 * pilot, and checks the question's values once the dialog has closed. The pilot is registered
 * before ShowModal, which passes it the open form to type into and close. Its expectations run
 * inside that modal call, the ones on stored values after it.
 */
#include "common/fixtures.h"
#include "footing/ui/dlg_dime_fix_tro.h"
#include "platform/interfaccia_utente.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
// The question of a 30 x 45.5 column.
struct Prova {
    // Lives outside the dialog, so one question can be opened twice and keeps its values between
    // runs.
    DomandaDimensioniFisse domanda;
    explicit Prova(FormaPlinto forma) { domanda = {forma, 30, 45.5, {}}; }
    // The dialog as the main window opens it; the pilot must have run.
    bool apri(std::function<void(TDlgDimeFixTro&)> pilota)
    {
        // Without this flag a pilot that never ran would skip its own expectations unnoticed.
        bool aperto = false;
        gancioTest::pilotaProssima([&](FormModale& f) {
            aperto = true;
            pilota(dynamic_cast<TDlgDimeFixTro&>(f));
        });
        TDlgDimeFixTro dialogo(nullptr, domanda);
        const bool ok = dialogo.ShowModal() != mrCancel;
        EXPECT_TRUE(aperto) << "the fixed-dimensions dialog never opened";
        return ok;
    }
};
}

TEST(TDlgDimeFixTro, ParallelepipedKeepsItsTopValuesAndOkStoresTheRest)
{
    Prova t(FormaPlinto::parallelepipedo);
    // Field 5 is disabled for this shape but still shows this 33, which OK must not clear.
    t.domanda.valori.ad = 33;
    EXPECT_TRUE(t.apri([](TDlgDimeFixTro& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Dimensioni fisse");
        EXPECT_EQ(d.LabelMsg1->text().toStdString(), "AP=30.00, BP=45.50");
        EXPECT_EQ(d.LabelMsg2->text().toStdString(), "(0=dimensione da calcolare)");
        EXPECT_FALSE(d.Edit[5]->isEnabled());
        EXPECT_FALSE(d.Label[9]->isEnabled());
        EXPECT_TRUE(d.Edit[8]->isEnabled());
        EXPECT_EQ(d.Edit[5]->text().toStdString(), "33.0");
        d.Edit[0]->setText("120");
        d.Edit[8]->setText("60");
        EXPECT_TRUE(d.chiudiCon(mrOk));
    }));
    // Comparing the whole struct also catches a change to a dimension nobody typed.
    EXPECT_EQ(t.domanda.valori, (DimensioniFisse{.As = 120, .ad = 33, .Htot = 60}));
}

TEST(TDlgDimeFixTro, OutOfRangeIsRefusedAndCancelChangesNothing)
{
    Prova t(FormaPlinto::troncoPiramide);
    RegistratoreUtente ui;
    EXPECT_FALSE(t.apri([&](TDlgDimeFixTro& d) {
        EXPECT_TRUE(d.Edit[5]->isEnabled());
        d.Edit[1]->setText("1001");
        // A valid value beside the refused 1001: it must not be stored either.
        d.Edit[0]->setText("80");
        EXPECT_FALSE(d.chiudiCon(mrOk));
        EXPECT_NE(ui.ultimo()->testo.find("1000"), std::string::npos);
        d.chiudiCon(mrCancel);
    }));
    EXPECT_EQ(t.domanda.valori, DimensioniFisse{});
}

TEST(TDlgDimeFixTro, ReturnStoresAndEscapeCancels)
{
    Prova t(FormaPlinto::troncoPiramide);
    const auto tasto = [](QWidget& w, int k) {
        QKeyEvent premuto(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&w, &premuto);
    };
    EXPECT_FALSE(t.apri([&](TDlgDimeFixTro& d) {
        d.show();
        d.Edit[8]->setText("70");
        tasto(d, Qt::Key_Escape);
    }));
    // Still 0, so the 70 found after the second run can only come from Return.
    EXPECT_EQ(t.domanda.valori.Htot, 0);
    EXPECT_TRUE(t.apri([&](TDlgDimeFixTro& d) {
        d.show();
        d.Edit[8]->setText("70");
        tasto(d, Qt::Key_Return);
    }));
    EXPECT_EQ(t.domanda.valori.Htot, 70);
}
