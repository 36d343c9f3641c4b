// The NTC shear of one combination, straight from its values: a 30 x 50 cm section with
// d = 46 cm, C25/30 (fck 25 MPa, fcd = 0.85 x 25 / 1.5 = 14.167 MPa) and B450C (fyd =
// fywd = 450 / 1.15 = 391.30 MPa). The engine works in kg and cm: 1 MPa = 1 / 0.0981
// kg/cm², 1 N = 1 / 9.81 kg.
#include "section_engine/taglio_ntc.h"

#include "materials/unita.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kgcm2 = 1 / 0.0981;   // per MPa
constexpr double kg = 1 / 9.81;        // per N

const GeometriaTaglio sezione{46, 30, 1500};

MaterialeTaglio c25b450()
{
    return {25 * kgcm2, 0.85 * 25 / 1.5 * kgcm2, 1.5, 450 / 1.15 * kgcm2, 450 / 1.15 * kgcm2};
}

// Four 16 mm bars in tension, As = 8.0425 cm².
ForzeTaglio forze(double vEd, double n = 0)
{
    return {vEd, n, 4 * std::numbers::pi * 1.6 * 1.6 / 4, false};
}

OpzioniTaglioNtc plinto()
{
    OpzioniTaglioNtc o;
    o.tipoElemento = TipoElemento::plinto;
    o.senzaArmatura = true;
    return o;
}

OpzioniTaglioNtc trave()
{
    OpzioniTaglioNtc o;
    o.tipoElemento = TipoElemento::trave;
    return o;
}

// NTC 2018 eq. 4.1.23, by hand in N and mm: rho_l = 804.25 / (300 x 460) = 0.0058279,
// k = 1 + sqrt(200 / 460) = 1.65938, v_min = 0.035 k^1.5 sqrt(25) = 0.374074 MPa;
// VRd,c1 = 0.18 x 1.65938 x (100 x 0.0058279 x 25)^(1/3) / 1.5 x 138000 = 67115.6 N =
// 6841.55 kg; VRd,c2 = 0.374074 x 138000 = 51622.2 N = 5262.20 kg. A footing below VRd,c
// needs nothing; above it the check goes on to the struts and the stirrups: VRd,max(2.5)
// = 0.9 x 460 x 300 x 0.5 x 14.167 x 2.5 / 7.25 = 303365 N = 30923.8 kg > VEd gives
// cot theta = 2.5, and eq. 4.1.27 asks Asw / s = 10000 x 9.81 / (0.9 x 460 x 391.30 x 2.5)
// = 0.24222 mm²/mm = 2.4222 cm²/m.
TEST(TaglioNtc, PlintoSenzaArmaturaFinoAVRdc)
{
    for (double vEd : {5000.0, 10000.0}) {
        SCOPED_TRACE(vEd);
        RisultatoTaglio r = taglioNtc(sezione, c25b450(), forze(vEd), plinto());
        ASSERT_TRUE(r.conVRdc);
        EXPECT_NEAR(r.cls.rhoL, 0.0058279, 1e-7);
        EXPECT_NEAR(r.cls.k, 1.659380, 1e-6);
        EXPECT_NEAR(r.cls.vMin, 0.374074 * kg, 1e-7);
        EXPECT_NEAR(r.cls.vRdc1, 6841.55, 0.01);
        EXPECT_NEAR(r.cls.vRdc2, 5262.20, 0.01);
        EXPECT_EQ(r.cls.vRdc, r.cls.vRdc1);
        EXPECT_EQ(r.delta, 1000);   // no axial force
        EXPECT_EQ(r.alfaC, 1);
        if (vEd < r.cls.vRdc) {
            EXPECT_FALSE(r.conBielle);
            EXPECT_EQ(r.vRdMax45, 0);
            EXPECT_EQ(r.armRich, 0);
        } else {
            ASSERT_TRUE(r.conBielle);
            EXPECT_NEAR(r.vRdMax25, 30923.76, 0.01);
            EXPECT_EQ(r.cotTheta, 2.5);
            EXPECT_NEAR(r.vRdMax, 30923.76, 0.01);
            EXPECT_NEAR(r.armStaffe, 2.42222, 1e-5);
            EXPECT_EQ(r.armRich, r.armStaffe);   // no minimum for a footing
        }
    }
}

// The resistance is the same whatever unit the report prints in: the technical units
// once took fck to MPa and the force back to kg with the rounded factors 0.1 and 0.1
// (VRd,c1 = 6841.55 kg above became 6754 kg, 1.3 % less).
TEST(TaglioNtc, LaResistenzaNonDipendeDalleUnitaDiStampa)
{
    const SistemaUnita unita = sistemaUnita;
    for (int s : {0, 1}) {
        SCOPED_TRACE(s);
        sistemaUnita = sistemaUnitaDaNumero(s);
        RisultatoTaglio r = taglioNtc(sezione, c25b450(), forze(5000), plinto());
        EXPECT_NEAR(r.cls.vRdc1, 6841.55, 0.01);
        EXPECT_NEAR(r.cls.vRdc2, 5262.20, 0.01);
        EXPECT_NEAR(r.cls.vMin, 0.374074 * kg, 1e-7);
    }
    sistemaUnita = unita;
}

// A shear that is not a number does not pass the struts: the section is not adequate.
TEST(TaglioNtc, UnTaglioNonNumericoNonPassaLeBielle)
{
    RisultatoTaglio r = taglioNtc(sezione, c25b450(), forze(std::nan("")), trave());
    EXPECT_FALSE(r.conBielle);
    EXPECT_EQ(r.armRich, 100);
}

// A beam with upright stirrups, NTC 2018 eq. 4.1.28: A = 0.9 d bw alpha_c nu fcd =
// 0.9 x 460 x 300 x 0.5 x 14.167 = 879750 N, VRd,max(1) = A / 2 = 44839.4 kg, VRd,max(2.5)
// = 30923.8 kg. Between them cot theta solves A cot / (1 + cot²) = VEd: for 40000 kg,
// A / VEd = 2.24197 and cot = (2.24197 + sqrt(2.24197² - 4)) / 2 = 1.627553, and eq.
// 4.1.27 asks 40000 x 9.81 / (0.9 x 460 x 391.30 x 1.627553) = 1.48826 mm²/mm. Below
// VRd,max(2.5) the beam minimum 1.5 bw = 4.5 cm²/m (NTC 2018 4.1.6.1.1) may govern; above
// VRd,max(1) the strut crushes at any angle.
TEST(TaglioNtc, TraveBielleEStaffe)
{
    struct Caso {
        double vEd, cotTheta, vRdMax, armCalc, armRich;
    };
    for (Caso c : {Caso{3000, 2.5, 30923.76, 0.72667, 4.5},
                   Caso{20000, 2.5, 30923.76, 4.84444, 4.84444},
                   Caso{40000, 1.627553, 40000, 14.8826, 14.8826}, Caso{50000, 0, 0, 100, 100}}) {
        SCOPED_TRACE(c.vEd);
        RisultatoTaglio r = taglioNtc(sezione, c25b450(), forze(c.vEd), trave());
        EXPECT_FALSE(r.conVRdc);
        EXPECT_NEAR(r.vRdMax45, 44839.45, 0.01);
        EXPECT_NEAR(r.armCalc, c.armCalc, 1e-4);
        EXPECT_NEAR(r.armRich, c.armRich, 1e-4);
        EXPECT_EQ(r.conBielle, c.cotTheta > 0);
        EXPECT_NEAR(r.vRdMax, c.vRdMax, 0.01);
        if (r.conBielle) {
            EXPECT_NEAR(r.cotTheta, c.cotTheta, 1e-6);
        }
    }
}

// NTC 2018 eq. 4.1.27 for the given stirrups: two 8 mm legs every 20 cm are Asw / s =
// 100.53 / 200 mm²/mm, VRsd = 0.9 x 460 x 0.50265 x 391.30 x 2.5 = 203575 N = 20751.8 kg;
// at the beam's seismic 45-degree strut the same stirrups give 2.5 times less.
TEST(TaglioNtc, ResistenzaDelleStaffeDate)
{
    for (bool bielle45 : {false, true}) {
        SCOPED_TRACE(bielle45);
        OpzioniTaglioNtc o = trave();
        o.bielle45 = bielle45;
        o.resistenzaDate = true;
        o.date.diamStaffe = 8;
        o.date.passoStaffe = 20;
        o.date.nBracciStaffe = 2;
        RisultatoTaglio r = taglioNtc(sezione, c25b450(), forze(10000), o);
        ASSERT_TRUE(r.conResistenzaDate);
        EXPECT_EQ(r.cotTheta, bielle45 ? 1.0 : 2.5);
        EXPECT_NEAR(r.vRdStaffe, 20751.80 / (bielle45 ? 2.5 : 1), 0.01);
        EXPECT_EQ(r.vRdPiegati, 0);   // no bent bars given
    }
}

// NTC 2018 4.1.2.3.5.2 (EN 1992-1-1 6.2.3(3)): N = -30000 kg on 1500 cm² is s_cp = 20
// kg/cm² = 1.962 MPa, below 0.25 fcd, so alpha_c = 1 + 1.962 / 14.1667 = 1.138494 raises
// VRd,max(1) to 44839.45 x 1.138494 = 51049.45 kg; EN 1992-1-1 eq. 6.6N takes nu1 = 0.6 (1
// - 25 / 250) = 0.54 in place of 0.5.
// alpha_c follows the stress as it is, not the 0.2 fcd cap of VRd,c (6.2.2(1)): with fcd
// = 144.4105 kg/cm² on 1500 cm², s_cp = 0.4 fcd (N = -86646.3 kg) gives 1.25, 0.6 fcd
// gives 2.5 (1 - 0.6) = 1.0 and 0.9 fcd 2.5 (1 - 0.9) = 0.25, so VRd,max(1) = 44839.45
// alpha_c; the s_cp kept for VRd,c stays 0.2 fcd = 28.8821 kg/cm².
TEST(TaglioNtc, CompressioneEEurocodice)
{
    struct Caso {
        double n;
        bool eurocodice;
        double scp, alfaC, vRdMax45;
    };
    const double fcd = 0.85 * 25 / 1.5 * kgcm2;
    for (Caso c : {Caso{-30000, false, 20, 1.138494, 51049.45}, Caso{0, true, 0, 1, 48426.61},
                   Caso{-0.4 * fcd * 1500, false, 0.2 * fcd, 1.25, 56049.31},
                   Caso{-0.6 * fcd * 1500, false, 0.2 * fcd, 1.0, 44839.45},
                   Caso{-0.9 * fcd * 1500, false, 0.2 * fcd, 0.25, 11209.86}}) {
        SCOPED_TRACE(c.n);
        OpzioniTaglioNtc o = trave();
        o.eurocodice = c.eurocodice;
        RisultatoTaglio r = taglioNtc(sezione, c25b450(), forze(3000, c.n), o);
        EXPECT_NEAR(r.scp, c.scp, 1e-9);
        EXPECT_NEAR(r.alfaC, c.alfaC, 1e-5);
        EXPECT_NEAR(r.vRdMax45, c.vRdMax45, 0.01);
    }
}

// An axial tension lowers VRd,c (EN 1992-1-1 6.2.2(1), sigma_cp = NEd / Ac < 0): N = 15 t
// on 1500 cm² gives sigma_cp = -10 kg/cm² = -0.981 MPa, 0.15 sigma_cp bw d = -0.15 x 0.981
// x 138000 = -20306.7 N; VRd,c1 = 67115.6 - 20306.7 = 46808.9 N = 4771.55 kg, VRd,c2 =
// 51622.2 - 20306.7 = 31315.5 N. At N = 100 t (-6.54 MPa, -135378 N) both fall below zero:
// no resistance. The struts keep alpha_c = 1.
TEST(TaglioNtc, UnaTrazioneAbbassaVRdc)
{
    RisultatoTaglio r = taglioNtc(sezione, c25b450(), forze(3000, 15000), plinto());
    ASSERT_TRUE(r.conVRdc);
    EXPECT_NEAR(r.scp, -10, 1e-12);
    EXPECT_NEAR(r.alfaC, 1, 1e-12);
    EXPECT_NEAR(r.cls.vRdc1, 46808.9 * kg, 0.02);
    EXPECT_NEAR(r.cls.vRdc2, 31315.5 * kg, 0.02);
    EXPECT_NEAR(r.cls.vRdc, 4771.55, 0.02);
    const RisultatoTaglio t = taglioNtc(sezione, c25b450(), forze(3000, 100000), plinto());
    EXPECT_LT(t.cls.vRdc1, 0);
    EXPECT_EQ(t.cls.vRdc, 0);
}

// The record keeps a step's values from the last combination that reached it: a crushed
// strut leaves VRd,max(2.5) and cot theta of the combination before.
TEST(TaglioNtc, UnPassoNonRaggiuntoTieneIValoriPrecedenti)
{
    RisultatoTaglio ultimo;
    aggiornaTaglio(ultimo, taglioNtc(sezione, c25b450(), forze(40000), trave()));
    const double cot = ultimo.cotTheta;
    aggiornaTaglio(ultimo, taglioNtc(sezione, c25b450(), forze(60000, -30000), trave()));
    EXPECT_EQ(ultimo.cotTheta, cot);
    EXPECT_NEAR(ultimo.vRdMax25, 30923.76, 0.01);
    EXPECT_EQ(ultimo.vRdMax, 0);        // this combination's own: no strut angle
    EXPECT_EQ(ultimo.armRich, 100);
    EXPECT_NEAR(ultimo.scp, 20, 1e-9);  // and its own axial stress
    EXPECT_FALSE(ultimo.conVRdc);
}

} // namespace
