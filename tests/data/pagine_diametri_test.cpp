/*
 * Checks two helpers against tables of cases: one picks the load pages, their titles and the
 * hiding of the import button from method, code, approach and two switches, the other packs a list
 * of five diameters in place.
 */
#include "data/diametri_disponibili.h"
#include "data/pagine_soll.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PagineSoll, PagesByMethodCodeApproachAndZone)
{
    constexpr MetodoCalcolo ta = MetodoCalcolo::tensioniAmmissibili, sl = MetodoCalcolo::statiLimite;
    // In the limit-state rows for code 3 sle is true and pages 5, 6 and 7 follow; the rows for
    // codes 2 and 35 have it false and stop before them.
    struct Caso {
        MetodoCalcolo metodo;
        int codice, approccio;
        bool sle, sismico;
        std::vector<int> tabelle, titoli;
        bool nascondi;
    } casi[] = {
        {ta, 2, 0, true, true, {2, 4}, {20320, 20321}, true},
        {sl, 0, 0, true, true, {2, 4}, {20329, 20333}, true},
        {sl, 2, 0, false, true, {2, 3, 4}, {20336, 20337, 20338}, false},
        {sl, 3, 0, true, false, {2, 3, 5, 6, 7}, {20336, 20337, 20339, 20340, 20341}, false},
        {sl, 3, 1, true, true, {2, 4, 5, 6, 7}, {20336, 20338, 20339, 20340, 20341}, false},
        {sl, 35, 1, false, false, {2}, {20336}, false},
    };
    for (const Caso& c : casi) {
        PagineSoll p = pagineSollecitazioni(c.metodo, Normativa(c.codice), approccioDaNumero(c.approccio), c.sle, c.sismico);
        // A wrong count ends the test here, before the loops compare pages that are not there.
        ASSERT_EQ(p.conteggio(), static_cast<int>(c.tabelle.size()));
        for (size_t k = 0; k < c.tabelle.size(); ++k) {
            EXPECT_EQ(p.tabella[k], c.tabelle[k]);
            EXPECT_EQ(p.titolo[k], c.titoli[k]);
        }
        for (size_t k = c.tabelle.size(); k < 6; ++k)
            EXPECT_EQ(p.titolo[k], 0);
        EXPECT_EQ(p.nascondiImportaComb, c.nascondi);
    }
}

// With limit 10, {16, 0, 12, 8, 0} loses its zeros and the 8, and becomes {12, 16, 0, 0, 0} with
// count 2. A diameter equal to the limit stays.
TEST(DiametriDisponibili, SortedSmallOnesDropped)
{
    struct Caso {
        double dati[5];
        double limite;
        double attesi[5];
        int numero;
    } casi[] = {
        {{16, 0, 12, 8, 0}, 10, {12, 16, 0, 0, 0}, 2},
        {{8, 10, 0, 0, 0}, 5, {8, 10, 0, 0, 0}, 2},
        {{8, 10, 0, 0, 0}, 10, {10, 0, 0, 0, 0}, 1},
        {{8, 0, 0, 0, 0}, 10, {0, 0, 0, 0, 0}, 0},
        {{26, 24, 20, 16, 12}, 10, {12, 16, 20, 24, 26}, 5},
    };
    for (Caso& c : casi) {
        EXPECT_EQ(compattaDiametri(c.dati, c.limite), c.numero);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(c.dati[i], c.attesi[i]);
    }
}
