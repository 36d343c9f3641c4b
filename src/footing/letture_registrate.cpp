#include "footing/letture_registrate.h"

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

template <class T>
T daNumero(double v)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<T>(static_cast<std::underlying_type_t<T>>(v));
    else
        return static_cast<T>(v);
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
    campi(l, [&](auto& x) { x = daNumero<std::remove_reference_t<decltype(x)>>(v[i++]); });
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
