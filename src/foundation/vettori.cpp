/*
 * Finds extremes and sorts by insertion, in place and without allocating; the cost can grow with
 * the square of n, so the sorts suit short arrays.
 */
#include "foundation/vettori.h"

double massimoVettore(const double* valori, int n)
{
    if (n < 1)
        return 0.0;
    double m = valori[0];
    for (int i = 1; i < n; ++i)
        if (valori[i] > m)
            m = valori[i];
    return m;
}

double minimoVettore(const double* valori, int n)
{
    if (n < 1)
        return 0.0;
    double m = valori[0];
    for (int i = 1; i < n; ++i)
        if (valori[i] < m)
            m = valori[i];
    return m;
}

void ordinaValori(double* valori, int n)
{
    for (int i = 1; i < n; ++i) {
        double v = valori[i];
        int j = i;
        // The strict comparison stops at an equal value, which keeps equal ones in order. 3, 1, 2
        // becomes 1, 3, 2 and then 1, 2, 3.
        for (; j > 0 && v < valori[j - 1]; --j)
            valori[j] = valori[j - 1];
        valori[j] = v;
    }
}

void ordinaIndici(double* valori, int* indici, int n)
{
    for (int i = 1; i < n; ++i) {
        double v = valori[i];
        int k = indici[i];
        int j = i;
        for (; j > 0 && v < valori[j - 1]; --j) {
            valori[j] = valori[j - 1];
            indici[j] = indici[j - 1];
        }
        valori[j] = v;
        indici[j] = k;
    }
}
