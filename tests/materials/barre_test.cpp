/*
 * Checks the reinforcing bar helpers: size conversions, nearest diameter, weight, bill rows,
 * stresses in a cracked section and a rectangle's outline. A conversion that finds no match
 * returns 0 and shows a message, which the recorder keeps for the test to read. The stresses are
 * checked mostly through equilibrium instead of stored results.
 */
#include "materials/barre.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Barre, DesignationsAndDiameters)
{
    RegistratoreUtente ui;
    EXPECT_EQ(numeroBarraDaDiam(43.0), 14);
    EXPECT_EQ(misuraMetricaDaDiam(28.6512), 29);
    EXPECT_EQ(diamDaNumeroBarra(9), 28.6512);
    EXPECT_EQ(diamDaMisuraMetrica(57), 57.3278);
    EXPECT_EQ(ui.contaBox(), 0);

    // 43.0 passes as size 14 but 43.02 does not, so the match allows only a slight difference.
    EXPECT_EQ(numeroBarraDaDiam(43.02), 0);
    EXPECT_EQ(ui.ultimo()->testo, "Diametro in mm non corrisponde ad alcuna misura Imperial");
    EXPECT_EQ(misuraMetricaDaDiam(20), 0);
    EXPECT_EQ(ui.ultimo()->testo, "Diametro in mm non corrisponde ad alcuna misura Soft Metric");
    EXPECT_EQ(diamDaNumeroBarra(12), 0);
    EXPECT_EQ(ui.ultimo()->testo, "Dimensione diametro Imperial non valida");
    EXPECT_EQ(diamDaMisuraMetrica(12), 0);
    EXPECT_EQ(ui.ultimo()->testo, "Dimensione diametro Soft Metric non valida");
    EXPECT_EQ(ui.contaBox(), 4);
}

TEST(Barre, NearestStandardDiameter)
{
    struct Caso { double valore, atteso; };
    // Zero stays 0 and a negative value gets the smallest diameter. Above the largest, 60 still
    // gets 57.3278 while 200 gives 0.
    for (Caso c : {Caso{0, 0}, Caso{11.1, 9.525}, Caso{-5, 9.525}, Caso{200, 0},
                   Caso{60, 57.3278}})
        EXPECT_EQ(diamBarraPiuVicino(c.valore), c.atteso) << c.valore;
}

TEST(Barre, WeightOfBars)
{
    // Ten bars of 20 mm, each 100 cm: 3.1416 cm² × 1000 cm × 0.00785 kg/cm³ = 24.66 kg.
    EXPECT_NEAR(calcPesoBarre(10, 20, 100), 24.66, 0.005);
    EXPECT_EQ(calcPesoBarre(0, 20, 100), 0);
}

TEST(Barre, BillSummaryRows)
{
    int segni[righeDistinta] = {}, diametri[righeDistinta] = {};
    double lunghezze[righeDistinta] = {};
    // A count of zero bars takes no row.
    sommaBarreDistinta(segni, diametri, lunghezze, 1, 16, 0, 100);
    EXPECT_EQ(diametri[0], 0);
    sommaBarreDistinta(segni, diametri, lunghezze, 1, 16, 4, 100);
    sommaBarreDistinta(segni, diametri, lunghezze, 1, 16, 2, 50);
    sommaBarreDistinta(segni, diametri, lunghezze, 1, 20, 1, 30);
    // Mark and diameter together identify a row: 4 × 100 + 2 × 50 = 500 add up, while the same
    // mark with diameter 20 opens a second row.
    EXPECT_EQ(lunghezze[0], 500);
    EXPECT_EQ(diametri[1], 20);
    EXPECT_EQ(lunghezze[1], 30);

    for (int i = 2; i < righeDistinta; ++i)
        sommaBarreDistinta(segni, diametri, lunghezze, 10 + i, 12, 1, 1);
    sommaBarreDistinta(segni, diametri, lunghezze, 99, 12, 1, 1);   // no free row left
    for (int i = 0; i < righeDistinta; ++i)
        EXPECT_NE(segni[i], 99);
    segni[5] = -1;   // a freed row takes the next new pair
    sommaBarreDistinta(segni, diametri, lunghezze, 99, 12, 3, 2);
    EXPECT_EQ(segni[5], 99);
    // 3 × 2 = 6: the length 1 left in the freed row is not carried over.
    EXPECT_EQ(lunghezze[5], 6);
}

TEST(Barre, CrackedRectangleIsInEquilibrium)
{
    double b = 30, h = 50, c = 5, as = 10, n = 15, m = 1e6;
    double sc, ss, ss1;
    calcTensSezRettFess(b, h, c, as, 0, n, m, sc, ss, ss1);
    // Here n As / b = 5 and 2 b d / (n As) = 18 with d = 45, so x is about 16.8.
    double x = 5 * (std::sqrt(19.0) - 1);   // n As / b (sqrt(1 + 2 b d / (n As)) - 1)
    EXPECT_NEAR(0.5 * sc * b * x, as * ss, 1e-6);
    // Moment about the concrete's resultant, which lies x / 3 below the compressed edge.
    EXPECT_NEAR(as * ss * (h - c - x / 3), m, 1e-4);
    // Compression in the upper steel is negative, and its stress is given even when its area is 0.
    EXPECT_NEAR(ss1, -n * sc * (x - c) / x, 1e-9);

    calcTensSezRettFess(b, h, c, as, 5, n, m, sc, ss, ss1);
    double xx = sc / (sc + ss / n) * (h - c);   // where the strain is zero
    // ss1 is negative, so subtracting 5 * ss1 adds the upper steel's force to the concrete's.
    EXPECT_NEAR(0.5 * sc * b * xx - 5 * ss1, as * ss, 1e-6);
}

TEST(Barre, CentredRectangleOutline)
{
    double v[5][2];
    creaPoligonoRett(4, 2, v);
    // Half sizes 2 and 1 around the origin, clockwise from the lower left with y upwards; the
    // fifth point repeats the first to close the outline.
    const double atteso[5][2] = {{-2, -1}, {-2, 1}, {2, 1}, {2, -1}, {-2, -1}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(v[i][0], atteso[i][0]);
        EXPECT_EQ(v[i][1], atteso[i][1]);
    }
}
