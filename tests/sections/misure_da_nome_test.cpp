#include "sections/forma_sez.h"
#include "sections/misure_da_nome.h"

#include <gtest/gtest.h>

// What a column section's name tells of its sizes: a rectangle "BxH", a circle by its
// diameter; anything else, or sizes beyond the editor's fields, tells nothing.
TEST(MisureDaNome, RectangleByBxHCircleByItsDiameterOtherwiseNothing)
{
    struct Caso {
        const char* nome;
        bool dato;
        TipoSezione tipo;
        double base, altezza;   // the circle's radius in base
    } casi[] = {
        {"40x40", true, sezRettangolare, 40, 40},   {"30X60", true, sezRettangolare, 30, 60},
        {" 25 x 37,5 ", true, sezRettangolare, 25, 37.5}, {"40*60", true, sezRettangolare, 40, 60},
        {"50\xC3\x97" "70", true, sezRettangolare, 50, 70}, {"40", true, sezCircolare, 20, 0},
        {"\xC3\x98" "50", true, sezCircolare, 25, 0}, {"D=60", true, sezCircolare, 30, 0},
        {"P1", false, sezRettangolare, 0, 0},       {"40x", false, sezRettangolare, 0, 0},
        {"0x40", false, sezRettangolare, 0, 0},     {"600x40", false, sezRettangolare, 0, 0},
        {"700", false, sezRettangolare, 0, 0},      {"40x40x40", false, sezRettangolare, 0, 0},
    };
    for (const Caso& c : casi) {
        FormaSez s;
        s.tipoSezione = sezT;   // not touched when the name gives nothing
        ASSERT_EQ(misureDaNome(s, c.nome), c.dato) << c.nome;
        if (!c.dato) {
            EXPECT_EQ(s.tipoSezione, sezT) << c.nome;
            continue;
        }
        EXPECT_EQ(s.tipoSezione, c.tipo) << c.nome;
        EXPECT_EQ(s.base, c.base) << c.nome;
        if (c.tipo == sezRettangolare) {
            EXPECT_EQ(s.altezza, c.altezza) << c.nome;
            EXPECT_DOUBLE_EQ(s.area, c.base * c.altezza) << c.nome;
        } else {
            EXPECT_NEAR(s.area, 3.14159265 * c.base * c.base, 0.02 * c.base * c.base) << c.nome;
        }
    }
}
