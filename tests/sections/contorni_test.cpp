#include "sections/forma_sez.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using std::numbers::pi;

namespace {
std::vector<Vertice> contorno(const FormaSez& s)
{
    return {s.vertici.begin(), s.vertici.begin() + s.nVertici};
}

// The shoelace sum, positive for a clockwise outline.
double areaConSegno(const FormaSez& s)
{
    double a = 0;
    for (int i = 0; i + 1 < s.nVertici; ++i)
        a += (s.vertici[i + 1].x * s.vertici[i].y - s.vertici[i].x * s.vertici[i + 1].y) / 2;
    return a;
}

void expectVertice(const Vertice& v, double x, double y)
{
    EXPECT_NEAR(v.x, x, 1e-9);
    EXPECT_NEAR(v.y, y, 1e-9);
}
}

TEST(FormaSez, NewShapeIsThe30By60Rectangle)
{
    FormaSez s;
    EXPECT_EQ(s.tipoSezione, sezRettangolare);
    EXPECT_EQ(s.base, 30);
    EXPECT_EQ(s.altezza, 60);
    EXPECT_EQ(s.nLati, 4);
    EXPECT_EQ(contorno(s), (std::vector<Vertice>{{-15, -30}, {-15, 30}, {15, 30}, {15, -30},
                                                  {-15, -30}}));
    EXPECT_TRUE(s.descrizione.empty());
    EXPECT_EQ(s.sottotipo, SottotipoTRovescia::aliAlteEntrambeInclinate);
    EXPECT_EQ(s.curvaInstabilita, 0);
    EXPECT_EQ(s.raggioRaccordo, 2);
    EXPECT_EQ(s.spessoreAnimaCentrale, 2);
    EXPECT_EQ(s.basePiattoSup, 40);
    EXPECT_EQ(s.spessorePiattoSup, 10);
    EXPECT_EQ(s.basePiattoInf, 35);
    EXPECT_EQ(s.spessorePiattoInf, 10);
}

TEST(FormaSez, FamilyDefaultsOfTheInvertedTAndTheV)
{
    FormaSez s;
    s.tipoSezione = sezTRovescia;
    s.azzeraDati();
    EXPECT_EQ(s.base, 40);
    EXPECT_EQ(s.spessoreSup, 25);
    EXPECT_EQ(s.baseSup, 10);
    EXPECT_EQ(s.baseInf, 10);
    EXPECT_EQ(s.tipoSezione, sezTRovescia);
    s.tipoSezione = sezV;
    s.azzeraDati();
    EXPECT_EQ(s.altezza, 45);
    EXPECT_EQ(s.base, 10);
}

TEST(Contorni, CircleIsA35GonWithItsBottomSideLevel)
{
    FormaSez s;
    s.tipoSezione = sezCircolare;
    s.base = 10;
    s.costruisciContorno();
    ASSERT_EQ(s.nVertici, 36);
    EXPECT_EQ(s.nLati, 35);
    expectVertice(s.vertici[0], -10 * std::sin(pi / 35), -10 * std::cos(pi / 35));
    EXPECT_NEAR(s.vertici[34].y, s.vertici[0].y, 1e-12);
    EXPECT_EQ(s.vertici[35], s.vertici[0]);
    EXPECT_GT(areaConSegno(s), 0);
}

TEST(Contorni, RegularPolygonTakesANegativeSideAsItsCircumradius)
{
    FormaSez s;
    s.tipoSezione = sezPoligonale;
    s.nLati = 6;
    s.base = -20;
    s.costruisciContorno();
    EXPECT_EQ(s.nVertici, 7);
    EXPECT_NEAR(s.base, 20, 1e-12);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(std::hypot(s.vertici[i].x, s.vertici[i].y), 20, 1e-9);

    FormaSez cavo;
    cavo.tipoSezione = sezPoligonaleCava;
    cavo.nLati = 6;
    cavo.base = -20;
    cavo.spessoreSup = 2;
    cavo.costruisciContorno();
    EXPECT_EQ(cavo.nVertici, 15);
    EXPECT_EQ(cavo.base, -20);
}

TEST(Contorni, HollowSquarePolygonHasItsWallInsideEverySide)
{
    FormaSez s;
    s.tipoSezione = sezPoligonaleCava;
    s.nLati = 4;
    s.base = 20;
    s.spessoreSup = 3;
    s.costruisciContorno();
    ASSERT_EQ(s.nVertici, 11);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(std::fabs(s.vertici[i].x), 10, 1e-9);
        EXPECT_NEAR(std::fabs(s.vertici[i].y), 10, 1e-9);
        EXPECT_NEAR(std::fabs(s.vertici[5 + i].x), 7, 1e-9);
        EXPECT_NEAR(std::fabs(s.vertici[5 + i].y), 7, 1e-9);
    }
    EXPECT_EQ(s.vertici[9], s.vertici[5]);
    EXPECT_EQ(s.vertici[10], s.vertici[0]);
    EXPECT_NEAR(areaConSegno(s), 400 - 196, 1e-9);
}

// A ring with no wall (as an archive may hold) must not count inner vertices it never
// wrote: it becomes the solid shape.
TEST(Contorni, RingWithoutAWallIsBuiltSolid)
{
    for (double parete : {0.0, -1.0}) {
        FormaSez cerchio;
        cerchio.tipoSezione = sezCircolareCava;
        cerchio.base = 10;
        cerchio.spessoreSup = parete;
        cerchio.costruisciContorno();
        EXPECT_EQ(cerchio.nVertici, 36);
        EXPECT_EQ(cerchio.vertici[35], cerchio.vertici[0]);

        FormaSez poligono;
        poligono.tipoSezione = sezPoligonaleCava;
        poligono.nLati = 5;
        poligono.base = 10;
        poligono.spessoreSup = parete;
        poligono.costruisciContorno();
        EXPECT_EQ(poligono.nVertici, 6);
    }
}

TEST(Contorni, ConcreteFamiliesAreClosedAndClockwise)
{
    struct Caso { TipoSezione tipo; int vertici; int lati; double area; };
    // Default dimensions: b 30, h 60, ss 10, bs 55, bi 45, si 10.
    const Caso casi[] = {
        {sezRettangolare, 5, 4, 1800},
        {sezRettangolareCava, 11, 4, 1800 - 10 * 40},
        {sezTrapezoidale, 5, 4, (55 + 45) / 2.0 * 60},
        {sezT, 9, 8, 55 * 10 + 30 * 50},
        {sezI, 13, 12, 55 * 10 + 45 * 10 + 30 * 40},
        {sezC, 9, 8, 45 * 60 - (45 - 30) * 40},
        {sezL, 7, 6, 30 * 60 + 15 * 10},
    };
    for (const Caso& c : casi) {
        FormaSez s;
        s.tipoSezione = c.tipo;
        ASSERT_TRUE(s.costruisciContorno());
        EXPECT_EQ(s.nVertici, c.vertici) << static_cast<int>(c.tipo);
        EXPECT_EQ(s.nLati, c.lati) << static_cast<int>(c.tipo);
        EXPECT_EQ(s.vertici[s.nVertici - 1], s.vertici[0]) << static_cast<int>(c.tipo);
        EXPECT_NEAR(areaConSegno(s), c.area, 1e-9) << static_cast<int>(c.tipo);
    }
}

TEST(Contorni, VMeetsItsLegsAtTheInnerCorner)
{
    FormaSez s;
    s.tipoSezione = sezV;
    s.azzeraDati();
    s.angoloV = 45;
    s.baseInf = 45;
    s.spessoreInf = 10;
    s.costruisciV();
    ASSERT_EQ(s.nVertici, 7);
    EXPECT_EQ(s.nLati, 6);
    // Symmetric legs at 45 degrees: the inner corner lies on the axis, 10·√2 above the point.
    EXPECT_NEAR(s.vertici[3].x, 0, 1e-9);
    EXPECT_NEAR(s.vertici[3].y, 10 * std::sqrt(2.0), 1e-9);
    EXPECT_GT(areaConSegno(s), 0);

    // Parallel legs have no inner corner: that slot keeps what it held.
    s.vertici[3] = {123, 456};
    s.angoloV = 0;
    s.costruisciV();
    EXPECT_EQ(s.vertici[3], (Vertice{123, 456}));
}

TEST(Contorni, InvertedTVariants)
{
    // sottotipo: the number the section records keep
    struct Caso { double hp, hi, ls, ld; int sottotipo; int vertici; };
    // H = 60, b = 40.
    const Caso casi[] = {
        {20, 10, 10, 10, 7, 9}, {20, 0, 10, 10, 8, 9}, {20, 10, 10, 0, 11, 7},
        {20, 0, 10, 0, 12, 7}, {20, 10, 0, 10, 9, 7}, {20, 0, 0, 10, 10, 7},
        {20, 10, 0, 0, 13, 5}, {20, 0, 0, 0, 13, 5}, {40, 20, 10, 10, 0, 7},
        {60, 0, 10, 10, 1, 5}, {40, 20, 0, 10, 2, 6}, {60, 0, 0, 10, 3, 5},
        {40, 20, 10, 0, 4, 6}, {60, 0, 10, 0, 5, 5}, {40, 20, 0, 0, 6, 5},
    };
    for (const Caso& c : casi) {
        FormaSez s;
        s.tipoSezione = sezTRovescia;
        s.base = 40;
        s.altezza = 60;
        s.spessoreSup = c.hp;
        s.spessoreInf = c.hi;
        s.baseSup = c.ls;
        s.baseInf = c.ld;
        s.costruisciContorno();
        EXPECT_EQ(static_cast<int>(s.sottotipo), c.sottotipo) << c.hp << " " << c.hi << " " << c.ls << " " << c.ld;
        EXPECT_EQ(s.nVertici, c.vertici) << c.sottotipo;
        EXPECT_EQ(s.nLati, c.vertici - 1);
        EXPECT_EQ(s.vertici[s.nVertici - 1], s.vertici[0]);
        s.calcIngombro();
        EXPECT_EQ(s.yMin, -30) << c.sottotipo;
        EXPECT_EQ(s.yMax, 30) << c.sottotipo;
        EXPECT_GT(areaConSegno(s), 0) << c.sottotipo;
    }
    // Both projections zero: the plain rectangle b x H.
    FormaSez s;
    s.tipoSezione = sezTRovescia;
    s.base = 40;
    s.altezza = 60;
    s.baseSup = s.baseInf = 0;
    s.costruisciContorno();
    EXPECT_NEAR(areaConSegno(s), 2400, 1e-9);
}

TEST(Contorni, QuarterCirclesSweepCounterclockwiseFromTheirStart)
{
    struct Caso { int quadrante; double x0, y0, x4, y4; };
    // Centre at the origin, radius 2: start point relative to the centre, end point.
    const Caso casi[] = {{1, -2, 0, 0, -2}, {2, 0, 2, -2, 0}, {3, 2, 0, 0, 2}, {4, 0, -2, 2, 0}};
    for (const Caso& c : casi) {
        FormaSez s;
        s.iniziaContorno(c.x0, c.y0);
        s.quartoDiCerchio(-c.x0, -c.y0, 2, c.quadrante);
        ASSERT_EQ(s.nVertici, 5);
        EXPECT_NEAR(s.vertici[4].x, c.x4, 1e-12) << c.quadrante;
        EXPECT_NEAR(s.vertici[4].y, c.y4, 1e-12) << c.quadrante;
        EXPECT_NEAR(std::hypot(s.vertici[2].x, s.vertici[2].y), 2, 1e-12);
    }
    FormaSez s;
    s.iniziaContorno(0, 0);
    s.quartoDiCerchio(0, 1, 1, 5);
    s.lineaRelativa(3, 4);
    EXPECT_EQ(contorno(s), (std::vector<Vertice>{{0, 0}, {3, 4}}));
    EXPECT_EQ(s.nLati, 0);
}

TEST(Contorni, FreeOutlineClosingAndClearing)
{
    RegistratoreUtente ui;
    FormaSez s;
    s.tipoSezione = sezGenerica;
    s.nVertici = 0;
    s.eliminaTuttiVertici();
    EXPECT_EQ(ui.contaBox(), 0);

    for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 10.0}, {10.0, 0.0}})
        s.aggiungiVertice(x, y);
    s.chiudiContorno();
    EXPECT_EQ(s.nVertici, 4);
    EXPECT_EQ(s.nLati, 3);
    s.chiudiContorno();
    EXPECT_EQ(s.nVertici, 4);

    // A full outline cannot grow: closing it is refused and the last vertex is kept.
    s.nVertici = maxVerticiSezione;
    s.vertici[maxVerticiSezione - 1] = {5, 5};
    s.chiudiContorno();
    EXPECT_EQ(s.nVertici, maxVerticiSezione);
    EXPECT_EQ(s.vertici[maxVerticiSezione - 1], (Vertice{5, 5}));
    EXPECT_EQ(ui.ultimo()->testo, "La sezione ha già 120 vertici: non se ne possono aggiungere altri.");
    s.aggiungiVertice(1, 1);
    EXPECT_EQ(s.nVertici, maxVerticiSezione);

    ui.rispostaDomanda = IDNO;
    s.eliminaTuttiVertici();
    EXPECT_EQ(s.nVertici, maxVerticiSezione);
    ui.rispostaDomanda = IDYES;
    s.eliminaTuttiVertici();
    EXPECT_EQ(ui.ultimo()->testo, "Vuoi veramente eliminare tutti i vertici della sezione?");
    EXPECT_EQ(s.nVertici, 0);
    EXPECT_EQ(s.vertici[3], Vertice{});
}

TEST(Contorni, BoundingBoxes)
{
    FormaSez s;
    s.nVertici = 0;
    s.calcIngombro();
    EXPECT_EQ(s.xMin, 1000000.0);
    EXPECT_EQ(s.yMin, 1000000.0);
    EXPECT_EQ(s.xMax, -1000000.0);

    FormaSez r;  // 30 x 60 rectangle turned by 90 degrees: 60 wide, 30 high
    double l, h, xc, yc;
    r.calcIngombroRuotato(pi / 2, l, h, xc, yc);
    EXPECT_NEAR(l, 60, 1e-9);
    EXPECT_NEAR(h, 30, 1e-9);
    EXPECT_NEAR(xc, 0, 1e-9);
    EXPECT_EQ(r.vertici[0], (Vertice{-15, -30}));
}
