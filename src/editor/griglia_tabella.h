#pragma once
// The column grid a table is laid on. Rich text gives each row its own cell boundaries and
// still puts consecutive rows into one table; word processors lay such a table on the union
// of every row's boundaries, each cell spanning the grid columns between its own edges.
#include "editor/documento_rtf.h"

#include <vector>

// Where a cell stands on the grid: its first grid column and how many it spans.
struct PostoCella {
    int colonna = 0;
    int colonne = 1;
    bool operator==(const PostoCella&) const = default;
};

struct GrigliaTabella {
    std::vector<int> larghezzeTwip;              // each grid column's width; 0 when unknown
    std::vector<std::vector<PostoCella>> posti;  // per row, per cell of the table
};

// Boundaries closer than this count as one, as rows written by hand seldom match exactly.
constexpr int tolleranzaBordiTwip = 20;

// Rows whose cells carry no usable width keep one grid column per cell from the left.
GrigliaTabella grigliaTabella(const Tabella& t);
