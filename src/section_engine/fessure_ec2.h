#pragma once
// Crack width of a cracked section by EN 1992-1-1 7.3.4, the method the Circolare to the
// NTC gives (C4.1.2.2.4): wk = sr,max (eps_sm - eps_cm). Values in, values out; lengths
// cm, areas cm², stresses kg/cm² (compression positive), the width in mm.
#include <vector>

// The section turned so that its neutral axis is horizontal with the tension below it.
struct SezioneFessurata {
    std::vector<double> xCls, yCls;   // outline, closed
    std::vector<double> xFerri, yFerri, areeFerri;
    std::vector<double> tensFerri;    // bar stresses of the cracked section, tension negative
    double yAsse = 0;                 // level of zero stress; above the outline: all stretched
    double tensBassa = 0, tensAlta = 0;   // concrete stress at the lowest and highest fibre
};

struct ParametriFessureEc2 {
    double copriferro = 0;   // c, cover to the longitudinal bars
    double fctEff = 0;       // fct,eff = fctm
    double es = 0, ecm = 0;  // alpha_e = Es / Ecm
    double kt = 0.4;         // long-term loading (7.3.4(2))
};

struct AperturaEc2 {
    bool senzaFerri = false;  // no stretched bar: no width can be worked
    double hcEff = 0;         // 7.3.2(3): min(2.5 (h - d), (h - x)/3, h/2)
    double areaEff = 0;       // Ac,eff
    double areaFerri = 0;     // As within Ac,eff
    double diametro = 0;      // phi_eq (eq. 7.12), cm
    double interasse = 0;     // spacing of those bars, 0 with a single bar
    double rho = 0;           // rho_p,eff = As / Ac,eff (eq. 7.10)
    double k2 = 0;            // 0.5 bending, 1 pure tension, (e1 + e2)/(2 e1) between
    double hMenoX = 0;        // h - x
    bool spaziati = false;    // spacing above 5 (c + phi/2): sr,max = 1.3 (h - x) (eq. 7.14)
    bool fuoriZona = false;   // stretched bars, none within Ac,eff: sr,max = 1.3 (h - x) too
    double srMax = 0;         // eq. 7.11 or 7.14, cm
    double sigmaS = 0;        // the largest bar tension, negative
    double alfaE = 0;
    double deltaEps = 0;      // eps_sm - eps_cm (eq. 7.9)
    double wk = 0;            // mm (eq. 7.8)
};

// The area of the part of a closed outline (first vertex repeated last) below the level y.
double areaSottoLivello(const std::vector<double>& x, const std::vector<double>& y, double livello);

AperturaEc2 aperturaFessuraEc2(const SezioneFessurata& s, const ParametriFessureEc2& p);
