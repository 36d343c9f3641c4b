// The tie of a tall footing on its lever arm: see tirante_alto.h.
#include "footing/tirante_alto.h"

#include "data/armatura_direzione.h"
#include "data/dati_arma_quz.h"
#include "foundation/geometria_piana.h"
#include "materials/formule_aci.h"
#include "materials/materiale.h"
#include "materials/unita.h"
#include "sections/forma_sez.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// The area of the column's outer outline (a round column's circle).
double areaPilastro(const FormaSez& s)
{
    if (s.tipoSezione == sezCircolare || s.tipoSezione == sezCircolareCava)
        return std::numbers::pi * s.base * s.base;
    std::vector<double> x, y;
    for (int i = 0; i < std::min<int>(s.nVertici, maxVerticiSezione); ++i) {
        x.push_back(s.vertici[static_cast<size_t>(i)].x);
        y.push_back(s.vertici[static_cast<size_t>(i)].y);
        if (i > 0 && s.vertici[static_cast<size_t>(i)] == s.vertici[0])
            break;
    }
    return std::fabs(areaPoligono(static_cast<int>(x.size()), x.data(), y.data()));
}

}  // namespace

Tirante tiranteSulMomento(double A, bool daMomento, const DatiTirante& d)
{
    Tirante t;
    t.A = A;
    t.daMomento = daMomento;
    t.z = d.d;
    if (!(t.A > 0))
        return t;
    // T = b sigma a and T (d - a/2) = A: a (2 d - a) = 2 A / (b sigma), the smaller root.
    const double q = d.b * d.sigma > 0 ? 2 * t.A / (d.b * d.sigma) : INFINITY;
    const double discriminante = d.d * d.d - q;
    if (d.d > 0 && discriminante >= 0) {
        t.a = q / (d.d + std::sqrt(discriminante));
        t.z = d.d - t.a / 2;
    } else {
        t.nodoOk = false;
        t.a = std::max(d.d, 0.0);
        t.z = t.a / 2;
    }
    t.T = t.z > 0 ? t.A / t.z : 0;
    return t;
}

double tensioneNodo(const Materiale& m, Normativa codice, MetodoCalcolo metodo)
{
    if (metodo == MetodoCalcolo::tensioniAmmissibili)
        return m.tensAmmCls;
    // ACI 318M-08 A.5.2 eq.: fce = 0.85 beta_n f'c, beta_n = 1.0 (A.5.2.1), phi 9.3.2.6.
    if (normativa::estera(codice))
        return aci::phiPuntoniTiranti * 0.85 * 1.0 * m.fck;
    // EN 1992-1-1 6.5.4(4)a, eq. 6.60 with k1 = 1.0 and eq. 6.57N.
    return (1 - convKgcm2MpaEsatta(m.fck) / 250) * m.fcd;
}

double larghezzaNodo(const FormaSez* pilastro, double ingPilX, double ingPilY, int dir)
{
    const double lungo = dir == 1 ? ingPilX : ingPilY, largo = dir == 1 ? ingPilY : ingPilX;
    if (!pilastro || !(lungo > 0))
        return largo;
    const double media = areaPilastro(*pilastro) / lungo;
    return media > 0 ? std::min(largo, media) : largo;
}

double altezzaBarreTirante(const DatiArmaQuz& arma, int dir)
{
    const ArmaturaDirezione& a = dir == 1 ? arma.armaturaX : arma.armaturaY;
    // The y bars lie on the straight x bars, as the construction drawing lays them.
    const double base = arma.copriferroInferiore(dir);
    double area = 0, momento = 0;
    auto strato = [&](int n, double diam) {
        if (n <= 0 || diam <= 0)
            return;
        const double A = n * std::numbers::pi * diam * diam / 400;
        area += A;
        momento += A * (base + diam / 20);
    };
    strato(a.numDritti, a.diamDritti);
    if (arma.staffoniChiusi)
        strato(a.numStaffoni, a.diamStaffoni);
    return area > 0 ? momento / area : base;
}

DatiTirante datiTirante(const Dimensioni& d, double ingPilX, double ingPilY, int dir, double altezzaBarre,
                        double larghezza, double sigma, PilastroLungoTirante pilastro)
{
    DatiTirante t;
    t.luce = dir == 1 ? d.As + d.Ad - ingPilX : d.Bs + d.Bg - ingPilY;
    t.d = d.Htot - altezzaBarre;
    t.b = larghezza;
    t.sigma = sigma;
    t.pilastro = std::move(pilastro);
    t.larghezzaBase = dir == 1 ? d.Bs + d.Bg : d.As + d.Ad;
    t.altezza = d.Htot;
    t.latoMeno = dir == 1 ? d.As : d.Bg;
    t.latoPiu = dir == 1 ? d.Ad : d.Bs;
    return t;
}
