// A tall footing's ties as the calculation worked them: see tiranti_registrati.h.
#include "footing/tiranti_registrati.h"

#include "footing/risul_aggiunti.h"
#include "footing/risul_quz.h"

#include <vector>

namespace {

constexpr const char* nomeTiranti = "TIRANTE";
constexpr const char* nomeAncoraggi = "ANCORAGGIO_TIRANTE";
constexpr double versione = 1;

// The fields of one direction in the list's order, its flags first.
template <typename T, typename B, typename F>
void campiTirante(T& t, B&& flag, F&& f)
{
    flag(t.tirante.daMomento), flag(t.tirante.nodoOk);
    f(t.tirante.N), f(t.tirante.M), f(t.tirante.A), f(t.tirante.a), f(t.tirante.z), f(t.tirante.T);
    f(t.modello.luce), f(t.modello.k), f(t.modello.d), f(t.modello.b), f(t.modello.sigma);
    f(t.modello.lunghezzaPilastro), f(t.modello.lunghezzaBase), f(t.modello.larghezzaBase), f(t.modello.altezza);
}

template <typename A, typename B, typename F>
void campiAncoraggio(A& a, B&& flag, F&& f)
{
    flag(a.esiste), flag(a.uncino);
    f(a.disponibile), f(a.richiesto), f(a.diametro);
}

// The values of each direction, led by the version.
template <typename V, typename C>
void scrivi(const std::array<V, 2>& valori, const char* nome, C campi, RisulQuz& r)
{
    std::vector<double> l{versione};
    auto aggiungi = [&](double x) { l.push_back(x); };
    for (const V& v : valori)
        campi(v, [&](bool b) { aggiungi(b ? 1 : 0); }, aggiungi);
    r.aggiunti[nome] = std::move(l);
}

// None where the list is missing, of another version or length, or holds a flag that is
// not 0 or 1.
template <typename V, typename C>
std::optional<std::array<V, 2>> leggi(const RisulQuz& r, const char* nome, C campi)
{
    const auto l = r.aggiunti.find(nome);
    if (l == r.aggiunti.end() || l->second.empty() || l->second[0] != versione)
        return std::nullopt;
    size_t conta = 0;
    V prova;
    campi(prova, [&](bool&) { ++conta; }, [&](double&) { ++conta; });
    if (l->second.size() != 1 + 2 * conta)
        return std::nullopt;
    std::array<V, 2> valori;
    size_t i = 1;
    bool integri = true;
    for (V& v : valori)
        campi(
            v,
            [&](bool& b) {
                int32_t n = 0;
                integri = risul_aggiunti::intero(l->second[i++], 0, 1, n) && integri;
                b = n != 0;
            },
            [&](double& x) { x = l->second[i++]; });
    if (!integri)
        return std::nullopt;
    return valori;
}

}  // namespace

void scriviTiranti(const std::array<TiranteRegistrato, 2>& t, RisulQuz& r)
{
    scrivi(t, nomeTiranti, [](auto& v, auto&& b, auto&& f) { campiTirante(v, b, f); }, r);
}

std::optional<std::array<TiranteRegistrato, 2>> tirantiDi(const RisulQuz& r)
{
    return leggi<TiranteRegistrato>(r, nomeTiranti, [](auto& v, auto&& b, auto&& f) { campiTirante(v, b, f); });
}

void scriviAncoraggi(const std::array<AncoraggioTirante, 2>& a, RisulQuz& r)
{
    scrivi(a, nomeAncoraggi, [](auto& v, auto&& b, auto&& f) { campiAncoraggio(v, b, f); }, r);
}

std::optional<std::array<AncoraggioTirante, 2>> ancoraggiDi(const RisulQuz& r)
{
    return leggi<AncoraggioTirante>(r, nomeAncoraggi, [](auto& v, auto&& b, auto&& f) { campiAncoraggio(v, b, f); });
}
