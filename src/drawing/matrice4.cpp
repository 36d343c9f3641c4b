/*
 * Builds, combines, applies and inverts 4 x 4 transforms whose element at row l, column c sits at
 * index c * 4 + l. Projections, translations and rotations start from the identity and overwrite
 * only the entries they need. Points are columns on the right, so in prodotto4(a, b) the transform
 * b acts first.
 */
#include "drawing/matrice4.h"

#include <cmath>
#include <numbers>

Matrice4 identita4()
{
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

Matrice4 prodotto4(const Matrice4& a, const Matrice4& b)
{
    Matrice4 r{};
    for (int c = 0; c < 4; ++c)
        for (int l = 0; l < 4; ++l) {
            double s = 0;
            for (int k = 0; k < 4; ++k)
                s += a[k * 4 + l] * b[c * 4 + k];
            r[c * 4 + l] = s;
        }
    return r;
}

Matrice4 ortogonale4(double l, double r, double b, double t, double n, double f)
{
    // Each pair of bounds must differ, since their difference is a divisor. With l = 0 and r = 10,
    // m[0] is 0.2 and m[12] is -1, so x = 10 lands on 1 and x = 0 on -1.
    Matrice4 m = identita4();
    m[0] = 2 / (r - l);
    m[5] = 2 / (t - b);
    m[10] = -2 / (f - n);
    m[12] = -(r + l) / (r - l);
    m[13] = -(t + b) / (t - b);
    m[14] = -(f + n) / (f - n);
    return m;
}

Matrice4 traslazione4(double x, double y, double z)
{
    Matrice4 m = identita4();
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

Matrice4 rotazione4(double gradi, int asse)
{
    double a = gradi * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
    Matrice4 m = identita4();
    // The two axes that turn, in cyclic order so that the sense stays counterclockwise: for asse 1
    // they are z and x.
    int i = (asse + 1) % 3, j = (asse + 2) % 3;
    m[i * 4 + i] = c;
    m[j * 4 + j] = c;
    m[i * 4 + j] = s;
    m[j * 4 + i] = -s;
    return m;
}

std::array<double, 4> applica4(const Matrice4& m, double x, double y, double z, double w)
{
    std::array<double, 4> r{};
    for (int l = 0; l < 4; ++l)
        r[l] = m[l] * x + m[4 + l] * y + m[8 + l] * z + m[12 + l] * w;
    return r;
}

bool inversa4(const Matrice4& m, Matrice4& inv)
{
    // Gauss-Jordan with partial pivoting on the row-major copy.
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = m[c * 4 + r];
            a[r][c + 4] = r == c ? 1 : 0;
        }
    for (int c = 0; c < 4; ++c) {
        int p = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[p][c]))
                p = r;
        // Leaves before inv is written, so the caller's matrix keeps its values on failure.
        if (std::fabs(a[p][c]) < 1e-300)
            return false;
        for (int k = 0; k < 8; ++k)
            std::swap(a[c][k], a[p][k]);
        double d = a[c][c];
        for (int k = 0; k < 8; ++k)
            a[c][k] /= d;
        for (int r = 0; r < 4; ++r)
            if (r != c) {
                double f = a[r][c];
                for (int k = 0; k < 8; ++k)
                    a[r][k] -= f * a[c][k];
            }
    }
    // The left half is now the identity and the right half the inverse, turned back to
    // column-major. Since m was copied first, inv may be the same matrix.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            inv[c * 4 + r] = a[r][c + 4];
    return true;
}
