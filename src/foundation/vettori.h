#pragma once
// Small operations on arrays of doubles shared by the section, section-engine and
// footing code.

// The largest of n values; among equal maxima the first. 0 for no values (n < 1), when
// nothing is read.
double massimoVettore(const double* valori, int n);
// The smallest of n values; among equal minima the first. 0 for no values.
double minimoVettore(const double* valori, int n);

// Sorts n values ascending in place; equal values keep their order.
void ordinaValori(double* valori, int n);
// Sorts n values ascending in place and moves the index entries with them; equal values
// keep their order.
void ordinaIndici(double* valori, int* indici, int n);
