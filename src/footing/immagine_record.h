#pragma once
// Fixed-size result records are stored as byte images whose layout readers elsewhere rely
// on offset by offset. A record lists its fields once, each with its offset, and these two
// visitors put them into an image or take them out of one.
#include "platform/file_bin.h"

#include <array>
#include <cstdint>
#include <cstring>

class ScriviImmagine {
public:
    explicit ScriviImmagine(uint8_t* base) : p_(base) {}
    void operator()(size_t o, int32_t v) { std::memcpy(p_ + o, &v, 4); }
    void operator()(size_t o, uint8_t v) { p_[o] = v; }
    void operator()(size_t o, double v) { std::memcpy(p_ + o, &v, 8); }
    template <class T, size_t N> void operator()(size_t o, const std::array<T, N>& a)
    {
        for (size_t i = 0; i < N; ++i)
            (*this)(o + i * sizeof(T), a[i]);
    }
    template <class R> void sotto(size_t o, const R& r) { r.scriviIn(p_ + o); }
private:
    uint8_t* p_;
};

class LeggiImmagine {
public:
    explicit LeggiImmagine(const uint8_t* base) : p_(base) {}
    void operator()(size_t o, int32_t& v) { std::memcpy(&v, p_ + o, 4); }
    void operator()(size_t o, uint8_t& v) { v = p_[o]; }
    void operator()(size_t o, double& v) { std::memcpy(&v, p_ + o, 8); }
    template <class T, size_t N> void operator()(size_t o, std::array<T, N>& a)
    {
        for (size_t i = 0; i < N; ++i)
            (*this)(o + i * sizeof(T), a[i]);
    }
    template <class R> void sotto(size_t o, R& r) { r.leggiDa(p_ + o); }
private:
    const uint8_t* p_;
};
