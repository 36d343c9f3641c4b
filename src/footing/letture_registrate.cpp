#include "footing/letture_registrate.h"

#include "footing/risul_aggiunti.h"
#include "footing/risul_punz.h"

#include <type_traits>

namespace {

constexpr double versione = 1;

// Each field of the readings in the order of the list, for writing and for reading alike.
template <class L, class F>
void campi(L& l, F f)
{
    auto coppia = [&](auto& a) {
        for (auto& x : a)
            f(x);
    };
    auto termini = [&](auto& t) {
        coppia(t.presi);
        coppia(t.M);
        coppia(t.k);
        coppia(t.c1);
        coppia(t.c2);
        coppia(t.t);
    };
    f(l.registrate);
    f(l.forma);
    f(l.lunghezza);
    f(l.ridotto);
    f(l.azione);
    f(l.a);
    f(l.diametro);
    coppia(l.usato);
    coppia(l.M);
    coppia(l.termine);
    f(l.rapporto);
    f(l.betaA);
    f(l.eCerchio);
    coppia(l.e);
    coppia(l.fuori);
    coppia(l.conMomento);
    for (auto& x : l.letture) {
        f(x.peso);
        f(x.valore);
        termini(x.termini);
        f(x.circolare);
        f(x.e);
    }
    f(l.eq639);
    f(l.eq639Oltre);
    auto& c = l.classe;
    f(c.registrata);
    coppia(c.luci);
    f(c.vicino);
    f(c.altro);
    f(c.limiteVicino);
    f(c.limiteAltro);
    coppia(c.pesi);
    coppia(c.luce);
    coppia(c.limite);
    coppia(c.conPeso);
    coppia(c.staccato);
    f(c.lati);
    f(c.cx);
    f(c.cy);
    f(c.u0Angolo);
    f(c.u0Bordo1);
    f(c.u0Bordo2);
    f(c.u0Intero);
    coppia(c.pesiU0);
    f(c.u0Bordo);
    f(c.u0Staccato);
}

template <class T>
double numero(T x)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<double>(static_cast<std::underlying_type_t<T>>(x));
    else
        return static_cast<double>(x);
}

// A field from its number; false for a number the field cannot hold (a damaged file): a
// flag is 0 or 1, a form one of its kinds, an edge -1 to 3 (none, left, right, top, bottom).
template <class T>
bool daNumero(double v, T& x)
{
    int32_t n = 0;
    if constexpr (std::is_same_v<T, bool>) {
        if (!risul_aggiunti::intero(v, 0, 1, n))
            return false;
        x = n != 0;
    } else if constexpr (std::is_same_v<T, FormaBeta>) {
        if (!risul_aggiunti::intero(v, 0, static_cast<int32_t>(FormaBeta::formula), n))
            return false;
        x = static_cast<FormaBeta>(n);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        if (!risul_aggiunti::intero(v, -1, 3, n))
            return false;
        x = n;
    } else {
        static_assert(std::is_same_v<T, double>);
        x = v;
    }
    return true;
}

std::vector<double> lista(const LettureBeta& l)
{
    std::vector<double> v{versione};
    campi(l, [&](const auto& x) { v.push_back(numero(x)); });
    return v;
}

size_t lunghezza()
{
    return lista(LettureBeta{}).size();
}

LettureBeta letture(const std::vector<double>& v)
{
    LettureBeta l;
    if (v.size() != lunghezza() || v[0] != versione)
        return l;
    size_t i = 1;
    bool buone = true;
    campi(l, [&](auto& x) { buone = daNumero(v[i++], x) && buone; });
    // The nearest edge indexes the gaps the report prints.
    if (!buone || l.classe.vicino < 0)
        return LettureBeta{};
    return l;
}

}  // namespace

namespace letture_registrate {

RisulAggiunti conLetture(RisulAggiunti a, const RisulPunz& u, const RisulPunz& u0)
{
    for (auto [nome, p] : {std::pair{nomeU, &u}, std::pair{nomeU1, &u0}})
        if (p->letture.registrate || p->letture.classe.registrata)
            a[nome] = lista(p->letture);
    return a;
}

void leggi(const RisulAggiunti& a, RisulPunz& u, RisulPunz& u0)
{
    for (auto [nome, p] : {std::pair{nomeU, &u}, std::pair{nomeU1, &u0}}) {
        const auto i = a.find(nome);
        p->letture = i != a.end() ? letture(i->second) : LettureBeta{};
    }
}

}  // namespace letture_registrate
