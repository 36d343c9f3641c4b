// The names a job's copy takes beside an archive element of its own name.
#include "shell/nome_copia.h"

#include <gtest/gtest.h>

// The whole name fits the 29 characters the archive record keeps; a cut never leaves a blank
// before the number, nor inside a character.
TEST(NomeCopia, TheNumberFollowsTheNameCutToFitWithOneBlank)
{
    const std::string ventiquattro = "Pilastro 40x40 angolo N.";   // 24 characters
    ASSERT_EQ(ventiquattro.size(), 24u);
    const struct {
        std::string nome;
        int n;
        std::string atteso;
    } casi[] = {
        {"40x40", 2, "40x40 (2)"},
        {"40x40", 12, "40x40 (12)"},
        // 28 characters ending in " (2)": cut after its 25th, a blank.
        {ventiquattro + " (2)", 3, ventiquattro + " (3)"},
        {ventiquattro + " (2)", 2, ventiquattro + " (2)"},
        {"Sezione rettangolare X   con nervature", 2, "Sezione rettangolare X (2)"},
        {"Sezione rettangolare di prova", 10, "Sezione rettangolare di (10)"},
        {"Sezione àèìòù rettangolare lunga", 2, "Sezione àèìòù rettangolar (2)"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(nomeCopia(c.nome, c.n), c.atteso) << c.nome << " " << c.n;
}

TEST(NomeCopia, ACopysNameIsToldFromOtherNames)
{
    const std::string lungo = "Sezione rettangolare X   con nervature";
    const struct {
        std::string copia, nome;
        bool atteso;
    } casi[] = {
        {"40x40 (2)", "40x40", true},     {"40x40 (17)", "40x40", true},
        {"40x40 (1)", "40x40", false},    {"40x40 (02)", "40x40", false},
        {"40x40(2)", "40x40", false},     {"40x40 (2)", "40x40 (2)", false},
        {"40x40 (2)", "40X40", false},    {"40x40 (x)", "40x40", false},
        {"Sezione rettangolare X (2)", lungo, true},
        {"Sezione rettangolare X (2)", "Sezione rettangolare X", true},
    };
    for (const auto& c : casi)
        EXPECT_EQ(eNomeCopiaDi(c.copia, c.nome), c.atteso) << c.copia << " / " << c.nome;
}
