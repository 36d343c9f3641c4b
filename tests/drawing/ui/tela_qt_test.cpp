/*
 * Draws through an FDC onto a TelaQt held in memory and judges the result by reading pixels back.
 * The FDC turns drawing units into pixels and the TelaQt paints them, so the expected positions
 * follow from the scale of the fixture. Small helpers count pixels of one colour or measure the
 * painted area. The last test does the same through a PaintBoxFDC widget, whose callbacks do the
 * drawing when the widget is rendered.
 */
#include "drawing/colori_grafici.h"
#include "drawing/fdc.h"
#include "drawing/ui/paint_box_fdc.h"
#include "drawing/ui/tela_qt.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {
// TColor keeps red in the low byte and blue in the high one, so 0x0000FF is red.
constexpr TColor bianco = 0xFFFFFF, rosso = 0x0000FF, verde = 0x00FF00, blu = 0xFF0000;

// 400 pixels over 40 units: x goes to 200 + 10x and y to 200 - 10y. tela must stay declared before
// fdc, which takes its address while being constructed.
struct Contesto {
    TelaQt tela{400, 400, bianco};
    FDC fdc{nullptr, &tela, -20, 20, 20, -20};  // scale 10, origin (200, 200)
};

// The upper limits are exclusive; a negative x1 stands for the whole image and replaces y1 too.
int contaColore(const TelaQt& tela, TColor colore, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1)
{
    const QImage& im = tela.immagine();
    if (x1 < 0)
        x1 = im.width(), y1 = im.height();
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += tela.pixel(x, y) == colore;
    return n;
}

// Rows and columns spanned by the pixels that are not the background.
QRect ingombro(const TelaQt& tela, TColor sfondo)
{
    // A null QRect united with another gives the other, so an untouched image returns an empty
    // rectangle.
    QRect r;
    for (int y = 0; y < tela.immagine().height(); ++y)
        for (int x = 0; x < tela.immagine().width(); ++x)
            if (tela.pixel(x, y) != sfondo)
                r |= QRect(x, y, 1, 1);
    return r;
}
}

TEST(TelaQt, UnaLineaLasciaFuoriIlPixelFinaleEPuntoColoreNeDipingeUno)
{
    Contesto c;
    c.fdc.setColorePenna(rosso);
    c.fdc.linea(0, 0, 1, 0);  // pixels 200..209 of row 200
    EXPECT_EQ(contaColore(c.tela, rosso), 10);
    EXPECT_EQ(c.tela.pixel(209, 200), rosso);
    EXPECT_EQ(c.tela.pixel(210, 200), bianco);

    // The y axis points up: (-5, -5) is column 200 - 50 = 150, row 200 + 50 = 250.
    c.fdc.puntoColore(-5, -5, verde);
    EXPECT_EQ(contaColore(c.tela, verde), 1);
    EXPECT_EQ(c.tela.pixel(150, 250), verde);
}

TEST(TelaQt, LaLineaTratteggiataAlternaPixel)
{
    Contesto c;
    c.fdc.setColorePenna(rosso);
    c.fdc.setStileLinea(psDot, 1);
    c.fdc.linea(0, 0, 3, 0);
    const int accesi = contaColore(c.tela, rosso);
    // A solid line three units long would light 30 pixels.
    EXPECT_GT(accesi, 0);
    EXPECT_LT(accesi, 30);
}

TEST(TelaQt, IlRiempimentoSiFermaAlBordo)
{
    Contesto c;
    c.fdc.setColorePenna(rosso);
    c.fdc.spostaA(-5, -5);
    // The sides must close at pixel (150, 250), where they began: through a gap the fill would run
    // out to the rest of the image.
    for (auto [a, b] : {std::pair{5, -5}, std::pair{5, 5}, std::pair{-5, 5}, std::pair{-5, -5}})
        c.fdc.lineaA(a, b);
    c.fdc.setPennello(blu, bsSolid);
    c.fdc.riempi(0, 0, rosso);
    // The border lies on rows and columns 150 and 250, which leaves 151 to 249 inside, 99 each
    // way.
    EXPECT_EQ(contaColore(c.tela, blu), 99 * 99);
    EXPECT_EQ(c.tela.pixel(0, 0), bianco);

    // A hatch paints only its own pixels and fills no further than the border either.
    Contesto t;
    t.fdc.setColorePenna(rosso);
    t.fdc.spostaA(-5, -5);
    for (auto [a, b] : {std::pair{5, -5}, std::pair{5, 5}, std::pair{-5, 5}, std::pair{-5, -5}})
        t.fdc.lineaA(a, b);
    t.fdc.setPennello(blu, bsBDiagonal);
    t.fdc.riempi(0, 0, rosso);
    const int tratteggio = contaColore(t.tela, blu);
    // Between 980 and 1633 pixels; a hatch lighting one pixel in eight would give about 1225.
    EXPECT_GT(tratteggio, 99 * 99 / 10);
    EXPECT_LT(tratteggio, 99 * 99 / 6);
    EXPECT_EQ(contaColore(t.tela, blu, 0, 0, 150, 400), 0);
}

TEST(TelaQt, LEtichettaDellaQuotaStaSopraLaLineaSmussata)
{
    Contesto c;
    c.fdc.nomeFont = "Liberation Mono";
    const TColor sfondo = c.tela.pixel(5, 5);
    c.fdc.disegnaQuota(-15, 0, 15, 0, "Htot", 0, 0);
    // The line stays whole; the label lies above it, none of it below.
    EXPECT_EQ(c.tela.pixel(60, 200), coloreLineeQuote);
    EXPECT_EQ(c.tela.pixel(202, 200), coloreLineeQuote);
    int sopra = 0, sotto = 0, sfumati = 0;
    // The dimension line runs from column 50 to 350 on row 200; this window looks only at its
    // middle, away from the ends.
    for (int y = 180; y < 220; ++y)
        for (int x = 170; x < 235; ++x) {
            const TColor p = c.tela.pixel(x, y);
            if (y == 200 || p == sfondo)
                continue;
            (y < 200 ? sopra : sotto) += 1;
            sfumati += p != coloreTestoQuote;
        }
    EXPECT_GT(sopra, 20);
    EXPECT_EQ(sotto, 0);
    EXPECT_GT(sfumati, 0) << "antialiased edges blend with the background";
}

TEST(TelaQt, IlTestoRuotatoSiAllungaInVerticale)
{
    Contesto c;
    c.fdc.setColoreTesto(0);
    c.fdc.applicaFont();
    // The segment is vertical, from row 300 up to row 100, so the writing has to turn with it.
    c.fdc.scriviTestoSegmento(0, -10, 0, 10, "VERTICALE");
    const QRect r = ingombro(c.tela, bianco);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_GT(r.height(), 3 * r.width());
}

TEST(TelaQt, UnFontDatoInPixelHaQuellaCella)
{
    TelaQt tela(200, 100, bianco);
    for (int cella : {12, 20, 42}) {
        FontTela f;
        f.nome = "Arial";
        f.altezzaPixel = cella;
        tela.setFont(f);
        int altezza = 0, media = 0;
        tela.metricheTesto(altezza, media);
        EXPECT_NEAR(altezza, cella, 2) << cella;
        EXPECT_GT(media, cella / 5) << cella;
        EXPECT_LT(media, cella) << cella;
    }
}

TEST(TelaQt, LaPaintBoxMostraLImmagineDelContesto)
{
    PaintBoxFDC box;
    box.resize(120, 80);
    box.show();
    int ridimensionamenti = 0;
    // Set after the first resize and show, so that only the next resize is counted.
    box.suRidimensiona = [&] { ++ridimensionamenti; };
    box.resize(160, 100);
    EXPECT_EQ(ridimensionamenti, 1);
    EXPECT_EQ(box.immagine().size(), QSize(160, 100));

    FDC fdc(nullptr, &box.tela(), -20, 20, 20, -20);
    box.suDisegno = [&] {
        fdc.setPennello(verde, bsSolid);
        fdc.setColorePenna(verde);
        fdc.cerchio(0, 0, 5);
    };
    // grab renders the widget, which runs suDisegno; the circle's centre (0, 0) falls at (80, 50),
    // the middle of 160 x 100.
    const QImage schermo = box.grab().toImage();
    EXPECT_EQ(schermo.pixelColor(80, 50), TelaQt::colore(verde));
    EXPECT_EQ(schermo.pixelColor(2, 2), TelaQt::colore(coloreSfondoGrafico));
}
