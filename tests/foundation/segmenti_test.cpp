#include "foundation/segmenti.h"

#include <gtest/gtest.h>

TEST(Segmenti, InIntervalloTol)
{
    struct { float x; bool atteso; } casi[] = {
        {0.5f, true}, {1.00005f, true}, {-0.00005f, true}, {1.5f, false}, {1.0002f, false},
    };
    for (auto c : casi)
        EXPECT_EQ(inIntervalloTol(c.x, 0, 1, 0.0001f), c.atteso) << c.x;
}

TEST(Segmenti, PuntoSuSegmento)
{
    struct { double x, y, x1, y1, x2, y2; bool atteso; } casi[] = {
        {0, 5, 0, 0, 0, 10, true},          // middle of a vertical segment
        {5, 0, 0, 0, 10, 0, true},          // middle of a horizontal one
        {0.0005, 5, 0, 0, 0, 10, true},     // beside it within the tolerance
        {0.01, 5, 0, 0, 0, 10, false},
        {0, 10.0005, 0, 0, 0, 10, true},    // just past the end
        {0, 11, 0, 0, 0, 10, false},
        {5, 5, 0, 0, 10, 10, true},
        // Positions are tested per axis, never against each other: a point off the
        // diagonal but inside its box passes.
        {2, 8, 0, 0, 10, 10, true},
    };
    for (auto c : casi)
        EXPECT_EQ(puntoSuSegmento(c.x, c.y, c.x1, c.y1, c.x2, c.y2, 0.001f), c.atteso)
            << c.x << "," << c.y;
}

TEST(Segmenti, PuntoSuSegmentoTol)
{
    double x = -1, y = -1;
    EXPECT_EQ(puntoSuSegmentoTol(5, 5, 0, 0, 10, 10, &x, &y), 1);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(puntoSuSegmentoTol(12, 12, 0, 0, 10, 10, &x, &y), 0);  // on the line, beyond the end
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(puntoSuSegmentoTol(2, 8, 0, 0, 10, 10, &x, &y), 0);  // off the line
    EXPECT_EQ(puntoSuSegmentoTol(3, 3, 3, 3, 3, 3, &x, &y), 1);    // a segment that is a point
    EXPECT_EQ(puntoSuSegmentoTol(3, 4, 3, 3, 3, 3, &x, &y), 0);
}

TEST(Segmenti, IntersezioneSegmenti)
{
    struct Caso {
        const char* nome;
        double p[4], q[4];
        int atteso;
        uint8_t parallele;
        double x, y;
    } casi[] = {
        {"cross at the middles", {0, 0, 10, 10}, {0, 10, 10, 0}, 1, 0, 5, 5},
        {"at an end of the second", {0, 0, 10, 10}, {5, 5, 10, 0}, 3, 0, 5, 5},
        {"end of the first inside the second", {0, 0, 5, 5}, {0, 10, 10, 0}, 2, 0, 5, 5},
        {"lines cross beyond the segments", {0, 0, 1, 1}, {0, 10, 10, 0}, 0, 0, 5, 5},
        {"collinear overlapping", {0, 0, 10, 0}, {5, 0, 20, 0}, 1, 1, 10, 0},  // P2 lies on Q
        {"parallel apart", {0, 0, 10, 0}, {0, 1, 10, 1}, 0, 1, -1, -1},
    };
    for (const Caso& c : casi) {
        double x = -1, y = -1;
        uint8_t parallele = 9;
        EXPECT_EQ(intersezioneSegmenti(c.p[0], c.p[1], c.p[2], c.p[3], c.q[0], c.q[1], c.q[2], c.q[3],
                                       &x, &y, &parallele), c.atteso) << c.nome;
        EXPECT_EQ(parallele, c.parallele) << c.nome;
        EXPECT_NEAR(x, c.x, 1e-9) << c.nome;
        EXPECT_NEAR(y, c.y, 1e-9) << c.nome;
    }
}
