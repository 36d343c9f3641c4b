// A tall footing's ties as the calculation worked them: see tiranti_registrati.h.
#include "footing/tiranti_registrati.h"

#include "footing/risul_aggiunti.h"
#include "footing/risul_quz.h"

#include <vector>

namespace {

constexpr const char* nomeTiranti = "TIRANTE";
constexpr const char* nomeAncoraggi = "ANCORAGGIO_TIRANTE";
constexpr double versione = 1;
constexpr double versioneTiranti = 2;

// The data of one direction in the list's order, before its model.
template <typename D, typename F>
void campiDati(D& d, F&& f)
{
    f(d.luce), f(d.k), f(d.d), f(d.b), f(d.sigma);
    f(d.lunghezzaPilastro), f(d.larghezzaBase), f(d.altezza), f(d.latoMeno), f(d.latoPiu);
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
    std::vector<double> l{versioneTiranti};
    for (const TiranteRegistrato& v : t) {
        campiDati(v.dati, [&](double x) { l.push_back(x); });
        scriviModello(v.modello, l);
    }
    r.aggiunti[nomeTiranti] = std::move(l);
}

std::optional<std::array<TiranteRegistrato, 2>> tirantiDi(const RisulQuz& r)
{
    const std::vector<double>* l = risul_aggiunti::listaDellaVersione(r.aggiunti, nomeTiranti, versioneTiranti);
    if (!l)
        return std::nullopt;
    const std::vector<double>& v = *l;
    std::array<TiranteRegistrato, 2> t;
    size_t i = 1;
    for (TiranteRegistrato& k : t) {
        size_t n = 0;
        campiDati(k.dati, [&](double&) { ++n; });
        if (v.size() < i + n)
            return std::nullopt;
        campiDati(k.dati, [&](double& x) { x = v[i++]; });
        if (!leggiModello(v, i, k.modello))
            return std::nullopt;
    }
    if (i != v.size())
        return std::nullopt;
    return t;
}

void scriviAncoraggi(const std::array<AncoraggioTirante, 2>& a, RisulQuz& r)
{
    scrivi(a, nomeAncoraggi, [](auto& v, auto&& b, auto&& f) { campiAncoraggio(v, b, f); }, r);
}

std::optional<std::array<AncoraggioTirante, 2>> ancoraggiDi(const RisulQuz& r)
{
    return leggi<AncoraggioTirante>(r, nomeAncoraggi, [](auto& v, auto&& b, auto&& f) { campiAncoraggio(v, b, f); });
}
