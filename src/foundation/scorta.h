#pragma once
// Buffers kept from one calculation to the next. An engineer designs one footing after
// another, and each run needs the same large buffers (the per-combination images, the face
// actions): handed back to the system at the end of a run, their memory was faulted in
// afresh by the next one, a page at a time, which cost more than the arithmetic that filled
// it. A buffer taken from the store is empty, with the room of one handed back before.
#include <algorithm>
#include <cstddef>
#include <mutex>
#include <vector>

template <class T>
class Scorta {
public:
    // What a buffer taken holds.
    enum class Contenuto { vuoto, comeLasciato };

    // Keeps at most that many bytes of room; a buffer beyond goes back to the system.
    explicit Scorta(size_t massimoByte, Contenuto contenuto = Contenuto::vuoto)
        : massimo_(massimoByte), contenuto_(contenuto) {}

    // A buffer with room for at least n (empty, or as left): the smallest kept one that holds
    // n, else the largest kept one grown to n, else a new one.
    std::vector<T> prendi(size_t n = 0)
    {
        std::vector<T> v;
        {
            const std::lock_guard<std::mutex> blocco(mutex_);
            if (!tenuti_.empty()) {
                auto scelto = std::min_element(tenuti_.begin(), tenuti_.end(), [n](const auto& a, const auto& b) {
                    const bool aBasta = a.capacity() >= n, bBasta = b.capacity() >= n;
                    if (aBasta != bBasta)
                        return aBasta;
                    return aBasta ? a.capacity() < b.capacity() : a.capacity() > b.capacity();
                });
                v.swap(*scelto);
                tenuti_.erase(scelto);
                byte_ -= v.capacity() * sizeof(T);
            }
        }
        v.reserve(n);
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
        if (byte_ + byte > massimo_)
            return;
        byte_ += byte;
        tenuti_.push_back(std::move(v));
    }

private:
    std::mutex mutex_;
    std::vector<std::vector<T>> tenuti_;
    size_t byte_ = 0;
    const size_t massimo_;
    const Contenuto contenuto_;
};
