// The combination that governs a check as the ultimate combinations are folded.
#include "section_engine/governante.h"

#include <gtest/gtest.h>

namespace {

// The least ratio of resistance to action governs; between two combinations without action
// (a torsion check whose threshold is 0 lets a torque of 0 in), the larger resistance is
// kept, in either order.
TEST(Governante, SenzaAzioneTieneLaResistenzaMaggiore)
{
    struct Caso {
        double r1, a1, r2, a2;
        bool governaLaSeconda;
    };
    const Caso casi[] = {
        {100, 0, 150, 0, true},     // no action: the larger resistance
        {150, 0, 100, 0, false},
        {100, 50, 150, 100, true},  // 1.5 < 2
        {100, 100, 150, 50, false}, // 3 > 1
    };
    for (const Caso& c : casi) {
        Governante g;
        EXPECT_TRUE(g.piuGravosa(c.r1, c.a1));
        g.tieni(c.r1, c.a1);
        EXPECT_EQ(g.piuGravosa(c.r2, c.a2), c.governaLaSeconda) << c.r1 << " " << c.a1 << " " << c.r2 << " " << c.a2;
    }
}

}  // namespace
