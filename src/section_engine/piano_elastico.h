#pragma once
// The stress plane s = a x + b y + c (compression positive) of a linear elastic section
// under N, Mx, My: the reacting part of the concrete (mode 2: the compressed side only,
// otherwise the whole outline) and the bars weighted by the modular ratio, solved again
// until the plane stops moving.
#include "section_engine/geometria_sezione.h"

struct SezioneElastica {
    int nVertici = 0;
    const Punto2D* const* contorno = nullptr;
    const int* nFerri = nullptr;                // null: no bars
    const Punto2D* const* coordFerri = nullptr;
    const double* areeFerri = nullptr;
    double nh = 15.0;
    Punto2D* const* reagente = nullptr;         // room for 2 nVertici points
};

struct PianoElastico {
    double a = 0, b = 0, c = 0;
    IntegraliSezione integrali;
    int nIntersezioni = 0;
    double xIntersezioni[maxIntersezioniReagente] = {};
    double yIntersezioni[maxIntersezioniReagente] = {};
};

// The equations are A c + Sx b + Sy a = n, Sx c + Ixx b + Ixy a = -mx, Sy c + Ixy b + Iyy a
// = my; the plane kept is the one whose reacting section was integrated last. 1, or -1
// when the system is singular.
int calcPianoElastico(const SezioneElastica& s, int modo, double n, double mx, double my,
                      double tolleranza, PianoElastico* p);
