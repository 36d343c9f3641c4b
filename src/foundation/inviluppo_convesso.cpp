/*
 * Sorts the points, drops duplicates, then builds the lower chain from left to right and the upper
 * one back.
 */
#include "foundation/inviluppo_convesso.h"

#include <algorithm>
#include <cstddef>

namespace {
double croce(const Punto2D& o, const Punto2D& a, const Punto2D& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
} // namespace

std::vector<Punto2D> inviluppoConvesso(std::vector<Punto2D> q)
{
    std::sort(q.begin(), q.end(), [](const Punto2D& a, const Punto2D& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    q.erase(std::unique(q.begin(), q.end(), [](const Punto2D& a, const Punto2D& b) { return a.x == b.x && a.y == b.y; }),
            q.end());
    if (q.size() < 3)
        return q;
    std::vector<Punto2D> h(2 * q.size());
    size_t k = 0;
    for (size_t i = 0; i < q.size(); ++i) {
        // A cross product of 0 or less means a right turn or points in line, so the middle point
        // goes.
        while (k >= 2 && croce(h[k - 2], h[k - 1], q[i]) <= 0)
            --k;
        h[k++] = q[i];
    }
    // The bound t keeps the finished lower chain from being popped.
    for (size_t i = q.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && croce(h[k - 2], h[k - 1], q[i]) <= 0)
            --k;
        h[k++] = q[i];
    }
    // The last point repeats the first.
    h.resize(k - 1);
    return h;
}
