// The moments the domain adds to a combination on request: the shift of the bending
// moment by the shear (the truss model of the shear reinforcement) and the minimum
// eccentricity of the axial force of a column.
#include "section_engine/calc_sl.h"

#include "data/dati_soll.h"
#include "foundation/normativa.h"
#include "section_engine/geometria_sezione.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using std::numbers::pi;

namespace {
double segno(double v) { return std::fabs(v) <= 1e-9 ? 1 : (v > 0 ? 1 : -1); }
}

// Top fibre to the lowest bar with the section turned by the angle.
double CalcSl::altezzaUtileDirezione(double angolo)
{
    const SezioneRuotata s = ruotata(angolo);
    return s.yMax - s.yMinFerri;
}

// NTC 2008 4.1.2.1.3.3 (a1 = 0.9 d (cot theta - cot alpha) / 2) and D.M. 1996 4.2.2.3.2
// (a1 = 0.9 d (1 - cot alpha), at least 0.2 d). Stirrups are taken upright when the
// section has none.
void CalcSl::traslazioneMomenti(double tx, double ty, double cotTheta, double* mx, double* my)
{
    double cotA = 0, sinA = 0, cotB = 0, sinB = 0;
    if (opz.conStaffe)
        angoliArmTaglio(&cotA, &sinA, &cotB, &sinB);
    auto braccio = [&](double d) {
        if (opz.codiceNormativa == normativa::ntc2018)
            return std::max(0.9 * d * cotTheta / 2, 0.0);
        if (opz.codiceNormativa == normativa::ntc2008)
            return std::max(0.9 * d * (cotTheta - cotA) / 2, 0.0);
        return std::max(0.9 * d * (1 - cotA), 0.2 * d);
    };
    const double traslazioneX =
        segno(*mx) * std::fabs(ty) * braccio(altezzaUtileDirezione(sezione.alfa));
    const double traslazioneY =
        segno(*my) * std::fabs(tx) * braccio(altezzaUtileDirezione(sezione.alfa + pi / 2));
    *mx += traslazioneX;
    *my += traslazioneY;
}

void CalcSl::applicaEccMinima(double n, double tx, double ty, double* mx, double* my) const
{
    const RisulSez2& r = *risul;
    double e1 = r.eccMinima1, e2 = r.eccMinima2, w = std::fabs(n);
    auto alza = [w](double m, double e) {
        double minimo = segno(m) * e * w;
        return std::fabs(minimo) > std::fabs(m) ? minimo : m;
    };
    double ax = std::fabs(*mx), ay = std::fabs(*my);
    if (ax < 1 && ay > 1) {
        *my = alza(*my, e2);
        *mx = segno(*mx) * e1 * w;
    } else if (ax > 1 && ay < 1) {
        *mx = alza(*mx, e1);
        *my = segno(*my) * e2 * w;
    } else if (ax >= 1 || ay >= 1) {
        *mx = alza(*mx, e1);
        *my = alza(*my, e2);
    } else if (std::fabs(tx) < 1 && std::fabs(ty) > 1) {
        *mx = segno(ty) * e1 * w;
        *my = e2 * w;
    } else if (std::fabs(tx) > 1 && std::fabs(ty) < 1) {
        *my = segno(tx) * e2 * w;
        *mx = e1 * w;
    } else {
        *mx = e1 * w;
        *my = e2 * w;
    }
}

// The additions of the domain, for the codes of the Italian family only.
void CalcSl::momentiAggiunti(const AzioniDominio& a, double* mx, double* my)
{
    if (normativa::esteraDa70(opz.codiceNormativa))
        return;
    double n = a.n, tx = a.tx, ty = a.ty;
    if (opzSl.modoDominio2 && (opz.modoStaffe != ModoStaffe::sismiche || std::hypot(*mx, *my) <= 1000) &&
        (std::fabs(tx) >= 1 || std::fabs(ty) >= 1))
        traslazioneMomenti(tx, ty, a.cotTheta, mx, my);
    if (opzSl.modoDominio && n < 1 && opz.tipoElemento == TipoElemento::pilastro)
        applicaEccMinima(n, tx, ty, mx, my);
}
