#include "footing/perimetro_punzonamento.h"
#include "footing/area_nel_semipiano.h"
#include "footing/tratti_perimetro.h"
#include "foundation/diagnostica.h"
#include "platform/interfaccia_utente.h"
#include "sections/forma_sez.h"

#include "punti_prova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {
constexpr double pi = std::numbers::pi;

// Length of the perimeter inside the base.
double lunghezzaDentro(const ContornoRaccordato& c, const Punti& b)
{
    bool tutti;
    return lunghezzaTratti(trattiInterni(trattiContorno(c), b, tutti));
}
} // namespace

TEST(PerimetroPunz, InnerRectangleIsFourSidesAndFourQuarterArcs)
{
    // 400 x 600 column, a = 300: u = 2 (c1 + c2) + 2 pi a = 2000 + 600 pi.
    ContornoRaccordato c = contornoControllo(false, rettangolo(400, 600), 300);
    ASSERT_EQ(c.nElementi(), 4);
    EXPECT_NEAR(c.lunghezza, 2000 + 600 * pi, 1e-9);
    for (int i = 0; i < 4; ++i) {
        const SegmentoContorno& s = c.segmenti[i];
        EXPECT_NEAR(std::hypot(s.x2 - s.x1, s.y2 - s.y1), i % 2 ? 400 : 600, 1e-9);
        EXPECT_NEAR(c.archi[i].ampiezza, pi / 2, 1e-12);
        EXPECT_NEAR(c.archi[i].r, 300, 0);
    }
    // The first straight part runs along the left side at x = -200 - a.
    EXPECT_NEAR(c.segmenti[0].x1, -500, 1e-9);
    EXPECT_NEAR(c.segmenti[0].y1, -300, 1e-9);
    EXPECT_NEAR(c.segmenti[0].y2, 300, 1e-9);
    // Cut by a base that holds it whole: the same length.
    EXPECT_NEAR(lunghezzaDentro(c, base(3000)), 2000 + 600 * pi, 1e-9);
}

TEST(PerimetroPunz, AtDistanceZeroIsTheColumnOutline)
{
    for (bool u0 : {true, false}) {
        ContornoRaccordato c = contornoControllo(u0, rettangolo(400, 600), u0 ? 300 : 0);
        EXPECT_NEAR(c.lunghezza, 2000, 1e-9);
    }
}

TEST(PerimetroPunz, LShapedColumnDropsTheNotch)
{
    // Clockwise L: the re-entrant corner (200, 200) goes, the perimeter runs straight from
    // (200, 600) to (600, 200): hull 600 + 200 + 400 sqrt 2 + 200 + 600, plus 2 pi a.
    Punti l;
    for (auto [x, y] : {std::pair{0, 0}, {0, 600}, {200, 600}, {200, 200}, {600, 200}, {600, 0}})
        l.aggiungi(x, y);
    l.chiudi();
    ContornoRaccordato c = contornoControllo(false, l, 100);
    EXPECT_EQ(c.nElementi(), 5);
    EXPECT_NEAR(c.lunghezza, 1600 + 400 * std::sqrt(2.0) + 200 * pi, 1e-6);
    // u0 keeps the notch: the column outline itself.
    EXPECT_NEAR(contornoControllo(true, l, 0).lunghezza, 2400, 1e-9);
}

TEST(PerimetroPunz, ColumnOutlineIsItsOuterRingClockwise)
{
    // A hollow 40 x 60 cm section goes on round its hole; the perimeter follows only the
    // outer ring, 2000 mm long.
    FormaSez cava;
    cava.tipoSezione = sezRettangolareCava;
    cava.base = 40;
    cava.altezza = 60;
    cava.spessoreSup = cava.spessoreInf = 8;
    ASSERT_TRUE(cava.costruisciContorno());
    ASSERT_GT(cava.nVertici, 5);
    Punti p;
    EXPECT_EQ(contornoPilastro(cava, p), 5);
    EXPECT_NEAR(contornoControllo(false, p, 100).lunghezza, 2000 + 200 * pi, 1e-9);
    // The same rectangle entered anticlockwise is turned round: no vertex is re-entrant.
    FormaSez antiorario;
    antiorario.tipoSezione = sezGenerica;
    antiorario.nVertici = 0;
    for (auto [x, y] : {std::pair{-20, -30}, {20, -30}, {20, 30}, {-20, 30}, {-20, -30}})
        antiorario.aggiungiVertice(x, y);
    EXPECT_EQ(contornoPilastro(antiorario, p), 5);
    ContornoRaccordato c = contornoControllo(false, p, 100);
    EXPECT_EQ(c.nElementi(), 4);
    EXPECT_NEAR(c.lunghezza, 2000 + 200 * pi, 1e-9);
}

TEST(PerimetroPunz, CircularColumn)
{
    ContornoRaccordato c = contornoCircolare(400, 10, 20, 250);
    EXPECT_EQ(c.nElementi(), 4);
    EXPECT_NEAR(c.lunghezza, 2 * pi * 650, 1e-9);
    EXPECT_NEAR(lunghezzaDentro(c, base(3000)), 2 * pi * 650, 1e-9);
}

TEST(PerimetroPunz, RepeatedPointIsReported)
{
    RegistratoreUtente ui;
    Punti p;
    p.aggiungi(5, 5);
    p.chiudi();
    std::vector<double> t, psi, phi;
    Diagnostiche d;
    EXPECT_EQ(angoliContorno(p, t, psi, phi, &d), 0);
    EXPECT_EQ(contornoControllo(false, p, 100, &d).nElementi(), 0);
    EXPECT_EQ(ui.contaSegnalazioni(), 0);
    // Met twice, kept once.
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].gravita, Gravita::erroreInterno);
    EXPECT_EQ(d[0].messaggio, "atan2: dissez");
}

TEST(PerimetroPunz, PositionOfTheColumn)
{
    struct Caso {
        const char* nome;
        double xc, yc;
        int codice, indice;
    };
    // Base 3000 x 3000, column 400 x 400.
    const Caso casi[] = {
        {"inner", 0, 0, pilastroInterno, 0},
        {"within 1 mm of the top edge", 0, 1299.5, pilastroBordo, 0},
        {"1.5 mm from it", 0, 1298.5, pilastroInterno, 0},
        {"right edge", 1300, 0, pilastroBordo, 1},
        {"top-right corner", 1300, 1300, pilastroAngolo, 0},
        {"bottom-right corner", 1300, -1300, pilastroAngolo, 1},
        {"top-left corner: last and first edge", -1300, 1300, pilastroAngolo, 3},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::vector<uint8_t> bordi;
        int indice = -1;
        EXPECT_EQ(posizionePilastro(rettangolo(400, 400, c.xc, c.yc), base(3000), bordi, indice),
                  c.codice);
        EXPECT_EQ(indice, c.indice);
    }
    // A column as wide as the base touches both side edges: two edges with one between.
    std::vector<uint8_t> bordi;
    int indice;
    EXPECT_EQ(posizionePilastro(rettangolo(3000, 400), base(3000), bordi, indice),
              pilastroDueBordiOpposti);
    EXPECT_EQ(indice, 2);
}

TEST(PerimetroPunz, ABaseEdgeNearTheColumnIsTakenBackToIt)
{
    // d = 400. An edge nearer than 2d (where it cuts the basic control perimeter, EN
    // 1992-1-1 6.4.2(4)) comes back to the column, so that the column is an edge or corner
    // column of the base the check works on; where the opposite edge is near too, only an
    // edge in the outer third of the clear width between them does (a gap below 0.1 d = 40
    // always does).
    struct Caso {
        const char* nome;
        double lato, bx, by, xc, yc;
        int tagli, codice;
        double xMax, yMax;   // of the base the check works on
    };
    const Caso casi[] = {
        {"inner", 3000, 400, 400, 0, 0, 0, pilastroInterno, 1500, 1500},
        {"2 mm from the top edge", 3000, 400, 400, 0, 1298, 1, pilastroBordo, 1500, 1498},
        {"799 mm from it", 3000, 400, 400, 0, 501, 1, pilastroBordo, 1500, 701},
        {"801 mm from it", 3000, 400, 400, 0, 499, 0, pilastroInterno, 1500, 1500},
        {"50 mm off the top-right corner", 3000, 400, 400, 1250, 1250, 2, pilastroAngolo, 1450,
         1450},
        {"midway in a small base", 1000, 400, 400, 0, 0, 0, pilastroInterno, 500, 500},
        {"outer third of a small base", 1000, 400, 400, 0, 199, 1, pilastroBordo, 500, 399},
        {"past the outer third", 1000, 400, 400, 0, 95, 0, pilastroInterno, 500, 500},
        {"2 mm from both sides", 1000, 996, 400, 0, 0, 2, pilastroDueBordiOpposti, 498, 500},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Punti pil = rettangolo(c.bx, c.by, c.xc, c.yc), t;
        EXPECT_EQ(baseSulPilastro(pil, base(c.lato), 400, t), c.tagli);
        std::vector<uint8_t> bordi;
        int indice;
        EXPECT_EQ(posizionePilastro(pil, t, bordi, indice), c.codice);
        double xM, xm, yM, ym;
        estensioneContorno(t, xM, xm, yM, ym);
        EXPECT_NEAR(xM, c.xMax, 1e-9);
        EXPECT_NEAR(yM, c.yMax, 1e-9);
    }
}

TEST(PerimetroPunz, PerimeterOutsideTheBaseIsEmpty)
{
    ContornoRaccordato c = contornoControllo(false, rettangolo(400, 400, 5000, 5000), 200);
    bool tutti = true;
    EXPECT_TRUE(trattiInterni(trattiContorno(c), base(3000), tutti).empty());
    EXPECT_FALSE(tutti);
    double area = -1, xG, yG;
    EXPECT_EQ(areaComune(trattiContorno(c), base(3000), area, xG, yG), 0);
    EXPECT_EQ(area, 0);
}

TEST(PerimetroPunz, PerimeterCutByTheBaseCountsOnlyItsInsidePart)
{
    // Column 400 x 400 with its top face on the top edge, a = 300: inside the base lie the
    // two legs of 400, two quarter arcs and the far side: 3 x 400 + pi a, each leg up to
    // the edge it ends on; the parts beyond the edge and along it do not count.
    ContornoRaccordato c = contornoControllo(false, rettangolo(400, 400, 0, 1300), 300);
    EXPECT_NEAR(lunghezzaDentro(c, base(3000)), 1200 + 300 * pi, 1e-9);
}

TEST(PerimetroPunz, LongPerimeterInsideTheBaseIsWhole)
{
    // a = 20 m round a 400 x 400 column on a 50 m base: the whole perimeter, 1600 + 2 pi a,
    // enclosing c² + 4 c a + pi a².
    ContornoRaccordato c = contornoControllo(false, rettangolo(400, 400), 20000);
    bool tutti = false;
    Tratti dentro = trattiInterni(trattiContorno(c), base(50000), tutti);
    EXPECT_TRUE(tutti);
    EXPECT_NEAR(lunghezzaTratti(dentro), 1600 + 40000 * pi, 1e-6);
    const double atteso = 160000 + 1600 * 20000 + pi * 4e8;
    double area, xG, yG;
    ASSERT_EQ(areaRegione(dentro, area, xG, yG), 1);
    EXPECT_NEAR(area, atteso, 1e-3);
    EXPECT_NEAR(xG, 0, 1e-6);
    EXPECT_NEAR(yG, 0, 1e-6);
    // Cut by the base it lies in, the same.
    ASSERT_EQ(areaComune(dentro, base(50000), area, xG, yG), 1);
    EXPECT_NEAR(area, atteso, 1e-9 * atteso);
    EXPECT_NEAR(xG, 0, 1e-6);
    EXPECT_NEAR(yG, 0, 1e-6);
}

TEST(PerimetroPunz, RegionSplitByThePolygonCountsEveryPiece)
{
    // Column 400 x 400, a = 200: the region reaches |x|, |y| = 400, its corners quarter
    // circles of radius 200 round (±200, ±200). A U-shaped polygon enters it with two
    // prongs 100 <= |x| <= 300 from y = -100 up, leaving two pieces, each 100 x 500 beside
    // the top side and, under the arc, 100 x 300 + the circular part of 200² from 0 to 100:
    // (100 sqrt(200² - 100²) + 200² asin(1/2)) / 2.
    Punti u;
    for (auto [x, y] : {std::pair{-300, -100}, {-100, -100}, {-100, 1000}, {100, 1000},
                        {100, -100}, {300, -100}, {300, 1200}, {-300, 1200}})
        u.aggiungi(x, y);
    u.chiudi();
    const double pezzo = 50000 + 30000 + (100 * std::sqrt(30000.0) + 40000 * pi / 6) / 2;
    double area, xG, yG;
    ASSERT_EQ(areaComune(trattiContorno(contornoControllo(false, rettangolo(400, 400), 200)), u,
                         area, xG, yG),
              1);
    EXPECT_NEAR(area, 2 * pezzo, 1e-9 * area);
    EXPECT_NEAR(xG, 0, 1e-6);
}

namespace {
// Circular segment of a circle of radius r cut by a chord at d from its centre: the angle
// it subtends, theta = 2 acos(d / r), its area r² (theta - sin theta) / 2 and its
// centroid's distance from the centre, 4 r sin³(theta / 2) / (3 (theta - sin theta)).
struct Segmento {
    double theta, area, distanza;

    Segmento(double r, double d)
        : theta(2 * std::acos(d / r)), area(r * r * (theta - std::sin(theta)) / 2),
          distanza(4 * r * std::pow(std::sin(theta / 2), 3) / (3 * (theta - std::sin(theta))))
    {
    }
};

struct RegioneAttesa {
    const char* nome;
    Tratti perimetro;
    Punti base;
    double area, xG, yG;
};

// Square column 400 x 400 on the origin, a = 300: |x|, |y| <= 500, its corners quarter
// circles of radius 300 round (±200, ±200); c² + 4 a c + pi a².
Tratti quadrato300()
{
    return trattiContorno(contornoControllo(false, rettangolo(400, 400), 300));
}
const double areaQuadrato300 = 160000 + 480000 + 90000 * pi;

std::vector<RegioneAttesa> regioniAttese()
{
    std::vector<RegioneAttesa> r;
    // Column 400 x 600 at (50, -20), a = 300, well inside: c1 c2 + 2 a (c1 + c2) + pi a²,
    // the centroid the column's.
    r.push_back({"inner rectangle", trattiContorno(contornoControllo(false, rettangolo(400, 600, 50, -20), 300)),
                 base(6000), 240000 + 600000 + 90000 * pi, 50, -20});
    // Edge at y = 350 through the two top arcs, 150 from their centres: the strip 400 x
    // 150 centred at y = 425 goes, and two halves of the segment of the circle of 300 cut
    // at 150 (theta = 2 pi / 3), its centroid at 200 + the segment's distance.
    {
        Segmento s(300, 150);
        double a = areaQuadrato300 - 60000 - s.area;
        r.push_back({"edge through the arcs", quadrato300(), rettangolo(6000, 6000, 0, 350 - 3000), a, 0,
                     -(60000 * 425 + s.area * (200 + s.distanza)) / a});
    }
    // Base corner at (350, 350): the strips beyond x = 350 and beyond y = 350 go as above,
    // the corner beyond both counted in each is given back: with u, v from the arc's
    // centre, r = 300, w = sqrt(r² - 150²), its area = integral from 150 to w of
    // (sqrt(r² - u²) - 150) du, sqrt(r² - u²) integrating to (u sqrt(r² - u²) + r² asin(u/r))
    // / 2, and its moment about v = 0 the integral of ((r² - u²) - 150²) / 2 du. The
    // strip beyond x = 350 has no moment about y = 0; the centroid lies on x = y.
    {
        Segmento s(300, 150);
        const double w = std::sqrt(90000.0 - 22500);
        auto F = [](double u) { return (u * std::sqrt(90000 - u * u) + 90000 * std::asin(u / 300)) / 2; };
        auto Mv = [](double u) { return ((90000 - 22500) * u - u * u * u / 3) / 2; };
        const double angolo = F(w) - F(150) - 150 * (w - 150);
        const double a = areaQuadrato300 - 2 * (60000 + s.area) + angolo;
        const double my = -(60000 * 425 + s.area * (200 + s.distanza)) + 200 * angolo + Mv(w) - Mv(150);
        r.push_back({"corner", quadrato300(), rettangolo(6000, 6000, 350 - 3000, 350 - 3000), a, my / a,
                     my / a});
    }
    // Circular column R = 200, a = 300: circle of 500 cut by the edge y = 250, a segment of
    // theta = 2 pi / 3 gone.
    {
        Segmento s(500, 250);
        const double a = 250000 * pi - s.area;
        r.push_back({"circle cut by an edge", trattiContorno(contornoCircolare(300, 0, 0, 200)),
                     rettangolo(6000, 6000, 0, 250 - 3000), a, 0, -s.area * s.distanza / a});
    }
    // Outlines that share a piece: the base's top edge along the region's top side, the
    // region inside the base (whole) and outside it (nothing); the column outline itself
    // (u0) with its top side on the edge.
    r.push_back({"side along the edge, inside", quadrato300(), rettangolo(6000, 6000, 0, 500 - 3000),
                 areaQuadrato300, 0, 0});
    r.push_back({"side along the edge, outside", quadrato300(), rettangolo(6000, 6000, 0, 500 + 3000), 0,
                 0, 0});
    r.push_back({"column on the edge", trattiContorno(contornoControllo(true, rettangolo(400, 600, 0, -300), 0)),
                 rettangolo(6000, 6000, 0, -3000), 240000, 0, -300});
    return r;
}
} // namespace

TEST(PerimetroPunz, RegionCutByTheBaseInClosedForm)
{
    for (const RegioneAttesa& c : regioniAttese()) {
        SCOPED_TRACE(c.nome);
        double area = -1, xG = -1, yG = -1;
        EXPECT_EQ(areaComune(c.perimetro, c.base, area, xG, yG), c.area > 0 ? 1 : 0);
        EXPECT_NEAR(area, c.area, 1e-9 * c.area);
        // The centroid is rounded to the nanometre, 1e-9 of the regions' widths.
        EXPECT_NEAR(xG, c.xG, 1e-6);
        EXPECT_NEAR(yG, c.yG, 1e-6);
        // The clipping library's sampled region, which checks the closed form, misses the
        // hand values by no more than its chords and micrometre corners allow.
        EXPECT_EQ(areaComuneCampionata(c.perimetro, c.base, area, xG, yG), c.area > 0 ? 1 : 0);
        EXPECT_NEAR(area, c.area, 1e-5 * c.area);
        EXPECT_NEAR(xG, c.xG, 5e-3);
        EXPECT_NEAR(yG, c.yG, 5e-3);
    }
}

TEST(PerimetroPunz, OnlyOutlinesThatMeetCleanlySkipTheSampledCheck)
{
    // The sampled check is left out where the two outlines meet cleanly: there the closed
    // form takes every piece on its side, and the sampled region agrees with it. A side
    // along an outline, a base corner on an arc and an arc tangent to a side are where it
    // can miss, and are checked.
    const bool netti[] = {true, true, true, true, false, false, false};
    const std::vector<RegioneAttesa> casi = regioniAttese();
    ASSERT_EQ(casi.size(), std::size(netti));
    for (size_t i = 0; i < casi.size(); ++i) {
        const RegioneAttesa& c = casi[i];
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(contorniNetti(c.perimetro, c.base, 1.0), netti[i]);
        double area, xG, yG, ac, xc, yc;
        areaComuneEsatta(c.perimetro, c.base, area, xG, yG);
        areaComuneCampionata(c.perimetro, c.base, ac, xc, yc);
        if (netti[i]) {
            EXPECT_TRUE(regioniConcordi(area, xG, yG, ac, xc, yc));
        }
    }
    // quadrato300's top-right arc, radius 300 round (200, 200), with a base corner on it at
    // 45°; its right side x = 500 half a millimetre from the base's; the circle of 500
    // round a circular column touching the base's top side y = 500, and crossing it at
    // 480: only the last clean.
    const double k = 200 + 300 / std::sqrt(2.0);
    const Tratti cerchio = trattiContorno(contornoCircolare(300, 0, 0, 200));
    EXPECT_FALSE(contorniNetti(quadrato300(), rettangolo(6000, 6000, k - 3000, k - 3000), 1.0));
    EXPECT_FALSE(contorniNetti(quadrato300(), rettangolo(6000, 6000, 500.5 - 3000, 0), 1.0));
    EXPECT_FALSE(contorniNetti(cerchio, rettangolo(6000, 6000, 0, 500 - 3000), 1.0));
    EXPECT_TRUE(contorniNetti(cerchio, rettangolo(6000, 6000, 0, 480 - 3000), 1.0));
}

TEST(PerimetroPunz, AConvexBaseClipsTheRegionWhereTheOutlinesGrazeOrRunAlong)
{
    // Where a base corner lies on an arc, a side runs half a millimetre inside the region's
    // or along it, an arc touches a side or a base turned 30° cuts two arcs, the base
    // clips the region one side at a time: its figures are the sampled region's, to the
    // sampling's error, and where the base leaves the region whole (a side along it, an arc
    // touching it) the region's own: c² + 4 c a + pi a², or the circle of 500.
    const double k = 200 + 300 / std::sqrt(2.0);
    Punti girata;
    for (auto [x, y] : {std::pair{-3000.0, 350.0}, {3000.0, 350.0}, {3000.0, -6000.0}, {-3000.0, -6000.0}}) {
        const double q = pi / 6;
        girata.aggiungi(x * std::cos(q) - y * std::sin(q), x * std::sin(q) + y * std::cos(q));
    }
    girata.chiudi();
    struct Caso {
        const char* nome;
        Tratti perimetro;
        Punti base;
        double area;  // the region's own, 0 where it is cut
    } casi[] = {
        {"a base corner on an arc", quadrato300(), rettangolo(6000, 6000, k - 3000, k - 3000), 0},
        {"a side half a millimetre in", quadrato300(), rettangolo(6000, 6000, 499.5 - 3000, 0), 0},
        {"a side along the region's", quadrato300(), rettangolo(6000, 6000, 500 - 3000, 0), areaQuadrato300},
        {"an arc touching a side", trattiContorno(contornoCircolare(300, 0, 0, 200)),
         rettangolo(6000, 6000, 0, 500 - 3000), 250000 * pi},
        {"a base turned 30 degrees", quadrato300(), girata, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        double area, xG, yG, ac, xc, yc;
        ASSERT_EQ(areaComune(c.perimetro, c.base, area, xG, yG), 1);
        ASSERT_EQ(areaComuneCampionata(c.perimetro, c.base, ac, xc, yc), 1);
        EXPECT_TRUE(regioniConcordi(area, xG, yG, ac, xc, yc)) << area << " " << ac;
        if (c.area > 0) {
            EXPECT_NEAR(area, c.area, 1e-9 * c.area);
            EXPECT_NEAR(xG, 0, 1e-6);
            EXPECT_NEAR(yG, 0, 1e-6);
        }
    }
}

TEST(PerimetroPunz, TheSampledRegionOverrulesAClosedFormThatMissesIt)
{
    // Region of 1e6 mm² with its centroid at (100, 0) as sampled; the closed form's figures
    // are kept within 1e-4 of the area and 0.05 mm of the centroid.
    struct Caso {
        const char* nome;
        double area, xG, yG;
        bool concordi;
    } casi[] = {
        {"the same", 1e6, 100, 0, true},
        {"within the sampling's error", 1e6 + 3.4, 100.0015, 0, true},
        {"101 mm² more", 1e6 + 101, 100, 0, false},
        {"the centroid 0.06 mm off", 1e6, 100, 0.06, false},
        {"no region in closed form", 0, 0, 0, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(regioniConcordi(c.area, c.xG, c.yG, 1e6, 100, 0), c.concordi);
    }
    EXPECT_TRUE(regioniConcordi(0, 0, 0, 0, 0, 0));
}

TEST(PerimetroPunz, BaseCutShortAlongTouchedEdges)
{
    // Column 400 x 400 at the top edge, d = 400. u*: the legs keep min(c/2, 1.5 d) = 200
    // from the inner face, so the base starts 400 - 200 = 200 below the edge; u0: 1.5 d =
    // 600 from the inner face, beyond the edge, so nothing of the base goes.
    Punti pil = rettangolo(400, 400, 0, 1300);
    std::vector<uint8_t> bordi;
    int indice;
    posizionePilastro(pil, base(3000), bordi, indice);
    Punti t;
    ASSERT_EQ(tagliaBaseBordi(1, 400, pil, base(3000), bordi, t), 1);
    double xM, xm, yM, ym;
    estensioneContorno(t, xM, xm, yM, ym);
    EXPECT_NEAR(yM, 1300, 1e-9);
    EXPECT_NEAR(ym, -1500, 1e-9);
    ASSERT_EQ(tagliaBaseBordi(0, 400, pil, base(3000), bordi, t), 1);
    estensioneContorno(t, xM, xm, yM, ym);
    EXPECT_NEAR(yM, 1500, 1e-9);
    // Inner column: no edge, no cut.
    posizionePilastro(rettangolo(400, 400), base(3000), bordi, indice);
    EXPECT_EQ(tagliaBaseBordi(1, 400, rettangolo(400, 400), base(3000), bordi, t), 0);
}

TEST(PerimetroPunz, WOfTheInnerRectangleByFormulaAndByIntegration)
{
    // EN 1992-1-1 eq. 6.41, c1 = c2 = 400, a = 2d = 800:
    // c1²/2 + c1 c2 + 4 c2 d + 16 d² + 2 pi d c1 = 80,000 + 160,000 + 640,000 + 2,560,000
    // + 1,005,310 = 4,445,310 mm².
    ContornoRaccordato c = contornoControllo(false, rettangolo(400, 400), 800);
    Tratti tratti = trattiContorno(c);
    PerimetroW w{&tratti, sezRettangolare, 0, 800, pilastroInterno, true};
    EXPECT_NEAR(moduloW1(-100, 0, 100, 0, w, 400, 400), 4445309.6, 0.1);
    // The same perimeter integrated stretch by stretch (a shape without a formula).
    w.tipoSezione = sezGenerica;
    EXPECT_NEAR(moduloW1(-100, 0, 100, 0, w, 400, 400), 4445309.6, 0.1);
    // Circle of radius R + a about a diameter: 4 (R + a)².
    w.tipoSezione = sezCircolare;
    w.raggioPilastro = 200;
    EXPECT_NEAR(moduloW1(-100, 0, 100, 0, w, 0, 0), 4 * 1000.0 * 1000.0, 1e-6);
}

TEST(PerimetroPunz, CentroidAndSignOfTheArea)
{
    Punti q = rettangolo(200, 100, 50, -20);   // clockwise
    double xG, yG, area;
    ASSERT_EQ(baricentroPoligono(q, xG, yG, area), 1);
    EXPECT_NEAR(xG, 50, 1e-9);
    EXPECT_NEAR(yG, -20, 1e-9);
    EXPECT_NEAR(area, 20000, 1e-9);
    std::reverse(q.x.begin(), q.x.end());
    std::reverse(q.y.begin(), q.y.end());
    baricentroPoligono(q, xG, yG, area);
    EXPECT_NEAR(area, -20000, 1e-9);
    EXPECT_NEAR(xG, 50, 1e-9);
    Punti vuoto;
    EXPECT_EQ(baricentroPoligono(vuoto, xG, yG, area), 0);
}

// The plane g = k (n·(p - q) - c) in the form g0 + gx x + gy y, n at angle theta: positive
// beyond the line at c from q along n.
struct Retta {
    double g0, gx, gy;

    Retta(double theta, double xq, double yq, double c, double k = 1)
        : g0(-k * (std::cos(theta) * xq + std::sin(theta) * yq + c)), gx(k * std::cos(theta)),
          gy(k * std::sin(theta))
    {
    }
};

// A region's part beyond a line that misses it is the whole region or nothing, whatever the
// line's slope: the regions worked by hand above, their outlines in the base, lines far off.
TEST(PerimetroPunz, ALineMissingTheRegionLeavesItWholeOrNothing)
{
    for (const RegioneAttesa& c : regioniAttese()) {
        if (!(c.area > 0))
            continue;
        SCOPED_TRACE(c.nome);
        const ContornoIntegrato contorno = integra(contornoComune(c.perimetro, c.base));
        for (double theta : {0.0, 0.4, 2.2, 4.0}) {
            SCOPED_TRACE(theta);
            double area = -1, xG = -1, yG = -1;
            const Retta fuori(theta, 0, 0, -1e4, 0.003);
            ASSERT_EQ(areaNelSemipiano(contorno, fuori.g0, fuori.gx, fuori.gy, area, xG, yG), 1);
            EXPECT_NEAR(area, c.area, 1e-9 * c.area);
            EXPECT_NEAR(xG, c.xG, 1e-6);
            EXPECT_NEAR(yG, c.yG, 1e-6);
            const Retta oltre(theta, 0, 0, 1e4, 0.003);
            EXPECT_EQ(areaNelSemipiano(contorno, oltre.g0, oltre.gx, oltre.gy, area, xG, yG), 0);
            EXPECT_EQ(area, 0);
        }
    }
}

// The circle of 500 round (120, -80) (a circular column of 200, a = 300), cut by chords at
// c from its centre at several slopes: the segment beyond the chord has the area r² (theta -
// sin theta) / 2 with theta = 2 acos(c / r), its centroid 4 r sin³(theta / 2) / (3 (theta -
// sin theta)) from the centre along the chord's normal.
TEST(PerimetroPunz, TheCirclesSegmentBeyondAnyChord)
{
    const ContornoIntegrato cerchio = integra(trattiContorno(contornoCircolare(300, 120, -80, 200)));
    // At 5 pi / 4 and c = -499 the sliver left out lies in the middle of a quarter arc
    // whose ends are both kept.
    for (double theta : {0.3, 1.9, 3.5, 5.2, 5 * pi / 4}) {
        for (double c : {-499.0, -350.0, 0.0, 250.0, 499.0}) {
            SCOPED_TRACE(testing::Message() << theta << " " << c);
            const Segmento s(500, c);
            const Retta r(theta, 120, -80, c, 0.02);
            double area, xG, yG;
            ASSERT_EQ(areaNelSemipiano(cerchio, r.g0, r.gx, r.gy, area, xG, yG), 1);
            // The area is rounded to the square micrometre.
            EXPECT_NEAR(area, s.area, 1e-9 * s.area + 5e-7);
            EXPECT_NEAR(xG, 120 + s.distanza * std::cos(theta), 1e-6);
            EXPECT_NEAR(yG, -80 + s.distanza * std::sin(theta), 1e-6);
        }
    }
}

// A region that is not convex: the U of 300 x 300 less the notch 100 < x < 200, y > 100
// (70,000 mm²). Above y = 150 it is two pieces, 100 x 150 each round (50, 225) and (250,
// 225): 30,000 mm² round (150, 225); beyond x = 250 one strip 50 x 300 round (275, 150);
// below the line y = x the triangle of 300 less the notch's part 100 < x < 200, 100 < y < x
// (5,000 mm², round (166.67, 133.33)): 40,000 mm², centroid (x: (45,000 x 200 - 5,000 x
// 166.67) / 40,000 = 204.17; y: (45,000 x 100 - 5,000 x 133.33) / 40,000 = 95.83); the
// line runs through three corners. The whole: (150, (90,000 x 150 - 20,000 x 200) / 70,000).
TEST(PerimetroPunz, ARegionThatIsNotConvexCutIntoTwo)
{
    const double u[][2] = {{0, 0}, {300, 0}, {300, 300}, {200, 300}, {200, 100}, {100, 100}, {100, 300}, {0, 300}};
    Tratti lati;
    for (int i = 0; i < 8; ++i) {
        TrattoPerimetro t;
        t.x1 = u[i][0], t.y1 = u[i][1], t.x2 = u[(i + 1) % 8][0], t.y2 = u[(i + 1) % 8][1];
        lati.push_back(t);
    }
    const ContornoIntegrato contorno = integra(lati);
    struct Caso {
        const char* nome;
        Retta retta;
        double area, xG, yG;
    } casi[] = {
        {"above y = 150", Retta(pi / 2, 0, 150, 0), 30000, 150, 225},
        {"beyond x = 250", Retta(0, 250, 0, 0, 7), 15000, 275, 150},
        {"below y = x", Retta(-pi / 4, 0, 0, 0), 40000, (45000 * 200 - 5000 * 500.0 / 3) / 40000,
         (45000 * 100 - 5000 * 400.0 / 3) / 40000},
        {"the whole", Retta(1, 0, 0, -1000), 70000, 150, (90000 * 150 - 20000 * 200.0) / 70000},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        double area, xG, yG;
        ASSERT_EQ(areaNelSemipiano(contorno, c.retta.g0, c.retta.gx, c.retta.gy, area, xG, yG), 1);
        EXPECT_NEAR(area, c.area, 1e-6);
        EXPECT_NEAR(xG, c.xG, 1e-6);
        EXPECT_NEAR(yG, c.yG, 1e-6);
    }
    double area, xG, yG;
    EXPECT_EQ(areaNelSemipiano(contorno, 1, 0, 0, area, xG, yG), 0);
}
