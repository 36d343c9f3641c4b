#include "common/diagnostiche_prova.h"
#include "footing/progetta_bicchieri.h"

#include "data/dati_arma_quz.h"
#include "data/bicchiere_elem_quze.h"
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
    // 17 cm walls round the 50 x 50 pocket: a third of the inner side, 16.7 cm, as the
    // lateral walls need by CNR 10025/98; every dimensional check passes.
    void pareti17()
    {
        bic.Aei = bic.Aes = bic.Bei = bic.Bes = 84;
    }
};

}  // namespace

// CNR 10025/98 worked by hand for direction A under N = 40 t, Mx = 2.6 t·m, Ty = 2 t
// (lp = 50, tfs = tfi = tps = tpi = 17, BPil = 40, 12 mm bars):
//   fS1 = 1.5 M/lp + V = 1.5·260000/50 + 2000 = 9800 kg; fS2 = 7800 kg
//   d = 17 - 2 - 0.6 = 14.4, z = 12.96, c = (50 + 17)/2 - 40/4 = 23.5, lambda = 1.81327
//   FRd,ferri = 2 As (1 + 1) fyd / lambda = 8631.9 As: one bar (1.131) gives 9762 (cs1
//   0.996), two bars 19525 (cs1 1.99)
//   FRd,cls = lp 0.8 fcd d / (2 (lambda² + 1)) = 9510.5 (cs2 0.970, not a bar check)
//   outer ties 2 Al fyd / (lambda - 1) = 9622.9 Al: one bar, 10883 (cs4 1.11)
//   inner ties 2 A'l fyd / (lambda + 1) = 2781.6 A'l: 3.52 cm² needed, four bars (cs5 1.28)
//   do = 84 - 8.5 = 75.5, co = min(15.1, 30), lambdaO = (37.5 + 15.1)/75.5 = 0.69669
//   pillars 2 Av fyd / lambdaO = 11233 Av; Av = 2·2·1.131 = 4.524 gives 50818 (cs6 5.19)
//   base [tfi (BPil + tpi) + alfaC Aw] fctd = (969 + 6.667·11.31) 11.9 = 12428 (cs3 1.593)
//   lateral strut do 0.8 tps fcd / (lambdaO² + 1) = 97884 (cs7 9.99)
// The bars reach every bar check; the top concrete (cs2 0.970) answers to no bars, so the
// design ends with a failing check and is not designable.
TEST(ProgettaBicchieri, Cnr98WorkedByHand)
{
    Socket s;
    s.pareti17();
    s.comb(-40000, 2600, 0, 0, 2000);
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
    EXPECT_NEAR(a.fS1, 9800, 1e-6);
    EXPECT_NEAR(a.fS2, 7800, 1e-6);
    EXPECT_EQ(a.cmbFS1, 1);
    EXPECT_NEAR(a.lambda, 1.81327, 2e-5);
    EXPECT_EQ(a.nBarreFront, 2);
    EXPECT_EQ(a.nBarreLat, 1);
    EXPECT_EQ(a.nBarreLat2, 4);
    EXPECT_EQ(a.nBarrePilastrini, 2);
    EXPECT_EQ(a.nBarreVert, 5);
    EXPECT_NEAR(a.areaBarreLat2, areaBarre(4, 12), 1e-9);
    EXPECT_NEAR(a.areaBarrePilastrini, 2 * areaBarre(2, 12), 1e-9);
    const struct { double valore, mano; } casi[] = {
        {a.fRdFerriSup, 19525}, {a.fRdClsSup, 9510.5}, {a.fRdLatEsterni, 10883},
        {a.fRdLatInterni, 12585}, {a.fRdPilastrini, 50818}, {a.fRdBase, 12428},
        {a.fRdClsLat, 97884}, {a.cs1, 1.9923}, {a.cs5, 1.2841}, {a.cs3, 1.5934},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(c.valore / c.mano, 1.0, 0.001) << c.mano;
    // Direction B carries no action: its ratios stay at 1000 and its groups where they began.
    EXPECT_EQ(r.direzioneB.cs1, 1000);
    EXPECT_EQ(r.direzioneB.nBarreLat2, 1);
    // Dimensional checks: 10 cm of play, 17 cm walls against a third of 50 cm.
    EXPECT_EQ(a.verGiocoBase, 1);
    EXPECT_EQ(a.verSpessoreFrontale, 1);
    EXPECT_EQ(a.verSpessoreLaterale, 1);
    EXPECT_EQ(a.verAltezzaMin, 1);
    EXPECT_NEAR(a.eccMax, 6.5, 1e-9);
    EXPECT_EQ(r.nStaffeOrizz, 2);
    EXPECT_EQ(r.diamFrontA, 12);
}

TEST(ProgettaBicchieri, StartingGroupsFromEmbeddedLengthAndSpacing)
{
    // lp 40, sh 10: u = trunc(40/20) = 2, C = max(1, 1) = 1, nLim = trunc(40/6 + 1) = 7.
    // A 30 cm column: with no action lp must reach 1.2·30 = 36 cm.
    Socket s;
    s.pareti17();
    s.par.latoPilastroA = s.par.latoPilastroB = 30;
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
    EXPECT_EQ(n, 7);   // no diameter left: up to the limit...
    EXPECT_EQ(cambiato, 1);
    cambiato = 0;
    pb.aumentaBarre(0.9, 7, 1, indice, n, d, area, cambiato);
    EXPECT_EQ(n, 7);   // ...and no further: no more bars fit
    EXPECT_EQ(cambiato, 0);
    EXPECT_NEAR(area, areaBarre(7, 16), 1e-12);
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
    s.pareti17();
    s.bic.Hi = s.bic.He = 60;   // e = 15 cm asks lp ≥ 1.297·40 = 51.9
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

TEST(ProgettaBicchieri, CheckThatCannotPassEndsNotDesignableWithTheBarsThatFit)
{
    // 35 cm walls round a 36 x 36 pocket on a 30 x 30 column: the outer ties' capacity
    // 2·Al·fyd/(α·c/z' − 1) is nothing, c = (36 + 35)/2 − 30/4 = 28, z' = 0.9·(35 − 2 −
    // 0.6) = 29.16, α·c/z' < 1, whatever the bars. One listed diameter: the group stops at
    // its limit, nLim = trunc(50/6 + 1) = 9 bars, and the design names the check.
    Socket s;
    s.bic.Aei = s.bic.Aes = s.bic.Bei = s.bic.Bes = 106;
    s.bic.Aii = s.bic.Ais = s.bic.Bii = s.bic.Bis = 36;
    s.par.latoPilastroA = s.par.latoPilastroB = 30;
    s.arma.numDiamBicc = 1;
    s.comb(-40000, 2000, 0, 0, 2000);
    RisulBicc r;
    RegistratoreUtente ui;
    EXPECT_EQ(s.progetta(r), 0);
    EXPECT_EQ(ui.contaBox(), 0);
    ASSERT_EQ(s.diagnostiche.size(), 1u);
    EXPECT_EQ(s.diagnostiche[0].testoMostrato(), caricaTesto(20989, "FS1 pareti laterali esterne", "A"));
    EXPECT_NEAR(r.direzioneA.cLeva, 28, 1e-9);
    EXPECT_EQ(r.direzioneA.fRdLatEsterni, 0);
    EXPECT_EQ(r.direzioneA.cs4, 0);
    EXPECT_EQ(r.direzioneA.nBarreLat, 9);
    EXPECT_NEAR(r.direzioneA.areaBarreLat, areaBarre(9, 12), 1e-9);
    EXPECT_EQ(r.direzioneB.verGiocoBase, 1);   // the checks after the design still ran
}

// A dimensional check that fails stops the design before any bar: a 60 cm column in a
// pocket fitted to it (3 cm of play each side at the base, 5 at the top, 10 cm walls) but
// 50 cm deep: lp = 50 < 1.2·60 = 72 cm (e = 5 cm ≤ 0.15·60). Each standard names the
// check with its own symbols; no bar group is designed and no strength check is made.
TEST(ProgettaBicchieri, ADimensionalCheckThatFailsStopsTheDesignAtOnce)
{
    const struct { MetodoBicchiere norma; const char* verifica; } casi[] = {
        {MetodoBicchiere::cnr84, "altezza lp alloggiamento (lp=50.00 < 1.2000*h=72.00 cm)"},
        {MetodoBicchiere::cnr98, "altezza h alloggiamento (h=50.00 < 1.2000*a=72.00 cm)"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(numeroMetodoBicchiere(c.norma));
        Socket s;
        s.par.metodoBicchiere = c.norma;
        s.par.alfa = 0.4;
        s.par.latoPilastroA = s.par.latoPilastroB = 60;
        s.bic.Aii = s.bic.Bii = 66;
        s.bic.Ais = s.bic.Bis = 70;
        s.bic.Aei = s.bic.Bei = 86;
        s.bic.Aes = s.bic.Bes = 90;
        s.comb(-40000, 2000, 1000, 500, 2000);
        RisulBicc r;
        RegistratoreUtente ui;
        EXPECT_EQ(s.progetta(r), 0);
        EXPECT_EQ(ui.contaBox(), 0);
        ASSERT_EQ(s.diagnostiche.size(), 1u);
        EXPECT_EQ(s.diagnostiche[0].testoMostrato(), caricaTesto(21800, c.verifica, "A"));
        EXPECT_EQ(r.origineBarre, RisulBicc::NonProgettabileDimensioni);
        EXPECT_EQ(r.direzioneA.verAlloggio, 0);
        EXPECT_EQ(r.direzioneA.nBarreFront, 0);
        EXPECT_EQ(r.direzioneB.nBarreLat, 0);
        EXPECT_EQ(r.direzioneA.fSdSup, 0);   // no strength check ran
        EXPECT_EQ(r.direzioneA.cs1, 0);
    }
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
    // N = 80 t: e = 25 cm asks lp ≥ (1.2 + 0.8·19/74)·40 = 56.2 cm.
    s.comb(-80000, 20000, 0, 0, 3000);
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

TEST(ProgettaBicchieri, Cnr84AFrontalWallThinnerThanTenCentimetresIsNotDesigned)
{
    // Frontal walls of (62 - 50)/2 = 6 cm: below the 10 cm every wall needs (and thinner
    // than the frontal beam's two covers, 7.2 cm, whose stresses could not be worked out).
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
    EXPECT_EQ(r.direzioneA.mSolTrave, 0);
    ASSERT_EQ(s.diagnostiche.size(), 1u);
    EXPECT_EQ(testiMostrati(s.diagnostiche).back(),
              caricaTesto(21800, "spessore pareti frontali (tfi=6.00, tfs=6.00; minimo 10 cm)", "A"));
}

TEST(ProgettaBicchieri, DriverEntryReadsTheSocketAndBarsItIsGiven)
{
    Socket s;
    s.pareti17();
    Materiale m;
    m.fcd = 141.6;
    m.fctd = 11.9;
    m.fyd = 3913;
    m.es = 2e6;
    m.moduloE = 3e5;
    s.comb(-40000, 2600, 0, 0, 2000);
    RisulBicc r;
    Diagnostiche d;
    // The same design as worked by hand above, which ends with the top concrete failing.
    ASSERT_EQ(progettaBicchiereQuzeto(m, s.arma, s.bic, s.par, r, 0, s.fam.data(), 1, s.N.data(), s.Mx.data(),
                                      s.My.data(), s.Tx.data(), s.Ty.data(), s.k.data(), d),
              0);
    // Its message comes back with the results, for the driver to show.
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].testoMostrato(), caricaTesto(20989, "FS1 cls in sommità", "A"));
    EXPECT_EQ(r.direzioneA.nBarreLat2, 4);
    EXPECT_NEAR(r.direzioneA.fRdBase, 12428, 0.001 * 12428);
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
            s.pareti17();
            s.bic.Hi = s.bic.He = 70;   // e up to 50 cm asks lp ≥ 1.676·40 = 67 cm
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

// An axial load alone asks no check for corner-pillar bars: direction A takes its least
// bar on each face in the first pass, after that pass's checks, and the design stops. Its
// results are those of that bar, the ones a verification of the stored bars gives.
// One Ø12 on each face: Av = 2·π·1.2²/4 = 2.26195 cm², fyd = 3913 kg/cm²;
//   CNR 10025/98: do = 84 − 17/2 = 75.5, co = min(0.2·75.5, 60/2) = 15.1,
//                 λo = (3·50/4 + 15.1)/75.5 = 0.696689; 2·Av·fyd/λo = 25408.8 kg
//   CNR 10025/84: NsRd = Av·fyd = 8851.0 kg
TEST(ProgettaBicchieri, TheCornerPillarsLeastBarsAreTheOnesChecked)
{
    const struct { MetodoBicchiere norma; double RisulBiccDir::*resistenza; double mano; } casi[] = {
        {MetodoBicchiere::cnr98, &RisulBiccDir::fRdPilastrini, 25408.8},
        {MetodoBicchiere::cnr84, &RisulBiccDir::nsRd, 8851.0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(numeroMetodoBicchiere(c.norma));
        Socket s;
        s.pareti17();
        s.par.metodoBicchiere = c.norma;
        s.par.alfa = 0.4;
        s.comb(-40000, 0, 0, 0, 0);
        RisulBicc r;
        ASSERT_EQ(s.progetta(r), 1);
        EXPECT_EQ(r.direzioneA.nBarrePilastrini, 1);
        EXPECT_EQ(r.direzioneB.nBarrePilastrini, 0);
        EXPECT_NEAR(r.direzioneA.areaBarrePilastrini, 2 * areaBarre(1, 12), 1e-9);
        EXPECT_NEAR(r.direzioneA.*c.resistenza, c.mano, 0.1);
        EXPECT_EQ(r.direzioneB.*c.resistenza, 0);
        // The verification of the bars designed finds what the design stored.
        RisulBicc v = r;
        ProgettaBicchieri pb(s.mat, s.arma, s.bic, s.par);
        pb.progetta(v, 1, s.fam.data(), 1, nullptr, s.N.data(), s.Mx.data(), s.My.data(), s.Tx.data(),
                    s.Ty.data(), s.k.data());
        const CampiNominati x = r.campiNominati(), y = v.campiNominati();
        ASSERT_EQ(x.size(), y.size());
        for (size_t i = 0; i < x.size(); ++i)
            EXPECT_EQ(x[i].valore, y[i].valore) << x[i].nome;
    }
}
