/*
 * Pins the concrete and reinforcing steel formulas to worked values under Italian and foreign
 * codes. Tests whose result depends on units first create a UnitaProva, which sets the system (1
 * technical, 0 SI) until its scope ends; stresses come back in kg/cm² either way. Some tests call
 * one formula at a time, while others fill a parameter struct and pass it to calcolaDaNormativa or
 * calcParAcciaioDaNorma, which complete it from the inputs already there. A RegistratoreUtente
 * created before the calls collects the messages raised for unsupported codes and types.
 */
#include "materials/formule_materiali.h"
#include "platform/interfaccia_utente.h"
#include "unita_prova.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Sets the inputs the code calculations start from. The cube strength of the class goes into both
// rck and rcm, and calcRckDaClasse depends on the current unit system, so the caller's UnitaProva
// must exist first: 2530 gives 300 in technical units but about 305.81 in SI.
ParametriCls cls(int classe, double gammaC = 1.5)
{
    ParametriCls p;
    p.codiceClasseCls = classe;
    p.rck = p.rcm = calcRckDaClasse(classe);
    p.gammaC = gammaC;
    p.alfaCC = 0.85;
    p.tipoAcciaioBarre = acciaio::b450c;
    p.fyk = 4500;
    return p;
}
}

TEST(Formule, ConcreteClassesInBothUnitSystems)
{
    {
        // The class number packs two strengths in MPa, cylinder then cube: 2530 is 25 and 30.
        // Technical units multiply by a round 10, hence 250 and 300. The inner block ends this
        // setting before the SI one begins.
        UnitaProva u(1);
        EXPECT_EQ(calcFckDaClasse(2530), 250);
        EXPECT_EQ(calcRckDaClasse(2530), 300);
        EXPECT_EQ(creaNomeClasseCls(2530), "C25/30");
    }
    UnitaProva u(0);
    // SI uses the exact factor: 25 x 10.19367991845056 = 254.84. The name must not change with the
    // units.
    EXPECT_DOUBLE_EQ(calcFckDaClasse(2530), 254.84199796126398);
    EXPECT_DOUBLE_EQ(calcRckDaClasse(2530), 305.8103975535168);
    EXPECT_EQ(creaNomeClasseCls(2530), "C25/30");
}

TEST(Formule, AllowableStressesOfThe1996Code)
{
    UnitaProva u(1);
    // At a cube strength of 300 the 1996 values equal 60 + 150 / 4 = 97.5, 4 + 150 / 75 = 6 and 14
    // + 150 / 35 = 18.29, where 150 is 300 - 150. The later codes give plain fractions instead:
    // 300 / 3.2 = 93.75 and 300 / 12 = 25.
    EXPECT_DOUBLE_EQ(calcTensCls(300, normativa::dm1996), 97.5);
    EXPECT_DOUBLE_EQ(calcTauC0(300, 0, normativa::dm1996), 6.0);
    EXPECT_DOUBLE_EQ(calcTauC1(300, normativa::dm1996), 18.285714285714285);
    EXPECT_DOUBLE_EQ(calcTensCls(300, normativa::ntc2008), 93.75);
    EXPECT_DOUBLE_EQ(calcTauC1(300, normativa::ntc2018), 25);
}

TEST(Formule, AllowableSteelStress)
{
    UnitaProva u(1);
    // The concrete strength picks the divisor, and 250 itself belongs to the upper range: 4400 /
    // 1.6 = 2750, while at 249 it is 4400 / 2.4 = 1833.33.
    EXPECT_DOUBLE_EQ(calcTensAcc(acciaio::feb44k, 4400, 250, normativa::nt2005), 2750);
    EXPECT_NEAR(calcTensAcc(acciaio::feb44k, 4400, 249, normativa::nt2005), 1833.33, 0.01);
    struct Caso { int tipo; double tecnica, si; };
    // The yield strength passed is 0, so these results can come only from the steel type.
    for (Caso c : {Caso{0, 1200, 115}, Caso{1, 1600, 155}, Caso{2, 2200, 215}, Caso{5, 2600, 255}}) {
        EXPECT_EQ(calcTensAcc(c.tipo, 0, 300, normativa::ntc2008), c.tecnica);
        // Nested on purpose: it ends with each pass, so the next technical value is again computed
        // under the outer setting.
        UnitaProva si(0);
        EXPECT_DOUBLE_EQ(calcTensAcc(c.tipo, 0, 300, normativa::dm1996), c.si * 10.19367991845056);
    }
}

TEST(Formule, UnknownCodesAndTypesReportAndGiveZero)
{
    UnitaProva u(1);
    RegistratoreUtente ui;
    EXPECT_EQ(calcTensCls(300, normativa::eurocodici), 0);
    // One call with an unsupported code reports twice here; each later failing call in this test
    // adds one message, which is how the total reaches 6.
    EXPECT_EQ(ui.contaSegnalazioni(), 2);
    EXPECT_EQ(calcTauC0(300, 20, Normativa(50)), 0);
    EXPECT_EQ(ui.contaSegnalazioni(), 3);
    EXPECT_EQ(ui.ultimo()->testo, "calcTauC0() 2");
    EXPECT_EQ(calcTensAcc(acciaio::utente, 4000, 300, normativa::ntc2008), 0);
    EXPECT_EQ(ui.ultimo()->testo, "calcTensAcc() 2");
    EXPECT_EQ(calcFykDaTipoAcc(acciaio::utente), 0);
    EXPECT_EQ(ui.ultimo()->testo, "calcFykDaTipoAcc() 2");

    ParametriCls p = cls(2530);
    // A marker value: if it is still -1 afterwards, the unsupported code left the modulus
    // unwritten.
    p.moduloE = -1;
    calcolaDaNormativa(normativa::eurocodici, p);
    EXPECT_EQ(p.moduloE, -1);
    EXPECT_EQ(p.fck, 0);
    EXPECT_EQ(ui.ultimo()->testo, "calcolaDaNormativa()");
    EXPECT_EQ(ui.contaSegnalazioni(), 6);
}

TEST(Formule, BondStressByCode)
{
    // The last argument asks for improved bond: 3 x 6 = 18 with it, 1.5 x 6 = 9 without. Under the
    // 1996 code the allowable steel stress must also be high enough, so 1200 gives 9 even with the
    // flag set, whereas ntc2008 goes by the flag alone.
    EXPECT_EQ(calcTauB(2600, 6, normativa::dm1996, 1), 18);
    // The same improved-bond steels by their SI allowable stresses, 255 and 215 N/mm²
    // (D.M. 14/2/1992 5.3.3: τb = 3 τc0 for improved bond).
    EXPECT_EQ(calcTauB(255 * 10.19367991845056, 6, normativa::dm1996, 1), 18);
    EXPECT_EQ(calcTauB(215 * 10.19367991845056, 6, normativa::dm1996, 1), 18);
    EXPECT_EQ(calcTauB(115 * 10.19367991845056, 6, normativa::dm1996, 1), 9);
    EXPECT_EQ(calcTauB(1200, 6, normativa::dm1996, 1), 9);
    EXPECT_EQ(calcTauB(2200, 6, normativa::dm1996, 0), 9);
    EXPECT_EQ(calcTauB(1200, 6, normativa::ntc2008, 1), 18);
    EXPECT_EQ(calcTauB(1200, 6, normativa::ntc2008, 0), 9);
    RegistratoreUtente ui;
    // An unsupported code falls back to the lower, plain-bar value.
    EXPECT_EQ(calcTauB(1200, 6, normativa::eurocodici, 1), 9);
    EXPECT_EQ(ui.contaSegnalazioni(), 0);   // reported only while calculations are traced
}

// ACI 318M-08 10.2.7.3: beta1 = 0.85 up to 28 MPa (CIRSOC 201-05: 30 MPa), 0.05 less per
// 7 MPa above, at least 0.65; f'c taken by the exact factor, the same in both unit systems
// (the rounded 10 kg/cm² per MPa of the Italian edition's technical units made 28 MPa into
// 28.54 and beta1 0.8461).
TEST(Formule, Beta1OfTheAciCodes)
{
    struct Caso {
        double fc;
        Normativa codice;
        double atteso;
    };
    // The 60 MPa row tests the floor: 0.85 - 0.05 x 32 / 7 = 0.621 is raised to 0.65. At 35 MPa
    // the two thresholds part: 0.85 - 0.05 x 7 / 7 = 0.8 against 0.85 - 0.05 x 5 / 7 = 0.8143.
    const Caso casi[] = {{35, normativa::aci318_08, 0.8},
                         {28, normativa::aci318_08, 0.85},
                         {60, normativa::aci318_08, 0.65},
                         {30, normativa::cirsoc201, 0.85},
                         {35, normativa::cirsoc201, 0.8142857142857143}};
    for (int unita : {0, 1}) {
        UnitaProva u(unita);
        for (const Caso& c : casi)
            EXPECT_NEAR(calcBeta1ACI(convMpaKgcm2Esatta(c.fc), c.codice), c.atteso, 1e-12) << unita << " " << c.fc;
    }
}

// ACI 318M-08 8.6.1: lambda = fct / (0.56 sqrt(f'c)) at most 1 when fct is specified, with
// f'c uncapped (f'c = 100 MPa: 3.0 / 5.6); ACI 318M-05 11.2.1.1 (105, and CIRSOC 201-05
// and NCh 430 that adopt it): 1.8 fct in place of sqrt(f'c), lambda = 1.8 fct / sqrt(f'c)
// at most 1 (2.0 MPa on 28: 3.6 / 5.291503 = 0.680336); else the lambda given, 1 when none is.
TEST(Formule, LambdaOfTheAciCodes)
{
    const double k = 10.19367991845056;   // kg/cm² per MPa
    struct Caso {
        bool daFct;
        double fct, fc, dato;
        Normativa codice;
        double atteso;
    };
    // Rows that give fct also carry a lambda that has to be ignored. Two of them reach the cap:
    // 4.0 / (0.56 x 5.2915) = 1.35 and 1.8 x 3.0 / 5.2915 = 1.02 both become 1.
    const Caso casi[] = {
        {true, 2.0, 28, 0.85, normativa::aci318_08, 2.0 / (0.56 * std::sqrt(28.0))},
        {true, 3.0, 100, 1, normativa::aci318_08, 3.0 / 5.6},
        {true, 4.0, 28, 0.5, normativa::aci318_08, 1.0},
        {true, 2.0, 28, 0.85, normativa::aci318_05, 3.6 / std::sqrt(28.0)},
        {true, 2.0, 28, 0.85, normativa::nch430, 3.6 / std::sqrt(28.0)},
        {true, 3.0, 28, 0.85, normativa::cirsoc201, 1.0},
        {false, 2.0, 28, 0.85, normativa::aci318_08, 0.85},
        {false, 2.0, 28, 0, normativa::aci318_05, 1.0},
    };
    for (const Caso& c : casi)
        EXPECT_NEAR(calcLambdaACI(c.daFct, c.fct * k, c.fc * k, c.dato, c.codice), c.atteso, 1e-12)
            << c.fct << " " << c.fc << " " << c.codice.numero();
}

TEST(Formule, The1996CodeInTechnicalUnits)
{
    UnitaProva u(1);
    ParametriCls p = cls(2530, 0.05);   // an unusable factor is taken as 1.6
    calcolaDaNormativa(normativa::dm1996, p);
    // The cylinder strength is 0.83 x 300 = 249, not the 250 of the class name, and the design
    // strength follows from it: 249 / 1.6 = 155.625.
    EXPECT_DOUBLE_EQ(p.fck, 249);
    // 18000 x sqrt(300), with the cube strength in kg/cm².
    EXPECT_NEAR(p.moduloE, 311769.14536, 1e-4);
    EXPECT_DOUBLE_EQ(p.fcd, 155.625);
    EXPECT_NEAR(p.fctm, 25.99214753, 1e-7);
    EXPECT_NEAR(p.fctk, 0.7 * 25.99214753, 1e-7);
    EXPECT_DOUBLE_EQ(p.f2, 0.85 * 155.625);
    EXPECT_DOUBLE_EQ(p.tensAmmCls, 97.5);
    EXPECT_DOUBLE_EQ(p.tauC0, 6.0);
    EXPECT_DOUBLE_EQ(p.tensAmmAcc, 2600);
    EXPECT_EQ(p.fcm, 0);   // not a value of this code
}

TEST(Formule, HighStrengthClassesOfTheNtc)
{
    UnitaProva u(1);
    ParametriCls normale = cls(5060);
    // Cube strength 600 gives fck = 498 and fcm = 498 + 80 = 578. That is 49.8 MPa, still under
    // 50, so the ordinary strains and the 2/3 power law for fctm apply.
    calcolaDaNormativa(normativa::ntc2008, normale);
    EXPECT_EQ(normale.epsCu, 0.0035);
    EXPECT_EQ(normale.epsC2, 0.002);
    EXPECT_DOUBLE_EQ(normale.fcm, 578);
    EXPECT_NEAR(normale.fctm, 10 * 0.3 * std::pow(49.8, 2.0 / 3.0), 1e-9);

    ParametriCls alta = cls(5567);
    calcolaDaNormativa(normativa::ntc2008, alta);
    EXPECT_DOUBLE_EQ(alta.fck, 556.1);
    EXPECT_DOUBLE_EQ(alta.fcm, 636.1);
    // With fck = 0.83 x 670 = 556.1, or 55.61 MPa, the strains vary with strength: 0.0026 + 0.035
    // x 0.3439^4 = 0.00309 and 0.002 + 0.000085 x 5.61^0.53 = 0.00221.
    EXPECT_NEAR(alta.epsCu, 0.003089549653641443, 1e-15);
    EXPECT_NEAR(alta.epsC2, 0.0022120162956186474, 1e-15);
    // 2.12 ln(1 + fcm/10) with fcm = 63.61 MPa
    EXPECT_NEAR(alta.fctm, 42.31935081322327, 1e-9);
}

TEST(Formule, ForeignCodesNearTheHighStrengthThreshold)
{
    UnitaProva u(1);
    ParametriCls p = cls(2530);
    // The foreign codes take fck as an input, so it is set before the call.
    p.fck = 505;   // 49.5 MPa: past the threshold, below 50 MPa
    calcolaDaNormativa(normativa::aci318_08, p);
    // A fractional power of 49.5 - 50 would be NaN, so between the threshold and 50 MPa the strain
    // has to stay at 0.002.
    EXPECT_DOUBLE_EQ(p.epsC2, 0.002);
    EXPECT_FALSE(std::isnan(p.epsCu));
    EXPECT_DOUBLE_EQ(p.fcd, 0.85 * 505);
    EXPECT_DOUBLE_EQ(p.tensAmmAcc, 4500);

    ParametriCls q = cls(2530);
    q.fck = 300;
    calcolaDaNormativa(normativa::aci318_08, q);
    EXPECT_EQ(q.epsCu, 0.003);
    EXPECT_EQ(q.espParabola, 2.0);
    EXPECT_DOUBLE_EQ(q.moduloE, 10.19367991845056 * 4700 * std::sqrt(300 * 0.0981));
}

TEST(Formule, SteelParametersAndPartialFactor)
{
    UnitaProva u(1);
    // 0.05 and 6.0 are unusable factors and become 1.15, while 1.0 is a legitimate value and is
    // kept.
    for (double gamma : {0.05, 6.0, 1.0}) {
        ParametriAcciaio p;
        p.tipoAcciaioBarre = acciaio::feb44k;
        p.tipoAcciaioStaffe = acciaio::feb38k;
        p.gammaS = gamma;
        p.rck = 300;
        calcParAcciaioDaNorma(normativa::ntc2008, p);
        double g = gamma == 1.0 ? 1.0 : 1.15;
        EXPECT_DOUBLE_EQ(p.fyd, 4400 / g);
        EXPECT_DOUBLE_EQ(p.fyds, 3800 / g);
        EXPECT_EQ(p.es, 2100000);
        EXPECT_EQ(p.epsSu, 0.01);
        EXPECT_EQ(p.tensAmmAccPiegati, 2200);
    }
    ParametriAcciaio c;
    c.tipoAcciaioBarre = acciaio::b450c;
    c.tipoAcciaioStaffe = acciaio::b450c;
    c.gammaS = 1.15;
    calcParAcciaioDaNorma(normativa::ntc2018, c);
    // The design limit is 0.9 of the 0.075 characteristic strain.
    EXPECT_EQ(c.epsSu, 0.0675);
    EXPECT_EQ(c.coeffK, 1.15);
    EXPECT_DOUBLE_EQ(c.fyk, 450 * 10.19367991845056);

    // Copied from the filled struct so that a field the next call leaves alone still shows the
    // earlier value.
    ParametriAcciaio e = c;
    e.tipoAcciaioBarre = acciaio::grado60;
    calcParAcciaioDaNorma(normativa::aci318_08, e);
    EXPECT_DOUBLE_EQ(e.coeffK, 620.0 / 420.0);
    EXPECT_EQ(e.epsSu, 0.09);
    EXPECT_DOUBLE_EQ(e.es, 200000 * 10.19367991845056);
    EXPECT_EQ(e.fyk, c.fyk);   // not written by the foreign codes
}

TEST(Formule, SteelStrengthsAndNames)
{
    UnitaProva u(1);
    EXPECT_EQ(calcFykDaTipoAcc(acciaio::feb22k), 2200);
    EXPECT_DOUBLE_EQ(calcFykDaTipoAcc(acciaio::adn420), 420 * 10.19367991845056);
    // Type 100 shows the user's name, or the yield strength when that name is empty.
    EXPECT_EQ(creaNomeAcciaio(100, "", 4500), "fy=4500.00 Kg/cm²");
    EXPECT_EQ(creaNomeAcciaio(100, "Mio", 4500), "Mio");
    EXPECT_EQ(creaNomeAcciaio(acciaio::grado75, "", 0), "Grado 75 [520]");
    EXPECT_EQ(creaNomeAcciaio(acciaio::a6342h, "", 0), "A63-42H");
    UnitaProva si(0);
    EXPECT_DOUBLE_EQ(calcFykDaTipoAcc(acciaio::feb22k), 215 * 10.19367991845056);
    // The display factor is the rounded 0.0981: 1000 becomes 98.10, where the exact factor would
    // print 98.07.
    EXPECT_EQ(creaNomeAcciaio(100, "", 1000), "fy=98.10 N/mm²");
}

TEST(Formule, YieldStrainAndBasicShearStrength)
{
    // Codes 0, 1 and 2 give a fixed 0.002 whatever the steel type, while code 108 computes 5000 /
    // 2e6 = 0.0025 for the same bar.
    EXPECT_EQ(calcDeformSnervamento(21, 0, 2e6, 5000), 0.002);
    EXPECT_EQ(calcDeformSnervamento(43, 1, 2e6, 5000), 0.002);
    EXPECT_EQ(calcDeformSnervamento(62, 2, 2e6, 5000), 0.002);
    EXPECT_EQ(calcDeformSnervamento(21, 108, 2e6, 5000), 0.0025);
    UnitaProva u(1);
    // The strength is turned into MPa for the power law and the result back: 250 / 10 = 25, then x
    // 10.
    EXPECT_NEAR(calcTauRd(250), 10 * std::pow(25, 2.0 / 3.0) / 28, 1e-12);
}
