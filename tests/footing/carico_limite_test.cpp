#include "common/diagnostiche_prova.h"
#include "calc_prova.h"
#include "footing/risul_quz.h"

#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Footing 40 cm high, top 60 cm below ground: foundation plane D = 100 cm.
DatiCalcolo terreno(int metodo)
{
    DatiCalcolo d;
    d.dimensioni.Htot = 40;
    d.profBaseSup = 60;
    d.gammaTerr = 1800;
    d.gammaTerrSat = 2000;
    d.delta = 20;
    d.metodoCarLim = metodoCarLimDaNumero(metodo);
    return d;
}

CasoCaricoLimite caso(double phi, double B, double L, double N)
{
    CasoCaricoLimite k;
    k.phi = phi;
    k.N = N;
    k.B = k.Bp = B;
    k.L = k.Lp = L;
    k.gR = 3;
    return k;
}

// The bearing capacity of a case written into a fresh record r, its messages after the
// calculator's; the case's state.
int caricoLimite(BaseCalc& c, const CasoCaricoLimite& k, RisulQuz& r)
{
    const CaricoLimiteCaso e = c.caricoLimite(k);
    c.diagnostiche.accoda(e.messaggi);
    r = RisulQuz();
    e.valori.scriviIn(r);
    return e.stato;
}

}  // namespace

TEST(CaricoLimite, TerzaghiUndrained)
{
    // phi = 0: Nc = 3 pi / 2 + 1, Nq = 1, Ngamma = 0 (tan 0); square: sc = 1.3, sq = 1.
    // qu = 100 x 0.002 = 0.2; qlim = 0.5 x 5.7124 x 1.3 + 0.2.
    CalcProva c(terreno(0));
    CasoCaricoLimite k = caso(0, 200, 200, 40000);
    k.coesioneNDre = 0.5;
    RisulQuz r;
    EXPECT_EQ(caricoLimite(c, k, r), 1);
    EXPECT_NEAR(r.fattoriC[0], 5.7123889803847, 1e-12);
    EXPECT_NEAR(r.fattoriQ[0], 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(r.kpGamma, 10.8);
    EXPECT_DOUBLE_EQ(r.fattoriC[1], 1.3);
    EXPECT_DOUBLE_EQ(r.fattoriGamma[1], 0.8);
    double qlim = 0.5 * 5.7123889803847 * 1.3 + 0.2;
    EXPECT_NEAR(r.qlim, qlim, 1e-12);
    EXPECT_NEAR(r.qamm, (qlim - 0.2) / 3 + 0.2, 1e-12);
    EXPECT_NEAR(r.caricoLimite, qlim * 40000, 1e-6);
    EXPECT_NEAR(r.rapportoCarLim, 40000 / (qlim * 40000) * 3, 1e-12);
    EXPECT_EQ(r.esitoCarLim, 1);
    EXPECT_EQ(r.dPiano, 100);
}

TEST(CaricoLimite, TerzaghiShapeFactorsBySideRatio)
{
    CalcProva c(terreno(0));
    RisulQuz r;
    caricoLimite(c, caso(0, 200, 201, 1000), r);   // 0.5 % apart: square values
    EXPECT_DOUBLE_EQ(r.fattoriC[1], 1.3);
    EXPECT_DOUBLE_EQ(r.fattoriQ[1], 1.0);
    caricoLimite(c, caso(0, 200, 201.5, 1000), r);   // 0.74 %: still square
    EXPECT_DOUBLE_EQ(r.fattoriC[1], 1.3);
    caricoLimite(c, caso(0, 200, 203, 1000), r);     // 1.48 %: rectangular
    EXPECT_DOUBLE_EQ(r.fattoriC[1], 1 + 0.2 * 200 / 203);
    caricoLimite(c, caso(0, 200, 210, 1000), r);
    EXPECT_DOUBLE_EQ(r.fattoriC[1], 1 + 0.2 * 200 / 210);
    EXPECT_DOUBLE_EQ(r.fattoriQ[1], 1 + 0.2 * 200 / 210);
    EXPECT_DOUBLE_EQ(r.fattoriGamma[1], 1 - 0.3 * 200 / 210);
    CasoCaricoLimite nastro = caso(0, 200, 2000, 1000);   // Terzaghi 1943: a strip has none
    nastro.nastro = true;
    caricoLimite(c, nastro, r);
    EXPECT_EQ(r.fattoriC[1], 1.0);
    EXPECT_EQ(r.fattoriGamma[1], 1.0);
}

TEST(CaricoLimite, TerzaghiDeeperThanWideIsWrittenButUnusable)
{
    CalcProva c(terreno(0));
    RisulQuz r;
    EXPECT_EQ(caricoLimite(c, caso(30, 90, 90, 1000), r), 0);   // D = 100 > B = 90
    EXPECT_EQ(r.esitoCarLim, -7);
    EXPECT_DOUBLE_EQ(r.qlim, 0.001);
    EXPECT_EQ(r.combCarLim, 1);
}

TEST(CaricoLimite, BrinchHansenDrainedVerticalLoad)
{
    // phi = 30: Nq = e^(pi tan 30) tan²60 = 18.40, Nc = 30.14, Ngamma = 2 (Nq + 1) tan 30
    // = 22.40 (the values of the bearing-capacity tables). Square base 200: r = 3,
    // sc = 1.6, sq = sgamma = 1.3; D/B = 0.5: dq = 1 + 2 tan30 (1 - sin30)² 0.5 = 1.1443.
    CalcProva c(terreno(3));
    RisulQuz r;
    EXPECT_EQ(caricoLimite(c, caso(30, 200, 200, 100000), r), 1);
    EXPECT_NEAR(r.fattoriQ[0], 18.40, 0.005);
    EXPECT_NEAR(r.fattoriC[0], 30.14, 0.005);
    EXPECT_NEAR(r.fattoriGamma[0], 22.40, 0.005);
    EXPECT_NEAR(r.fattoriC[1], 1.6, 1e-12);
    EXPECT_NEAR(r.fattoriQ[1], 1.3, 1e-12);
    EXPECT_NEAR(r.fattoriQ[2], 1.14434, 1e-5);
    EXPECT_NEAR(r.fattoriQ[3], 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(r.thetaH, 90);   // no horizontal force: the direction stays across B
    // q = 100 x 0.0018 = 0.18; qlim = q Nq sq dq + 0.5 gamma B Ngamma sgamma.
    EXPECT_NEAR(r.qlim, 0.18 * 18.4011 * 1.3 * 1.14434 + 0.5 * 0.0018 * 200 * 22.4017 * 1.3, 2e-3);
    EXPECT_NEAR(r.qamm, (r.qlim - 0.18) / 3 + 0.18, 1e-12);
}

TEST(CaricoLimite, VesicInclinedLoad)
{
    // HB = 1000 on N = 10000, square: theta = 90°, m = mB = 1.5, Hd/Vd = 0.1:
    // iq = 0.9^1.5, igamma = 0.9^2.5; with an inclined load the shape factors are off.
    CalcProva c(terreno(4));
    CasoCaricoLimite k = caso(30, 200, 200, 10000);
    k.HB = 1000;
    RisulQuz r;
    EXPECT_EQ(caricoLimite(c, k, r), 1);
    EXPECT_DOUBLE_EQ(r.esponentiM[2], 1.5);
    EXPECT_NEAR(r.thetaH, 90, 1e-12);
    EXPECT_NEAR(r.fattoriQ[3], std::pow(0.9, 1.5), 1e-12);
    EXPECT_NEAR(r.fattoriGamma[3], std::pow(0.9, 2.5), 1e-12);
    EXPECT_EQ(r.fattoriQ[1], 1.0);
    EXPECT_NEAR(r.inclCarico, std::atan(0.1) * 180 / M_PI, 1e-12);
}

TEST(CaricoLimite, PlaneStrainOnLongBases)
{
    CalcProva c(terreno(3));
    struct { double phi, L; int piana; double phiUsato; } casi[] = {
        {35, 500, 1, 35.5}, {34, 500, 0, 34}, {35, 400, 0, 35}};
    for (auto k : casi) {
        RisulQuz r;
        caricoLimite(c, caso(k.phi, 200, k.L, 10000), r);
        EXPECT_EQ(r.deformazionePiana, k.piana) << k.phi << " " << k.L;
        EXPECT_NEAR(r.phiCarLim, k.phiUsato, 1e-12) << k.phi << " " << k.L;
    }
}

TEST(CaricoLimite, WaterTableAtTheFoundationPlane)
{
    DatiCalcolo d = terreno(3);
    d.presFalda = 1;
    d.profFalda = 100;
    CalcProva c(d);
    RisulQuz r;
    caricoLimite(c, caso(30, 200, 200, 10000), r);
    EXPECT_NEAR(r.gammaNgamma, 0.002 - 0.001, 1e-15);
    EXPECT_EQ(r.qwCarLim, 0);
    EXPECT_NEAR(r.qDrenato, 0.0018 * 100, 1e-12);
}

TEST(CaricoLimite, NotApplicableCases)
{
    RegistratoreUtente ui;
    struct {
        int metodo; double phi, beta, eta, HB, ca; int esito; const char* testo;
    } casi[] = {
        {3, 15, 20, 0, 0, 0, -2, "La formula non è applicabile in quanto beta>fi."},
        {2, 30, 20, 80, 0, 0, -3, "La formula non è applicabile in quanto beta + eta > 90."},
        {4, 30, 0, 0, 6000, 0, -1,   // above tan 30° x 10000 = 5774
         "La formula non è applicabile in quanto |H|>=|(V*tan(fi) + Af*ca)|."},
        {2, 0, 0, 0, 5000, 0.1, -6, "La formula non è applicabile in quanto |H|>(Af*ca)."},
        // A horizontal force above the vertical one leaves no inclination factor.
        {3, 50, 0, 0, 11000, 0, -4, "La formula non è applicabile in quanto iq<0."},
        // Terzaghi and Meyerhof have no slope or tilt factors: refused, not computed flat.
        {0, 30, 10, 0, 0, 0, -8, "La formula non è applicabile in quanto il metodo di Terzaghi "
                                 "non tiene conto dell'inclinazione del piano campagna (10.00°)."},
        {1, 30, 0, 5, 0, 0, -8, "La formula non è applicabile in quanto il metodo di Meyerhof "
                                "non tiene conto dell'inclinazione del piano di posa (5.00°)."},
        {0, 0, 10, 5, 0, 0, -8, "La formula non è applicabile in quanto il metodo di Terzaghi "
                                "non tiene conto dell'inclinazione del piano campagna (10.00°) "
                                "né di quella del piano di posa (5.00°)."},
    };
    for (auto k : casi) {
        DatiCalcolo d = terreno(k.metodo);
        d.aderenza = k.ca;
        d.delta = k.phi;
        CalcProva c(d);
        CasoCaricoLimite cc = caso(k.phi, 10, 10, 10000);   // Af = 100
        cc.beta = k.beta;
        cc.eta = k.eta;
        cc.HB = k.HB;
        RisulQuz r;
        EXPECT_EQ(caricoLimite(c, cc, r), -1) << k.testo;
        EXPECT_EQ(r.esitoCarLim, k.esito) << k.testo;
        EXPECT_DOUBLE_EQ(r.qlim, 0.001) << k.testo;
        ASSERT_EQ(c.diagnostiche.size(), 1u) << k.testo;
        EXPECT_EQ(c.diagnostiche[0].testo, 20075);
        EXPECT_EQ(c.diagnostiche[0].verifica, "caricoLimite");
        EXPECT_EQ(c.diagnostiche[0].testoMostrato(), k.testo);
        if (k.esito == -2) {
            EXPECT_NEAR(r.phiCarLim, 15, 1e-12);
        }
    }
    EXPECT_EQ(ui.contaBox(), 0);
}

TEST(CaricoLimite, CasesThatWriteNothing)
{
    RegistratoreUtente ui;
    CalcProva hansen(terreno(2));
    RisulQuz r;
    r.qamm = 77;
    EXPECT_EQ(caricoLimite(hansen, caso(0, 200, 200, 1000), r), -1);   // undrained, ca = 0
    EXPECT_EQ(testiMostrati(hansen.diagnostiche),
              std::vector<std::string>{"Col metodo utilizzato l'aderenza terreno-fondazione non può essere nulla"});
    EXPECT_EQ(r.qamm, RisulQuz().qamm);   // a fresh record's: nothing written
    EXPECT_EQ(r.esitoCarLim, 1);

    CasoCaricoLimite k = caso(30, 200, 200, 1000);
    k.Bp = -5;
    EXPECT_EQ(caricoLimite(hansen, k, r), -1);
    EXPECT_EQ(r.dimEffNegative, 1);
    EXPECT_DOUBLE_EQ(r.qlim, 0.001);
    EXPECT_EQ(hansen.diagnostiche.size(), 2u);
    EXPECT_EQ(ui.contaBox(), 0);
}

TEST(CaricoLimite, EnvelopeKeepsTheFirstOfEqualCasesAndTakesFailures)
{
    ValoriCaricoLimite e, a, b;
    a.caso.rapportoCarLim = b.caso.rapportoCarLim = 0.5;
    a.ammissibile.qamm = b.ammissibile.qamm = 2.0;
    a.caso.combCarLim = a.ammissibile.combQamm = 1;
    b.caso.combCarLim = b.ammissibile.combQamm = 2;
    e = piegaCaricoLimite(piegaCaricoLimite(e, a), b);
    EXPECT_EQ(e.caso.combCarLim, 1);
    EXPECT_EQ(e.ammissibile.combQamm, 1);

    b.ammissibile.qamm = 1.5;          // smaller allowable pressure, same utilisation
    e = piegaCaricoLimite(e, b);
    EXPECT_EQ(e.ammissibile.combQamm, 2);
    EXPECT_EQ(e.caso.combCarLim, 1);

    ValoriCaricoLimite f;
    f.caso.esitoCarLim = -4;
    f.caso.fattoriQ[3] = -0.2;
    f.caso.combCarLim = 3;
    f.ammissibile.qamm = 9;
    e = piegaCaricoLimite(e, f);
    EXPECT_EQ(e.caso.esitoCarLim, -4);
    EXPECT_EQ(e.caso.combCarLim, 3);
    EXPECT_EQ(e.ammissibile.qamm, 9);
    EXPECT_EQ(e.caso.fattoriQ[3], -0.2);

    // No effective base in a case stays in the envelope.
    ValoriCaricoLimite senzaBase;
    senzaBase.dimEffNegative = 1;
    EXPECT_EQ(piegaCaricoLimite(piegaCaricoLimite({}, senzaBase), a).dimEffNegative, 1);
}

// A refused case governs the envelope with its outcome and its values together: a later
// case that computes neither clears the refusal nor puts its outcome over the refused
// case's placeholders (qlim 0.001, factors 0).
TEST(CaricoLimite, ARefusalKeptInTheEnvelopeIsNotClearedByTheNextCase)
{
    ValoriCaricoLimite rifiutato;
    rifiutato.caso.esitoCarLim = -1;
    rifiutato.caso.combCarLim = 1;
    rifiutato.caso.qlim = 0.001;
    rifiutato.caso.rapportoCarLim = 1e6;
    ValoriCaricoLimite calcolato;
    calcolato.caso.combCarLim = 2;
    calcolato.caso.qlim = 6.5;
    calcolato.caso.rapportoCarLim = 2e6;   // even a worse ratio does not replace a refusal
    calcolato.caso.fattoriC[0] = 30.14;
    const ValoriCaricoLimite e = piegaCaricoLimite(piegaCaricoLimite({}, rifiutato), calcolato);
    EXPECT_EQ(e.caso.esitoCarLim, -1);
    EXPECT_EQ(e.caso.combCarLim, 1);
    EXPECT_EQ(e.caso.qlim, 0.001);
    EXPECT_EQ(e.caso.fattoriC[0], 0);
}

// A fresh value is what a fresh record holds: a combination whose cases give no usable
// capacity writes no combination (-1) and qlim, qamm 1e10 into its record, as before any
// case.
TEST(CaricoLimite, AFreshValueWritesAFreshRecord)
{
    RisulQuz r;
    r.caricoLimite = r.qlimQamm = 5;
    r.combCarLim = 3;
    ValoriCaricoLimite{}.scriviIn(r);
    EXPECT_EQ(r.immagine(), RisulQuz().immagine());
}

TEST(CaricoLimite, FactorsAtThirtyDegreesMatchThePublishedTables)
{
    // Terzaghi: Nq 22.46, Nc 37.16, Ngamma 19.73 (Kpgamma 52); the others: Nq 18.40,
    // Nc 30.14; Ngamma Meyerhof 15.67, Hansen 15.07, Brinch-Hansen and Vesic 22.40, EC7 20.09.
    struct Caso { int metodo; double Nq, Nc, Ng; };
    const Caso casi[] = {{0, 22.46, 37.16, 19.73}, {1, 18.40, 30.14, 15.67},
                         {2, 18.40, 30.14, 15.07}, {3, 18.40, 30.14, 22.40},
                         {4, 18.40, 30.14, 22.40}, {5, 18.40, 30.14, 20.09}};
    for (const Caso& k : casi) {
        CalcProva c(terreno(k.metodo));
        RisulQuz r;
        EXPECT_EQ(caricoLimite(c, caso(30, 200, 300, 100000), r), 1) << k.metodo;
        EXPECT_NEAR(r.fattoriQ[0], k.Nq, 0.005) << k.metodo;
        EXPECT_NEAR(r.fattoriC[0], k.Nc, 0.005) << k.metodo;
        EXPECT_NEAR(r.fattoriGamma[0], k.Ng, 0.005) << k.metodo;
    }
}

TEST(CaricoLimite, OneDrainedLimitPressurePerMethod)
{
    // phi = 30, c' = 0.1 kg/cm², B' = B = 200, L' = L = 300 (B'/L' = 2/3), D = 100,
    // q = 0.18, gamma = 0.0018, D/B = 0.5, vertical N = 100,000 kg unless stated.
    //
    // Terzaghi: sc = sq = 1 + 0.2 x 2/3 = 1.1333, sgamma = 1 - 0.3 x 2/3 = 0.8;
    //   0.1 x 37.1624 x 1.1333 + 1.1333 x 0.18 x 22.4557 + 0.5 x 0.0018 x 200 x 19.7261 x 0.8
    //   = 11.6333.
    // Meyerhof (Kp = tan²60 = 3): sc = 1 + 0.2 Kp B/L = 1.4, dc = 1 + 0.2 sqrt(Kp) D/B =
    //   1.1732, sq = sgamma = 1.2, dq = dgamma = 1.0866;
    //   0.1 x 30.1396 x 1.4 x 1.1732 + 0.18 x 18.4011 x 1.2 x 1.0866
    //   + 0.5 x 0.0018 x 200 x 15.6680 x 1.2 x 1.0866 = 12.9466.
    // Hansen 1970: sc = 1 + (Nq/Nc) B/L = 1.4070, sq = 1 + (B/L) sin phi = 1.3333, sgamma =
    //   1 - 0.4 B/L = 0.7333, dc = 1 + 0.4 D/B = 1.2, dq = 1 + 2 tan phi (1 - sin phi)² D/B
    //   = 1.1443; 0.1 x 30.1396 x 1.4070 x 1.2 + 0.18 x 18.4011 x 1.3333 x 1.1443
    //   + 0.5 x 0.0018 x 200 x 15.0698 x 0.7333 = 12.1318.
    // Brinch-Hansen: r = (1 + sin)/(1 - sin) B/L = 2, sc = 1.4, sq = sgamma = 1.2,
    //   dc = dq - (1 - dq)/(Nc tan phi) = 1.1526; 0.1 x 30.1396 x 1.4 x 1.1526
    //   + 0.18 x 18.4011 x 1.2 x 1.1443 + 0.5 x 0.0018 x 200 x 22.4025 x 1.2 = 14.2509.
    // Vesic: as Hansen with sq = 1 + (B/L) tan phi = 1.3849 and Ngamma = 22.4025:
    //   13.2951.
    // EC7 (EN 1997-1 D.4), HB = 10,000 along B with the shape factors kept: no depth
    //   factors; sq = 1 + (B'/L') sin phi = 1.3333, sgamma = 1 - 0.3 B'/L' = 0.8, sc =
    //   (sq Nq - 1)/(Nq - 1) = 1.3525; m = mB = (2 + 2/3)/(1 + 2/3) = 1.6;
    //   V + A' c' cot phi = 100,000 + 60,000 x 0.1 x 1.7321 = 110,392.3;
    //   iq = (1 - 10,000/110,392.3)^1.6 = 0.85905, igamma = ()^2.6 = 0.78123,
    //   ic = iq - (1 - iq)/(Nc tan phi) = 0.85095;
    //   0.1 x 30.1396 x 1.3525 x 0.85095 + 0.18 x 18.4011 x 1.3333 x 0.85905
    //   + 0.5 x 0.0018 x 200 x 20.0931 x 0.8 x 0.78123 = 9.5230.
    struct Caso { int metodo; double HB, qlim; };
    const Caso casi[] = {{0, 0, 11.633277}, {1, 0, 12.946637}, {2, 0, 12.131763},
                         {3, 0, 14.250857}, {4, 0, 13.295129}, {5, 10000, 9.522991}};
    for (const Caso& k : casi) {
        DatiCalcolo d = terreno(k.metodo);
        d.coeffSIncl = 1;
        CalcProva c(d);
        CasoCaricoLimite cl = caso(30, 200, 300, 100000);
        cl.coesione = 0.1;
        cl.HB = k.HB;
        RisulQuz r;
        EXPECT_EQ(caricoLimite(c, cl, r), 1) << k.metodo;
        EXPECT_NEAR(r.qlim, k.qlim, 1e-6) << k.metodo;
        EXPECT_NEAR(r.caricoLimite, k.qlim * 60000, 0.1) << k.metodo;
    }
}

// The horizontal load is one force: its resultant H, whatever its direction, enters the
// inclination factors, with m from the angle theta of H to L' (EN 1997-1 D.4, Vesic 1975:
// m = mL cos² theta + mB sin² theta). The same 1,000 kg on N = 10,000 kg across B, at 45°
// (707.107 each way) and along L on a 200 x 200 base (mB = mL = 1.5), phi 30°, c' = ca = 0,
// shape factors off under a horizontal load, H/V = 0.1:
//   Brinch-Hansen, Vesic, EC7: iq = 0.9^1.5 = 0.853815, igamma = 0.9^2.5 = 0.768433;
//   Hansen 1970: iq = (1 - 0.5 x 0.1)^5 = 0.773781, igamma = (1 - 0.7 x 0.1)^5 = 0.695688;
//   Meyerhof 1963, the resultant's inclination alpha = atan 0.1 = 5.710593°: ic = iq =
//   (1 - alpha/90)² = 0.877124, igamma = (1 - alpha/phi)² = 0.655528;
//   Terzaghi 1943 has no inclination factor;
//   undrained EC7 (EN 1997-1 D.3), cu 0.5: ic = 0.5 (1 + sqrt(1 - 1,000/(40,000 x 0.5))) =
//   0.987340; undrained Brinch-Hansen, ca 0.3: ic = 1 - m H/(A ca Nc) = 1 - 1,500/61,680 =
//   0.975681.
// Each takes one qlim for the three directions (before: the component along B alone, so
// that at 45° iq was 0.9293^1.5 and along L the load counted as vertical, shape factors on).
TEST(CaricoLimite, TheHorizontalLoadIsItsResultantWhateverItsDirection)
{
    struct Caso { int metodo; double phi; double iq, ig, ic; } casi[] = {
        {0, 30, 1, 1, 1},
        {1, 30, 0.877123964, 0.655528095, 0.877123964},
        {2, 30, 0.773780937, 0.695688369, 0.773780937 - (1 - 0.773780937) / 17.401122},
        {3, 30, 0.853814968, 0.768433471, 0.853814968 - (1 - 0.853814968) / 17.401122},
        {4, 30, 0.853814968, 0.768433471, 0.853814968 - (1 - 0.853814968) / 17.401122},
        {5, 30, 0.853814968, 0.768433471, 0.853814968 - (1 - 0.853814968) / 17.401122},
        {5, 0, 1, 1, 0.987339717},
        {3, 0, 1, 1, 0.975680934},
    };
    const double componente = 1000 / std::sqrt(2.0);
    const double direzioni[3][2] = {{1000, 0}, {componente, componente}, {0, 1000}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << "metodo " << k.metodo << " phi " << k.phi);
        DatiCalcolo d = terreno(k.metodo);
        d.aderenza = k.phi == 0 ? 0.3 : 0;
        CalcProva c(d);
        double qlim[3] = {};
        for (int j = 0; j < 3; ++j) {
            CasoCaricoLimite cl = caso(k.phi, 200, 200, 10000);
            cl.coesioneNDre = 0.5;
            cl.HB = direzioni[j][0];
            cl.HL = direzioni[j][1];
            RisulQuz r;
            ASSERT_EQ(caricoLimite(c, cl, r), 1) << j;
            EXPECT_NEAR(r.hCarLim, 1000, 1e-9) << j;
            EXPECT_NEAR(r.fattoriQ[3], k.iq, 1e-8) << j;
            EXPECT_NEAR(r.fattoriGamma[3], k.ig, 1e-8) << j;
            EXPECT_NEAR(r.fattoriC[3], k.ic, 1e-6) << j;
            if (k.metodo >= 2) {   // shape off under a horizontal load, whatever its direction
                EXPECT_EQ(k.phi == 0 ? r.fattoriC[1] : r.fattoriQ[1], 1.0) << j;
            }
            qlim[j] = r.qlim;
        }
        EXPECT_NEAR(qlim[1], qlim[0], 1e-12 * qlim[0]);
        EXPECT_NEAR(qlim[2], qlim[0], 1e-12 * qlim[0]);
    }
}

// The base slides before it fails in bearing where the resultant passes V tan delta: 2,800
// kg each way on N = 10,000 (tan 20° x 10,000 = 3,639.70) is 3,959.80 kg, refused (-1),
// though neither component passes it.
TEST(CaricoLimite, TheResultantDecidesWhetherTheBaseSlides)
{
    for (int metodo : {2, 3, 4, 5}) {
        CalcProva c(terreno(metodo));
        CasoCaricoLimite cl = caso(30, 200, 200, 10000);
        cl.HB = cl.HL = 2800;
        RisulQuz r;
        EXPECT_EQ(caricoLimite(c, cl, r), -1) << metodo;
        EXPECT_EQ(r.esitoCarLim, -1) << metodo;
    }
}

TEST(CaricoLimite, MeyerhofLoadInclinedBeyondPhiLeavesNoGammaTerm)
{
    // alpha = atan(1) = 45° > phi = 30: igamma 0, not (1 - 45/30)² = 0.25.
    CalcProva c(terreno(1));
    CasoCaricoLimite k = caso(30, 200, 200, 10000);
    k.HB = 10000;
    RisulQuz r;
    caricoLimite(c, k, r);
    EXPECT_EQ(r.fattoriGamma[3], 0.0);
    k.HB = 1000;   // alpha 5.71°: (1 - 5.71/30)²
    caricoLimite(c, k, r);
    EXPECT_NEAR(r.fattoriGamma[3], std::pow(1 - std::atan(0.1) * 180 / M_PI / 30, 2), 1e-12);
}

TEST(CaricoLimite, TerzaghiPassiveCoefficientAtTheDesignAngle)
{
    // gamma_phi 1.25: phi_d = atan(tan 30 / 1.25) = 24.79°, Kpgamma between 25.0 (20°) and
    // 35.0 (25°): 25 + 10 x 4.79/5.
    CalcProva c(terreno(0));
    CasoCaricoLimite k = caso(30, 200, 200, 10000);
    k.gPhi = 1.25;
    RisulQuz r;
    caricoLimite(c, k, r);
    double phid = std::atan(std::tan(M_PI / 6) / 1.25) * 180 / M_PI;
    EXPECT_NEAR(r.kpGamma, 25 + 10 * (phid - 20) / 5, 1e-9);
}

TEST(CaricoLimite, NoEffectiveBaseIsRefusedNotANumber)
{
    for (double Bp : {0.0, -5.0}) {
        CalcProva c(terreno(2));
        RegistratoreUtente ui;
        CasoCaricoLimite k = caso(30, 200, 200, 10000);
        k.Bp = Bp;
        RisulQuz r;
        EXPECT_EQ(caricoLimite(c, k, r), -1) << Bp;
        EXPECT_EQ(r.dimEffNegative, 1);
        EXPECT_TRUE(std::isfinite(r.qlim) && std::isfinite(r.qamm) && std::isfinite(r.rapportoCarLim));
        EXPECT_EQ(ui.contaBox(), 0);
        EXPECT_EQ(testiMostrati(c.diagnostiche),
                  std::vector<std::string>{"Il calcolo del carico limite non è applicabile poiché B' o L' "
                                           "sono negativi (il momento agente è eccessivo)"});
    }
}

TEST(CaricoLimite, InclinedLoadOnASlopeOverATiltedBasePerMethod)
{
    // phi = 30, c' = 0.1, B = 200, L = 300, D = 100 (k = D/B = 0.5), q = 0.18, gamma =
    // 0.0018; N = 100,000, HB = 10,000 along B (theta = 90°, m = mB = 1.6), shape factors
    // kept; base tilted eta = 10° (eta tan phi = 0.100767), ground slope beta = 5°
    // (tan beta = 0.087489). Nq = 18.4011, Nc = 30.1396, Nc tan phi = Nq - 1 = 17.4011.
    //
    // Hansen 1970 (DGI Bulletin 28), ca = 0 so H/(V + A ca cot phi) = 0.1:
    //   iq = (1 - 0.5 x 0.1)^5 = 0.77378, igamma = (1 - (0.7 - 10/450) 0.1)^5 = 0.70404,
    //   ic = iq - (1 - iq)/(Nq - 1) = 0.76078; bq = e^(-2 x 0.100767) = 0.81748,
    //   bgamma = e^(-2.7 x 0.100767) = 0.76180, bc = 1 - 10/147 = 0.93197;
    //   gq = ggamma = (1 - 0.5 tan beta)^5 = 0.79960, gc = 1 - 5/147 = 0.96599.
    // Vesic 1975: iq = (1 - 0.1)^m = 0.84487, igamma = 0.9^(m+1) = 0.76038, ic = 0.83595;
    //   bq = bgamma = (1 - eta tan phi)² = 0.80862, gq = ggamma = (1 - tan beta)² = 0.83268;
    //   bc = bq - (1 - bq)/(Nc tan phi) = 0.79762, gc = gq - (1 - gq)/(Nc tan phi) =
    //   0.82306 (not Hansen's 1 - eta°/147, 1 - beta°/147, which leave the c term 37 %
    //   high: 3.82979 against 2.79274).
    // Brinch-Hansen: i, b, g as Vesic.
    // EC7 (EN 1997-1 D.4): V + A' c' cot phi = 110,392.3, iq = (1 - 10,000/110,392.3)^1.6 =
    //   0.85905, igamma = ()^2.6 = 0.78123, ic = 0.85095; b and g as Brinch-Hansen.
    // qlim = c' Nc sc ic dc gc bc + q Nq sq iq dq gq bq + 0.5 gamma B Ngamma sgamma igamma
    // ggamma bgamma, with the shape and depth factors of OneDrainedLimitPressurePerMethod.
    struct Caso { int metodo; double ic, iq, ig, gc, gq, bc, bq, bg, qlim; };
    const Caso casi[] = {
        {2, 0.760780680, 0.773780937, 0.704039875, 0.965986395, 0.799595078, 0.931972789,
         0.817476386, 0.761801006, 6.894556378},
        {3, 0.835951202, 0.844866354, 0.760379719, 0.823061291, 0.832676939, 0.797622547,
         0.808620651, 0.808620651, 7.733935558},
        {4, 0.835951202, 0.844866354, 0.760379719, 0.823061291, 0.832676939, 0.797622547,
         0.808620651, 0.808620651, 7.292783849},
        {5, 0.850950275, 0.859050309, 0.781232357, 0.823061291, 0.832676939, 0.797622547,
         0.808620651, 0.808620651, 6.353647563}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.metodo);
        DatiCalcolo d = terreno(k.metodo);
        d.coeffSIncl = 1;
        CalcProva c(d);
        CasoCaricoLimite cl = caso(30, 200, 300, 100000);
        cl.coesione = 0.1;
        cl.HB = 10000;
        cl.eta = 10;
        cl.beta = 5;
        RisulQuz r;
        ASSERT_EQ(caricoLimite(c, cl, r), 1);
        EXPECT_NEAR(r.fattoriC[3], k.ic, 1e-9);
        EXPECT_NEAR(r.fattoriQ[3], k.iq, 1e-9);
        EXPECT_NEAR(r.fattoriGamma[3], k.ig, 1e-9);
        EXPECT_NEAR(r.fattoriC[4], k.gc, 1e-9);
        EXPECT_NEAR(r.fattoriQ[4], k.gq, 1e-9);
        EXPECT_NEAR(r.fattoriGamma[4], k.gq, 1e-9);
        EXPECT_NEAR(r.fattoriC[5], k.bc, 1e-9);
        EXPECT_NEAR(r.fattoriQ[5], k.bq, 1e-9);
        EXPECT_NEAR(r.fattoriGamma[5], k.bg, 1e-9);
        EXPECT_NEAR(r.qlim, k.qlim, 1e-8);
    }
}

TEST(CaricoLimite, UndrainedTiltedBaseUnderAnInclinedLoadPerMethod)
{
    // phi = 0, cu = 0.5, ca = 0.3, B = 200, L = 300 (B/L = 2/3, A = 60,000), D = 100
    // (k = 0.5), qu = 100 x 0.002 = 0.2; N = 100,000, HB = 5,000 (m = 1.6), eta = 10°
    // (0.174533 rad), shape factors kept; beta must stay 0 (beta > phi is refused).
    // Meyerhof 1963 has no base-tilt factor: the case is refused (NotApplicableCases).
    // Hansen 1970, additive: sc' = 0.2 B/L = 0.13333, dc' = 0.4 k = 0.2, bc' = 10/147 =
    //   0.068027, ic' = 0.5 (1 - sqrt(1 - 5,000/(60,000 x 0.3))) = 0.075082;
    //   5.14 x 0.5 x (1 + sc' + dc' - ic' - bc') + 0.2 = 3.25888; without the shape term
    //   (shape factors off under an inclined load) 2.91621.
    // Vesic 1975: ic' = m H/(A ca Nc) = 1.6 x 5,000/(18,000 x 5.14) = 0.086468: 3.22961.
    // Brinch-Hansen: sc = 1.13333, dc = 1.2, ic = 1 - 0.086468, bc = 1 - 2 eta/(pi + 2)
    //   = 0.93211: 0.5 x 5.14 x sc ic dc bc + 0.2 = 3.17620; shape off (sc = 1) 2.82606.
    // EC7 (EN 1997-1 D.3): sc = 1.13333, no depth factor, ic = 0.5 (1 + sqrt(1 - 5,000/
    //   (60,000 x 0.5))) = 0.95644, bc = 0.93211: 2.79665. Square 200 x 200: sc = 1.2,
    //   ic = 0.5 (1 + sqrt(1 - 5,000/20,000)) = 0.93301: 2.88206.
    struct Caso { int metodo; double L; bool forma; double Nc, sc, ic, bc, qlim; };
    const Caso casi[] = {{2, 300, true, 5.14, 0.133333333, 0.075081707, 10.0 / 147, 3.258876747},
                         {2, 300, false, 5.14, 0, 0.075081707, 10.0 / 147, 2.916210081},
                         {3, 300, true, 5.14, 1.133333333, 0.913532209, 0.932109392, 3.176204576},
                         {3, 300, false, 5.14, 1, 0.913532209, 0.932109392, 2.826062861},
                         {4, 300, true, 5.14, 0.133333333, 0.086467791, 10.0 / 147, 3.229614512},
                         {5, 300, true, 5.14, 1.133333333, 0.956435465, 0.932109392, 2.796649555},
                         {5, 200, true, 5.14, 1.2, 0.933012702, 0.932109392, 2.882061979}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << k.metodo << " L " << k.L << " forma " << k.forma);
        DatiCalcolo d = terreno(k.metodo);
        d.coeffSIncl = k.forma;
        d.aderenza = 0.3;
        CalcProva c(d);
        CasoCaricoLimite cl = caso(0, 200, k.L, 100000);
        cl.coesioneNDre = 0.5;
        cl.HB = 5000;
        cl.eta = 10;
        RisulQuz r;
        ASSERT_EQ(caricoLimite(c, cl, r), 1);
        EXPECT_NEAR(r.fattoriC[0], k.Nc, 1e-12);
        EXPECT_NEAR(r.fattoriC[1], k.sc, 1e-9);
        EXPECT_NEAR(r.fattoriC[3], k.ic, 1e-9);
        EXPECT_NEAR(r.fattoriC[5], k.bc, 1e-9);
        EXPECT_NEAR(r.qlim, k.qlim, 1e-8);
    }
}

TEST(CaricoLimite, WaterTableAndSurchargeSetTheOverburden)
{
    // D = 100, B = 200, gamma = 0.0018, gamma' = 0.002 - 0.001 = 0.001, surcharge
    // 5,000 kg/m² = 0.5 kg/cm²; dw = D - water depth.
    // Below the plane within B (150): z = 50, gammaN = (150 x 0.001 + 50 x 0.0018)/200.
    // Between ground and plane (60): q = 0.0018 x 60 + 0.001 x 40 + 0.5, qw = 0.001 x 40.
    // Above the ground (-20): q = 0.001 x 100 + 0.5, qw = 0.001 x 120.
    // Deeper than D + B (350): no effect.
    struct Caso { double falda, q, qw, gammaN; };
    const Caso casi[] = {{150, 0.68, 0, 0.0012}, {60, 0.648, 0.04, 0.001},
                         {-20, 0.6, 0.12, 0.001}, {350, 0.68, 0, 0.0018}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.falda);
        DatiCalcolo d = terreno(3);
        d.presFalda = 1;
        d.profFalda = k.falda;
        d.sovrTerr = 5000;
        CalcProva c(d);
        RisulQuz r;
        caricoLimite(c, caso(30, 200, 200, 10000), r);
        EXPECT_NEAR(r.qDrenato, k.q, 1e-12);
        EXPECT_NEAR(r.qwCarLim, k.qw, 1e-12);
        EXPECT_NEAR(r.gammaNgamma, k.gammaN, 1e-12);
    }
}

TEST(CaricoLimite, TerzaghiPassiveCoefficientAtEachTabulatedAngle)
{
    // Kpgamma of Terzaghi's Ngamma as tabulated by Bowles (Foundation Analysis and Design,
    // the Terzaghi bearing-capacity section): 12.2, 14.7, 18.6, 25.0, 35.0, 52.0, 82.0,
    // 141.0, 298.0, 800.0 at 5° to 50°.
    const double kp[] = {12.2, 14.7, 18.6, 25.0, 35.0, 52.0, 82.0, 141.0, 298.0, 800.0};
    CalcProva c(terreno(0));
    for (int i = 0; i < 10; ++i) {
        RisulQuz r;
        caricoLimite(c, caso(5.0 * (i + 1), 200, 200, 10000), r);
        EXPECT_NEAR(r.kpGamma, kp[i], 1e-9) << 5 * (i + 1);
    }
}

TEST(CaricoLimite, DrainedShapeFactorsOfSquaresAndStrips)
{
    // phi = 30, Nq = 18.4011, vertical load.
    // EC7 (EN 1997-1 D.4), square: sq = 1 + sin phi = 1.5, sgamma = 0.7,
    //   sc = (sq Nq - 1)/(Nq - 1) = 1.52873.
    // Hansen 1970 and Vesic 1975 on a strip, B/L = 0.1: sc = 1; sgamma = 1 - 0.4 x 0.1 = 0.96;
    //   sq = 1 + 0.1 sin phi = 1.05 (Hansen), 1 + 0.1 tan phi = 1.05774 (Vesic).
    struct Caso { int metodo; double L; bool nastro; double sc, sq, sg; };
    const Caso casi[] = {{5, 200, false, 1.528733779, 1.5, 0.7},
                         {2, 2000, true, 1, 1.05, 0.96},
                         {4, 2000, true, 1, 1.057735027, 0.96}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.metodo);
        CalcProva c(terreno(k.metodo));
        CasoCaricoLimite cl = caso(30, 200, k.L, 100000);
        cl.nastro = k.nastro;
        RisulQuz r;
        ASSERT_EQ(caricoLimite(c, cl, r), 1);
        EXPECT_NEAR(r.fattoriC[1], k.sc, 1e-9);
        EXPECT_NEAR(r.fattoriQ[1], k.sq, 1e-9);
        EXPECT_NEAR(r.fattoriGamma[1], k.sg, 1e-9);
    }
}

TEST(CaricoLimite, LimitsOfSlopeDepthAndLoadDirection)
{
    // Hansen 1970 accepts beta = phi and beta + eta = 90 (refused only beyond).
    CalcProva hansen(terreno(2));
    CasoCaricoLimite k = caso(30, 200, 200, 100000);
    k.beta = 30;
    k.eta = 60;
    RisulQuz r;
    caricoLimite(hansen, k, r);
    EXPECT_EQ(r.esitoCarLim, 1);

    // Vesic 1975 (EN 1997-1 D.4 alike), B = 80, L = 300, D = 100: D/B = 1.25 > 1 gives
    // k = atan 1.25 = 0.896055; HB = HL: theta = 45°, mB = (B/L + 2)/(B/L + 1) = 1.78947,
    // mL = (L/B + 2)/(L/B + 1) = 1.21053, m = mL cos² theta + mB sin² theta = 1.5.
    CalcProva vesic(terreno(4));
    k = caso(30, 80, 300, 100000);
    k.HB = k.HL = 1000;
    caricoLimite(vesic, k, r);
    EXPECT_NEAR(r.esponentiM[3], std::atan(1.25), 1e-12);
    EXPECT_NEAR(r.esponentiM[1], (300.0 / 80 + 2) / (300.0 / 80 + 1), 1e-12);
    EXPECT_NEAR(r.esponentiM[2], 0.5 * (r.esponentiM[0] + r.esponentiM[1]), 1e-12);
    EXPECT_NEAR(r.thetaH, 45, 1e-12);
    EXPECT_EQ(r.kpGamma, 0.0);   // Terzaghi's alone

    // A soft clay under Terzaghi: qlim = 0.1 x 5.71239 x 1.3 + 0.2 = 0.94261, below 1 and
    // still written, with its combination number.
    CalcProva terzaghi(terreno(0));
    k = caso(0, 200, 200, 1000);
    k.coesioneNDre = 0.1;
    k.indice = 4;
    RisulQuz t;
    EXPECT_EQ(caricoLimite(terzaghi, k, t), 1);
    EXPECT_NEAR(t.qlim, 0.1 * (1.5 * M_PI + 1) * 1.3 + 0.2, 1e-12);
    EXPECT_EQ(t.combCarLim, 5);
    EXPECT_EQ(t.combQamm, 5);
}

TEST(CaricoLimite, GroupTwoRefusesASlidingLoadWithTheFactoredFriction)
{
    // The formula refuses a load whose horizontal part the base cannot hold by friction:
    // |H| > V tan δ + Af ca. In A2+M2+R2 tan δ comes from φ' and takes γφ' = 1.25 with it
    // (EN 1997-1 A.4, NTC 2008 Tab. 6.2.II): with δ 30°, V 10000 kg, H 5000 kg:
    // 10000 tan 30° = 5774 holds it, 10000 tan 30° / 1.25 = 4619 does not.
    RegistratoreUtente ui;
    DatiCalcolo d = terreno(4);
    d.delta = 30;
    CalcProva c(d);
    CasoCaricoLimite cc = caso(30, 10, 10, 10000);
    cc.HB = 5000;
    RisulQuz r;
    EXPECT_NE(caricoLimite(c, cc, r), -1);
    cc.gPhi = 1.25;
    EXPECT_EQ(caricoLimite(c, cc, r), -1);
    EXPECT_EQ(r.esitoCarLim, -1);
}

// A foundation plane above the ground has no soil over it beside the base: D = 0, no depth
// factor, and no overburden (EN 1997-1 D.4: q the design pressure of the overburden at the
// level of the foundation base), so the surcharge of 500 kg/m² = 0.05 kg/cm² on the ground,
// below the plane, is none of it; on the ground the surcharge is the overburden. Brinch-Hansen,
// φ = 30°, square 200: Nq = e^(π tan 30°) tan² 60° = 18.4011, Nγ = 2 (Nq + 1) tan 30° =
// 22.4025, sq = sγ = 1.3, dq = 1 + 2 tan φ (1 - sin φ)² D/B; qlim = q Nq sq dq + 0.5 γ B Nγ
// sγ. The footing 40 cm high:
// - top 50 cm above the ground (plane 10 cm above it): D = 0, q = 0, 0.5 x 0.0018 x 200 x
//   22.4025 x 1.3 = 5.24218;
// - top 40 cm above it (plane at the ground): q = 0.05, 0.05 x 18.4011 x 1.3 + 5.24218 =
//   6.43825;
// - top 20 cm above it: D = 20, q = 0.05 + 20 x 0.0018 = 0.086, dq = 1.028868, qlim = 7.35881;
// - plane 10 cm above the ground under a water table 30 cm above it: qw = 1e-3 x (30 - 10) =
//   0.02 from the plane, γ' = 0.001 in Nγ, q = 0: 0.5 x 0.001 x 200 x 22.4025 x 1.3 + 0.02 =
//   2.93233.
TEST(CaricoLimite, APlaneAboveTheGroundHasNoSoilOverIt)
{
    struct Caso {
        double quota, profFalda, D, q, dq, qw, qlim;
    };
    const double nessuna = 1e9;
    for (const Caso& k : {Caso{-50, nessuna, 0, 0, 1, 0, 5.242182}, Caso{-40, nessuna, 0, 0.05, 1, 0, 6.438255},
                          Caso{-20, nessuna, 20, 0.086, 1.0288675, 0, 7.358815},
                          Caso{-50, -30, 0, 0, 1, 0.02, 2.932323}}) {
        SCOPED_TRACE(std::to_string(k.quota) + " " + std::to_string(k.profFalda));
        DatiCalcolo d = terreno(3);
        d.profBaseSup = k.quota;
        d.sovrTerr = 500;
        d.presFalda = k.profFalda != nessuna;
        d.profFalda = k.profFalda;
        CalcProva c(d);
        RisulQuz r;
        EXPECT_EQ(caricoLimite(c, caso(30, 200, 200, 100000), r), 1);
        EXPECT_EQ(r.dPiano, k.D);
        EXPECT_NEAR(r.qDrenato, k.q, 1e-12);
        EXPECT_NEAR(r.fattoriQ[2], k.dq, 1e-7);
        EXPECT_NEAR(r.qwCarLim, k.qw, 1e-12);
        EXPECT_NEAR(r.qlim, k.qlim, 1e-6);
    }
}
