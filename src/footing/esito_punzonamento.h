#pragma once
// What the simplified punching check of one combination gives back (cm, kg, kg/cm²).
struct EsitoPunzonamentoTA {
    double tau = 0;          // allowable stresses only
    double areaX = 0;        // 45-degree bent bars along x (cm²)
    double areaY = 0;
    double forzaPunz = 0;    // FSu: the action less the soil reaction inside the perimeter
    double forzaRes = 0;     // FRes = 0.5 u h fctd (limit states)
    double superficie = 0;   // lateral surface u h (cm²)
};
