#include "output/righe_punzonamento.h"

#include "footing/perimetro_punzonamento.h"
#include "footing/risul_punz.h"
#include "footing/valuta_perimetro.h"
#include "output/file_rtf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

using namespace verifica;

namespace {

// Whether beta took a term along direction i (with a k of its own: a column off its edges
// keeps W also where only the inner reading takes one).
bool usato(const RisulPunz& p, int i) { return p.k12[i] != -1 && p.w12[i] != -1; }

// The moments a reading of beta of the column's class posizione takes (momentiBeta) on the
// printed perimeter: the column's own and the action times its offset from the centroid.
std::array<double, 2> momentiStampati(const BetaStampato& b, int posizione)
{
    const RisulPunz& p = b.p;
    return momentiBeta(posizione, -p.baricentro[0], -p.baricentro[1], p.mEd[0], p.mEd[1], b.azioneN);
}

// k M u / (V W) of eq. 6.39 along direction i, as beta took it; 0 where it took none.
double termine(const BetaStampato& b, const std::array<double, 2>& M, int i)
{
    const RisulPunz& p = b.p;
    if (!usato(p, i) || !(p.w12[i] > 0) || !(b.azioneN != 0))
        return 0;
    return std::fabs(p.k12[i] * M[i] * b.lunghezza / (b.azioneN * p.w12[i]));
}

// "k1*M1*u/(VEd rid*W1)" of direction i.
std::string testoTermine(const BetaStampato& b, int i)
{
    const int n = i + 1;
    return formatta("k%d*M%d*%s/(%s*W%d)", n, n, b.u, b.azione, n);
}

// The formula of beta the column's position gives, with the terms it took.
std::string formula(const BetaStampato& b)
{
    const RisulPunz& p = b.p;
    std::string t[2];
    for (int i = 0; i < 2; ++i)
        if (usato(p, i))
            t[i] = "+" + testoTermine(b, i);
    const std::string rapporto = formatta("%s/%s*", b.u, b.u);
    switch (p.posizione) {
    case pilastroInterno: return "1" + t[0] + t[1];
    case pilastroBordo:
        return (usato(p, 0) ? "max[" + rapporto + "; 1" + t[0] + "]" : rapporto) + t[1];
    case pilastroAngolo:
        return usato(p, 0) || usato(p, 1) ? "max[" + rapporto + "; 1" + t[0] + t[1] + "]" : rapporto;
    default: return "1";
    }
}

// The edge or corner column's beta as its formula gives it from the stored k, W, u, u*
// and the moments.
double betaBordo(const BetaStampato& b, const std::array<double, 2>& M)
{
    const RisulPunz& p = b.p;
    const double rapporto = b.ridotto > 0 ? b.lunghezza / b.ridotto : 1;
    if (p.posizione == pilastroBordo)
        return (usato(p, 0) ? std::max(rapporto, 1 + termine(b, M, 0)) : rapporto) + termine(b, M, 1);
    return usato(p, 0) || usato(p, 1) ? std::max(rapporto, 1 + termine(b, M, 0) + termine(b, M, 1)) : rapporto;
}

// The column's offset from the centroid along direction i, the column's moment and the
// moment about the centroid they make, with the sense eq. 6.39 takes it in.
void scriviMomento(FileRtf* doc, const BetaStampato& b, const std::array<double, 2>& M, int i,
                   const Forze& fr)
{
    const RisulPunz& p = b.p;
    // The check's frame has its origin on the column: the column stands at minus the
    // centroid from it. Along c1 the eccentricity is along y, made by Mx; along c2 along
    // x, made by My (a load displaced by (My, -Mx) / N).
    const bool bordo = p.posizione == pilastroBordo || p.posizione == pilastroAngolo;
    const bool fuori = bordo && (i == 0 || p.posizione == pilastroAngolo);
    const double g = p.baricentro[i == 0 ? 1 : 0];
    // An offset below a micrometre is none (as beta takes it), printed without a sign.
    const double e = std::fabs(g) > 1e-3 ? (fuori ? g : -g) : 0.0;
    const int n = i + 1;
    const char* m = i == 0 ? "Mx" : "My";
    const double mEd = p.mEd[i];
    std::string somma;
    if (fuori)
        somma = formatta("%s*e%d%s%s", b.azione, n, i == 0 ? "+" : "-", m);
    else
        somma = formatta("|%s*e%d%s%s|", b.azione, n, i == 0 ? "-" : "+", m);
    const std::string verso = fuori ? ", verso il bordo," : "";
    std::string testo = formatta("%se%d=%.1f mm%s scostamento del pilastro dal baricentro di %s lungo c%d; %s=%.1f %smm; "
                                 "M%d=%s=%.1f %smm",
                                 b.rientro, n, e, verso.c_str(), b.u, n, m, fr.daN(mEd), fr.u, n, somma, fr.daN(M[i]), fr.u);
    if (fuori && !usato(p, i))
        testo += formatta(" <= 0: momento verso l'interno, nel ¥b il rapporto %s/%s*;", b.u, b.u);
    else
        testo += formatta(": momento rispetto al baricentro di %s;", b.u);
    doc->scriviParagrafo(1, testo);
}

// A circular inner column whose perimeter the base does not cut: EN 1992-1-1 eq. 6.42 with
// the perimeter at a, e the resultant of the moments over the action.
void scriviBetaCircolare(FileRtf* doc, const BetaStampato& b, const Forze& fr)
{
    const RisulPunz& p = b.p;
    const std::array<double, 2> M = momentiStampati(b, p.posizione);
    const double e = b.azioneN != 0 ? std::hypot(M[0], M[1]) / b.azioneN : 0;
    doc->scriviParagrafo(1, "%s¥b=1+0.6*¥p*e/(D+2a)=%.4f: pilastro circolare, perimetro %s intero (EN 1992-1-1 eq. 6.42); "
                            "coefficiente di amplificazione per eccentricità di carico nel perimetro %s;",
                         b.rientro, p.beta, b.u, b.u);
    doc->scriviParagrafo(1, "%sMx=%.1f, My=%.1f %smm; e=sqrt(Mx²+My²)/%s=%.1f mm; D=%.1f mm, a=%.1f mm;", b.rientro,
                         fr.daN(M[0]), fr.daN(M[1]), fr.u, b.azione, e, b.diametro, b.a);
}

// The terms k M u / (V W) of eq. 6.39 of one reading of beta, as its formula names them
// ("+k1_i*|M1|*u/(VEd rid*W1)"), with their values and units, the sides each k of Table
// 6.1 comes from, and their values. M the moment each axis takes (none below 1e-4 N·mm,
// as beta takes it), modulo whether the formula names it |M| (taken either way) or M (only
// outwards), pedice the readings' k ("i", "b"), meta whether Table 6.1 takes c1/2c2 (an
// edge column's k) for c1/c2. False when a W or a side it needs is not known.
struct Termini {
    std::string simboli[2], valori[2], fattori;
    double t[2] = {0, 0};
};
bool termini(const BetaStampato& b, const Forze& fr, const std::array<double, 2>& M, const bool modulo[2],
             const char* pedice, bool meta, Termini& out)
{
    const RisulPunz& p = b.p;
    for (int i = 0; i < 2; ++i) {
        if (!(M[i] > 1e-4))
            continue;
        const double c1 = i == 0 ? b.cy : b.cx, c2 = i == 0 ? b.cx : b.cy;
        if (!(p.w12[i] > 0) || !(c1 > 0) || !(c2 > 0))
            return false;
        const double k = fattoreKPunz(meta ? 0.5 * c1 : c1, c2, 1);
        const int n = i + 1;
        out.simboli[i] = formatta(modulo[i] ? "+k%d_%s*|M%d|*%s/(%s*W%d)" : "+k%d_%s*M%d*%s/(%s*W%d)", n, pedice, n,
                                  b.u, b.azione, n);
        out.valori[i] = formatta("+%.6g*%.1f %smm*%.2f mm/(%.2f %s*%.0f mm²)", k, fr.daN(M[i]), fr.u, b.lunghezza,
                                 fr.daN(b.azioneN), fr.u, p.w12[i]);
        out.fattori += meta ? formatta(", k%d_%s di c%d/(2c%d)=%.1f/%.1f mm", n, pedice, n, 3 - n, c1, 2 * c2)
                            : formatta(", k%d_%s di c%d/c%d=%.1f/%.1f mm", n, pedice, n, 3 - n, c1, c2);
        out.t[i] = k * M[i] * b.lunghezza / (b.azioneN * p.w12[i]);
    }
    return true;
}

// The inner column's beta on the same perimeter, which a column off its edges weighs
// against the edge reading (EN 1992-1-1 6.4.3(3)): eq. 6.39 with the load's eccentricity
// about the perimeter's centroid taken either way, k of Table 6.1 on the column's own
// sides (the edge column's halves c1) and the perimeter's W; eq. 6.42 for a circular column
// whose perimeter the base leaves whole. Its formula, the formula with its values and the
// value (into valore); empty when a W or the column's sides it needs are not known.
std::string testoBetaInterno(const BetaStampato& b, const Forze& fr, double& valore)
{
    const std::array<double, 2> M = momentiStampati(b, pilastroInterno);
    if (!(b.azioneN > 0))
        return "";
    if (b.cerchioIntero) {
        const double e = std::hypot(M[0], M[1]) / b.azioneN;
        valore = 1 + 0.6 * std::numbers::pi * e / (b.diametro + 2 * b.a);
        return formatta("¥b_i=1+0.6*¥p*e/(D+2a)=1+0.6*¥p*%.3f/(%.1f+2*%.1f)=%.4f, e=sqrt(M1²+M2²)/%s: eq. 6.42, pilastro "
                        "circolare e perimetro %s intero, con l'eccentricità del carico rispetto al suo baricentro "
                        "(EN 1992-1-1 6.4.3(3))",
                        e, b.diametro, b.a, valore, b.azione, b.u);
    }
    const bool modulo[2] = {true, true};
    Termini t;
    if (!termini(b, fr, M, modulo, "i", false, t))
        return "";
    valore = 1 + t.t[0] + t.t[1];
    if (t.simboli[0].empty() && t.simboli[1].empty())
        return formatta("¥b_i=1.0000: nessuna eccentricità del carico rispetto al baricentro di %s (EN 1992-1-1 6.4.3(3))",
                        b.u);
    return formatta("¥b_i=1%s%s=1%s%s=%.4f: eq. 6.39 con l'eccentricità del carico rispetto al baricentro di %s, "
                    "scostamento del pilastro e momento con il loro segno (EN 1992-1-1 6.4.3(3))%s (Tab. 6.1)",
                    t.simboli[0], t.simboli[1], t.valori[0], t.valori[1], valore, b.u, t.fattori);
}

// The edge column's beta that a corner column off its edges weighs where it leaves the edge
// across c(2 - j) and keeps the one across c(j + 1) (EN 1992-1-1 6.4.3(4)): the eccentricity
// across that edge towards it by eq. 6.39 (k of c1/2c2), towards the inside u/u*, the
// larger, and the one along the edge by its own term either way; u and u* the perimeter's.
// Its formula, the formula with its values and the value (into valore); empty when a W or
// the column's sides it needs are not known.
std::string testoBetaBordo(const BetaStampato& b, const Forze& fr, int j, double& valore)
{
    if (!(b.azioneN > 0) || !(b.ridotto > 0))
        return "";
    const std::array<double, 2> fuori = momentiStampati(b, pilastroAngolo),
                                ovunque = momentiStampati(b, pilastroInterno);
    std::array<double, 2> M = ovunque;
    M[j] = fuori[j];
    const bool modulo[2] = {j != 0, j != 1};
    Termini t;
    if (!termini(b, fr, M, modulo, "b", true, t))
        return "";
    const double rapporto = b.lunghezza / b.ridotto;
    const std::string rs = formatta("%s/%s*", b.u, b.u), rv = formatta("%.2f mm/%.2f mm", b.lunghezza, b.ridotto);
    const bool verso = !t.simboli[j].empty();
    const std::string simboli = (verso ? "max[" + rs + "; 1" + t.simboli[j] + "]" : rs) + t.simboli[1 - j],
                      valori = (verso ? "max[" + rv + "; 1" + t.valori[j] + "]" : rv) + t.valori[1 - j];
    valore = (verso ? std::max(rapporto, 1 + t.t[j]) : rapporto) + t.t[1 - j];
    return formatta("¥b_b%d=%s=%s=%.4f: pilastro di bordo sul solo bordo perpendicolare a c%d (EN 1992-1-1 6.4.3(4)), "
                    "eq. 6.39 per l'eccentricità verso il bordo, %s verso l'interno%s (Tab. 6.1)",
                    j + 1, simboli, valori, valore, j + 1, rs, t.fattori);
}

// The reduced perimeter of a column off its edges is the program's reading: EN 1992-1-1
// Fig. 6.20 gives u* of a column on its edges only.
void scriviRidottoDelProgramma(FileRtf* doc, const BetaStampato& b)
{
    doc->scriviParagrafo(1, "%s%s*: lettura del programma per il pilastro staccato dai bordi, il taglio di EN 1992-1-1 Fig. 6.20 "
                            "(a min(1.5d; c/2) dalla faccia interna) spostato verso ciascun bordo di w della sua distanza, fino "
                            "al bordo al limite dei bordi vicini; ¥b non scende sotto %s/%s*, la lettura di 6.4.3(4), (5) per "
                            "un'eccentricità verso l'interno;",
                         b.rientro, b.u, b.u, b.u);
}

// A corner column off its edges: beta weighs the corner reading, the edge reading of each
// edge the column keeps and the inner one, linear in each edge's weight; only the readings
// whose weight is not 0. Each with its formula and values, the weights with their gaps and
// limits.
void scriviBetaAngoloStaccato(FileRtf* doc, const BetaStampato& b, const std::array<double, 2>& M,
                              const Forze& fr)
{
    const RisulPunz& p = b.p;
    const double w1 = b.pesi[0], w2 = b.pesi[1];
    struct Lettura {
        double peso;
        const char* simbolo;
        std::string testo;
        double valore = NAN;
    };
    Lettura l[4] = {{(1 - w1) * (1 - w2), "(1-w1)*(1-w2)*¥b_a", ""},
                    {(1 - w1) * w2, "(1-w1)*w2*¥b_b1", ""},
                    {w1 * (1 - w2), "w1*(1-w2)*¥b_b2", ""},
                    {w1 * w2, "w1*w2*¥b_i", ""}};
    l[0].valore = betaBordo(b, M);
    l[0].testo = formatta("¥b_a=%s=%.4f: pilastro d'angolo (EN 1992-1-1 6.4.3(5))", formula(b), l[0].valore);
    l[1].testo = testoBetaBordo(b, fr, 0, l[1].valore);
    l[2].testo = testoBetaBordo(b, fr, 1, l[2].valore);
    l[3].testo = testoBetaInterno(b, fr, l[3].valore);
    std::string somma;
    for (const Lettura& x : l)
        if (x.peso > 0)
            somma += (somma.empty() ? "" : "+") + std::string(x.simbolo);
    doc->scriviParagrafo(1, "%s¥b=max[%s; %s/%s*]=%.4f: coefficiente di amplificazione per eccentricità di carico nel perimetro %s;",
                         b.rientro, somma, b.u, b.u, p.beta, b.u);
    doc->scriviParagrafo(1, "%sw1=%s=%.4f, w2=%s=%.4f: pilastro staccato dai bordi dell'angolo (w1 dal bordo perpendicolare "
                            "a c1, w2 da quello perpendicolare a c2); per ciascun bordo ¥b va da quello con il bordo a quello "
                            "senza: dal pilastro d'angolo (¥b_a, EN 1992-1-1 6.4.3(5)) al pilastro di bordo sul bordo che resta "
                            "(¥b_b1, ¥b_b2, 6.4.3(4)) e al pilastro interno (¥b_i) al limite dei due bordi vicini;",
                         b.rientro, b.pesiFormula[0], w1, b.pesiFormula[1], w2);
    scriviRidottoDelProgramma(doc, b);
    for (Lettura& x : l) {
        if (!(x.peso > 0))
            continue;
        // Not known (no W or sides): the value beta leaves it, the others as printed.
        if (x.testo.empty()) {
            double resto = p.beta;
            for (const Lettura& y : l)
                if (&y != &x && y.peso > 0)
                    resto -= y.peso * y.valore;
            x.valore = resto / x.peso;
            x.testo = formatta("%s=%.4f", std::string(x.simbolo).substr(std::string(x.simbolo).rfind('*') + 1),
                               x.valore);
        }
        doc->scriviParagrafo(1, "%s%s;", b.rientro, x.testo);
    }
}

}  // namespace

void scriviBetaPunzonamento(FileRtf* doc, const BetaStampato& b, const Forze& fr)
{
    const RisulPunz& p = b.p;
    const bool bordo = p.posizione == pilastroBordo || p.posizione == pilastroAngolo;
    if (p.posizione == pilastroDueBordiOpposti || p.posizione == pilastroTreBordi) {
        doc->scriviParagrafo(1, "%s¥b=%.4f: pilastro tra due bordi opposti o su tre bordi, nessuna eccentricità verso un bordo "
                                "libero; coefficiente di amplificazione per eccentricità di carico nel perimetro %s;",
                             b.rientro, p.beta, b.u);
        return;
    }
    if (p.posizione == pilastroInterno && !usato(p, 0) && !usato(p, 1) && p.beta != 1) {
        scriviBetaCircolare(doc, b, fr);
        return;
    }
    const bool senzaMomenti = p.posizione == pilastroInterno && !usato(p, 0) && !usato(p, 1);
    if (senzaMomenti)
        doc->scriviParagrafo(1, "%s¥b=%.4f: nessun momento rispetto al baricentro di %s; coefficiente di amplificazione per "
                                "eccentricità di carico nel perimetro %s;",
                             b.rientro, p.beta, b.u, b.u);
    const std::array<double, 2> M = momentiStampati(b, p.posizione);
    if (p.posizione == pilastroAngolo && (b.pesi[0] > 0 || b.pesi[1] > 0) && b.ridotto > 0) {
        scriviBetaAngoloStaccato(doc, b, M, fr);
    } else if (p.posizione == pilastroBordo && b.pesi[0] > 0 && b.ridotto > 0) {
        // Off its edge beta goes from the edge column's reading to the inner column's by
        // how far the column stands off.
        const double betaB = betaBordo(b, M);
        const double w = b.pesi[0];
        double betaI = (p.beta - (1 - w) * betaB) / w;
        std::string interno = testoBetaInterno(b, fr, betaI);
        if (interno.empty())
            interno = formatta("¥b_i=%.4f: eq. 6.39 con l'eccentricità del carico rispetto al baricentro di %s, scostamento "
                               "del pilastro e momento con il loro segno (EN 1992-1-1 6.4.3(3))",
                               betaI, b.u);
        doc->scriviParagrafo(1, "%s¥b=max[(1-w)*¥b_b+w*¥b_i; %s/%s*]=%.4f: coefficiente di amplificazione per eccentricità di "
                                "carico nel perimetro %s;",
                             b.rientro, b.u, b.u, p.beta, b.u);
        doc->scriviParagrafo(1, "%sw=%s=%.4f: pilastro staccato dal bordo, ¥b va da quello del pilastro sul bordo (¥b_b, EN "
                                "1992-1-1 6.4.3(4)) a quello del pilastro interno (¥b_i) al limite dei bordi vicini;",
                             b.rientro, b.pesiFormula[0], w);
        scriviRidottoDelProgramma(doc, b);
        doc->scriviParagrafo(1, "%s¥b_b=%s=%.4f; %s;", b.rientro, formula(b), betaB, interno);
    } else if (!senzaMomenti) {
        doc->scriviParagrafo(1, "%s¥b=%s=%.4f: coefficiente di amplificazione per eccentricità di carico nel perimetro %s;",
                             b.rientro, formula(b), p.beta, b.u);
    }
    if (bordo && b.ridotto > 0 && b.conRidotto)
        doc->scriviParagrafo(1, "%s%s=%.0f mm, %s*=%.0f mm, %s/%s*=%.4f;", b.rientro, b.u, b.lunghezza, b.u, b.ridotto,
                             b.u, b.u, b.lunghezza / b.ridotto);
    for (int i = 0; i < 2; ++i) {
        // An edge or corner column's outward moment that vanishes gives u/u*: shown where
        // the column stands off the centroid or has a moment of its own.
        const bool sulBordo = bordo && (i == 0 || p.posizione == pilastroAngolo);
        const bool conMomento = std::fabs(p.baricentro[i == 0 ? 1 : 0]) > 1e-3 || p.mEd[i] != 0;
        if (usato(p, i) || (sulBordo && conMomento))
            scriviMomento(doc, b, M, i, fr);
        if (usato(p, i))
            doc->scriviParagrafo(1, "%sW%d=%.0f, k%d=%.4f: distribuzione del taglio e coefficiente k lungo la direzione c%d;",
                                 b.rientro, i + 1, p.w12[i], i + 1, p.k12[i], i + 1);
    }
    if (!bordo || !(b.ridotto > 0))
        return;
    // EN 1992-1-1 6.4.3(4) and (5) give u/u* for an eccentricity towards the inside; the
    // column's offset from the centroid of a perimeter cut by the edges is an eccentricity
    // outwards, for which eq. 6.39 holds: the larger is kept.
    const double t0 = termine(b, M, 0), t1 = p.posizione == pilastroAngolo ? termine(b, M, 1) : 0;
    const double eq639 = 1 + t0 + t1, rapporto = b.lunghezza / b.ridotto;
    if (eq639 > rapporto)
        doc->scriviParagrafo(1, "%s1%s%s=%.4f > %s/%s*=%.4f (EN 1992-1-1 6.4.3(4)): lo scostamento del pilastro dal baricentro "
                                "di %s preso come eccentricità (eq. 6.39), la lettura a favore di sicurezza;",
                             b.rientro, usato(p, 0) ? ("+" + testoTermine(b, 0)).c_str() : "",
                             t1 > 0 ? ("+" + testoTermine(b, 1)).c_str() : "", eq639, b.u, b.u, rapporto, b.u);
}

namespace {
// The gaps left, right, top, bottom; the opposite of each is two places on.
constexpr int opposto[4] = {1, 0, 3, 2};

// The nearest edge, and the nearest of the two across it.
void bordiVicini(const double luci[4], int& vicino, int& altro)
{
    vicino = 0;
    for (int j = 1; j < 4; ++j)
        if (luci[j] < luci[vicino])
            vicino = j;
    altro = -1;
    for (int j = 0; j < 4; ++j)
        if (j != vicino && j != opposto[vicino] && (altro < 0 || luci[j] < luci[altro]))
            altro = j;
}

// The edges an edge or corner column's frame is turned to (gaps' places, -1 none): [0] the
// one x runs along (across c1), [1] a corner's other edge (across c2). The base's edges
// clockwise from its top-left corner are top, right, bottom, left; at a corner the first of
// its two (top of top-right, right of right-bottom, bottom of bottom-left, left of
// left-top) runs along x.
std::array<int, 2> bordiNelRiferimento(int posizione, const double luci[4])
{
    int vicino, altro;
    bordiVicini(luci, vicino, altro);
    if (posizione != pilastroAngolo)
        return {vicino, -1};
    const bool sopra = vicino == 2 || altro == 2, destra = vicino == 1 || altro == 1;
    // The gaps are left 0, right 1, top 2, bottom 3: top and bottom run along the base's x.
    const int orizzontale = vicino >= 2 ? vicino : altro, verticale = vicino >= 2 ? altro : vicino;
    if (sopra == destra)
        return {orizzontale, verticale};
    return {verticale, orizzontale};
}
}  // namespace

std::array<double, 2> pesiStaccatoStampati(int posizione, const double luci[4], double d,
                                           std::array<std::string, 2>& formule)
{
    formule = {};
    std::array<double, 2> pesi = {};
    if (posizione != pilastroBordo && posizione != pilastroAngolo)
        return pesi;
    const std::array<int, 2> bordi = bordiNelRiferimento(posizione, luci);
    for (int i = 0; i < 2; ++i) {
        const int j = bordi[i];
        if (j < 0)
            continue;
        const double limite = limiteBordoVicino(d, luci[opposto[j]]);
        pesi[i] = limite > 0 ? std::clamp(std::max(luci[j], 0.0) / limite, 0.0, 1.0) : 0.0;
        formule[i] = formatta("%.1f/%.1f", luci[j], limite);
    }
    return pesi;
}

void latiNelBordo(int posizione, const double luci[4], double lx, double ly, double& cx, double& cy)
{
    const bool lungoX = bordiNelRiferimento(posizione, luci)[0] >= 2;
    cx = lungoX ? lx : ly;
    cy = lungoX ? ly : lx;
}

void scriviPosizionePilastro(FileRtf* doc, int posizione, const double luci[4], double d, double cx, double cy)
{
    int vicino, altro;
    bordiVicini(luci, vicino, altro);
    auto limite = [&](int j) { return limiteBordoVicino(d, luci[opposto[j]]); };
    const char* regola = "2d, al più metà della distanza dal bordo opposto, almeno 0.1d";
    std::array<std::string, 2> formule;
    const std::array<double, 2> w = pesiStaccatoStampati(posizione, luci, d, formule);
    // The readings u0 weighs, where the column is a rectangle along the frame's axes: with the
    // strip to both edges left out, to the edge across c1 only, to the one across c2 only,
    // and the whole outline.
    const bool lati = cx > 0 && cy > 0;
    const double u0Angolo = std::min(cx + cy, 3 * d), u0Bordo1 = cx + std::min(2 * cy, 3 * d),
                 u0Bordo2 = cy + std::min(2 * cx, 3 * d), u0Intero = 2 * (cx + cy);
    switch (posizione) {
    case pilastroInterno:
        doc->scriviParagrafo(1, "    Pilastro interno: il bordo più vicino dista %.1f mm > %.1f mm (%s): u0 è il perimetro "
                                "del pilastro (EN 1992-1-1 6.4.5(3));",
                             luci[vicino], limite(vicino), regola);
        return;
    case pilastroBordo:
        if (!(w[0] > 0)) {
            doc->scriviParagrafo(1, "    Pilastro di bordo: il bordo più vicino dista %.1f mm <= %.1f mm (%s), la striscia tra "
                                    "pilastro e bordo non conta in u0: u0=min(c2+3d; c2+2c1) (EN 1992-1-1 6.4.5(3));",
                                 luci[vicino], limite(vicino), regola);
            return;
        }
        doc->scriviParagrafo(1, "    Pilastro di bordo: il bordo più vicino dista %.1f mm <= %.1f mm (%s); staccato dal bordo, "
                                "u0 va da quello del pilastro sul bordo, senza la striscia tra pilastro e bordo (min(c2+3d; "
                                "c2+2c1), EN 1992-1-1 6.4.5(3)), al perimetro intero al limite dei bordi vicini, per "
                                "w=%s=%.4f (lettura del programma): u0=(1-w)*min(c2+3d; c2+2c1)+w*2*(c1+c2)%s;",
                             luci[vicino], limite(vicino), regola, formule[0], w[0],
                             lati ? formatta("=(1-%.4f)*%.0f+%.4f*%.0f=%.0f mm", w[0], u0Bordo1, w[0], u0Intero,
                                             (1 - w[0]) * u0Bordo1 + w[0] * u0Intero).c_str()
                                  : ", ciascun termine misurato sul contorno del pilastro");
        return;
    case pilastroAngolo:
        if (!(w[0] > 0) && !(w[1] > 0)) {
            doc->scriviParagrafo(1, "    Pilastro d'angolo: i due bordi più vicini distano %.1f e %.1f mm <= %.1f e %.1f mm (%s), "
                                    "le strisce tra pilastro e bordi non contano in u0: u0=min(3d; c1+c2) (EN 1992-1-1 6.4.5(3));",
                                 luci[vicino], luci[altro], limite(vicino), limite(altro), regola);
            return;
        }
        doc->scriviParagrafo(1, "    Pilastro d'angolo: i due bordi più vicini distano %.1f e %.1f mm <= %.1f e %.1f mm (%s); "
                                "staccato dai bordi, u0 conta la striscia verso ciascun bordo per il suo peso, w1=%s=%.4f dal "
                                "bordo perpendicolare a c1, w2=%s=%.4f da quello perpendicolare a c2 (lettura del programma): "
                                "u0=(1-w1)*(1-w2)*min(3d; c1+c2)+(1-w1)*w2*(c2+min(2c1; 3d))+w1*(1-w2)*(c1+min(2c2; 3d))"
                                "+w1*w2*2*(c1+c2)%s (EN 1992-1-1 6.4.5(3) sui bordi);",
                             luci[vicino], luci[altro], limite(vicino), limite(altro), regola, formule[0], w[0], formule[1],
                             w[1],
                             lati ? formatta("=%.4f*%.0f+%.4f*%.0f+%.4f*%.0f+%.4f*%.0f=%.0f mm", (1 - w[0]) * (1 - w[1]),
                                             u0Angolo, (1 - w[0]) * w[1], u0Bordo1, w[0] * (1 - w[1]), u0Bordo2,
                                             w[0] * w[1], u0Intero,
                                             (1 - w[0]) * (1 - w[1]) * u0Angolo + (1 - w[0]) * w[1] * u0Bordo1 +
                                                 w[0] * (1 - w[1]) * u0Bordo2 + w[0] * w[1] * u0Intero)
                                       .c_str()
                                  : ", ciascun termine misurato sul contorno del pilastro");
        return;
    case pilastroDueBordiOpposti:
        doc->scriviParagrafo(1, "    Pilastro tra due bordi opposti: u0 è la somma dei due lati del pilastro lungo i bordi;");
        return;
    default:
        doc->scriviParagrafo(1, "    Pilastro su tre bordi: u0 è il lato del pilastro lungo il bordo libero;");
        return;
    }
}
