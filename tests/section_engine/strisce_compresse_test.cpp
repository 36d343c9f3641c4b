#include "section_engine/strisce_compresse.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Ten strips 1 high from y = -5 (strip i from i - 5 to i - 4, centre i - 4.5). Strains in
// 1/1024 steps, so that every level below is worked exactly and a boundary falls right on a
// strip's centre or edge, where a range one strip short or long would show.
constexpr double k = 1.0 / 1024;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct Caso {
    const char* nome;
    PianoDeformazione piano;
    bool blocco;
    double limite;
    int primo, ultimo;
};

TEST(StrisceCompresse, SoloLeStrisceCheIlCalcestruzzoCaricaAllUnoOAllAltroEstremo)
{
    const Caso casi[] = {
        // eps = (y - 0.5) k: zero at the centre of strip 5, which carries nothing; 0-4 compressed.
        {"neutral axis on a centre, compressed below", {k, -0.5 * k}, false, 0, 0, 5},
        // eps = -(y - 0.5) k: strips 6-9 compressed.
        {"neutral axis on a centre, compressed above", {-k, 0.5 * k}, false, 0, 6, 10},
        // eps = (y - 1) k, block limit -3k at y = -2, the lower edge of strip 3: the block
        // reaches that edge, so strip 3 is cut (by nothing) and stays; strip 4 from y = -1 at
        // -2k is past the limit.
        {"block limit on an edge, compressed below", {k, -k}, true, -3 * k, 0, 4},
        // eps = -(y + 1) k, limit at y = 2, the upper edge of strip 6.
        {"block limit on an edge, compressed above", {-k, -k}, true, -3 * k, 6, 10},
        // Limit at y = -2.5, inside strip 2: 2 is cut, 3 (edge at -2, strain -3k) is not.
        {"block limit inside a strip", {k, -k}, true, -3.5 * k, 0, 3},
        {"all in tension", {k, 6 * k}, false, 0, 0, 0},
        {"all compressed", {k, -6 * k}, false, 0, 0, 10},
        {"no curvature", {0, -k}, false, 0, 0, 10},
        {"a plane of unknown values", {nan, -k}, false, 0, 0, 10},
        {"a plane of unknown strain", {k, nan}, true, -3 * k, 0, 10},
    };
    for (const Caso& c : casi) {
        const StrisceCompresse s = strisceCompresse(c.piano, -5, 1, 10, c.blocco, c.limite);
        EXPECT_EQ(s.primo, c.primo) << c.nome;
        EXPECT_EQ(s.ultimo, c.ultimo) << c.nome;
    }
}

}  // namespace
