#include "drawing/carta_stampa.h"
#include "drawing/fdc_ogl.h"
#include "drawing/opzioni_cad.h"
#include "drawing/quota_ogl.h"
#include "foundation/globali.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// A panel whose text is a 100 x 50 box in font units, whatever the text.
struct PannelloScatola : FDCOGL {
    std::vector<VerticeOGL> punti;
    bool contornoTesto(const std::string&, std::vector<std::vector<VerticeOGL>>& c, double& w,
                       double& h) const override
    {
        c = {{{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}, {0, 0, 0}}};
        w = 100;
        h = 50;
        return true;
    }
    void emettiStriscia(const std::vector<VerticeOGL>& v) override { punti.insert(punti.end(), v.begin(), v.end()); }
};

struct TestoSuCarta : CartaStampa {
    struct Testo {
        int x, y;
        std::string testo, font;
        int altezza, escapement, allineamento;
    };
    std::vector<Testo> testi;
    void selezionaPenna(int, int, TColor) override {}
    void ripristinaPenna() override {}
    void spostaA(int, int) override {}
    void lineaA(int, int) override {}
    void pixel(int, int, TColor) override {}
    void ellisse(int, int, int, int) override {}
    void arco(int, int, int, int, int, int, int, int) override {}
    void testo(int x, int y, const std::string& t, const std::string& f, int a, int e, int al, TColor) override
    {
        testi.push_back({x, y, t, f, a, e, al});
    }
};

struct QuoteConFont : ::testing::Test {
    PannelloScatola pannello;
    GestLayersOGL layers{nullptr, &pannello};
    OpzioniCad opzioni;
    GestQuoteOGL quote{nullptr, &layers, &opzioni};
    void SetUp() override
    {
        layers.nuovoLayer("QUOTE", 0x00FF00, 3, 0, 1, 0);
        quote.setStileQuota("QUOTE", 0, 10, 10, 6, 8);
        scalaStampa = 10;
    }
};
}  // namespace

TEST_F(QuoteConFont, TestoSulSegmentoCentratoComeLoDannoCartaEPannello)
{
    // A type 4 text along (0, 0)-(100, 0) with h = 10.
    quote.inserisciQuota(0, 0, 100, 0, 4, "Ø16", 0);
    auto* q = static_cast<QuotaOGL*>(quote.primo());
    // Window: where the paper has it, in the paper's font size. The cell is 1.5 h = 15, and
    // without a font at hand Arial's em is 15 / (0.905 + 0.212) = 13.429: the baseline 0.2 H
    // = 3 above the segment, the text centred on 50. The panel's box of 100 x 50 font units
    // at 13.429 / 100 is 13.429 wide and 6.714 high: 43.286..56.714 x 3..9.714.
    q->disegna(0, &opzioni);
    ASSERT_FALSE(pannello.punti.empty());
    auto [xMin, xMax] = std::minmax_element(pannello.punti.begin(), pannello.punti.end(),
                                            [](auto& a, auto& b) { return a.x < b.x; });
    auto [yMin, yMax] = std::minmax_element(pannello.punti.begin(), pannello.punti.end(),
                                            [](auto& a, auto& b) { return a.y < b.y; });
    const double em = 15 / 1.117;
    EXPECT_NEAR(xMin->x, 50 - em / 2, 1e-9);
    EXPECT_NEAR(xMax->x, 50 + em / 2, 1e-9);
    EXPECT_NEAR(yMin->y, 3, 1e-9);
    EXPECT_NEAR(yMax->y, 3 + em / 2, 1e-9);

    // Paper: font height trunc(10 * 3 * 0.5 * 10) = 150, cell H = 150 div 10 = 15: the
    // reference point (50, 0.2 H = 3) times 10, centred on the baseline.
    TestoSuCarta carta;
    q->disegnaSuDC(&carta, &opzioni);
    ASSERT_EQ(carta.testi.size(), 1u);
    const auto& t = carta.testi[0];
    EXPECT_EQ(t.x, 500);
    EXPECT_EQ(t.y, 30);
    EXPECT_EQ(t.altezza, 150);
    EXPECT_EQ(t.font, "Arial");
    EXPECT_EQ(t.escapement, 0);
    EXPECT_EQ(t.allineamento, 6 | 24);
}

TEST_F(QuoteConFont, TestoATrattiQuandoIlFontNonEChiesto)
{
    quote.inserisciQuota(0, 0, 0, 100, 1, "100", 0);
    auto* q = static_cast<QuotaOGL*>(quote.primo());
    TestoSuCarta carta;
    q->disegnaSuDC(&carta, &opzioni);
    ASSERT_EQ(carta.testi.size(), 1u);
    // Vertical, P1 to P2 upward: the escapement is -90 degrees; the text centred above
    // the line at 0.2 H to its left: (-3, 50), truncated after the rounding of the turn.
    EXPECT_EQ(carta.testi[0].escapement, -900);
    EXPECT_NEAR(carta.testi[0].x, -30, 1);
    EXPECT_EQ(carta.testi[0].y, 500);
    opzioni.fontWindows = 0;
    carta.testi.clear();
    q->disegnaSuDC(&carta, &opzioni);
    EXPECT_TRUE(carta.testi.empty());
}
