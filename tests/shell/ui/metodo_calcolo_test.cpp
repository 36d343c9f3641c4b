// "Modifica metodo di calcolo": the items and buttons the user sees follow the method at
// once, and a calculation command of the other method never runs the configured one.
#include "data/dati_dime.h"
#include "footing/risul_quz.h"
#include "foundation/testi.h"
#include "shell/impronta_risultati.h"
#include "shell/tabella_comandi.h"
#include "shell/ui/finestra_prova.h"

#include <QAction>

namespace {

const char* const comandiTA[] = {"MnCalcProgettoTA", "ToolButtonProgettoTA", "MnCalcVerificaTA",
                                 "ToolButtonVerificaTA"};
const char* const comandiSL[] = {"MnCalcProgettoSL", "ToolButtonProgettoSL", "MnCalcVerificaSL",
                                 "ToolButtonVerificaSL"};

}  // namespace

TEST_F(Finestra, IComandiDiCalcoloSeguonoIlMetodoAdOgniCambio)
{
    ASSERT_EQ(metodoCalcolo, MetodoCalcolo::statiLimite);
    for (int cambio = 1; cambio <= 3; ++cambio) {
        SCOPED_TRACE(cambio);
        f->azione("MnCalcModif")->trigger();
        const bool ta = cambio % 2 == 1;
        EXPECT_EQ(metodoCalcolo, ta ? MetodoCalcolo::tensioniAmmissibili : MetodoCalcolo::statiLimite);
        for (const char* n : comandiTA)
            EXPECT_EQ(f->azione(n)->isEnabled(), ta) << n;
        for (const char* n : comandiSL)
            EXPECT_EQ(f->azione(n)->isEnabled(), !ta) << n;
    }
    // The new job's code, the technical norms of 2018, has no allowable stresses: each switch
    // to them says so at once; the switch back says nothing.
    ASSERT_EQ(ui.contaBox(), 2);
    for (const EventoUtente& e : ui.eventi)
        EXPECT_EQ(e.testo, caricaTesto(21804, "Norme tecniche 2018"));
}

TEST_F(Finestra, UnComandoDiCalcoloDellAltroMetodoNonParte)
{
    // The unnamed job has no loads: a calculation that started would stop at the data
    // check with "Mancano le azioni sollecitanti" (or "Dati non inseriti").
    struct { int numero, metodo; const char* richiesto; const char* impostato; } casi[] = {
        {432, 1, "Tensioni Ammissibili", "Stati Limite"}, {437, 1, "Tensioni Ammissibili", "Stati Limite"},
        {433, 0, "Stati Limite", "Tensioni Ammissibili"}, {438, 0, "Stati Limite", "Tensioni Ammissibili"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.numero);
        ui.pulisci();
        metodoCalcolo = metodoCalcoloDaNumero(c.metodo);   // the items still show the other method, as a stale bar would
        ASSERT_TRUE(f->comandi.esegui(Menu::Calcoli, c.numero));
        ASSERT_EQ(ui.contaBox(), 1);
        EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21313, std::string(c.richiesto), std::string(c.impostato)));
        // The message leaves the items showing the method that is set.
        EXPECT_EQ(f->azione("MnCalcProgettoSL")->isEnabled(), c.metodo == 1);
        EXPECT_EQ(f->azione("MnCalcProgettoTA")->isEnabled(), c.metodo == 0);
    }
    // The command of the method set runs the calculation, which goes on to its data check.
    ui.pulisci();
    metodoCalcolo = MetodoCalcolo::statiLimite;
    f->abilitaComandiMetodo();
    f->azione("MnCalcProgettoSL")->trigger();
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo.rfind("Mancano le azioni sollecitanti: la tabella \"", 0), 0u) << ui.ultimo()->testo;
}

// Results of the data as they are, worked out by the method that is no longer set: every
// Results command refuses them, saying it is the method, from the menu and from the buttons;
// the validation examples open; the method set back lets the results through.
TEST_F(Finestra, IRisultatiDellAltroMetodoSonoRifiutatiPerIlMetodo)
{
    RisulQuz r;
    r.tensVertici = {1.0, 1.5, 2.0, 1.2};
    ASSERT_TRUE(r.scriviFile(RisulQuz::nomeFile(f->dirDatiLavoro)));
    ASSERT_TRUE(impronta_risultati::registra(*f));
    f->azione("MnCalcModif")->trigger();
    ASSERT_EQ(metodoCalcolo, MetodoCalcolo::tensioniAmmissibili);
    const std::string motivo = caricaTesto(21441, std::string("Stati Limite"), std::string("Tensioni Ammissibili"),
                                           std::string("Stati Limite"));
    EXPECT_EQ(motivo.rfind("Risultati non aggiornati: sono stati calcolati col metodo \"Stati Limite\"", 0), 0u);
    for (const char* nome : {"MnRisulInSucc", "MnRisulTensTerr", "MnRisulVediRis", "MnRisulRelaz", "MnRisulDistinta",
                             "MnRisulEsec", "ToolButtonRelaz", "ToolButtonEsec"}) {
        ui.pulisci();
        gancioTest::azzera();
        f->azione(nome)->trigger();
        ASSERT_EQ(ui.contaBox(), 1) << nome;
        EXPECT_EQ(ui.ultimo()->testo, motivo) << nome;
        EXPECT_EQ(gancioTest::mostrate("TDlgOutTens") + gancioTest::mostrate("TDlgCadEsecOGL"), 0) << nome;
    }
    ui.pulisci();
    f->azione("MnRisulValid")->trigger();
    EXPECT_NE(ui.ultimo()->testo, motivo);

    // The data changed too: the reason is the data.
    f->datiDime->As += 40;
    ui.pulisci();
    f->azione("MnRisulRelaz")->trigger();
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21400));
    f->datiDime->As -= 40;

    f->azione("MnCalcModif")->trigger();
    ui.pulisci();
    f->azione("MnRisulRelaz")->trigger();
    ASSERT_TRUE(ui.ultimo());
    EXPECT_EQ(ui.ultimo()->genere, EventoUtente::Programma);
}
