// The pre-dimensioning from the main window's Calculation menu: the fixed-dimensions dialog
// opens first, with the column's sizes; what it is given is what the sizing keeps, and the
// calculated dimensions follow in the dimensions dialog. Cancel on the first ends it.
#include "data/dati_dime.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "data/ui/dlg_dati_dime.h"
#include "footing/ui/dlg_dime_fix_tro.h"
#include "foundation/testi.h"
#include "seismic/dati_sismici2.h"
#include "shell/tabella_comandi.h"
#include "shell/ui/finestra_prova.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// A 100 x 100 x 60 footing on NTC 2018 by limit states under N = 60000 kg, Mx = 2000,
// My = 1000 kg·m.
void lavoroPredim(TQuzeto2& f)
{
    f.datiVari->codiceNormativa = normativa::ntc2018;
    DatiDime& d = *f.datiDime;
    d.As = d.Ad = d.Bs = d.Bg = 50;
    d.Htot = 60;
    f.datiVari->angAttrTer = 30, f.datiVari->angAttrTerFond = 20;
    f.datiVari->psTerreno = 1800, f.datiVari->tensAmmTerr = 2.5;
    f.datiSismici->inZonaSismica = 0;
    for (int i = 2; i < 8; ++i)
        f.datiSoll[i]->numComb = 0;
    DatiSoll& t = *f.datiSoll[2];
    t.numComb = 1;
    t.N[0] = 60000, t.Mx[0] = 2000, t.My[0] = 1000, t.Tx[0] = t.Ty[0] = 0;
}

}  // namespace

TEST_F(Finestra, PredimensionamentoApreLeDimensioniFissePoiQuelleCalcolate)
{
    lavoroPredim(*f);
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
