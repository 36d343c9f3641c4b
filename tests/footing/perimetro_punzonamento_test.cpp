#include "footing/perimetro_punzonamento.h"
#include "footing/tratti_perimetro.h"
#include "foundation/diagnostica.h"
#include "platform/interfaccia_utente.h"
#include "sections/forma_sez.h"

#include "punti_prova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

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
    // d = 400. An edge nearer than d (EN 1992-1-1 6.4.2(5): "near or on an edge") comes
    // back to the column, so that the column is an edge or corner column of the base the
    // check works on; where the opposite edge is near too, only an edge in the outer third
    // of the clear width between them does (a gap below 0.1 d = 40 always does).
    struct Caso {
        const char* nome;
        double lato, bx, by, xc, yc;
        int tagli, codice;
        double xMax, yMax;   // of the base the check works on
    };
    const Caso casi[] = {
        {"inner", 3000, 400, 400, 0, 0, 0, pilastroInterno, 1500, 1500},
        {"2 mm from the top edge", 3000, 400, 400, 0, 1298, 1, pilastroBordo, 1500, 1498},
        {"399 mm from it", 3000, 400, 400, 0, 901, 1, pilastroBordo, 1500, 1101},
        {"401 mm from it", 3000, 400, 400, 0, 899, 0, pilastroInterno, 1500, 1500},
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
    // Clipped by the base it lies in, the sampled region has the closed form's area but
    // for the micrometre grid, which moves each point by at most 0.7 µm: some 0.7e-3 mm
    // times the 127 m outline, 1e-7 of the area; its centroid stays on both axes.
    ASSERT_EQ(areaComune(dentro, base(50000), area, xG, yG), 1);
    EXPECT_NEAR(area, atteso, 1e-7 * atteso);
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
    // Each cut arc's sampled polygon departs from it within the cut step only (see below).
    EXPECT_NEAR(area, 2 * pezzo, 0.01);
    EXPECT_NEAR(xG, 0, 1e-6);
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
