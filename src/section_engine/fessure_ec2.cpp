// EN 1992-1-1 7.3.4 on a cracked section of any outline: the effective tension area below
// the neutral axis, the bars within it, the crack spacing and the mean strain difference.
#include "section_engine/fessure_ec2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double k1 = 0.8;     // high-bond bars
constexpr double k3 = 3.4;     // the recommended values of 7.3.4(3)
constexpr double k4 = 0.425;

double diametroCm(double area) { return std::sqrt(4 * area / std::numbers::pi); }

} // namespace

// Area of the part of a closed outline lying below the level y (shoelace on the outline
// clipped by the half-plane).
double areaSottoLivello(const std::vector<double>& x, const std::vector<double>& y, double livello)
{
    std::vector<double> px, py;
    for (size_t i = 0; i + 1 < x.size(); ++i) {
        double x1 = x[i], y1 = y[i], x2 = x[i + 1], y2 = y[i + 1];
        bool dentro1 = y1 <= livello, dentro2 = y2 <= livello;
        if (dentro1) {
            px.push_back(x1);
            py.push_back(y1);
        }
        if (dentro1 != dentro2) {
            double t = (livello - y1) / (y2 - y1);
            px.push_back(x1 + t * (x2 - x1));
            py.push_back(livello);
        }
    }
    double a = 0;
    for (size_t i = 0; i < px.size(); ++i) {
        size_t j = (i + 1) % px.size();
        a += px[i] * py[j] - px[j] * py[i];
    }
    return std::fabs(a) / 2;
}

AperturaEc2 aperturaFessuraEc2(const SezioneFessurata& s, const ParametriFessureEc2& p)
{
    AperturaEc2 r;
    const double yMin = *std::min_element(s.yCls.begin(), s.yCls.end());
    const double yMax = *std::max_element(s.yCls.begin(), s.yCls.end());
    const double h = yMax - yMin;
    // The compressed depth x; a section stretched throughout has none.
    const double x = std::clamp(yMax - s.yAsse, 0.0, h);
    r.hMenoX = h - x;

    // The stretched bars: their centroid gives h - d, the largest tension sigma_s.
    double area = 0, momento = 0;
    for (size_t i = 0; i < s.areeFerri.size(); ++i) {
        if (!(s.tensFerri[i] < 0))
            continue;
        area += s.areeFerri[i];
        momento += s.areeFerri[i] * (s.yFerri[i] - yMin);
        r.sigmaS = std::min(r.sigmaS, s.tensFerri[i]);
    }
    if (area == 0) {
        r.senzaFerri = true;
        return r;
    }
    const double hMenoD = momento / area;
    // 7.3.2(3), Fig. 7.1: min(2.5 (h - d), (h - x)/3, h/2); a member in tension has no
    // (h - x)/3 term.
    r.hcEff = std::min(2.5 * hMenoD, h / 2);
    if (x > 0)
        r.hcEff = std::min(r.hcEff, (h - x) / 3);
    r.areaEff = areaSottoLivello(s.xCls, s.yCls, yMin + r.hcEff);

    // As and phi_eq = sum n phi² / sum n phi (eq. 7.12) of the stretched bars within it.
    double sommaPhi = 0, sommaPhi2 = 0;
    int piuBasso = -1;
    for (size_t i = 0; i < s.areeFerri.size(); ++i) {
        if (!(s.tensFerri[i] < 0) || s.yFerri[i] > yMin + r.hcEff)
            continue;
        double phi = diametroCm(s.areeFerri[i]);
        r.areaFerri += s.areeFerri[i];
        sommaPhi += phi;
        sommaPhi2 += phi * phi;
        if (piuBasso < 0 || s.yFerri[i] < s.yFerri[static_cast<size_t>(piuBasso)])
            piuBasso = static_cast<int>(i);
    }
    if (r.areaEff == 0) {
        r.senzaFerri = true;
        return r;
    }
    r.alfaE = p.es / p.ecm;
    const double sigma = -r.sigmaS;
    if (r.areaFerri == 0) {
        // 7.3.4(3): no bonded bar within the tension zone Ac,eff bounds the spacing by
        // sr,max = 1.3 (h - x) (eq. 7.14); with rho_p,eff = 0 eq. 7.9 keeps its lower
        // bound 0.6 sigma_s / Es.
        r.fuoriZona = true;
        r.srMax = 1.3 * (h - x);
        r.deltaEps = 0.6 * sigma / p.es;
        r.wk = r.srMax * r.deltaEps * 10;   // eq. 7.8, cm to mm
        return r;
    }
    r.diametro = sommaPhi2 / sommaPhi;
    r.rho = r.areaFerri / r.areaEff;

    // The spacing: the nearest bar of the zone to its lowest one, bars that touch taken as one.
    const size_t b = static_cast<size_t>(piuBasso);
    const double raggioBasso = diametroCm(s.areeFerri[b]) / 2;
    for (size_t i = 0; i < s.areeFerri.size(); ++i) {
        if (i == b || !(s.tensFerri[i] < 0) || s.yFerri[i] > yMin + r.hcEff)
            continue;
        double d = std::hypot(s.xFerri[i] - s.xFerri[b], s.yFerri[i] - s.yFerri[b]);
        if (d >= raggioBasso + diametroCm(s.areeFerri[i]) / 2 && (r.interasse == 0 || d < r.interasse))
            r.interasse = d;
    }

    // k2 (7.3.4(3)): 0.5 in bending, (e1 + e2)/(2 e1) in tension across the whole section.
    r.k2 = x > 0 || s.tensBassa == 0 ? 0.5 : (s.tensBassa + s.tensAlta) / (2 * s.tensBassa);
    r.spaziati = r.interasse > 5 * (p.copriferro + r.diametro / 2);
    r.srMax = r.spaziati ? 1.3 * (h - x)                                              // eq. 7.14
                         : k3 * p.copriferro + k1 * r.k2 * k4 * r.diametro / r.rho;  // eq. 7.11

    // eq. 7.9: (sigma_s - kt fct,eff / rho (1 + alpha_e rho)) / Es, at least 0.6 sigma_s / Es.
    r.deltaEps = std::max((sigma - p.kt * p.fctEff / r.rho * (1 + r.alfaE * r.rho)) / p.es,
                          0.6 * sigma / p.es);
    r.wk = r.srMax * r.deltaEps * 10;   // eq. 7.8, cm to mm
    return r;
}
