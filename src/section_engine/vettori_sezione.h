#pragma once
// Small vector arithmetic on section points (cm) for the bar and stirrup layouts.
#include "foundation/punto2d.h"

#include <cmath>
#include <vector>

inline Punto2D operator+(Punto2D a, Punto2D b) { return {a.x + b.x, a.y + b.y}; }
inline Punto2D operator-(Punto2D a, Punto2D b) { return {a.x - b.x, a.y - b.y}; }
inline Punto2D operator*(Punto2D a, double k) { return {a.x * k, a.y * k}; }
inline double lunghezza(Punto2D a, Punto2D b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Unit vector from p to q; (1, 0) when they coincide.
inline Punto2D versore(Punto2D p, Punto2D q)
{
    double l = lunghezza(p, q);
    return l == 0 ? Punto2D{1, 0} : Punto2D{(q.x - p.x) / l, (q.y - p.y) / l};
}

// The k points that divide [p, q] into k + 1 equal parts, ends excluded.
inline std::vector<Punto2D> puntiSu(Punto2D p, Punto2D q, int k)
{
    std::vector<Punto2D> r;
    Punto2D u = versore(p, q);
    double l = lunghezza(p, q);
    for (int i = 1; i <= k; ++i)
        r.push_back(p + u * (i * l / (k + 1)));
    return r;
}

constexpr double puntoVuoto = -1000000.0;
inline bool vuoto(const Punto2D& p) { return p.x == puntoVuoto; }
