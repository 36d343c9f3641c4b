#pragma once
// What the simplified punching check of one combination gives back (cm, kg, kg/cm²).
struct EsitoPunzonamentoTA {
    double tau = 0;          // allowable stresses only
    double areaX = 0;        // 45-degree bent bars along x (cm²)
    double areaY = 0;
    double forzaPunz = 0;    // FSu: the action less the soil reaction inside the perimeter
    double forzaRes = 0;     // FRes = 0.5 u h fctd (limit states)
    double superficie = 0;   // lateral surface u h (cm²), of the cone alone: 0 when it leaves the base
    // The check was made: the column presses (N > 0) on a cone that keeps a side within the
    // base. A cone that leaves the base on every side, or a column that presses nothing,
    // punches nothing through it.
    bool verificata = false;
};

// The 45-degree cone at h/2 from the column faces, as far as the base holds it (cm).
struct ConoPunzonamento {
    double h = 0;                        // the slab under the column (less a socket's pocket)
    double xl = 0, xr = 0, yu = 0, yd = 0;  // the perimeter's reach from the axis, within the base
    double u = 0;                        // the sides whose cone stays inside the base
    double superficie = 0;               // their lateral surface u h
};
