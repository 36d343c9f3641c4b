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

// A 30 x 50 beam with 16 mm corner bars at the 4 cm cover: c = 4 + 0.8 = 4.8 cm.
void trave(SezioneProva& s, int codice)
{
    s.rettangolo(30, 50);
    s.materialeNtc2008();
    s.mat.percSogliaTorsione = 0;
    s.opz.tipoElemento = TipoElemento::trave;
    s.opz.consentiSenzaArmTaglio = 0;
    s.opz.codiceNormativa = Normativa(codice);
    for (double y : {-20.2, 20.2})
        for (double x : {-10.2, 10.2})
            s.ferro(x, y, 16);
}

// NTC 2008 4.1.2.1.4: Ak = (30 - 9.6)(50 - 9.6) = 824.16 cm², t = max(2c, A/u) = max(9.6,
// 9.375) = 9.6, TRcd(2.5) = 2 Ak t 0.5 fcd 2.5 / 7.25; below it and without shear the
// strut takes cot theta = 2.5.
TEST(CalcSlTorsione, Ntc2008SenzaTaglioCotTheta25)
{
    SezioneProva s;
    trave(s, 2);
    s.combinazione(0, 0, 0, 0, 0, 200000);
    auto c = creaMotore(s);
    const RisultatoTorsione esito = c->verifTorsioneComb(0, {});
    const double fcd = s.mat.fcd, ak = 20.4 * 40.4;
    const RisulSez2::Torsione& t = s.risul.torsione;
    EXPECT_NEAR(t.areaNucleoTors, ak, 1e-6);
    EXPECT_NEAR(esito.ntc.sezione.spessore, 9.6, 1e-9);
    EXPECT_NEAR(esito.ntc.tRd25, 2 * ak * 9.6 * 0.5 * fcd * 2.5 / 7.25, 1e-3);
    EXPECT_DOUBLE_EQ(esito.ntc.cotTheta, 2.5);
    EXPECT_EQ(s.risul.combTorsione, 1);
    EXPECT_EQ(s.risul.torsione.cotThetaTors, 2.5);   // cotThetaTors
    EXPECT_EQ(s.risul.esitoTorsione, 1);
    // NTC 2008 eq. 4.1.28 and 4.1.29 with cot theta 2.5, one leg.
    EXPECT_NEAR(t.armStaffeTorsRich, 100 * 200000 / (2 * ak * s.mat.fywd * 2.5), 1e-9);
    EXPECT_NEAR(t.armaLongTorsRichiesta, 200000 * t.perimNucleoTors * 2.5 / (2 * ak * s.mat.fyd),
                1e-9);
}

// The torsion outcome a verification ends with is its last combination's, the struts that
// combination crushes keeping the strut values of the one before it, whose struts held at
// cot theta 2.5 (TRcd as in Ntc2008SenzaTaglioCotTheta25).
TEST(CalcSlTorsione, LaTorsioneFinaleTieneLeBielleDellaCombinazionePrecedente)
{
    SezioneProva s;
    trave(s, 2);
    s.combinazione(-10000, 500000, 0, 0, 0, 200000);
    s.combinazione(-10000, 500000, 0, 0, 0, 2000000);   // beyond the struts at any angle
    const EsitoSezione v = verificaComeValore(s);
    ASSERT_EQ(v.esito, 1);
    const RisultatoTorsione& t = v.ultimi.torsione;
    const double ak = 20.4 * 40.4;
    EXPECT_EQ(t.tEd, 2000000);
    EXPECT_TRUE(t.ntc.conBielle);
    EXPECT_DOUBLE_EQ(t.ntc.cotTheta, 2.5);
    EXPECT_NEAR(t.ntc.tRd25, 2 * ak * 9.6 * 0.5 * s.mat.fcd * 2.5 / 7.25, 1e-3);
    EXPECT_EQ(v.risultati.esitoTorsione, -3);
}

TEST(CalcSlTorsione, SogliaCentoSaltaLEsito)
{
    SezioneProva s;
    trave(s, 2);
    s.mat.percSogliaTorsione = 100;
    s.combinazione(0, 0, 0, 0, 0, 20000000);   // far beyond the struts
    auto c = creaMotore(s);
    c->verifTorsioneComb(0, {});
    EXPECT_EQ(s.risul.combTorsione, 0);
    EXPECT_EQ(s.risul.esitoTorsione, 1);
}

// Walls of 5 cm, thinner than 2c = 9.6 cm: the effective thickness is 2c.
TEST(CalcSlTorsione, RettangoloCavoSottile)
{
    SezioneProva s;
    s.forma.tipoSezione = sezRettangolareCava;
    s.forma.base = 60;
    s.forma.altezza = 80;
    s.forma.spessoreSup = s.forma.spessoreInf = 5;
    s.forma.costruisciRettangoloCavo();
    s.materialeNtc2008();
    s.mat.percSogliaTorsione = 0;
    s.opz.tipoElemento = TipoElemento::trave;
    for (double y : {-35.2, 35.2})
        for (double x : {-25.2, 25.2})
            s.ferro(x, y, 16);
    s.combinazione(0, 0, 0, 0, 0, 100000);
    auto c = creaMotore(s);
    EXPECT_NEAR(c->verifTorsioneComb(0, {}).ntc.sezione.spessore, 9.6, 1e-9);
}

// D.M. 1996 4.2.2.4 on a circle of radius 30 with c = 4.8: core 2 (R - c) = 50.4, wall one
// sixth of it.
TEST(CalcSlTorsione, CerchioDM96)
{
    SezioneProva s;
    s.cerchio(30);
    s.materialeNtc2008();
    s.mat.percSogliaTorsione = 0;
    s.opz.tipoElemento = TipoElemento::pilastro;
    s.opz.codiceNormativa = normativa::dm1996;
    for (int k = 0; k < 8; ++k)
        s.ferro(25.2 * std::sin(k * pi / 4), 25.2 * std::cos(k * pi / 4), 16);
    s.combinazione(-10000, 0, 0, 0, 0, 100000);
    auto c = creaMotore(s);
    c->verifTorsioneComb(0, {});
    const RisulSez2::Torsione& t = s.risul.torsione;
    ASSERT_EQ(s.risul.combTorsione, 1);
    EXPECT_NEAR(t.dimNucleoTors, 50.4, 1e-9);
    EXPECT_NEAR(t.spessoreTors, 8.4, 1e-9);
    EXPECT_NEAR(t.dimTors, 16.8, 1e-9);
    EXPECT_NEAR(t.torsioneRd, 0.5 * s.mat.fcd * t.areaNucleoTors * 8.4, 1e-6);
}

// TEd / TRd + VEd / VRd: exactly 1 passes, 1.0001 fails.
TEST(CalcSlTorsione, InterazioneTaglioTorsione)
{
    for (double tEd : {50000.0, 50010.0}) {
        SezioneProva s;
        trave(s, 2);
        s.combinazione(0, 0, 0, 0, 1000, tEd);
        auto c = creaMotore(s);
        CalcSl::TaglioPiuTorsione v;
        v.tEd = tEd;
        v.tRd = 100000;
        v.vEd = 5000;
        v.vRd = 10000;
        v.d = 46;
        v.cotTheta = 2.5;
        c->progettaTaglioPiuTors(0, v);
        EXPECT_EQ(s.risul.esitoTaglioPiuTorsione, tEd == 50000.0 ? 1 : -3);
        EXPECT_EQ(s.risul.combTaglioTorsione, 1);
    }
}

// ACI 318-08 11.5.1 (metric): torsion below Tth = phi 0.083 lambda sqrt(f'c) Acp² / pcp is
// neglected. 30 x 50 with f'c = 25 MPa: Acp² / pcp = 150000² / 1600 = 1.40625e7 mm³, Tth =
// 0.75 x 0.083 x 5 x 1.40625e7 = 4.37695e6 N mm = 44617.3 kg cm.
TEST(CalcSlTorsione, Aci318SogliaDiTorsione)
{
    for (double mt : {40000.0, 100000.0}) {
        SCOPED_TRACE(mt);
        SezioneProva s;
        trave(s, 108);
        s.mat.fck = 25 / 0.0981;
        s.combinazione(0, 0, 0, 0, 0, mt);
        auto c = creaMotore(s);
        s.risul.azzera();   // as a verification starts
        c->verifTorsioneComb(0, {});
        const RisulSez2& r = s.risul;
        // Tth = 0.75 x 0.083 x 5 x 1.40625e7 N mm, stored in kg cm.
        EXPECT_NEAR(r.torsione.torsioneSoglia, convKnTonEsatta(0.75 * 0.083 * 5 * 1.40625e7) / 10,
                    0.01);
        EXPECT_NEAR(r.torsione.torsioneSoglia, 44617.3, 0.1);   // torsioneSoglia, kg cm
        EXPECT_EQ(r.combTorsione, 1);
        EXPECT_EQ(r.torsione.torsioneConsiderata, mt > 44617.3 ? 1 : 0);   // torsioneConsiderata
        EXPECT_EQ(r.torsione.armStaffeTorsRich > 0, mt > 44617.3);
        EXPECT_EQ(r.esitoTorsione, 1);
    }
}

// NTC 2008 7.4.6.2.1, class A beam with the seismic stirrups: min(33.3, d/4 = 12.5,
// 6 x 1.6 = 9.6, 17.5, 24 x 0.8 = 19.2) = 9.6 cm.
TEST(CalcStaffe, TraveSismicaClasseA)
{
    SezioneProva s;
    trave(s, 2);
    s.opz.zonaSismica = 1;
    s.opz.classeDuttilita = ClasseDuttilita::alta;
    s.opz.modoStaffe = ModoStaffe::sismiche;
    s.opz.diamStaffe = 8;
    auto c = creaMotore(s);
    RisulSez2& r = s.risul;
    r.altezzaUtileTaglio = 50;
    r.larghezzaTaglio = 30;
    r.diamFerroMin = 1.6;   // diamFerroMin
    double cand[7] = {1000, 1000, 1000, 1000, 1000, 1000, 1000};
    c->limitiPassoStaffeNTC(pi * 0.64 / 4, 2, cand);
    EXPECT_NEAR(cand[3], 9.6, 1e-9);
    EXPECT_LE(*std::min_element(cand, cand + 7), 9.6 + 1e-9);
}

// D.M. 1996 5.3.2: a beam without demand takes min(0.8 d, 33.3).
TEST(CalcStaffe, TraveDM96SenzaDomanda)
{
    SezioneProva s;
    trave(s, 0);
    s.opz.consentiSenzaArmTaglio = 0;
    s.opz.nBracciStaffe = 2;
    auto c = creaMotore(s);
    s.risul.altezzaUtileTaglio = 36;
    s.risul.tipoVerifica = TipoElemento::trave;
    c->calcStaffe_();
    EXPECT_NEAR(s.risul.passoStaffeMax, 0.8 * 36, 1e-9);   // passoStaffeMax
}

} // namespace
