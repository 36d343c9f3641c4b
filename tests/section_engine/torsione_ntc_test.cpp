// The NTC torsion of one combination, straight from its values: the 30 x 50 cm beam with
// its bar axes 4.8 cm inside, Ak = 20.4 x 40.4 = 824.16 cm², uk = 2 (20.4 + 40.4) = 121.6
// cm, t = max(2 x 4.8, 1500 / 160) = 9.6 cm; C25/30 (fcd = 14.167 MPa) and B450C (fyd =
// fywd = 391.30 MPa). The engine works in kg and cm: 1 MPa = 1 / 0.0981 kg/cm², 1 N mm =
// 1 / 98.1 kg cm.
#include "section_engine/torsione_ntc.h"

#include <gtest/gtest.h>

namespace {

constexpr double kgcm2 = 1 / 0.0981;   // per MPa

const SezioneTorsione trave{1500, 160, 20.4 * 40.4, 121.6, 9.6};
const MaterialeTorsione c25b450{0.85 * 25 / 1.5 * kgcm2, 450 / 1.15 * kgcm2,
                                450 / 1.15 * kgcm2};

// NTC 2008 eq. 4.1.27 to 4.1.29, by hand in N and mm: TRcd(1) = 2 Ak t 0.5 fcd / 2 =
// 0.5 x 82416 x 96 x 14.1667 = 56.0429e6 N mm = 571283.2 kg cm, TRcd(2.5) = TRcd(1) x 5 /
// 7.25 = 393988.4 kg cm. TEd = 200000 kg cm lies below it: cot theta = 2.5, stirrups
// 19.62e6 / (2 x 82416 x 391.30 x 2.5) = 0.121675 mm²/mm = 1.21675 cm²/m per leg and
// longitudinal bars 19.62e6 x 1216 x 2.5 / (2 x 82416 x 391.30) = 924.73 mm². TEd =
// 500000 kg cm lies between: cot² - w cot + 1 = 0 with w = 2 TRcd(1) / TEd = 2.28513
// gives cot theta = 1.695249, TRd = TEd, stirrups 4.48590 cm²/m and bars 15.6765 cm².
// With a shear the strut takes the shear's inclination (cot theta 1.2: TRd = 561917.9 kg
// cm, stirrups 2.534904 cm²/m, bars 4.438719 cm²); beyond TRcd(1) the struts crush.
TEST(TorsioneNtc, BielleStaffeEBarreLongitudinali)
{
    struct Caso {
        double tEd, vEd, cotTaglio;
        bool bielle;
        double cot, tRd, staffe, barre;
    };
    for (Caso c : {Caso{200000, 0, 0, true, 2.5, 393988.4, 1.216754, 9.247331},
                   Caso{500000, 0, 0, true, 1.695249, 500000, 4.485898, 15.676526},
                   Caso{200000, 5000, 1.2, true, 1.2, 561917.9, 2.534904, 4.438719},
                   Caso{600000, 0, 0, false, 0, 571283.2, 100, 100}}) {
        SCOPED_TRACE(c.tEd + c.vEd);
        RisultatoTorsioneNtc r = torsioneNtc(trave, c25b450, {c.tEd, c.vEd, c.cotTaglio}, false);
        EXPECT_NEAR(r.tRd45, 571283.2, 0.1);
        EXPECT_EQ(r.conBielle, c.bielle);
        if (c.bielle) {
            EXPECT_NEAR(r.tRd25, 393988.4, 0.1);
            EXPECT_NEAR(r.cotTheta, c.cot, 1e-6);
        }
        EXPECT_NEAR(r.tRd, c.tRd, 0.1);
        EXPECT_NEAR(r.armStaffe, c.staffe, 1e-5);
        EXPECT_NEAR(r.armLong, c.barre, 1e-5);
        EXPECT_FALSE(r.staffeSenzaDivisore || r.longSenzaDivisore);
    }
}

// A member without shear reinforcement takes no torsion stirrups, the bars still; a core
// of no area gives no demand and says so.
TEST(TorsioneNtc, SenzaStaffeENucleoNullo)
{
    RisultatoTorsioneNtc r = torsioneNtc(trave, c25b450, {200000, 0, 0}, true);
    EXPECT_EQ(r.armStaffe, 0);
    EXPECT_NEAR(r.armLong, 9.247331, 1e-5);

    SezioneTorsione vuota = trave;
    vuota.areaNucleo = 0;
    r = torsioneNtc(vuota, c25b450, {0, 5000, 2.5}, false);
    EXPECT_TRUE(r.staffeSenzaDivisore);
    EXPECT_TRUE(r.longSenzaDivisore);
    EXPECT_EQ(r.armStaffe, 0);
    EXPECT_EQ(r.armLong, 0);
}

// Crushed struts keep the strut values of the combination before, as the record shows
// them; the section and TRcd(1) are the new combination's.
TEST(TorsioneNtc, BielleSchiacciateTengonoLaCombinazionePrecedente)
{
    RisultatoTorsioneNtc ultimo;
    aggiornaTorsioneNtc(ultimo, torsioneNtc(trave, c25b450, {500000, 0, 0}, false));
    aggiornaTorsioneNtc(ultimo, torsioneNtc(trave, c25b450, {600000, 0, 0}, false));
    EXPECT_NEAR(ultimo.cotTheta, 1.695249, 1e-6);
    EXPECT_NEAR(ultimo.tRd25, 393988.4, 0.1);
    EXPECT_EQ(ultimo.armStaffe, 100);
    EXPECT_NEAR(ultimo.tRd, 571283.2, 0.1);
}

} // namespace
