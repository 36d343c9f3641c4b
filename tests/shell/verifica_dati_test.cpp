#include "data/dati_dime.h"
#include "footing/bicchiere_elem_quze.h"
#include "footing/verifica_dati.h"
#include "lavoro_calcolo.h"
#include "materials/dati_mate2.h"
#include "materials/materiale.h"

#include <gtest/gtest.h>

namespace {

struct VerificaDati : ::testing::Test {
    CartellaTemporanea t;
    LavoroCalcolo l{t};
    int verifica() { return l.f.commonSez.verificaDatiPerCalcolo(); }
    // The text of the one box shown, empty when none.
    std::string box() const
    {
        EXPECT_LE(l.ui.contaBox(), 1);
        return l.ui.contaBox() ? l.ui.eventi.back().testo : std::string();
    }
};

TEST_F(VerificaDati, AzioniSotto10RifiutateUnValoreDa10InValoreAssolutoBasta)
{
    l.carico(9.99, 0, 0);
    EXPECT_EQ(verifica(), 0);
    EXPECT_EQ(box(), caricaTesto(20050));
    for (double N : {-10.0, 10.0}) {
        l.ui.pulisci();
        l.carico(N, 0, 0);
        EXPECT_EQ(verifica(), 1) << N;
        EXPECT_EQ(box(), "");
    }
    l.ui.pulisci();
    l.carico(0, 0, 0);
    l.f.datiSoll[2]->Ty[0] = -10;  // a shear alone is enough
    EXPECT_EQ(verifica(), 1);
}

TEST_F(VerificaDati, LavoroChiusoOTabellaVuota)
{
    l.f.lavoroAperto = 0;
    EXPECT_EQ(verifica(), 0);
    EXPECT_EQ(box(), caricaTesto(20062));
    l.ui.pulisci();
    l.f.lavoroAperto = 1;
    l.f.datiSoll[2]->numComb = 0;
    EXPECT_EQ(verifica(), 0);
    EXPECT_EQ(box(), caricaTesto(20063));
}

TEST_F(VerificaDati, TensioniAmmissibiliConLeNTCPrimaDiCercareIlMateriale)
{
    l.f.datiMate->nomeMaterialeFondazione = "Inesistente";
    metodoCalcolo = 0;
    for (int codice : {1, 2, 3}) {
        l.ui.pulisci();
        l.f.datiVari->codiceNormativa = codice;
        EXPECT_EQ(verifica(), 0);
        EXPECT_EQ(box(), caricaTesto(20072)) << codice;
    }
    l.ui.pulisci();
    l.f.datiVari->codiceNormativa = 0;   // the 1996 code allows them: now the material
    EXPECT_EQ(verifica(), 0);
    EXPECT_EQ(box(), caricaTesto(10386, std::string("Inesistente")));
}

TEST_F(VerificaDati, MaterialeDelBicchiereSoloConIlBicchiere)
{
    l.f.datiMate->nomeMaterialeBicchiere = "Cls bicchiere";
    EXPECT_EQ(verifica(), 1);
    l.f.bicchiere->presente = 1;
    EXPECT_EQ(verifica(), 0);
    EXPECT_EQ(box(), caricaTesto(10386, std::string("Cls bicchiere")));
}

TEST_F(VerificaDati, PianoDiCampagnaSottoLaBaseConIlMagrone)
{
    // Htot 40 + lean concrete 15 = 55 cm: a ground 55 cm below the top still reaches the base.
    l.f.datiDime->Htot = 40;
    l.f.datiDime->sp = 15;
    l.f.datiVari->quotaRelTerr = -55;
    EXPECT_EQ(verifica(), 1);
    l.f.datiVari->quotaRelTerr = -55.5;
    EXPECT_EQ(verifica(), 0);
    EXPECT_EQ(box(), caricaTesto(20055, std::string()));
}

TEST_F(VerificaDati, GammaCDiversoDaQuelloDellaNormaChiedeConferma)
{
    Materiale* m = materialeFondazione(l.f);
    ASSERT_TRUE(m);
    struct Caso { int codice; double gammaC; bool domanda; } casi[] = {
        {2, 1.55, false}, {2, 1.5, false}, {2, 1.6, true}, {3, 1.6, true},
        {0, 1.5, true}, {1, 1.5, true}, {0, 1.6, false}, {35, 1.5, false},
    };
    for (const Caso& c : casi) {
        l.ui.pulisci();
        l.f.datiVari->codiceNormativa = c.codice;
        m->gammaC = c.gammaC;
        l.ui.risposte = {IDYES};
        EXPECT_EQ(verifica(), 1) << c.codice << " " << c.gammaC;
        EXPECT_EQ(l.ui.contaBox(), c.domanda ? 1 : 0) << c.codice << " " << c.gammaC;
    }
    l.ui.pulisci();
    l.f.datiVari->codiceNormativa = 2;
    m->gammaC = 1.6;
    l.ui.risposte = {IDNO};
    EXPECT_EQ(verifica(), 0);
    ASSERT_EQ(l.ui.contaBox(), 1);
    EXPECT_EQ(l.ui.eventi.back().tipoBox, TipoBox::Domanda);
    EXPECT_EQ(l.ui.eventi.back().testo, caricaTesto(10423, 1.6, 1.5));
}

}  // namespace
