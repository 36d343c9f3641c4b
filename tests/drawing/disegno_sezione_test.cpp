/*
 * Draws small cross-sections on a recording canvas and checks the lines and texts that arrive
 * there, in pixels. Expected positions go through the same FDC that drew them, so they follow its
 * scale and window. Tests that draw twice empty the canvas in between, because the recorded lists
 * keep growing.
 */
#include "drawing/colori_grafici.h"
#include "drawing/disegno_sezione.h"
#include "drawing/fdc.h"
#include "drawing/tela_registro.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {
// fdc receives the address of tela, so tela is declared first: members are built in that order and
// destroyed in the reverse one.
struct Contesto {
    TelaRegistro tela{{0, 0, 420, 720}};
    // 40 units across 420 pixels give 10.5 a unit, across 720 they would give 18: the smaller
    // scale holds, and the height then shows 720 / 10.5 = 68.6 units, enough for the 60 of the
    // sections.
    FDC fdc{nullptr, &tela, -20, 20, 20, -20};
};

DisegnoSezione rettangolo()
{
    return {{-15, 15, 15, -15, -15}, {-30, -30, 30, 30, -30}};
}

// A 30 x 60 ring around a 20 x 50 hole, joined by a bridge run there and back.
DisegnoSezione rettangoloCavo()
{
    // The outer ring runs counterclockwise and the hole clockwise; the last point returns to the
    // first over the bridge.
    return {{-15, 15, 15, -15, -15, -10, -10, 10, 10, -10, -15},
            {-30, -30, 30, 30, -30, -25, 25, 25, -25, -25, -30}};
}

// Segments drawn, as unordered pixel pairs.
bool tracciato(const TelaRegistro& tela, PixelPunto a, PixelPunto b)
{
    for (const auto& l : tela.linee)
        if ((l.da == a && l.a == b) || (l.da == b && l.a == a))
            return true;
    return false;
}
}

TEST(DisegnoSezione, RettangoloQuattroLatiEQuattroQuote)
{
    Contesto c;
    rettangolo().disegna(c.fdc);
    ASSERT_EQ(c.tela.linee.size(), 4u);
    for (const auto& l : c.tela.linee)
        EXPECT_EQ(l.colore, coloreLineeCls);

    c.tela.azzera();
    rettangolo().disegnaQuoteLati(c.fdc);
    EXPECT_EQ(c.tela.soloTesti(), (std::vector<std::string>{"30", "60", "30", "60"}));
    EXPECT_TRUE(c.tela.linee.empty()) << "lengths written along the sides, no dimension lines";
    // Text height 0.04 x 60 = 2.4 units, 25 pixels at 10.5 a unit: a font cell of
    // trunc(1.7 x 25) = 42 pixels.
    ASSERT_DOUBLE_EQ(c.fdc.getScala(), 10.5);
    for (const auto& t : c.tela.testi) {
        EXPECT_EQ(t.colore, coloreTestoQuote);
        EXPECT_EQ(t.font.nome, "Arial");
        EXPECT_EQ(t.font.altezzaPixel, 42);
    }
    // The bottom side runs rightward: its length lies above it (on its left), a fifth of
    // the 4.2-unit cell up, at its middle.
    EXPECT_EQ(c.tela.testi[0].a, c.fdc.mondoSchermo(0, -30 + 0.2 * 42 / 10.5));
}

TEST(DisegnoSezione, IlCavoDisegnaDueAnelliSenzaIlPonte)
{
    Contesto c;
    const DisegnoSezione cavo = rettangoloCavo();
    cavo.disegna(c.fdc);
    // Eleven points make ten segments; the bridge takes two of them, one each way, which leaves
    // four sides a ring.
    EXPECT_EQ(c.tela.linee.size(), 8u);
    const PixelPunto esterno = c.fdc.pianoSchermo(-15, -30), interno = c.fdc.pianoSchermo(-10, -25);
    EXPECT_FALSE(tracciato(c.tela, esterno, interno));
    EXPECT_TRUE(tracciato(c.tela, interno, c.fdc.pianoSchermo(-10, 25)));

    c.tela.azzera();
    cavo.disegnaQuoteLati(c.fdc);
    EXPECT_EQ(c.tela.testi.size(), 8u);
}

TEST(DisegnoSezione, NumeriDeiVerticiConLUltimoASinistra)
{
    Contesto c;
    rettangolo().numeraVertici(c.fdc);
    ASSERT_EQ(c.tela.soloTesti(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    const PixelPunto p1 = c.fdc.pianoSchermo(-15, -30);
    // Points 1 and 5 are the same corner: 1 is written ten pixels to its right and 5 ten to its
    // left, right aligned, so they don't cover each other.
    EXPECT_EQ(c.tela.testi[0].a, (PixelPunto{p1.x + 10, p1.y - 10}));
    EXPECT_EQ(c.tela.testi[0].allineamento, TA_BASELINE);
    EXPECT_EQ(c.tela.testi[4].a, (PixelPunto{p1.x - 10, p1.y - 10}));
    EXPECT_EQ(c.tela.testi[4].allineamento, TA_BASELINE | TA_RIGHT);
    EXPECT_EQ(c.tela.testi[4].colore, coloreTestoQuote);
    EXPECT_EQ(c.fdc.allineamentoTesto, TA_BOTTOM);
}

TEST(DisegnoSezione, AdattaFinestraSecondoIlModo)
{
    Contesto c;
    rettangolo().adattaFinestra(c.fdc, 0);
    // The half height 30 grows by a fifth to 36, and the half width follows the canvas shape: 36 *
    // 420 / 720 = 21.
    EXPECT_DOUBLE_EQ(c.fdc.finestraMondo[0], -21);
    EXPECT_DOUBLE_EQ(c.fdc.finestraMondo[1], 36);
    EXPECT_DOUBLE_EQ(c.fdc.finestraMondo[2], 21);
    EXPECT_DOUBLE_EQ(c.fdc.finestraMondo[3], -36);

    c.fdc.impostaFinestra(-100, 100, -100, 100);
    const double largo = c.fdc.finestraMondo[0];
    rettangolo().adattaFinestra(c.fdc, 1);  // already in view
    EXPECT_EQ(c.fdc.finestraMondo[0], largo);
    rettangolo().adattaFinestra(c.fdc, 3);
    EXPECT_EQ(c.fdc.finestraMondo[0], largo);

    DisegnoSezione({}, {}).adattaFinestra(c.fdc, 0);
    // A section without points still sets a window instead of keeping the previous one.
    EXPECT_DOUBLE_EQ(c.fdc.finestraMondo[0], -72);
}

TEST(DisegnoSezione, LaSezioneRuotataESpostataSiTratteggia)
{
    Contesto c;
    c.fdc.impostaFinestra(60, 140, -40, 40);  // the hatch is drawn where the canvas shows it
    rettangolo().disegnaSezione(c.fdc, 100, 0, std::numbers::pi / 2);
    // Turned a quarter: 60 wide and 30 tall around (100, 0).
    ASSERT_GE(c.tela.linee.size(), 4u);
    // A quarter turn counterclockwise takes (x, y) to (-y, x): the first side, (-15, -30) to (15,
    // -30), becomes (30, -15) to (30, 15) before the shift by 100.
    EXPECT_EQ(c.tela.linee[0].da, c.fdc.pianoSchermo(100 + 30, -15));
    EXPECT_EQ(c.tela.linee[0].a, c.fdc.pianoSchermo(100 + 30, 15));
    EXPECT_GT(c.tela.linee.size(), 10u) << "the hatch";
    // The first four lines are the outline; the hatch follows from index 4.
    for (size_t i = 4; i < c.tela.linee.size(); ++i) {
        EXPECT_GE(c.tela.linee[i].da.x, c.fdc.pianoSchermo(70, 0).x);
        EXPECT_LE(c.tela.linee[i].da.x, c.fdc.pianoSchermo(130, 0).x);
    }
}
