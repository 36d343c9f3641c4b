#pragma once
// Buffers kept from one calculation to the next. An engineer designs one footing after
// another, and each run needs the same large buffers (the per-combination images, the face
// actions): handed back to the system at the end of a run, their memory was faulted in
// afresh by the next one, a page at a time, which cost more than the arithmetic that filled
// it. A buffer taken from the store is empty, with the room of one handed back before.
// A run is the time from a buffer taken with none in use to all handed back.
#include "foundation/memoria_libera.h"

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <vector>

template <class T>
class Scorta {
public:
    // What a buffer taken holds.
    enum class Contenuto { vuoto, comeLasciato };

    // Keeps at most massimoByte of room; a buffer beyond goes back to the system. With
    // tettoByte above it, as much room as the larger of the last two runs held in use at
    // once, up to tettoByte: a job whose runs need more finds its room again run after
    // run, and after two smaller runs the room beyond theirs goes back.
    explicit Scorta(size_t massimoByte, Contenuto contenuto = Contenuto::vuoto, size_t tettoByte = 0)
        : massimo_(massimoByte), tetto_(tettoByte), contenuto_(contenuto) {}

    // A buffer with room for at least n (empty, or as left): the smallest kept one that holds
    // n, else the largest kept one grown to n, else a new one. A kept one far larger than n
    // (by more than a megabyte and four times n) is left for a larger request: handed to
    // small ones, the room of a long job would count as in use run after run, and never go
    // back.
    std::vector<T> prendi(size_t n = 0)
    {
        std::vector<T> v;
        {
            const std::lock_guard<std::mutex> blocco(mutex_);
            if (inUso_ == 0) {
                piccoPrecedente_ = picco_;
                picco_ = 0;
            }
            if (!tenuti_.empty()) {
                auto scelto = std::min_element(tenuti_.begin(), tenuti_.end(), [n](const auto& a, const auto& b) {
                    const bool aBasta = a.capacity() >= n, bBasta = b.capacity() >= n;
                    if (aBasta != bBasta)
                        return aBasta;
                    return aBasta ? a.capacity() < b.capacity() : a.capacity() > b.capacity();
                });
                if (!troppoGrande(scelto->capacity(), n)) {
                    v.swap(*scelto);
                    tenuti_.erase(scelto);
                    byte_ -= v.capacity() * sizeof(T);
                }
            }
        }
        v.reserve(n);
        const std::lock_guard<std::mutex> blocco(mutex_);
        inUso_ += v.capacity() * sizeof(T);
        picco_ = std::max(picco_, inUso_);
        return v;
    }

    // Keeps the buffer's room for a later prendi, when there is room for it.
    void rendi(std::vector<T>&& v)
    {
        const size_t byte = v.capacity() * sizeof(T);
        if (byte == 0)
            return;
        if (contenuto_ == Contenuto::vuoto)
            v.clear();
        const std::lock_guard<std::mutex> blocco(mutex_);
        inUso_ -= std::min(inUso_, byte);
        const size_t limite = limite_();
        size_t andati = 0;
        // Where it does not fit, a kept buffer far larger than it (a long job's) makes way.
        if (byte_ + byte > limite && !tenuti_.empty() && troppoGrande(piuGrande()->capacity(), v.capacity()))
            andati += togli(piuGrande());
        if (byte_ + byte <= limite) {
            byte_ += byte;
            tenuti_.push_back(std::move(v));
        } else {
            andati += byte;
            v = std::vector<T>();
        }
        // The room beyond a bound that has come down goes, the largest buffers first.
        while (byte_ > limite)
            andati += togli(piuGrande());
        // A large room gone is handed back to the system, not held by the C library.
        if (andati >= (size_t{1} << 20))
            restituisciMemoriaLibera();
    }

    // The room kept, bytes.
    size_t tenuti() const
    {
        const std::lock_guard<std::mutex> blocco(mutex_);
        return byte_;
    }

private:
    typename std::vector<std::vector<T>>::iterator piuGrande()
    {
        return std::max_element(tenuti_.begin(), tenuti_.end(),
                                [](const auto& a, const auto& b) { return a.capacity() < b.capacity(); });
    }

    // Lets a kept buffer go; its room, bytes.
    size_t togli(typename std::vector<std::vector<T>>::iterator b)
    {
        const size_t stanza = b->capacity() * sizeof(T);
        byte_ -= stanza;
        tenuti_.erase(b);
        return stanza;
    }

    static bool troppoGrande(size_t stanza, size_t n)
    {
        return n > 0 && (stanza - std::min(stanza, n)) * sizeof(T) > (size_t{1} << 20) && stanza > 4 * n;
    }

    size_t limite_() const
    {
        if (tetto_ <= massimo_)
            return massimo_;
        return std::max(massimo_, std::min(tetto_, std::max(picco_, piccoPrecedente_)));
    }

    mutable std::mutex mutex_;
    std::vector<std::vector<T>> tenuti_;
    size_t byte_ = 0;
    // The room handed out and not yet back, its largest in this run and in the one before.
    size_t inUso_ = 0, picco_ = 0, piccoPrecedente_ = 0;
    const size_t massimo_, tetto_;
    const Contenuto contenuto_;
};
