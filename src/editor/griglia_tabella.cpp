#include "editor/griglia_tabella.h"

#include <algorithm>

namespace {
// A row is laid by its widths only when every cell has one wider than the tolerance: a
// narrower cell would fall on its neighbour's boundary and span no column.
bool larghezzeNote(const std::vector<Cella>& riga)
{
    return !riga.empty() && std::all_of(riga.begin(), riga.end(), [](const Cella& c) {
        return c.larghezzaTwip > tolleranzaBordiTwip;
    });
}

// The sorted boundaries of all laid rows, each one standing for those up to the tolerance
// beyond it.
std::vector<int> bordiGriglia(const Tabella& t)
{
    std::vector<int> bordi;
    for (const auto& riga : t.righe) {
        if (!larghezzeNote(riga))
            continue;
        int destra = 0;
        for (const Cella& c : riga)
            bordi.push_back(destra += c.larghezzaTwip);
    }
    std::sort(bordi.begin(), bordi.end());
    std::vector<int> uniti;
    for (int b : bordi)
        if (uniti.empty() || b - uniti.back() > tolleranzaBordiTwip)
            uniti.push_back(b);
    return uniti;
}

// The grid column a boundary closes (0 for the first boundary).
int colonnaDelBordo(const std::vector<int>& bordi, int bordo)
{
    auto it = std::upper_bound(bordi.begin(), bordi.end(), bordo);
    return static_cast<int>(it - bordi.begin()) - 1;
}

std::vector<PostoCella> postiRiga(const std::vector<Cella>& riga, const std::vector<int>& bordi)
{
    std::vector<PostoCella> posti;
    if (!larghezzeNote(riga)) {
        for (size_t k = 0; k < riga.size(); ++k)
            posti.push_back({static_cast<int>(k), 1});
        return posti;
    }
    int destra = 0;
    int colonna = 0;
    for (const Cella& c : riga) {
        int ultima = colonnaDelBordo(bordi, destra += c.larghezzaTwip);
        posti.push_back({colonna, ultima - colonna + 1});
        colonna = ultima + 1;
    }
    return posti;
}
}

GrigliaTabella grigliaTabella(const Tabella& t)
{
    GrigliaTabella g;
    std::vector<int> bordi = bordiGriglia(t);
    int sinistra = 0;
    for (int b : bordi) {
        g.larghezzeTwip.push_back(b - sinistra);
        sinistra = b;
    }
    for (const auto& riga : t.righe) {
        g.posti.push_back(postiRiga(riga, bordi));
        // Rows laid one column per cell may need more columns than the widths give.
        if (!g.posti.back().empty()) {
            const PostoCella& ultimo = g.posti.back().back();
            size_t fine = static_cast<size_t>(ultimo.colonna + ultimo.colonne);
            if (g.larghezzeTwip.size() < fine)
                g.larghezzeTwip.resize(fine, 0);
        }
    }
    return g;
}
