// The pre-dimensioning from the main window's Calculation menu: the fixed-dimensions dialog
// opens first, with the column's sizes; what it is given is what the sizing keeps, and the
// calculated dimensions follow in the dimensions dialog. Cancel on the first ends it.
#include "data/dati_dime.h"
#include "data/ui/dlg_dati_dime.h"
#include "footing/ui/dlg_dime_fix_tro.h"
#include "foundation/testi.h"
#include "shell/tabella_comandi.h"
#include "shell/ui/finestra_prova.h"
#include "shell/ui/lavoro_finestra.h"

#include <QLabel>
#include <QLineEdit>

TEST_F(Finestra, PredimensionamentoApreLeDimensioniFissePoiQuelleCalcolate)
{
    lavoroCalcolabile(*f);
    std::vector<std::string> aperti;
    gancioTest::pilotaProssima([&](FormModale& m) {
        aperti.push_back("fisse");
        auto& d = dynamic_cast<TDlgDimeFixTro&>(m);
        EXPECT_EQ(d.windowTitle().toStdString(), caricaTesto(20569));
        EXPECT_EQ(d.LabelMsg1->text().toStdString().rfind("AP=", 0), 0u);
        d.Edit[8]->setText("75");
        EXPECT_TRUE(d.chiudiCon(mrOk));
    });
    gancioTest::pilotaProssima([&](FormModale& m) {
        aperti.push_back("calcolate");
        dynamic_cast<TDlgDatiDime&>(m).chiudiCon(mrOk);
    });
    ASSERT_TRUE(f->comandi.esegui(Menu::Calcoli, 431));
    EXPECT_EQ(aperti, (std::vector<std::string>{"fisse", "calcolate"}));
    EXPECT_EQ(f->datiDime->Htot, 75);
    EXPECT_EQ(ui.contaBox(), 0) << ui.ultimo()->testo;

    // Cancel on the fixed dimensions: nothing sized, no further dialog, the job as it was.
    const double htot = f->datiDime->Htot, as = f->datiDime->As;
    gancioTest::pilotaProssima([&](FormModale& m) {
        auto& d = dynamic_cast<TDlgDimeFixTro&>(m);
        EXPECT_EQ(d.Edit[8]->text().toStdString(), "75.0");   // the stored one
        d.Edit[8]->setText("90");
        d.chiudiCon(mrCancel);
    });
    ASSERT_TRUE(f->comandi.esegui(Menu::Calcoli, 431));
    EXPECT_EQ(gancioTest::mostrate("TDlgDatiDime"), 1);
    EXPECT_EQ(f->datiDime->Htot, htot);
    EXPECT_EQ(f->datiDime->As, as);
}
