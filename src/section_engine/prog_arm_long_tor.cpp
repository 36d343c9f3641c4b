// Spacing of the bars along the perimeter, side by side, with the limits of column bars
// and of the longitudinal torsion bars; and the direction of the neutral axis.
#include "section_engine/calc_comm.h"
#include "section_engine/vettori_sezione.h"


#include <cmath>
#include <numbers>

// Walks the outline moved inwards by the cover plus half the first diameter (mm to cm). Without
// bars it sets tipo 3 and returns 1. With controllo, the first side whose spacing exceeds passoMax
// sets tipo 2 and ends the walk, so area then holds only the bars met so far. A walk that reaches
// the end returns 0, with lato on the widest spacing, the later side on a tie.
int CalcComm::progArmLongTor(bool controllo, double passoMax, int* tipo, int* lato, double* area)
{
    const int nf = numeroFerri();
    if (nf < 1) {
        *tipo = 3;
        return 1;
    }
    *area = 0;
    const double primo = opz.diametri && opz.nDiametri > 0 ? opz.diametri[0] : 0;
    calcVerticiInterni(opz.copriferro + 0.05 * primo, false);
    std::vector<bool> contato(nf, false);
    double passoTrovato = 0;
    for (int i = 0; i < nLati && i + 1 <= nVerticiInterni; ++i) {
        const Punto2D A = puntiInterni[i], B = puntiInterni[i + 1];
        int latoSeg = i + 2 > nLati ? i + 2 - nLati : i + 2;
        const double L = lunghezza(A, B);
        if (L == 0)
            diagnostiche.erroreInterno("Atan(0//0) CalcComm::progArmLongTor()");
        const double phi = std::atan2(B.y - A.y, B.x - A.x);
        const double a = A.y - B.y, b = B.x - A.x, c = B.y * A.x - A.y * B.x;
        const double mod = std::hypot(a, b);
        int j = 0;
        for (int k = 0; k < nf; ++k) {
            const Punto2D& p = *coordFerri[k];
            double t = (p.x - A.x) * std::cos(phi) + (p.y - A.y) * std::sin(phi);
            double d = mod == 0 ? 1 : std::fabs(a * p.x + b * p.y + c) / mod;
            // A bar belongs to a side when it projects onto it, with 0.5 cm to spare at each end,
            // and lies close to its line. A corner bar can therefore count in j for both sides it
            // joins.
            if (t > -0.5 && t < L + 0.5 && d < opz.copriferro + 0.1) {
                ++j;
                if (!contato[k]) {   // a corner bar counts once for the whole section
                    contato[k] = true;
                    *area += areeFerri[k];
                }
            }
        }
        // Three bars on a 50 cm side leave two gaps of 25 cm; with one bar or none the whole side
        // is the gap.
        double passo = j > 1 ? L / (j - 1) : L;
        if (passo >= passoTrovato) {
            passoTrovato = passo;
            *lato = latoSeg;
        }
        if (controllo && passo > passoMax) {
            *tipo = 2;
            return latoSeg;
        }
    }
    return 0;
}

int CalcComm::progArmLongTorMax30(int* tipo)
{
    int lato = 0;
    double area = 0;
    // The extra 0.1 cm lets a spacing of exactly 25 or 30 cm pass despite rounding.
    return progArmLongTor(true, opz.zonaSismica ? 25.1 : 30.1, tipo, &lato, &area);
}

int CalcComm::progArmLongTorMax35(double areaRichiesta, int* tipo)
{
    int lato = 0;
    double area = 0;
    if (int r = progArmLongTor(true, 35.1, tipo, &lato, &area); r != 0)
        return r;
    // The area is complete only once no side has failed on spacing, hence this order.
    if (area < areaRichiesta) {
        *tipo = 1;
        return lato;
    }
    return 0;
}

double CalcComm::angoloAsseNeutro(int cmb, double a, double b) const
{
    if (cmb == 0 || (a == 0 && b == 0))
        return 0;
    // The axis is square to (a, b): a = 0 with b > 0 gives 0, b = 0 with a > 0 gives -pi/2.
    return std::atan2(b, a) - std::numbers::pi / 2;
}
