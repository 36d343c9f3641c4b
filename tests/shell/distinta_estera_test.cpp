// The bill of a foreign code's job weighs each bar on its own diameter: #5 bars of Ø15.875
// mm are named as the report names them ("16") and weighed as Ø15.875, the totals with them.
#include "lavori_riferimento.h"

#include "common/fixtures.h"
#include "foundation/testi.h"
#include "output/testo_documento.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The line of the text that holds the words; empty when none does.
std::string rigaCon(const std::string& testo, const std::string& parole)
{
    for (const std::string& r : righeTesto(testo))
        if (r.find(parole) != std::string::npos)
            return r;
    return {};
}

}  // namespace

// The reference ACI 318-08 footing (2000 x 2000 mm) verified with 12 #5 bars (Ø15.875) each
// way. The drawing gives each bar 204 cm, so the summary holds 24 x 204 = 4896 cm = 48.96 m of
// Ø15.875: area π/4 · 1.5875² = 1.979326 cm², 1.979326e-4 m² x 48.96 m x 7850 kg/m³ =
// 76.073 kg, 76.1 in the bill's tenths. Weighed as Ø15 (the whole number cut from it) it would
// be π/4 · 1.5² · 0.4896 · 7850 = 67.92 kg, 10.7 % short. The footing's total adds the L bars
// (2Ø10, 5.0 kg) and the starter bars (4Ø12, 3.7 kg): 84.8 kg, over 2.00 m³ 42.40 kg/m³.
TEST(DistintaEstera, BarsOfAForeignSizeAreWeighedOnTheirOwnDiameter)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(std::string(lavoroEstero) + "barre x 12 15.875\nbarre y 12 15.875\n", t / "l/");
    ASSERT_TRUE(e.risultati);
    const std::string distinta = testoRtf(e.cartella + "Distinta.rtf");
    EXPECT_EQ(rigaCon(distinta, "Inferiori dir. A-A"), " 3 | Inferiori dir. A-A | 12Ø16 |  204") << distinta;
    EXPECT_EQ(rigaCon(distinta, "Inferiori dir. B-B"), " 4 | Inferiori dir. B-B | 12Ø16 |  204") << distinta;
    EXPECT_EQ(rigaCon(distinta, "Grado 60 [420] | 16 |"), "Grado 60 [420] | 16 | 48.96 | 76.10") << distinta;
    EXPECT_EQ(rigaCon(distinta, "Peso totale barre"), "Peso totale barre acciaio Grado 60 [420] |    84.8 Kg") << distinta;
    EXPECT_EQ(rigaCon(distinta, "Incidenza"), "Incidenza (acciaio/cls) |   42.40 Kg/m³") << distinta;

    // LibreOffice reads the same row.
    if (libreOfficePresente()) {
        const std::string lo = testoLibreOffice(e.cartella + "Distinta.rtf");
        EXPECT_NE(lo.find("48.96"), std::string::npos) << lo;
        EXPECT_NE(lo.find("76.10"), std::string::npos) << lo;
        EXPECT_NE(lo.find("84.8 Kg"), std::string::npos) << lo;
    }
}
