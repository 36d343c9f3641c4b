// The standard hook of the foreign codes (ACI 318M-08 7.1.2(b), 7.2.1), as the footing's checks
// credit it and its drawing lays it.
#include "materials/formule_aci.h"

#include <gtest/gtest.h>

// Table 7.2: the bend's inside diameter is 6 db for No. 10 to No. 25 (25.4 mm), 8 db for No.
// 29 to No. 36 (35.8 mm), 10 db for No. 43 and No. 57; a metric bar between two sizes takes the
// larger bend.
TEST(GancioNormale, IlDiametroDellaPiegaSegueLaTabella72)
{
    const struct {
        double db, diametri;
    } casi[] = {{10, 6}, {22.225, 6}, {25.4, 6}, {26, 8}, {28.65, 8}, {32, 8}, {35.8, 8}, {36, 10}, {43, 10}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.db);
        EXPECT_EQ(aci::gancioNormale(c.db).diametriPiega, c.diametri);
    }
}

// No. 22 ending in a leg of 12 db: the bend's radius at the axis is (6 + 1) / 2 x 2.2225 =
// 7.77875 cm, the leg 12 x 2.2225 = 26.67 cm beyond it: the hook rises 34.44875 cm from the
// axis of the bar it ends. A leg shorter than 12 db is no standard hook.
TEST(GancioNormale, LaGambaDi12DiametriSegueLaPiega)
{
    const aci::GancioNormale g = aci::gancioNormale(22.225);
    EXPECT_NEAR(g.diametroPiega(), 13.335, 1e-12);
    EXPECT_NEAR(g.raggioAsse(), 7.77875, 1e-12);
    EXPECT_NEAR(g.salita(12), 34.44875, 1e-12);
    EXPECT_TRUE(aci::GancioNormale::gancio(12));
    EXPECT_FALSE(aci::GancioNormale::gancio(11.99));
}
