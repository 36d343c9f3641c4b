/*
 * Checks which design buttons the calculation menu enables for the configured method, and which of
 * them close it. The global metodoCalcolo is set before each dialog is built, a queued lambda
 * clicks the buttons, and the steps run are read back from the registro of LavoroCalcolo.
 */
#include "shell/lavoro_calcolo.h"
#include "shell/ui/dlg_menu_calc.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct MenuCalc : ::testing::Test {
    CartellaTemporanea t;
    LavoroCalcolo l{t};
    // Clears the hook's state so that nothing queued or counted passes to the next test.
    void TearDown() override { gancioTest::azzera(); }
};

TEST_F(MenuCalc, SoloIlProgettoDelMetodoConfigurato)
{
    for (int metodo : {1, 0}) {
        metodoCalcolo = metodoCalcoloDaNumero(metodo);
        bool visto = false;
        gancioTest::pilotaProssima([&](FormModale& f) {
            auto& d = static_cast<TDlgMenuCalc&>(f);
            visto = true;
            EXPECT_EQ(d.windowTitle().toStdString(), caricaTesto(20650));
            EXPECT_EQ(d.ButtonPred->text().toStdString(), caricaTesto(20654));
            EXPECT_EQ(d.ButtonProgSL->text().toStdString(), caricaTesto(20656));
            EXPECT_TRUE(d.ButtonPred->isEnabled());
            // With method 1 only ButtonProgSL is enabled of the two, with method 0 only
            // ButtonProgTA.
            EXPECT_EQ(d.ButtonProgSL->isEnabled(), metodo == 1);
            EXPECT_EQ(d.ButtonProgTA->isEnabled(), metodo == 0);
            EXPECT_EQ(d.ButtonCancel->toolTip().toStdString(), caricaTesto(10248));
            d.ButtonCancel->click();
        });
        TDlgMenuCalc d(l.f);
        // ButtonCancel closes this form with mrOk, not mrCancel.
        EXPECT_EQ(d.ShowModal(), mrOk);
        EXPECT_TRUE(visto);
    }
}

TEST_F(MenuCalc, PredimensionamentoLasciaApertoIlProgettoSLLoChiude)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    // Starts true so that the check for false below also proves that the lambda ran.
    bool chiusa = true;
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = static_cast<TDlgMenuCalc&>(f);
        d.ButtonPred->click();
        chiusa = d.chiusa();
        d.ButtonProgSL->click();
    });
    TDlgMenuCalc d(l.f);
    EXPECT_EQ(d.ShowModal(), mrOk);
    EXPECT_FALSE(chiusa);
    EXPECT_EQ(gancioTest::mostrate("TDlgMenuCalc"), 1);
    // Only the first two steps are fixed, in click order; more may follow.
    ASSERT_GE(l.registro.passi.size(), 2u);
    EXPECT_EQ(l.registro.passi[0], "predim");
    EXPECT_EQ(l.registro.passi[1], "SL(1,0.000,0.000,0)");
    EXPECT_EQ(metodoCalcolo, MetodoCalcolo::statiLimite);
    EXPECT_TRUE(esisteFile(l.risultati()));
}

}  // namespace
