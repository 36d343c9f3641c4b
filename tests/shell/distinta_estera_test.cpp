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

// The line of the text that starts with the prefix; empty when none does.
std::string rigaCon(const std::string& testo, const std::string& prefisso)
{
    for (const std::string& r : righeTesto(testo))
        if (r.rfind(prefisso, 0) == 0)
            return r;
    return {};
}

}  // namespace

// The reference ACI 318-08 footing (2000 x 2000 mm, cover 4 cm) verified with 12 #5 bars
// (Ø15.875) each way. The drawing gives each bar 192 cm, so the summary holds 24 x 192 =
// 4608 cm = 46.08 m of Ø15.875: area π/4 · 1.5875² = 1.979326 cm², 1.979326e-4 m² x 46.08 m x
// 7850 kg/m³ = 71.598 kg, 71.6 in the bill's tenths. Weighed as Ø15 (the whole number cut
// from it) it would be π/4 · 1.5² · 0.4608 · 7850 = 63.92 kg, 10.7 % short.
TEST(DistintaEstera, BarsOfAForeignSizeAreWeighedOnTheirOwnDiameter)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(std::string(lavoroEstero) + "barre x 12 15.875\nbarre y 12 15.875\n", t / "l/");
    ASSERT_TRUE(e.risultati);
    const std::string distinta = testoRtf(e.cartella + "Distinta.rtf");
    EXPECT_EQ(rigaCon(distinta, "Inferiori dir. A-A"), "Inferiori dir. A-A | 12Ø16 |  192") << distinta;
    EXPECT_EQ(rigaCon(distinta, "Inferiori dir. B-B"), "Inferiori dir. B-B | 12Ø16 |  192") << distinta;
    EXPECT_EQ(rigaCon(distinta, "Grado 60 [420] |"), "Grado 60 [420] | 16 | 46.08 | 71.60") << distinta;
    EXPECT_EQ(rigaCon(distinta, "Peso totale barre"), "Peso totale barre acciaio Grado 60 [420] |    71.6 Kg") << distinta;
    // 71.6 kg over the 2.00 m³ of concrete.
    EXPECT_EQ(rigaCon(distinta, "Incidenza"), "Incidenza (acciaio/cls) |   35.80 Kg/m³") << distinta;

    // LibreOffice reads the same row.
    if (libreOfficePresente()) {
        const std::string lo = testoLibreOffice(e.cartella + "Distinta.rtf");
        EXPECT_NE(lo.find("46.08"), std::string::npos) << lo;
        EXPECT_NE(lo.find("71.60"), std::string::npos) << lo;
    }
}
