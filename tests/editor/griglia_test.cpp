// The grid a table is laid on when its rows have different cell boundaries: the union of
// every row's right edges, each cell spanning the columns between its own edges.
#include "editor/griglia_tabella.h"

#include <gtest/gtest.h>

namespace {
// A table from each row's cell widths in twips.
Tabella tabella(const std::vector<std::vector<int>>& larghezze)
{
    Tabella t;
    for (const auto& riga : larghezze) {
        t.righe.emplace_back();
        for (int l : riga) {
            Cella c;
            c.larghezzaTwip = l;
            t.righe.back().push_back(c);
        }
    }
    return t;
}

using Posti = std::vector<std::vector<PostoCella>>;

struct Caso {
    const char* nome;
    Tabella tabella;
    std::vector<int> colonne;
    Posti posti;
};
}

TEST(GrigliaTabella, ColumnsAreTheUnionOfEveryRowsEdges)
{
    const Caso casi[] = {
        // The bill of bars: its title cell (\cellx6746) over the 4 columns
        // (\cellx1011 4721 5732 6743); 6746 lies within the tolerance of 6743.
        {"bill", tabella({{6746}, {1011, 3710, 1011, 1011}, {1011, 3710, 1011, 1011}}),
         {1011, 3710, 1011, 1011},
         {{{0, 4}}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}}},
        // Crossing boundaries: edges 2000/5000 over 3000/5000 give 2000, 3000, 5000.
        {"crossing", tabella({{2000, 3000}, {3000, 2000}}), {2000, 1000, 2000}, {{{0, 1}, {1, 2}}, {{0, 2}, {2, 1}}}},
        // One layout: the row's own columns.
        {"uniform", tabella({{1500, 1500, 1500}, {1500, 1500, 1500}}), {1500, 1500, 1500},
         {{{0, 1}, {1, 1}, {2, 1}}, {{0, 1}, {1, 1}, {2, 1}}}},
        // Unknown widths: one column per cell, as many as the longest row has.
        {"unknown", tabella({{0, 0}, {0, 0, 0}}), {0, 0, 0}, {{{0, 1}, {1, 1}}, {{0, 1}, {1, 1}, {2, 1}}}},
        // A short row leaves the end of the grid to the longer rows.
        {"short row", tabella({{1000, 1000}, {1000}}), {1000, 1000}, {{{0, 1}, {1, 1}}, {{0, 1}}}},
        // A row with a width-less cell among known ones is laid one column per cell, so
        // that no cell falls onto its neighbour's edge.
        {"damaged row", tabella({{1000, 2000}, {3000, 0}}), {1000, 2000}, {{{0, 1}, {1, 1}}, {{0, 1}, {1, 1}}}},
    };
    for (const Caso& c : casi) {
        GrigliaTabella g = grigliaTabella(c.tabella);
        EXPECT_EQ(g.larghezzeTwip, c.colonne) << c.nome;
        EXPECT_EQ(g.posti, c.posti) << c.nome;
    }
}

TEST(GrigliaTabella, MergedCellsKeepTheirOwnColumns)
{
    // "AB" is merged over two cells of 1500 each, then "C": the merge's covered cell keeps
    // its own column, so the merge spans the grid columns of both.
    Tabella t = tabella({{1500, 1500, 1500}, {4500}});
    t.righe[0][0].unioneOrizzontale = Unione::Prima;
    t.righe[0][1].unioneOrizzontale = Unione::Seguente;
    GrigliaTabella g = grigliaTabella(t);
    EXPECT_EQ(g.larghezzeTwip, (std::vector<int>{1500, 1500, 1500}));
    EXPECT_EQ(g.posti, (Posti{{{0, 1}, {1, 1}, {2, 1}}, {{0, 3}}}));
}
