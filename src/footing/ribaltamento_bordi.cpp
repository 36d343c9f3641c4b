#include "footing/ribaltamento_bordi.h"

#include "footing/risul_aggiunti.h"
#include "footing/risul_quz.h"

#include <limits>

namespace {

constexpr const char* nomeLista = "RIBALTAMENTO";
// Per edge: the ratio, Kr required, Kr, the moment, the index, then approach, group and
// family as the record's numbers.
constexpr size_t valoriBordo = 8;

}  // namespace

RibaltamentoBordi ribaltamentoBordiIniziali()
{
    RibaltamentoBordi b;
    for (InviluppoRibaltamento& r : b) {
        r.rapportoKrMin = 1500.0;
        r.krRibaltamento = 1000.0;
    }
    return b;
}

void piegaRibaltamentoBordi(RibaltamentoBordi& b, const EsitoRibaltamento& e, double Fr, int indice,
                            const IdCombinazione& id)
{
    if (Fr == 0)
        return;
    for (size_t j = 0; j < b.size(); ++j) {
        const double F = e.fsBordi[j], M = e.ribBordi[j];
        if (!governaRibaltamento(F / Fr, M, b[j]))
            continue;
        b[j] = {F / Fr, Fr, F, M, indice, id, e.termini[j]};
    }
}

void scriviRibaltamentoBordi(const RibaltamentoBordi& b, RisulQuz& r)
{
    std::vector<double> v;
    v.reserve(b.size() * valoriBordo);
    for (const InviluppoRibaltamento& x : b) {
        const auto n = x.idCombRibaltamento.numeri();
        v.insert(v.end(), {x.rapportoKrMin, x.krRichiesto, x.krRibaltamento, x.momentoRibaltante,
                           double(x.combRibaltamento), double(n[0]), double(n[1]), double(n[2])});
    }
    r.aggiunti[nomeLista] = std::move(v);
}

std::optional<RibaltamentoBordi> ribaltamentoBordiDi(const RisulQuz& r)
{
    const auto l = r.aggiunti.find(nomeLista);
    if (l == r.aggiunti.end() || l->second.size() != 4 * valoriBordo)
        return std::nullopt;
    RibaltamentoBordi b;
    for (size_t j = 0; j < b.size(); ++j) {
        const double* x = l->second.data() + j * valoriBordo;
        // The combination and its name's numbers are whole numbers in a sound file.
        std::array<int32_t, 4> n = {};
        for (size_t k = 0; k < n.size(); ++k)
            if (!risul_aggiunti::intero(x[4 + k], std::numeric_limits<int32_t>::min(),
                                        std::numeric_limits<int32_t>::max(), n[k]))
                return std::nullopt;
        b[j] = {x[0], x[1], x[2], x[3], n[0], IdCombinazione::daNumeri({n[1], n[2], n[3]})};
    }
    return b;
}
