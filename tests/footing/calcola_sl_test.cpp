#include "calc_prova.h"
#include "data/dati_arma_quz.h"
#include "footing/calc_arma_quzeto.h"
#include "footing/calcolatori.h"
#include "footing/equilibrio_registrato.h"
#include "footing/risul_quz.h"
#include "foundation/globali.h"
#include "foundation/normativa.h"
#include "foundation/testi.h"
#include "materials/materiale.h"
#include "platform/interfaccia_utente.h"
#include "sections/forma_sez.h"

#include "common/diagnostiche_prova.h"
#include "common/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// C25/30 and B450C in kg/cm² (1 MPa = 10.1937 kg/cm²).
void materialeNtc(Materiale& m)
{
    const double k = 10.19367991845056;
    m.codiceClasseCls = 2530;
    m.rck = 30 * k;
    m.fck = 25 * k;
    m.fcd = 0.85 * 25 / 1.5 * k;
    m.fctm = 0.3 * std::pow(25.0, 2.0 / 3) * k;
    m.fctk = 0.7 * m.fctm;
    m.fctd = m.fctk / 1.5;
    m.fyk = 450 * k;
    m.fyd = 450 / 1.15 * k;
    m.fyks = m.fyk;
    m.fyds = m.fyd;
    m.es = 200000 * k;
    m.epsCu = 0.0035;
    m.epsC2 = 0.002;
    m.epsSu = 0.0675;
    m.coeffK = 1;
    m.leggeCls = 1;
    m.tauC0 = 6;
    m.tauC1 = 18;
    m.tensAmmCls = 97.5;
    m.tensAmmAcc = 2600;
    m.coeffOmog = 15;
}

// A 200 x 200 x 60 parallelepiped on a 40 x 40 column (overhangs of 80: a low footing),
// 100 cm below ground, its weights known.
struct Lavoro {
    ProprietarioProva owner;
    DatiArmaQuz arma{nullptr};
    Materiale mat;
    TabellaProva slu, slu2, slv;
    DatiCalcolo d;
    std::unique_ptr<CalcArmaQuzeto> calc;

    explicit Lavoro(Normativa normativa = normativa::dm1996)
    {
        materialeNtc(mat);
        d.dimensioni = {100, 100, 100, 100, 0, 0, 0, 0, 60, 60};
        d.ingPilX = d.ingPilY = 40;
        d.cartellaLavoro = owner.dirDatiLavoro;
        d.materiale = &mat;
        d.normativa = normativa;
        d.profBaseSup = 40;
        d.gammaTerr = 1800;
        d.gammaCls = 2500e-6;
        d.tensAmmTerr = 3;
        d.tensAmmStaffe = 2200;
        d.tensAmmAcciaio = 2600;
    }
    // The same stored bars each way: straight bars and stirrup-bars (count, diameter mm).
    void barre(int dritti, double diam, int staffoni, double diamStaffoni)
    {
        for (ArmaturaDirezione* a : {&arma.armaturaX, &arma.armaturaY}) {
            a->numDritti = dritti;
            a->diamDritti = diam;
            a->numStaffoni = staffoni;
            a->diamStaffoni = diamStaffoni;
        }
    }
    CalcArmaQuzeto& crea()
    {
        d.tabSlu = slu.t();
        d.tabSlu2 = slu2.t();
        d.tabSlv = slv.t();
        d.barre = arma;
        calc = std::make_unique<CalcArmaQuzeto>(d);
        calc->nLimite = 1e12;
        return *calc;
    }
    std::string file(const char* famiglia, const char* gruppo) const
    {
        return owner.dirDatiLavoro + "risultatiSigPunzNCmb_" + famiglia + "_" + gruppo + ".ris";
    }
};

int32_t i32(const std::vector<uint8_t>& b, size_t o)
{
    int32_t v;
    std::memcpy(&v, b.data() + o, 4);
    return v;
}

double f64(const std::vector<uint8_t>& b, size_t o)
{
    double v;
    std::memcpy(&v, b.data() + o, 8);
    return v;
}

// One ultimate table evaluated as a pass evaluates it, from the start values of a pass, its
// envelopes written into the results.
int valutaTabella(CalcArmaQuzeto& c, const TabellaCarichi& tab, ApproccioGeotecnico approccio,
                  AzioniRaccolte* racc, double area = 0)
{
    const PesiPropri pesi = c.pesiPropri(FamigliaCarichi::slu, approccio, 1);
    EsitoTabellaSL t = c.valutaTabellaSL(area, area, tab, {approccio, 1, FamigliaCarichi::slu}, pesi,
                                         InviluppiSL::inizio(), racc);
    t.inviluppi.scriviIn(c.risul);
    const InviluppiSL& v = t.inviluppi;
    scriviEquilibrio(equilibrioRegistrato(v.ribaltamentoBordi, v.sollevateRibaltamento, v.verificateRibaltamento,
                                          v.sollevamento, v.scorrimento),
                     c.risul);
    return t.esito;
}

}  // namespace

TEST(ValutaTabellaSL, RecordsOfTheEvaluatedCombinationsOnly)
{
    Lavoro l;
    l.slu.aggiungi(60000, 0, 0);
    l.slu.aggiungi(0, 0, 0);
    l.slu.aggiungi(50000, 5, 0);
    CalcArmaQuzeto& c = l.crea();
    AzioniRaccolte racc;
    ASSERT_EQ(valutaTabella(c, l.d.tabSlu, ApproccioGeotecnico::approccio1, &racc), 0);
    std::vector<uint8_t> b = byteFatti(*l.calc, l.file("SLU", "1"));
    ASSERT_EQ(b.size(), 3 * 7056u);
    EXPECT_EQ(i32(b, 6252), 1);                 // combTensMax of the record at 0
    EXPECT_EQ(i32(b, 7056 + 6252), 0);          // nothing at 7,056
    EXPECT_EQ(i32(b, 14112 + 6252), 3);
    ASSERT_EQ(racc.n(), 3);
    for (const std::vector<double>* v : {&racc.M1, &racc.V1, &racc.M2, &racc.V2})
        EXPECT_EQ((*v)[1], 0);
    // The centred load governs the soil stress: 60,000 + weights over 40,000 cm².
    double peso = 2500e-6 * 200 * 200 * 60 + 1800e-6 * 200 * 200 * 40;
    EXPECT_NEAR(l.calc->risul.tensVertici[0], (60000 + peso) / 40000, 1e-9);
    EXPECT_EQ(l.calc->risul.combTensMax, 1);
    EXPECT_EQ(l.calc->risul.nMax, 60000);
    EXPECT_EQ(l.calc->risul.idNMax.indice, 1);
    // Overhang 80 x 200 under the uniform net stress 60,000 / 40,000: V = 1.5 x 16,000.
    EXPECT_NEAR(racc.V1[0], 1.5 * 16000, 1e-6);
    EXPECT_NEAR(l.calc->risul.risulDirX.momentoFilo, 1.5 * 200 * 3200, 1e-5);
}

TEST(ValutaTabellaSL, EachRecordStartsCleared)
{
    // The first combination lifts part of the base (two neutral-axis points); the third is
    // centred: its record holds no points of the first.
    Lavoro l;
    // Weights 6,000 + 2,880 kg: e = 1,500,000 / 28,880 = 52 cm, beyond the core (33 cm).
    l.slu.aggiungi(20000, 0, 15000);
    l.slu.aggiungi(0, 0, 0);
    l.slu.aggiungi(50000, 0, 0);
    CalcArmaQuzeto& c = l.crea();
    RegistratoreUtente ui;
    ASSERT_EQ(valutaTabella(c, l.d.tabSlu, ApproccioGeotecnico::approccio1, nullptr), 0);
    std::vector<uint8_t> b = byteFatti(*l.calc, l.file("SLU", "1"));
    ASSERT_EQ(b.size(), 3 * 7056u);
    EXPECT_EQ(i32(b, 6256), 2);
    EXPECT_NE(f64(b, 6300), 0.0);                       // xAsseNeutro of the first
    EXPECT_EQ(i32(b, 14112 + 6256), 0);
    EXPECT_EQ(f64(b, 14112 + 6300), 0.0);
}

TEST(ValutaTabellaSL, NoSoilEquilibriumFailsThePass)
{
    Lavoro l;
    l.slu.aggiungi(60000, 0, 0);
    l.slu.aggiungi(50000, 0, 0);
    // N + weights = 10,000 + 8,880 kg with a moment of 100,000 kg·m: its resultant falls
    // 530 cm off the centre of a 200 cm base.
    l.slu.aggiungi(10000, 100000, 0);
    l.slu.aggiungi(60000, 0, 0);
    CalcArmaQuzeto& c = l.crea();
    RegistratoreUtente ui;
    EXPECT_EQ(c.calcolaSL(0, 0, 0, 0), -1);
    EXPECT_EQ(ui.contaBox(), 0);
    ASSERT_EQ(c.diagnostiche.size(), 1u);
    EXPECT_EQ(c.diagnostiche[0].testo, 20069);
    EXPECT_EQ(c.diagnostiche[0].verifica, "equilibrio");
    EXPECT_EQ(std::get<int>(c.diagnostiche[0].argomenti.at(0)), 3);
    EXPECT_EQ(c.diagnostiche[0].testoMostrato(), "Equilibrio impossibile con la combinazione di carico 3.");
    EXPECT_EQ(l.calc->risul.areaTensTerr, -1.0);
}

// Two pulls lift the footing (its 6,000 + 2,880 kg of weights): both rest on no edge and have
// no overturning check, in either order; the pressing combination 1, which turns it about none,
// is the direction's, and the record counts two combinations left out, one checked.
TEST(ValutaTabellaSL, LiftedFootingsHaveNoOverturningInEitherOrder)
{
    for (bool inverso : {false, true}) {
        SCOPED_TRACE(inverso);
        Lavoro l;
        l.slu.aggiungi(60000, 0, 0);
        l.slu.aggiungi(inverso ? -9500 : -9000, 0, inverso ? 0 : 50);
        l.slu.aggiungi(inverso ? -9000 : -9500, 0, inverso ? 50 : 0);
        CalcArmaQuzeto& c = l.crea();
        RegistratoreUtente ui;
        ASSERT_EQ(valutaTabella(c, l.d.tabSlu, ApproccioGeotecnico::approccio1, nullptr), 0);
        const RisulDir& x = l.calc->risul.risulDirX;
        EXPECT_EQ(x.krRibaltamento, 1000);
        EXPECT_EQ(x.combRibaltamento, 1);
        const std::optional<EquilibrioRegistrato> eq = equilibrioDi(l.calc->risul);
        ASSERT_TRUE(eq);
        EXPECT_EQ(eq->sollevate, 2);
        EXPECT_EQ(eq->verificate, 1);
    }
}

// A combination whose column pulls the footing out of the ground fails its uplift and
// leaves the others to go on. Weights 200 x 200 x 60 x 2500e-6 = 6,000 kg of concrete and
// 200 x 200 x 40 x 1800e-6 = 2,880 kg of soil, held down with the favourable 0.9 of the
// limit states (EN 1990 Tab. A1.2(A), gamma_G,inf for the D.M. 1996): 7,992 kg. N = -9,000
// lifts it (ratio 9,000 / 7,992 = 1.126); N = -5,000 does not (0.626). The lifted one has
// no edge to turn on and no overturning check: the one that governs is N = -5,000's pull about
// each edge, Kr = 0.9 x 8,880 x 100 / (5,000 x 100) = 1.5984.
TEST(ValutaTabellaSL, ALiftedFootingFailsItsUpliftAndThePassGoesOn)
{
    Lavoro l;
    l.slu.aggiungi(60000, 0, 0);
    l.slu.aggiungi(-5000, 0, 0);
    l.slu.aggiungi(-9000, 0, 50);
    l.slu.aggiungi(50000, 0, 0);
    CalcArmaQuzeto& c = l.crea();
    AzioniRaccolte racc;
    RegistratoreUtente ui;
    ASSERT_EQ(valutaTabella(c, l.d.tabSlu, ApproccioGeotecnico::approccio1, &racc), 0);
    EXPECT_TRUE(c.diagnostiche.vuota());
    const RisulQuz& r = l.calc->risul;
    EXPECT_EQ(r.combSollevamento, 3);
    EXPECT_EQ(r.idCombSollevamento.famiglia, FamigliaCarichi::slu);
    EXPECT_EQ(r.nSollevamento, -9000);
    EXPECT_NEAR(r.pesiSollevamento[0], 6000, 1e-9);
    EXPECT_NEAR(r.pesiSollevamento[1], 2880, 1e-9);
    EXPECT_EQ(r.fattoreSollevamento, 0.9);
    EXPECT_TRUE(r.sollevato(1));
    EXPECT_NEAR(r.risulDirX.krRibaltamento, 1.5984, 1e-12);
    EXPECT_EQ(r.risulDirX.combRibaltamento, 2);
    // Nothing of the lifted one reaches the sections or the soil pressures.
    ASSERT_EQ(racc.n(), 4);
    EXPECT_EQ(racc.M1[2], 0);
    EXPECT_EQ(racc.V1[2], 0);
    EXPECT_EQ(r.combTensMax, 1);
    // Each pulling combination keeps its own uplift in its record.
    std::vector<uint8_t> b = byteFatti(*l.calc, l.file("SLU", "1"));
    ASSERT_EQ(b.size(), 4 * 7056u);
    EXPECT_EQ(i32(b, 7044), 0);
    EXPECT_EQ(i32(b, 7056 + 7044), 2);
    EXPECT_EQ(f64(b, 7056 + 6420), -5000);
    EXPECT_EQ(i32(b, 14112 + 7044), 3);
}

TEST(ValutaTabellaSL, RequiredFactorsOfZeroLeaveTheRatiosUncomputed)
{
    // NTC 2008, Approach 2, with R3 factors of 0 for sliding and overturning.
    Lavoro l(normativa::ntc2008);
    l.d.tipoApproccio = ApproccioGeotecnico::approccio2;
    l.d.gRScorR3 = 0;
    l.d.gRRibR3 = 0;
    l.slu.aggiungi(60000, 10, 0, 3000, 0);
    CalcArmaQuzeto& c = l.crea();
    ASSERT_EQ(valutaTabella(c, l.d.tabSlu, ApproccioGeotecnico::approccio2, nullptr), 0);
    std::vector<uint8_t> b = byteFatti(*l.calc, l.file("SLU", "1"));
    ASSERT_EQ(b.size(), 7056u);
    RisulQuz r;
    r.caricaImmagine(b.data(), b.size());
    EXPECT_EQ(r.rapportoScorrMin, 0.0);
    EXPECT_TRUE(std::isfinite(r.risulDirX.rapportoKrMin));
    EXPECT_EQ(r.risulDirX.krRichiesto, 0.0);
    EXPECT_EQ(l.calc->risul.rapportoScorrMin, 1500.0);   // no governing sliding combination
    EXPECT_EQ(l.calc->risul.risulDirY.krRichiesto, 0.0);
}

TEST(ValutaTabellaSL, HoggingOverhangIsCheckedOnTheTopBars)
{
    // A large moment about y presses the +x side and lifts the -x overhang, which then
    // hangs from the column under its own concrete and the soil above it.
    Lavoro l;
    // e = 2,500,000 / 38,880 = 64 cm: 3 (100 - 64) = 107 cm of contact from the +x edge,
    // none under the -x overhang (x below -20). It hangs under 40 cm of soil and 60 of
    // concrete, 0.0018·40 + 0.0025·60 = 0.222 kg/cm² over 200 x 80 cm, lever 40:
    // M = -0.222·200·80²/2 = -142,080 kg·cm (weights unfactored in this job).
    l.slu.aggiungi(30000, 0, 25000);
    l.slu.aggiungi(30000, 0, 26000);
    CalcArmaQuzeto& c = l.crea();
    RegistratoreUtente ui;
    AzioniRaccolte racc;
    ASSERT_EQ(valutaTabella(c, l.d.tabSlu, ApproccioGeotecnico::approccio1, &racc), 0);
    EXPECT_TRUE(c.diagnostiche.vuota());
    EXPECT_NEAR(l.calc->risul.risulDirX.momentoNegativo, -142080, 1e-6 * 142080);
    EXPECT_EQ(l.calc->risul.risulDirX.latoNegativo, 1);
    EXPECT_EQ(l.calc->risul.risulDirX.combNegativo, 1);   // both hang alike: the first keeps it
    EXPECT_EQ(l.calc->risul.risulDirY.momentoNegativo, 0);
    EXPECT_GT(racc.M1[0], 0);   // the pressed overhang still governs the bottom bars

    // Without top bars the overhang is not verified: said once, and that direction fails
    // on its own line while its sagging check keeps the verdict of its number.
    for (ArmaturaDirezione* a : {&l.calc->datiArma.armaturaX, &l.calc->datiArma.armaturaY}) {
        a->numDritti = 8;
        a->diamDritti = 16;
        a->numStaffoni = 0;
    }
    double A = 8 * M_PI * 1.6 * 1.6 / 4;
    ASSERT_EQ(c.calcolaSL(0, A, A, 0), 1);
    EXPECT_EQ(ui.contaBox(), 0);
    ASSERT_EQ(c.diagnostiche.size(), 1u);
    EXPECT_EQ(c.diagnostiche[0].testo, 20096);
    EXPECT_EQ(c.diagnostiche[0].verifica, "sbalzoNegativo");
    EXPECT_NE(c.diagnostiche[0].testoMostrato().find("Lo sbalzo 1 "), std::string::npos);
    EXPECT_NE(c.diagnostiche[0].testoMostrato().find("combinazione 1"), std::string::npos);
    EXPECT_EQ(l.calc->risul.risulDirX.esitoNegativo, RisulDir::senzaArmaturaSuperiore);
    EXPECT_EQ(l.calc->risul.risulDirY.esitoNegativo, RisulDir::nessunNegativo);
    EXPECT_EQ(l.calc->risul.risulDirX.verPressoflessione, 1);
    EXPECT_EQ(l.calc->risul.risulDirY.verPressoflessione, 1);

    // Three top bars Ø12, 3.393 cm² at d = 60 - 4 - 0.6 = 55.4 cm, fyd = 3988.8 kg/cm²:
    // alone they resist As fyd (d - 0.4 x) with x = As fyd / (0.8 b fcd) = 13534 / (0.8·200
    // ·144.5) = 0.59 cm: 746,600 kg·cm, 5.25 times the hogging moment (EN 1992-1-1 3.1.7(3),
    // rectangular block). The bottom bars (8 Ø16 and the 3 closed legs, 19.5 cm² at 4.7 cm)
    // lie just across the neutral axis from the compressed edge and add their small lever:
    // all bars yielding at their depths, (13534 x 55.4 + 77,700 x 4.7) / 142,080 = 7.85 at most.
    // The engine's parabola-rectangle and strains fall between.
    for (ArmaturaDirezione* a : {&l.calc->datiArma.armaturaX, &l.calc->datiArma.armaturaY}) {
        a->numStaffoni = 3;
        a->diamStaffoni = 12;
    }
    c.diagnostiche.svuota();
    ASSERT_EQ(c.calcolaSL(0, A, A, 0), 1);
    EXPECT_TRUE(c.diagnostiche.vuota());
    EXPECT_EQ(l.calc->risul.risulDirX.esitoNegativo, RisulDir::negativoVerificato);
    EXPECT_GT(l.calc->risul.risulDirX.sicNegativo, 5.25);
    EXPECT_LT(l.calc->risul.risulDirX.sicNegativo, 7.85);
}

TEST(ValutaTabellaSL, PunchingBarsOfBothDirectionsReachTheResults)
{
    // A narrow footing, 2.60 x 0.56 m, 35 cm, column 40 x 40, N = 120 t, NTC 2018: y has no
    // free side (80 mm beyond the column), so a row takes 3 bars along x and 2 doubled to 4
    // along y, in two rows (worked in the punching tests). Each direction keeps its own.
    Lavoro l(normativa::ntc2018);
    l.d.dimensioni = {130, 130, 28, 28, 0, 0, 0, 0, 35, 35};
    l.mat.gammaC = 1.5;
    l.arma.copriferro = 4;
    l.arma.diamBarre[0] = 16;
    FormaSez pilastro;
    pilastro.tipoSezione = sezRettangolare;
    pilastro.base = pilastro.altezza = 40;
    pilastro.costruisciRettangolo();
    l.d.sezPilastro = &pilastro;
    l.slu.aggiungi(120000, 0, 0);
    CalcArmaQuzeto& c = l.crea();
    RegistratoreUtente ui;
    ASSERT_EQ(valutaTabella(c, l.d.tabSlu, ApproccioGeotecnico::approccio1, nullptr, 20), 0);
    ASSERT_EQ(l.calc->risul.nFilePunz, 2);
    const RisulDir& x = l.calc->risul.risulDirX;
    const RisulDir& y = l.calc->risul.risulDirY;
    EXPECT_EQ(x.latiPunz, 2);
    EXPECT_EQ(y.latiPunz, 0);
    EXPECT_EQ(x.numPunzonamento, 3);
    EXPECT_EQ(y.numPunzonamento, 4);
    EXPECT_EQ(x.totPunzonamento, 6);
    EXPECT_EQ(y.totPunzonamento, 8);
}

TEST(DecodificaCombinazione, PositionsOfTheCollectedTables)
{
    int i = 0, g = 5;
    ApproccioGeotecnico a = approccioDaNumero(5);
    FamigliaCarichi f = FamigliaCarichi::ta;
    decodificaCombinazione(true, ApproccioGeotecnico::approccio1, 4, 3, 2, i, a, g, f);   // c1 + 1
    EXPECT_EQ(i, 1);
    EXPECT_EQ(f, FamigliaCarichi::slu);
    EXPECT_EQ(g, 2);
    EXPECT_EQ(a, ApproccioGeotecnico::approccio1);
    decodificaCombinazione(true, ApproccioGeotecnico::approccio1, 6, 3, 2, i, a, g, f);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(f, FamigliaCarichi::slv);
    EXPECT_EQ(g, 1);
    decodificaCombinazione(true, ApproccioGeotecnico::approccio2, 5, 3, 0, i, a, g, f);
    EXPECT_EQ(i, 2);
    EXPECT_EQ(f, FamigliaCarichi::slv);
    EXPECT_EQ(a, ApproccioGeotecnico::approccio2);
}

TEST(CalcolaSL, Ntc2018VerificationOfGivenBars)
{
    // 8 phi16 straight and 2 closed phi12 stirrup-bars each way, one centred ultimate
    // combination and one of each service kind: the face moment 1.5 x 200 x 80²/2 =
    // 960,000 kg·cm on a 200 x 60 section; the column 40 x 40 for the punching check.
    Lavoro l(normativa::ntc2018);
    l.barre(8, 16, 2, 12);
    FormaSez pilastro;
    pilastro.tipoSezione = sezRettangolare;
    pilastro.base = pilastro.altezza = 40;
    pilastro.costruisciRettangolo();
    l.d.sezPilastro = &pilastro;
    l.slu.aggiungi(60000, 0, 0);
    TabellaProva rara, freq, qp;
    rara.aggiungi(44000, 0, 0);
    freq.aggiungi(40000, 0, 0);
    qp.aggiungi(36000, 0, 0);
    l.d.tabSlu = l.slu.t();
    l.d.verificheSLE = true;
    l.d.barre = l.arma;
    l.d.tabRara = rara.t();
    l.d.tabFreq = freq.t();
    l.d.tabQP = qp.t();
    l.calc = std::make_unique<CalcArmaQuzeto>(l.d);
    CalcArmaQuzeto& c = *l.calc;
    c.nLimite = 1e12;
    RegistratoreUtente ui;
    double A = 10 * M_PI * 1.6 * 1.6 / 4;
    int esito = c.calcolaSL(0, A, A, 0);
    for (const auto& e : ui.eventi)
        ADD_FAILURE() << e.testo;
    for (const std::string& t : testiMostrati(c.diagnostiche))
        ADD_FAILURE() << t;
    ASSERT_EQ(esito, 1);
    // Service face moments: the rare load 44,000 kg over 40,000 cm² is 1.1 kg/cm² of net
    // stress, 1.1 x 200 x 80²/2 = 704,000 kg·cm.
    for (const RisulDir* r : {&l.calc->risul.risulDirX, &l.calc->risul.risulDirY}) {
        EXPECT_EQ(r->verPressoflessione, 1);
        EXPECT_GT(r->sicMin, 1.0);
        EXPECT_NEAR(r->momentoFilo, 960000, 1e-3);
        EXPECT_EQ(r->idCombFlessione.indice, 1);
        EXPECT_NEAR(r->taglioFilo, 24000, 1e-6);
        EXPECT_GT(r->altezzaUtile, 50);
        EXPECT_LT(r->tensCls, 0);        // compressed concrete strain at the top
        EXPECT_GT(r->tensAcciaio, 0);    // stretched bottom bars
        EXPECT_NEAR(r->vEd, 24000, 1e-6);
        EXPECT_NEAR(r->bwTaglio, 200, 1e-9);
        EXPECT_GT(r->altezzaUtileTaglio, 50);
        EXPECT_GT(r->taglioRdc1 + r->taglioRdc2, 0);
        EXPECT_EQ(r->armTaglioRich, 0);
        EXPECT_EQ(r->passoStaffeMax, 50.0);   // no shear bars required: a footing's 50 cm
        EXPECT_EQ(r->combServizio[0], 1);
        EXPECT_NEAR(r->momentiServizio[0], 704000, 1e-3);
        EXPECT_NEAR(r->momentiServizio[5], 1.0 * 200 * 3200, 1e-3);
        EXPECT_GT(r->tensServizio[0], 0);
        // The frequent moment 640,000 kg·cm leaves the section uncracked: its smallest
        // concrete stress is below the gross-section M/W = 640,000 / 120,000 = 5.33 in
        // tension (the bars stiffen it), and no crack opens.
        EXPECT_LT(r->fessFreq[8], -4.5);
        EXPECT_GT(r->fessFreq[8], -5.34);
        EXPECT_EQ(r->verFess[0], 1);
        EXPECT_EQ(r->aperturaFess[0], 0);
    }
    EXPECT_TRUE(fileFatto(*l.calc, l.file("SLU", "1")));
    EXPECT_EQ(l.calc->risul.nMax, 60000);
    // The detailed punching check ran on the given bars.
    EXPECT_EQ(l.calc->risul.punzU.comb, 1);
    EXPECT_GT(l.calc->risul.punzU.u, 0);
    EXPECT_GT(l.calc->risul.punzU.rapporto, 0);
}

TEST(CalcolaSL, Ntc2005EvaluatesItsUltimateTablesByApproach)
{
    // Approach 1: the two ultimate tables in their own files, governing values kept.
    Lavoro l(normativa::nt2005);
    l.arma.armaturaX.numDritti = l.arma.armaturaY.numDritti = 8;
    l.arma.armaturaX.diamDritti = l.arma.armaturaY.diamDritti = 16;
    l.slu.aggiungi(60000, 0, 0);
    l.slu.aggiungi(70000, 0, 0);
    l.slu2.aggiungi(50000, 0, 0, 2000, 0);
    CalcArmaQuzeto& c = l.crea();
    double A = 8 * M_PI * 1.6 * 1.6 / 4;
    ASSERT_EQ(c.calcolaSL(0, A, A, 0), 1);
    EXPECT_EQ(byteFatti(*l.calc, l.file("SLU", "1")).size(), 2 * 7056u);
    EXPECT_EQ(byteFatti(*l.calc, l.file("SLU", "2")).size(), 7056u);
    EXPECT_EQ(l.calc->risul.nMax, 70000);
    EXPECT_EQ(l.calc->risul.idNMax.indice, 2);
    EXPECT_EQ(l.calc->risul.combScorr, 1);
    EXPECT_EQ(l.calc->risul.idCombScorr.gruppo, 2);   // group 2
    EXPECT_GT(l.calc->risul.risulDirX.momentoFilo, 0);
    EXPECT_NE(l.calc->risul.risulDirX.verPressoflessione, -1000);
}

TEST(CalcolaSL, Dm1996DesignGivesBarsAndACompleteRecord)
{
    // D.M. 1996 limit states, one centred combination of 60 t: the face moment 960,000
    // kg·cm on 200 x 60 needs about M / (0.9 d fyd) = 960,000 / (0.9 x 55 x 3991) = 4.9 cm²
    // against the minimum bars of the code.
    Lavoro l(normativa::dm1996);
    l.slu.aggiungi(60000, 0, 0);
    CalcArmaQuzeto& c = l.crea();
    RegistratoreUtente ui;
    int esito = c.calcolaSL(1, 0, 0, 0);
    for (const auto& e : ui.eventi)
        ADD_FAILURE() << e.testo;
    for (const std::string& t : testiMostrati(c.diagnostiche))
        ADD_FAILURE() << t;
    ASSERT_EQ(esito, 1);
    for (const RisulDir* r : {&l.calc->risul.risulDirX, &l.calc->risul.risulDirY}) {
        EXPECT_GT(r->numDritti, 0);
        EXPECT_GT(r->diamDritti, 0);
        EXPECT_EQ(r->numStaffoni, 2);
        EXPECT_GE(r->areaInf, 4.9);
        EXPECT_NEAR(r->areaInf, (r->numDritti + r->numStaffoni) * M_PI * r->diamDritti * r->diamDritti / 400,
                    1e-9);
        EXPECT_EQ(r->verPressoflessione, 1);
        EXPECT_GT(r->sicMin, 1.0);
        EXPECT_NEAR(r->momentoFilo, 960000, 1e-3);
    }
    // The designed bars are now the job's bars.
    EXPECT_EQ(l.calc->datiArma.armaturaX.numDritti, l.calc->risul.risulDirX.numDritti);
    EXPECT_EQ(l.calc->datiArma.armaturaY.diamStaffoni, l.calc->risul.risulDirY.diamStaffoni);
    // Simplified punching of D.M. 1996 filled for the combination.
    EXPECT_GT(l.calc->risul.superficiePunz, 0);
}

TEST(CalcolaSL, ApproachOneOnASeismicSiteWritesFourFiles)
{
    // NTC 2008, Approach 1: the two ultimate tables in groups 1 and 2, the seismic table
    // twice (groups 1 and 2); the seismic combination, the largest load, carries family 100.
    Lavoro l(normativa::ntc2008);
    l.d.inZonaSismica = 1;
    l.arma.armaturaX.numDritti = l.arma.armaturaY.numDritti = 8;
    l.arma.armaturaX.diamDritti = l.arma.armaturaY.diamDritti = 16;
    l.slu.aggiungi(60000, 0, 0);
    l.slu2.aggiungi(50000, 0, 0);
    l.slv.aggiungi(65000, 0, 0);
    CalcArmaQuzeto& c = l.crea();
    double A = 8 * M_PI * 1.6 * 1.6 / 4;
    ASSERT_EQ(c.calcolaSL(0, A, A, 0), 1);
    for (auto [f, g] : {std::pair{"SLU", "1"}, {"SLU", "2"}, {"SLV", "1"}, {"SLV", "2"}})
        EXPECT_EQ(byteFatti(*l.calc, l.file(f, g)).size(), 7056u) << f << g;
    EXPECT_EQ(l.calc->risul.idNMax.famiglia, FamigliaCarichi::slv);
    // The governing bending combination is the seismic one, third of the collected three.
    EXPECT_EQ(l.calc->risul.risulDirX.idCombFlessione.famiglia, FamigliaCarichi::slv);
    EXPECT_EQ(l.calc->risul.risulDirX.idCombFlessione.indice, 1);
}

TEST(CalcolaSL, TallFootingVerifiedAsATie)
{
    // Htot 80 on overhangs of 80: the tie of a strut-and-tie model over the given bottom
    // area; no shear or punching bars. T z = max(l N / 8, M) = 160 x 60,000 / 8 = 1.2e6 (the
    // face moment is less), z = d - a/2, a = T / (b sigma), b = 40, sigma = (1 - 25/250) fcd
    // = 0.9 x 14.1667 MPa = 129.969419 kg/cm² (EN 1992-1-1 6.5.4(4)a): a (2 d - a) =
    // 461.647059.
    //   x: the 8 phi16 at d = 80 - 4.8 = 75.2: a = 3.134801, z = 73.632600, T = 16,297.129;
    //   y: on the x bars, d = 73.6: a = 3.206016, z = 71.996992, T = 16,667.363.
    Lavoro l;
    l.d.dimensioni.Htot = l.d.dimensioni.Hmin = 80;
    l.arma.armaturaX.numDritti = l.arma.armaturaY.numDritti = 8;
    l.arma.armaturaX.diamDritti = l.arma.armaturaY.diamDritti = 16;
    l.slu.aggiungi(60000, 0, 0);
    CalcArmaQuzeto& c = l.crea();
    ASSERT_EQ(l.calc->risul.quzetoAlto, 1);
    double A = 8 * M_PI * 1.6 * 1.6 / 4;
    ASSERT_EQ(c.calcolaSL(0, A, A, 0), 1);
    EXPECT_NEAR(l.calc->risul.risulDirX.tiro, 16297.129, 1e-3);
    EXPECT_NEAR(l.calc->risul.risulDirY.tiro, 16667.363, 1e-3);
    for (const RisulDir* r : {&l.calc->risul.risulDirX, &l.calc->risul.risulDirY}) {
        EXPECT_LT(r->momentoFilo, 1.2e6);
        EXPECT_NEAR(r->tensAcciaio, r->tiro / A, 1e-9);
        EXPECT_EQ(r->armTaglioRich, 0);
        EXPECT_EQ(r->numTaglio, 0);
    }
    EXPECT_EQ(l.calc->risul.forzaPunz, 0);
}

TEST(CalcolaSL, CrackSpacingIsThatOfTheBarsAsPlaced)
{
    // 12 phi16 straight bars and 2 closed phi16 stirrup-bars each way: the stirrup-bars'
    // bottom legs lie on the two end straight bars. They are one bar for the spacing, so s
    // is the step of the straight row, (200 - 2 x (4 + 0.8)) / 11 = 17.3091 cm, not 0;
    // within 5 (c + phi/2) = 24 cm, so EN 1992-1-1 eq. 7.11 gives sr,max = 3.4 c + 0.8 k2
    // 0.425 phi / rho.
    Lavoro l(normativa::ntc2018);
    l.arma.copriferro = 4;
    l.arma.staffoniChiusi = 1;
    for (ArmaturaDirezione* a : {&l.arma.armaturaX, &l.arma.armaturaY}) {
        a->numDritti = 12;
        a->diamDritti = 16;
        a->numStaffoni = 2;
        a->diamStaffoni = 16;
    }
    l.slu.aggiungi(200000, 0, 0);
    TabellaProva rara, freq, qp;
    rara.aggiungi(250000, 0, 0);
    freq.aggiungi(250000, 0, 0);
    qp.aggiungi(250000, 0, 0);
    l.d.tabSlu = l.slu.t();
    l.d.verificheSLE = true;
    l.d.barre = l.arma;
    l.d.tabRara = rara.t();
    l.d.tabFreq = freq.t();
    l.d.tabQP = qp.t();
    l.calc = std::make_unique<CalcArmaQuzeto>(l.d);
    CalcArmaQuzeto& c = *l.calc;
    c.nLimite = 1e12;
    RegistratoreUtente ui;
    double A = 14 * M_PI * 1.6 * 1.6 / 4;
    ASSERT_EQ(c.calcolaSL(0, A, A, 0), 1);
    const RisulDir& r = l.calc->risul.risulDirX;
    ASSERT_GT(r.aperturaFess[0], 0);   // the frequent load cracks the section
    const auto& f = r.fessFreq;        // Ac,eff, As,eff, s, phi, k2, k3, srm, ...
    EXPECT_NEAR(f[2], 190.4 / 11, 1e-9);
    EXPECT_NEAR(f[6], 3.4 * 4 + 0.8 * f[4] * 0.425 * f[3] / (f[1] / f[0]), 1e-5);
}

TEST(CalcolaSL, CrackWidthOfTheBarsAsPlacedWorkedByHand)
{
    // The section above, the job's bars as the section is built from them: 12 phi16 straight
    // bars and 2 closed phi16 stirrup-bars each way, cover 4, so along x (b = 200, h = 60)
    // 2 phi16 at 55.2 (the stirrup-bars' top legs) and 14 phi16 at 4.8 (the straight row
    // and the stirrup-bars' bottom legs on its two end bars). A1 = 2.010619 cm²,
    // As = 14 A1 = 28.14867, A's = 2 A1 = 4.02124; C25/30, fctm = 0.3 x 25^(2/3) MPa
    // = 26.1464 kg/cm², fcfm = 1.2 fctm = 31.3757, Es = 200,000 MPa = 2,038,736 kg/cm².
    // Frequent load N = 250 t centred: net pressure 250,000 / 40,000 = 6.25 kg/cm² on the
    // 80 cm overhang, M = 6.25 x 200 x 80²/2 = 4,000,000 kg·cm.
    // Cracked section, n = 15, bars counted whole:
    //   100 x² + 15 A's (x - 4.8) = 15 As (55.2 - x)  ->  x = 13.1368 cm
    //   I = 200 x³/3 + 15 A's (x - 4.8)² + 15 As (55.2 - x)² = 902,389 cm⁴
    //   sigma_s = 15 M (55.2 - x) / I = 2796.79 kg/cm²
    // Uncracked section: A = 12,000 + 15 x 32.1699 = 12,482.55 cm², centroid 30.7306 from
    //   the top, I = 3,899,774 cm⁴: bottom stress -M (60 - 30.7306) / I = -30.0216 kg/cm²,
    //   beyond -0.7 fcfm = -21.963: cracked.
    // NTC 2018 by EN 1992-1-1 7.3.4 (the Circolare's C4.1.2.2.4), Ecm = 22000 (33/10)^0.3
    //   = 31,476 MPa, alpha_e = Es / Ecm = 6.354087, kt = 0.4:
    //   hc,ef = min(2.5 (h - d), (h - x)/3, h/2) = min(2.5 x 4.8, 15.621, 30) = 12 cm
    //   (7.3.2(3)), Ac,eff = 200 x 12 = 2400 cm², rho = 28.14867 / 2400 = 0.0117286;
    //   s = 17.3091 cm within 5 (c + phi/2) = 24: sr,max = 3.4 c + 0.8 x 0.5 x 0.425 phi /
    //   rho = 13.6 + 23.19115 = 36.79115 cm (eq. 7.11);
    //   eps_sm - eps_cm = (sigma_s - kt fctm / rho (1 + alpha_e rho)) / Es = (2796.79 -
    //   958.19) / 2,038,736 = 9.018447e-4, above 0.6 sigma_s / Es = 8.23096e-4 (eq. 7.9);
    //   wk = sr,max (eps_sm - eps_cm) = 0.331799 mm (eq. 7.8), where the D.M. 1996 formula
    //   gave 0.2104 mm (zeta 0.453878, srm 19.8728 cm).
    Lavoro l(normativa::ntc2018);
    l.mat.fcfm = 1.2 * l.mat.fctm;
    l.mat.moduloE = 22000 * std::pow(3.3, 0.3) * 10.19367991845056;
    l.arma.copriferro = 4;
    l.arma.staffoniChiusi = 1;
    for (ArmaturaDirezione* a : {&l.arma.armaturaX, &l.arma.armaturaY}) {
        a->numDritti = 12;
        a->diamDritti = 16;
        a->numStaffoni = 2;
        a->diamStaffoni = 16;
    }
    l.slu.aggiungi(200000, 0, 0);
    TabellaProva rara, freq, qp;
    rara.aggiungi(250000, 0, 0);
    freq.aggiungi(250000, 0, 0);
    qp.aggiungi(250000, 0, 0);
    l.d.tabSlu = l.slu.t();
    l.d.verificheSLE = true;
    l.d.barre = l.arma;
    l.d.tabRara = rara.t();
    l.d.tabFreq = freq.t();
    l.d.tabQP = qp.t();
    l.calc = std::make_unique<CalcArmaQuzeto>(l.d);
    CalcArmaQuzeto& c = *l.calc;
    c.nLimite = 1e12;
    RegistratoreUtente ui;
    double A = 14 * M_PI * 1.6 * 1.6 / 4;
    ASSERT_EQ(c.calcolaSL(0, A, A, 0), 1);
    const RisulDir& r = l.calc->risul.risulDirX;
    EXPECT_NEAR(r.momentiServizio[5], 4000000, 1e-3);
    // Ac,eff, As, s, phi_eq, k2, alpha_e, sr,max, hc,ef, sMin, sigma_s, kt, h - x, eps_sm - eps_cm
    const auto& f = r.fessFreq;
    EXPECT_NEAR(f[0], 2400, 1e-6);
    EXPECT_NEAR(f[1], 28.14867, 1e-4);
    EXPECT_NEAR(f[2], 17.30909, 1e-5);
    EXPECT_NEAR(f[3], 1.6, 1e-9);
    EXPECT_NEAR(f[4], 0.5, 1e-9);
    EXPECT_NEAR(f[5], 6.354087, 1e-6);
    EXPECT_NEAR(f[6], 36.79115, 1e-5);
    EXPECT_NEAR(f[7], 12, 1e-6);
    EXPECT_NEAR(f[8], -30.0216, 1e-3);
    EXPECT_NEAR(f[9], -2796.79, 0.01);
    EXPECT_NEAR(f[10], 0.4, 1e-7);
    EXPECT_NEAR(f[11], 60 - 13.13678, 1e-4);
    EXPECT_NEAR(f[12], 9.018447e-4, 1e-9);
    EXPECT_NEAR(r.aperturaFess[0], 0.331799, 1e-6);
}

TEST(CalcolaSL, ShearBarsAreCountedWholeOverTheOverhang)
{
    // NTC 2018 design of a 300 x 300 x 45 footing on a 40 x 40 column under 200 t: the face
    // shear exceeds VRd,c and the section engine gives Asw/s in cm²/m. The bent bars of a
    // direction are spread over each overhang of 150 - 20 = 130 cm, so the whole area
    // needed is Asw/s x 1.30 m, and the bars designed hold at least that much.
    Lavoro l(normativa::ntc2018);
    l.d.dimensioni = {150, 150, 150, 150, 0, 0, 0, 0, 45, 45};
    l.d.tensAmmTerr = 10;
    l.slu.aggiungi(200000, 0, 0);
    CalcArmaQuzeto& c = l.crea();
    RegistratoreUtente ui;
    // As the driver runs a design: a first pass for the bars, a second with their areas.
    ASSERT_EQ(c.calcolaSL(1, 0, 0, 0), 1);
    ASSERT_EQ(c.calcolaSL(1, l.calc->risul.risulDirX.areaInf, l.calc->risul.risulDirY.areaInf, 0), 1);
    for (const RisulDir* r : {&l.calc->risul.risulDirX, &l.calc->risul.risulDirY}) {
        ASSERT_GT(r->armTaglioCalc, 0.1);
        EXPECT_NEAR(r->armTaglioRich, r->armTaglioCalc * 1.30, 1e-9);
        EXPECT_GE(r->numTaglio * M_PI * r->diamTaglio * r->diamTaglio / 400, r->armTaglioRich);
    }
}

// The input carries nothing the calculator writes: the same const input run twice, each
// time by a new calculator as the driver runs it (design, then the verification of the bars
// it laid out), gives the same records, and the input's bars stay as they were.
TEST(CalcolaSL, LoStessoIngressoDueVolteDaGliStessiRecord)
{
    Lavoro l(normativa::ntc2018);
    l.slu.aggiungi(200000, 0, 0);
    l.d.tabSlu = l.slu.t();
    const DatiCalcolo& d = l.d;
    const DatiArmaQuz prima = d.barre;
    auto esegui = [&] {
        std::unique_ptr<PassiArmatura> c = calcolatoriProgramma().armatura(d);
        PassoArmatura progetto = c->calcolaSL(d.barre, 1, 0, 0, 0);
        EXPECT_EQ(progetto.esito, 1);
        progetto.barre.copiaDaRisulQuz(progetto.risul.immagine());
        const RisulDir& x = progetto.risul.risulDirX;
        const RisulDir& y = progetto.risul.risulDirY;
        return c->calcolaSL(progetto.barre, 0, x.areaInf, y.areaInf, 1);
    };
    const PassoArmatura primo = esegui();
    const PassoArmatura secondo = esegui();
    ASSERT_EQ(primo.esito, 1);
    EXPECT_GT(primo.barre.armaturaX.numDritti, 0);
    EXPECT_EQ(primo.risul.immagine(), secondo.risul.immagine());
    EXPECT_TRUE(primo.barre.stessiDati(secondo.barre));
    EXPECT_TRUE(d.barre.stessiDati(prima));
    EXPECT_EQ(d.barre.armaturaX.numDritti, 0);
}

// A pass starts new results and takes from the pass before only the bars it laid and its
// word on too many bent bars: the verification that follows a design gives the results of a
// verification of the same bars run alone, but that they list the bars the design laid.
TEST(CalcolaSL, LaVerificaDopoIlProgettoPrendeSoloLeBarrePosate)
{
    Lavoro l(normativa::ntc2018);
    l.slu.aggiungi(200000, 12000, -5000, 1500, 800);
    l.slu.aggiungi(140000, -8000, 3000);
    l.d.tabSlu = l.slu.t();
    const DatiCalcolo& d = l.d;
    std::unique_ptr<PassiArmatura> c = calcolatoriProgramma().armatura(d);
    PassoArmatura progetto = c->calcolaSL(d.barre, 1, 0, 0, 0);
    ASSERT_EQ(progetto.esito, 1);
    DatiArmaQuz barre = progetto.barre;
    barre.copiaDaRisulQuz(progetto.risul.immagine());
    const double areaX = progetto.risul.risulDirX.areaInf, areaY = progetto.risul.risulDirY.areaInf;
    const PassoArmatura dopo = c->calcolaSL(barre, 0, areaX, areaY, 1);
    const PassoArmatura sola = calcolatoriProgramma().armatura(d)->calcolaSL(barre, 0, areaX, areaY, 1);
    ASSERT_EQ(dopo.esito, 1);
    ASSERT_EQ(sola.esito, 1);
    const std::set<std::string> portati = {
        "risulDirX.numStaffoni", "risulDirX.diamStaffoni", "risulDirX.numDritti", "risulDirX.diamDritti",
        "risulDirY.numStaffoni", "risulDirY.diamStaffoni", "risulDirY.numDritti", "risulDirY.diamDritti"};
    const CampiNominati a = dopo.risul.campiNominati(), b = sola.risul.campiNominati(),
                        p = progetto.risul.campiNominati();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(a[i].nome);
        if (portati.count(a[i].nome)) {
            EXPECT_EQ(a[i].valore, p[i].valore);   // the design's
            EXPECT_EQ(b[i].valore, 0);            // none laid
        } else {
            EXPECT_EQ(a[i].valore, b[i].valore);
        }
    }
    EXPECT_GT(dopo.risul.risulDirX.numDritti, 0);
    EXPECT_GT(dopo.risul.risulDirY.diamDritti, 0);
    EXPECT_EQ(dopo.risul.aggiunti, sola.risul.aggiunti);
    EXPECT_EQ(testiMostrati(dopo.diagnostiche), testiMostrati(sola.diagnostiche));
}

// The passes of one calculator hand on what does not change between them (the face
// actions, the sections the first design pass designed) and the bars a design laid: the
// records are those of passes each run by a calculator of its own, which works everything
// out afresh.
TEST(CalcolaSL, PassiDiUnCalcolatoreComePassiSeparati)
{
    Lavoro l(normativa::ntc2018);
    l.d.inZonaSismica = 1;
    l.d.verificheSLE = true;
    l.slu.aggiungi(200000, 15000, -8000, 2000, 1000);
    l.slu.aggiungi(150000, -9000, 3000);
    l.slu2.aggiungi(120000, 6000, 0);
    l.slv.aggiungi(90000, 25000, 12000, 5000, 3000);
    TabellaProva servizio;
    servizio.aggiungi(130000, 7000, -2000);
    servizio.aggiungi(100000, -3000, 1000);
    l.d.tabRara = l.d.tabFreq = l.d.tabQP = servizio.t();
    l.crea();
    const DatiCalcolo& d = l.d;
    // The driver's three passes: design, design with the bottom areas, verification (here
    // without the bearing capacity).
    auto passi = [&](bool unCalcolatore) {
        std::unique_ptr<PassiArmatura> c = calcolatoriProgramma().armatura(d);
        std::vector<PassoArmatura> p;
        DatiArmaQuz barre = d.barre;
        auto passo = [&](int progetto, double ax, double ay, int verifica) {
            if (!unCalcolatore)
                c = calcolatoriProgramma().armatura(d);
            p.push_back(c->calcolaSL(barre, progetto, ax, ay, verifica));
            barre = p.back().barre;
            barre.copiaDaRisulQuz(p.back().risul.immagine());
        };
        // The bottom areas of the pass before, as the designed bars give them.
        auto aree = [&](int dir) {
            const RisulDir& r = dir == 1 ? p.back().risul.risulDirX : p.back().risul.risulDirY;
            return r.areaInf;
        };
        passo(1, 0, 0, 0);
        passo(1, aree(1), aree(2), 0);
        passo(0, aree(1), aree(2), 0);
        return p;
    };
    const std::vector<PassoArmatura> uno = passi(true), separati = passi(false);
    for (size_t k = 0; k < uno.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(uno[k].esito, 1);
        EXPECT_EQ(uno[k].esito, separati[k].esito);
        EXPECT_EQ(testiMostrati(uno[k].diagnostiche), testiMostrati(separati[k].diagnostiche));
        EXPECT_TRUE(uno[k].barre.stessiDati(separati[k].barre));
        for (int dir = 0; dir < 2; ++dir) {
            const RisulDir& a = dir == 0 ? uno[k].risul.risulDirX : uno[k].risul.risulDirY;
            const RisulDir& b = dir == 0 ? separati[k].risul.risulDirX : separati[k].risul.risulDirY;
            if (k < 2) {   // the areas a design gives; a verification keeps those it found
                EXPECT_EQ(a.areaInf, b.areaInf);
                EXPECT_EQ(a.areaSup, b.areaSup);
            }
            EXPECT_EQ(a.momentoFilo, b.momentoFilo);
            EXPECT_EQ(a.verPressoflessione, b.verPressoflessione);
            EXPECT_EQ(a.sicMin, b.sicMin);
            EXPECT_EQ(a.taglioFiloMax, b.taglioFiloMax);
            EXPECT_EQ(a.momentoNegativo, b.momentoNegativo);
            EXPECT_EQ(a.momentiServizio, b.momentiServizio);
            EXPECT_EQ(a.aperturaFess, b.aperturaFess);
        }
    }
    EXPECT_GT(uno.back().risul.risulDirX.numDritti, 0);
    // The service checks were made on the face moments of the service table.
    EXPECT_GT(uno.back().risul.risulDirX.momentiServizio[0], 0);
}

TEST(CalcolaSL, FrustumShearTakesTheSmallestWidthOfItsHeight)
{
    // A truncated pyramid 200 x 200, top face 60 x 60, Hmin 30, Htot 60, on a 40 x 40
    // column; 8 phi16 each way, NTC 2018, C25/30. EN 1992-1-1 6.2.2(1): bw is the smallest
    // width of the tensile zone, which reaches the top face as the neutral axis' depth
    // shrinks: bw = 60 cm, measured horizontally whatever the neutral axis' tilt, with
    // rho_l the bars over the width at their level, 200 cm, that they are spread across.
    // Across x: d = 60 - (4 + 1.6/2) = 55.2 cm, As = 8 x 2.0106 = 16.085 cm², rho_l =
    // 16.085 / (200 x 55.2) = 0.0014570, k = 1 + sqrt(200/552) = 1.60193; eq. 6.2a (NTC
    // 2018 eq. 4.1.23): 0.18/1.5 x 1.60193 x (100 x 0.0014570 x 25)^(1/3) = 0.29577 MPa
    // below vmin = 0.035 x 1.60193^1.5 x 5 = 0.35482 MPa; VRd,c = 0.35482 x 600 x 552 =
    // 117,515 N = 11,979.1 kg (9.81 N/kg). The y bars lie on the x bars: d = 53.6 cm,
    // k = 1.61085, vmin = 0.35778 MPa, VRd,c = 0.35778 x 600 x 536 = 115,063 N = 11,729.2 kg.
    // The same figures with the column off the middle of the base and of the top face: the
    // section is no longer symmetric and its neutral axis tilts, which neither the width nor
    // the depth, both vertical figures of the section, may follow (rho_l counts the bars
    // it leaves stretched: one y bar fewer there).
    for (const Dimensioni& dim : {Dimensioni{100, 100, 100, 100, 30, 30, 30, 30, 60, 30},
                                  Dimensioni{130, 70, 120, 80, 20, 40, 25, 35, 60, 30}}) {
        SCOPED_TRACE(dim.As);
        Lavoro l(normativa::ntc2018);
        l.d.dimensioni = dim;
        l.d.formaQuzeto = FormaPlinto::troncoPiramide;
        for (ArmaturaDirezione* a : {&l.arma.armaturaX, &l.arma.armaturaY}) {
            a->numDritti = 8;
            a->diamDritti = 16;
        }
        FormaSez pilastro;
        pilastro.tipoSezione = sezRettangolare;
        pilastro.base = pilastro.altezza = 40;
        pilastro.costruisciRettangolo();
        l.d.sezPilastro = &pilastro;
        l.slu.aggiungi(60000, 0, 0);
        CalcArmaQuzeto& c = l.crea();
        const double A = 8 * M_PI * 1.6 * 1.6 / 4;
        ASSERT_EQ(c.calcolaSL(0, A, A, 0), 1);
        const double dAtteso[2] = {55.2, 53.6}, vRdc[2] = {11979.1, 11729.2};
        for (int k = 0; k < 2; ++k) {
            const RisulDir& r = k == 0 ? l.calc->risul.risulDirX : l.calc->risul.risulDirY;
            SCOPED_TRACE(k);
            EXPECT_NEAR(r.bwTaglio, 60, 1e-6);
            EXPECT_NEAR(r.altezzaUtileTaglio, dAtteso[k], 1e-9);
            if (dim.As == 100) {
                EXPECT_NEAR(r.rhoL, A / (200 * dAtteso[k]), 1e-9);
            }
            EXPECT_LE(r.rhoL, A / (200 * dAtteso[k]) + 1e-12);
            EXPECT_NEAR(std::max(r.taglioRdc1, r.taglioRdc2), vRdc[k], 0.1);
        }
    }
}

TEST(CalcolaSL, TheYSectionIsDesignedAtItsOwnDepth)
{
    // The first design pass of the 300 x 300 x 45 footing (cover 4, diameters 10, 12, 16)
    // on one face action each way, M 2,000,000 kg·cm and V 60,000 kg. The engine lays its
    // bars of the smallest diameter, 10 mm; the y bars rest on the x bars of the main
    // diameter, 10 mm: d_x = 45 - 4 - 0.5 = 40.5, d_y = 45 - 4 - 1.0 - 0.5 = 39.5.
    // Bent bars at 45° with cot θ = 2.5 (NTC 2018 eq. 4.1.27, VRsd = 0.9 d Asw/s fyd
    // (cot α + cot θ) sin α), fyd = 450/1.15 MPa: Asw/s = V / (0.9 d fyd 3.5 sin 45°), spread
    // over the overhang of 130 cm. The y bars, higher, need more of both.
    Lavoro l(normativa::ntc2018);
    l.d.dimensioni = {150, 150, 150, 150, 0, 0, 0, 0, 45, 45};
    l.d.tensAmmTerr = 10;
    l.slu.aggiungi(200000, 0, 0);
    CalcArmaQuzeto& c = l.crea();
    RegistratoreUtente ui;
    const std::vector<double> M{2.0e6}, V{60000};
    const std::vector<double> servizio[3];
    double area[3] = {};
    // The section is a value: the results stay as they were until its caller writes it.
    const std::vector<uint8_t> prima = c.risul.immagine();
    for (auto [dir, d] : {std::pair{1, 40.5}, {2, 39.5}}) {
        const CalcArmaQuzeto::SezioneSL s =
            c.sezioneSL(1, dir, M, V, servizio, c.risulDir(dir), ApproccioGeotecnico::approccio1, 1, 0);
        ASSERT_TRUE(s.riuscita);
        EXPECT_EQ(c.risul.immagine(), prima);
        const RisulDir& r = s.risultati;
        area[dir] = r.areaInf;
        EXPECT_NEAR(r.altezzaUtile, d, 1e-9) << dir;
        EXPECT_NEAR(r.altezzaUtileTaglio, d, 1e-9) << dir;
        const double asw = 100 * 60000 / (0.9 * d * l.mat.fyd * 3.5 * std::sqrt(0.5));   // cm²/m
        EXPECT_NEAR(r.armTaglioCalc, asw, 1e-9 * asw) << dir;
        EXPECT_NEAR(r.armTaglioRich, asw * 1.30, 1e-9 * asw) << dir;
        EXPECT_GE(r.sicMin, 1) << dir;
    }
    EXPECT_GT(area[2], area[1]);
}

// A face shear is carried by the bars its overhang stretches: a sagging overhang's by the
// bottom bars, d = h - c - phi/2; a hogging one's (the footing passes its shear negative)
// by the top bars, d = h - c' - phi'/2, rho_l of them alone. The 200 x 200 x 60 footing,
// cover 4, 8 Ø16 below and 4 Ø12 on top each way, not closed. Across x: d = 60 - 4 - 0.8 =
// 55.2 below, 60 - 4 - 0.6 = 55.4 on top, rho_l = 4 x 1.1310 / (200 x 55.4). Across y the
// bars lie on the x bars below and under them on top: d = 60 - 4 - 1.6 - 0.8 = 53.6 and
// 60 - 4 - 1.2 - 0.6 = 54.2. Without top bars a hogging shear takes the depth they would
// have below the cover, 60 - 4 = 56, and no bar in rho_l.
TEST(CalcolaSL, AHoggingOverhangsShearIsCarriedByTheTopBars)
{
    Lavoro l(normativa::ntc2018);
    l.barre(8, 16, 4, 12);
    l.arma.staffoniChiusi = 0;
    l.slu.aggiungi(60000, 0, 0);
    CalcArmaQuzeto& c = l.crea();
    RegistratoreUtente ui;
    const std::vector<double> M{0}, servizio[3];
    struct Caso {
        int dir;
        double V, d;
    };
    for (const Caso& k : {Caso{1, 20000, 55.2}, Caso{1, -20000, 55.4}, Caso{2, 20000, 53.6}, Caso{2, -20000, 54.2}}) {
        SCOPED_TRACE(testing::Message() << "dir " << k.dir << " V " << k.V);
        const CalcArmaQuzeto::SezioneSL s =
            c.sezioneSL(0, k.dir, M, {k.V}, servizio, c.risulDir(k.dir), ApproccioGeotecnico::approccio1, 1, 0);
        ASSERT_TRUE(s.riuscita);
        const RisulDir& r = s.risultati;
        EXPECT_NEAR(r.altezzaUtileTaglio, k.d, 1e-9);
        EXPECT_NEAR(r.vEd, 20000, 1e-9);
        EXPECT_EQ(r.taglioFiloMax, 20000);
        if (k.V < 0) {
            EXPECT_NEAR(r.rhoL, 4 * 1.2 * 1.2 * M_PI / 4 / (200 * k.d), 1e-12);
        }
    }
    l.arma.armaturaY.numStaffoni = 0;
    CalcArmaQuzeto& senza = l.crea();
    const CalcArmaQuzeto::SezioneSL s =
        senza.sezioneSL(0, 2, M, {-20000}, servizio, senza.risulDir(2), ApproccioGeotecnico::approccio1, 1, 0);
    ASSERT_TRUE(s.riuscita);
    EXPECT_NEAR(s.risultati.altezzaUtileTaglio, 56, 1e-9);
    EXPECT_EQ(s.risultati.rhoL, 0);
}

TEST(CalcolaSL, TallFootingDesignLaysBarsThatPassItsServiceStressCheck)
{
    // D.M. 1996, the 200 x 200 x 80 footing on overhangs of 80 (a tall one), cover 4, bars
    // of 10 mm. Ultimate N 60 t, My 20 t·m: the x face moment 1,664,000 kg·cm (above l N / 8
    // = 1.2e6) balanced on the lever arm from the bars to the node: d = 75.5, b = 40, sigma =
    // 0.9 fcd = 129.969419 kg/cm² (EN 1992-1-1 6.5.4(4)a), a (2 d - a) = 2 M / (b sigma) =
    // 640.150588, a = 4.365624, z = 73.317188, T = 22,695.9 kg; T / fyd = 5.6899 cm², laid as
    // 8 phi10 = 6.2832 cm² (6 straight bars, 2 closed stirrup-bars).
    // Rare N 46 t, My 17 t·m: net pressure 1.15 + 0.01275 x kg/cm² (x from the centre, cm),
    // face moment M = 200 ∫ p (x - 20) dx over 20..100 = 1,334,400 kg·cm.
    // The bars are the tie, in service on the model's lever arm: T = max(l N / 8, M) / z =
    // max(920,000, 1,334,400) / 73.317188 = 18,200.5 kg, sigma_s = T / As = 2896.7 kg/cm² <=
    // 0.7 fyk = 3211.01 (D.M. 1996 4.3.1): the 8 phi10 pass. Both loads stand past the
    // column's half width (e = 33.3 and 37.0 > 20): no strut model carries them with the
    // column's compressed part alone, the tie is the centric model's, and the design says
    // that the ultimate combination has no model in direction 1 (not that its struts fail,
    // which nobody checked); along y it has one, whose struts pass. The frequent and
    // quasi-permanent loads crack the tie within its widths.
    Lavoro l(normativa::dm1996);
    FormaSez pilastro;
    pilastro.tipoSezione = sezRettangolare;
    pilastro.base = pilastro.altezza = 40;
    pilastro.costruisciRettangolo();
    l.d.sezPilastro = &pilastro;
    l.d.dimensioni.Htot = l.d.dimensioni.Hmin = 80;
    l.arma.numDiamBarre = 1;
    l.arma.diamBarre[0] = 10;
    l.slu.aggiungi(60000, 0, 20000);
    TabellaProva rara, freq, qp;
    rara.aggiungi(46000, 0, 17000);
    freq.aggiungi(20000, 0, 0);
    qp.aggiungi(15000, 0, 0);
    l.d.verificheSLE = true;
    l.d.tabRara = rara.t();
    l.d.tabFreq = freq.t();
    l.d.tabQP = qp.t();
    CalcArmaQuzeto& c = l.crea();
    ASSERT_EQ(c.risul.quzetoAlto, 1);
    RegistratoreUtente ui;
    ASSERT_EQ(c.calcolaSL(1, 0, 0, 0), 1);
    EXPECT_EQ(testiMostrati(c.diagnostiche), std::vector<std::string>{caricaTesto(20143, 1, 1)});
    const RisulDir& x = c.risul.risulDirX;
    // The face moment of 50 strips, within 0.01 % of the integral.
    EXPECT_NEAR(x.tiro, 22695.9, 2.3);
    EXPECT_EQ(x.diamDritti, 10);
    EXPECT_EQ(x.numDritti + x.numStaffoni, 8);
    const double areaX = x.areaInf, areaY = c.risul.risulDirY.areaInf;
    EXPECT_NEAR(areaX, 8 * M_PI / 4, 1e-9);

    l.arma = c.datiArma;
    CalcArmaQuzeto& v = l.crea();
    ASSERT_EQ(v.calcolaSL(0, areaX, areaY, 0), 1);
    for (const RisulDir* r : {&v.risul.risulDirX, &v.risul.risulDirY})
        for (size_t j = 0; j < 3; ++j) {
            EXPECT_NE(r->combServizio[j], 0) << j;
            EXPECT_EQ(r->verTensioni[j], 1) << j;
        }
    const RisulDir& vx = v.risul.risulDirX;
    EXPECT_NEAR(vx.momentiServizio[2], 1334400, 134);
    EXPECT_NEAR(vx.tiroServizio, vx.momentiServizio[2] / 73.317188, 0.05);
    EXPECT_NEAR(vx.tensServizio[1], -vx.tiroServizio / areaX, 1e-9);
    EXPECT_NEAR(vx.tensServizio[1], -2896.7, 0.3);
    // Across y the rare load's share governs: 160 x 46,000 / 8 = 920,000 on z = 72.917222
    // (d = 74.5 on the x bars, 2 l N / (b sigma) of the ultimate 1.2e6 = 461.647059, a =
    // 3.165556): 12,617.05 kg.
    EXPECT_NEAR(v.risul.risulDirY.tiroServizio, 12617.05, 0.01);
}
