// Which moments leave a footing's section without a plane at failure: the section check
// searches none for a moment below 200 kg·cm with no axial force, so the net tensile strain
// of such a section (ACI 318M-08 10.3.5) is the section's as reinforced, not a plane's.
#include "footing/regole_estere.h"
#include "section_engine/azioni_senza_piano.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SezioneSenzaMomento, SoloIMomentiCheIlControlloPortaAlDominio)
{
    const struct {
        double momento;   // the largest sagging moment, kg·cm
        bool senza;
    } casi[] = {
        {-50000, true},   // every combination hogs
        {0, true},
        {0.5, true},
        {45, true},       // 0.5 cm of overhang, 150 cm wide, under 2.4 kg/cm²: 2.4 x 150 x 0.5² / 2
        {199.99, true},
        {200, false},
        {200.01, false},
        {344267, false},
        {NAN, true},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(sezioneSenzaMomento(c.momento), c.senza) << c.momento;
        // The section check's own rule for a footing's combination, N 0 and no moment about y.
        if (c.momento > 0) {
            EXPECT_EQ(azioniSenzaPiano(0, -c.momento, 0), c.senza) << c.momento;
        }
    }
}
