/*
 * Builds shapes from a family and a few dimensions in cm, then compares areas, inertias, torsion
 * constants, shear areas, widths and offsets with closed formulas or hand-worked numbers. The
 * local helper sets the dimensions and draws the outline, so a dimension changed afterwards needs
 * costruisciContorno again before a result is asked. calcProprieta leaves its results in the
 * shape's own fields, where the checks read them. Tests that expect a message create the message
 * recorder before the call that raises it.
 */
#include "sections/forma_sez.h"
#include "sections/geometria_poligono.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using std::numbers::pi;

namespace {
// A shape of a family with its outline built.
struct Forma : FormaSez {
    // For circles b is the radius and h plays no part in the expected values. The outline is drawn
    // last because it is made from the fields set above it.
    Forma(TipoSezione tipo, double b, double h = 60, double spessore = 10)
    {
        tipoSezione = tipo;
        base = b;
        altezza = h;
        spessoreSup = spessore;
        costruisciContorno();
    }
};

// Torsion constant of a plate, t being the short side: t enters cubed, so the arguments cannot be
// swapped. For 30 x 60 the end correction is 0.21 * 0.5 / 0.99479 = 0.10555, and (0.33333 -
// 0.10555) * 27000 * 60 gives about 369009.
double rTorsione(double t, double l)
{
    return (1.0 / 3 - 0.21 * t / ((1 - std::pow(t / l, 4) / 12) * l)) * t * t * t * l;
}
}

TEST(Geometria, RectangleProperties)
{
    Forma s(sezRettangolare, 30, 60);
    s.calcProprieta();
    EXPECT_NEAR(s.area, 1800, 1e-9);
    EXPECT_NEAR(s.calcArea(), 1800, 1e-9);
    EXPECT_NEAR(s.calcPerimetro(), 180, 1e-9);
    EXPECT_NEAR(s.inerziaX, 540000, 1e-6);
    EXPECT_NEAR(s.inerziaY, 135000, 1e-6);
    EXPECT_NEAR(s.inerziaTorsionale, rTorsione(30, 60), 1e-6);
    // Strip integration of the parabolic shear flow: 5/6 of the area.
    EXPECT_NEAR(s.areaTaglioY, 1500, 1500 * 0.002);
    EXPECT_NEAR(s.areaTaglioX, 1500, 1500 * 0.002);
    EXPECT_NEAR(s.xBaricentro, 0, 1e-12);
}

TEST(Geometria, CircleAndRingUseTheirFormulas)
{
    // Radius 10: the inertia is pi * 10^4 / 4 = 7853.98, torsion twice that, and the shear area
    // 0.9 of the full area.
    Forma c(sezCircolare, 10);
    c.calcProprieta();
    EXPECT_NEAR(c.area, 314.159265, 1e-6);
    EXPECT_NEAR(c.calcArea(), 314.159265, 1e-6);
    EXPECT_NEAR(c.inerziaTorsionale, 15707.963, 1e-3);
    EXPECT_NEAR(c.inerziaX, 7853.9816, 1e-4);
    EXPECT_EQ(c.inerziaY, c.inerziaX);
    EXPECT_NEAR(c.areaTaglioX, 282.7433, 1e-4);
    EXPECT_NEAR(c.areaTaglioY, 282.7433, 1e-4);
    EXPECT_NEAR(c.calcPerimetro(), 20 * pi, 1e-12);

    Forma sottile(sezCircolareCava, 10, 60, 0.5);
    sottile.calcProprieta();
    // Half the area of the thin ring: mean radius 9.75 * wall 0.5 * pi = 15.315, against an area
    // of 30.63.
    EXPECT_NEAR(sottile.areaTaglioX, 9.75 * 0.5 * pi, 1e-12);
    EXPECT_NEAR(sottile.area, pi * (100 - 9.5 * 9.5), 1e-9);

    // A thick ring takes the strip integration: a fine integration over the true ring
    // r 10, ri 8 gives 76.97 (the thin-wall formula would give 56.5); the 35-gon and its
    // strips stay within 1.5 % of it.
    Forma spesso(sezCircolareCava, 10, 60, 2);
    spesso.calcProprieta();
    EXPECT_NEAR(spesso.areaTaglioY, 76.97, 76.97 * 0.015);
    EXPECT_NEAR(spesso.areaTaglioX, 76.97, 76.97 * 0.015);
}

TEST(Geometria, HollowRectanglePerimeterCountsBothRingsAndNoBridge)
{
    Forma s(sezRettangolareCava, 30, 60);
    s.spessoreInf = 5;
    // The constructor drew the outline before spessoreInf was 5. Redrawn, the hole is 30 - 2 * 5 =
    // 20 wide and 60 - 2 * 10 = 40 high.
    s.costruisciContorno();
    EXPECT_NEAR(s.calcPerimetro(), 180 + 2 * (20 + 40), 1e-9);
    s.calcProprieta();
    // Closed thin-wall formula, ts being the horizontal walls and ti the vertical ones: 2 * 10 * 5
    // * 50² * 25² / 625 = 250000.
    double b = 30, h = 60, ts = 10, ti = 5;
    EXPECT_NEAR(s.inerziaTorsionale,
                2 * ts * ti * std::pow(h - ts, 2) * std::pow(b - ti, 2)
                    / (b * ti + h * ts - ts * ts - ti * ti), 1e-6);
    EXPECT_NEAR(s.inerziaX, (30 * std::pow(60, 3) - 20 * std::pow(40, 3)) / 12, 1e-6);
}

TEST(Geometria, CounterclockwiseOutlineIsTurnedRoundWithAWarning)
{
    RegistratoreUtente ui;
    FormaSez s;
    s.tipoSezione = sezGenerica;
    s.nVertici = 0;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}, {0.0, 0.0}})
        s.aggiungiVertice(x, y);
    // The return value is the signed area found before the turn, so the first call gives -100 and
    // a second one +100 with no new message.
    EXPECT_NEAR(s.orientaOrario(), -100, 1e-12);
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo,
              "I vertici inseriti in ordine antiorario vengono riordinati automaticamente in senso orario.");
    // The closing point stays (0, 0) at both ends; the former fourth vertex becomes the second.
    EXPECT_EQ(s.vertici[1], (Vertice{0, 10}));
    EXPECT_NEAR(s.orientaOrario(), 100, 1e-12);
    EXPECT_EQ(ui.contaBox(), 1);
}

TEST(Geometria, RotationAngleAsTheSectionEngineWantsIt)
{
    FormaSez s;
    // The sign is turned and the result brought back by half a turn where needed: 120 becomes -120
    // + 180 = 60.
    for (auto [r, atteso] : {std::pair{0.0, 0.0}, {30.0, -30.0}, {120.0, 60.0}, {-120.0, -60.0}}) {
        s.angoloRotazione = r;
        EXPECT_NEAR(s.calcAngoloRotazione(), atteso, 1e-9) << r;
    }
}

TEST(Geometria, TorsionOfTheOtherSteelFamiliesIsLeftAsItWas)
{
    for (TipoSezione t : {profCassone, profCassoneConAnima, profPiatto, profIRinforzatoSopra,
                          profIRinforzato, profDueCInterne, profDueCEsterne, profDueLInterne,
                          profDueLEsterne, profDueLFarfalla, profQuattroLCroce}) {
        Forma s(t, 1, 30, 1.5);
        // A marker value that calcProprieta must not overwrite; the positive inertiaX below proves
        // that the call did compute the rest.
        s.inerziaTorsionale = 77;
        s.calcProprieta();
        EXPECT_EQ(s.inerziaTorsionale, 77) << static_cast<int>(t);
        EXPECT_GT(s.inerziaX, 0) << static_cast<int>(t);
    }
}

TEST(Geometria, TorsionOfOpenShapes)
{
    // T of 20 x 2 flange on a 1 x 28 web (h 30).
    Forma t(profT, 1, 30, 2);
    t.baseSup = 20;
    t.raggioRaccordo = 0;
    t.costruisciContorno();
    t.calcProprieta();
    // The web counts for its free length 30 - 2 = 28 with half the end correction, 0.105, as one
    // end is joined to the flange. Its thickness is 1, so the cube is left out.
    double r2 = (1.0 / 3 - 0.105 * 1 / ((1 - 1 / (192 * std::pow(28.0, 4))) * 28)) * 28;
    // The four candidates are 1, 2, 1 and 2, so d = 2 and the junction adds 0.15 * 16 * 0.5 = 1.2.
    double d = std::max({std::min(1.0, 28.0), std::min(20.0, 2.0), std::min(1.0, 30.0),
                         std::min(9.5, 2.0)});
    EXPECT_NEAR(t.inerziaTorsionale, rTorsione(2, 20) + r2 + 0.15 * std::pow(d, 4) * 0.5, 1e-9);

    // An angle is its two legs plus the corner term.
    double j = FormaSez::calcTorsioneAngolare(2, 20, 15, 2);
    // Corner 1.12, long leg 49.97 and the other leg, 15 - 2 = 13 long, 32.99: about 84.08.
    double jAttesa = 0.07 * 16 * 1 + rTorsione(2, 20)
        + (1.0 / 3 - 0.105 * 2 / ((1 - 16 / (192 * std::pow(13.0, 4))) * 13)) * 8 * 13;
    EXPECT_NEAR(j, jAttesa, 1e-9);
}

// A shape lower than one strip, or with no outline, has no shear area: 0, never a
// division by zero.
TEST(Geometria, ShearAreaOfADegenerateShapeIsZero)
{
    Forma piatta(sezRettangolare, 30, 0.001);
    EXPECT_EQ(piatta.calcAreaTaglio(100), 0);
    FormaSez vuota;
    vuota.nVertici = 0;
    EXPECT_EQ(vuota.calcAreaTaglio(100), 0);
    FormaSez linea;
    linea.nVertici = 0;
    linea.tipoSezione = sezGenerica;
    // Up and back along one line: a closed outline with vertices but no width.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 10.0}, {0.0, 0.0}})
        linea.aggiungiVertice(x, y);
    EXPECT_EQ(linea.calcAreaTaglio(100), 0);
}

TEST(Geometria, ShearAreaAcrossTheOtherAxisLeavesTheOutlineExactlyAsItWas)
{
    Forma s(sezT, 30, 60);
    auto prima = s.vertici;
    s.calcAreaTaglioX(1000);
    // Compared without tolerance: swapping the axes and back must not leave even a rounding
    // difference.
    EXPECT_EQ(s.vertici, prima);
}

TEST(Geometria, WidthAtALevel)
{
    Forma s(sezI, 30, 60);  // flanges 55 x 10 and 45 x 10 on a 30 web
    EXPECT_NEAR(s.calcLarghezza(25), 55, 1e-12);
    EXPECT_NEAR(s.calcLarghezza(0), 30, 1e-12);
    EXPECT_NEAR(s.calcLarghezza(-25), 45, 1e-12);
    Forma cava(sezRettangolareCava, 30, 60);
    cava.spessoreInf = 5;
    cava.costruisciContorno();
    // At mid height only the two side walls of 5 are cut; the void does not count.
    EXPECT_NEAR(cava.calcLarghezza(0), 10, 1e-12);
}

TEST(Geometria, CentringAndOffsets)
{
    Forma c(sezC, 30);  // built with its outer corner at the origin
    double dx = 0, dy = 0;
    // Taken while the outline still has its corner at the origin, since centring moves the
    // vertices that the offsets are measured from.
    c.calcScostBaricentro(dx, dy);
    c.calcBaricentro();
    EXPECT_NEAR(dx, 22.5 - c.xBaricentro, 1e-9);
    EXPECT_NEAR(dy, 0, 1e-9);
    c.centraSuBaricentro();
    c.calcBaricentro();
    EXPECT_NEAR(c.xBaricentro, 0, 1e-9);
    EXPECT_NEAR(c.yBaricentro, 0, 1e-9);

    Forma r(sezRettangolare, 30, 60);
    double xs[5], ys[5];
    ASSERT_EQ(r.calcVerticiRuotati(15, 30, pi / 2, xs, ys), 5);
    // A quarter turn maps (x, y) to (-y, x), and the result is in metres.
    EXPECT_NEAR(xs[2], -0.6, 1e-12);  // (15, 30) moved to (30, 60) cm, turned: (-0.6, 0.3) m
    EXPECT_NEAR(ys[2], 0.3, 1e-12);
}

TEST(Geometria, HugeValuesAreReportedAndCountZero)
{
    RegistratoreUtente ui;
    FormaSez s;
    s.tipoSezione = sezCircolare;
    s.base = 2e12;
    EXPECT_EQ(s.calcArea(), 0);
    ASSERT_EQ(ui.contaSegnalazioni(), 1);
    EXPECT_EQ(ui.ultimo()->testo, " base > 1e12 sub quadrato, Matemat.CPP");
}

TEST(Geometria, PolygonIntegrals)
{
    // Clockwise 30 x 30 square with a corner at the origin.
    Vertice q[] = {{0, 0}, {0, 30}, {30, 30}, {30, 0}, {0, 0}};
    double x, y, a, ix, iy, ixy;
    EXPECT_EQ(calcAreaBaricentro(q, 5, x, y, a), 1);
    EXPECT_NEAR(a, 900, 1e-9);
    EXPECT_NEAR(x, 15, 1e-9);
    EXPECT_NEAR(y, 15, 1e-9);
    calcMomentiInerzia(q, 5, 0, 0, ix, iy, ixy);
    EXPECT_NEAR(ix, 30 * std::pow(30, 3) / 3, 1e-6);
    EXPECT_NEAR(ixy, 900 * 15 * 15, 1e-6);
    // Two coincident points enclose nothing. The x left at 15 by the earlier call must come back
    // as 0, not as the point's own 1.
    Vertice punto[] = {{1, 1}, {1, 1}};
    EXPECT_EQ(calcAreaBaricentro(punto, 2, x, y, a), 0);
    EXPECT_EQ(x, 0);
}
