/*
 * Checks the plane geometry functions on shapes small enough to work out by hand, mostly a 10 by
 * 10 square. Outlines are parallel x and y arrays with a point count, usually with the first point
 * repeated at the end, and their direction matters because it sets the sign of the area. Cutting
 * and hatching write into arrays the caller supplies and return the number of points or lines
 * through a pointer, so the tests also check that count and the room it must respect. A
 * RegistratoreUtente is present where a report, or its absence, is part of the result.
 */
#include "foundation/geometria_piana.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <cmath>

#include <vector>

namespace {

// The square (0,0)-(10,10), counter-clockwise and closed.
const double quadratoX[] = {0, 10, 10, 0, 0};
// The fifth point repeats the first, so each edge is a pair of neighbouring entries and the count
// passed is 5, not 4.
const double quadratoY[] = {0, 0, 10, 10, 0};

struct Poligono {
    std::vector<double> x, y;
};

// Cuts the square and trims the output to the points written; an empty result means nothing was
// kept. The count starts at -1 so that a call that never sets it makes resize throw instead of
// passing for an empty polygon.
Poligono taglia(double x1, double y1, double x2, double y2, double d)
{
    Poligono p{std::vector<double>(10), std::vector<double>(10)};
    int n = -1;
    tagliaPoligono(5, quadratoX, quadratoY, x1, y1, x2, y2, d, &n, p.x.data(), p.y.data());
    p.x.resize(n);
    p.y.resize(n);
    return p;
}

} // namespace

TEST(GeometriaPiana, AreaIsNegativeCounterClockwiseAndOrientaReversesIt)
{
    double x[] = {0, 1, 1, 0, 0};
    double y[] = {0, 0, 1, 1, 0};
    EXPECT_DOUBLE_EQ(areaPoligono(5, x, y), -1.0);
    // Reverses the points in place and returns the area after the change. The first point stays
    // first: (0,0), (1,0), (1,1), (0,1) becomes (0,0), (0,1), (1,1), (1,0).
    EXPECT_DOUBLE_EQ(orientaPoligono(5, x, y), 1.0);
    EXPECT_EQ(std::vector<double>(x, x + 5), (std::vector<double>{0, 0, 1, 1, 0}));
    EXPECT_EQ(std::vector<double>(y, y + 5), (std::vector<double>{0, 1, 1, 0, 0}));
    EXPECT_DOUBLE_EQ(areaPoligono(5, x, y), 1.0);
    EXPECT_DOUBLE_EQ(orientaPoligono(5, x, y), 1.0);
    EXPECT_EQ(x[1], 0.0);  // already clockwise: left as it is
}

// At x = 5 the result is 10 + (20 - 10) * 5 / 10 = 15. Both ends of the table belong to it; beyond
// them the marker fuoriTabella comes back and nothing is extrapolated.
TEST(GeometriaPiana, InterpolaLineare)
{
    const double xt[] = {0, 10};
    const double yt[] = {10, 20};
    struct { double x, atteso; } casi[] = {
        {5, 15}, {0, 10}, {10, 20}, {10.5, fuoriTabella}, {-0.1, fuoriTabella},
    };
    for (auto c : casi)
        EXPECT_DOUBLE_EQ(interpolaLineare(xt, yt, 2, c.x), c.atteso) << c.x;
    EXPECT_EQ(fuoriTabella, -1e6);
}

TEST(GeometriaPiana, InterpolaLineareTakesTheFirstIntervalHoldingX)
{
    const double xt[] = {0, 5, 5, 10};
    const double yt[] = {0, 50, 70, 80};
    // x = 5 ends the first interval and also starts the last one; the first wins, giving 50 and
    // not 70. That also keeps the zero-width interval 5 to 5 out of the division. At 7.5 the last
    // interval gives 70 + 10 * 2.5 / 5 = 75.
    EXPECT_DOUBLE_EQ(interpolaLineare(xt, yt, 4, 5), 50);
    EXPECT_DOUBLE_EQ(interpolaLineare(xt, yt, 4, 7.5), 75);
}

TEST(GeometriaPiana, LengthsAndDistances)
{
    RegistratoreUtente ui;
    EXPECT_DOUBLE_EQ(modulo2D(3, 4), 5);
    EXPECT_DOUBLE_EQ(modulo3D(2, 3, 6), 7);
    EXPECT_DOUBLE_EQ(distanza2D(1, 1, 4, 5), 5);
    EXPECT_DOUBLE_EQ(distanza3D(1, 1, 1, 3, 4, 7), 7);
    EXPECT_TRUE(ui.eventi.empty());
}

// The distance functions are judged on differences, not on coordinates: 1e12 and -1e12 are 2e12
// apart, and that is the value reported.
TEST(GeometriaPiana, HugeComponentIsReportedAndGivesZero)
{
    // Evaluated one by one so that each call's report is seen on its own.
    struct Prova { double (*chiama)(); const char* messaggio; } prove[] = {
        {[] { return modulo2D(2e12, 1); }, "Si e' cercato di calcolare il modulo di DX=2e+12, DY=1."},
        {[] { return modulo3D(0, -2e12, 1); }, "Si e' cercato di calcolare il modulo di DX=0, DY=-2e+12, DZ=1."},
        {[] { return distanza2D(0, 0, 1, 2e12); }, "Si e' cercato di calcolare il modulo di DX=1, DY=2e+12"},
        {[] { return distanza3D(1e12, 0, 0, -1e12, 0, 0); },
         "Si e' cercato di calcolare il modulo di DX=-2e+12, DY=0, DZ=0."},
    };
    for (const Prova& p : prove) {
        RegistratoreUtente ui;
        EXPECT_EQ(p.chiama(), 0.0) << p.messaggio;
        ASSERT_EQ(ui.eventi.size(), 1u) << p.messaggio;  // no debug marker: no trace
        EXPECT_EQ(ui.eventi[0].genere, EventoUtente::Segnalazione);
        EXPECT_EQ(ui.eventi[0].tipoSpiegazione, 1);
        EXPECT_EQ(ui.eventi[0].testo, p.messaggio);
    }
}

TEST(GeometriaPiana, TagliaKeepsTheRightHandSideBeyondD)
{
    // The line runs towards growing x, so its right-hand side is y below 5. The kept part is 10 by
    // 5, and its area is -50 because the ring stays counter-clockwise.
    Poligono p = taglia(0, 5, 10, 5, 0);
    ASSERT_EQ(p.x.size(), 5u);
    EXPECT_EQ(p.x.front(), p.x.back());
    EXPECT_EQ(p.y.front(), p.y.back());
    for (double y : p.y)
        EXPECT_LE(y, 5 + 1e-12);
    EXPECT_NEAR(areaPoligono(5, p.x.data(), p.y.data()), -50, 1e-9);

    // d moves the limit further to the right of the line, here from y = 5 down to 5 - 2 = 3.
    p = taglia(0, 5, 10, 5, 2);
    ASSERT_EQ(p.x.size(), 5u);
    const double attesiX[] = {0, 10, 10, 0, 0};
    const double attesiY[] = {0, 0, 3, 3, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(p.x[i], attesiX[i], 1e-12) << i;
        EXPECT_NEAR(p.y[i], attesiY[i], 1e-12) << i;
    }
}

TEST(GeometriaPiana, TagliaByTheReversedLineKeepsTheOtherSide)
{
    Poligono p = taglia(10, 5, 0, 5, 0);
    ASSERT_EQ(p.x.size(), 5u);
    for (double y : p.y)
        EXPECT_GE(y, 5 - 1e-12);
    EXPECT_NEAR(areaPoligono(5, p.x.data(), p.y.data()), -50, 1e-9);
}

TEST(GeometriaPiana, TagliaWithNothingBeyondTheLineIsEmpty)
{
    // The limit falls at 5 - 6 = -1, below the whole square.
    EXPECT_TRUE(taglia(0, 5, 10, 5, 6).x.empty());
    EXPECT_TRUE(taglia(10, 20, 0, 20, 0).x.empty());  // the whole square on the left
}

TEST(GeometriaPiana, TagliaAlongADiagonalKeepsTheWholeTriangle)
{
    // Both ends of the cut lie on vertices of the square; the vertices on the line bound
    // the kept half and stay in it.
    struct { double x1, y1, x2, y2; double (*lato)(double, double); } casi[] = {
        {0, 10, 10, 0, [](double x, double y) { return 10 - x - y; }},
        {0, 0, 10, 10, [](double x, double y) { return x - y; }},
    };
    for (auto c : casi) {
        Poligono p = taglia(c.x1, c.y1, c.x2, c.y2, 0);
        int n = static_cast<int>(p.x.size());
        // A closed triangle needs four points. More are accepted, since a vertex on the line may
        // appear twice, and the area is then the real check.
        ASSERT_GE(n, 4);
        EXPECT_NEAR(areaPoligono(n, p.x.data(), p.y.data()), -50, 1e-9) << c.x1 << "," << c.y1;
        // lato is positive on the right of the line and zero on it, so no kept point may lie on
        // the left.
        for (int i = 0; i < n; ++i)
            EXPECT_GE(c.lato(p.x[i], p.y[i]), -1e-9);
    }
}

// The two functions differ only on the border: the point 0.0005 above the top edge is within the
// tolerance of 0.001, so it is inside for the first and not interior for the second.
TEST(GeometriaPiana, PointOnAnEdgeIsInsideButNotInterior)
{
    struct { double x, y; int dentro, interno; } casi[] = {
        {5, 5, 1, 1},      // centre
        {10, 5, 1, 0},     // on the right edge
        {0, 0, 1, 0},      // on a vertex
        {5, 10.0005, 1, 0},// within the tolerance of the top edge
        {11, 5, 0, 0},
        {5, -1, 0, 0},
    };
    for (auto c : casi) {
        EXPECT_EQ(puntoInPoligono(c.x, c.y, quadratoX, quadratoY, 5, 0.001), c.dentro) << c.x << "," << c.y;
        EXPECT_EQ(puntoInternoPoligono(c.x, c.y, quadratoX, quadratoY, 5, 0.001), c.interno)
            << c.x << "," << c.y;
    }
}

TEST(GeometriaPiana, PuntoInPoligonoOnAnOpenRingOfFourCorners)
{
    // The seismic grid cell: four corners, the fifth entry is not read.
    const double x[] = {0, 4, 4, 0, 99};
    const double y[] = {0, 0, 4, 4, 99};
    // The count is 4 and the last corner does not repeat the first, so the function has to close
    // the ring itself.
    EXPECT_EQ(puntoInPoligono(2, 2, x, y, 4, 0.001), 1);
    EXPECT_EQ(puntoInPoligono(2, 4.0005, x, y, 4, 0.001), 1);  // within the tolerance of edge 2-3
    EXPECT_EQ(puntoInPoligono(5, 2, x, y, 4, 0.001), 0);
}

TEST(GeometriaPiana, HatchingASquare)
{
    double xa[10], ya[10], xb[10], yb[10];
    int n = -1;
    // The first argument picks the slope, 1 for lines falling to the right and 0 for rising ones.
    // The last is the room in the four output arrays, and the number of lines comes back through
    // n, not through the return value.
    EXPECT_EQ(tratteggiaPoligono(1, quadratoX, quadratoY, 5, xa, ya, xb, yb, &n, 10), 1);
    // Lines x + y = 6.2, 12.4, 18.6 (the fourth, 24.8, misses the square).
    ASSERT_EQ(n, 3);
    const double somme[] = {6.2, 12.4, 18.6};
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(xa[i] + ya[i], somme[i], 1e-9) << i;
        EXPECT_NEAR(xb[i] + yb[i], somme[i], 1e-9) << i;
        EXPECT_NEAR(yb[i] - ya[i], xa[i] - xb[i], 1e-9) << i;  // slope -1
    }
    EXPECT_NEAR(xa[0], 6.2, 1e-9);  // bottom edge, found before the left one
    EXPECT_NEAR(ya[0], 0, 1e-9);
    EXPECT_NEAR(xb[0], 0, 1e-9);
    EXPECT_NEAR(yb[0], 6.2, 1e-9);

    EXPECT_EQ(tratteggiaPoligono(0, quadratoX, quadratoY, 5, xa, ya, xb, yb, &n, 10), 1);
    ASSERT_EQ(n, 3);
    EXPECT_NEAR(yb[0] - ya[0], xb[0] - xa[0], 1e-9);  // slope +1
}

TEST(GeometriaPiana, HatchingPairsFourCrossingsAlongTheLine)
{
    // A U open at the top: the line x + y = 6.2 crosses both arms, which the notch parts.
    const double x[] = {0, 9, 9, 6, 6, 3, 3, 0, 0};
    const double y[] = {0, 0, 9, 9, 3, 3, 9, 9, 0};
    double xa[10], ya[10], xb[10], yb[10];
    int n = 0;
    tratteggiaPoligono(1, x, y, 9, xa, ya, xb, yb, &n, 10);
    ASSERT_EQ(n, 3);
    // The first line meets the outline at x = 0, 3, 3.2 and 6.2. Taken in order along the line
    // they pair as 0 with 3 and 3.2 with 6.2; any other pairing would draw across the notch. The
    // second line, x + y = 12.4, crosses only the right arm, and the third, 18.6, passes beyond
    // the corner at 9 + 9 = 18.
    const double attesi[3][4] = {
        {0, 6.2, 3, 3.2}, {3.2, 3, 6.2, 0}, {9, 3.4, 6, 6.4},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(xa[i], attesi[i][0], 1e-9) << i;
        EXPECT_NEAR(ya[i], attesi[i][1], 1e-9) << i;
        EXPECT_NEAR(xb[i], attesi[i][2], 1e-9) << i;
        EXPECT_NEAR(yb[i], attesi[i][3], 1e-9) << i;
    }
}

TEST(GeometriaPiana, HatchingStopsAtTheCallersRoom)
{
    double xa[2], ya[2], xb[2], yb[2];
    int n = 0;
    // The square would give three lines but the arrays hold two, so the third is dropped and n
    // never exceeds the room.
    tratteggiaPoligono(1, quadratoX, quadratoY, 5, xa, ya, xb, yb, &n, 2);
    EXPECT_EQ(n, 2);
}

// Without a canvas the work is bounded too: a huge outline is thinned to at most
// maxLineeTratteggio lines, and a coordinate that is not a finite number gives none.
TEST(Tratteggio, HugeOrUndefinedOutlinesStayBounded)
{
    std::vector<double> xa(1000), ya(1000), xb(1000), yb(1000);
    int n = -1;
    const double x[5] = {0, 2e9, 2e9, 0, 0}, y[5] = {0, 0, 2e9, 2e9, 0};
    tratteggiaPoligono(0, x, y, 5, xa.data(), ya.data(), xb.data(), yb.data(), &n, 1000);
    EXPECT_EQ(n, 1000);
    const double nan = std::nan("");
    const double xn[4] = {0, nan, 10, 0}, yn[4] = {0, 0, 10, 0};
    // Each coordinate is finite, but 1e308 - (-1e308) overflows a double, so spans have to be
    // checked as well as single values.
    const double xi[4] = {0, 1e308, -1e308, 0}, yi[4] = {0, 0, 1e308, 0};
    for (const auto& [px, py] : {std::pair{xn, yn}, std::pair{xi, yi}}) {
        // Reset so that the 0 expected below must have been written by the call, which still
        // returns 1.
        n = -1;
        EXPECT_EQ(tratteggiaPoligono(1, px, py, 4, xa.data(), ya.data(), xb.data(), yb.data(), &n, 1000), 1);
        EXPECT_EQ(n, 0);
    }
    // A view keeps only the lines crossing it: the 10 x 10 square seen through 0..1 x 0..1.
    const double qx[5] = {0, 10, 10, 0, 0}, qy[5] = {0, 0, 10, 10, 0};
    VistaTratteggio vista{0, 0, 1, 1, 0.01};
    tratteggiaPoligono(1, qx, qy, 5, xa.data(), ya.data(), xb.data(), yb.data(), &n, 1000);
    EXPECT_EQ(n, 3);
    tratteggiaPoligono(1, qx, qy, 5, xa.data(), ya.data(), xb.data(), yb.data(), &n, 1000, &vista);
    EXPECT_EQ(n, 0) << "x + y = 6.2 k never crosses the unit square";
    // Over this window x + y runs from 5 to 9, which holds 6.2 but not 12.4, so one line is left.
    VistaTratteggio angolo{5, 0, 7, 2, 0.01};
    tratteggiaPoligono(1, qx, qy, 5, xa.data(), ya.data(), xb.data(), yb.data(), &n, 1000, &angolo);
    ASSERT_EQ(n, 1);
    EXPECT_NEAR(xa[0] + ya[0], 6.2, 1e-9);
}
