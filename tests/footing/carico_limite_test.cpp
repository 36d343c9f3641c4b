#include "calc_prova.h"
#include "footing/risul_quz.h"

#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <cmath>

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
    d.metodoCarLim = metodo;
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

}  // namespace

TEST(CaricoLimite, TerzaghiUndrained)
{
    // phi = 0: Nc = 3 pi / 2 + 1, Nq = 1, Ngamma = 0 (tan 0); square: sc = 1.3, sq = 1.
    // qu = 100 x 0.002 = 0.2; qlim = 0.5 x 5.7124 x 1.3 + 0.2.
    CalcProva c(nullptr, terreno(0));
    CasoCaricoLimite k = caso(0, 200, 200, 40000);
    k.coesioneNDre = 0.5;
    RisulQuz r;
    EXPECT_EQ(c.caricoLimite(k, r), 1);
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
    CalcProva c(nullptr, terreno(0));
    RisulQuz r;
    c.caricoLimite(caso(0, 200, 201, 1000), r);   // 0.5 % apart: square values
    EXPECT_DOUBLE_EQ(r.fattoriC[1], 1.3);
    EXPECT_DOUBLE_EQ(r.fattoriQ[1], 1.0);
    c.caricoLimite(caso(0, 200, 210, 1000), r);
    EXPECT_DOUBLE_EQ(r.fattoriC[1], 1 + 0.2 * 200 / 210);
    EXPECT_DOUBLE_EQ(r.fattoriQ[1], 1 + 0.2 * 200 / 210);
    EXPECT_DOUBLE_EQ(r.fattoriGamma[1], 1 - 0.3 * 200 / 210);
}

TEST(CaricoLimite, TerzaghiDeeperThanWideIsWrittenButUnusable)
{
    CalcProva c(nullptr, terreno(0));
    RisulQuz r;
    EXPECT_EQ(c.caricoLimite(caso(30, 90, 90, 1000), r), 0);   // D = 100 > B = 90
    EXPECT_EQ(r.esitoCarLim, -7);
    EXPECT_DOUBLE_EQ(r.qlim, 0.001);
    EXPECT_EQ(r.combCarLim, 1);
}

TEST(CaricoLimite, BrinchHansenDrainedVerticalLoad)
{
    // phi = 30: Nq = e^(pi tan 30) tan²60 = 18.40, Nc = 30.14, Ngamma = 2 (Nq + 1) tan 30
    // = 22.40 (the values of the bearing-capacity tables). Square base 200: r = 3,
    // sc = 1.6, sq = sgamma = 1.3; D/B = 0.5: dq = 1 + 2 tan30 (1 - sin30)² 0.5 = 1.1443.
    CalcProva c(nullptr, terreno(3));
    RisulQuz r;
    EXPECT_EQ(c.caricoLimite(caso(30, 200, 200, 100000), r), 1);
    EXPECT_NEAR(r.fattoriQ[0], 18.40, 0.005);
    EXPECT_NEAR(r.fattoriC[0], 30.14, 0.005);
    EXPECT_NEAR(r.fattoriGamma[0], 22.40, 0.005);
    EXPECT_NEAR(r.fattoriC[1], 1.6, 1e-12);
    EXPECT_NEAR(r.fattoriQ[1], 1.3, 1e-12);
    EXPECT_NEAR(r.fattoriQ[2], 1.14434, 1e-5);
    EXPECT_NEAR(r.fattoriQ[3], 1.0, 1e-12);
    // q = 100 x 0.0018 = 0.18; qlim = q Nq sq dq + 0.5 gamma B Ngamma sgamma.
    EXPECT_NEAR(r.qlim, 0.18 * 18.4011 * 1.3 * 1.14434 + 0.5 * 0.0018 * 200 * 22.4017 * 1.3, 2e-3);
    EXPECT_NEAR(r.qamm, (r.qlim - 0.18) / 3 + 0.18, 1e-12);
}

TEST(CaricoLimite, VesicInclinedLoad)
{
    // HB = 1000 on N = 10000, square: theta = 90°, m = mB = 1.5, Hd/Vd = 0.1:
    // iq = 0.9^1.5, igamma = 0.9^2.5; with an inclined load the shape factors are off.
    CalcProva c(nullptr, terreno(4));
    CasoCaricoLimite k = caso(30, 200, 200, 10000);
    k.HB = 1000;
    RisulQuz r;
    EXPECT_EQ(c.caricoLimite(k, r), 1);
    EXPECT_DOUBLE_EQ(r.esponentiM[2], 1.5);
    EXPECT_NEAR(r.thetaH, 90, 1e-12);
    EXPECT_NEAR(r.fattoriQ[3], std::pow(0.9, 1.5), 1e-12);
    EXPECT_NEAR(r.fattoriGamma[3], std::pow(0.9, 2.5), 1e-12);
    EXPECT_EQ(r.fattoriQ[1], 1.0);
    EXPECT_NEAR(r.inclCarico, std::atan(0.1) * 180 / M_PI, 1e-12);
}

TEST(CaricoLimite, PlaneStrainOnLongBases)
{
    CalcProva c(nullptr, terreno(3));
    struct { double phi, L; int piana; double phiUsato; } casi[] = {
        {35, 500, 1, 35.5}, {34, 500, 0, 34}, {35, 400, 0, 35}};
    for (auto k : casi) {
        RisulQuz r;
        c.caricoLimite(caso(k.phi, 200, k.L, 10000), r);
        EXPECT_EQ(r.deformazionePiana, k.piana) << k.phi << " " << k.L;
        EXPECT_NEAR(r.phiCarLim, k.phiUsato, 1e-12) << k.phi << " " << k.L;
    }
}

TEST(CaricoLimite, WaterTableAtTheFoundationPlane)
{
    DatiCalcolo d = terreno(3);
    d.presFalda = 1;
    d.profFalda = 100;
    CalcProva c(nullptr, d);
    RisulQuz r;
    c.caricoLimite(caso(30, 200, 200, 10000), r);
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
    };
    for (auto k : casi) {
        DatiCalcolo d = terreno(k.metodo);
        d.aderenza = k.ca;
        d.delta = k.phi;
        CalcProva c(nullptr, d);
        CasoCaricoLimite cc = caso(k.phi, 10, 10, 10000);   // Af = 100
        cc.beta = k.beta;
        cc.eta = k.eta;
        cc.HB = k.HB;
        RisulQuz r;
        EXPECT_EQ(c.caricoLimite(cc, r), -1) << k.testo;
        EXPECT_EQ(r.esitoCarLim, k.esito) << k.testo;
        EXPECT_DOUBLE_EQ(r.qlim, 0.001) << k.testo;
        ASSERT_NE(ui.ultimo(), nullptr);
        EXPECT_EQ(ui.ultimo()->testo, k.testo);
        if (k.esito == -2) {
            EXPECT_NEAR(r.phiCarLim, 15, 1e-12);
        }
    }
    EXPECT_EQ(ui.contaBox(), 5);
}

TEST(CaricoLimite, CasesThatWriteNothing)
{
    RegistratoreUtente ui;
    CalcProva hansen(nullptr, terreno(2));
    RisulQuz r;
    r.qamm = 77;
    EXPECT_EQ(hansen.caricoLimite(caso(0, 200, 200, 1000), r), -1);   // undrained, ca = 0
    EXPECT_EQ(ui.ultimo()->testo, "Col metodo utilizzato l'aderenza terreno-fondazione non può essere nulla");
    EXPECT_EQ(r.qamm, 77);
    EXPECT_EQ(r.esitoCarLim, 1);

    CasoCaricoLimite k = caso(30, 200, 200, 1000);
    k.Bp = -5;
    EXPECT_EQ(hansen.caricoLimite(k, r), -1);
    EXPECT_EQ(r.dimEffNegative, 1);
    EXPECT_DOUBLE_EQ(r.qlim, 0.001);
    EXPECT_EQ(ui.contaBox(), 2);
}

TEST(CaricoLimite, EnvelopeKeepsTheFirstOfEqualCasesAndTakesFailures)
{
    RisulQuz e, a, b;
    e.rapportoCarLim = 0;
    e.qamm = 1e10;
    a.esitoCarLim = b.esitoCarLim = 1;
    a.rapportoCarLim = b.rapportoCarLim = 0.5;
    a.qamm = b.qamm = 2.0;
    a.combCarLim = a.combQamm = 1;
    b.combCarLim = b.combQamm = 2;
    BaseCalc::aggiornaCaricoLimite(e, a);
    BaseCalc::aggiornaCaricoLimite(e, b);
    EXPECT_EQ(e.combCarLim, 1);
    EXPECT_EQ(e.combQamm, 1);

    b.qamm = 1.5;                      // smaller allowable pressure, same utilisation
    BaseCalc::aggiornaCaricoLimite(e, b);
    EXPECT_EQ(e.combQamm, 2);
    EXPECT_EQ(e.combCarLim, 1);

    RisulQuz f;
    f.esitoCarLim = -4;
    f.fattoriQ[3] = -0.2;
    f.combCarLim = 3;
    f.qamm = 9;
    BaseCalc::aggiornaCaricoLimite(e, f);
    EXPECT_EQ(e.esitoCarLim, -4);
    EXPECT_EQ(e.combCarLim, 3);
    EXPECT_EQ(e.qamm, 9);
    EXPECT_EQ(e.fattoriQ[3], -0.2);
}

// A refused case governs the envelope with its outcome and its values together: a later
// case that computes neither clears the refusal nor puts its outcome over the refused
// case's placeholders (qlim 0.001, factors 0).
TEST(CaricoLimite, ARefusalKeptInTheEnvelopeIsNotClearedByTheNextCase)
{
    RisulQuz e;
    e.azzera();
    RisulQuz rifiutato;
    rifiutato.azzera();
    rifiutato.esitoCarLim = -1;
    rifiutato.combCarLim = 1;
    rifiutato.qlim = 0.001;
    rifiutato.rapportoCarLim = 1e6;
    RisulQuz calcolato;
    calcolato.azzera();
    calcolato.esitoCarLim = 1;
    calcolato.combCarLim = 2;
    calcolato.qlim = 6.5;
    calcolato.rapportoCarLim = 2e6;   // even a worse ratio does not replace a refusal
    calcolato.fattoriC[0] = 30.14;
    BaseCalc::aggiornaCaricoLimite(e, rifiutato);
    BaseCalc::aggiornaCaricoLimite(e, calcolato);
    EXPECT_EQ(e.esitoCarLim, -1);
    EXPECT_EQ(e.combCarLim, 1);
    EXPECT_EQ(e.qlim, 0.001);
    EXPECT_EQ(e.fattoriC[0], 0);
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
        CalcProva c(nullptr, terreno(k.metodo));
        RisulQuz r;
        EXPECT_EQ(c.caricoLimite(caso(30, 200, 300, 100000), r), 1) << k.metodo;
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
        CalcProva c(nullptr, d);
        CasoCaricoLimite cl = caso(30, 200, 300, 100000);
        cl.coesione = 0.1;
        cl.HB = k.HB;
        RisulQuz r;
        EXPECT_EQ(c.caricoLimite(cl, r), 1) << k.metodo;
        EXPECT_NEAR(r.qlim, k.qlim, 1e-6) << k.metodo;
        EXPECT_NEAR(r.caricoLimite, k.qlim * 60000, 0.1) << k.metodo;
    }
}

TEST(CaricoLimite, MeyerhofLoadInclinedBeyondPhiLeavesNoGammaTerm)
{
    // alpha = atan(1) = 45° > phi = 30: igamma 0, not (1 - 45/30)² = 0.25.
    CalcProva c(nullptr, terreno(1));
    CasoCaricoLimite k = caso(30, 200, 200, 10000);
    k.HB = 10000;
    RisulQuz r;
    c.caricoLimite(k, r);
    EXPECT_EQ(r.fattoriGamma[3], 0.0);
    k.HB = 1000;   // alpha 5.71°: (1 - 5.71/30)²
    c.caricoLimite(k, r);
    EXPECT_NEAR(r.fattoriGamma[3], std::pow(1 - std::atan(0.1) * 180 / M_PI / 30, 2), 1e-12);
}

TEST(CaricoLimite, TerzaghiPassiveCoefficientAtTheDesignAngle)
{
    // gamma_phi 1.25: phi_d = atan(tan 30 / 1.25) = 24.79°, Kpgamma between 25.0 (20°) and
    // 35.0 (25°): 25 + 10 x 4.79/5.
    CalcProva c(nullptr, terreno(0));
    CasoCaricoLimite k = caso(30, 200, 200, 10000);
    k.gPhi = 1.25;
    RisulQuz r;
    c.caricoLimite(k, r);
    double phid = std::atan(std::tan(M_PI / 6) / 1.25) * 180 / M_PI;
    EXPECT_NEAR(r.kpGamma, 25 + 10 * (phid - 20) / 5, 1e-9);
}

TEST(CaricoLimite, NoEffectiveBaseIsRefusedNotANumber)
{
    CalcProva c(nullptr, terreno(2));
    for (double Bp : {0.0, -5.0}) {
        RegistratoreUtente ui;
        CasoCaricoLimite k = caso(30, 200, 200, 10000);
        k.Bp = Bp;
        RisulQuz r;
        EXPECT_EQ(c.caricoLimite(k, r), -1) << Bp;
        EXPECT_EQ(r.dimEffNegative, 1);
        EXPECT_TRUE(std::isfinite(r.qlim) && std::isfinite(r.qamm) && std::isfinite(r.rapportoCarLim));
        ASSERT_EQ(ui.contaBox(), 1);
        EXPECT_EQ(ui.ultimo()->testo, "Il calcolo del carico limite non è applicabile poiché B' o L' "
                                      "sono negativi (il momento agente è eccessivo)");
    }
}
