#include "common/diagnostiche_prova.h"
#include "data/dati_arma_quz.h"
#include "footing/calc_arma_quzeto.h"
#include "footing/risul_quz.h"
#include "platform/interfaccia_utente.h"
#include "sections/forma_sez.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A truncated pyramid 200 x 160 (As = Ad = 100, Bs = 90, Bg = 70), top 80 x 60, 70 high
// with edges of 30; cover 4. A section's abscissae run from the middle of its base, the top
// face's wider half on the right: across y, from 10 cm short of the column's axis, the top
// face from -30 + 10 to 30 + 10.
struct Tronco {
    DatiCalcolo d;
    Tronco()
    {
        d.dimensioni = {100, 100, 90, 70, 40, 40, 30, 30, 70, 30};
        d.formaQuzeto = FormaPlinto::troncoPiramide;
        d.ingPilX = d.ingPilY = 40;
    }
};

}  // namespace

TEST(SezioneQuz, OutlinesOfBothShapes)
{
    Tronco t;
    CalcArmaQuzeto c(t.d);
    FormaSez f;
    ASSERT_TRUE(c.iniVertSezQuz(1, f));   // across y: from -80 to 80, top from -20 to 40
    ASSERT_EQ(f.nVertici, 7);
    EXPECT_EQ(f.nLati, 6);
    const double xs[7] = {-80, -80, -20, 40, 80, 80, -80}, ys[7] = {0, 30, 70, 70, 30, 0, 0};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(f.vertici[i].x, xs[i]) << i;
        EXPECT_EQ(f.vertici[i].y, ys[i]) << i;
    }
    t.d.formaQuzeto = FormaPlinto::parallelepipedo;
    const CalcArmaQuzeto parallelepipedo(t.d);
    ASSERT_TRUE(parallelepipedo.iniVertSezQuz(2, f));
    ASSERT_EQ(f.nVertici, 5);
    EXPECT_EQ(f.vertici[2].x, 100);
    EXPECT_EQ(f.vertici[2].y, 70);

    RegistratoreUtente ui;
    EXPECT_FALSE(c.iniVertSezQuz(3, f));
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_EQ(testiMostrati(c.diagnostiche), std::vector<std::string>{"Errore if: iniVertSezQuz"});
}

TEST(SezioneQuz, EquivalentBarsOfTwoAreas)
{
    // e = 4 + 10/20 = 4.5: two top bars at the top-face corners, five along the base at
    // left + e, W/4, W/2, 3W/4 and right - e (W = 160).
    Tronco t;
    CalcArmaQuzeto c(t.d);
    BarreSezione b;
    c.barreDaAree(1, 10, 2, b);
    ASSERT_EQ(b.n, 7);
    EXPECT_DOUBLE_EQ(b.pos[0].x, -20 + 4.5);
    EXPECT_DOUBLE_EQ(b.pos[1].x, 40 - 4.5);
    EXPECT_DOUBLE_EQ(b.pos[1].y, 70 - 4.5);
    EXPECT_DOUBLE_EQ(b.area[0], 1);
    const double xs[5] = {-80 + 4.5, -40, 0, 40, 80 - 4.5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(b.pos[2 + i].x, xs[i]);
        EXPECT_DOUBLE_EQ(b.pos[2 + i].y, 4.5);
        EXPECT_DOUBLE_EQ(b.area[2 + i], 2);
    }
}

TEST(SezioneQuz, StoredBarsOfADirection)
{
    // 5 phi16 straight, 2 closed phi10 stirrup-bars (on top and again at the bottom); a
    // single straight bar makes no row.
    Tronco t;
    t.d.barre.armaturaX.numDritti = 5;
    t.d.barre.armaturaX.diamDritti = 16;
    t.d.barre.armaturaX.numStaffoni = 2;
    t.d.barre.armaturaX.diamStaffoni = 10;
    t.d.barre.armaturaY.numDritti = 1;
    t.d.barre.armaturaY.numStaffoni = 0;
    CalcArmaQuzeto c(t.d);
    BarreSezione b;
    c.barreDaArchivio(1, b);
    ASSERT_EQ(b.n, 9);
    EXPECT_DOUBLE_EQ(b.pos[0].y, 70 - 4.5);              // stirrup-bars on top
    EXPECT_DOUBLE_EQ(b.pos[2].x, -80 + 4.8);             // straight bars, e = 4 + 16/20
    EXPECT_DOUBLE_EQ(b.pos[6].x, 80 - 4.8);
    EXPECT_NEAR(b.area[2], M_PI * 1.6 * 1.6 / 4, 1e-12);
    EXPECT_DOUBLE_EQ(b.pos[7].y, 4.5);                   // and again at the bottom
    BarreSezione vuota;
    c.barreDaArchivio(2, vuota);
    EXPECT_EQ(vuota.n, 0);
}

TEST(SezioneQuz, TheYBarsLieOnTheXBars)
{
    // As the construction drawing lays them, the y bars rest on the x straight bars: every
    // bottom row of the y section is one x diameter higher (its d one diameter smaller).
    // Stored: x 5 phi16, y 4 phi12 with 2 closed phi12 stirrup-bars: y rows at
    // 4 + 0.6 + 1.6 = 6.2. Equivalent bars of two areas: in a design (bars not known yet)
    // the main diameter 10 lifts the y base bars from 4.5 to 5.5; in a verification they lie
    // where the stored bars do, at 6.2, as the x ones at 4.8.
    Tronco t;
    t.d.barre.copriferro = 4;
    t.d.barre.diamBarre[0] = 10;
    t.d.barre.staffoniChiusi = 1;
    t.d.barre.armaturaX.numDritti = 5;
    t.d.barre.armaturaX.diamDritti = 16;
    t.d.barre.armaturaX.numStaffoni = 0;
    t.d.barre.armaturaY.numDritti = 4;
    t.d.barre.armaturaY.diamDritti = 12;
    t.d.barre.armaturaY.numStaffoni = 2;
    t.d.barre.armaturaY.diamStaffoni = 12;
    CalcArmaQuzeto c(t.d);
    BarreSezione x, y;
    c.barreDaArchivio(1, x);
    ASSERT_EQ(x.n, 5);
    EXPECT_DOUBLE_EQ(x.pos[0].y, 4.8);
    c.barreDaArchivio(2, y);
    ASSERT_EQ(y.n, 8);
    EXPECT_DOUBLE_EQ(y.pos[0].y, 70 - 4.6);   // the stirrup-bars' top row stays
    for (int i = 2; i < 8; ++i)
        EXPECT_DOUBLE_EQ(y.pos[i].y, 6.2) << i;

    BarreSezione ax, ay, av;
    t.d.progetta = 1;
    CalcArmaQuzeto progetto(t.d);
    progetto.barreDaAree(1, 10, 0, ax);
    progetto.barreDaAree(2, 10, 0, ay);
    ASSERT_EQ(ay.n, 5);
    EXPECT_DOUBLE_EQ(ax.pos[0].y, 4.5);
    EXPECT_DOUBLE_EQ(ay.pos[0].y, 5.5);
    t.d.progetta = 0;
    const CalcArmaQuzeto verifica(t.d);
    verifica.barreDaAree(2, 10, 0, av);
    EXPECT_DOUBLE_EQ(av.pos[0].y, 6.2);
    BarreSezione avx;
    verifica.barreDaAree(1, 10, 0, avx);
    EXPECT_DOUBLE_EQ(avx.pos[0].y, 4.8);
    // The verification pass that follows a design checks the stored bars too.
    BarreSezione dopo;
    progetto.passoVerifica = true;
    progetto.barreDaAree(2, 10, 0, dopo);
    EXPECT_DOUBLE_EQ(dopo.pos[0].y, 6.2);
}

TEST(SezioneQuz, TheTopYBarsLieUnderTheTopXBars)
{
    // The two top layers cross as the bottom ones do: the x stirrup-bars outside, the y ones
    // one x diameter further in. The hogging check's effective depth, from the base it compresses
    // (h 70, c 4; x 2 closed phi16, y 3 closed phi12):
    //   dx = h - c - phix/2        = 70 - 4 - 0.8       = 65.2
    //   dy = h - c - phix - phiy/2 = 70 - 4 - 1.6 - 0.6 = 63.8
    // for the stored bars (limit states) and for the equivalent bars of the areas
    // (allowable stresses) alike; a design, whose bars are not known yet, takes the main
    // diameter 10 for both: dx = 65.5, dy = 70 - 4 - 1.0 - 0.5 = 64.5.
    Tronco t;
    t.d.barre.copriferro = 4;
    t.d.barre.diamBarre[0] = 10;
    t.d.barre.staffoniChiusi = 1;
    t.d.barre.armaturaX = {};
    t.d.barre.armaturaY = {};
    t.d.barre.armaturaX.numDritti = t.d.barre.armaturaY.numDritti = 4;
    t.d.barre.armaturaX.diamDritti = t.d.barre.armaturaY.diamDritti = 16;
    t.d.barre.armaturaX.numStaffoni = 2;
    t.d.barre.armaturaX.diamStaffoni = 16;
    t.d.barre.armaturaY.numStaffoni = 3;
    t.d.barre.armaturaY.diamStaffoni = 12;
    struct Caso {
        int dir;
        bool progetto;
        double dArchivio, dAree;
    };
    const Caso casi[] = {{1, false, 65.2, 65.2}, {2, false, 63.8, 63.8}, {1, true, 0, 65.5}, {2, true, 0, 64.5}};
    for (const Caso& k : casi) {
        t.d.progetta = k.progetto ? 1 : 0;
        const CalcArmaQuzeto c(t.d);
        if (!k.progetto) {
            BarreSezione s;
            c.barreDaArchivio(k.dir, s, true);
            ASSERT_GE(s.n, 2) << k.dir;
            EXPECT_NEAR(s.pos[0].y, k.dArchivio, 1e-12) << k.dir;
            EXPECT_NEAR(s.pos[1].y, k.dArchivio, 1e-12) << k.dir;
        }
        BarreSezione a;
        c.barreDaAree(k.dir, 10, 2, a, true);
        ASSERT_EQ(a.n, 7) << k.dir;
        EXPECT_NEAR(a.pos[0].y, k.dAree, 1e-12) << k.dir << " " << k.progetto;
        EXPECT_NEAR(a.pos[1].y, k.dAree, 1e-12) << k.dir << " " << k.progetto;
    }
    // The sagging check, where they are compressed, keeps them at the cover.
    t.d.progetta = 0;
    const CalcArmaQuzeto c(t.d);
    BarreSezione s;
    c.barreDaArchivio(2, s);
    EXPECT_NEAR(s.pos[0].y, 70 - 4.6, 1e-12);
}
