#include "drawing/colori_grafici.h"
#include "drawing/disegno.h"
#include "drawing/opzioni_cad.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {
struct DisegnoVuoto : ::testing::Test {
    OpzioniCad opzioni;
    Disegno d{nullptr, nullptr, nullptr, &opzioni};
    void SetUp() override { d.nuovoLayer("CLS", 0x00FFFF, 1, 0, 1); }
    LineaOGL* linea(float x1, float y1, float x2, float y2) { return d.linee->inserisciLinea(x1, y1, x2, y2, "CLS"); }
    std::array<double, 4> estensione() const
    {
        std::array<double, 4> e;
        d.calcEstensione(e[0], e[1], e[2], e[3]);
        return e;
    }
};
}  // namespace

TEST_F(DisegnoVuoto, EstensioneComprendeFoglioArchiERaggioDegliArchi)
{
    EXPECT_EQ(estensione(), (std::array<double, 4>{1e6, 1e6, -1e6, -1e6}));
    linea(0, 0, 10, 10);
    d.archi->setLayerCorrente("CLS");
    // Through (0, 10) and (20, 10) with radius 10: centre (10, 10).
    d.archi->inserisci_(0, 10, 20, 10, 10);
    EXPECT_EQ(estensione(), (std::array<double, 4>{0, 0, 20, 20}));
    // The sheet widens it though it is never moved or printed.
    d.linee2->setLayerCorrente("CLS");
    d.linee2->inserisciLinea(-50, -20, 300, 200);
    d.quote2->setLayerCorrente("CLS");
    d.quote2->inserisciTestoH(-60, 210, "Area", 0);
    // The caption's letters stand on its point: Arial's cell is 0.905 + 0.212 em, here
    // 1.5 x 10 high, and the capitals reach 0.212 + 0.76 em over the point.
    const double em = 1.5 * 10 / (0.905 + 0.212);
    const auto e = estensione();
    EXPECT_EQ((std::array<double, 3>{e[0], e[1], e[2]}), (std::array<double, 3>{-60, -20, 300}));
    EXPECT_NEAR(e[3], 210 + (0.212 + 0.76) * em, 1e-4);
}

// A label reaches as far as its letters, not its point: the drawing is fitted to the sheet
// by this box, so a label past the geometry stays on the paper.
TEST_F(DisegnoVuoto, EstensioneComprendeLaScatolaDiOgniTesto)
{
    linea(0, 0, 100, 50);
    d.quote->setStileQuota("CLS", 0, 10, 10, 0, 8);
    // "ABC" in Arial, h = 10, left and bottom aligned at (100, 50): the cell is 1.5 h =
    // 0.905 + 0.212 em, the advances A, B, C are 0.667 + 0.667 + 0.722 = 2.056 em, and the
    // capitals rise 0.212 + 0.76 em over the point.
    d.quote->inserisciTesto(100, 50, "ABC");
    const double em = 1.5 * 10 / (0.905 + 0.212);
    auto e = estensione();
    EXPECT_NEAR(e[0], 0, 1e-9);
    EXPECT_NEAR(e[1], 0, 1e-9);
    EXPECT_NEAR(e[2], 100 + 2.056 * em, 1e-4);
    EXPECT_NEAR(e[3], 50 + (0.212 + 0.76) * em, 1e-4);

    // In stroke letters (cells 8 wide, 12 high, a sixth of a cell under the baseline),
    // "12" turned upward and centred on (0, 30): 16 long from y = 22 to 38, and from the
    // point 12 to its left (x = -12) and 2 to its right.
    d.quote->svuota();
    OpzioniCad tratti;
    tratti.fontWindows = 0;
    d.impostaOpzioni(&tratti);
    d.quote->setStileQuota("CLS", 90, 8, 12, 6, 8);
    d.quote->inserisciTesto(0, 30, "12");
    e = estensione();
    EXPECT_NEAR(e[0], -12, 1e-4);
    EXPECT_NEAR(e[1], 0, 1e-9);
    EXPECT_NEAR(e[2], 100, 1e-4);
    EXPECT_NEAR(e[3], 50, 1e-4);
    d.impostaOpzioni(&opzioni);
}

TEST_F(DisegnoVuoto, RototraslaSpostaPoiRuotaInSensoOrario)
{
    LineaOGL* l = linea(11, 0, 12, 0);
    d.archi->setLayerCorrente("CLS");
    ArcoOGL* a = d.archi->inserisci_(9, 0, 11, 0, 1);  // centre (10, 0), 0 to 180 degrees
    ASSERT_NE(a, nullptr);
    // Move by (-10, 0), then a quarter turn clockwise: (1, 0) goes to (0, -1).
    d.rototrasla(10, 0, std::numbers::pi / 2);
    EXPECT_NEAR(l->x1, 0, 1e-6);
    EXPECT_NEAR(l->y1, -1, 1e-6);
    EXPECT_NEAR(l->x2, 0, 1e-6);
    EXPECT_NEAR(l->y2, -2, 1e-6);
    EXPECT_NEAR(a->cx, 0, 1e-6);
    EXPECT_NEAR(a->cy, 0, 1e-6);
    EXPECT_NEAR(a->inizio, -90, 1e-4);
    EXPECT_NEAR(a->fine, 90, 1e-4);
}

TEST_F(DisegnoVuoto, PosizionaSuFoglioCentraOPortaAllOrigineDopoIQuarti)
{
    struct Caso {
        int origine, x, y, quarti;
        float attesoX, attesoY;
    };
    // A 100 x 50 drawing from (7, 3): centred on 300 x 200 its lower left lies at
    // ((300 - 100) / 2, (200 - 50) / 2) = (100, 75); at the origin (20, 30) there.
    // A quarter turn first makes it 50 x 100: ((300 - 50) / 2, (200 - 100) / 2) = (125, 50).
    for (const Caso& c : {Caso{0, 0, 0, 0, 100, 75}, Caso{1, 20, 30, 0, 20, 30}, Caso{0, 0, 0, 1, 125, 50}}) {
        d.svuota();
        d.nuovoLayer("CLS", 0x00FFFF, 1, 0, 1);
        linea(7, 3, 107, 53);
        d.posizionaSuFoglio(c.origine, c.x, c.y, c.quarti, 300, 200);
        auto e = estensione();
        EXPECT_NEAR(e[0], c.attesoX, 1e-4) << c.quarti << c.origine;
        EXPECT_NEAR(e[1], c.attesoY, 1e-4) << c.quarti << c.origine;
    }
    // The quarter turn is counterclockwise: (1, 0) goes to (0, 1).
    d.svuota();
    d.nuovoLayer("CLS", 0x00FFFF, 1, 0, 1);
    LineaOGL* l = linea(0, 0, 1, 0);
    d.posizionaSuFoglio(1, 0, 0, 1, 300, 200);
    EXPECT_NEAR(l->x2 - l->x1, 0, 1e-6);
    EXPECT_NEAR(l->y2 - l->y1, 1, 1e-6);
}

TEST_F(DisegnoVuoto, ColoreUgualeAlloSfondoScambiato)
{
    TColor salvato = coloreSfondo;
    struct Caso {
        TColor sfondo, chiesto, atteso;
    };
    for (const Caso& c : {Caso{0x000000, 0x000000, 0xFFFFFF}, Caso{0xFFFFFF, 0xFFFFFF, 0x000000},
                          Caso{0x804000, 0x804000, 0x000000}, Caso{0x000000, 0x0000FF, 0x0000FF}}) {
        coloreSfondo = c.sfondo;
        EXPECT_EQ(d.nuovoLayer("X", c.chiesto, 7, 0, 0)->colore, c.atteso) << std::hex << c.sfondo;
    }
    coloreSfondo = salvato;
}
