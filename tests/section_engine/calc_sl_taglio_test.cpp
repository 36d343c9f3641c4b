#include "section_engine/calc_sl.h"

#include "materials/unita.h"
#include "platform/interfaccia_utente.h"
#include "motore_prova.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using std::numbers::pi;

namespace {

// A D.M. 1996 material in round figures: fcd 130, fctd 12, FeB44k fyd = 4400 / 1.15.
void materialeDM96(MaterialeSezione& m)
{
    m.fck = 250;
    m.fcd = m.fcdDominio = 130;
    m.fctd = 12;
    m.fyk = 4400;
    m.fyd = m.fywd = 3826.09;
    m.esAcciaio = 2060000;
    m.epsUd = 0.01;
}

// The 30 x 50 footing strip with 4 bars of 16 mm on each long face (d = 46, bw = 30).
void striscia(SezioneProva& s, int codice)
{
    s.rettangolo(30, 50);
    materialeDM96(s.mat);
    s.opz.codiceNormativa = Normativa(codice);
    for (double y : {-21.0, 21.0})
        for (double x : {-11.0, -11.0 / 3, 11.0 / 3, 11.0})
            s.ferro(x, y, 16);
}

// D.M. 1996 4.2.2.2, worked by hand with As = 4 x 2.0106 = 8.0425 cm², N = 0 (delta 1):
// rho_l = 8.0425 / (30 x 46) = 0.0058279, r = 1.6 - 0.46 = 1.14,
// VRd1 = (1 + 50 rho_l) 0.25 fctd bw d r = 1.29140 x 0.25 x 12 x 1380 x 1.14 = 6094.86 kg.
// Above it: Vcd = 0.6 fctd bw d = 9936 kg, Vwd = max(10000 - 9936, 0.5 x 10000) = 5000 kg,
// bent bars at 45 degrees 100 Vwd / (0.9 d 0.8 fyd sqrt 2) + 0.01 = 2.80003 cm²/m, and the
// largest spacing of two 10 mm legs 100 x 2 x 0.7854 / 2.80003 = 56.099 cm.
TEST(CalcSlTaglio, StrisciaDM96ENtc2005)
{
    for (int codice : {0, 1}) {
        SCOPED_TRACE(codice);
        RegistratoreUtente ui;
        SezioneProva s;
        striscia(s, codice);
        s.combinazione(0, 1000000, 0, 0, 5000);
        s.combinazione(0, 1000000, 0, 0, 10000);
        const EsitoSezione v = verificaComeValore(s);
        ASSERT_EQ(v.esito, 1);
        const RisulSez2& r = v.risultati;
        EXPECT_EQ(ui.contaBox(), 0);
        EXPECT_EQ(r.esitoTaglio, 1);
        EXPECT_EQ(r.esitoArmaturaTaglio, 3);
        EXPECT_EQ(r.combTaglio, 2);
        EXPECT_NEAR(r.taglio.taglioRd1, 6094.86, 0.01);   // VRd1 of the governing one
        EXPECT_NEAR(r.taglio.coeffR, 1.14, 1e-12);     // r
        EXPECT_NEAR(r.taglio.taglioRd2, 0.30 * 130 * 1380, 1e-6);   // VRd2
        EXPECT_NEAR(r.taglio.taglioCls, 9936, 1e-6);      // Vcd
        EXPECT_NEAR(r.taglio.armTaglioRich, 2.80003, 1e-5);   // armTaglioRich
        EXPECT_NEAR(r.passoStaffeMax, 56.0992, 1e-3);   // passoStaffeMax
    }
}

TEST(CalcSlTaglio, StrisciaDM96SenzaArmatura)
{
    SezioneProva s;
    striscia(s, 0);
    s.combinazione(0, 1000000, 0, 0, 6000);   // just below VRd1 = 6094.86
    const EsitoSezione v = verificaComeValore(s);
    ASSERT_EQ(v.esito, 1);
    EXPECT_EQ(v.risultati.esitoArmaturaTaglio, 2);
    EXPECT_EQ(v.risultati.esitoTaglio, 1);
    EXPECT_EQ(v.risultati.passoStaffeMax, 50.0);
}

// With compression the decompression moment raises delta: a 30 x 50 section of concrete
// alone (bars aside) decompresses at M0 = N h / 6 = 20000 x 50 / 6; the bars move it a
// little, so delta = 1 + M0 / M lies just around 1 + 166667 / 500000.
TEST(CalcSlTaglio, MomentoDiDecompressione)
{
    SezioneProva s;
    striscia(s, 0);
    s.combinazione(-20000, 500000, 0, 0, 3000);
    auto c = creaMotore(s);
    double m0 = c->calcMomentoDecompressione(-20000, 500000, 0);
    // Uncracked homogenised section: A = 1500 + 15 x 16.085 = 1741.3 cm², I = 312500 +
    // 15 x 16.085 x 21² = 418900 cm⁴, so M0 = N I / (A 25) = 192 450 kg cm.
    EXPECT_NEAR(m0, 20000 * 418900.6 / (1741.27 * 25), 150);
}

TEST(CalcSlTaglio, FootingNtc2008SenzaArmaturaHaPasso50)
{
    SezioneProva s;
    s.rettangolo(30, 50);
    s.materialeNtc2008();
    for (double y : {-21.0, 21.0})
        for (double x : {-11.0, 11.0})
            s.ferro(x, y, 16);
    s.combinazione(0, 1000000, 0, 0, 3000);
    const EsitoSezione v = verificaComeValore(s);
    ASSERT_EQ(v.esito, 1);
    EXPECT_EQ(v.risultati.esitoArmaturaTaglio, 2);
    EXPECT_EQ(v.risultati.passoStaffeMax, 50.0);   // passoStaffeMax
}

// EN 1992-1-1 6.2.3 for the Eurocodes: with the bent bars at 45 degrees VRd,max(45) =
// 0.9 d bw nu1 fcd (cot 45 + cot 45) / 2 with nu1 = 0.6 (1 - 25 / 250) = 0.54, and a real
// outcome, not an internal error.
TEST(CalcSlTaglio, StrisciaEurocodice)
{
    RegistratoreUtente ui;
    SezioneProva s;
    striscia(s, 35);
    s.materialeNtc2008();
    s.combinazione(0, 1000000, 0, 0, 12000);
    const EsitoSezione v = verificaComeValore(s);
    ASSERT_EQ(v.esito, 1);
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_EQ(v.risultati.esitoTaglio, 1);
    EXPECT_EQ(v.risultati.esitoArmaturaTaglio, 3);
    EXPECT_NEAR(v.risultati.taglio.taglioRd2, 0.9 * 46 * 30 * 0.54 * s.mat.fcd, 1e-6);
    EXPECT_DOUBLE_EQ(v.risultati.taglio.cotThetaTaglio, 2.5);
}

// The strip as a beam with two-legged upright stirrups.
void traveConStaffe(SezioneProva& s, int codice)
{
    striscia(s, codice);
    s.opz.tipoElemento = TipoElemento::trave;
    s.opz.consentiSenzaArmTaglio = 0;
    s.opz.conStaffe = 1;
    s.opz.conPiegati = 0;
    s.opz.nBracciStaffe = 2;
}

// D.M. 1996 5.3.2: a beam's stirrups at least 0.10 (1 + 0.15 d / bw) bw = 0.1 x 1.23 x 30 =
// 3.69 cm²/m, above 100 x 0.5 VEd / (0.9 d fywd) + 0.01 = 0.957 cm²/m for VEd = 3 t.
TEST(CalcSlTaglio, TraveDM96MinimoDiStaffe)
{
    SezioneProva s;
    traveConStaffe(s, 0);
    s.combinazione(0, 1000000, 0, 0, 3000);
    const EsitoSezione v = verificaComeValore(s);
    ASSERT_EQ(v.esito, 1);
    EXPECT_NEAR(v.risultati.taglio.armTaglioCalc, 0.95697, 1e-5);
    EXPECT_NEAR(v.risultati.taglio.armTaglioRich, 3.69, 1e-9);
}

// ACI 318 11.2.1.1 with f'c = 25 MPa: Vc = 0.17 sqrt(f'c) bw d = 0.17 x 5 x 138000 N =
// 11957.2 kg; no shear reinforcement up to 0.5 phi Vc = 4483.9 kg.
TEST(CalcSlTaglio, Aci318SenzaArmaturaFinoAMetaPhiVc)
{
    struct Caso {
        double vEd;
        int senza;
    };
    for (Caso k : {Caso{4400, 1}, Caso{4600, 0}}) {
        SCOPED_TRACE(k.vEd);
        SezioneProva s;
        striscia(s, 108);
        s.mat.fck = 25 / 0.0981;
        s.opz.tipoElemento = TipoElemento::trave;
        s.opz.consentiSenzaArmTaglio = 0;
        s.combinazione(0, 1000000, 0, 0, k.vEd);
        const EsitoSezione v = verificaComeValore(s);
        ASSERT_EQ(v.esito, 1);
        EXPECT_NEAR(v.risultati.taglio.taglioCls, 11957.19, 0.01);
        EXPECT_EQ(v.ultimi.taglio.aci.senzaStaffe, k.senza != 0);
        EXPECT_EQ(v.risultati.torsione.senzaStaffe, k.senza);   // senzaStaffe
        EXPECT_EQ(v.risultati.taglio.armTaglioRich, 0);
        EXPECT_EQ(v.risultati.esitoTaglio, 1);
    }
}

// NTC 2008 7.4.4.1.2.2: a class A beam whose shear reverses (ratio -25 / 30 < -0.5) beyond
// (2 - 0.8333) fctd bw d needs diagonal bars of sqrt 2 VEd / fyd.
TEST(CalcSlTaglio, InversioneDelTaglioInTraveSismica)
{
    SezioneProva s;
    striscia(s, 2);
    s.materialeNtc2008();
    s.opz.tipoElemento = TipoElemento::trave;
    s.opz.zonaSismica = 1;
    s.opz.classeDuttilita = ClasseDuttilita::alta;
    s.opz.modoStaffe = ModoStaffe::sismiche;
    auto c = creaMotore(s);
    RisulSez2& r = s.risul;
    r.taglioMinimo = -30000;
    r.taglioMassimo = 25000;
    r.taglioMassimoModulo = 30000;
    r.larghezzaTaglio = 30;
    r.altezzaUtileTaglio = 46;
    c->verifInversioneTaglio();
    EXPECT_EQ(r.taglioMassimo, -30000);   // the larger magnitude
    EXPECT_NEAR(r.rapportoInversione, -25.0 / 30, 1e-12);
    EXPECT_NEAR(r.taglioLimiteInversione, (2 - 25.0 / 30) * s.mat.fctd * 30 * 46, 1e-6);
    EXPECT_EQ(r.barreInclinate, 1);
    EXPECT_NEAR(r.areaBarreInclinate, std::sqrt(2.0) * 30000 / s.mat.fyd, 1e-9);
}

// ACI 318 11.4.5.3: with Vs = VEd / phi - Vc = 40000 - 11957 kg above 0.33 sqrt(f'c) bw d =
// 0.33 x 50.97 x 30 x 46 = 23212 kg the basic spacing halves to 30 cm and d/4 = 11.5 cm
// applies.
TEST(CalcSlTaglio, Aci318StaffeFitte)
{
    SezioneProva s;
    traveConStaffe(s, 108);
    s.materialeNtc2008();
    s.mat.fck = 25 / 0.0981;
    s.combinazione(0, 1000000, 0, 0, 30000);
    const EsitoSezione v = verificaComeValore(s);
    ASSERT_EQ(v.esito, 1);
    const RisulSez2& r = v.risultati;
    EXPECT_EQ(r.esitoTaglio, 1);
    EXPECT_NEAR(r.taglio.vsRich, 40000 - 11957.19, 0.01);   // vsRich
    EXPECT_EQ(r.passoRegolaBase, 30);                         // passoRegolaBase
    EXPECT_LE(r.passoStaffeMax, 11.5);                       // passoStaffeMax
}

// A failed strut equation leaves cot theta at 1, never 0, so the steel formulas keep a
// divisor.
// NTC 2008 4.1.2.1.3.2 (EN 1992-1-1 6.2.3(3)): a compressed beam's struts carry alpha_c =
// 1 + s_cp/fcd for s_cp up to 0.25 fcd. N = -30,000 kg on 30 x 50: s_cp = 20 kg/cm²,
// fcd = 0.85 x 25/1.5 MPa = 144.411 kg/cm², alpha_c = 1.13849; VRd,max at cot theta = 1 with
// upright stirrups = 0.9 d bw alpha_c 0.5 fcd / 2. At s_cp = 0.6 fcd (N = -0.6 fcd x 1500)
// alpha_c = 2.5 (1 - 0.6) = 1.0 from the stress as it is, while the s_cp of VRd,c stays
// capped at 0.2 fcd.
TEST(CalcSlTaglio, Ntc2008BielleCompresseAlfaC)
{
    struct Caso {
        double scp, scpVRdc, alfaC;
    };
    const double fcd = 0.85 * 25 / 1.5 / 0.0981;
    for (Caso k : {Caso{20, 20, 1 + 20 / fcd}, Caso{0.6 * fcd, 0.2 * fcd, 1.0}}) {
        SCOPED_TRACE(k.scp);
        SezioneProva s;
        traveConStaffe(s, 2);
        s.materialeNtc2008();
        ASSERT_NEAR(s.mat.fcd, fcd, 1e-3);
        s.combinazione(-k.scp * 1500, 1000000, 0, 0, 3000);
        const EsitoSezione v = verificaComeValore(s);
        ASSERT_EQ(v.esito, 1);
        const RisulSez2& r = v.risultati;
        EXPECT_NEAR(r.taglio.tensCompMedia, k.scpVRdc, 1e-9);
        EXPECT_NEAR(r.taglio.alfaCw, k.alfaC, 1e-5);
        EXPECT_NEAR(r.taglio.taglioRd2,
                    0.9 * r.altezzaUtileTaglio * 30 * k.alfaC * 0.5 * s.mat.fcd / 2,
                    1e-3 * r.taglio.taglioRd2);
    }
}

// NTC 2008 4.1.6.1.1: a beam takes at least 1.5 b mm²/m of stirrups, 0.15 x 30 = 4.5 cm²/m,
// above the stirrups that 3 t asks for.
TEST(CalcSlTaglio, Ntc2008TraveMinimoDiStaffe)
{
    SezioneProva s;
    traveConStaffe(s, 2);
    s.materialeNtc2008();
    s.combinazione(0, 1000000, 0, 0, 3000);
    const EsitoSezione v = verificaComeValore(s);
    ASSERT_EQ(v.esito, 1);
    // NTC 2008 eq. 4.1.18 solved for Asw/s, upright legs: 100 VEd/(0.9 d fywd cot theta).
    const RisulSez2& r = v.risultati;
    EXPECT_DOUBLE_EQ(r.taglio.cotThetaTaglio, 2.5);
    EXPECT_NEAR(r.taglio.armTaglioCalc,
                100 * 3000 / (0.9 * r.altezzaUtileTaglio * s.mat.fywd * 2.5), 1e-9);
    EXPECT_DOUBLE_EQ(r.taglio.armTaglioRich, 4.5);
}

// NTC 2008 eq. 4.1.14: a compressed member without shear reinforcement adds 0.15 s_cp bw d
// to both VRd,c and its floor v_min bw d; N = -30,000 kg on 30 x 50 is s_cp = 20 kg/cm²
// (1.96133 MPa, below 0.2 fcd).
TEST(CalcSlTaglio, Ntc2008SenzaArmaturaCompressioneAggiunge015Scp)
{
    SezioneProva s;
    s.rettangolo(30, 50);
    s.materialeNtc2008();
    for (double y : {-21.0, 21.0})
        for (double x : {-11.0, 11.0})
            s.ferro(x, y, 16);
    s.combinazione(-30000, 1000000, 0, 0, 3000);
    const EsitoSezione v = verificaComeValore(s);
    ASSERT_EQ(v.esito, 1);
    const RisulSez2::Taglio& t = v.risultati.taglio;
    const double bd = 100 * v.risultati.altezzaUtileTaglio * 30;
    const double scp = convKgcm2MpaEsatta(20) * convKnTonEsatta(1);
    EXPECT_NEAR(t.taglioRdc2, bd * t.vMin + bd * 0.15 * scp, 1e-6);
    double fck = convKgcm2MpaEsatta(s.mat.fck);
    double vrdc = 0.18 * t.coeffK * std::cbrt(100 * t.rhoL * fck) / 1.5;
    EXPECT_NEAR(t.taglioRdc1, bd * vrdc * convKnTonEsatta(1) + bd * 0.15 * scp, 1e-6);
}

// NTC 2008 eq. 4.1.23 (EN 1992-1-1 6.2.2(1)): rho_l = Asl/(bw d) counts up to 0.02; four
// 32 mm bars in tension on 30 x 46 are 32.17/1380 = 0.0233.
TEST(CalcSlTaglio, Ntc2008RhoLNonOltre2PerCento)
{
    SezioneProva s;
    s.rettangolo(30, 50);
    s.materialeNtc2008();
    for (double y : {-21.0, 21.0})
        for (double x : {-11.0, -11.0 / 3, 11.0 / 3, 11.0})
            s.ferro(x, y, 32);
    s.combinazione(0, 1000000, 0, 0, 3000);
    const EsitoSezione v = verificaComeValore(s);
    ASSERT_EQ(v.esito, 1);
    const RisulSez2& r = v.risultati;
    EXPECT_GT(r.taglio.areaTesaTaglio / (30 * r.altezzaUtileTaglio), 0.02);
    EXPECT_DOUBLE_EQ(r.taglio.rhoL, 0.02);
}

TEST(CalcSlTaglio, EquazioneDelleBielleSenzaRadici)
{
    RegistratoreUtente ui;
    EXPECT_DOUBLE_EQ(inclinazioneBielle(1e9, 0, 1e9).cot, 1.0);   // a > 1e8: no roots
    EXPECT_EQ(inclinazioneBielle(1e9, 0, 1e9).testoErrore, 0);
    EXPECT_DOUBLE_EQ(inclinazioneBielle(1000, 0, 100).cot, 2.5);
    // VEd beyond VRd,max(1) = A / 2: a² - 4 VEd² < 0, no root; the 45-degree strut and
    // the message for the caller, no box here.
    const Inclinazione senza = inclinazioneBielle(1000, 0, 600);
    EXPECT_DOUBLE_EQ(senza.cot, 1.0);
    EXPECT_EQ(senza.testoErrore, 10322);
    EXPECT_EQ(ui.contaBox(), 0);
    // VEd between VRd,max(2.5) and VRd,max(1): cot theta solves A cot / (1 + cot²) = VEd.
    const Inclinazione inc = inclinazioneBielle(1000, 0, 450);
    EXPECT_EQ(inc.testoErrore, 0);
    double cot = inc.cot;
    EXPECT_NEAR(1000 * cot / (1 + cot * cot), 450, 1e-9);
    EXPECT_GE(cot, 1);
    EXPECT_LE(cot, 2.5);
}

} // namespace

// The concrete share Vc of ACI 318 (metric, f'c in MPa, Nu/Ag in MPa, bw d = 300 x 460 =
// 138,000 mm², f'c = 25 MPa, lambda 1), in kg = N / 9.81; a compression Nu of 30 t gives
// Nu/Ag = 30,000 / 1500 x 0.0981 = 1.962 MPa.
//   eq. 11-4, compression: 0.17 (1 + Nu / (14 Ag)) sqrt(f'c) bw d = 117,300 x 1.14014 N =
//     13,632.90 kg.
//   eq. 11-8, tension of 20 t (1.308 MPa): 0.17 (1 - 0.29 x 1.308) x 117,300 / 0.17 N =
//     7,421.59 kg.
//   eq. 11-5, detailed, N = 0, Vu d / Mu = 5000 x 46 / 1e6 = 0.23, rho_w = 8.0425 / 1380 =
//     0.0058279: (0.16 sqrt(f'c) + 17 rho_w Vu d / Mu) bw d = 113,544.6 N = 11,574.37 kg.
//   eq. 11-6 with Mm = Mu - Nu (4h - d)/8 = 1e6 - 30,000 x 19.25 = 422,500 kg cm, Vu d / Mm
//     = 0.544379: 117,842.9 N = 12,012.52 kg, below eq. 11-7 0.29 sqrt(f'c) bw d
//     sqrt(1 + 0.29 Nu/Ag) = 250,643 N.
//   ACI 318M-05 eq. 11-3 (code 105), and CIRSOC 201 and NCh 430 that adopt it, with the
//     exact fraction 1/6: 115,000 N = 11,722.73 kg; lambda from fct by 318M-05 11.2.1.1,
//     1.8 fct in place of sqrt(f'c): 1.8 x 1.5 / 5 = 0.54, Vc = 6,330.27 kg.
//   11.1.2: sqrt(f'c) at most 8.3 MPa: f'c = 80 gives 0.17 x 8.3 x 138,000 N = 19,848.93 kg,
//     21,389.67 kg without the limit.
//   lambda from the specified splitting strength (ACI 318M-08 8.6.1, fct / (0.56
//     sqrt(f'c)) <= 1): the typed fct = 1.5 MPa, lambda = 1.5 / 2.8 = 0.535714, Vc =
//     6,405.64 kg (the fctd the set-up rewrites, 0.7 x 0.3 x 25^(2/3) = 1.795475 MPa, would
//     give 0.641241 and 7,667.44).
//   eq. 11-8 never below 0: 60 t of tension (3.924 MPa) gives 1 - 0.29 x 3.924 < 0: Vc = 0.
//   eq. 11-5 with Vu d / Mu at most 1: Mu = 1e5 kg cm gives 2.3, taken as 1:
//     (0.8 + 17 x 0.0058279) x 138,000 N = 12,647.52 kg.
//   eq. 11-7 governing: N = -30 t, Mu = 590,000, Mm = 12,500 kg cm, Vu d / Mm = 18.4: eq. 11-6
//     gives 361,969 N, above 250,643 N = 25,549.76 kg.
//   CIRSOC 201 detailed with 1/7 and 120/7: (5/7 + 120/7 x 0.0058279 x 0.23) x 138,000 N =
//     10,371.30 kg; in tension with 0.3: (1 - 0.3 x 1.308) x 115,000 N = 7,122.73 kg.
// Above 0.5 phi Vc, Vs is limited to 0.66 sqrt(f'c) bw d (11.4.7.9) = 455,400 N =
// 46,422.02 kg, 2/3 sqrt(f'c) bw d = 46,890.93 kg for ACI 318M-05 and CIRSOC; stirrups per
// metre (eq. 11-15) 100 Vs / (fyt d) + 0.01 = 100 x (30,000 / 0.75 - 11,957.19) / (3988.8 x
// 46) + 0.01 = 15.2933 cm²/m; bent bars alone at 45 degrees, fyd = fywd (eq. 11-16, ACI
// 318M-08 11.4.7.4 and 11.4.7.6: Vs = Av fy (sin a + cos a) d / s): 15.2833 / sqrt(2) + 0.01
// = 10.8169 cm²/m. With Mu = 0, Vu d / Mu is taken as 1 (12,647.52 kg as above).
TEST(CalcSlTaglio, Aci318CalcestruzzoVcCalcolatoAMano)
{
    struct Caso {
        const char* nome;
        int codice;
        double fc, n, taglio;
        bool dettaglio, limite;
        double vc, vsMax;
        bool lambdaFct = false;
        double momento = 1000000, staffe = 0;
        bool piegati = false;
    };
    const Caso casi[] = {
        {"11-3", 108, 25, 0, 5000, false, true, 11957.19, 0},
        {"11-4", 108, 25, -30000, 5000, false, true, 13632.90, 0},
        {"11-8", 108, 25, 20000, 3000, false, true, 7421.59, 0},
        {"11-5", 108, 25, 0, 5000, true, true, 11574.37, 0},
        {"11-6", 108, 25, -30000, 5000, true, true, 12012.52, 0},
        {"CIRSOC", 200, 25, 0, 5000, false, true, 11722.73, 0},
        {"8.3", 108, 80, 0, 5000, false, true, 19848.93, 0},
        {"no 8.3", 108, 80, 0, 5000, false, false, 21389.67, 0},
        {"Vs ACI", 108, 25, 0, 30000, false, true, 11957.19, 46422.02},
        {"Vs CIRSOC", 200, 25, 0, 30000, false, true, 11722.73, 46890.93},
        {"lambda", 108, 25, 0, 3000, false, true, 6405.64, 0, true},
        {"11-8 zero", 108, 25, 60000, 3000, false, true, 0, 0, false, 100000},
        {"11-5 Vd/M 1", 108, 25, 0, 5000, true, true, 12647.52, 0, false, 100000},
        {"11-7", 108, 25, -30000, 5000, true, true, 25549.76, 0, false, 590000},
        {"CIRSOC 11-5", 200, 25, 0, 5000, true, true, 10371.30, 0},
        {"CIRSOC 11-8", 200, 25, 20000, 3000, false, true, 7122.73, 0},
        {"staffe", 108, 25, 0, 30000, false, true, 11957.19, 46422.02, false, 1000000, 15.2933},
        {"piegati", 108, 25, 0, 30000, false, true, 11957.19, 46422.02, false, 1000000, 10.8169, true},
        {"ACI 318-05", 105, 25, 0, 5000, false, true, 11722.73, 0},
        {"Vs ACI 318-05", 105, 25, 0, 30000, false, true, 11722.73, 46890.93},
        {"lambda ACI 318-05", 105, 25, 0, 3000, false, true, 6330.27, 0, true},
        {"11-5 Mu 0", 108, 25, 0, 5000, true, true, 12647.52, 0, false, 0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        SezioneProva s;
        traveConStaffe(s, k.codice);
        s.materialeNtc2008();
        s.mat.fck = k.fc / 0.0981;
        s.mat.limiteRadiceFc = k.limite;
        s.mat.lambdaDaFct = k.lambdaFct;
        s.mat.fctSpecificata = 1.5 / 0.0981;
        s.opz.conStaffe = !k.piegati;
        s.opz.conPiegati = k.piegati;
        s.combinazione(k.n, k.momento, 0, 0, k.taglio);
        OpzioniCalcSl opzSl;
        opzSl.opzioneTaglio3 = k.dettaglio;
        const EsitoSezione v = verificaComeValore(s, opzSl);
        ASSERT_EQ(v.esito, 1);
        const RisulSez2::Taglio& t = v.risultati.taglio;
        if (k.vc == 0) {
            EXPECT_EQ(t.taglioCls, 0);
        } else {
            EXPECT_NEAR(t.taglioCls, k.vc, 0.01);
        }
        if (k.vsMax > 0) {
            EXPECT_NEAR(t.vsMax, k.vsMax, 0.01);
        }
        if (k.staffe > 0) {
            EXPECT_NEAR(k.piegati ? t.armPiegatiRich : t.armStaffeRich, k.staffe, 1e-4);
        }
    }
}
