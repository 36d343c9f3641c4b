// Results older than the data: after any change of what a calculation read, the results
// commands refuse with one message, and undoing the change makes the results current again.
#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_prez.h"
#include "data/bicchiere_elem_quze.h"
#include "shell/driver_calcolo.h"
#include "lavoro_calcolo.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "materials/materiale.h"
#include "seismic/coefficienti_sismici.h"
#include "sections/forma_sez.h"
#include "sections/gest_forma_sez.h"
#include "seismic/dati_sismici2.h"
#include "shell/impronta_risultati.h"
#include "foundation/metodo_configurato.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct RisultatiAggiornati : ::testing::Test {
    CartellaTemporanea t;
    LavoroCalcolo l{t};
    void SetUp() override
    {
        metodoCalcolo = MetodoCalcolo::statiLimite;
        l.ui.rispostaDomanda = IDNO;   // the results are not shown after the calculation
        progettaVerifica(l.f.calcoli, 1);
        ASSERT_TRUE(RisulQuz::presenti(l.f.dirDatiLavoro));
        l.ui.pulisci();
    }
    // The results in sequence (501): true when they were let through, false after the one
    // message that they are out of date (by the data, or by the method alone).
    bool mostrati()
    {
        l.ui.pulisci();
        l.f.comandi.esegui(Menu::Risultati, 501);
        const bool rifiutati = l.mostrato(caricaTesto(21400)) || l.mostrato(testoAltroMetodo(21441));
        EXPECT_EQ(l.ui.contaBox(), rifiutati ? 1 : 0);
        return !rifiutati;
    }
    Materiale& materiale()
    {
        return *dynamic_cast<Materiale*>(l.f.gestMateriali->cercaNome(l.f.datiMate->nomeMaterialeFondazione));
    }
    FormaSez& sezione() { return *dynamic_cast<FormaSez*>(l.f.gestFormaSez->cercaNome(l.f.datiForm->nomeSezione)); }
};

// Every record the calculation reads, a change of each and its undoing.
TEST_F(RisultatiAggiornati, OgniDatoLettoDalCalcoloRendeIRisultatiNonAggiornati)
{
    ASSERT_TRUE(mostrati());
    struct Modifica {
        const char* dato;
        std::function<void(int verso)> cambia;   // +1 changes, -1 undoes
    };
    ProgQuzeto& f = l.f;
    const Modifica modifiche[] = {
        {"As", [&](int v) { f.datiDime->As -= 40 * v; }},
        {"Htot", [&](int v) { f.datiDime->Htot += 10 * v; }},
        {"rotazione del pilastro", [&](int v) { f.datiForm->rotazione += 15 * v; }},
        {"tensione del terreno", [&](int v) { f.datiVari->tensAmmTerr += 0.5 * v; }},
        {"norma", [&](int v) { f.datiVari->codiceNormativa = v > 0 ? normativa::ntc2018 : normativa::ntc2008; }},
        {"copriferro", [&](int v) { f.datiArma->copriferro += 1 * v; }},
        {"barre", [&](int v) { f.datiArma->armaturaX.numDritti += v; }},
        {"prezzo del calcestruzzo", [&](int v) { f.datiPrez->prezzoCls += 100 * v; }},
        {"kh", [&](int v) { f.datiSismici->kh[2] += 0.05 * v; }},
        {"bicchiere", [&](int v) { f.bicchiere->He += 10 * v; }},
        {"carico SLU", [&](int v) { f.datiSoll[2]->N[0] += 1000 * v; }},
        {"carico SLE rara", [&](int v) {
             f.datiSoll[5]->numComb = v > 0 ? 1 : 0;
             f.datiSoll[5]->N[0] = v > 0 ? 5000 : 0;
         }},
        {"nome del materiale", [&](int v) {
             static std::string nome;
             if (v > 0)
                 nome = f.datiMate->nomeMaterialeBicchiere, f.datiMate->nomeMaterialeBicchiere = "ALTRO";
             else
                 f.datiMate->nomeMaterialeBicchiere = nome;
         }},
        {"Rck del materiale in archivio", [&](int v) { materiale().rck += 50 * v; }},
        {"sezione del pilastro in archivio", [&](int v) { sezione().ruotaVertici(30 * v); }},
        {"metodo di calcolo", [&](int v) { metodoCalcolo = v > 0 ? MetodoCalcolo::tensioniAmmissibili : MetodoCalcolo::statiLimite; }},
        {"fattori Z digitati", [&](int v) { f.datiSismici->fattoriZDigitati = v > 0 ? digitatiTutti : 0; }},
    };
    for (const Modifica& m : modifiche) {
        m.cambia(+1);
        EXPECT_FALSE(mostrati()) << m.dato;
        m.cambia(-1);
        EXPECT_TRUE(mostrati()) << m.dato;
    }
}

// The mark is the data's, not the session's: a change saved and reopened stays out of date,
// a change left unsaved is gone with the reopening, and a new calculation makes them current.
TEST_F(RisultatiAggiornati, LoStatoResisteASalvataggioERiapertura)
{
    const std::string lavoro = l.f.fileLavoro;
    l.f.datiDime->As = 60;
    ASSERT_EQ(l.f.salvaLavoro(), 1);
    ASSERT_EQ(l.f.apriLavoro(lavoro), 1);
    EXPECT_EQ(l.f.datiDime->As, 60);
    EXPECT_FALSE(mostrati());
    progettaVerifica(l.f.calcoli, 1);
    EXPECT_TRUE(mostrati());

    l.f.datiDime->As += 20;   // not saved
    EXPECT_FALSE(mostrati());
    l.ui.rispostaDomanda = IDNO;   // "save the changes?" no
    ASSERT_EQ(l.f.apriLavoro(lavoro), 1);
    EXPECT_TRUE(mostrati());
}

// Results that carry no record of their data (a job of an older program, a lost file) are
// never taken as current; a failed calculation leaves none.
TEST_F(RisultatiAggiornati, RisultatiSenzaImprontaOCalcoloFallito)
{
    std::filesystem::remove(l.f.dirDatiLavoro + impronta_risultati::nomeFile);
    EXPECT_FALSE(mostrati());
    progettaVerifica(l.f.calcoli, 1);
    EXPECT_TRUE(impronta_risultati::presente(l.f));
    // A run that stops keeps the results before it, which are those of the data still.
    l.registro.esiti = {-1};
    progettaVerifica(l.f.calcoli, 1);
    EXPECT_TRUE(impronta_risultati::presente(l.f));
    EXPECT_TRUE(mostrati());
    // Without results the command says they are missing, as before.
    std::filesystem::remove(RisulQuz::nomeFile(l.f.dirDatiLavoro));
    l.ui.pulisci();
    l.f.comandi.esegui(Menu::Risultati, 501);
    EXPECT_TRUE(l.mostrato(caricaTesto(10343)));
}

}  // namespace
