#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "footing/verifica_dati.h"
#include "materials/materiale.h"
#include "materials/unita.h"
#include "lavoro_calcolo.h"
#include "shell/vista_lavoro.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

// An older program let a 12 m footing be saved. The job opens, says which value is outside
// which range, and no calculation runs (design, verification, pre-dimensioning) until the
// value is corrected; then the design runs.
TEST(StatoLavoro, AnOlderJobWithAValueOutOfRangeOpensListsItAndCalculatesOnceCorrected)
{
    CartellaTemporanea t;
    LavoroCalcolo l{t};
    metodoCalcolo = MetodoCalcolo::statiLimite;
    l.f.datiDime->Htot = 1200;
    ASSERT_TRUE(l.f.salvaDatiLavoro());
    const std::string file = l.f.fileLavoro;
    l.f.datiDime->Htot = 50;
    l.ui.pulisci();

    ASSERT_EQ(l.f.apriLavoro(file), 1);
    EXPECT_EQ(l.f.datiDime->Htot, 1200);
    const std::string elenco = "\nDimensioni, Htot (cm): 1200 (0.0 ÷ 1000.0)";
    EXPECT_TRUE(l.mostrato(caricaTesto(21600, elenco)));

    // The commands of the Calcoli menu and of its tool bar (the calculation menu of the
    // sequence runs them too): design, verification, pre-dimensioning.
    l.ui.pulisci();
    for (int comando : {433, 438, 431})
        EXPECT_TRUE(l.f.comandi.esegui(Menu::Calcoli, comando));
    EXPECT_TRUE(l.registro.passi.empty());
    EXPECT_EQ(l.ui.contaBox(), 3);
    EXPECT_TRUE(l.mostrato(caricaTesto(21601, elenco)));

    l.f.datiDime->Htot = 100;   // as the dimensions dialog stores it
    l.f.comandi.esegui(Menu::Calcoli, 433);
    EXPECT_FALSE(l.registro.passi.empty());
}

// A job saved with its column off its base (a 30 x 30 column, As 10 cm: its face 5 cm past
// the edge) opens, names the field with the least value it takes, and no calculation runs
// until the dimensions dialog's value is there.
TEST(StatoLavoro, AJobWhoseColumnLeavesItsBaseOpensNamedAndStopsTheCalculation)
{
    CartellaTemporanea t;
    LavoroCalcolo l{t};
    l.f.datiDime->As = 10;
    ASSERT_TRUE(l.f.salvaDatiLavoro());
    const std::string file = l.f.fileLavoro;
    l.f.datiDime->As = 70;
    l.ui.pulisci();

    ASSERT_EQ(l.f.apriLavoro(file), 1);
    EXPECT_EQ(l.f.datiDime->As, 10);
    const std::string elenco = "\nDimensioni, As (cm): 10 (il pilastro esce dalla base: almeno 15.0)";
    EXPECT_TRUE(l.mostrato(caricaTesto(21600, elenco)));
    l.ui.pulisci();
    for (int comando : {433, 438, 431})
        EXPECT_TRUE(l.f.comandi.esegui(Menu::Calcoli, comando));
    EXPECT_TRUE(l.registro.passi.empty());
    EXPECT_TRUE(l.mostrato(caricaTesto(21601, elenco)));

    l.f.datiDime->As = 15;   // flush with the column's face
    l.f.comandi.esegui(Menu::Calcoli, 433);
    EXPECT_FALSE(l.registro.passi.empty());
}

// A truncated pyramid saved with its top face 5 cm inside the column's face (as 10 cm) opens
// with as named, the top face's reason and its least value.
TEST(StatoLavoro, AJobWhoseColumnLeavesItsTopFaceOpensNamed)
{
    CartellaTemporanea t;
    LavoroCalcolo l{t};
    l.f.datiForm->tipoForma = FormaPlinto::troncoPiramide;
    l.f.datiDime->as = 10;
    ASSERT_TRUE(l.f.salvaDatiLavoro());
    const std::string file = l.f.fileLavoro;
    l.f.datiDime->as = 20;
    l.ui.pulisci();

    ASSERT_EQ(l.f.apriLavoro(file), 1);
    EXPECT_EQ(l.f.datiDime->as, 10);
    EXPECT_TRUE(l.mostrato(caricaTesto(
        21600, std::string("\nDimensioni, as (cm): 10 (il pilastro esce dalla faccia superiore del tronco di piramide: "
                           "almeno 15.0)"))));
}

// The program knows the Eurocodes' number but has no material formulas for them: opening
// such a job computes no material (no internal-error report), and the calculation is
// refused at the command.
TEST(StatoLavoro, AJobOfACodeWithoutMaterialFormulasOpensWithoutInternalErrors)
{
    CartellaTemporanea t;
    LavoroCalcolo l{t};
    l.f.datiVari->codiceNormativa = normativa::eurocodici;
    ASSERT_TRUE(l.f.salvaDatiLavoro());
    const std::string file = l.f.fileLavoro;
    l.f.datiVari->codiceNormativa = normativa::ntc2018;
    l.ui.pulisci();

    ASSERT_EQ(l.f.apriLavoro(file), 1);
    EXPECT_EQ(l.f.getNormativa(), normativa::eurocodici);
    EXPECT_EQ(l.ui.contaSegnalazioni(), 0);
    EXPECT_EQ(l.ui.contaBox(), 0);

    l.ui.pulisci();
    EXPECT_TRUE(l.f.comandi.esegui(Menu::Calcoli, 433));
    EXPECT_TRUE(l.registro.passi.empty());
    EXPECT_EQ(l.ui.contaSegnalazioni(), 0);
    ASSERT_EQ(l.ui.contaBox(), 1);
    EXPECT_EQ(l.ui.eventi.back().testo, caricaTesto(20100, std::string("Eurocodici")));
}

// The job files of two fault reports, refused whole before with a message that named
// nothing: the SLV kh that is not a number and a design code that is no code. Each opens,
// names its record and field, and no calculation runs until it is corrected.
TEST(StatoLavoro, ANumberThatIsNoNumberOrAnUnknownCodeOpensNamedAndStopsTheCalculation)
{
    const std::string semi = QUZ_SOURCE_DATA_DIR "/../tests/fuzz/semi/dati_lavoro/";
    const std::pair<const char*, const char*> casi[] = {
        {"sismica_kh_nan", "\nDati sismici, kh (SLV): non è un numero"},
        {"normativa_sconosciuta", "\nNormativa e coefficienti, Normativa tecnica adottata: 7 (codice sconosciuto)"},
    };
    for (const auto& [seme, riga] : casi) {
        CartellaTemporanea t;
        LavoroCalcolo l{t};
        ASSERT_TRUE(l.f.salvaDatiLavoro());
        const std::string file = l.f.fileLavoro;
        std::filesystem::copy_file(semi + seme, l.f.dirDatiLavoro + "dati.qz2",
                                   std::filesystem::copy_options::overwrite_existing);
        l.ui.pulisci();

        ASSERT_EQ(l.f.apriLavoro(file), 1) << seme;
        EXPECT_EQ(l.ui.contaSegnalazioni(), 0) << seme;
        ASSERT_EQ(l.ui.contaBox(), 1) << seme;
        EXPECT_EQ(l.ui.eventi.back().testo, caricaTesto(21600, std::string(riga))) << seme;

        l.ui.pulisci();
        EXPECT_TRUE(l.f.comandi.esegui(Menu::Calcoli, 433));
        EXPECT_TRUE(l.registro.passi.empty()) << seme;
        ASSERT_EQ(l.ui.contaBox(), 1) << seme;
        EXPECT_EQ(l.ui.eventi.back().testo, caricaTesto(21601, std::string(riga))) << seme;
    }
}

// The materials are checked under every code with material formulas, the foreign ones
// included, by the ranges of the form that code opens.
TEST(StatoLavoro, TheMaterialsOfAForeignCodeAreCheckedToo)
{
    CartellaTemporanea t;
    LavoroCalcolo l{t};
    l.f.datiVari->codiceNormativa = normativa::aci318_08;
    Materiale* m = materialeFondazione(vistaLavoro(l.f));
    ASSERT_NE(m, nullptr);
    m->impostaDefault();
    EXPECT_TRUE(l.f.statoLavoro.fuoriIntervallo().empty());
    m->fck = 0;
    const ElencoFuoriIntervallo elenco = l.f.statoLavoro.fuoriIntervallo();
    ASSERT_EQ(elenco.size(), 1u);
    EXPECT_EQ(elenco[0].campo, caricaTesto(11006, umTensione));
}

// A job file with a value that is not a finite number, opened by the user. Where the sketch
// would draw it (a dimension), the job is not opened and the box names dialog and field, not
// a bare "Dati non validi"; elsewhere (a load of a combination in use, infinite) the job
// opens, lists it, and no calculation runs until it is corrected.
TEST(StatoLavoro, AValueThatIsNoFiniteNumberIsNamedWhetherTheJobOpensOrNot)
{
    CartellaTemporanea t;
    LavoroCalcolo l{t};
    metodoCalcolo = MetodoCalcolo::statiLimite;
    l.f.datiVari->codiceNormativa = normativa::ntc2018;
    ASSERT_TRUE(l.f.salvaDatiLavoro());
    const std::string file = l.f.fileLavoro;
    l.f.datiDime->Hmin = std::nan("");
    const std::string rotto = creaLavoro(l.f, t / "altri/", "Rotto");
    ASSERT_EQ(l.f.apriLavoro(file), 1);
    l.ui.pulisci();
    EXPECT_EQ(l.f.apriLavoro(rotto), 0);
    EXPECT_EQ(l.testiBox(),
              std::vector<std::string>{caricaTesto(21641, std::string("\nDimensioni, Hmin (cm): non è un numero"))});
    EXPECT_EQ(l.f.fileLavoro, file);   // the job open before stays open

    l.f.datiSoll[2]->Mx[0] = -INFINITY;
    ASSERT_TRUE(l.f.salvaDatiLavoro());
    l.f.datiSoll[2]->Mx[0] = 500;
    l.ui.pulisci();
    ASSERT_EQ(l.f.apriLavoro(file), 1);
    const std::string elenco = "\nSollecitazioni - Combinazioni, SLU A1, Comb. N.ro 1, Mx: infinito";
    EXPECT_EQ(l.testiBox(), std::vector<std::string>{caricaTesto(21600, elenco)});
    l.ui.pulisci();
    EXPECT_TRUE(l.f.comandi.esegui(Menu::Calcoli, 433));
    EXPECT_TRUE(l.registro.passi.empty());
    EXPECT_EQ(l.testiBox(), std::vector<std::string>{caricaTesto(21601, elenco)});
    l.f.datiSoll[2]->Mx[0] = 500;   // as the loads dialog stores it
    l.f.comandi.esegui(Menu::Calcoli, 433);
    EXPECT_FALSE(l.registro.passi.empty());
}
