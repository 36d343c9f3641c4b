/*
 * Draws steel profiles from one common set of dimensions and checks the outline point by point and
 * by its enclosed area. The helper shape sets the dimensions and draws at once; the signed area is
 * then summed here from the vertices, independently of the shape's own area method. A clockwise
 * outline gives a positive area, and a hole drawn the other way round subtracts. Fillets are
 * checked as the difference between two drawings of the same family, with and without a radius.
 */
#include "sections/forma_sez.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using std::numbers::pi;

namespace {
// Shoelace sum with the sign that makes clockwise positive: the square (0,0), (0,30), (30,30),
// (30,0) gives 450 + 450 = 900. The closing side is counted only because the first vertex is
// repeated at the end. A bridge walked out and back cancels itself.
double areaConSegno(const FormaSez& s)
{
    double a = 0;
    for (int i = 0; i + 1 < s.nVertici; ++i)
        a += (s.vertici[i + 1].x * s.vertici[i].y - s.vertici[i].x * s.vertici[i + 1].y) / 2;
    return a;
}

// h 30, tw 1, flanges 20 x 1.5 over 16 x 2, plates 24 x 1 and 22 x 1.2, d 10, td 0.8.
struct Profilo : FormaSez {
    // Families ignore the dimensions they do not use, so one set serves the whole table.
    explicit Profilo(TipoSezione tipo, double r = 0)
    {
        tipoSezione = tipo;
        altezza = 30;
        base = 1;
        baseSup = 20;
        spessoreSup = 1.5;
        baseInf = 16;
        spessoreInf = 2;
        raggioRaccordo = r;
        basePiattoSup = 24;
        spessorePiattoSup = 1;
        basePiattoInf = 22;
        spessorePiattoInf = 1.2;
        distanzaProfili = 10;
        spessoreAnimaCentrale = 0.8;
        costruisciContorno();
    }
};
}

// The areas are those of the plates the outline is made of: a part drawn the wrong way
// round, a missing bridge or a side to the wrong point changes them.
TEST(Profili, EveryDrawnFamilyIsClosedClockwiseAndHasItsArea)
{
    struct Caso { TipoSezione tipo; int vertici; double area; };
    // The angle's second leg is 20 - 1 = 19, so the corner is not counted twice; the channel's web
    // is 30 - 2 * 1.5 = 27. That gives 49 and 87.
    const double angolo = 30 * 1 + 19 * 1, canale = 2 * 20 * 1.5 + 1 * 27;
    const Caso casi[] = {
        {profPiatto, 5, 30},
        {profT, 17, 20 * 1.5 + 1 * 28.5},
        {profI, 29, 20 * 1.5 + 16 * 2 + 1 * 26.5},
        {profIRinforzatoSopra, 33, 20 * 1.5 + 16 * 2 + 1 * 25.5 + 24 * 1},
        {profIRinforzato, 37, 20 * 1.5 + 16 * 2 + 1 * 24.3 + 24 * 1 + 22 * 1.2},
        {profC, 17, canale},
        {profCassone, 19, 20 * 1.5 + 16 * 2 + 2 * 1 * 26.5},
        {profCassoneConAnima, 25, 20 * 1.5 + 16 * 2 + 2 * 1 * 26.5 + 0.8 * 26.5},
        {profDueCInterne, 35, 2 * canale},
        {profDueCEsterne, 35, 2 * canale},
        {profL, 11, angolo},
        {profDueLInterne, 23, 2 * angolo},
        {profDueLEsterne, 23, 2 * angolo},
        {profDueLFarfalla, 23, 2 * angolo},
        {profQuattroLCroce, 47, 4 * angolo},
    };
    for (const Caso& c : casi) {
        Profilo s(c.tipo);
        EXPECT_EQ(s.nVertici, c.vertici) << static_cast<int>(c.tipo);
        EXPECT_EQ(s.nLati, 0) << static_cast<int>(c.tipo);
        EXPECT_EQ(s.vertici[s.nVertici - 1], s.vertici[0]) << static_cast<int>(c.tipo);
        EXPECT_NEAR(areaConSegno(s), c.area, 1e-9) << static_cast<int>(c.tipo);
    }
}

// Each root fillet fills the corner between its two sides up to a four-chord arc.
TEST(Profili, RootFilletsAddMaterialInTheCorners)
{
    // The corner square r² less four triangles of r² * sin(pi / 8) / 2 each: 1.44 * 0.23463 =
    // 0.3379 for one fillet.
    double r = 1.2, riempimento = r * r * (1 - 2 * std::sin(pi / 8));
    struct Caso { TipoSezione tipo; int raccordi; };
    for (Caso c : {Caso{profI, 4}, {profT, 2}, {profC, 2}, {profL, 1}, {profDueCEsterne, 4},
                   {profQuattroLCroce, 4}}) {
        double senza = areaConSegno(Profilo(c.tipo, 0));
        Profilo s(c.tipo, r);
        EXPECT_NEAR(areaConSegno(s) - senza, c.raccordi * riempimento, 1e-9) << static_cast<int>(c.tipo);
    }
    Profilo i(profI, r);
    // The first fillet runs from the top of the bottom flange up to the web.
    EXPECT_NEAR(i.vertici[2].x, -0.5 - r, 1e-12);
    EXPECT_NEAR(i.vertici[6].x, -0.5, 1e-12);
    EXPECT_NEAR(i.vertici[6].y, -15 + 2 + r, 1e-12);
    // Vertex 4 is the middle of the arc and must lie at distance r from its centre, one radius
    // away from both web and flange.
    EXPECT_NEAR(std::hypot(i.vertici[4].x - (-0.5 - r), i.vertici[4].y - (-13 + r)), r, 1e-12);
}

TEST(Profili, IWithoutRootRadiusKeepsItsFilletVertices)
{
    Profilo s(profI, 0);
    ASSERT_EQ(s.nVertici, 29);
    // The five points of the fillet fall together instead of being dropped, so later vertices keep
    // their indexes whatever the radius.
    for (int k = 3; k <= 6; ++k)
        EXPECT_NEAR(std::hypot(s.vertici[k].x - s.vertici[2].x, s.vertici[k].y - s.vertici[2].y),
                    0, 1e-12);
}

TEST(Profili, CircularTube)
{
    FormaSez s;
    s.tipoSezione = profTubo;
    s.base = 5;
    s.spessoreSup = 0.5;
    s.costruisciContorno();
    // Two closed rings of 35 sides, 36 points each, and the return to the first point.
    ASSERT_EQ(s.nVertici, 73);
    EXPECT_EQ(s.nLati, 35);
    // The wall is measured square to the sides, so along the corner radius it is a little thicker:
    // 0.5 / 0.99597 = 0.5020, which puts the inner vertices at 4.4980.
    double interno = 5 - 0.5 / std::cos(pi / 35);
    for (int j = 36; j < 72; ++j)
        EXPECT_NEAR(std::hypot(s.vertici[j].x, s.vertici[j].y), interno, 1e-12) << j;
    EXPECT_EQ(s.vertici[72], s.vertici[0]);
    EXPECT_GT(areaConSegno(s), 0);
}

TEST(Profili, SquareAndRectangularHollowSections)
{
    FormaSez s;
    s.tipoSezione = profCavoQuadrato;
    // The height is left unset: a square tube takes both sides from base.
    s.base = 10;
    s.spessoreSup = 1;
    s.costruisciContorno();
    ASSERT_EQ(s.nVertici, 11);
    EXPECT_EQ(s.nLati, 4);
    // The inner ring runs counterclockwise, against the outer one, so its area is taken away: for
    // the rectangular tube 200 - 144 = 56.
    EXPECT_EQ(std::vector<Vertice>(s.vertici.begin() + 5, s.vertici.begin() + 10),
              (std::vector<Vertice>{{-4, -4}, {4, -4}, {4, 4}, {-4, 4}, {-4, -4}}));
    EXPECT_EQ(s.vertici[10], (Vertice{-5, -5}));

    s.tipoSezione = profCavoRettangolare;
    s.altezza = 20;
    s.costruisciContorno();
    EXPECT_NEAR(areaConSegno(s), 200 - 8 * 18, 1e-12);
}

TEST(Profili, ChannelsBackToBackWithoutAGapTouchAlongTheAxis)
{
    Profilo s(profDueCEsterne);
    s.distanzaProfili = 0;
    s.costruisciContorno();
    // Left channel up to vertex 16, the bridge of zero length to vertex 17.
    EXPECT_EQ(s.vertici[16], (Vertice{0, -15}));
    // Both ends of the bridge stay as separate vertices even though they coincide.
    EXPECT_EQ(s.vertici[17], (Vertice{0, -15}));
    EXPECT_NEAR(areaConSegno(s), 2 * (2 * 20 * 1.5 + 27), 1e-9);
}
