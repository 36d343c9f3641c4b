#include "drawing/colori_grafici.h"
#include "drawing/fdc.h"
#include "drawing/tela_registro.h"
#include "foundation/globali.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
struct Contesto {
    TelaRegistro tela{{0, 0, 400, 400}};
    FDC fdc{nullptr, &tela, -20, 20, 20, -20};  // scale 10, origin (200, 200)
};
}

TEST(FDCPrimitive, RaggioDelCerchioInPixel)
{
    const struct { double raggio, scala; int pixel; } casi[] = {
        {0.04, 10, 1}, {1.25, 2, 2}, {1.26, 2, 3}, {0, 10, 1}, {3, 10, 30},
    };
    for (const auto& c : casi)
        EXPECT_EQ(FDC::raggioPixel(c.raggio, c.scala), c.pixel) << c.raggio << " at " << c.scala;

    Contesto c;
    c.fdc.setPennello(0x00FF00, bsSolid);
    c.fdc.cerchio(1, 1, 0.5);
    ASSERT_EQ(c.tela.ellissi.size(), 1u);
    const auto& e = c.tela.ellissi[0];
    EXPECT_EQ(e.x1, 205);
    EXPECT_EQ(e.y1, 185);
    EXPECT_EQ(e.x2, 215);
    EXPECT_EQ(e.y2, 195);
    EXPECT_EQ(e.pennello, 0x00FF00u);
}

TEST(FDCPrimitive, EscapementInDecimiDiGradoMaiCapovolto)
{
    const double pi = std::numbers::pi;
    const struct { double angolo; int e; } casi[] = {
        {pi / 2, -900}, {3 * pi / 4, 450}, {-3 * pi / 4, -450}, {0, 0}, {-pi / 2, 900}, {pi, 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(FDC::escapement(c.angolo), c.e) << c.angolo;

    Contesto c;
    c.fdc.nomeFont = "Arial";
    c.fdc.scriviTestoSegmento(0, 0, 0, 10, "su");
    ASSERT_EQ(c.tela.testi.size(), 1u);
    EXPECT_EQ(c.tela.testi[0].font.escapement, -900);
    EXPECT_EQ(c.tela.testi[0].font.nome, "Arial");
    EXPECT_EQ(c.tela.testi[0].a, (PixelPunto{200, 150}));
}

TEST(FDCPrimitive, PuntoColoreNonCambiaLaPennaMemorizzata)
{
    Contesto c;
    c.fdc.setColorePenna(0x0000FF);
    c.fdc.puntoColore(1, 1, 0x00FF00);
    ASSERT_EQ(c.tela.linee.size(), 1u);
    EXPECT_EQ(c.tela.linee[0].da, (PixelPunto{210, 190}));
    EXPECT_EQ(c.tela.linee[0].a, (PixelPunto{211, 190}));
    EXPECT_EQ(c.tela.linee[0].colore, 0x00FF00u);
    EXPECT_EQ(c.fdc.colorePenna, 0x0000FFu);
    c.fdc.lineaA(2, 2);
    EXPECT_EQ(c.tela.linee.back().colore, 0x0000FFu);
}

TEST(FDCPrimitive, QuotaMisurataScrittaOppureNiente)
{
    decimaliQuote = 1;
    Contesto c;
    c.fdc.setColorePenna(0x111111);
    c.fdc.setColoreTesto(0x222222);
    c.fdc.disegnaQuota(0, 0, 30, 40, "A", 1, 1);
    ASSERT_EQ(c.tela.testi.size(), 1u);
    const auto& t = c.tela.testi[0];
    EXPECT_EQ(t.testo, "50.0");
    EXPECT_EQ(t.colore, coloreTestoQuote);
    // Beside the line, not over it: parallel (the line rises at atan(400/300) = 53.13 degrees
    // on screen), its bottom 2 pixels off the midpoint (350, 0) towards the text's top,
    // (350 - 2 sin 53.13, 0 - 2 cos 53.13), with no box hiding the line.
    EXPECT_EQ(t.allineamento, TA_BOTTOM | TA_CENTER);
    EXPECT_TRUE(t.trasparente);
    EXPECT_EQ(t.font.escapement, 531);
    EXPECT_EQ(t.a, (PixelPunto{348, -1}));
    EXPECT_EQ(t.font.dimensione, c.fdc.dimensioneFont);
    EXPECT_EQ(c.tela.linee.size(), 4u + 2 + 1);  // extension lines, ticks, the line
    for (const auto& l : c.tela.linee)
        EXPECT_EQ(l.colore, coloreLineeQuote);
    EXPECT_EQ(c.fdc.colorePenna, 0x111111u);
    EXPECT_EQ(c.fdc.coloreTesto, 0x222222u);

    c.tela.azzera();
    c.fdc.disegnaQuota(0, 0, 30, 40, "Htot", 0, 0);
    EXPECT_EQ(c.tela.soloTesti(), std::vector<std::string>{"Htot"});
    EXPECT_EQ(c.tela.linee.size(), 3u);

    // A vertical line reads from the right (bottom to top), left of the line, whichever end
    // comes first; a world height for the labels sets their size at the scale (10 px/unit):
    // 1.2 units = 12 px = 9 points.
    c.fdc.altezzaTestoQuote = 1.2;
    for (double verso : {1.0, -1.0}) {
        c.tela.azzera();
        c.fdc.disegnaQuota(0, 0, 0, 20 * verso, "H", 0, 0);
        ASSERT_EQ(c.tela.testi.size(), 1u);
        EXPECT_EQ(c.tela.testi[0].font.escapement, 900);
        EXPECT_EQ(c.tela.testi[0].a, (PixelPunto{198, static_cast<int>(200 - 100 * verso)}));
        EXPECT_EQ(c.tela.testi[0].font.dimensione, 9);
    }
    c.fdc.altezzaTestoQuote = 0;

    c.tela.azzera();
    c.fdc.disegnaQuota(0, 0, 30, 40, "Htot", 1, -1);
    EXPECT_TRUE(c.tela.linee.empty());
    EXPECT_TRUE(c.tela.testi.empty());
    decimaliQuote = 0;
}

TEST(FDCPrimitive, QuotaTraPuntiUgualiHaTaccheVerticaliVersoIlBasso)
{
    Contesto c;
    c.fdc.disegnaQuota(1, 1, 1, 1, "", 0, 0);
    // theta = -pi/2: the tick runs along -45 degrees, d = 1 world unit.
    const auto& tacca = c.tela.linee[0];
    const double m = std::sqrt(0.5) / 2 * 10;
    EXPECT_EQ(tacca.da, (PixelPunto{210 - static_cast<int>(std::round(m)), 190 - static_cast<int>(std::round(m))}));
}

TEST(FDCPrimitive, BandeDiUnQuadratoUniforme)
{
    Contesto c;
    const double angoli[12] = {0, 0, 5, 10, 0, 5, 10, 10, 5, 0, 10, 5};
    const double livelli[2] = {0, 10};
    const TColor colori[1] = {0};
    c.fdc.disegnaQuadrilatero(angoli, livelli, colori, 1, 0);
    ASSERT_EQ(c.tela.poligoni.size(), 3u);
    for (const auto& p : c.tela.poligoni) {
        EXPECT_EQ(p.penna, 0u);
        EXPECT_EQ(p.pennello, 0u);
        EXPECT_EQ(p.punti.size(), 3u);
    }
    EXPECT_EQ(c.tela.poligoni[0].punti[0], (PixelPunto{200, 200}));
    EXPECT_EQ(c.tela.poligoni[2].punti[2], (PixelPunto{200, 100}));
}

TEST(FDCPrimitive, BandeConLivelliCheTaglianoILati)
{
    Contesto c;
    // Values 0 at x = 0 and 10 at x = 10; level 5 crosses the top and bottom sides.
    const double angoli[12] = {0, 0, 0, 10, 0, 10, 10, 10, 10, 0, 10, 0};
    const double livelli[3] = {0, 5, 10};
    const TColor colori[2] = {0x0000FF, 0xFF0000};
    c.fdc.disegnaQuadrilatero(angoli, livelli, colori, 2, 0);
    ASSERT_EQ(c.tela.poligoni.size(), 6u);  // two bands of four points
    EXPECT_EQ(c.tela.poligoni[0].pennello, 0x0000FFu);
    EXPECT_EQ(c.tela.poligoni[3].pennello, 0xFF0000u);
    for (int i = 0; i < 3; ++i)
        for (const auto& p : c.tela.poligoni[i].punti)
            EXPECT_LE(p.x, 250);

    c.tela.azzera();
    const double negativi[3] = {-10, -5, 0};
    const double angoliNeg[12] = {0, 0, -10, 10, 0, -10, 10, 10, 0, 0, 10, 0};
    c.fdc.disegnaQuadrilatero(angoliNeg, negativi, colori, 2, 1);
    EXPECT_EQ(c.tela.poligoni.size(), 6u);
    c.tela.azzera();
    const double positivi[3] = {0, 5, 10};
    c.fdc.disegnaQuadrilatero(angoli, positivi, colori, 2, 1);
    EXPECT_TRUE(c.tela.poligoni.empty());
}

TEST(FDCPrimitive, BandeConValoriAlterniNonTraboccano)
{
    Contesto c;
    // Corner values that alternate around each level: more points than the fixed lists held.
    const double angoli[12] = {0, 0, 0, 10, 0, 10, 10, 10, 0, 0, 10, 10};
    const double livelli[3] = {0, 10, 10};
    const TColor colori[2] = {1, 2};
    c.fdc.disegnaQuadrilatero(angoli, livelli, colori, 2, 0);
    EXPECT_FALSE(c.tela.poligoni.empty());

    c.tela.azzera();
    std::vector<double> molti(41);
    for (int i = 0; i <= 40; ++i)
        molti[i] = -0.5 + i * 0.5;  // 40 thin bands over 0..10, a crossing for each
    std::vector<TColor> tinte(40, 3);
    const double rampa[12] = {0, 0, 0, 10, 0, 10, 10, 10, 0, 0, 10, 10};
    c.fdc.disegnaQuadrilatero(rampa, molti.data(), tinte.data(), 40, 0);
    EXPECT_FALSE(c.tela.poligoni.empty());
}

TEST(FDCPrimitive, TratteggioDiUnQuadrato)
{
    Contesto c;
    const double x[5] = {0, 10, 10, 0, 0}, y[5] = {0, 0, 10, 10, 0};
    EXPECT_EQ(c.fdc.tratteggia(1, x, y, 5), 1);
    // int(|diagonal| / 3) = 4 lines of slope -1 through (3.1k, 3.1k): x + y = 6.2k;
    // the fourth (24.8) misses the square.
    ASSERT_EQ(c.tela.linee.size(), 3u);
    EXPECT_EQ(c.tela.linee[0].da, (PixelPunto{262, 200}));  // (6.2, 0)
    EXPECT_EQ(c.tela.linee[0].a, (PixelPunto{200, 138}));   // (0, 6.2)
    for (const auto& l : c.tela.linee)
        EXPECT_EQ(l.a.x - l.da.x, l.a.y - l.da.y) << "slope -1 on screen runs down-right";
}

TEST(FDCPrimitive, UnContornoGrandeEFrastagliatoSiTratteggiaTutto)
{
    Contesto c;
    // A comb of 30 teeth: hatch lines that cross more than eight edges are left out,
    // the others drawn; a square large enough for more than 1000 segments gets them all.
    std::vector<double> x, y;
    for (int i = 0; i < 30; ++i) {
        x.insert(x.end(), {i * 2.0, i * 2.0, i * 2.0 + 1, i * 2.0 + 1});
        y.insert(y.end(), {0, 400, 400, 0});
    }
    x.push_back(0);
    y.push_back(0);
    c.fdc.impostaFinestra(-10, 70, -10, 410);
    c.fdc.tratteggia(0, x.data(), y.data(), static_cast<int>(x.size()));
    EXPECT_GT(c.tela.linee.size(), 0u);

    // A square shown whole on a canvas large enough for more than 1000 segments gets them all.
    TelaRegistro grande{{0, 0, 4000, 4000}};
    FDC vista{nullptr, &grande, 0, 4000, 4000, 0};
    std::vector<double> gx{0, 4000, 4000, 0, 0}, gy{0, 0, 4000, 4000, 0};
    vista.tratteggia(0, gx.data(), gy.data(), 5);
    EXPECT_GT(grande.linee.size(), 1000u);
}

// An outline of any size costs what the canvas shows: the lines crossing it, at most one a
// pixel. A 2e9 cm rectangle once sized the hatch by its own length (gigabytes, then
// std::bad_alloc); coordinates that are not numbers once reached an int conversion.
TEST(FDCPrimitive, TheHatchIsBoundedByTheCanvas)
{
    const std::vector<double> x{0, 2e9, 2e9, 0, 0}, y{0, 0, 10, 10, 0};
    Contesto c;  // 40 x 40 cm shown: the strip 0 <= y <= 10 crosses it
    c.fdc.tratteggia(0, x.data(), y.data(), 5);
    // Lines y - x = c with c a multiple of 6.2 crossing the strip inside the window.
    EXPECT_GE(c.tela.linee.size(), 5u);
    EXPECT_LE(c.tela.linee.size(), 12u);
    for (const auto& l : c.tela.linee)
        EXPECT_EQ(l.a.x - l.da.x, l.da.y - l.a.y) << "slope +1";

    // Fitted to the whole rectangle: 0.2 pixels for 1e9 cm, so few lines.
    c.tela.azzera();
    c.fdc.impostaFinestra(0, 2e9, -1e9, 1e9);
    c.fdc.tratteggia(0, x.data(), y.data(), 5);
    EXPECT_LE(c.tela.linee.size(), 4u * 600);

    const double nan = std::nan("");
    for (const auto& [xs, ys] : {std::pair{std::vector<double>{0, nan, 10, 0}, std::vector<double>{0, 0, 10, 0}},
                                 {std::vector<double>{0, 10, 10, 0}, std::vector<double>{0, 0, INFINITY, 0}}}) {
        Contesto d;
        EXPECT_EQ(d.fdc.tratteggia(0, xs.data(), ys.data(), 4), 1);
        EXPECT_TRUE(d.tela.linee.empty());
    }
}
