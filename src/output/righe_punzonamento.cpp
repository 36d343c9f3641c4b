#include "output/righe_punzonamento.h"

#include "footing/letture_beta.h"
#include "footing/perimetro_punzonamento.h"
#include "footing/risul_punz.h"
#include "footing/valuta_perimetro.h"
#include "foundation/testi.h"
#include "output/file_rtf.h"

#include <array>
#include <string>

using namespace verifica;

namespace {

// How far an edge or corner column stands off its edges as the check weighed it, with the
// gap and limit the weight comes from ("200.0/444.0"): [0] off the edge across c1, [1] off
// a corner column's other edge, across c2.
std::string formulaPeso(const ClasseLetta& c, int i)
{
    return c.conPeso[i] ? formatta("%.1f/%.1f", c.luce[i], c.limite[i]) : std::string();
}

// "k1*M1*u/(VEd rid*W1)" of direction i.
std::string testoTermine(const BetaStampato& b, int i)
{
    const int n = i + 1;
    return formatta("k%d*M%d*%s/(%s*W%d)", n, n, b.u, b.azione, n);
}

// The formula of beta the column's position gives, with the terms it took.
std::string formula(const BetaStampato& b, const LettureBeta& l)
{
    std::string t[2];
    for (int i = 0; i < 2; ++i)
        if (l.usato[i])
            t[i] = "+" + testoTermine(b, i);
    const std::string rapporto = formatta("%s/%s*", b.u, b.u);
    switch (b.p.posizione) {
    case pilastroInterno: return "1" + t[0] + t[1];
    case pilastroBordo:
        return (l.usato[0] ? "max[" + rapporto + "; 1" + t[0] + "]" : rapporto) + t[1];
    case pilastroAngolo:
        return l.usato[0] || l.usato[1] ? "max[" + rapporto + "; 1" + t[0] + t[1] + "]" : rapporto;
    default: return "1";
    }
}

// The column's offset from the centroid along direction i, the column's moment and the
// moment about the centroid they make, with the sense eq. 6.39 takes it in.
void scriviMomento(FileRtf* doc, const BetaStampato& b, const LettureBeta& l, int i, const Forze& fr)
{
    const RisulPunz& p = b.p;
    // Along c1 the eccentricity is along y, made by Mx; along c2 along x, made by My (a load
    // displaced by (My, -Mx) / N).
    const bool fuori = l.fuori[i];
    const int n = i + 1;
    const char* m = i == 0 ? "Mx" : "My";
    std::string somma;
    if (fuori)
        somma = formatta("%s*e%d%s%s", b.azione, n, i == 0 ? "+" : "-", m);
    else
        somma = formatta("|%s*e%d%s%s|", b.azione, n, i == 0 ? "-" : "+", m);
    const std::string verso = fuori ? ", verso il bordo," : "";
    // The centroid is that of the area the perimeter encloses within the base, as beta
    // takes it (EN 1992-1-1 6.4.3(3)), not of the line.
    std::string testo = caricaTesto(21923, b.rientro, n, l.e[i], verso, b.u, n, m, fr.daN(p.mEd[i]), fr.u, n, somma,
                                    fr.daN(l.M[i]), fr.u);
    if (fuori && !l.usato[i])
        testo += formatta(" <= 0: momento verso l'interno, nel ¥b il rapporto %s/%s*;", b.u, b.u);
    else
        testo += caricaTesto(21924, b.u);
    doc->scriviParagrafo(1, testo);
}

// A circular inner column whose perimeter the base does not cut: EN 1992-1-1 eq. 6.42 with
// the perimeter at a, e the resultant of the moments over the action.
void scriviBetaCircolare(FileRtf* doc, const BetaStampato& b, const LettureBeta& l, const Forze& fr)
{
    doc->scriviParagrafo(1, "%s¥b=1+0.6*¥p*e/(D+2a)=%.4f: pilastro circolare, perimetro %s intero (EN 1992-1-1 eq. 6.42); "
                            "coefficiente di amplificazione per eccentricità di carico nel perimetro %s;",
                         b.rientro, b.p.beta, b.u, b.u);
    doc->scriviParagrafo(1, "%sMx=%.1f, My=%.1f %smm; e=sqrt(Mx²+My²)/%s=%.1f mm; D=%.1f mm, a=%.1f mm;", b.rientro,
                         fr.daN(l.M[0]), fr.daN(l.M[1]), fr.u, b.azione, l.eCerchio, b.p.letture.diametro, b.p.letture.a);
}

// The terms k M u / (V W) of eq. 6.39 of one reading, as its formula names them
// ("+k1_i*|M1|*u/(VEd rid*W1)"), with their values and units, and the sides each k of
// Table 6.1 comes from: modulo whether the formula names it |M| (taken either way) or M
// (only outwards), pedice the readings' k ("i", "b"), meta whether the term runs along an
// edge, where k goes from Table 6.1's of c1/c2 (towards a side edge nearby) to eq. 6.44's
// of c1/2c2 (farther than twice its limit), as the k the reading keeps says.
struct Termini {
    std::string simboli[2], valori[2], fattori;
};
Termini termini(const BetaStampato& b, const Forze& fr, const TerminiBeta& t, const bool modulo[2], const char* pedice,
                const bool meta[2])
{
    Termini out;
    for (int i = 0; i < 2; ++i) {
        if (!t.presi[i])
            continue;
        const int n = i + 1;
        out.simboli[i] = formatta(modulo[i] ? "+k%d_%s*|M%d|*%s/(%s*W%d)" : "+k%d_%s*M%d*%s/(%s*W%d)", n, pedice, n,
                                  b.u, b.azione, n);
        out.valori[i] = formatta("+%.6g*%.1f %smm*%.2f mm/(%.2f %s*%.0f mm²)", t.k[i], fr.daN(t.M[i]), fr.u, b.p.letture.lunghezza,
                                 fr.daN(b.p.letture.azione), fr.u, b.p.w12[i]);
        // Along an edge k is eq. 6.44's of c1/2c2, Table 6.1's of c1/c2 towards a side edge
        // nearby, or between them by m = g/L - 1, g the gap to that side edge and L its
        // limit of the near edges: m comes back from the k kept.
        const double kPieno = fattoreKPunz(t.c1[i], t.c2[i], 1), kMeta = fattoreKPunz(0.5 * t.c1[i], t.c2[i], 1);
        if (!meta[i] || (t.k[i] == kPieno && kPieno != kMeta))
            out.fattori += formatta(", k%d_%s di c%d/c%d=%.1f/%.1f mm", n, pedice, n, 3 - n, t.c1[i], t.c2[i]);
        else if (t.k[i] == kMeta)
            out.fattori += formatta(", k%d_%s di c%d/(2c%d)=%.1f/%.1f mm", n, pedice, n, 3 - n, t.c1[i], 2 * t.c2[i]);
        else
            out.fattori += formatta(", k%d_%s=k(c%d/c%d)+m*(k(c%d/(2c%d))-k(c%d/c%d))=%.4f+%.4f*(%.4f-%.4f), c%d/c%d=%.1f/%.1f "
                                    "mm, m=g/L-1 (g dal bordo laterale verso cui gira il carico, L il suo limite dei bordi vicini)",
                                    n, pedice, n, 3 - n, n, 3 - n, n, 3 - n, kPieno, (t.k[i] - kPieno) / (kMeta - kPieno), kMeta,
                                    kPieno, n, 3 - n, t.c1[i], t.c2[i]);
    }
    return out;
}

// The inner column's reading (EN 1992-1-1 6.4.3(3)): eq. 6.39 with the load's
// eccentricity about the perimeter's centroid taken either way, or eq. 6.42 for a circular
// column whose perimeter the base leaves whole. Its formula, the formula with its values
// and the value.
std::string testoBetaInterno(const BetaStampato& b, const Forze& fr, const LetturaBeta& l)
{
    if (l.circolare)
        return formatta("¥b_i=1+0.6*¥p*e/(D+2a)=1+0.6*¥p*%.3f/(%.1f+2*%.1f)=%.4f, e=sqrt(M1²+M2²)/%s: eq. 6.42, pilastro "
                        "circolare e perimetro %s intero, con l'eccentricità del carico rispetto al suo baricentro "
                        "(EN 1992-1-1 6.4.3(3))",
                        l.e, b.p.letture.diametro, b.p.letture.a, l.valore, b.azione, b.u);
    const bool modulo[2] = {true, true}, meta[2] = {false, false};
    const Termini t = termini(b, fr, l.termini, modulo, "i", meta);
    if (t.simboli[0].empty() && t.simboli[1].empty())
        return formatta("¥b_i=1.0000: nessuna eccentricità del carico rispetto al baricentro di %s (EN 1992-1-1 6.4.3(3))",
                        b.u);
    return formatta("¥b_i=1%s%s=1%s%s=%.4f: eq. 6.39 con l'eccentricità del carico rispetto al baricentro di %s, "
                    "scostamento del pilastro e momento con il loro segno (EN 1992-1-1 6.4.3(3))%s (Tab. 6.1)",
                    t.simboli[0], t.simboli[1], t.valori[0], t.valori[1], l.valore, b.u, t.fattori);
}

// The edge column's reading a corner column off its edges weighs where it keeps the edge
// across c(j + 1) (EN 1992-1-1 6.4.3(4)): eq. 6.39 for the eccentricity towards it (k of
// c1/c2), u/u* towards the inside, the larger, and the one along the edge by its own term
// (eq. 6.39 towards the corner's other edge, eq. 6.44 with k of c1/2c2 away from it).
std::string testoBetaBordo(const BetaStampato& b, const Forze& fr, int j, const LetturaBeta& l)
{
    // Along the edge: taken either way.
    const bool lungo[2] = {j != 0, j != 1};
    const Termini t = termini(b, fr, l.termini, lungo, "b", lungo);
    const std::string rs = formatta("%s/%s*", b.u, b.u), rv = formatta("%.2f mm/%.2f mm", b.p.letture.lunghezza, b.p.letture.ridotto);
    const bool verso = l.termini.presi[j];
    const std::string simboli = (verso ? "max[" + rs + "; 1" + t.simboli[j] + "]" : rs) + t.simboli[1 - j],
                      valori = (verso ? "max[" + rv + "; 1" + t.valori[j] + "]" : rv) + t.valori[1 - j];
    return formatta("¥b_b%d=%s=%s=%.4f: pilastro di bordo sul solo bordo perpendicolare a c%d (EN 1992-1-1 6.4.3(4)), "
                    "eq. 6.39 per l'eccentricità verso il bordo, %s verso l'interno%s (Tab. 6.1)",
                    j + 1, simboli, valori, l.valore, j + 1, rs, t.fattori);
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

// Whether beta weighs reading x of a corner column off its edges (corner, edge 1, edge 2,
// inner) by more than nothing and than the rounding of a column on an edge it leaves.
bool pesata(const LettureBeta& l, int x)
{
    const std::array<bool, 2>& s = l.classe.staccato;
    const bool lasciati[4] = {true, s[1], s[0], s[0] && s[1]};
    return l.letture[x].peso > 0 && lasciati[x];
}

// A corner column off its edges: beta weighs the corner reading, the edge reading of each
// edge the column keeps and the inner one, linear in each edge's weight; only the readings
// whose weight is not 0. Each with its formula and values, the weights with their gaps and
// limits.
void scriviBetaAngoloStaccato(FileRtf* doc, const BetaStampato& b, const LettureBeta& l, const Forze& fr)
{
    static const char* const simboli[4] = {"(1-w1)*(1-w2)*¥b_a", "(1-w1)*w2*¥b_b1", "w1*(1-w2)*¥b_b2", "w1*w2*¥b_i"};
    std::string somma;
    for (int x = 0; x < 4; ++x)
        if (pesata(l, x))
            somma += (somma.empty() ? "" : "+") + std::string(simboli[x]);
    doc->scriviParagrafo(1, "%s¥b=max[%s; %s/%s*]=%.4f: coefficiente di amplificazione per eccentricità di carico nel perimetro %s;",
                         b.rientro, somma, b.u, b.u, b.p.beta, b.u);
    doc->scriviParagrafo(1, "%sw1=%s=%.4f, w2=%s=%.4f: pilastro staccato dai bordi dell'angolo (w1 dal bordo perpendicolare "
                            "a c1, w2 da quello perpendicolare a c2); per ciascun bordo ¥b va da quello con il bordo a quello "
                            "senza: dal pilastro d'angolo (¥b_a, EN 1992-1-1 6.4.3(5)) al pilastro di bordo sul bordo che resta "
                            "(¥b_b1, ¥b_b2, 6.4.3(4)) e al pilastro interno (¥b_i) al limite dei due bordi vicini;",
                         b.rientro, formulaPeso(l.classe, 0), l.classe.pesi[0], formulaPeso(l.classe, 1), l.classe.pesi[1]);
    scriviRidottoDelProgramma(doc, b);
    for (int x = 0; x < 4; ++x) {
        const LetturaBeta& y = l.letture[x];
        if (!pesata(l, x))
            continue;
        const std::string testo =
            x == 0  ? formatta("¥b_a=%s=%.4f: pilastro d'angolo (EN 1992-1-1 6.4.3(5))", formula(b, l), y.valore)
            : x < 3 ? testoBetaBordo(b, fr, x - 1, y)
                    : testoBetaInterno(b, fr, y);
        doc->scriviParagrafo(1, "%s%s;", b.rientro, testo);
    }
}

}  // namespace

void scriviBetaPunzonamento(FileRtf* doc, const BetaStampato& b, const Forze& fr)
{
    const RisulPunz& p = b.p;
    const LettureBeta& l = p.letture;
    const bool bordo = p.posizione == pilastroBordo || p.posizione == pilastroAngolo;
    switch (l.forma) {
    case FormaBeta::traDueBordi:
        doc->scriviParagrafo(1, "%s¥b=%.4f: pilastro tra due bordi opposti o su tre bordi, nessuna eccentricità verso un bordo "
                                "libero; coefficiente di amplificazione per eccentricità di carico nel perimetro %s;",
                             b.rientro, p.beta, b.u);
        return;
    case FormaBeta::circolare: scriviBetaCircolare(doc, b, l, fr); return;
    case FormaBeta::senzaMomenti:
        doc->scriviParagrafo(1, "%s¥b=%.4f: nessun momento rispetto al baricentro di %s; coefficiente di amplificazione per "
                                "eccentricità di carico nel perimetro %s;",
                             b.rientro, p.beta, b.u, b.u);
        break;
    case FormaBeta::angoloStaccato: scriviBetaAngoloStaccato(doc, b, l, fr); break;
    case FormaBeta::bordoStaccato: {
        // Off its edge beta goes from the edge column's reading to the inner column's by
        // how far the column stands off.
        const std::string interno = testoBetaInterno(b, fr, l.letture[3]);
        doc->scriviParagrafo(1, "%s¥b=max[(1-w)*¥b_b+w*¥b_i; %s/%s*]=%.4f: coefficiente di amplificazione per eccentricità di "
                                "carico nel perimetro %s;",
                             b.rientro, b.u, b.u, p.beta, b.u);
        doc->scriviParagrafo(1, "%sw=%s=%.4f: pilastro staccato dal bordo, ¥b va da quello del pilastro sul bordo (¥b_b, EN "
                                "1992-1-1 6.4.3(4)) a quello del pilastro interno (¥b_i) al limite dei bordi vicini;",
                             b.rientro, formulaPeso(l.classe, 0), l.classe.pesi[0]);
        scriviRidottoDelProgramma(doc, b);
        doc->scriviParagrafo(1, "%s¥b_b=%s=%.4f; %s;", b.rientro, formula(b, l), l.betaA, interno);
        break;
    }
    case FormaBeta::formula:
        doc->scriviParagrafo(1, "%s¥b=%s=%.4f: coefficiente di amplificazione per eccentricità di carico nel perimetro %s;",
                             b.rientro, formula(b, l), p.beta, b.u);
        break;
    }
    if (bordo && b.p.letture.ridotto > 0 && b.conRidotto)
        doc->scriviParagrafo(1, "%s%s=%.0f mm, %s*=%.0f mm, %s/%s*=%.4f;", b.rientro, b.u, b.p.letture.lunghezza, b.u, b.p.letture.ridotto,
                             b.u, b.u, l.rapporto);
    for (int i = 0; i < 2; ++i) {
        // An edge or corner column's outward moment that vanishes gives u/u*: shown where
        // the column stands off the centroid or has a moment of its own.
        if (l.conMomento[i])
            scriviMomento(doc, b, l, i, fr);
        if (l.usato[i])
            doc->scriviParagrafo(1, "%sW%d=%.0f, k%d=%.4f: distribuzione del taglio e coefficiente k lungo la direzione c%d;",
                                 b.rientro, i + 1, p.w12[i], i + 1, p.k12[i], i + 1);
    }
    // EN 1992-1-1 6.4.3(4) and (5) give u/u* for an eccentricity towards the inside; the
    // column's offset from the centroid of a perimeter cut by the edges is an eccentricity
    // outwards, for which eq. 6.39 holds: the larger is kept.
    if (l.eq639Oltre) {
        const bool t1 = p.posizione == pilastroAngolo && l.termine[1] > 0;
        doc->scriviParagrafo(1, caricaTesto(21925, b.rientro, l.usato[0] ? "+" + testoTermine(b, 0) : std::string(),
                                            t1 ? "+" + testoTermine(b, 1) : std::string(), l.eq639, b.u, b.u, l.rapporto, b.u));
    }
}

void scriviPosizionePilastro(FileRtf* doc, int posizione, const ClasseLetta& c)
{
    const char* regola = "2d; con il bordo opposto entro 2d, al più il doppio della sua distanza meno 2d; almeno 0.1d";
    const std::array<std::string, 2> formule = {formulaPeso(c, 0), formulaPeso(c, 1)};
    const std::array<double, 2>& w = c.pesi;
    const std::array<double, 4>& luci = c.luci;
    const double luceVicino = luci[c.vicino], luceAltro = c.altro >= 0 ? luci[c.altro] : 0;
    switch (posizione) {
    case pilastroInterno:
        doc->scriviParagrafo(1, "    Pilastro interno: il bordo più vicino dista %.1f mm > %.1f mm (%s): u0 è il perimetro "
                                "del pilastro (EN 1992-1-1 6.4.5(3));",
                             luceVicino, c.limiteVicino, regola);
        return;
    case pilastroBordo:
        if (!c.staccato[0]) {
            doc->scriviParagrafo(1, "    Pilastro di bordo: il bordo più vicino dista %.1f mm <= %.1f mm (%s), la striscia tra "
                                    "pilastro e bordo non conta in u0: u0=min(c2+3d; c2+2c1) (EN 1992-1-1 6.4.5(3));",
                                 luceVicino, c.limiteVicino, regola);
            return;
        }
        doc->scriviParagrafo(1, "    Pilastro di bordo: il bordo più vicino dista %.1f mm <= %.1f mm (%s); staccato dal bordo, "
                                "u0 va da quello del pilastro sul bordo, senza la striscia tra pilastro e bordo (min(c2+3d; "
                                "c2+2c1), EN 1992-1-1 6.4.5(3)), al perimetro intero al limite dei bordi vicini, per "
                                "w=%s=%.4f (lettura del programma): u0=(1-w)*min(c2+3d; c2+2c1)+w*2*(c1+c2)%s;",
                             luceVicino, c.limiteVicino, regola, formule[0], w[0],
                             c.lati ? formatta("=(1-%.4f)*%.0f+%.4f*%.0f=%.0f mm", w[0], c.u0Bordo1, w[0], c.u0Intero,
                                               c.u0Bordo).c_str()
                                    : caricaTesto(21921, w[0], c.u0Bordo1, w[0], c.u0Intero, c.u0Bordo).c_str());
        return;
    case pilastroAngolo:
        if (!c.staccato[0] && !c.staccato[1]) {
            doc->scriviParagrafo(1, "    Pilastro d'angolo: i due bordi più vicini distano %.1f e %.1f mm <= %.1f e %.1f mm (%s), "
                                    "le strisce tra pilastro e bordi non contano in u0: u0=min(3d; c1+c2) (EN 1992-1-1 6.4.5(3));",
                                 luceVicino, luceAltro, c.limiteVicino, c.limiteAltro, regola);
            return;
        }
        doc->scriviParagrafo(1, "    Pilastro d'angolo: i due bordi più vicini distano %.1f e %.1f mm <= %.1f e %.1f mm (%s); "
                                "staccato dai bordi, u0 conta la striscia verso ciascun bordo per il suo peso, w1=%s=%.4f dal "
                                "bordo perpendicolare a c1, w2=%s=%.4f da quello perpendicolare a c2 (lettura del programma): "
                                "u0=(1-w1)*(1-w2)*min(3d; c1+c2)+(1-w1)*w2*(c2+min(2c1; 3d))+w1*(1-w2)*(c1+min(2c2; 3d))"
                                "+w1*w2*2*(c1+c2)%s (EN 1992-1-1 6.4.5(3) sui bordi);",
                             luceVicino, luceAltro, c.limiteVicino, c.limiteAltro, regola, formule[0], w[0], formule[1],
                             w[1],
                             c.lati ? formatta("=%.4f*%.0f+%.4f*%.0f+%.4f*%.0f+%.4f*%.0f=%.0f mm", c.pesiU0[0], c.u0Angolo,
                                               c.pesiU0[1], c.u0Bordo1, c.pesiU0[2], c.u0Bordo2, c.pesiU0[3], c.u0Intero,
                                               c.u0Staccato)
                                          .c_str()
                                    : caricaTesto(21922, c.pesiU0[0], c.u0Angolo, c.pesiU0[1], c.u0Bordo1, c.pesiU0[2],
                                                  c.u0Bordo2, c.pesiU0[3], c.u0Intero, c.u0Staccato)
                                          .c_str());
        return;
    case pilastroDueBordiOpposti:
        doc->scriviParagrafo(1, "    Pilastro tra due bordi opposti: u0 è la somma dei due lati del pilastro lungo i bordi;");
        return;
    default:
        doc->scriviParagrafo(1, "    Pilastro su tre bordi: u0 è il lato del pilastro lungo il bordo libero;");
        return;
    }
}
