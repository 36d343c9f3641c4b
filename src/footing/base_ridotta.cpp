/*
 * Keeps one finished cut per thread beside the inputs it was worked from, and calls
 * tagliaBaseBordi again only when one of those inputs differs.
 */
#include "footing/base_ridotta.h"

#include "foundation/stessi_bit.h"

#include <optional>
#include <utility>
#include <vector>

namespace {
// One cut with what it was worked from.
struct TaglioRidotto {
    Punti pilastro, base;
    std::vector<uint8_t> bordi;
    std::vector<double> pesi;
    double d = 0;
    // Kept even when false, so a base that no edge cuts is not worked again at each call.
    bool tagliata = false;
    Punti risultato;
};

bool valePer(const TaglioRidotto& t, const DatiPerimPunz& b)
{
    // Compares every varying argument of tagliaBaseBordi: one left out would hand back another
    // footing's cut.
    return stessiBit(t.pilastro, b.pilastro) && stessiBit(t.base, b.base) && t.bordi == b.bordiToccati &&
           ::stessiBit(t.pesi, b.pesiStaccato) && ::stessiBit(t.d, b.d);
}
} // namespace

const Punti* baseRidotta(const DatiPerimPunz& b)
{
    // Per thread: jobs calculated side by side each keep their own.
    thread_local std::optional<TaglioRidotto> tenuto;
    if (!tenuto || !valePer(*tenuto, b)) {
        TaglioRidotto t{b.pilastro, b.base, b.bordiToccati, b.pesiStaccato, b.d, false, {}};
        t.tagliata = tagliaBaseBordi(1, b.d, b.pilastro, b.base, b.bordiToccati, t.risultato, b.pesiStaccato) != 0;
        tenuto = std::move(t);
    }
    return tenuto->tagliata ? &tenuto->risultato : nullptr;
}
