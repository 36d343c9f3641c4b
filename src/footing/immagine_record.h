#pragma once
// Fixed-size result records are stored as byte images whose layout readers elsewhere rely
// on offset by offset. A record lists its fields once, each with its offset and its name
// (CAMPO), and these visitors put them into an image, take them out of one, or list them by
// name.
#include "footing/campo_nominato.h"
#include "platform/file_bin.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <type_traits>

// A member as a record's field list gives it, c(offset, CAMPO(r.membro)): its name as written,
// then the member.
#define CAMPO(membro) #membro, membro

// The two kinds of field the code holds as a value and the image as numbers, converted here
// and nowhere else: an enumeration stored as its int32 number, and a value that gives its
// slots' numbers in the image's order (numeri) and is made back from them (daNumeri).
template <class T>
concept EnumerazioneInt32 = std::is_enum_v<T> && std::same_as<std::underlying_type_t<T>, int32_t>;
template <class T>
concept ValoreInNumeri = requires(const T& v) {
    { T::daNumeri(v.numeri()) } -> std::same_as<T>;
};

// The numbers an image holds as they lie in memory: an array of them lies there as in the
// image, one after the other, and goes in or out at once.
template <class T>
concept NumeroImmagine = std::same_as<T, int32_t> || std::same_as<T, uint8_t> || std::same_as<T, double>;

// Puts a record's fields into its image, and the bytes between them, which the layout
// reserves, as zeros; fino then writes the zeros from the last field to the record's end. An
// image so written is the same in room that held anything before as in zeroed room: a record
// written into kept room leaves nothing of what was there. A record within (sotto) writes its
// whole block the same way. The fields may come in any order: a gap is zeroed only beyond
// every byte written so far.
class ScriviImmagine {
public:
    explicit ScriviImmagine(uint8_t* base) : p_(base) {}
    void operator()(size_t o, const char*, int32_t v) { metti(o, &v, 4); }
    void operator()(size_t o, const char*, uint8_t v) { metti(o, &v, 1); }
    void operator()(size_t o, const char*, double v) { metti(o, &v, 8); }
    template <EnumerazioneInt32 E> void operator()(size_t o, const char* n, E v) { (*this)(o, n, static_cast<int32_t>(v)); }
    template <ValoreInNumeri T> void operator()(size_t o, const char* n, const T& v) { (*this)(o, n, v.numeri()); }
    template <class T, size_t N> void operator()(size_t o, const char* n, const std::array<T, N>& a)
    {
        if constexpr (NumeroImmagine<T>) {
            metti(o, a.data(), N * sizeof(T));
        } else {
            for (size_t i = 0; i < N; ++i)
                (*this)(o + i * sizeof(T), n, a[i]);
        }
    }
    template <class R> void sotto(size_t o, const char*, const R& r)
    {
        zeriFino(o);
        r.scriviIn(p_ + o);
        fine_ = std::max(fine_, o + R::dimensione);
    }
    // Zeros up to the record's end n.
    void fino(size_t n) { zeriFino(n); }

private:
    void zeriFino(size_t o)
    {
        if (o > fine_) {
            std::memset(p_ + fine_, 0, o - fine_);
            fine_ = o;
        }
    }
    void metti(size_t o, const void* v, size_t n)
    {
        zeriFino(o);
        std::memcpy(p_ + o, v, n);
        fine_ = std::max(fine_, o + n);
    }
    uint8_t* p_;
    size_t fine_ = 0;   // every byte below was written
};

class LeggiImmagine {
public:
    explicit LeggiImmagine(const uint8_t* base) : p_(base) {}
    void operator()(size_t o, const char*, int32_t& v) { std::memcpy(&v, p_ + o, 4); }
    void operator()(size_t o, const char*, uint8_t& v) { v = p_[o]; }
    void operator()(size_t o, const char*, double& v) { std::memcpy(&v, p_ + o, 8); }
    template <EnumerazioneInt32 E> void operator()(size_t o, const char* n, E& v)
    {
        int32_t numero = 0;
        (*this)(o, n, numero);
        v = static_cast<E>(numero);
    }
    template <ValoreInNumeri T> void operator()(size_t o, const char* n, T& v)
    {
        auto numeri = v.numeri();
        (*this)(o, n, numeri);
        v = T::daNumeri(numeri);
    }
    template <class T, size_t N> void operator()(size_t o, const char* n, std::array<T, N>& a)
    {
        if constexpr (NumeroImmagine<T>) {
            std::memcpy(a.data(), p_ + o, N * sizeof(T));
        } else {
            for (size_t i = 0; i < N; ++i)
                (*this)(o + i * sizeof(T), n, a[i]);
        }
    }
    template <class R> void sotto(size_t o, const char*, R& r) { r.leggiDa(p_ + o); }
private:
    const uint8_t* p_;
};

// Every field by name and value, in the order the record lists them.
class ElencaCampi {
public:
    explicit ElencaCampi(CampiNominati& campi) : campi_(campi) {}
    template <class T>
        requires std::is_arithmetic_v<T>
    void operator()(size_t, const char* n, T v)
    {
        campi_.push_back({membro(n), static_cast<double>(v)});
    }
    template <EnumerazioneInt32 E> void operator()(size_t o, const char* n, E v) { (*this)(o, n, static_cast<int32_t>(v)); }
    template <ValoreInNumeri T> void operator()(size_t o, const char* n, const T& v) { (*this)(o, n, v.numeri()); }
    template <class T, size_t N> void operator()(size_t, const char* n, const std::array<T, N>& a)
    {
        for (size_t i = 0; i < N; ++i)
            campi_.push_back({membro(n) + "[" + std::to_string(i) + "]", static_cast<double>(a[i])});
    }
    template <class R> void sotto(size_t, const char* n, const R& r)
    {
        for (CampoNominato& c : r.campiNominati())
            campi_.push_back({membro(n) + "." + c.nome, c.valore});
    }

private:
    // "r.membro" as CAMPO spells it: the member's own name.
    static std::string membro(const char* n)
    {
        const char* punto = std::strchr(n, '.');
        return punto ? punto + 1 : n;
    }
    CampiNominati& campi_;
};
