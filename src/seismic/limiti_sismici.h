#pragma once
// The ranges of the pseudo-static coefficients the seismic dialog lets through, which the
// job's reader lists too. kh = βs·amax/g and kv = kh/2 lie between 0 and 1 (a kh of 1
// would tilt the action by 45°); βs is a reduction factor, at most 1; amax (m/s²) up to
// about 2 g; the bearing-capacity factors zc, zq, zg reduce, so lie between 0 and 1; the
// socket's overstrength factor is the dialog's 1 to 2.
struct IntervalloSismico {
    double minimo, massimo;
};

constexpr IntervalloSismico intervalloKh{0, 1};
constexpr IntervalloSismico intervalloKv{0, 1};
constexpr IntervalloSismico intervalloAmax{0, 20};
constexpr IntervalloSismico intervalloBetaS{0, 1};
constexpr IntervalloSismico intervalloFattoriZ{0, 1};
constexpr IntervalloSismico intervalloSovraresistenza{1, 2};
