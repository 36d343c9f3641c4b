#pragma once
// The lists a run records beside the results image (footing/risul_aggiunti.h), each told
// once by a description: its name, its version (none for the lists that never had one), the
// value it holds and that value's fields by name in the list's order (campi). One writer
// (ScriviLista) and one reader (LeggiLista) walk every description, so that the numbers a
// list is written with and those it is read back from cannot drift apart.
//
// A description D:
//     static constexpr const char* nome;               the list's name in the file
//     static constexpr std::optional<double> versione;  the number that leads the list
//     using Valore = ...;                              what the list holds
//     template <class V, class C> static void campi(V& v, C& c);
// The first three it takes from its head, Descrizione<"NOME", Valore, versione> (senzaVersione
// for the lists that never had one), and writes campi itself.
// campi hands each field to c as c(CAMPO(v.membro)) or, where the field takes only some whole
// numbers, c(CAMPO(v.membro), Intervallo{...}). Every list has the length its fields give:
// one of another length, of another version, or holding a number a field cannot take (a
// damaged file, or results of another version) is refused whole. A flag the list does not
// hold, because the list's presence says it (a comparison a list holds only where the check
// made it: footing/confronto_registrato.h), is handed as c(CAMPO(v.flag), sottinteso): the
// writer and the counter pass it over, the reader sets it.
//
// A list of variable length holds one element after another to its end (the groups of a
// code that a job leaves empty): its description adds
//     static constexpr bool ripetuta = true;
// its Valore is a std::vector of the element, and campi tells one element's fields. Its
// length is the version and a whole number of elements, none included, and at most
//     static constexpr size_t massimoElementi;
// elements, the most a run of any job the program takes can make: a longer list is damaged.
// A list holding a number that is not finite (NaN, infinity) is damaged too: no run records one.
#include "footing/immagine_record.h"
#include "footing/risul_aggiunti.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// A list's name as its description's head takes it.
template <size_t N>
struct NomeLista {
    char testo[N];
    constexpr NomeLista(const char (&n)[N]) { std::copy_n(n, N, testo); }
};

// The version of a list that never had one: its first number is a field's.
constexpr int senzaVersione = 0;

// The head of a description: the list's name, its version and the value it holds.
template <NomeLista N, class V, int Versione>
struct Descrizione {
    static constexpr const char* nome = N.testo;
    static constexpr std::optional<double> versione =
        Versione == senzaVersione ? std::nullopt : std::optional<double>(Versione);
    using Valore = V;
};

// The whole numbers a field may hold, both ends taken.
struct Intervallo {
    int32_t minimo = 0, massimo = std::numeric_limits<int32_t>::max();
};
// A count, an index: not below 0.
constexpr Intervallo nonNegativo{};
// Any number an int32 holds: the numbers of a combination's name.
constexpr Intervallo qualsiasiIntero{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};

// A flag the list does not hold: read back, it is set.
struct Sottinteso {};
constexpr Sottinteso sottinteso{};

// Appends each field's number to the list: a flag 0 or 1, an enumeration its number, a
// combination's name its numbers, an array its elements in turn.
class ScriviLista {
public:
    explicit ScriviLista(std::vector<double>& v) : v_(v) {}
    template <class T, class... L>
    void operator()(const char* nome, const T& x, L...)
    {
        if constexpr (std::is_enum_v<T>) {
            v_.push_back(static_cast<double>(static_cast<std::underlying_type_t<T>>(x)));
        } else if constexpr (ValoreInNumeri<T>) {
            for (int32_t n : x.numeri())
                v_.push_back(n);
        } else if constexpr (requires { x.size(); x[0]; }) {
            for (const auto& e : x)
                (*this)(nome, e);
        } else {
            static_assert(std::is_same_v<T, double> || std::is_same_v<T, bool> || std::is_same_v<T, int32_t>);
            v_.push_back(static_cast<double>(x));
        }
    }
    void operator()(const char*, const bool&, Sottinteso) {}

private:
    std::vector<double>& v_;
};

// Counts the numbers the fields take.
class ContaLista {
public:
    template <class T, class... L>
    void operator()(const char* nome, const T& x, L...)
    {
        if constexpr (ValoreInNumeri<T>)
            n += x.numeri().size();
        else if constexpr (!std::is_enum_v<T> && requires { x.size(); x[0]; })
            for (const auto& e : x)
                (*this)(nome, e);
        else
            ++n;
    }
    void operator()(const char*, const bool&, Sottinteso) {}
    size_t n = 0;
};

// Takes each field from its number, from the list's position inizio on; buone turns false
// at the first number its field cannot take: a flag other than 0 or 1, a whole number out
// of its field's interval (a count below 0 where none is given), an enumeration's outside
// the one given. Nothing is cast that is not a whole number within its field.
class LeggiLista {
public:
    LeggiLista(const std::vector<double>& v, size_t inizio) : v_(v), i_(inizio) {}
    void operator()(const char*, double& x) { x = v_[i_++]; }
    void operator()(const char*, bool& x)
    {
        int32_t n = 0;
        intero(Intervallo{0, 1}, n);
        x = n != 0;
    }
    void operator()(const char*, bool& x, Sottinteso) { x = true; }
    void operator()(const char*, int32_t& x, Intervallo l = nonNegativo) { intero(l, x); }
    template <class E>
        requires std::is_enum_v<E>
    void operator()(const char*, E& x, Intervallo l)
    {
        int32_t n = 0;
        intero(l, n);
        x = static_cast<E>(n);
    }
    template <ValoreInNumeri T, size_t N>
    void operator()(const char*, T& x, const std::array<Intervallo, N>& limiti)
    {
        auto numeri = x.numeri();
        static_assert(std::tuple_size_v<decltype(numeri)> == N);
        for (size_t k = 0; k < N; ++k)
            intero(limiti[k], numeri[k]);
        x = T::daNumeri(numeri);
    }
    template <ValoreInNumeri T>
    void operator()(const char* nome, T& x)
    {
        std::array<Intervallo, std::tuple_size_v<decltype(x.numeri())>> limiti;
        limiti.fill(qualsiasiIntero);
        (*this)(nome, x, limiti);
    }
    template <class T, size_t N, class... L>
    void operator()(const char* nome, std::array<T, N>& a, L... l)
    {
        for (T& e : a)
            (*this)(nome, e, l...);
    }
    bool buone = true;
    size_t posizione() const { return i_; }

private:
    void intero(Intervallo l, int32_t& n)
    {
        int32_t x = 0;
        if (risul_aggiunti::intero(v_[i_++], l.minimo, l.massimo, x))
            n = x;
        else
            buone = false;
    }
    const std::vector<double>& v_;
    size_t i_;
};

// A description of a list of variable length: one element's fields, repeated to its end.
template <class D>
concept DescrizioneRipetuta = requires {
    requires D::ripetuta;
    typename D::Valore::value_type;
};

namespace lista_registrata {

// The numbers one element of D takes; for a list of fixed length, the whole value.
template <class D>
size_t numeriElemento()
{
    ContaLista conta;
    if constexpr (DescrizioneRipetuta<D>) {
        const typename D::Valore::value_type e{};
        D::campi(e, conta);
    } else {
        const typename D::Valore v{};
        D::campi(v, conta);
    }
    return conta.n;
}

// The list of v, led by the description's version where it has one.
template <class D>
std::vector<double> numeri(const typename D::Valore& v)
{
    std::vector<double> l;
    if constexpr (D::versione.has_value())
        l.push_back(*D::versione);
    ScriviLista s(l);
    if constexpr (DescrizioneRipetuta<D>) {
        for (const auto& e : v)
            D::campi(e, s);
    } else {
        D::campi(v, s);
    }
    return l;
}

// The value of the list l; none where l is not such a list.
template <class D>
std::optional<typename D::Valore> valore(const std::vector<double>& l)
{
    const size_t inizio = D::versione.has_value() ? 1 : 0;
    const size_t n = numeriElemento<D>();
    const bool lunghezza = DescrizioneRipetuta<D> ? l.size() >= inizio && (l.size() - inizio) % n == 0
                                                  : l.size() == inizio + n;
    if (!lunghezza || (D::versione.has_value() && l[0] != *D::versione))
        return std::nullopt;
    // No run records a number that is not finite: such a list is damaged, whole.
    for (double x : l)
        if (!std::isfinite(x))
            return std::nullopt;
    // A list of variable length holds no more elements than a run can make.
    if constexpr (DescrizioneRipetuta<D>)
        static_assert(D::massimoElementi > 0, "a list of variable length bounds its elements");
    if constexpr (DescrizioneRipetuta<D>)
        if ((l.size() - inizio) / n > D::massimoElementi)
            return std::nullopt;
    typename D::Valore v{};
    LeggiLista leggi(l, inizio);
    if constexpr (DescrizioneRipetuta<D>) {
        while (leggi.buone && leggi.posizione() < l.size()) {
            typename D::Valore::value_type e{};
            D::campi(e, leggi);
            v.push_back(e);
        }
    } else {
        D::campi(v, leggi);
    }
    if (!leggi.buone)
        return std::nullopt;
    return v;
}

// The list into a run's lists, under the description's name or the one given (a
// description several lists share).
template <class D>
void scrivi(RisulAggiunti& a, const typename D::Valore& v, const std::string& nome = D::nome)
{
    a[nome] = numeri<D>(v);
}

// The list where there is a value, and none left from an earlier pass where there is not.
template <class D>
void scriviOCancella(RisulAggiunti& a, const std::optional<typename D::Valore>& v)
{
    if (v)
        scrivi<D>(a, *v);
    else
        a.erase(D::nome);
}

// The value of the list of a run's lists; none where the run has none, or not such a one.
template <class D>
std::optional<typename D::Valore> leggi(const RisulAggiunti& a, const std::string& nome = D::nome)
{
    const auto l = a.find(nome);
    if (l == a.end())
        return std::nullopt;
    return valore<D>(l->second);
}

}  // namespace lista_registrata
