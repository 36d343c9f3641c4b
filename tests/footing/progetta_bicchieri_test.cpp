#include "common/diagnostiche_prova.h"
#include "footing/progetta_bicchieri.h"

#include "data/dati_arma_quz.h"
#include "footing/bicchiere_elem_quze.h"
#include "foundation/globali.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "materials/materiale.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

double areaBarre(int n, double d) { return n * pi * d * d / 400; }

// A socket with 15 cm walls, a 50 x 50 pocket 50 deep and a 40 x 40 column, of a concrete
// with fcd 141.6, fctd 11.9, fyd 3913 kg/cm², Es/Ec = 2e6/3e5; bars 12 and 16 mm, cover
// 2 cm, spacings 10 cm.
struct Socket {
    BicchiereElemQuze bic{nullptr, nullptr};
    DatiArmaQuz arma{nullptr};
    MaterialeSezione mat;
    ParametriBicchiere par;
    std::vector<FamigliaCarichi> fam;
    std::vector<double> N, Mx, My, Tx, Ty, k;
    Diagnostiche diagnostiche;   // of the designs run

    Socket()
    {
        bic.presente = 1;
        bic.He = 60;
        bic.Hi = 50;
        bic.SpazioSotto = 0;
        bic.Aei = bic.Aes = bic.Bei = bic.Bes = 80;
        bic.Aii = bic.Ais = bic.Bii = bic.Bis = 50;
        arma.numDiamBicc = 2;
        arma.diamBicc[0] = 12;
        arma.diamBicc[1] = 16;
        arma.copriferroBicc = 2;
        arma.distMaxFerriOrizzBicc = arma.distMaxFerriVertBicc = 10;
        mat.fcd = 141.6;
        mat.fctd = 11.9;
        mat.fyd = 3913;
        mat.esAcciaio = 2e6;
        mat.ec = 3e5;
        par.metodoBicchiere = MetodoBicchiere::cnr98;
        par.tfond = 60;
        par.latoPilastroA = par.latoPilastroB = 40;
    }
    void comb(double n, double mx, double my, double tx, double ty, FamigliaCarichi famiglia = FamigliaCarichi::slu)
    {
        fam.push_back(famiglia);
        N.push_back(n);
        Mx.push_back(mx);
        My.push_back(my);
        Tx.push_back(tx);
        Ty.push_back(ty);
        k.push_back(1);
    }
    int progetta(RisulBicc& r, ProgettaBicchieri* pb = nullptr)
    {
        ProgettaBicchieri locale(mat, arma, bic, par);
        ProgettaBicchieri& p = pb ? *pb : locale;
        const int esito = p.progetta(r, 0, fam.data(), static_cast<int>(N.size()), nullptr, N.data(),
                                     Mx.data(), My.data(), Tx.data(), Ty.data(), k.data());
        diagnostiche.accoda(p.diagnostiche);
        return esito;
    }
};

}  // namespace

// CNR 10025/98 worked by hand for direction A under N = 40 t, Mx = 2 t·m, Ty = 2 t
// (lp = 50, tfs = tfi = tps = tpi = 15, BPil = 40, 12 mm bars):
//   fS1 = 1.5 M/lp + V = 1.5·200000/50 + 2000 = 8000 kg; fS2 = 6000 kg
//   d = 15 - 2 - 0.6 = 12.4, z = 11.16, c = (50 + 15)/2 - 40/4 = 22.5, lambda = 2.0161
//   FRd,ferri = 2 As (1 + 1) fyd / lambda = 7763.4 As: one bar (1.131) gives 8780 (cs1 1.10)
//   FRd,cls = lp 0.8 fcd d / (2 (lambda² + 1)) = 6933.5 (cs2 0.867, not a bar check)
//   outer ties 2 Al fyd / (lambda - 1) = 7701.8 Al: one bar, 8710.6 (cs4 1.089)
//   inner ties 2 A'l fyd / (lambda + 1) = 2594.7 A'l: 3.083 cm² needed, three bars (cs5 1.10)
//   do = 80 - 7.5 = 72.5, co = min(14.5, 30), lambdaO = (37.5 + 14.5)/72.5 = 0.71724
//   pillars 2 Av fyd / lambdaO = 10911 Av; Av = 2·2·1.131 = 4.524 gives 49362 (cs6 6.17)
//   base [tfi (BPil + tpi) + alfaC Aw] fctd = (825 + 6.667·11.31) 11.9 = 10715 (cs3 1.786)
//   lateral strut do 0.8 tps fcd / (lambdaO² + 1) = 81345 (cs7 10.17)
// The bars reach every bar check; the top concrete (cs2 0.867) answers to no bars, so the
// design ends with a failing check and is not designable.
TEST(ProgettaBicchieri, Cnr98WorkedByHand)
{
    Socket s;
    s.comb(-40000, 2000, 0, 0, 2000);
    RisulBicc r;
    RegistratoreUtente ui;
    ASSERT_EQ(s.progetta(r), 0);
    EXPECT_EQ(ui.contaBox(), 0);
    ASSERT_EQ(s.diagnostiche.size(), 1u);
    EXPECT_EQ(s.diagnostiche[0].testo, 20989);
    EXPECT_EQ(s.diagnostiche[0].verifica, "bicchiere");
    EXPECT_EQ(std::get<std::string>(s.diagnostiche[0].argomenti.at(0)), "FS1 cls in sommità");
    EXPECT_EQ(std::get<std::string>(s.diagnostiche[0].argomenti.at(1)), "A");
    EXPECT_EQ(s.diagnostiche[0].testoMostrato(), caricaTesto(20989, "FS1 cls in sommità", "A"));
    const RisulBiccDir& a = r.direzioneA;
    EXPECT_NEAR(a.fS1, 8000, 1e-6);
    EXPECT_NEAR(a.fS2, 6000, 1e-6);
    EXPECT_EQ(a.cmbFS1, 1);
    EXPECT_NEAR(a.lambda, 2.0161, 2e-4);
    EXPECT_EQ(a.nBarreFront, 1);
    EXPECT_EQ(a.nBarreLat, 1);
    EXPECT_EQ(a.nBarreLat2, 3);
    EXPECT_EQ(a.nBarrePilastrini, 2);
    EXPECT_EQ(a.nBarreVert, 5);
    EXPECT_NEAR(a.areaBarreLat2, areaBarre(3, 12), 1e-9);
    EXPECT_NEAR(a.areaBarrePilastrini, 2 * areaBarre(2, 12), 1e-9);
    const struct { double valore, mano; } casi[] = {
        {a.fRdFerriSup, 8780.2}, {a.fRdClsSup, 6933.5}, {a.fRdLatEsterni, 8710.6},
        {a.fRdLatInterni, 8803.8}, {a.fRdPilastrini, 49362}, {a.fRdBase, 10715},
        {a.fRdClsLat, 81345}, {a.cs1, 1.0975}, {a.cs5, 1.1005}, {a.cs3, 1.7858},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(c.valore / c.mano, 1.0, 0.02) << c.mano;
    // Direction B carries no action: its ratios stay at 1000 and its groups where they began.
    EXPECT_EQ(r.direzioneB.cs1, 1000);
    EXPECT_EQ(r.direzioneB.nBarreLat2, 1);
    // Dimensional checks: 10 cm of play, 15 cm walls against a third of 50 cm.
    EXPECT_EQ(a.verGiocoBase, 1);
    EXPECT_EQ(a.verSpessoreFrontale, 1);
    EXPECT_EQ(a.verSpessoreLaterale, 0);
    EXPECT_EQ(a.verAltezzaMin, 1);
    EXPECT_NEAR(a.eccMax, 5, 1e-9);
    EXPECT_EQ(r.nStaffeOrizz, 2);
    EXPECT_EQ(r.diamFrontA, 12);
}

TEST(ProgettaBicchieri, StartingGroupsFromEmbeddedLengthAndSpacing)
{
    // lp 40, sh 10: u = trunc(40/20) = 2, C = max(1, 1) = 1, nLim = trunc(40/6 + 1) = 7.
    Socket s;
    s.bic.Hi = 45;
    s.bic.SpazioSotto = 5;
    ProgettaBicchieri pb(s.mat, s.arma, s.bic, s.par);
    RisulBicc r;
    EXPECT_EQ(s.progetta(r, &pb), 1);
    EXPECT_EQ(r.lp, 40);
    EXPECT_EQ(pb.barreIniziali(), 1);
    EXPECT_EQ(pb.limiteBarre(), 7);
    EXPECT_EQ(r.nStaffeOrizz, 2);
    EXPECT_EQ(r.direzioneA.nBarreFront, 1);
    EXPECT_EQ(r.direzioneB.nBarreLat, 1);
}

TEST(ProgettaBicchieri, AddingBarsThenTheNextDiameter)
{
    Socket s;
    ProgettaBicchieri pb(s.mat, s.arma, s.bic, s.par);
    int indice = 0, cambiato = 0;
    int32_t n = 5;
    double d = 12, area = 0;
    pb.aumentaBarre(1.0, 7, 1, indice, n, d, area, cambiato);
    EXPECT_EQ(cambiato, 0);
    pb.aumentaBarre(0.9, 7, 1, indice, n, d, area, cambiato);
    EXPECT_EQ(n, 6);
    pb.aumentaBarre(0.9, 7, 1, indice, n, d, area, cambiato);
    EXPECT_EQ(n, 1);   // the limit reached: restart with the next diameter
    EXPECT_EQ(d, 16);
    EXPECT_NEAR(area, areaBarre(1, 16), 1e-12);
    n = 6;
    pb.aumentaBarre(0.9, 7, 1, indice, n, d, area, cambiato);
    EXPECT_EQ(n, 7);   // no diameter left: past the limit
    EXPECT_EQ(cambiato, 1);
}

TEST(ProgettaBicchieri, EmbeddedLengthRatioFromEccentricity)
{
    // b = 40: e = 0.15 b gives 1.2, e = 2 b gives 2.0, e = 1.075 b gives 1.2 + 0.8·0.5.
    const struct { double e, rapporto; } casi[] = {{6, 1.2}, {80, 2.0}, {43, 1.6}, {2, 1.2}, {200, 2.0}};
    for (const auto& c : casi) {
        Socket s;
        s.comb(-1000, c.e * 10, 0, 0, 0);   // M = 100·Mx kg·cm over N = 1000 kg
        RisulBicc r;
        s.progetta(r);
        EXPECT_NEAR(r.direzioneA.eccMax, c.e, 1e-9);
        EXPECT_NEAR(r.direzioneA.rapportoAlloggio, c.rapporto, 1e-12) << c.e;
        // lp = 50 against the required ratio times 40.
        EXPECT_EQ(r.direzioneA.verAlloggio, 50 + 0.1 >= c.rapporto * 40) << c.e;
    }
}

TEST(ProgettaBicchieri, SameBarsFlagGivesIdenticalGroups)
{
    Socket s;
    s.arma.armaturaSimmBicc = true;
    s.comb(-40000, 6000, 1000, 500, 3000);
    RisulBicc r;
    s.progetta(r);   // the top concrete fails whatever the bars (cs2 < 1)
    const RisulBiccDir& a = r.direzioneA;
    const RisulBiccDir& b = r.direzioneB;
    EXPECT_GT(a.nBarreFront + a.nBarreLat2, 2);   // the design did add bars
    EXPECT_EQ(a.nBarreFront, b.nBarreFront);
    EXPECT_EQ(a.areaBarreFront, b.areaBarreFront);
    EXPECT_EQ(a.nBarreLat, b.nBarreLat);
    EXPECT_EQ(a.areaBarreLat, b.areaBarreLat);
    EXPECT_EQ(a.nBarreLat2, b.nBarreLat2);
    EXPECT_EQ(a.areaBarreLat2, b.areaBarreLat2);
    EXPECT_EQ(a.nBarrePilastrini, b.nBarrePilastrini);
    EXPECT_EQ(a.areaBarrePilastrini, b.areaBarrePilastrini);
    EXPECT_EQ(a.nBarreVert, b.nBarreVert);
    EXPECT_EQ(a.areaBarreVert, b.areaBarreVert);
    EXPECT_EQ(r.diamFrontA, r.diamFrontB);
}

TEST(ProgettaBicchieri, CheckThatCannotPassEndsNotDesignableKeepingTheBars)
{
    // A column wider than the pocket puts the outer ties' lever below 1: their capacity
    // is 0 whatever the bars. One listed diameter: the group grows past its limit.
    Socket s;
    s.arma.numDiamBicc = 1;
    s.par.latoPilastroB = 100;
    s.comb(-40000, 2000, 0, 0, 2000);
    RisulBicc r;
    RegistratoreUtente ui;
    EXPECT_EQ(s.progetta(r), 0);
    EXPECT_EQ(ui.contaBox(), 0);
    ASSERT_EQ(s.diagnostiche.size(), 1u);
    EXPECT_NE(s.diagnostiche[0].testoMostrato().find("Bicchiere non progettabile"), std::string::npos);
    EXPECT_EQ(r.direzioneA.fRdLatEsterni, 0);
    EXPECT_EQ(r.direzioneA.cs4, 0);
    EXPECT_GT(r.direzioneA.nBarreLat, 9);   // past nLim, kept as found
    EXPECT_NEAR(r.direzioneA.areaBarreLat, areaBarre(r.direzioneA.nBarreLat, 12), 1e-9);
    EXPECT_EQ(r.direzioneB.verGiocoBase, 0);   // the checks after the design still ran
}

TEST(ProgettaBicchieri, NoEmbeddedLengthOrSpacingIsRefusedWithItsMessage)
{
    const struct { double hi, sotto, passo; const char* testo; } casi[] = {
        {40, 40, 10, "Hi non può essere inferiore"},
        {50, 0, 0, "devono essere maggiori di zero"},
    };
    for (const auto& c : casi) {
        Socket s;
        s.bic.Hi = c.hi;
        s.bic.SpazioSotto = c.sotto;
        s.arma.distMaxFerriOrizzBicc = c.passo;
        s.comb(-40000, 2000, 0, 0, 2000);
        RisulBicc r;
        RegistratoreUtente ui;
        EXPECT_EQ(s.progetta(r), 0);
        EXPECT_EQ(ui.contaBox(), 0);
        ASSERT_EQ(s.diagnostiche.size(), 1u);
        EXPECT_NE(s.diagnostiche[0].testoMostrato().find(c.testo), std::string::npos);
        EXPECT_EQ(r.direzioneA.fS1, 0);
        EXPECT_EQ(r.direzioneA.verAltezzaMin, c.hi - c.sotto >= 30);
    }
}

// CNR 10025/84 by limit states: the frontal beam is verified by the section engine, and a
// failing beam (cs1 < 1) takes more frontal bars until it passes.
TEST(ProgettaBicchieri, Cnr84FrontalBeamDrivesTheFrontalBars)
{
    Socket s;
    s.par.metodoBicchiere = MetodoBicchiere::cnr84;
    s.par.alfa = 0.4;
    s.par.alfa1 = 0.3;
    s.par.alfa2 = 0.1;
    s.bic.Hi = s.bic.He = 60;
    s.comb(-40000, 6000, 0, 0, 3000);
    RisulBicc r;
    ASSERT_EQ(s.progetta(r), 1);
    const RisulBiccDir& a = r.direzioneA;
    // Smooth surfaces: F'Sd = 1.5 (M/lp + 11 V/12) = 1.5 (600000/60 + 2750) = 19125 kg.
    EXPECT_NEAR(a.fSdSup, 19125, 1e-6);
    EXPECT_NEAR(a.caricoTrave, 19125.0 / 50, 1e-9);
    EXPECT_NEAR(a.mSolTrave, 19125.0 / 50 * 65 * 65 / 12, 1e-6);
    EXPECT_GE(a.cs1, 1);
    EXPECT_GT(a.nBarreFront, 1);
    EXPECT_GT(a.mResTrave, a.mSolTrave);
    // Ties: 2 Ft / F'Sd with Ft = (Al + A'l) fyd.
    EXPECT_NEAR(a.csTiranti, 2 * (a.areaBarreLat + a.areaBarreLat2) * 3913 / 19125, 1e-9);
    EXPECT_GE(a.csTiranti, 1);
    EXPECT_EQ(a.nBarreLat, a.nBarreLat2);
    // Base: FRd = alfa1 |N| + lp alfa2 fcd bpi against 1.5 (M/lp + 3 V/12).
    EXPECT_NEAR(a.csBase, (0.3 * 40000 + 60 * 0.1 * 141.6 * 50) / (1.5 * (10000 + 750)), 1e-9);
    EXPECT_EQ(a.fS1, 0);   // the other method's fields stay 0
}

// CNR 10025/84 under allowable stresses: the frontal beam's steel stresses drive its bars,
// as Mr/Ms does under limit states; a concrete stress the bars cannot bring down fails the
// design, which says which check. lp = 60, F'Sd = 1.5·(2e6/60 + 11·3000/12) = 54,125 kg,
// q = F'Sd/bps = 1082.5 kg/cm over L = 50 + 15 = 65: Ms = q·L²/12 = 381,130 kg·cm on b =
// lp/2 = 30, h = tfs = 15, d = 12.4: one Ø12 each face gave σs ≈ Ms/(As·0.9·12.4) > 28,000
// kg/cm² against 2600. The bars grow until σs passes; the concrete of a 15 cm beam under
// that moment stays over three times its 85 kg/cm², whatever the bars.
TEST(ProgettaBicchieri, Cnr84AllowableStressesAnOverstressedFrontalBeamFailsTheDesign)
{
    Socket s;
    s.par.metodo = MetodoCalcolo::tensioniAmmissibili;
    s.mat.tensAmmCls = 85;
    s.mat.tensAmmAcc = 2600;
    s.par.metodoBicchiere = MetodoBicchiere::cnr84;
    s.par.alfa = 0.4;
    s.bic.Hi = s.bic.He = 60;
    s.comb(-40000, 20000, 0, 0, 3000);
    RisulBicc r;
    RegistratoreUtente ui;
    EXPECT_EQ(s.progetta(r), 0);
    const RisulBiccDir& a = r.direzioneA;
    EXPECT_NEAR(a.mSolTrave, 54125.0 / 50 * 65 * 65 / 12, 1e-6);
    EXPECT_GE(a.csTensAcc, 1);    // the bars grew until the steel passed...
    EXPECT_GT(a.nBarreFront, 1);
    EXPECT_GT(a.tensClsTrave, 3 * 85);   // ...the concrete cannot
    EXPECT_LT(a.csTensCls, 1);
    EXPECT_EQ(a.cs1, 1000);
    ASSERT_FALSE(s.diagnostiche.vuota());
    EXPECT_EQ(testiMostrati(s.diagnostiche).back(), caricaTesto(20989, "σc trave frontale", "A"));
}

TEST(ProgettaBicchieri, Cnr84AllowableStressesAFrontalBeamThatCannotBeCheckedIsNoPass)
{
    // Frontal walls of (62 - 50)/2 = 6 cm with bars at 3 + 12/20 = 3.6 cm from each face:
    // the beam is thinner than its two covers (7.2 cm), its stresses cannot be worked out.
    Socket s;
    s.par.metodo = MetodoCalcolo::tensioniAmmissibili;
    s.mat.tensAmmCls = 85;
    s.mat.tensAmmAcc = 2600;
    s.par.metodoBicchiere = MetodoBicchiere::cnr84;
    s.par.alfa = 0.4;
    s.bic.Aei = s.bic.Aes = 62;
    s.arma.copriferroBicc = 3;
    s.comb(-40000, 2000, 0, 0, 500);
    RisulBicc r;
    RegistratoreUtente ui;
    EXPECT_EQ(s.progetta(r), 0);
    EXPECT_GT(r.direzioneA.mSolTrave, 0);
    EXPECT_EQ(r.direzioneA.tensAccTrave, 0);
    EXPECT_EQ(r.direzioneA.csTensAcc, 0);
    ASSERT_FALSE(s.diagnostiche.vuota());
    EXPECT_EQ(testiMostrati(s.diagnostiche).back(), caricaTesto(20989, "σf trave frontale", "A"));
}

TEST(ProgettaBicchieri, DriverEntryReadsTheSocketAndBarsItIsGiven)
{
    Socket s;
    Materiale m;
    m.fcd = 141.6;
    m.fctd = 11.9;
    m.fyd = 3913;
    m.es = 2e6;
    m.moduloE = 3e5;
    s.comb(-40000, 2000, 0, 0, 2000);
    RisulBicc r;
    Diagnostiche d;
    // The same design as worked by hand above, which ends with the top concrete failing.
    ASSERT_EQ(progettaBicchiereQuzeto(m, s.arma, s.bic, s.par, r, 0, s.fam.data(), 1, s.N.data(), s.Mx.data(),
                                      s.My.data(), s.Tx.data(), s.Ty.data(), s.k.data(), d),
              0);
    // Its message comes back with the results, for the driver to show.
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].testoMostrato(), caricaTesto(20989, "FS1 cls in sommità", "A"));
    EXPECT_EQ(r.direzioneA.nBarreLat2, 3);
    EXPECT_NEAR(r.direzioneA.fRdBase, 10715, 0.02 * 10715);
}

// Every group's area is its count of bars of the diameter the design gives it, however the
// diameters grew: a direction's lateral bars take the other direction's frontal diameter
// (the report prints "nØd => Ast" from these three values).
TEST(ProgettaBicchieri, EveryGroupsAreaIsItsBarsOfItsDiameter)
{
    for (int codice : {0, 1})
        for (double my : {0.0, 6000.0, 20000.0}) {
            SCOPED_TRACE(testing::Message() << "code " << codice << ", My " << my);
            Socket s;
            s.par.metodoBicchiere = metodoBicchiereDaNumero(codice);
            s.par.alfa = 0.4;
            s.par.alfa1 = 0.3;
            s.par.alfa2 = 0.1;
            s.comb(-40000, 6000, my, my / 2, 3000);
            RisulBicc r;
            s.progetta(r);
            const RisulBiccDir* dir[] = {&r.direzioneA, &r.direzioneB};
            const double frontale[] = {r.diamFrontA, r.diamFrontB}, laterale[] = {r.diamFrontB, r.diamFrontA};
            for (int i = 0; i < 2; ++i) {
                const RisulBiccDir& d = *dir[i];
                EXPECT_NEAR(d.areaBarreFront, areaBarre(d.nBarreFront, frontale[i]), 1e-9) << i;
                EXPECT_NEAR(d.areaBarreFront2, areaBarre(d.nBarreFront2, frontale[i]), 1e-9) << i;
                EXPECT_NEAR(d.areaBarreLat, areaBarre(d.nBarreLat, laterale[i]), 1e-9) << i;
                EXPECT_NEAR(d.areaBarreLat2, areaBarre(d.nBarreLat2, laterale[i]), 1e-9) << i;
            }
        }
}
