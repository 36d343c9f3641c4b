#include "footing/armatura_punzonamento.h"

#include "footing/risul_quz.h"
#include "foundation/vettori.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;
const double alfaPiegati = pi / 4;
// Bounds the bars of a direction in one row, whatever spacing is asked.
constexpr int barreFilaMassime = 1000;

// Values of one round of the bar layout.
struct Disposizione {
    double aswMin = 0;
    double diam[2] = {};
    int barre[2] = {};
    double st = 0;
};

// EN 1992-1-1 eq. 6.52 solved for the area of one row at perimeter r, with the rows laid:
// Asw = (vEd - 0.75 vRd,c) u d / (1.5 (d/sr) fywd,ef sin alpha); 0 where vEd is within
// what the concrete carries.
double aswEq652(const DatiPerimPunz& b, const RisulPunz& r)
{
    const double v = calcestruzzoConArmatura(b.normativa) ? r.vEdTens - 0.75 * r.resistenza : r.vEdTens;
    return std::max(0.0, v) * r.u * b.d / (std::sin(b.alfa) * 1.5 * b.rappDSr * b.fywdEf);
}

double diametroScelto(const double* diametri, double minimo)
{
    double scelto = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 6; ++i)
        if (diametri[i] > minimo)
            scelto = std::min(scelto, diametri[i]);
    return std::isfinite(scelto) ? scelto : massimoVettore(diametri, 6);
}

// Bars per row split between the two directions: n rounded up to an even count.
void ripartisciBarre(const DatiArmaturaPunz& a, int n, double cx, double cy, int barre[2])
{
    int meta = n / 2;
    const int lati[2] = {a.latiX, a.latiY};
    if (meta % 2 == 1) {
        bool xMaggiore = cx >= cy;
        barre[xMaggiore ? 0 : 1] = meta / 2 + 1;
        barre[xMaggiore ? 1 : 0] = meta - meta / 2 - 1;
        for (int i = 0; i < 2; ++i)
            if (lati[i] < 2)
                barre[i] *= 2;
    } else {
        for (int i = 0; i < 2; ++i)
            barre[i] = lati[i] == 2 ? meta / 2 : meta;
    }
    for (int i = 0; i < 2; ++i)
        barre[i] = std::max(barre[i], 2);
}

Disposizione giro(const DatiArmaturaPunz& a, double d, double asw, double sr, double st,
                  double cx, double cy)
{
    Disposizione r;
    // EN 1992-1-1 eq. 9.11: one bar's minimum area for the spacings sr, st.
    const double perPasso = 0.08 * std::sqrt(a.fck) * sr /
                            ((std::cos(alfaPiegati) + 1.5 * std::sin(alfaPiegati)) * a.fyk);
    r.aswMin = perPasso * st;
    double d0 = diametroScelto(a.diametri, std::sqrt(4 * r.aswMin / pi));
    for (int i = 0; i < 2; ++i)
        r.diam[i] = a.progetto || a.diamEntrati[i] == 0 ? d0 : a.diamEntrati[i];
    if (!(r.diam[0] > 0))
        return r;
    double n = asw / (pi * r.diam[0] * r.diam[0] / 4);
    ripartisciBarre(a, 2 * static_cast<int>(std::ceil(n / 2)), cx, cy, r.barre);
    const double lato[2] = {cx, cy};
    // EN 1992-1-1 9.4.3(2): st <= 1.5 d within the basic control perimeter, where the first
    // row always lies. A design whose largest diameter offered is below eq. 9.11's minimum
    // for that spacing lays its bars closer, until that diameter is the minimum's: the
    // minimum area of one bar falls with st.
    double passoMassimo = 1.5 * d;
    if (a.progetto && perPasso > 0)
        passoMassimo = std::min(passoMassimo, pi * d0 * d0 / 4 / perPasso);
    for (int i = 0; i < 2; ++i) {
        // Three bars or fewer stay within the column less the covers; more spread over the
        // column plus 0.2 d each side. A row has as many bars as keep them so close.
        auto lunghezza = [&](int n) { return n <= 3 ? lato[i] - 2 * a.copriferro : 0.4 * d + lato[i]; };
        while (lunghezza(r.barre[i]) / (r.barre[i] - 1) > passoMassimo && r.barre[i] < barreFilaMassime)
            ++r.barre[i];
        r.st = std::max(r.st, lunghezza(r.barre[i]) / (r.barre[i] - 1));
    }
    return r;
}

// u_out (EN 1992-1-1 6.4.5(4), eq. 6.54: u_out = beta VEd / (vRd,c d)) is the farther of
// the perimeter where vEd with its own beta falls to vRd,c and the one where it falls so
// with the beta given on every perimeter (the larger of the critical perimeter's and the
// basic perimeter u1's): a perimeter farther out takes a smaller beta of its own, and the
// rows would stop short of what eq. 6.54 asks. The block is left on the perimeter kept;
// 0 when either search finds bars needed out to the base's edge (the block on that one).
int uOutPiuLontano(DatiPerimPunz& b, double aCrit, double aMax, double beta)
{
    b.calcolaBeta = 1;
    if (!cercaPerimetroUout(b, aCrit, aMax))
        return 0;
    const RisulPunz proprio = b.perimetro;
    b.calcolaBeta = 0;
    b.betaDato = beta;
    const int esito = cercaPerimetroUout(b, aCrit, aMax);
    if (esito && proprio.aSuD > b.perimetro.aSuD)
        b.perimetro = proprio;
    b.calcolaBeta = 1;
    return esito;
}
} // namespace

FilePunz filePunzonamento(double d, double copriferro, double aOut)
{
    // EN 1992-1-1 9.4.3(1): the first row within 0.5 d of the column, rows at most 0.75 d
    // apart; 6.4.5(4): the outer row no farther than k d = 1.5 d inside u_out.
    FilePunz f;
    double L = aOut - 1.5 * d, s0 = 0.5 * d, x = d - copriferro;
    if (s0 + x >= L)
        return f;
    f.nFile = 2;
    while ((f.nFile - 1) * 0.75 * d + s0 + x <= L)
        ++f.nFile;
    f.rappDSr = d / ((L - s0 - x) / (f.nFile - 1));
    return f;
}

double vRdMaxPunzonamento(double fck, double fcd)
{
    // nu = 0.6 (1 - fck/250) (eq. 6.6N) drops below 0.5 above C40/50; 0.5 stays where it
    // is the smaller.
    double nu = std::min(0.5, 0.6 * (1 - fck / 250));
    return 0.4 * nu * fcd;
}

double fywdEfficace(double d, double fywd)
{
    // EN 1992-1-1 6.4.5(1), under eq. 6.52: fywd,ef = 250 + 0.25 d <= fywd (MPa, d in mm).
    return std::min(250 + 0.25 * d, fywd);
}

int disponiBarrePunz(const DatiArmaturaPunz& a, double d, double asw, double sr, int nFile,
                     double cx, double cy, RisulQuz& comb)
{
    double st = 1.5 * d;
    Disposizione r;
    for (int i = 0; i < 10; ++i) {
        r = giro(a, d, asw, sr, st, cx, cy);
        if (!(r.diam[0] > 0))
            return 2;
        if (!(r.st < st))
            break;
        st = r.st;
    }
    comb.aswMin = r.aswMin;
    comb.srPunz = sr;
    comb.stPunz = r.st;
    RisulDir* dir[2] = {&comb.risulDirX, &comb.risulDirY};
    const int lati[2] = {a.latiX, a.latiY};
    for (int i = 0; i < 2; ++i) {
        dir[i]->diamPunzonamento = r.diam[i];
        dir[i]->numPunzonamento = r.barre[i];
        dir[i]->latiPunz = lati[i];
        dir[i]->totPunzonamento = nFile * r.barre[i];
    }
    return 1;
}

int verificaPerimetri(DatiPerimPunz& b, double aMax, double fcd, double fywd,
                      const DatiArmaturaPunz& arm, RisulQuz& risul, RisulQuz& comb)
{
    b.calcolaBeta = 1;
    b.modoU0 = 0;
    if (!cercaPerimetroCritico(b, aMax))
        return 2;
    // The search left the critical perimeter in the block, the last it evaluated: the same
    // evaluation again records the readings of its beta, which the searches leave out.
    b.registraLetture = true;
    rapportoPerimetro(b.perimetro.aSuD, b);
    b.registraLetture = false;
    comb.punzU.copiaValori(b.perimetro);
    double aCrit = b.perimetro.aSuD;

    double vRdMax = risul.vRdMaxPunz = vRdMaxPunzonamento(arm.fck, fcd);
    // Along the column vEd = beta VEd / (u0 d) (EN 1992-1-1 6.4.5(3)) with the beta of 6.4.3:
    // eq. 6.39 on the basic perimeter u1 (6.4.3(4)-(5) at an edge or corner) and the
    // column's MEd / VEd. Neither the critical perimeter's beta (its reduced action can be
    // a small part of VEd under partial contact) nor one worked on u0's own outline.
    RisulPunz u1;
    if (!perimetroBetaU0(aMax, b, u1))
        return 2;
    b.calcolaBeta = 0;
    b.betaDato = u1.beta;
    b.modoU0 = 1;
    b.perimetro.aSuD = 0;
    if (!valutaPerimetro(0, b))
        return 2;
    // u0 keeps what its beta was worked from: u1's length, u1*, centroid, k and W, and the
    // readings of it.
    b.perimetro.letture = u1.letture;
    b.perimetro.k12 = u1.k12;
    b.perimetro.w12 = u1.w12;
    b.perimetro.uBeta = u1.u;
    b.perimetro.uRidotto = u1.uRidotto;
    b.perimetro.baricentro = u1.baricentro;
    b.perimetro.resistenza = vRdMax;
    b.perimetro.rapporto = b.perimetro.vEdTens / vRdMax;
    comb.punzU0.copiaValori(b.perimetro);
    if (b.perimetro.vEdTens > vRdMax) {
        risul.spessoreInsuffPunz = 1;
        return 2;
    }
    // Every combination that needs bars finds its own u_out, whatever the ones before it
    // found along the column: the envelope must not depend on their order.
    if (comb.punzU.rapporto <= 1)
        return 0;

    b.modoU0 = 0;
    // Bars are needed: without a perimeter where they stop no layout can be made. The
    // combination keeps as its u_out the farthest perimeter within the base, where they are
    // still needed: the envelope keeps the farthest u_out of all, so a combination that
    // needs bars beyond the base fails the check whatever u_out the others found.
    if (!uOutPiuLontano(b, aCrit, aMax, std::max(comb.punzU.beta, u1.beta))) {
        comb.punzUout.copiaValori(b.perimetro);
        return 2;
    }
    // From here each perimeter is checked with its own beta, as the critical one was: the
    // bars a perimeter needs are those of its own vEd (EN 1992-1-1 eq. 6.52 with the vEd of
    // eq. 6.38 on that perimeter). The basic perimeter's beta, which u0 takes, can be the
    // smaller: with it the rows fell short of the critical perimeter's demand, or were not
    // laid at all.
    b.calcolaBeta = 1;
    comb.punzUout.copiaValori(b.perimetro);
    FilePunz f = filePunzonamento(b.d, arm.copriferro, b.perimetro.aSuD * b.d);
    b.fywdEf = fywdEfficace(b.d, fywd);
    b.rappDSr = f.rappDSr;
    b.alfa = alfaPiegati;
    cercaInizioArmatura(b, aCrit);
    double asw = 0;
    if (!cercaAswMassima(b, aCrit, asw))
        return 2;
    RisulPunz uAsw = b.perimetro;
    auto piuGrande = [&](double richiesta) {
        if (richiesta > asw) {
            asw = richiesta;
            uAsw = b.perimetro;
        }
    };
    // The critical perimeter asks for bars: a row carries at least what it needs, wherever
    // the search between the start of the bars and it came to rest.
    piuGrande(-aswPerimetro(aCrit, b));
    // Nor less than the same searches ask with the critical perimeter's beta on every
    // perimeter, or than eq. 6.52 asks at the basic perimeter u1 with its own beta (EN
    // 1992-1-1 6.4.5(1)): a perimeter farther out takes a smaller beta of its own.
    b.calcolaBeta = 0;
    b.betaDato = comb.punzU.beta;
    cercaInizioArmatura(b, aCrit);
    double aswRegola = 0;
    if (cercaAswMassima(b, aCrit, aswRegola))
        piuGrande(aswRegola);
    b.betaDato = u1.beta;
    if (valutaPerimetro(u1.aSuD * b.d, b)) {
        b.perimetro.aSuD = u1.aSuD;
        piuGrande(aswEq652(b, b.perimetro));
    }
    b.calcolaBeta = 1;
    comb.aswTrovata = asw;
    comb.punzUAsw.copiaValori(uAsw);
    comb.aswFila = asw;
    comb.nFilePunz = f.nFile;
    comb.angoloPunz = 45;
    comb.aswTotale = f.nFile * asw;
    comb.fywdEff = b.fywdEf;
    comb.latiPilastroPunz = {arm.latoX, arm.latoY};
    return disponiBarrePunz(arm, b.d, asw, b.d / f.rappDSr, f.nFile, arm.latoX, arm.latoY, comb);
}
