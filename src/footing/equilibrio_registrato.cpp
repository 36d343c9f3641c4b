#include "footing/equilibrio_registrato.h"

#include "footing/risul_aggiunti.h"
#include "footing/risul_quz.h"

namespace {

constexpr const char* nomeLista = "EQUILIBRIO";
constexpr double versione = 1;
// The version, the two counts, the uplift's factor, the sliding's three, then per edge the
// terms in TerminiRibaltamento's order.
constexpr size_t testa = 7, valoriBordo = 8;

}  // namespace

EquilibrioRegistrato equilibrioRegistrato(const std::array<InviluppoRibaltamento, 4>& bordi, int sollevate,
                                          int verificate, const InviluppoSollevamento& sollevamento,
                                          const InviluppoScorrimento& scorrimento)
{
    EquilibrioRegistrato e;
    e.sollevate = sollevate;
    e.verificate = verificate;
    for (size_t j = 0; j < bordi.size(); ++j)
        e.bordi[j] = bordi[j].termini;
    e.gAcquaSollevamento = sollevamento.fattoreAcqua;
    e.gPhiScorrimento = scorrimento.gPhi;
    e.gCoesScorrimento = scorrimento.gCoes;
    e.gAcquaScorrimento = scorrimento.gAcqua;
    return e;
}

void scriviEquilibrio(const EquilibrioRegistrato& e, RisulQuz& r)
{
    std::vector<double> v{versione,
                          double(e.sollevate),
                          double(e.verificate),
                          e.gAcquaSollevamento,
                          e.gPhiScorrimento,
                          e.gCoesScorrimento,
                          e.gAcquaScorrimento};
    for (const TerminiRibaltamento& t : e.bordi)
        v.insert(v.end(), {t.Mpesi, t.gPesi, t.N, t.e, t.U, t.gAcqua, t.b, t.Mazioni});
    r.aggiunti[nomeLista] = std::move(v);
}

std::optional<EquilibrioRegistrato> equilibrioDi(const RisulQuz& r)
{
    const std::vector<double>* l = risul_aggiunti::listaDellaVersione(r.aggiunti, nomeLista, versione);
    if (!l || l->size() != testa + 4 * valoriBordo)
        return std::nullopt;
    const std::vector<double>& x = *l;
    EquilibrioRegistrato e;
    if (!risul_aggiunti::campo(x[1], e.sollevate) || !risul_aggiunti::campo(x[2], e.verificate))
        return std::nullopt;
    e.gAcquaSollevamento = x[3];
    e.gPhiScorrimento = x[4];
    e.gCoesScorrimento = x[5];
    e.gAcquaScorrimento = x[6];
    for (size_t j = 0; j < e.bordi.size(); ++j) {
        const double* b = x.data() + testa + j * valoriBordo;
        e.bordi[j] = {b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]};
    }
    return e;
}
