#include "data/schizzo_plinto.h"
#include "drawing/colori_grafici.h"
#include "drawing/disegno_sezione.h"
#include "drawing/fdc.h"
#include "drawing/ui/tela_qt.h"
#include "footing/bicchiere_elem_quze.h"
#include "foundation/proprietario.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
const DisegnoSezione quadrato30{{-15, 15, 15, -15, -15}, {-15, -15, 15, 15, -15}};

// The footing sketch of the main window with the socket drawn over it.
struct Immagine {
    TelaQt tela{600, 800, coloreSfondoGrafico};
    FDC fdc{nullptr, &tela, -20, 20, 20, -20};
    Proprietario p;
    BicchiereElemQuze bic{&p, &p.disegnoAbilitato};
    double yTesta = 0;
    Immagine()
    {
        p.fdc = &fdc;
        bic.presente = 1;
        fdc.impostaFinestra(93, -85, 250, -106);
        fdc.disegnaAssi("X", "Y", 3);
        MisurePlinto misure;
        yTesta = SchizzoPlinto(fdc, misure, 1, 0)
                     .disegnaSchema({"30x30", &quadrato30},
                                    ValoriBicchiere{bic.He, bic.Hi, bic.SpazioSotto, bic.Aei});
        fdc.setColorePenna(0x00FFFF);
        bic.disegnaSchizzo(yTesta);
    }
    TColor pixel(double x, double y) const
    {
        const PixelPunto q = fdc.pianoSchermo(x, y);
        return tela.pixel(q.x, q.y);
    }
};
}

TEST(SchizzoBicchiereImmagine, WallsStandOnTheFootingAndThePlanIsCentred)
{
    Immagine im;
    // Section: the outer wall rises from (-Aei/2, yTesta) to (-Aes/2, yTesta + He); its
    // midpoint, and the pocket floor at yTesta + He - Hi (= yTesta with the defaults).
    EXPECT_EQ(im.pixel(-37.5, im.yTesta + 25), 0x00FFFFu);
    EXPECT_EQ(im.pixel(10, im.yTesta + im.bic.He), im.tela.pixel(0, 0)) << "the pocket is open on top";
    // Plan: the outer base rectangle 80 x 70 about the column centre, and a corner link.
    EXPECT_EQ(im.pixel(-40, 0), 0x00FFFFu);
    EXPECT_EQ(im.pixel(0, 35), 0x00FFFFu);
    EXPECT_EQ(im.pixel(-37.5, 32.5), 0x00FFFFu);
    // For a person to look at: the default socket over the default footing.
    EXPECT_TRUE(im.tela.immagine().save(QDir::temp().filePath("schizzo_bicchiere.png")));
}
