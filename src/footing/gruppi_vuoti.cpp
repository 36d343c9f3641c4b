#include "footing/gruppi_vuoti.h"

#include "footing/risul_aggiunti.h"
#include "footing/risul_quz.h"

#include <array>
#include <limits>

namespace {

constexpr const char* nomeLista = "GRUPPI_VUOTI";
constexpr double versione = 1;
// Per group: approach, group and family as the record's numbers, then the three checks'
// flags (bearing capacity, sliding, overturning).
constexpr size_t valoriGruppo = 6;

}  // namespace

void scriviGruppiVuoti(const GruppiVuoti& g, RisulQuz& r)
{
    std::vector<double> v{versione};
    for (const GruppoVuoto& x : g) {
        const auto n = x.id.numeri();
        v.insert(v.end(), {double(n[0]), double(n[1]), double(n[2]), double(x.caricoLimite), double(x.scorrimento),
                           double(x.ribaltamento)});
    }
    r.aggiunti[nomeLista] = std::move(v);
}

std::optional<GruppiVuoti> gruppiVuotiDi(const RisulQuz& r)
{
    const std::vector<double>* l = risul_aggiunti::listaDellaVersione(r.aggiunti, nomeLista, versione);
    if (!l || (l->size() - 1) % valoriGruppo != 0)
        return std::nullopt;
    GruppiVuoti g;
    for (size_t j = 1; j < l->size(); j += valoriGruppo) {
        const double* x = l->data() + j;
        std::array<int32_t, 3> n = {};
        for (size_t k = 0; k < n.size(); ++k)
            if (!risul_aggiunti::intero(x[k], std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                                        n[k]))
                return std::nullopt;
        GruppoVuoto v;
        v.id = IdCombinazione::daNumeri(n);
        if (!risul_aggiunti::campo(x[3], v.caricoLimite) || !risul_aggiunti::campo(x[4], v.scorrimento) ||
            !risul_aggiunti::campo(x[5], v.ribaltamento))
            return std::nullopt;
        g.push_back(v);
    }
    return g;
}
