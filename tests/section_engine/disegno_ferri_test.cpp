/*
 * Checks on a recording canvas that bars become circles sized from their areas, and that drawing
 * in the background colour changes the brush as well as the pen.
 */
#include "section_engine/disegno_ferri.h"

#include "drawing/colori_grafici.h"
#include "drawing/fdc.h"
#include "drawing/tela_registro.h"

#include <gtest/gtest.h>

#include <numbers>

TEST(DisegnoFerri, CirclesOfTheBarsAndWipingThemOut)
{
    TelaRegistro tela{{0, 0, 400, 400}};
    FDC fdc{nullptr, &tela, -20, 20, 20, -20};  // scale 10, origin (200, 200)
    Punto2D a{1, 1}, b{-5, 0}, c{3, 3};
    const Punto2D* ferri[] = {&a, &b, &c};
    // radius 0.5 cm, 1 cm, and a bar too small to draw
    const double aree[] = {std::numbers::pi * 0.25, std::numbers::pi, 0.0001};
    fdc.setPennello(0x00FF00, bsSolid);

    disegnaFerri(&fdc, ferri, aree, 3, 0x0000FF);
    ASSERT_EQ(tela.ellissi.size(), 2u);
    // Bar a at (1, 1) lands on pixel (210, 190), as pixel y grows downwards; its 5 pixel radius
    // gives 205 to 215 across and a top at 185.
    EXPECT_EQ(tela.ellissi[0].x1, 205);
    EXPECT_EQ(tela.ellissi[0].y1, 185);
    EXPECT_EQ(tela.ellissi[0].x2, 215);
    EXPECT_EQ(tela.ellissi[1].x1, 140);
    EXPECT_EQ(tela.ellissi[1].x2, 160);
    EXPECT_EQ(tela.ellissi[0].penna, 0x0000FFu);
    EXPECT_EQ(tela.ellissi[0].pennello, 0x00FF00u);  // the brush is left alone

    disegnaFerri(&fdc, ferri, aree, 1, coloreSfondoGrafico);
    // The canvas still holds the two earlier circles, so the one bar redrawn is entry 2.
    ASSERT_EQ(tela.ellissi.size(), 3u);
    EXPECT_EQ(tela.ellissi[2].penna, coloreSfondoGrafico);
    EXPECT_EQ(tela.ellissi[2].pennello, coloreSfondoGrafico);
}
