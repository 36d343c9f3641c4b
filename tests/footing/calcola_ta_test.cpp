#include "calc_prova.h"
#include "data/dati_arma_quz.h"
#include "footing/calc_arma_quzeto.h"
#include "footing/calcolatori.h"
#include "footing/risul_quz.h"
#include "foundation/globali.h"
#include "materials/materiale.h"
#include "platform/interfaccia_utente.h"

#include "common/diagnostiche_prova.h"
#include "common/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// A 200 x 200 x 60 parallelepiped on a 40 x 40 column under D.M. 1996 allowable
// stresses: concrete 97.5, steel 2600, tau_c0 6, tau_c1 18 kg/cm², n = 15.
struct LavoroTA {
    ProprietarioProva owner;
    DatiArmaQuz arma{nullptr};
    Materiale mat;
    TabellaProva sta, sis;
    DatiCalcolo d;
    std::unique_ptr<CalcArmaQuzeto> calc;

    LavoroTA()
    {
        mat.tensAmmCls = 97.5;
        mat.tensAmmAcc = 2600;
        mat.tauC0 = 6;
        mat.tauC1 = 18;
        mat.coeffOmog = 15;
        mat.fctd = 11;
        d.dimensioni = {100, 100, 100, 100, 0, 0, 0, 0, 60, 60};
        d.ingPilX = d.ingPilY = 40;
        d.cartellaLavoro = owner.dirDatiLavoro;
        d.materiale = &mat;
        d.metodo = MetodoCalcolo::tensioniAmmissibili;
        d.profBaseSup = 40;
        d.gammaTerr = 1800;
        d.tensAmmTerr = 3;
        d.tensAmmAcciaio = 2600;
        d.tensAmmStaffe = 2200;
        for (ArmaturaDirezione* a : {&arma.armaturaX, &arma.armaturaY}) {
            a->numDritti = 5;
            a->diamDritti = 16;
            a->numStaffoni = 2;
            a->diamStaffoni = 10;
        }
    }
    CalcArmaQuzeto& crea()
    {
        d.tabSlu = sta.t();
        d.tabSlv = sis.t();
        d.barre = arma;
        calc = std::make_unique<CalcArmaQuzeto>(d);
        calc->nLimite = 1e12;
        return *calc;
    }
};

}  // namespace

TEST(CalcolaTA, VerificationOfTheStoredBars)
{
    // 5 phi16 = 10.05 cm², with 2 closed phi10 stirrup-bars 11.62 at the bottom and 1.57 on
    // top. Face moment 1.5 x 200 x 80²/2 = 960,000 kg·cm on the 200 x 60 section.
    LavoroTA l;
    l.sta.aggiungi(60000, 0, 0);
    CalcArmaQuzeto& c = l.crea();
    RegistratoreUtente ui;
    ASSERT_EQ(c.calcolaTA(0, 0), 0);
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_TRUE(c.diagnostiche.vuota());
    const RisulDir& r = l.calc->risul.risulDirX;
    EXPECT_NEAR(r.areaInf, 11.62, 0.005);
    EXPECT_NEAR(r.areaSup, 1.57, 0.005);
    EXPECT_NEAR(r.momentoFilo, 960000, 1e-3);
    EXPECT_EQ(r.idCombFlessione.indice, 1);
    EXPECT_EQ(r.idCombFlessione.famiglia, FamigliaCarichi::ta);
    // The stresses and the shear take the stored bars where they lie: the bottom phi16 at
    // 4 + 16/20 = 4.8 cm (d = 55.2), the top phi10 at 4 + 10/20 = 4.5 cm.
    // Shear 24,000 kg: tau = 24,000 / (0.9 x 200 x 55.2) = 2.4155 < tau_c0: no bent bars.
    EXPECT_NEAR(r.altezzaUtileTaglio, 55.2, 1e-9);
    EXPECT_NEAR(r.tensTaglio, 24000 / (0.9 * 200 * 55.2), 1e-9);
    EXPECT_EQ(r.armTaglioRich, 0);
    // Cracked section: 100 x² + 15 x 1.571 (x - 4.5) = 15 x 11.624 (55.2 - x) gives
    // x = 8.9243 cm; I = 200 x³/3 + 15 x 1.571 (x - 4.5)² + 15 x 11.624 (55.2 - x)² =
    // 421,223 cm⁴; sigma_c = M x / I = 20.339, sigma_s = -15 M (55.2 - x) / I = -1581.99
    // kg/cm², the top bars 15 M (x - 4.5) / I = 151.25 kg/cm².
    EXPECT_NEAR(r.tensCls, 20.339, 0.001);
    EXPECT_NEAR(r.tensAcciaio, -1581.99, 0.01);
    EXPECT_NEAR(r.tensAcciaioCompr, 151.25, 0.01);
}

TEST(CalcolaTA, ASectionWithoutBarsFailsItsCheckInsteadOfPassingAtZeroStress)
{
    // N = 60 t on the bare section: no bar carries the tension of M = 960,000 kg·cm, so the
    // section has no equilibrium; σc = σs = 0 would read as a check passed.
    LavoroTA l;
    for (ArmaturaDirezione* a : {&l.arma.armaturaX, &l.arma.armaturaY})
        a->numDritti = a->numStaffoni = 0;
    l.sta.aggiungi(60000, 0, 0);
    CalcArmaQuzeto& c = l.crea();
    RegistratoreUtente ui;
    EXPECT_EQ(c.calcolaTA(0, 0), -1);
    // The engine's message comes first, then the footing's, and no box opens.
    EXPECT_EQ(ui.contaBox(), 0);
    ASSERT_EQ(c.diagnostiche.size(), 2u);
    EXPECT_EQ(c.diagnostiche[0].verifica, "equilibrio");
    EXPECT_EQ(c.diagnostiche[1].verifica, "sezione");
    EXPECT_EQ(testiMostrati(c.diagnostiche),
              (std::vector<std::string>{"Equilibrio impossibile con la combinazione di carico 1.",
                                        "Non è stato possibile progettare o verificare la sezione del quzeto nella direzione 1."}));
}

TEST(CalcolaTA, NoEquilibriumStopsAtTheCombinationAndSkipsTheSeismicTable)
{
    LavoroTA l;
    l.d.inZonaSismica = 1;
    l.sta.aggiungi(60000, 0, 0);
    l.sta.aggiungi(60000, 0, 0);
    l.sta.aggiungi(10000, 100000, 0);   // its resultant falls outside the base
    l.sis.aggiungi(80000, 0, 0);
    CalcArmaQuzeto& c = l.crea();
    RegistratoreUtente ui;
    EXPECT_EQ(c.calcolaTA(0, 0), -1);
    EXPECT_EQ(ui.contaBox(), 0);
    ASSERT_EQ(c.diagnostiche.size(), 1u);
    EXPECT_EQ(c.diagnostiche[0].testo, 20069);
    EXPECT_EQ(c.diagnostiche[0].verifica, "equilibrio");
    EXPECT_EQ(testiMostrati(c.diagnostiche)[0], "Equilibrio impossibile con la combinazione di carico 3.");
    EXPECT_EQ(l.calc->risul.areaTensTerr, -1.0);
    EXPECT_EQ(l.calc->risul.nMax, 60000);   // the seismic 80,000 was never seen
}

// Allowable stresses take the weights as they are: 200 x 200 x 60 x 2500e-6 = 6,000 kg of
// concrete and 200 x 200 x 40 x 1800e-6 = 2,880 kg of soil hold down 8,880 kg. A pull of 9,000 kg lifts the footing: the check fails and the pass goes on
// with the other combinations, where it stopped for want of soil equilibrium.
TEST(CalcolaTA, ALiftedFootingFailsItsUpliftAndThePassGoesOn)
{
    LavoroTA l;
    l.sta.aggiungi(60000, 0, 0);
    l.sta.aggiungi(-9000, 0, 0);
    CalcArmaQuzeto& c = l.crea();
    RegistratoreUtente ui;
    ASSERT_EQ(c.calcolaTA(0, 0), 0);
    const RisulQuz& r = l.calc->risul;
    EXPECT_EQ(r.combSollevamento, 2);
    EXPECT_EQ(r.idCombSollevamento.famiglia, FamigliaCarichi::ta);
    EXPECT_EQ(r.fattoreSollevamento, 1);
    EXPECT_NEAR(r.pesiSollevamento[0] + r.pesiSollevamento[1], 8880, 1e-9);
    EXPECT_TRUE(r.sollevato(1));
    EXPECT_EQ(r.combTensMax, 1);
    EXPECT_NEAR(r.risulDirX.momentoFilo, 960000, 1e-3);
}

TEST(CalcolaTA, SeismicValuesCarryTheirFamily)
{
    LavoroTA l;
    l.d.inZonaSismica = 1;
    l.sta.aggiungi(60000, 0, 0);
    l.sis.aggiungi(80000, 0, 0);
    CalcArmaQuzeto& c = l.crea();
    ASSERT_EQ(c.calcolaTA(0, 0), 0);
    EXPECT_EQ(l.calc->risul.idNMax.famiglia, FamigliaCarichi::slv);
    EXPECT_EQ(l.calc->risul.risulDirY.idCombFlessione.famiglia, FamigliaCarichi::slv);
    EXPECT_EQ(l.calc->risul.idCombTensMax.famiglia, FamigliaCarichi::slv);
}

// The static table's pressures go on file for the soil-stress list; a seismic site whose
// seismic table is empty lists nothing of it, and the file of an earlier run goes.
TEST(CalcolaTA, EmptySeismicTableWritesNoSoilStressFile)
{
    LavoroTA l;
    l.d.inZonaSismica = 1;
    l.sta.aggiungi(60000, 0, 0);
    const std::string sismico = l.owner.dirDatiLavoro + "risultatiSigPunzNCmb_SLV_1.ris";
    scriviByteFile(sismico, std::vector<uint8_t>(7056, 1));
    CalcArmaQuzeto& c = l.crea();
    ASSERT_EQ(c.calcolaTA(0, 0), 0);
    EXPECT_EQ(byteFatti(c, l.owner.dirDatiLavoro + "risultatiSigPunzNCmb_TA_1.ris").size(), 7056u);
    // The seismic file is one the run leaves absent.
    const FileCombinazioni* f = c.fileCombinazioni.cerca(sismico);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->byte);
}

TEST(CalcolaTA, TallFootingWithoutOverhangHasNoSteelStress)
{
    // The column as wide as the base along x: no tie across x and no 0/0 stress.
    LavoroTA l;
    l.d.dimensioni.Htot = 100;
    l.d.ingPilX = 200;
    l.sta.aggiungi(60000, 0, 0);
    CalcArmaQuzeto& c = l.crea();
    ASSERT_EQ(l.calc->risul.quzetoAlto, 1);
    ASSERT_EQ(c.calcolaTA(0, 0), 0);
    EXPECT_EQ(l.calc->risul.risulDirX.tiro, 0);
    EXPECT_EQ(l.calc->risul.risulDirX.tensAcciaio, 0);
    // Across y: T z = max(160 x 60,000 / 8, M) = 1.2e6 (the face moment is less) on the lever
    // arm from the stored bars to the node, whose stress is the allowable concrete stress
    // 97.5 and whose width is the column's 200: the y bars, 5 phi16 at 5.6 + 0.8 and the two
    // closed phi10 at 5.6 + 0.5 (11.62 cm²), lie at 6.359459, d = 93.640541; a (2 d - a) =
    // 2.4e6 / 19,500 = 123.076923, a = 0.659500, z = 93.310791, T = 12,860.249.
    const RisulDir& r = l.calc->risul.risulDirY;
    EXPECT_LT(r.momentoFilo, 1.2e6);
    EXPECT_NEAR(r.tiro, 12860.249, 1e-3);
    EXPECT_NEAR(r.areaInf, 11.62, 0.005);
    EXPECT_NEAR(r.tensAcciaio, -r.tiro / r.areaInf, 1e-9);
}

TEST(CalcolaTA, RefusedBearingCapacityFailsThePass)
{
    // Terzaghi with D = 40 + 60 = 100 > B = 90: the run ends unusable (status 0 at best).
    LavoroTA l;
    l.d.dimensioni = {45, 45, 45, 45, 0, 0, 0, 0, 60, 60};
    l.d.ingPilX = l.d.ingPilY = 40;
    l.d.phi = 30;
    l.d.metodoCarLim = MetodoCarLim::terzaghi;
    l.sta.aggiungi(20000, 0, 0);
    CalcArmaQuzeto& c = l.crea();
    RegistratoreUtente ui;
    EXPECT_EQ(c.calcolaTA(0, 1), -1);
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_EQ(testiMostrati(c.diagnostiche),
              std::vector<std::string>{"Il calcolo del carico limite non è stato completato: il "
                                       "calcolo delle armature non può proseguire."});
    EXPECT_EQ(l.calc->risul.combTensMax, 0);   // no combination was evaluated
}

TEST(CalcolaTA, DesignGivesBarsAndTheirStresses)
{
    // 960,000 kg·cm at sigma_s 2600 with z about 0.9 d = 0.9 x 55: at least 7.5 cm².
    LavoroTA l;
    l.sta.aggiungi(60000, 0, 0);
    CalcArmaQuzeto& c = l.crea();
    RegistratoreUtente ui;
    int esito = c.calcolaTA(1, 0);
    for (const auto& e : ui.eventi)
        ADD_FAILURE() << e.testo;
    EXPECT_EQ(testiMostrati(c.diagnostiche), std::vector<std::string>{});
    ASSERT_EQ(esito, 0);
    for (const RisulDir* r : {&l.calc->risul.risulDirX, &l.calc->risul.risulDirY}) {
        EXPECT_GT(r->numDritti, 0);
        EXPECT_GE(r->areaInf, 7.5);
        EXPECT_GT(r->tensCls, 0);
        EXPECT_LE(r->tensCls, 97.5);
        EXPECT_LT(r->tensAcciaio, 0);
        EXPECT_GE(r->tensAcciaio, -2600 * 1.001);
    }
}

TEST(CalcolaTA, TheDesignsBentBarsHoldTheShearOfTheBarsItLaid)
{
    // 200 x 200 x 45 under 150 t, the design's diameters 20 (the main one) and 10 (cover
    // 4): the face shear stress lies between tau_c0 and tau_c1 and bent bars carry it. The
    // combinations are worked before the bars are chosen, at the main diameter (y on x bars
    // of 20 mm, d = 45 - 4 - 2.0 - 1.0 = 38); the bars laid are others, and the y bars lie
    // on the x bars laid: the verification of those bars (d_y = 45 - 4 - φx - φy/2) finds
    // the same force F = Σ a/n V / (0.9 d) and the same area F / (√2 σ_st) as the design,
    // and the bent bars laid hold it.
    LavoroTA l;
    l.d.dimensioni = {100, 100, 100, 100, 0, 0, 0, 0, 45, 45};
    l.arma.numDiamBarre = 2;
    l.arma.diamBarre[0] = 20;
    l.arma.diamBarre[1] = 10;
    l.arma.diamBarre[2] = 0;
    l.d.tensAmmTerr = 10;
    l.sta.aggiungi(150000, 0, 0);
    l.crea();
    RegistratoreUtente ui;
    std::unique_ptr<PassiArmatura> c = calcolatoriProgramma().armatura(l.d);
    const PassoArmatura progetto = c->calcolaTA(l.d.barre, 1, 0);
    ASSERT_GE(progetto.esito, 0);
    DatiArmaQuz barre = progetto.barre;
    barre.copiaDaRisulQuz(progetto.risul.immagine());
    const PassoArmatura verifica = calcolatoriProgramma().armatura(l.d)->calcolaTA(barre, 0, 0);
    ASSERT_GE(verifica.esito, 0);
    const RisulDir* p[2] = {&progetto.risul.risulDirX, &progetto.risul.risulDirY};
    const RisulDir* v[2] = {&verifica.risul.risulDirX, &verifica.risul.risulDirY};
    const double phiX = barre.armaturaX.diamDritti / 10, phiY = barre.armaturaY.diamDritti / 10;
    ASSERT_NE(phiX, 2.0);   // laid otherwise than the main diameter
    const double d[2] = {45 - 4 - phiX / 2, 45 - 4 - phiX - phiY / 2};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        ASSERT_GT(p[k]->armTaglioRich, 0.1);
        EXPECT_NEAR(p[k]->altezzaUtileTaglio, d[k], 1e-9);
        EXPECT_NEAR(v[k]->altezzaUtileTaglio, d[k], 1e-9);
        EXPECT_NEAR(p[k]->tensTaglio, v[k]->tensTaglio, 1e-9 * v[k]->tensTaglio);
        EXPECT_NEAR(p[k]->forzaPiegati, v[k]->forzaPiegati, 1e-9 * v[k]->forzaPiegati);
        EXPECT_NEAR(p[k]->armTaglioRich, v[k]->forzaPiegati / (std::sqrt(2.0) * 2200), 1e-9 * p[k]->armTaglioRich);
        EXPECT_GE(p[k]->numTaglio * M_PI * p[k]->diamTaglio * p[k]->diamTaglio / 400, v[k]->armTaglioRich);
    }
}

TEST(CalcolaTA, ADesignGrowsTheBarsThatFailTheAllowableStressesWhereTheyLie)
{
    // Face moment 1.5 x 200 x 80²/2 = 960,000 kg·cm on the 200 x 60 section, the bottom bars
    // at d = 55.2: cracked, 100 x² = 15 As (55.2 - x), sigma_s = 15 M (55.2 - x) / I with
    // I = 200 x³/3 + 15 As (55.2 - x)², the steel reaches 2600 kg/cm² at As = 6.989 cm²
    // (x = 11.54 cm); on 5 cm² it would stand at 3611. Bars laid for 5 cm² in each direction
    // (5.50 cm² at the bottom with the closed stirrup-bars' legs) fail there; the design
    // grows them, lays them out again and stops on bars that pass: 7.07 cm² along x, 7.23
    // along y, the top legs in compression taking a little off the need.
    LavoroTA l;
    l.sta.aggiungi(60000, 0, 0);
    CalcArmaQuzeto& c = l.crea();
    RegistratoreUtente ui;
    ASSERT_EQ(c.calcolaTA(0, 0), 0);
    std::array<InviluppoDirezioneTA, 2> direzioni;
    for (InviluppoDirezioneTA& d : direzioni)
        d.faccia.momentoFilo = 960000;
    const ArmatureProgettate prime = c.progettaArmature(5, 0, 5, 0);
    ASSERT_TRUE(prime.posaIn(c.risul, c.datiArma));
    for (const ArmatureProgettate::Direzione& p : prime.direzioni)
        EXPECT_LT(c.verificaSezioneTA(&p == &prime.direzioni[0] ? 1 : 2, 960000, p.areaInf, p.areaSup)->accMin, -2600);
    EXPECT_EQ(c.verificaProgettoTA(false, prime, direzioni), 1);
    EXPECT_TRUE(c.diagnostiche.vuota()) << testiMostrati(c.diagnostiche).front();
    for (int dir : {1, 2}) {
        SCOPED_TRACE(dir);
        const RisulDir& r = dir == 1 ? c.risul.risulDirX : c.risul.risulDirY;
        const ArmaturaDirezione& a = dir == 1 ? c.datiArma.armaturaX : c.datiArma.armaturaY;
        EXPECT_GT(r.areaInf, prime.direzioni[static_cast<size_t>(dir - 1)].areaInf);
        const std::optional<TensioniTA> t = c.verificaSezioneTA(dir, 960000, r.areaInf, r.areaSup);
        ASSERT_TRUE(t);
        EXPECT_GE(t->accMin, -2600);
        EXPECT_LE(t->cls, 97.5);
        // The bar record the checks read holds the bars of the results.
        EXPECT_EQ(a.numDritti, r.numDritti);
        EXPECT_EQ(a.diamDritti, r.diamDritti);
    }
}

// More bent bars than a table holds (8 mm bars only, 57 groups of two for the 113 bars of
// direction 1 against 49) are said once a run: the design says so, and the verification of
// the bars it laid, which lays as many, takes from it that it was said, and keeps saying
// so in its results. A verification run alone says it itself.
TEST(CalcolaTA, TroppiPiegatiDettiUnaVoltaPerCalcolo)
{
    LavoroTA l;
    l.d.dimensioni = {100, 100, 100, 100, 0, 0, 0, 0, 60, 60};
    l.arma.numDiamBarre = 1;
    l.arma.diamBarre[0] = 8;
    l.arma.diamBarre[1] = 0;
    l.d.tensAmmTerr = 10;
    l.sta.aggiungi(250000, 0, 0);
    l.crea();
    RegistratoreUtente ui;
    std::unique_ptr<PassiArmatura> c = calcolatoriProgramma().armatura(l.d);
    const PassoArmatura progetto = c->calcolaTA(l.d.barre, 1, 0);
    ASSERT_EQ(progetto.esito, 0);
    DatiArmaQuz barre = progetto.barre;
    barre.copiaDaRisulQuz(progetto.risul.immagine());
    const PassoArmatura verifica = c->calcolaTA(barre, 0, 0);
    const PassoArmatura sola = calcolatoriProgramma().armatura(l.d)->calcolaTA(barre, 0, 0);
    ASSERT_EQ(verifica.esito, 0);
    ASSERT_EQ(sola.esito, 0);
    const std::vector<std::string> detto = {"Troppi ferri piegati: aumentare l'altezza totale del quzeto"};
    EXPECT_EQ(testiMostrati(progetto.diagnostiche), detto);
    EXPECT_TRUE(testiMostrati(verifica.diagnostiche).empty());
    EXPECT_EQ(testiMostrati(sola.diagnostiche), detto);
    EXPECT_EQ(verifica.risul.risulDirX.numTaglio, 113);
    EXPECT_EQ(verifica.risul.troppiPiegatiTaglio, 1);
}
