// Simplified punching check: a 45-degree cone whose perimeter lies h/2 from the column
// faces (D.M. 9/1/1996 and its allowable-stress rules). cm, kg, kg/cm².
#include "footing/base_calc.h"

#include "materials/materiale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// The bent punching bars rise at 45 degrees: only sin(alpha) of their force is vertical.
const double senoPiegati = std::sin(std::numbers::pi / 4);

// One side of the perimeter: its length and the slab thickness under it.
struct LatoPunz {
    double lunghezza, spessore;
};
} // namespace

int BaseCalc::verificaPunzonamentoTA(double N, EsitoPunzonamentoTA& ta)
{
    const Dimensioni& D = dimensioni;
    ta = EsitoPunzonamentoTA{};
    double h = D.Htot - std::max(dati.hiBicchiere - dati.heBicchiere, 0.0);
    double mx = h / 2 + dati.ingPilX / 2, my = h / 2 + dati.ingPilY / 2;
    double xl = std::min(D.As, mx), xr = std::min(D.Ad, mx);
    double yu = std::min(D.Bs, my), yd = std::min(D.Bg, my);

    // Thickness of a truncated pyramid at distance m from the axis, never above h where
    // the perimeter still lies under the top face.
    auto spessore = [&](double esteso, double superiore, double m) {
        if (dati.formaQuzeto != FormaPlinto::troncoPiramide || esteso - superiore <= 0)
            return h;
        return std::min(h, D.Hmin + std::max(0.0, esteso - m) * (h - D.Hmin) / (esteso - superiore));
    };
    // A side counts only when the cone from it stays inside the base.
    const LatoPunz lati[4] = {
        {h / 2 + mx < D.As ? yu + yd : 0, spessore(D.As, D.as, mx)},
        {h / 2 + mx < D.Ad ? yu + yd : 0, spessore(D.Ad, D.ad, mx)},
        {h / 2 + my < D.Bs ? xl + xr : 0, spessore(D.Bs, D.bs, my)},
        {h / 2 + my < D.Bg ? xl + xr : 0, spessore(D.Bg, D.bg, my)},
    };
    double u = 0, S = 0;
    for (const LatoPunz& l : lati) {
        u += l.lunghezza;
        S += l.lunghezza * l.spessore;
    }
    if (u == 0)
        return 0;
    ta.superficie = S;
    double R = (yu + yd) * (xl + xr) * N / ((D.As + D.Ad) * (D.Bs + D.Bg));
    ta.forzaPunz = R > 0 ? N - R : N;

    if (dati.metodo == MetodoCalcolo::statiLimite) {
        ta.forzaRes = 0.5 * S * dati.materiale->fctd;
        if (ta.forzaPunz <= ta.forzaRes)
            return 0;
        double t = ta.forzaPunz / S;
        ta.areaX = h * (yu + yd) * t / (dati.materiale->fyd * senoPiegati);
        ta.areaY = h * (xl + xr) * t / (dati.materiale->fyd * senoPiegati);
        return 1;
    }
    ta.tau = 1.5 * (N - R) / S;
    if (ta.tau > dati.materiale->tauC1)
        return 2;
    // D.M. 9/1/1996: tau_c0 < tau <= tau_c1 needs bars, tau_c1 itself included.
    if (ta.tau > dati.materiale->tauC0) {
        double sigma = 0.8 * dati.tensAmmStaffe * senoPiegati;
        ta.areaX = h * (yu + yd) * ta.tau / sigma;
        ta.areaY = h * (xl + xr) * ta.tau / sigma;
        return 1;
    }
    return 0;
}
