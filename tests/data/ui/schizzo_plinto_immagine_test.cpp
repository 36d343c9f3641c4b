/*
 * Draws the footing sketch on an in-memory canvas and checks it by reading pixels back. Immagine
 * bundles canvas, coordinate mapping and measures; a test changes the measures first, draws once,
 * then turns plan coordinates into pixels with the same mapping the drawing used.
 */
#include "data/schizzo_plinto.h"
#include "drawing/colori_grafici.h"
#include "drawing/disegno_sezione.h"
#include "drawing/fdc.h"
#include "drawing/ui/tela_qt.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
// The outline is closed by repeating its first corner, so four corners take five points.
const DisegnoSezione quadrato30{{-15, 15, 15, -15, -15}, {-15, -15, 15, 15, -15}};

struct Immagine {
    // Declared before fdc, which is built with its address.
    TelaQt tela{600, 800, coloreSfondoGrafico};
    FDC fdc{nullptr, &tela, -20, 20, 20, -20};
    MisurePlinto misure;
    Immagine() { fdc.impostaFinestra(93, -85, 189, -106); }
    void disegna(int disegnoAbilitato, int formaAperta)
    {
        fdc.disegnaAssi("X", "Y", 3);
        SchizzoPlinto(fdc, misure, disegnoAbilitato, formaAperta)
            .disegnaSchema({"30x30", &quadrato30}, ValoriBicchiere{});
    }
    // Columns of the pixels in the colour, or (-1, -1) when there is none.
    std::pair<int, int> colonneDi(TColor colore) const
    {
        // Columns are scanned left to right, so the first match gives the leftmost column and the
        // last match the rightmost.
        int primo = -1, ultimo = -1;
        for (int x = 0; x < 600; ++x)
            for (int y = 0; y < 800; ++y)
                if (tela.pixel(x, y) == colore) {
                    if (primo < 0)
                        primo = x;
                    ultimo = x;
                }
        return {primo, ultimo};
    }
};
}

TEST(SchizzoPlintoImmagine, DefaultSalvatoComePng)
{
    Immagine im;
    im.disegna(1, 0);
    const PixelPunto bordo = im.fdc.pianoSchermo(-70, 10);
    EXPECT_EQ(im.tela.pixel(bordo.x, bordo.y), coloreLineeCls);
    const PixelPunto base = im.fdc.pianoSchermo(-30, 114);
    EXPECT_EQ(im.tela.pixel(base.x, base.y), coloreLineeCls);
    EXPECT_EQ(im.colonneDi(coloreTratteggio).first, -1) << "no hatch with the shape dialog closed";
    // For a person to look at: the defaults' sketch as the main window shows it.
    EXPECT_TRUE(im.tela.immagine().save(QDir::temp().filePath("schizzo_plinto_default.png")));
}

TEST(SchizzoPlintoImmagine, IlTratteggioRestaNelleMensole)
{
    Immagine im;
    // The footing reaches from x = -20 to 100 and the column from -15 to 15, leaving cantilevers 5
    // and 85 wide; hence the very different pixel thresholds below.
    im.misure.As = 20;
    im.misure.Ad = 100;
    im.disegna(0, 1);
    const auto [primo, ultimo] = im.colonneDi(coloreTratteggio);
    // Stops here when no hatch was drawn, since -1 is no column to compare.
    ASSERT_GE(primo, 0);
    EXPECT_GE(primo, im.fdc.pianoSchermo(-20, 0).x);
    EXPECT_LE(ultimo, im.fdc.pianoSchermo(100, 0).x);
    // Both cantilevers carry the hatch: pixels of it on either side of the column.
    int sinistra = 0, destra = 0;
    const int xs = im.fdc.pianoSchermo(-15, 0).x, xd = im.fdc.pianoSchermo(15, 0).x;
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 600; ++x)
            if (im.tela.pixel(x, y) == coloreTratteggio) {
                sinistra += x < xs;
                destra += x > xd;
            }
    EXPECT_GT(sinistra, 20);
    EXPECT_GT(destra, 200);
}
