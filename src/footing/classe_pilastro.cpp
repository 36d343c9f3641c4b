#include "footing/classe_pilastro.h"

#include "footing/memoria_perimetri.h"
#include "footing/perimetro_punzonamento.h"
#include "footing/valuta_perimetro.h"

#include <algorithm>

namespace {
// The gaps left, right, top, bottom; the opposite of each is two places on.
constexpr int opposto[4] = {1, 0, 3, 2};
// The base's edges clockwise from its top-left corner are top, right, bottom, left: the
// place of each among the gaps.
constexpr int luceDelBordo[4] = {2, 1, 3, 0};

// The nearest edge among those of candidati (bit j the gap j), the first of equal ones,
// and the nearest of the two across it among them; -1 where none.
void bordiVicini(const std::array<double, 4>& luci, unsigned candidati, int32_t& vicino, int32_t& altro)
{
    vicino = altro = -1;
    for (int j = 0; j < 4; ++j)
        if ((candidati & (1u << j)) && (vicino < 0 || luci[j] < luci[vicino]))
            vicino = j;
    for (int j = 0; j < 4; ++j)
        if ((candidati & (1u << j)) && vicino >= 0 && j != vicino && j != opposto[vicino] &&
            (altro < 0 || luci[j] < luci[altro]))
            altro = j;
}

// The readings of u0 of a rectangle of sides cx along the edge, cy across it.
void letturePerimetroU0(ClasseLetta& c, double d)
{
    const double cx = c.cx, cy = c.cy;
    const std::array<double, 2>& w = c.pesi;
    c.u0Angolo = std::min(cx + cy, 3 * d);
    c.u0Bordo1 = cx + std::min(2 * cy, 3 * d);
    c.u0Bordo2 = cy + std::min(2 * cx, 3 * d);
    c.u0Intero = 2 * (cx + cy);
    c.u0Bordo = (1 - w[0]) * c.u0Bordo1 + w[0] * c.u0Intero;
    c.pesiU0 = {(1 - w[0]) * (1 - w[1]), (1 - w[0]) * w[1], w[0] * (1 - w[1]), w[0] * w[1]};
    c.u0Staccato = (1 - w[0]) * (1 - w[1]) * c.u0Angolo + (1 - w[0]) * w[1] * c.u0Bordo1 +
                   w[0] * (1 - w[1]) * c.u0Bordo2 + w[0] * w[1] * c.u0Intero;
}
}  // namespace

ClasseLetta classeDelPilastro(const FormaPunzonamento& f, const std::array<double, 4>& luci)
{
    ClasseLetta c;
    if (f.base.n() != 5 || f.pilastro.n() < 2)
        return c;
    c.registrata = true;
    c.luci = luci;
    // The nearest edge and the nearest across it; an edge or corner column's are the edges
    // its class stands it near (bordi), which beta weighs.
    const bool bordo = f.posizione == pilastroBordo || f.posizione == pilastroAngolo;
    const std::array<int, 2> bordi = bordo ? bordiDeiPesi(f.base, f.bordiToccati) : std::array<int, 2>{-1, -1};
    unsigned vicini = 0;
    for (int j : bordi)
        if (j >= 0)
            vicini |= 1u << luceDelBordo[j];
    bordiVicini(luci, vicini != 0 ? vicini : 0xFu, c.vicino, c.altro);
    if (f.posizione == pilastroBordo) {
        int32_t oltre;
        bordiVicini(luci, 0xFu & ~(1u << c.vicino) & ~(1u << opposto[c.vicino]), c.altro, oltre);
    }
    c.limiteVicino = limiteBordoVicino(f.d, luci[opposto[c.vicino]]);
    if (c.altro >= 0)
        c.limiteAltro = limiteBordoVicino(f.d, luci[opposto[c.altro]]);
    if (bordo) {
        // The edges beta weighs, each with the weight the check takes (pesiStaccatoPilastro).
        for (int i = 0; i < 2; ++i) {
            const int j = bordi[i];
            if (j < 0)
                continue;
            c.conPeso[i] = true;
            c.luce[i] = luci[luceDelBordo[j]];
            c.limite[i] = limiteBordoVicino(f.d, luci[opposto[luceDelBordo[j]]]);
            c.pesi[i] = pesoStaccatoDato(f.pesiU1, f.pilastro, f.base, j, f.d);
            c.staccato[i] = c.pesi[i] > pesoSulBordo;
        }
    }
    if (f.tipoNelRiferimento == sezRettangolare || f.tipoNelRiferimento == sezRettangolareCava) {
        c.cx = f.cx;
        c.cy = f.cy;
    }
    c.lati = c.cx > 0 && c.cy > 0;
    letturePerimetroU0(c, f.d);
    return c;
}

void lettureMisurateU0(ClasseLetta& c, const FormaPunzonamento& f, const std::vector<TermineU0>& termini, double u0)
{
    const bool bordo = f.posizione == pilastroBordo;
    if (termini.empty() || (!bordo && f.posizione != pilastroAngolo))
        return;
    const std::array<int, 2> bordi = bordiDeiPesi(f.base, f.bordiToccati);
    unsigned dellaClasse = 0;
    for (int j : bordi)
        if (j >= 0)
            dellaClasse |= 1u << j;
    // The places of the lengths: with the strips to both edges left out, to the edge across
    // c1 only, to the one across c2 only, none. An edge the column does not stand off has
    // no strip to count.
    std::array<double, 4> l = {c.u0Angolo, c.u0Bordo1, c.u0Bordo2, c.u0Intero}, p = {};
    std::array<bool, 4> preso = {};
    for (const TermineU0& t : termini) {
        if (t.staccati & ~dellaClasse)
            return;
        auto indietro = [&](int i) {
            const int j = bordi[static_cast<size_t>(i)];
            return j < 0 || !((t.staccati >> j) & 1u) || ((t.indietro >> j) & 1u);
        };
        const size_t k = bordo ? (indietro(0) ? 1 : 3) : indietro(0) ? (indietro(1) ? 0 : 1) : (indietro(1) ? 2 : 3);
        if (preso[k])
            return;
        preso[k] = true;
        l[k] = t.u;
        p[k] = t.peso;
    }
    c.u0Angolo = l[0];
    c.u0Bordo1 = l[1];
    c.u0Bordo2 = l[2];
    c.u0Intero = l[3];
    if (bordo) {
        c.u0Bordo = u0;
        return;
    }
    c.pesiU0 = p;
    c.u0Staccato = u0;
}
