#include "common/diagnostiche_prova.h"
#include "section_engine/geometria_sezione.h"
#include "section_engine/larghezza_minima.h"
#include "section_engine/larghezza_taglio.h"
#include "section_engine/sezione_ruotata.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Points and the array of pointers to them that the section code takes.
struct Punti {
    std::vector<Punto2D> punti;
    std::vector<Punto2D*> puntatori;

    Punti(std::initializer_list<Punto2D> p) : punti(p) { collega(); }
    explicit Punti(int n) : punti(n) { collega(); }
    void collega()
    {
        for (Punto2D& p : punti)
            puntatori.push_back(&p);
    }
    Punto2D* const* operator*() const { return puntatori.data(); }
    int n() const { return static_cast<int>(punti.size()); }
};

// The 30 x 30 column, clockwise from its lower-left corner.
Punti quadrato30() { return {{-15, -15}, {-15, 15}, {15, 15}, {15, -15}, {-15, -15}}; }

// Puts the offsets back in the outline's own order, as every caller does.
void giraDiUnPosto(Punti& out, int k)
{
    Punto2D ultimo = out.punti[k - 1];
    for (int j = k; j >= 1; --j)
        out.punti[j] = out.punti[j - 1];
    out.punti[0] = ultimo;
}

void expectPunti(const Punti& p, std::initializer_list<Punto2D> attesi, double toll = 1e-9)
{
    int i = 0;
    for (const Punto2D& a : attesi) {
        EXPECT_NEAR(p.punti[i].x, a.x, toll) << "point " << i;
        EXPECT_NEAR(p.punti[i].y, a.y, toll) << "point " << i;
        ++i;
    }
}

} // namespace

TEST(GeometriaSezione, CalcCopriferroMovesEverySideInward)
{
    Punti contorno = quadrato30();
    Punti out(6);
    int k = 0;
    ASSERT_EQ(calcCopriferro(sezRettangolare, 4, 5, 4, *contorno, &k, *out), 1);
    EXPECT_EQ(k, 4);
    expectPunti(out, {{-11, 11}, {11, 11}, {11, -11}, {-11, -11}, {-11, 11}});
    giraDiUnPosto(out, k);
    expectPunti(out, {{-11, -11}, {-11, 11}, {11, 11}, {11, -11}, {-11, -11}});
}

TEST(GeometriaSezione, CalcCopriferroWalksOnlyTheGivenSidesOfAFreePolygon)
{
    // A free polygon (code 1) walks m sides: here the outer ring of a hollow square.
    Punti contorno = {{-15, -15}, {-15, 15}, {15, 15}, {15, -15}, {-15, -15},
                      {-5, -5}, {5, -5}, {5, 5}, {-5, 5}, {-5, -5}};
    Punti out(6);
    int k = 0;
    ASSERT_EQ(calcCopriferro(sezGenerica, 2, contorno.n(), 4, *contorno, &k, *out), 1);
    EXPECT_EQ(k, 4);
    expectPunti(out, {{-13, 13}, {13, 13}, {13, -13}, {-13, -13}, {-13, 13}});
}

TEST(GeometriaSezione, CalcCopriferroStopsOnASideOfLengthZero)
{
    RegistratoreUtente ui;
    Punti contorno = {{-15, -15}, {-15, 15}, {-15, 15}, {15, 15}, {15, -15}, {-15, -15}};
    Punti out(7);
    int k = 0;
    Diagnostiche d;
    EXPECT_EQ(calcCopriferro(sezRettangolare, 4, contorno.n(), 5, *contorno, &k, *out, &d), 0);
    EXPECT_EQ(k, 5);
    EXPECT_EQ(calcCopriferro2(sezRettangolare, 8, 3, contorno.n(), 5, *contorno, 0, nullptr, nullptr, &k, *out, &d), 0);
    EXPECT_TRUE(ui.eventi.empty());
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].gravita, Gravita::erroreInterno);
    EXPECT_EQ(d[0].messaggio, "atan(0//0) commsezSp3 6calcCopriferro()");
    EXPECT_EQ(d[1].messaggio, "atan(0//0) commsezSp3 calcCopriferro2()");
}

TEST(GeometriaSezione, CalcCopriferro2WrapsTheCornerBars)
{
    const double areaFi16 = std::numbers::pi * 16 * 16 / 400;
    struct Caso {
        const char* nome;
        double xFerro;     // bars at (+-x, +-x)
        double distanza;   // expected distance of the stirrup axis from the sides
    } casi[] = {
        // bar centre 4 from the faces, bar radius 0.8, stirrup radius 0.4
        {"corner bars", 11, 4 - 0.8 - 0.4},
        // the nearest bar is farther than 3 c from the sides: the cover less half the stirrup
        {"bars far from the corners", 1, 3 - 0.4},
    };
    for (const Caso& c : casi) {
        Punti contorno = quadrato30();
        double v = c.xFerro;
        Punti ferri = {{-v, -v}, {-v, v}, {v, v}, {v, -v}};
        double aree[] = {areaFi16, areaFi16, areaFi16, areaFi16};
        Punti out(6);
        int k = 0;
        ASSERT_EQ(calcCopriferro2(sezRettangolare, 8, 3, 5, 4, *contorno, 4, *ferri, aree, &k, *out), 1) << c.nome;
        giraDiUnPosto(out, k);
        double s = 15 - c.distanza;
        expectPunti(out, {{-s, -s}, {-s, s}, {s, s}, {s, -s}, {-s, -s}});
    }
}

TEST(GeometriaSezione, CalcBWidthAndMiddle)
{
    Punti rettangolo = quadrato30();
    // A trapezoid wider at the bottom, clockwise, with its corners at y = 10 on the level.
    Punti trapezio = {{-20, 0}, {-20, 10}, {-10, 20}, {10, 20}, {20, 10}, {20, 0}, {-20, 0}};
    // A diamond whose widest level passes through its two side vertices.
    Punti rombo = {{0, -10}, {-10, 0}, {0, 10}, {10, 0}, {0, -10}};
    // Starting at the left vertex, so that the level meets the closing vertex.
    Punti romboDaSinistra = {{-10, 0}, {0, 10}, {10, 0}, {0, -10}, {-10, 0}};
    // An L: the level through the inner corner meets the outline as a whole width.
    Punti elle = {{0, 0}, {0, 30}, {10, 30}, {10, 10}, {30, 10}, {30, 0}, {0, 0}};
    struct Caso {
        const char* nome;
        const Punti& contorno;
        double y0, b, xc;
    } casi[] = {
        {"rectangle", rettangolo, 0, 30, 0},
        {"rectangle at its top side", rettangolo, 15, 30, 0},
        {"trapezoid at its knee", trapezio, 10, 40, 0},
        {"trapezoid above the knee", trapezio, 15, 30, 0},
        {"diamond through its side vertices", rombo, 0, 20, 0},
        {"diamond from its closing vertex", romboDaSinistra, 0, 20, 0},
        {"diamond at its bottom vertex", rombo, -10, 0, 0},
        {"L below the arm", elle, 5, 30, 15},
        {"L above the arm", elle, 20, 10, 5},
        {"outside", rettangolo, 40, 0, 0},
    };
    for (const Caso& c : casi) {
        double b = -1, xc = -1;
        calcB(c.contorno.n(), *c.contorno, c.y0, &b, &xc);
        EXPECT_NEAR(b, c.b, 1e-9) << c.nome;
        EXPECT_NEAR(xc, c.xc, 1e-9) << c.nome;
    }
}

TEST(GeometriaSezione, CalcBxMinMaxAndEstremiY)
{
    Punti elle = {{0, 0}, {0, 30}, {10, 30}, {10, 10}, {30, 10}, {30, 0}, {0, 0}};
    double xMin = -1, xMax = -1;
    calcBxMinMax(elle.n(), *elle, 5, &xMin, &xMax);
    EXPECT_NEAR(xMin, 0, 1e-12);
    EXPECT_NEAR(xMax, 30, 1e-12);
    calcBxMinMax(elle.n(), *elle, 50, &xMin, &xMax);
    EXPECT_EQ(xMin, 0);
    EXPECT_EQ(xMax, 0);

    Punti ferri = {{2, 4}, {5, 26}, {20, 6}};
    int nFerri = 3;
    double yMin, yMax, yMinFerri, yMaxFerri;
    calcEstremiY(elle.n(), *elle, &nFerri, *ferri, &yMin, &yMax, &yMinFerri, &yMaxFerri);
    EXPECT_EQ(yMin, 0);
    EXPECT_EQ(yMax, 30);
    EXPECT_EQ(yMinFerri, 4);
    EXPECT_EQ(yMaxFerri, 26);
    calcEstremiY(elle.n(), *elle, nullptr, *ferri, &yMin, &yMax, &yMinFerri, &yMaxFerri);
    EXPECT_EQ(yMinFerri, 1000000.0);
    EXPECT_EQ(yMaxFerri, -1000000.0);
}

namespace {

struct Reagente {
    IntegraliSezione s;
    int nIntersezioni = -1;
    double xi[maxIntersezioniReagente], yi[maxIntersezioniReagente];
};

Reagente reagente(int modo, double a, double b, double c, const int* nFerri)
{
    Punti contorno = quadrato30();
    Punti ferri = {{-11, -11}, {-11, 11}, {11, 11}, {11, -11}};
    const double aree[] = {2, 2, 2, 2};
    Punti ritaglio(2 * contorno.n());
    Reagente r;
    calcSezioneReagente(modo, a, b, c, contorno.n(), *contorno, nFerri, *ferri, aree, *ritaglio, 15,
                        &r.s, &r.nIntersezioni, r.xi, r.yi);
    return r;
}

} // namespace

TEST(GeometriaSezione, CalcSezioneReagenteIntegrals)
{
    const int quattro = 4;
    // Bars: 4 x 2 cm² x 15 = 120 cm², at y² = x² = 121.
    struct Caso {
        const char* nome;
        int modo;
        double a, b, c;
        const int* nFerri;
        IntegraliSezione atteso;
        int intersezioni;
    } casi[] = {
        {"whole outline kept", 2, 0, 1, 100, nullptr, {900, 0, 0, 67500, 67500, 0}, 0},
        {"whole outline with bars", 2, 0, 1, 100, &quattro, {1020, 0, 0, 82020, 82020, 0}, 0},
        {"nothing kept: bars only", 2, 0, 1, -100, &quattro, {120, 0, 0, 14520, 14520, 0}, 0},
        {"mode 1 ignores the line", 1, 0, 1, -100, nullptr, {900, 0, 0, 67500, 67500, 0}, 0},
        // upper half: 30 x 15, centroid at y 7.5, y² integral b h³ / 3
        {"upper half", 2, 0, 1, 0, nullptr, {450, 3375, 0, 33750, 33750, 0}, 2},
        // neutral axis corner to corner: the triangle (-15,-15), (-15,15), (15,15)
        {"diagonal through two corners", 2, -1, 1, 0, nullptr, {450, 2250, -2250, 33750, 33750, 0}, 0},
    };
    for (const Caso& c : casi) {
        Reagente r = reagente(c.modo, c.a, c.b, c.c, c.nFerri);
        EXPECT_NEAR(r.s.area, c.atteso.area, 1e-9) << c.nome;
        EXPECT_NEAR(r.s.y, c.atteso.y, 1e-9) << c.nome;
        EXPECT_NEAR(r.s.x, c.atteso.x, 1e-9) << c.nome;
        EXPECT_NEAR(r.s.yy, c.atteso.yy, 1e-7) << c.nome;
        EXPECT_NEAR(r.s.xx, c.atteso.xx, 1e-7) << c.nome;
        EXPECT_NEAR(r.s.xy, c.atteso.xy, 1e-7) << c.nome;
        EXPECT_EQ(r.nIntersezioni, c.intersezioni) << c.nome;
    }
    Reagente meta = reagente(2, 0, 1, 0, nullptr);
    EXPECT_DOUBLE_EQ(meta.xi[0], -15);
    EXPECT_DOUBLE_EQ(meta.yi[0], 0);
    EXPECT_DOUBLE_EQ(meta.xi[1], 15);
    EXPECT_DOUBLE_EQ(meta.yi[1], 0);
}

TEST(GeometriaSezione, PosizionaFerriCerchio)
{
    // R 20, phi 16, cover 3: bar axes on r = 16.2.
    const double r = 16.2;
    struct { double passo; int atteso; } casi[] = {
        {-6, 6}, {10, 7}, {0, 0}, {200, 0},  // 2 pi r / 11.6 = 8.77 -> 8 - 1
    };
    for (auto c : casi) {
        Punti ferri(10);
        int primo = 2, n = -1;
        posizionaFerriCerchio(20, 16, c.passo, 3, &primo, &n, *ferri);
        EXPECT_EQ(n, c.atteso) << c.passo;
        EXPECT_EQ(primo, 2);
        if (c.passo != -6)
            continue;
        for (int i = 0; i < 6; ++i) {
            double angolo = i * std::numbers::pi / 3;
            EXPECT_NEAR(ferri.punti[2 + i].x, r * std::sin(angolo), 1e-9) << i;
            EXPECT_NEAR(ferri.punti[2 + i].y, r * std::cos(angolo), 1e-9) << i;
        }
        EXPECT_NEAR(ferri.punti[2].y, r, 1e-12);
        EXPECT_GT(ferri.punti[3].x, 0);  // clockwise from +y
    }
}

TEST(GeometriaSezione, CalcBWithFiftyCrossingsReportsAndGoesOn)
{
    // A comb of 25 teeth 1 wide and 2 apart, standing on a base 0..49 x -5..0: the level
    // y = 5 meets the teeth in 50 points.
    Punti comb(0);
    comb.punti.push_back({0, -5});
    for (int t = 0; t < 25; ++t) {
        double x = 2.0 * t;
        comb.punti.push_back({x, 10});
        comb.punti.push_back({x + 1, 10});
        comb.punti.push_back({x + 1, 0});
        if (t < 24)
            comb.punti.push_back({x + 2, 0});
    }
    comb.punti.push_back({49, -5});
    comb.punti.push_back({0, -5});
    comb.collega();
    RegistratoreUtente ui;
    double b = -1, xc = -1;
    Diagnostiche d;
    calcB(comb.n(), *comb, 5, &b, &xc, &d);
    EXPECT_NEAR(b, 25, 1e-9);
    EXPECT_NEAR(xc, 24.5, 1e-9);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].messaggio, "Atan(0//0) commsez calcB()");
    // Strip widths are never kept for such an outline: every integration reports.
    SezioneRuotata pettine = sezioneRuotata(comb.n(), *comb, 0, nullptr, 0, 0, 0);
    for (int volta = 0; volta < 2; ++volta) {
        Diagnostiche integrazione;
        pettine.dividi(3);
        pettine.striscia(1, 5, b, xc, &integrazione);
        EXPECT_EQ(testiMostrati(integrazione), std::vector<std::string>{"Atan(0//0) commsez calcB()"});
    }
    EXPECT_EQ(b, 25);

    double xMin, xMax;
    calcBxMinMax(comb.n(), *comb, 5, &xMin, &xMax, &d);
    EXPECT_NEAR(xMin, 0, 1e-12);
    EXPECT_NEAR(xMax, 49, 1e-12);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[1].messaggio, "Atan(0//0) commsez calcBxMinMax()");
    EXPECT_TRUE(ui.eventi.empty());
}

TEST(LarghezzeTaglio, WebBetweenTheBarsAndWidthAtTheLowestBars)
{
    // A T: web 30 wide up to 40 cm, flange 100 wide from 40 to 60; bars from 5 to 55 cm. The
    // web is the narrowest width between them (the flange is wider, and its jump of
    // |30 - 100| / 100 = 0.7 is past 10 % anyway); at the lowest bars the web again.
    const Punti t = {{-15, 0}, {-15, 40}, {-50, 40}, {-50, 60}, {50, 60}, {50, 40}, {15, 40}, {15, 0}, {-15, 0}};
    // A 40 wide rectangle asked for at the same bar levels right after: its own widths, not
    // the T's kept from the call before.
    const Punti rettangolo = {{-20, 0}, {-20, 60}, {20, 60}, {20, 0}, {-20, 0}};
    Diagnostiche d;
    for (int giro = 0; giro < 2; ++giro) {
        LarghezzeTaglio l = larghezzeTaglio(t.n(), *t, 5, 55, &d);
        EXPECT_DOUBLE_EQ(l.anima, 30);
        EXPECT_DOUBLE_EQ(l.ferri, 30);
        l = larghezzeTaglio(rettangolo.n(), *rettangolo, 5, 55, &d);
        EXPECT_DOUBLE_EQ(l.anima, 40);
        EXPECT_DOUBLE_EQ(l.ferri, 40);
        // The same rectangle with its bars on one level: five levels at that height.
        l = larghezzeTaglio(rettangolo.n(), *rettangolo, 5, 5, &d);
        EXPECT_DOUBLE_EQ(l.anima, 40);
    }
    EXPECT_TRUE(d.vuota());
}

TEST(LarghezzaMinima, SmallestWidthOfEachOutlineAskedForInTurn)
{
    // A frustum's section: 200 wide at the base, 80 at the top face 60 cm up, the sloped
    // faces from 30 cm; the smallest width strictly inside the height is the top face's 80.
    // A rectangle 100 wide over the same height asked for right after: its own 100, not the
    // frustum's kept from the call before; then the frustum over a lower band.
    const Punti tronco = {{-100, 0}, {100, 0}, {100, 30}, {40, 60}, {-40, 60}, {-100, 30}, {-100, 0}};
    const Punti rettangolo = {{-50, 0}, {50, 0}, {50, 60}, {-50, 60}, {-50, 0}};
    Diagnostiche d;
    for (int giro = 0; giro < 2; ++giro) {
        EXPECT_NEAR(larghezzaMinima(tronco.n(), *tronco, 0, 60, &d), 80, 1e-6);
        EXPECT_NEAR(larghezzaMinima(rettangolo.n(), *rettangolo, 0, 60, &d), 100, 1e-9);
        // The band up to the start of the slopes: the full 200.
        EXPECT_NEAR(larghezzaMinima(tronco.n(), *tronco, 0, 30, &d), 200, 1e-9);
    }
    EXPECT_TRUE(d.vuota());
}
