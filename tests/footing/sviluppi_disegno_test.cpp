// A foreign code's development length of the bars along the base, as the check works and
// records it, and as the drawing takes it: the record where it is of these very bars, the
// check's own working of any other bars.
//
// ACI 318M-08 12.2.2 (CIRSOC 201 and NCh 430 alike), bottom uncoated bars, psi_t = psi_e =
// lambda = 1: ld = fy db / (k lambda sqrt(f'c)), k = 2.1 for No. 19 and smaller bars, 1.7 for
// No. 22 and larger, when the clear spacing is at least 2 db and the clear cover at least db;
// 1.4 and 1.1 otherwise. f'c 28 MPa (sqrt 5.291503), fy 420 MPa:
//   Ø14: 420 x 14 / (2.1 x 5.291503) = 529.15 mm; / (1.4 x 5.291503) = 793.73 mm
//   Ø20: 420 x 20 / (1.7 x 5.291503) = 933.79 mm; / (1.1 x 5.291503) = 1443.14 mm
#include "data/dati_arma_quz.h"
#include "footing/regole_estere.h"
#include "footing/regole_registrate.h"
#include "footing/risul_quz.h"
#include "footing/sviluppi_disegno.h"
#include "materials/materiale.h"
#include "materials/unita.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Base 200 x 200 x 50 cm, the column 80 cm from its left edge; the bars at cover 4 cm lie
// over 200 - 2 x 4 = 192 cm across the base.
struct Plinto {
    Dimensioni d{80, 120, 100, 100, 0, 0, 0, 0, 50, 50};
    DatiArmaQuz arma{nullptr};
    Materiale m;
    Plinto(int n, double diam)
    {
        arma.copriferro = 4;
        for (ArmaturaDirezione* a : {&arma.armaturaX, &arma.armaturaY}) {
            a->numDritti = n;
            a->diamDritti = diam;
        }
        m.fck = convMpaKgcm2Esatta(28);
        m.fyk = convMpaKgcm2Esatta(420);
    }
    // The straight bars as the check lays them, the need not known.
    BandeDritti bande() const { return bandeDelleBarre(d, FormaPlinto::parallelepipedo, arma, m, areeRichiesteIgnote); }
    SviluppoBarre sviluppo(int dir) const
    {
        return sviluppoBarre(d, dir, arma, m, normativa::aci318_08, bande()[static_cast<size_t>(dir - 1)]);
    }
    SviluppiBarre disegno(const RisulQuz* r) const { return sviluppiDisegno(r, d, arma, m, normativa::aci318_08, bande()); }
};

RisulQuz risultati(const Plinto& p)
{
    RisulQuz r;
    registraSviluppi(r, p.d, p.arma, p.m, normativa::aci318_08, p.bande());
    return r;
}

}  // namespace

TEST(SviluppiDisegno, LaLunghezzaDiSviluppoSegueLInterferroEIlCopriferro)
{
    const struct {
        const char* caso;
        int n;
        double diam, copriferro;
        bool spaziati;
        double ld;
    } casi[] = {
        // 192 / 45 = 4.267 cm apart, 2.867 cm clear >= 2 x 1.4.
        {"46 Ø14", 46, 14, 4, true, 52.915026},
        // 192 / 46 = 4.174 cm apart, 2.774 cm clear < 2.8.
        {"47 Ø14", 47, 14, 4, false, 79.372539},
        // 2.867 cm clear, but a cover of 1.2 cm below db: 197.6 / 45 = 4.391, 2.991 clear.
        {"46 Ø14, cover 1.2", 46, 14, 1.2, false, 79.372539},
        // 192 / 19 = 10.105 cm apart, 8.105 clear >= 4.
        {"20 Ø20", 20, 20, 4, true, 93.379458},
        // 192 / 33 = 5.818 cm apart, 3.818 clear < 4.
        {"34 Ø20", 34, 20, 4, false, 144.313708},
    };
    for (const auto& c : casi) {
        Plinto p(c.n, c.diam);
        p.arma.copriferro = c.copriferro;
        for (int dir = 1; dir <= 2; ++dir) {
            const SviluppoBarre s = p.sviluppo(dir);
            EXPECT_EQ(s.dritti.spaziati, c.spaziati) << c.caso;
            EXPECT_NEAR(s.dritti.ld, c.ld, 1e-5) << c.caso;
            EXPECT_NEAR(s.ld(c.diam), c.ld, 1e-5) << c.caso;
        }
    }
    // Bent bars lie in the same layer; those counted in bending narrow it: 47 Ø14 straight
    // and 2 Ø16 bent, both counted, 192 / 48 = 4.0 cm apart, clear 2.4 < 3.2 for the Ø16:
    // 420 x 16 / (1.4 x 5.291503) = 907.11 mm. No diameter of the direction: no length.
    Plinto p(47, 14);
    p.arma.armaturaX.numTaglio = 2, p.arma.armaturaX.numTaglioFlex = 2, p.arma.armaturaX.diamTaglio = 16;
    const SviluppoBarre s = p.sviluppo(1);
    EXPECT_NEAR(s.passo, 4.0, 1e-12);
    EXPECT_NEAR(s.ld(16), 90.711474, 1e-5);
    EXPECT_EQ(s.ld(12), 0);
}

// A short direction's bars lie as its band lays them, and the narrowest gap between
// neighbours decides. Base 200 x 210 (Bg 110): the x bars cross the long side, beta = 210 /
// 200 = 1.05, gammaS = 2 / 2.05 = 0.97561; the need not known, the 47 Ø14 laid stand for it,
// ceil(0.97561 x 47) = 46 in the band, 200 cm wide from 10 to 210 cm, reaching the cover line
// at 210 - 4.7 = 205.3; the other bar on the 10 - 4.7 = 5.3 cm side. Their mean, 202 / 46 =
// 4.391 cm, is 2.991 cm clear.
//   With the perimeter's L bars on the cover lines the band's bars lie 2 x 195.3 / 93 = 4.2 cm
//   apart from a spacing off the line, the first at 205.3 - 46 x 4.2 = 12.1; the side's one
//   at 4.7 + 2 x 5.3 / 3 = 8.233: 3.867 cm apart, 2.467 cm clear < 2.8: 79.37 cm.
//   Without them the band's lie 2 x 195.3 / 91 = 4.292 cm apart, 2.892 cm clear, the side's
//   bar on the cover line 7.45 cm from the band's first: 52.92 cm.
TEST(SviluppiDisegno, NellaBandaDecideLInterferroPiuStrettoCheLaPosa)
{
    Plinto p(47, 14);
    p.d.Bg = 110;
    SviluppoBarre s = p.sviluppo(1);
    EXPECT_NEAR(s.passo, 12.1 - (4.7 + 10.6 / 3), 1e-9);
    EXPECT_FALSE(s.dritti.spaziati);
    EXPECT_NEAR(s.dritti.ld, 79.372539, 1e-5);
    p.arma.ferriL = 0;
    s = p.sviluppo(1);
    EXPECT_NEAR(s.passo, 390.6 / 91, 1e-9);
    EXPECT_TRUE(s.dritti.spaziati);
    EXPECT_NEAR(s.dritti.ld, 52.915026, 1e-5);
}

// The drawing takes the length recorded for the bars checked, whatever it reads; bars changed
// after the run, and bars of results without a record, take the check's own working.
TEST(SviluppiDisegno, IlDisegnoPrendeLaLunghezzaRegistrataPerLeBarreVerificate)
{
    const Plinto p(47, 14);
    RisulQuz r = risultati(p);
    EXPECT_NEAR(p.disegno(&r)[0].ld(14), 79.372539, 1e-5);
    // A record that says otherwise is what the drawing lays: it works nothing again.
    r.aggiunti["SVILUPPO_BARRE"][5] = 100;
    EXPECT_EQ(p.disegno(&r)[0].ld(14), 100);
    EXPECT_NEAR(p.disegno(&r)[1].ld(14), 79.372539, 1e-5);

    const struct {
        const char* caso;
        std::function<void(Plinto&)> cambia;
        double ld;
    } casi[] = {
        {"one bar fewer", [](Plinto& q) { --q.arma.armaturaX.numDritti; }, 52.915026},
        // 2.974 cm clear >= 2.4: 420 x 12 / (2.1 x 5.291503) = 453.56 mm.
        {"another diameter", [](Plinto& q) { q.arma.armaturaX.diamDritti = 12; }, 45.355737},
        // 193 / 46 = 4.196, 2.796 cm clear.
        {"another cover", [](Plinto& q) { q.arma.copriferro = 3.5; }, 79.372539},
        {"a bent bar counted in bending",
         [](Plinto& q) { q.arma.armaturaX.numTaglio = 2, q.arma.armaturaX.numTaglioFlex = 1, q.arma.armaturaX.diamTaglio = 14; },
         79.372539},
        // 202 / 46 = 4.391, 2.991 cm clear, the base still square (no band).
        {"a wider base", [](Plinto& q) { q.d.Bg = 110, q.d.Ad = 130; }, 52.915026},
    };
    // The record above says 100 cm for the x bars checked: these take the check's own.
    for (const auto& c : casi) {
        Plinto q(47, 14);
        c.cambia(q);
        const double diam = q.arma.armaturaX.diamDritti;
        EXPECT_NEAR(q.disegno(&r)[0].ld(diam), c.ld, 1e-5) << c.caso;
    }
    // Results of an earlier version hold no record; no results at all.
    RisulQuz senza;
    EXPECT_NEAR(p.disegno(&senza)[0].ld(14), 79.372539, 1e-5);
    EXPECT_NEAR(p.disegno(nullptr)[0].ld(14), 79.372539, 1e-5);
}
