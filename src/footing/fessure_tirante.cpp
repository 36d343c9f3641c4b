// The cracks of a tall footing's tie: see fessure_tirante.h.
#include "footing/fessure_tirante.h"

#include "section_engine/fessure_ec2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double diametroCm(double area) { return std::sqrt(4 * area / std::numbers::pi); }

// EN 1992-1-1 7.3.4 on the bars stretched by the tie, a member in tension: no compressed
// depth (the neutral axis above the section) and the same strain at both its faces, so that
// k2 = (e1 + e2) / (2 e1) = 1.0 (7.3.4(3)).
FessuraTirante fessuraEc2(const SezioneTirante& s, double T, double As)
{
    SezioneFessurata f;
    f.xCls = s.xCls;
    f.yCls = s.yCls;
    f.xFerri = s.xFerri;
    f.yFerri = s.yFerri;
    f.areeFerri = s.aree;
    f.tensFerri.assign(s.aree.size(), -T / As);
    f.yAsse = *std::max_element(s.yCls.begin(), s.yCls.end()) + 1;
    f.tensBassa = f.tensAlta = -T / As;
    ParametriFessureEc2 p;
    p.copriferro = s.copriferro;
    p.fctEff = s.fctm;
    p.es = s.es;
    p.ecm = s.ec;
    const AperturaEc2 r = aperturaFessuraEc2(f, p);
    FessuraTirante t;
    t.sigmaS = -T / As;
    t.sigmaT = -T / (r.areaEff + s.es / s.ec * As);
    t.wk = r.wk;
    t.valori = {r.areaEff, r.areaFerri, r.interasse, r.diametro, r.k2, r.alfaE, r.srMax, r.hcEff, t.sigmaT,
                t.sigmaS, p.kt, r.hMenoX, r.deltaEps};
    return t;
}

// D.M. 9/1/1996 4.3.1.7.1.4 on the tie's bars, a member in tension (k3 = 0.25).
FessuraTirante fessuraDm96(const SezioneTirante& s, double T, double As)
{
    const double yMin = *std::min_element(s.yCls.begin(), s.yCls.end());
    const double h = *std::max_element(s.yCls.begin(), s.yCls.end()) - yMin;
    double momento = 0, laid = 0, phi = 0;
    size_t basso = 0;
    for (size_t i = 0; i < s.aree.size(); ++i) {
        momento += s.aree[i] * (s.yFerri[i] - yMin);
        laid += s.aree[i];
        phi += diametroCm(s.aree[i]);
        if (s.yFerri[i] < s.yFerri[basso])
            basso = i;
    }
    phi /= static_cast<double>(s.aree.size());
    // The spacing: the nearest bar to the lowest one, bars that touch it taken as one.
    double passo = 14 * phi;
    const double raggio = diametroCm(s.aree[basso]) / 2;
    for (size_t i = 0; i < s.aree.size(); ++i) {
        const double d = std::hypot(s.xFerri[i] - s.xFerri[basso], s.yFerri[i] - s.yFerri[basso]);
        if (i != basso && d >= raggio + diametroCm(s.aree[i]) / 2)
            passo = std::min(passo, d);
    }
    const double altezzaEff = std::min(momento / laid + 7 * phi, h / 2);
    const double Ac = areaSottoLivello(s.xCls, s.yCls, yMin + altezzaEff);
    const double k2 = 0.4, k3 = 0.25, beta1 = 1.0, beta2 = 0.5;
    const double rho = As / Ac;
    FessuraTirante t;
    t.sigmaS = -T / As;
    t.sigmaT = -T / (Ac + s.es / s.ec * As);
    const double srm = 2 * (s.copriferro + passo / 10) + k2 * k3 * phi / rho;
    const double rapporto = s.fctm / t.sigmaT;
    const double zeta = std::max(1 - beta1 * beta2 * rapporto * rapporto, 0.4);
    const double eps = -t.sigmaS * zeta / s.es;
    t.wk = 1.7 * srm * eps * 10;   // cm to mm
    t.valori = {Ac, As, passo, phi, k2, k3, srm, zeta, t.sigmaT, t.sigmaS, beta1, beta2, eps};
    return t;
}

}  // namespace

FessuraTirante fessuraTirante(const SezioneTirante& s, double T)
{
    const double As = s.areaTirante;
    if (!(T > 0) || !(As > 0) || s.aree.empty() || s.xCls.size() < 4)
        return {};
    return s.ntc ? fessuraEc2(s, T, As) : fessuraDm96(s, T, As);
}
