// Simplified punching check: a 45-degree cone whose perimeter lies h/2 from the column
// faces (D.M. 9/1/1996 and its allowable-stress rules). cm, kg, kg/cm².
#include "footing/base_calc.h"

#include "footing/reazione_terreno.h"
#include "materials/materiale.h"
#include "materials/unita.h"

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

// The soil's net reaction under the cone's foot (kg): the rectangle within the perimeter,
// xl + xr by yu + yd about the column's axis (cm). With the combination's plane, as every
// control perimeter takes it (EN 1992-1-1 6.4.4(2)): the plane at the rectangle's centroid
// less the weights spread over the base, at most the mean, or on its part in contact where
// the base lifts in part; without it, the column's N spread evenly over the base.
double reazioneSottoCono(const ConoPunzonamento& c, const Dimensioni& D, double N, const PianoTerreno* piano)
{
    const double area = (c.yu + c.yd) * (c.xl + c.xr);
    if (!piano)
        return area * N / ((D.As + D.Ad) * (D.Bs + D.Bg));
    const ReazioneTerreno t = reazioneTerreno(D, 0, N, piano);
    // In mm about the column's axis, the base's frame.
    Punti piede;
    piede.aggiungi(-10 * c.xl, 10 * c.yu);
    piede.aggiungi(10 * c.xr, 10 * c.yu);
    piede.aggiungi(10 * c.xr, -10 * c.yd);
    piede.aggiungi(-10 * c.xl, -10 * c.yd);
    piede.chiudi();
    const double areaMm = 100 * area, xG = 5 * (c.xr - c.xl), yG = 5 * (c.yu - c.yd);
    double reazione = t.dentro(areaMm, xG, yG);
    if (t.parziale) {
        ParteInContatto p;
        const Punti contatto = t.inContatto(piede);
        if (contatto.n() > 0 && baricentroPoligono(contatto, p.x, p.y, p.area))
            p.area = std::fabs(p.area);
        reazione = t.dentroParziale(areaMm, p);
    }
    return convKnTonEsatta(reazione);
}
} // namespace

ConoPunzonamento BaseCalc::conoPunzonamento() const
{
    const Dimensioni& D = dimensioni;
    ConoPunzonamento c;
    const double h = D.Htot - std::max(dati.hiBicchiere - dati.heBicchiere, 0.0);
    const double mx = h / 2 + dati.ingPilX / 2, my = h / 2 + dati.ingPilY / 2;
    c.h = h;
    c.xl = std::min(D.As, mx);
    c.xr = std::min(D.Ad, mx);
    c.yu = std::min(D.Bs, my);
    c.yd = std::min(D.Bg, my);

    // Thickness of a truncated pyramid at distance m from the axis, never above h where
    // the perimeter still lies under the top face.
    auto spessore = [&](double esteso, double superiore, double m) {
        if (dati.formaQuzeto != FormaPlinto::troncoPiramide || esteso - superiore <= 0)
            return h;
        return std::min(h, D.Hmin + std::max(0.0, esteso - m) * (h - D.Hmin) / (esteso - superiore));
    };
    // A side counts only when the cone from it stays inside the base.
    const LatoPunz lati[4] = {
        {h / 2 + mx < D.As ? c.yu + c.yd : 0, spessore(D.As, D.as, mx)},
        {h / 2 + mx < D.Ad ? c.yu + c.yd : 0, spessore(D.Ad, D.ad, mx)},
        {h / 2 + my < D.Bs ? c.xl + c.xr : 0, spessore(D.Bs, D.bs, my)},
        {h / 2 + my < D.Bg ? c.xl + c.xr : 0, spessore(D.Bg, D.bg, my)},
    };
    for (const LatoPunz& l : lati) {
        c.u += l.lunghezza;
        c.superficie += l.lunghezza * l.spessore;
    }
    return c;
}

int BaseCalc::verificaPunzonamentoTA(double N, EsitoPunzonamentoTA& ta, const PianoTerreno* piano)
{
    const Dimensioni& D = dimensioni;
    ta = EsitoPunzonamentoTA{};
    const ConoPunzonamento c = conoPunzonamento();
    const double h = c.h, S = c.superficie;
    ta.superficie = S;
    if (dati.metodo == MetodoCalcolo::statiLimite)
        ta.forzaRes = 0.5 * S * dati.materiale->fctd;
    // A cone that leaves the base on every side has no surface inside it to punch through;
    // a column that presses nothing pushes no cone.
    if (c.u == 0 || N <= 0)
        return 0;
    ta.verificata = true;
    const double R = reazioneSottoCono(c, D, N, piano);
    ta.forzaPunz = R > 0 ? N - R : N;

    if (dati.metodo == MetodoCalcolo::statiLimite) {
        if (ta.forzaPunz <= ta.forzaRes)
            return 0;
        double t = ta.forzaPunz / S;
        ta.areaX = h * (c.yu + c.yd) * t / (dati.materiale->fyd * senoPiegati);
        ta.areaY = h * (c.xl + c.xr) * t / (dati.materiale->fyd * senoPiegati);
        return 1;
    }
    ta.tau = 1.5 * (N - R) / S;
    if (ta.tau > dati.materiale->tauC1)
        return 2;
    // D.M. 9/1/1996: tau_c0 < tau <= tau_c1 needs bars, tau_c1 itself included.
    if (ta.tau > dati.materiale->tauC0) {
        double sigma = 0.8 * dati.tensAmmStaffe * senoPiegati;
        ta.areaX = h * (c.yu + c.yd) * ta.tau / sigma;
        ta.areaY = h * (c.xl + c.xr) * ta.tau / sigma;
        return 1;
    }
    return 0;
}
