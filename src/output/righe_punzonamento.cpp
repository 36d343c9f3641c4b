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
    const std::array<double, 2> M = momentiBeta(p.posizione, -p.baricentro[0], -p.baricentro[1], p.mEd[0],
                                                p.mEd[1], b.azioneN);
    const double e = b.azioneN != 0 ? std::hypot(M[0], M[1]) / b.azioneN : 0;
    doc->scriviParagrafo(1, "%s¥b=1+0.6*¥p*e/(D+2a)=%.4f: pilastro circolare, perimetro %s intero (EN 1992-1-1 eq. 6.42); "
                            "coefficiente di amplificazione per eccentricità di carico nel perimetro %s;",
                         b.rientro, p.beta, b.u, b.u);
    doc->scriviParagrafo(1, "%sMx=%.1f, My=%.1f %smm; e=sqrt(Mx²+My²)/%s=%.1f mm; D=%.1f mm, a=%.1f mm;", b.rientro,
                         fr.daN(M[0]), fr.daN(M[1]), fr.u, b.azione, e, b.diametro, b.a);
}

// The inner column's beta on the same perimeter, which a column off its edges weighs
// against the edge reading (EN 1992-1-1 6.4.3(3)): eq. 6.39 with the load's eccentricity
// about the perimeter's centroid taken either way, k of Table 6.1 on the column's own
// sides (the edge column's halves c1) and the perimeter's W; eq. 6.42 for a circular column
// whose perimeter the base leaves whole. Its formula, the formula with its values and the
// value (into valore); empty when a W or the column's sides it needs are not known.
std::string testoBetaInterno(const BetaStampato& b, const Forze& fr, double& valore)
{
    const RisulPunz& p = b.p;
    const std::array<double, 2> M = momentiBeta(pilastroInterno, -p.baricentro[0], -p.baricentro[1], p.mEd[0],
                                                p.mEd[1], b.azioneN);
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
    std::string simboli = "1", valori = "1", fattori;
    double beta = 1;
    for (int i = 0; i < 2; ++i) {
        // As beta takes a moment: none below 1e-4 N·mm.
        if (!(M[i] > 1e-4))
            continue;
        const double c1 = i == 0 ? b.cy : b.cx, c2 = i == 0 ? b.cx : b.cy;
        if (!(p.w12[i] > 0) || !(c1 > 0) || !(c2 > 0))
            return "";
        const double k = fattoreKPunz(c1, c2, 1);
        const int n = i + 1;
        simboli += formatta("+k%d_i*|M%d|*%s/(%s*W%d)", n, n, b.u, b.azione, n);
        valori += formatta("+%.6g*%.1f %smm*%.2f mm/(%.2f %s*%.0f mm²)", k, fr.daN(M[i]), fr.u, b.lunghezza,
                           fr.daN(b.azioneN), fr.u, p.w12[i]);
        fattori += formatta(", k%d_i di c%d/c%d=%.1f/%.1f mm", n, n, 3 - n, c1, c2);
        beta += k * M[i] * b.lunghezza / (b.azioneN * p.w12[i]);
    }
    valore = beta;
    if (simboli == "1")
        return formatta("¥b_i=1.0000: nessuna eccentricità del carico rispetto al baricentro di %s (EN 1992-1-1 6.4.3(3))",
                        b.u);
    return formatta("¥b_i=%s=%s=%.4f: eq. 6.39 con l'eccentricità del carico rispetto al baricentro di %s, scostamento del "
                    "pilastro e momento con il loro segno (EN 1992-1-1 6.4.3(3))%s (Tab. 6.1)",
                    simboli, valori, beta, b.u, fattori);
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
    const std::array<double, 2> M = momentiBeta(p.posizione, -p.baricentro[0], -p.baricentro[1], p.mEd[0], p.mEd[1],
                                                b.azioneN);
    if (bordo && b.peso > 0 && b.ridotto > 0) {
        // Off the edges beta goes from the edge or corner column's reading to the inner
        // column's by how far the column stands off.
        const double betaB = betaBordo(b, M);
        double betaI = (p.beta - (1 - b.peso) * betaB) / b.peso;
        std::string interno = testoBetaInterno(b, fr, betaI);
        if (interno.empty())
            interno = formatta("¥b_i=%.4f: eq. 6.39 con l'eccentricità del carico rispetto al baricentro di %s, scostamento "
                               "del pilastro e momento con il loro segno (EN 1992-1-1 6.4.3(3))",
                               betaI, b.u);
        doc->scriviParagrafo(1, "%s¥b=(1-w)*¥b_b+w*¥b_i=%.4f: coefficiente di amplificazione per eccentricità di carico nel "
                                "perimetro %s;",
                             b.rientro, p.beta, b.u);
        doc->scriviParagrafo(1, "%sw=%s=%.4f: pilastro staccato dal bordo, ¥b va da quello del pilastro sul bordo (¥b_b, EN "
                                "1992-1-1 6.4.3(4) e (5)) a quello del pilastro interno (¥b_i) al limite dei bordi vicini;",
                             b.rientro, b.pesoFormula, b.peso);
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
}  // namespace

double pesoStaccatoStampato(int posizione, const double luci[4], double d, std::string& formula)
{
    formula.clear();
    if (posizione != pilastroBordo && posizione != pilastroAngolo)
        return 0;
    int vicino, altro;
    bordiVicini(luci, vicino, altro);
    auto peso = [&](int j) {
        const double limite = limiteBordoVicino(d, luci[opposto[j]]);
        return limite > 0 ? std::clamp(std::max(luci[j], 0.0) / limite, 0.0, 1.0) : 0.0;
    };
    auto testo = [&](int j) { return formatta("%.1f/%.1f", luci[j], limiteBordoVicino(d, luci[opposto[j]])); };
    if (posizione == pilastroBordo) {
        formula = testo(vicino);
        return peso(vicino);
    }
    formula = "min[" + testo(vicino) + "; " + testo(altro) + "]";
    return std::min(peso(vicino), peso(altro));
}

void latiNelBordo(int posizione, const double luci[4], double lx, double ly, double& cx, double& cy)
{
    int vicino, altro;
    bordiVicini(luci, vicino, altro);
    // The base's edges clockwise from its top-left corner are top, right, bottom, left; at
    // a corner the first of its two (top of top-right, right of right-bottom, bottom of
    // bottom-left, left of left-top) runs along x. The gaps are left 0, right 1, top 2,
    // bottom 3.
    bool lungoX = vicino >= 2;
    if (posizione == pilastroAngolo) {
        const bool sopra = vicino == 2 || altro == 2, destra = vicino == 1 || altro == 1;
        lungoX = sopra == destra;
    }
    cx = lungoX ? lx : ly;
    cy = lungoX ? ly : lx;
}

void scriviPosizionePilastro(FileRtf* doc, int posizione, const double luci[4], double d)
{
    int vicino, altro;
    bordiVicini(luci, vicino, altro);
    auto limite = [&](int j) { return limiteBordoVicino(d, luci[opposto[j]]); };
    const char* regola = "d, al più metà della distanza dal bordo opposto, almeno 0.1d";
    switch (posizione) {
    case pilastroInterno:
        doc->scriviParagrafo(1, "    Pilastro interno: il bordo più vicino dista %.1f mm > %.1f mm (%s): u0 è il perimetro "
                                "del pilastro (EN 1992-1-1 6.4.5(3));",
                             luci[vicino], limite(vicino), regola);
        return;
    case pilastroBordo:
        doc->scriviParagrafo(1, "    Pilastro di bordo: il bordo più vicino dista %.1f mm <= %.1f mm (%s), la striscia tra "
                                "pilastro e bordo non conta in u0: u0=min(c2+3d; c2+2c1) (EN 1992-1-1 6.4.5(3));",
                             luci[vicino], limite(vicino), regola);
        return;
    case pilastroAngolo:
        doc->scriviParagrafo(1, "    Pilastro d'angolo: i due bordi più vicini distano %.1f e %.1f mm <= %.1f e %.1f mm (%s), "
                                "le strisce tra pilastro e bordi non contano in u0: u0=min(3d; c1+c2) (EN 1992-1-1 6.4.5(3));",
                             luci[vicino], luci[altro], limite(vicino), limite(altro), regola);
        return;
    case pilastroDueBordiOpposti:
        doc->scriviParagrafo(1, "    Pilastro tra due bordi opposti: u0 è la somma dei due lati del pilastro lungo i bordi;");
        return;
    default:
        doc->scriviParagrafo(1, "    Pilastro su tre bordi: u0 è il lato del pilastro lungo il bordo libero;");
        return;
    }
}
